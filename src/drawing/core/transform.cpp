/*
 * Builds rotation and mirror matrices and draws point lists through them. MatrixPlot turns the
 * caller's points in place, shifts each by (x0, y0) and passes it to GpClipLine with a code taken
 * from its digit in pr.
 */
#include "drawing/core/transform.h"

#include "drawing/core/plot_sub.h"
#include "platform/vb/vb_error.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drawing {

// A non-negative angle rotates counter-clockwise. A negative angle mirrors: -180 top to bottom,
// -360 left to right, any other the rotation by |ang| followed by negating y.
TransformMatrix MatrixSet(double ang)
{
    double a = ang * std::numbers::pi / 180.0;
    double bx = 1.0;
    double by = 1.0;
    // For -180, c is -1, and negating the x row gives x' = x, y' = -y; for -360, c is 1 and the
    // same row flip gives x' = -x, y' = y.
    if (ang < 0.0) {
        a = std::abs(a);
        if (std::abs(std::abs(std::cos(a)) - 1.0) < 1e-6)
            bx = -1.0;
        else
            by = -1.0;
    }
    double s = 0.0;
    double c = 0.0;
    if (ang == 0.0 || ang == 360.0) {
        c = 1.0;
    } else if (ang == 90.0) {
        s = 1.0;
    } else if (ang == 180.0) {
        c = -1.0;
    } else if (ang == 270.0) {
        s = -1.0;
    } else {
        s = std::sin(a);
        c = std::cos(a);
    }
    TransformMatrix tm{};
    tm[0][0] = c * bx;
    tm[0][1] = -s * bx;
    tm[1][0] = s * by;
    tm[1][1] = c * by;
    return tm;
}

void PlotSub::MatrixPlot(double x0, double y0, int nl, const QString& pr, double ang, PointList& g)
{
    // Tested before the loop below, which overwrites g with the turned points (without x0, y0): a
    // second call on the same list turns them again.
    if (nl > static_cast<int>(g.size()))
        platform::RaiseVbError(platform::kErrSubscript);
    const int count = std::max(nl, 0);
    const TransformMatrix tm = MatrixSet(ang);
    for (int i = 0; i < count; ++i) {
        PlotPoint& p = g[static_cast<std::size_t>(i)];
        p = {tm[0][0] * p.x + tm[0][1] * p.y, tm[1][0] * p.x + tm[1][1] * p.y};
    }

    const int callerStyle = penStyle_;
    penStyle_ = kStyleSolid;
    double prevX = -1e38;
    double prevY = -1e38;
    for (int i = 0; i < count; ++i) {
        // A point with no digit in pr counts as 0: it is not drawn but still becomes the previous
        // point.
        int d = 0;
        if (i < pr.size() && pr[i] >= u'0' && pr[i] <= u'9')
            d = pr[i].unicode() - u'0';
        int code = d;
        // Digit 3 draws solid and goes out as code 2; digit 2 draws in the caller's style.
        if (d == 3) {
            if (penStyle_ != kStyleSolid)
                penStyle_ = kStyleSolid;
            code = 2;
        } else if (d == 2) {
            if (penStyle_ != callerStyle)
                penStyle_ = callerStyle;
        }
        const PlotPoint& p = g[static_cast<std::size_t>(i)];
        const double px = x0 + p.x;
        const double py = y0 + p.y;
        if (d > 0 && (px != prevX || py != prevY))
            GpClipLine(px, py, code);
        prevX = px;
        prevY = py;
    }
    if (penStyle_ != callerStyle)
        penStyle_ = callerStyle;
}

}  // namespace drawing
