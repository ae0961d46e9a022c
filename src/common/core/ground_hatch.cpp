/*
 * Builds the line segments of a ground hatch by repeating one fixed six-stroke pattern along x,
 * scaled by unit and offset from at.
 */
#include "common/core/ground_hatch.h"

#include <algorithm>

namespace common {

std::vector<QLineF> GroundHatchStrokes(QPointF at, double unit, int count, double step)
{
    static constexpr double kStrokes[6][4] = {
        {1.7, 0, 0, 3},    {2.7, 0, 1, 3}, {3.7, 0, 2, 3}, {2.75, 1.7, 5, 3}, {3.25, 0.835, 5.5, 2.134},
        {3.7, 0, 6, 1.268}};
    std::vector<QLineF> lines;
    // A count of zero or less yields an empty list.
    lines.reserve(static_cast<std::size_t>(std::max(0, count)) * 6);
    for (int k = 0; k < count; ++k)
        for (const auto& l : kStrokes)
            lines.emplace_back(at + QPointF((l[0] + step * k) * unit, l[1] * unit),
                               at + QPointF((l[2] + step * k) * unit, l[3] * unit));
    return lines;
}

}  // namespace common
