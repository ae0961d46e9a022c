#include "drawing/core/part_moves.h"

#include "platform/vb/numbers.h"

#include <cmath>

namespace drawing {

double SnapOrigin(double origin, double shift, double step)
{
    if (!(step > 0.0))
        return origin;
    return step * platform::Round((origin + shift) / step) - shift;
}

QPointF ConstrainOffset(QPointF offset)
{
    if (std::abs(offset.x()) <= std::abs(offset.y()))
        return {0.0, offset.y()};
    return {offset.x(), 0.0};
}

QPointF ConstrainToAxis(QPointF grab, QPointF point)
{
    const QPointF d = point - grab;
    if (std::abs(d.x()) > std::abs(d.y()))
        return {point.x(), grab.y()};
    return {grab.x(), point.y()};
}

}  // namespace drawing
