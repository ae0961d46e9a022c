#pragma once

// The plate labels of a deck plan ("3000*1000" and the like) as the plan draws them.

#include "platform/widgets/sketch_canvas.h"

#include <QList>

namespace suite_testing {

// The height (twips) of every plate label on the plan, in drawing order.
inline QList<double> PlateLabelHeights(const platform::SketchCanvas& plan)
{
    QList<double> heights;
    for (const platform::SketchPrimitive& p : plan.Primitives())
        if (p.kind == platform::SketchPrimitive::Kind::Text && p.text.contains(QLatin1Char('*')))
            heights << p.radius;
    return heights;
}

}  // namespace suite_testing
