#pragma once

#include <array>
#include <vector>

namespace drawing {

// 2 x 2 matrix; TM(row, column) of the callers is m[row - 1][column - 1].
using TransformMatrix = std::array<std::array<double, 2>, 2>;

// Rotation by ang degrees counter-clockwise; a negative angle mirrors (see the .cpp).
// Exact at 0, 90, 180, 270 and 360.
TransformMatrix MatrixSet(double ang);

// A point list of MatrixPlot: g(1, i) = points[i - 1].x, g(2, i) = points[i - 1].y.
struct PlotPoint {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const PlotPoint&) const = default;
};
using PointList = std::vector<PlotPoint>;

}  // namespace drawing
