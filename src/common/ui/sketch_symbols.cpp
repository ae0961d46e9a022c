/*
 * Draws a ground symbol by passing the strokes from GroundHatchStrokes to the canvas as lines in
 * one colour.
 */
#include "common/ui/sketch_symbols.h"

#include "common/core/ground_hatch.h"
#include "platform/widgets/sketch_canvas.h"

namespace common {

void DrawFixedSymbol(platform::SketchCanvas& canvas, QPointF at, double s, const QColor& colour)
{
    for (const QLineF& l : GroundHatchStrokes(at, s, 3, 5))
        canvas.Line(l.p1(), l.p2(), colour);
}

}  // namespace common
