#include "common/ui/sketch_symbols.h"

#include "platform/widgets/sketch_canvas.h"

namespace common {

void DrawFixedSymbol(platform::SketchCanvas& canvas, QPointF at, double s, const QColor& colour)
{
    static constexpr double kStrokes[6][4] = {{1.7, 0, 0, 3},           {2.7, 0, 1, 3},
                                              {3.7, 0, 2, 3},           {2.75, 1.7, 5, 3},
                                              {3.25, 0.835, 5.5, 2.134}, {3.7, 0, 6, 1.268}};
    for (int k = 0; k < 3; ++k)
        for (const auto& l : kStrokes)
            canvas.Line(at + QPointF((l[0] + 5 * k) * s, l[1] * s), at + QPointF((l[2] + 5 * k) * s, l[3] * s), colour);
}

} // namespace common
