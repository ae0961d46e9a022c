/*
 * Draws thin lines straight into the pixels of a 32-bit image instead of going through QPainter.
 * DirectLineTarget decides from the painter's pen and state whether that is possible and returns
 * the image, or null when it is not. DrawPixelLines then clips each line to the image and steps
 * through it pixel by pixel, applying the dash pattern. It expects coordinates already in pixels
 * and applies no transform.
 */
#include "drawing/core/image_lines.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <span>

namespace drawing {

namespace {

// Liang-Barsky: clips the segment to [0, w) x [0, h); false when nothing is left.
bool Clip(double& x1, double& y1, double& x2, double& y2, double w, double h)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0.0;
    double t1 = 1.0;
    // Keeps the far edge outside: at width 100 the largest x is just below 100, so its floor is
    // column 99.
    const double maxX = w - 1e-9;
    const double maxY = h - 1e-9;
    // One entry per border: left, right, top, bottom. A negative p means the line enters across
    // that border and raises t0, a positive one means it leaves and lowers t1. From x = -50 to 50,
    // the left border gives -50 / -100 = 0.5, so the line starts halfway, at x = 0.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1, maxX - x1, y1, maxY - y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this border: it is either wholly outside or not limited by it, and dividing
        // by zero is avoided.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // The new start is held back until the end point has been computed from the old one.
    const double ax = x1 + t0 * dx;
    const double ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

// On and off runs of a pattern in pixels; empty for a solid line.
const std::vector<int>& Pattern(Qt::PenStyle style)
{
    static const std::vector<int> solid;
    static const std::vector<int> dash = {4, 2};
    static const std::vector<int> dot = {1, 2};
    static const std::vector<int> dashDot = {4, 2, 1, 2};
    static const std::vector<int> dashDotDot = {4, 2, 1, 2, 1, 2};
    switch (style) {
    case Qt::DashLine: return dash;
    case Qt::DotLine: return dot;
    case Qt::DashDotLine: return dashDot;
    case Qt::DashDotDotLine: return dashDotDot;
    default: return solid;
    }
}

// An empty pattern stands for solid, so styles without a pattern, such as NoPen, must be told
// apart here.
bool Supported(Qt::PenStyle style)
{
    return style == Qt::SolidLine || !Pattern(style).empty();
}

}  // namespace

void DrawPixelLines(QImage& image, const QLineF* pixelLines, std::size_t count, QRgb colour, Qt::PenStyle style)
{
    const std::vector<int>& pattern = Pattern(style);
    int period = 0;
    for (int run : pattern)
        period += run;
    const int w = image.width();
    const int h = image.height();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // Full alpha makes the value the same in premultiplied and plain formats.
    const quint32 pixel = colour | 0xFF000000u;
    for (const QLineF& line : std::span(pixelLines, count)) {
        double x1 = line.x1();
        double y1 = line.y1();
        double x2 = line.x2();
        double y2 = line.y2();
        // One infinite or NaN coordinate makes the sum non-finite, so a single test covers all
        // four.
        if (!std::isfinite(x1 + y1 + x2 + y2) || !Clip(x1, y1, x2, y2, w, h))
            continue;
        int x = static_cast<int>(std::floor(x1));
        int y = static_cast<int>(std::floor(y1));
        const int xe = std::clamp(static_cast<int>(std::floor(x2)), 0, w - 1);
        const int ye = std::clamp(static_cast<int>(std::floor(y2)), 0, h - 1);
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        // Bresenham's method with dy kept negative, so one error term serves every direction.
        const int dx = std::abs(xe - x);
        const int dy = -std::abs(ye - y);
        const int sx = x < xe ? 1 : -1;
        const int sy = y < ye ? 1 : -1;
        int err = dx + dy;
        for (int step = 0;; ++step) {
            bool on = true;
            if (period > 0) {
                // For dashes of 4 on and 2 off, step 9 gives 3 and is drawn; step 11 gives 5,
                // falls in the second run and is skipped. Counting starts at the clipped start of
                // each line.
                int at = step % period;
                for (std::size_t i = 0; i < pattern.size(); ++i) {
                    if (at < pattern[i]) {
                        on = i % 2 == 0;
                        break;
                    }
                    at -= pattern[i];
                }
            }
            if (on)
                reinterpret_cast<quint32*>(bits + y * stride)[x] = pixel;
            // Tested after drawing, so a line within one pixel still sets it.
            if (x == xe && y == ye)
                break;
            // Taken once for both tests, so a step may move diagonally.
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
}

QImage* DirectImageTarget(QPainter& painter)
{
    if (!painter.device() || painter.device()->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(painter.device());
    const QImage::Format f = image->format();
    if (f != QImage::Format_ARGB32_Premultiplied && f != QImage::Format_RGB32 && f != QImage::Format_ARGB32)
        return nullptr;
    // Direct writing ignores all of these settings, so any of them rules it out.
    if (painter.hasClipping() || painter.testRenderHint(QPainter::Antialiasing) ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.transform().type() > QTransform::TxScale || painter.opacity() < 1.0)
        return nullptr;
    return image;
}

QImage* DirectLineTarget(QPainter& painter)
{
    const QPen& pen = painter.pen();
    // Wider or translucent pens need real painting, because one opaque pixel is set per step.
    if (!Supported(pen.style()) || pen.widthF() > 1.0 || pen.color().alpha() != 255)
        return nullptr;
    return DirectImageTarget(painter);
}

}  // namespace drawing
