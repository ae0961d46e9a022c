#include "drawing/core/text_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drawing {

namespace {

// The box of a text whose base line starts at (x, y) and runs `length` at the angle, `size` high.
QRectF TurnedBox(double x, double y, double length, double size, double angle)
{
    const double a = angle * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double xs[] = {x, x + c * length, x - s * size, x + c * length - s * size};
    const double ys[] = {y, y + s * length, y + c * size, y + s * length + c * size};
    const auto [x0, x1] = std::minmax_element(std::begin(xs), std::end(xs));
    const auto [y0, y1] = std::minmax_element(std::begin(ys), std::end(ys));
    return QRectF(QPointF(*x0, *y0), QPointF(*x1, *y1));
}

double CellsLength(double cells, double size, double pitch)
{
    return cells * size + (cells - 1.0) * pitch;
}

}  // namespace

QRectF TextBox(const PlotSub& plot, double x, double y, const QString& text, double size, double angle, double pitch,
               int alignment)
{
    const double a = angle * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double length = CellsLength(plot.GpStrLen(text), size, pitch);
    const double along = alignment % 10 == 1 ? length / 2 : alignment % 10 == 2 ? length : 0.0;
    const double across = alignment / 10 == 1 ? size / 2 : alignment / 10 == 2 ? size : 0.0;
    return TurnedBox(x - c * along + s * across, y - s * along - c * across, length, size, angle);
}

QRectF TextBox(const PlotSegment& segment, const PlotPrimitive& text)
{
    const double cells = static_cast<double>(segment.TextOf(text).size());
    return TurnedBox(text.Coords[3], text.Coords[4], CellsLength(cells, text.Coords[0], text.Coords[2]), text.Coords[0],
                     text.Coords[1]);
}

bool BoxesOverlap(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.width() > 0.05 && common.height() > 0.05;
}

bool LineCrossesBox(const QLineF& line, const QRectF& box)
{
    // Liang–Barsky: the stretch of the line between its entries into and exits from the box's four bands.
    double t0 = 0;
    double t1 = 1;
    const double p[] = {-line.dx(), line.dx(), -line.dy(), line.dy()};
    const double q[] = {line.x1() - box.left(), box.right() - line.x1(), line.y1() - box.top(),
                        box.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    return (t1 - t0) * line.length() > 0.05;
}

bool LineCrossesText(const PlotSub& plot, const QRectF& box)
{
    if (plot.GpCurrentSegment() < 1)
        return false;
    const PlotSegment& segment = plot.Segment(plot.GpCurrentSegment());
    // A text's own base line and the strokes around it may touch its box without striking it.
    const QRectF inner = box.translated(segment.ShiftX, segment.ShiftY).adjusted(0.1, 0.1, -0.1, -0.1);
    return std::any_of(segment.Prims.begin(), segment.Prims.end(), [&](const PlotPrimitive& p) {
        return p.Kind == kPrimLine && LineCrossesBox(QLineF(p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]), inner);
    });
}

bool TextPlaceFree(const PlotSub& plot, const QRectF& box)
{
    if (plot.GpCurrentSegment() < 1)
        return true;
    const PlotSegment& segment = plot.Segment(plot.GpCurrentSegment());
    const QRectF stored = box.translated(segment.ShiftX, segment.ShiftY);
    return std::none_of(segment.Prims.begin(), segment.Prims.end(), [&](const PlotPrimitive& p) {
        return p.Kind == kPrimText && BoxesOverlap(stored, TextBox(segment, p));
    });
}

std::optional<double> NearestClearStart(const PlotSub& plot, double x, double y0, double y1, double length,
                                        const std::vector<QRectF>& barriers, int direction)
{
    constexpr double kGap = 0.5;
    const auto acrossBand = [&](double top, double bottom) { return std::min(bottom, y1) - std::max(top, y0) > 0.05; };
    std::vector<std::pair<double, double>> taken;
    for (const QRectF& b : barriers)
        if (acrossBand(b.top(), b.bottom()))
            taken.emplace_back(b.left(), b.right());
    if (plot.GpCurrentSegment() >= 1) {
        const PlotSegment& segment = plot.Segment(plot.GpCurrentSegment());
        for (const PlotPrimitive& p : segment.Prims) {
            if (p.Kind != kPrimText)
                continue;
            const QRectF box = TextBox(segment, p).translated(-segment.ShiftX, -segment.ShiftY);
            if (acrossBand(box.top(), box.bottom()))
                taken.emplace_back(box.left(), box.right());
        }
    }
    const auto clear = [&](double start) {
        return std::none_of(taken.begin(), taken.end(), [&](const std::pair<double, double>& t) {
            return std::min(t.second, start + length) - std::max(t.first, start) > 0.05;
        });
    };
    std::vector<double> starts = {x};
    for (const auto& [a, b] : taken) {
        starts.push_back(b + kGap);
        starts.push_back(a - kGap - length);
    }
    std::optional<double> best;
    for (double start : starts) {
        if ((start - x) * direction < 0)
            continue;
        if (clear(start) && (!best || std::fabs(start - x) < std::fabs(*best - x)))
            best = start;
    }
    return best;
}

}  // namespace drawing
