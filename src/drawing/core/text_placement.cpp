#include "drawing/core/text_placement.h"

#include "drawing/core/annotation_draw.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace drawing {

namespace {

// The cosine and sine of an angle in degrees, worked out once for each of the few angles texts stand at.
std::pair<double, double> Turn(double angle)
{
    struct Known {
        std::uint64_t angle;
        std::pair<double, double> turn;
    };
    thread_local std::array<Known, 4> known{};
    thread_local std::size_t next = 0;
    thread_local std::size_t filled = 0;
    const auto bits = std::bit_cast<std::uint64_t>(angle);
    // Most texts stand level: their turn is known without the thread's table.
    if (bits == 0)
        return {1.0, 0.0};
    for (std::size_t i = 0; i < filled; ++i)
        if (known[i].angle == bits)
            return known[i].turn;
    const double a = angle * std::numbers::pi / 180.0;
    known[next] = {bits, {std::cos(a), std::sin(a)}};
    filled = std::max(filled, next + 1);
    const std::pair<double, double> turn = known[next].turn;
    next = (next + 1) % known.size();
    return turn;
}

// The box of a text whose base line starts at (x, y) and runs `length` at the angle, `size` high.
QRectF TurnedBox(double x, double y, double length, double size, double angle)
{
    const auto [c, s] = Turn(angle);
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

QLineF LineOf(const PlotPrimitive& line)
{
    return QLineF(line.Coords[0], line.Coords[1], line.Coords[2], line.Coords[3]);
}

// How far past an area a test's rounding could still find a line or a text (mm): the index is asked this much
// wider.
constexpr double kRounding = 0.01;

}  // namespace

QRectF TextBox(const PlotSub& plot, double x, double y, const QString& text, double size, double angle, double pitch,
               int alignment)
{
    return MeasureText(plot, text, size, angle, pitch, alignment).At(x, y);
}

MeasuredText MeasureText(const PlotSub& plot, const QString& text, double size, double angle, double pitch,
                         int alignment)
{
    return {CellsLength(plot.GpStrLen(text), size, pitch), size, angle, alignment};
}

QRectF MeasuredText::At(double x, double y) const
{
    const auto [c, s] = Turn(angle);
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

bool Upright(double angle)
{
    // Within a quarter turn the remainder is the angle itself: most texts stand there.
    if (std::fabs(angle) <= 90)
        return std::fabs(angle) > 45;
    return std::fabs(std::remainder(angle, 180.0)) > 45;
}

LabelPart Designation(const QString& text, double size, double gap)
{
    // Measured as DrawLabelText writes it.
    return {QString(text).replace(QLatin1Char('*'), QChar(0x00D7)), size, kLabelTextPitch * size, gap};
}

std::vector<QRectF> LabelBoxes(const PlotSub& plot, double y, const std::vector<LabelPart>& parts)
{
    std::vector<QRectF> boxes;
    double x = 0;
    for (const LabelPart& part : parts) {
        if (part.text.isEmpty())
            continue;
        const double gap = boxes.empty() ? 0 : part.gap;
        const QRectF text = TextBox(plot, x + gap, y, part.text, part.size, 0, part.pitch, 0);
        boxes.emplace_back(QPointF(x, text.top()), text.bottomRight());
        x = text.right();
    }
    return boxes;
}

bool BoxesOverlap(const QRectF& a, const QRectF& b)
{
    // The common part's width and height as QRectF::intersected gives them, without building it: the test is asked
    // for every place a search tries.
    const auto common = [](double a1, double a2, double b1, double b2) {
        return std::min(std::max(a1, a2), std::max(b1, b2)) - std::max(std::min(a1, a2), std::min(b1, b2));
    };
    return common(a.left(), a.right(), b.left(), b.right()) > 0.05 &&
           common(a.top(), a.bottom(), b.top(), b.bottom()) > 0.05;
}

bool TextsRunTogether(const QRectF& a, double sizeA, double angleA, const QRectF& b, double sizeB, double angleB)
{
    if (BoxesOverlap(a, b))
        return true;
    if (Upright(angleA) != Upright(angleB))
        return false;
    const bool column = Upright(angleA);
    const double smaller = std::min(sizeA, sizeB);
    const double across = column ? std::min(a.right(), b.right()) - std::max(a.left(), b.left())
                                 : std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    const double gap = column ? std::max(a.top(), b.top()) - std::min(a.bottom(), b.bottom())
                              : std::max(a.left(), b.left()) - std::min(a.right(), b.right());
    return across > smaller / 2 && gap < kClearGapHeights * smaller;
}

std::optional<std::pair<double, double>> StretchInBand(const QLineF& line, double y0, double y1)
{
    double t0 = 0;
    double t1 = 1;
    if (std::fabs(line.dy()) < 1e-12) {
        if (line.y1() <= y0 || line.y1() >= y1)
            return std::nullopt;
    } else {
        const double ta = (y0 - line.y1()) / line.dy();
        const double tb = (y1 - line.y1()) / line.dy();
        t0 = std::max(t0, std::min(ta, tb));
        t1 = std::min(t1, std::max(ta, tb));
    }
    if (t1 - t0 < 0 || (t1 - t0) * line.length() <= 0.05)
        return std::nullopt;
    const double xa = line.x1() + t0 * line.dx();
    const double xb = line.x1() + t1 * line.dx();
    return std::make_pair(std::min(xa, xb), std::max(xa, xb));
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
    // The length only where the line enters the box at all.
    return t1 - t0 > 0 && (t1 - t0) * line.length() > 0.05;
}

QRectF StruckPart(const QRectF& box)
{
    return box.adjusted(kStrikeMargin, kStrikeMargin, -kStrikeMargin, -kStrikeMargin);
}

namespace {

// Whether a line the current segment holds, of those `counts` lets count, strikes a text with this box.
template <typename Counts>
bool CountedLineCrossesText(const PlotSub& plot, const QRectF& box, const Counts& counts)
{
    if (plot.GpCurrentSegment() < 1)
        return false;
    const PlotSegment& segment = plot.Segment(plot.GpCurrentSegment());
    const QRectF inner = StruckPart(box.translated(segment.ShiftX, segment.ShiftY));
    return plot.CurrentIndex().AnyNear(kPrimLine, inner, kRounding, [&](std::size_t i) {
        const PlotPrimitive& p = segment.Prims[i];
        const QLineF line = LineOf(p);
        return counts(p, line) && LineCrossesBox(line, inner);
    });
}

// Whether a line runs across a text written at this angle.
bool Across(const QLineF& line, double angle)
{
    return Upright(angle) ? std::fabs(line.dy()) < 1e-9 : std::fabs(line.dx()) < 1e-9;
}

}  // namespace

bool LineCrossesText(const PlotSub& plot, const QRectF& box)
{
    return CountedLineCrossesText(plot, box, [](const PlotPrimitive&, const QLineF&) { return true; });
}

bool OtherLineCrossesText(const PlotSub& plot, const QRectF& box, double angle, int layer)
{
    return CountedLineCrossesText(plot, box, [&](const PlotPrimitive& p, const QLineF& line) {
        return !(p.Layer == layer && Across(line, angle));
    });
}

bool LayerLineAlongText(const PlotSub& plot, const QRectF& box, double angle, int layer)
{
    return CountedLineCrossesText(plot, box, [&](const PlotPrimitive& p, const QLineF& line) {
        return p.Layer == layer && !Across(line, angle);
    });
}

bool LineStrikesText(const PlotSub& plot, const QLineF& line)
{
    if (plot.GpCurrentSegment() < 1)
        return false;
    const PlotSegment& segment = plot.Segment(plot.GpCurrentSegment());
    const QLineF stored = line.translated(segment.ShiftX, segment.ShiftY);
    const SegmentIndex& index = plot.CurrentIndex();
    return index.AnyNear(kPrimText, QRectF(stored.p1(), stored.p2()).normalized(), kRounding,
                         [&](std::size_t i) { return LineCrossesBox(stored, StruckPart(index.TextBoxOf(i))); });
}

bool TextPlaceFree(const PlotSub& plot, const QRectF& box, double angle)
{
    if (plot.GpCurrentSegment() < 1)
        return true;
    const PlotSegment& segment = plot.Segment(plot.GpCurrentSegment());
    const QRectF stored = box.translated(segment.ShiftX, segment.ShiftY);
    const double size = Upright(angle) ? box.width() : box.height();
    const SegmentIndex& index = plot.CurrentIndex();
    // Texts of a positive height run together with this one only within half its height of its box.
    return !index.AnyNear(kPrimText, stored, std::fabs(size) / 2 + kRounding, [&](std::size_t i) {
        const PlotPrimitive& p = segment.Prims[i];
        return TextsRunTogether(stored, size, angle, index.TextBoxOf(i), p.Coords[0], p.Coords[1]);
    });
}

bool TextPlaceClear(const PlotSub& plot, const QRectF& box, double angle)
{
    return TextPlaceFree(plot, box, angle) && !LineCrossesText(plot, box);
}

PlacesNear::PlacesNear(const PlotSub& plot, const QRectF& area, double angle) : angle_(angle)
{
    if (plot.GpCurrentSegment() < 1)
        return;
    const PlotSegment& segment = plot.Segment(plot.GpCurrentSegment());
    shift_ = QPointF(segment.ShiftX, segment.ShiftY);
    const QRectF stored = area.translated(shift_);
    const double size = Upright(angle) ? area.width() : area.height();
    const SegmentIndex& index = plot.CurrentIndex();
    // As far as TextPlaceFree and LineCrossesText ask the index around any box inside the area, and a rounding more.
    for (const std::size_t i : index.Near(kPrimText, stored, std::fabs(size) / 2 + 2 * kRounding))
        texts_.push_back({index.TextBoxOf(i), segment.Prims[i].Coords[0], segment.Prims[i].Coords[1]});
    for (const std::size_t i : index.Near(kPrimLine, stored, 2 * kRounding))
        lines_.push_back(LineOf(segment.Prims[i]));
}

bool PlacesNear::Free(const QRectF& box) const
{
    const QRectF stored = box.translated(shift_);
    const double size = Upright(angle_) ? box.width() : box.height();
    return std::none_of(texts_.begin(), texts_.end(), [&](const NearText& t) {
        return TextsRunTogether(stored, size, angle_, t.box, t.size, t.angle);
    });
}

bool PlacesNear::Struck(const QRectF& box) const
{
    const QRectF inner = StruckPart(box.translated(shift_));
    return std::any_of(lines_.begin(), lines_.end(), [&](const QLineF& line) { return LineCrossesBox(line, inner); });
}

namespace {

// For each piece of a run of texts, the stretches along its band that it may not share with a text or a barrier
// by more than a hairline, and those of the lines inside its struck part, which it may not meet at all.
struct RunBand {
    QRectF piece;
    std::vector<std::pair<double, double>> taken;
    std::vector<std::pair<double, double>> struck;
};

// The bands of the pieces among the barriers and those of the current segment's texts and lines (stored
// coordinates) that `near` lists. The texts written along a row keep the clear gap from a piece on their line.
std::vector<RunBand> RunBands(const PlotSub& plot, const std::vector<QRectF>& pieces,
                              const std::vector<QRectF>& barriers, double textGap, const std::vector<std::size_t>& near)
{
    struct Cover {
        QRectF box;
        double size = 0;
    };
    std::vector<Cover> covers;
    for (const QRectF& barrier : barriers)
        covers.push_back({barrier, 0});
    std::vector<QLineF> lines;
    if (!near.empty()) {
        const PlotSegment& segment = plot.Segment(plot.GpCurrentSegment());
        const SegmentIndex& index = plot.CurrentIndex();
        for (const std::size_t i : near) {
            const PlotPrimitive& p = segment.Prims[i];
            if (p.Kind == kPrimText)
                covers.push_back(
                    {index.TextBoxOf(i).translated(-segment.ShiftX, -segment.ShiftY).adjusted(-textGap, 0, textGap, 0),
                     Upright(p.Coords[1]) ? 0 : p.Coords[0]});
            else if (p.Kind == kPrimLine)
                lines.push_back(LineOf(p).translated(-segment.ShiftX, -segment.ShiftY));
        }
    }
    std::vector<RunBand> bands;
    for (const QRectF& piece : pieces) {
        RunBand band{piece, {}, {}};
        for (const auto& [c, size] : covers) {
            const double across = std::min(c.bottom(), piece.bottom()) - std::max(c.top(), piece.top());
            const double smaller = std::min(size, piece.height());
            const double gap = across > smaller / 2 ? std::max(0.0, kClearGapHeights * smaller - textGap) : 0;
            if (across > 0.05)
                band.taken.emplace_back(c.left() - gap, c.right() + gap);
        }
        for (const QLineF& line : lines)
            if (const auto stretch = StretchInBand(line, piece.top() + kStrikeMargin, piece.bottom() - kStrikeMargin))
                band.struck.push_back(*stretch);
        bands.push_back(std::move(band));
    }
    return bands;
}

bool RunClear(const std::vector<RunBand>& bands, double start)
{
    return std::all_of(bands.begin(), bands.end(), [&](const RunBand& band) {
        const double left = start + band.piece.left();
        const double right = start + band.piece.right();
        const bool free = std::none_of(band.taken.begin(), band.taken.end(), [&](const auto& t) {
            return std::min(t.second, right) - std::max(t.first, left) > 0.05;
        });
        return free && std::none_of(band.struck.begin(), band.struck.end(), [&](const auto& t) {
                   return t.second > left + kStrikeMargin && t.first < right - kStrikeMargin;
               });
    });
}

}  // namespace

std::optional<double> NearestClearStart(const PlotSub& plot, double x, const std::vector<QRectF>& pieces,
                                        const std::vector<QRectF>& barriers, int direction, double textGap)
{
    constexpr double kGap = 0.5;
    std::vector<std::size_t> near;
    if (plot.GpCurrentSegment() >= 1 && !pieces.empty()) {
        // Only what reaches into the pieces' band (a struck part turned inside out reaches past it by its margin).
        double top = std::numeric_limits<double>::infinity();
        double bottom = -top;
        for (const QRectF& piece : pieces) {
            top = std::min({top, piece.top(), piece.bottom()});
            bottom = std::max({bottom, piece.top(), piece.bottom()});
        }
        const double shiftY = plot.Segment(plot.GpCurrentSegment()).ShiftY;
        const double reach = kStrikeMargin + kRounding;
        near = plot.CurrentIndex().InBand(top + shiftY - reach, bottom + shiftY + reach);
    }
    const std::vector<RunBand> bands = RunBands(plot, pieces, barriers, textGap, near);
    // x itself is the nearest of all.
    if (RunClear(bands, x))
        return x;
    std::vector<double> starts;
    for (const RunBand& band : bands)
        for (const auto* list : {&band.taken, &band.struck})
            for (const auto& [a, b] : *list) {
                starts.push_back(b + kGap - band.piece.left());
                starts.push_back(a - kGap - band.piece.right());
            }
    std::optional<double> best;
    for (double start : starts) {
        if ((start - x) * direction < 0)
            continue;
        if (RunClear(bands, start) && (!best || std::fabs(start - x) < std::fabs(*best - x)))
            best = start;
    }
    return best;
}

bool StartClear(const PlotSub& plot, double x, const std::vector<QRectF>& pieces, const std::vector<QRectF>& barriers,
                double textGap)
{
    std::vector<std::size_t> near;
    if (plot.GpCurrentSegment() >= 1 && !pieces.empty()) {
        const PlotSegment& segment = plot.Segment(plot.GpCurrentSegment());
        const SegmentIndex& index = plot.CurrentIndex();
        QRectF area;
        double size = 0;
        for (const QRectF& piece : pieces) {
            const QRectF at = piece.translated(x + segment.ShiftX, segment.ShiftY).normalized();
            area = area.isNull() ? at : area | at;
            size = std::max(size, std::fabs(piece.height()));
        }
        // A text keeps its clear gap (at most half the piece's height) and the text gap from a piece.
        near = index.Near(kPrimText, area, textGap + kClearGapHeights * size + kStrikeMargin + kRounding);
        for (const std::size_t i : index.Near(kPrimLine, area, kStrikeMargin + kRounding))
            near.push_back(i);
    }
    return RunClear(RunBands(plot, pieces, barriers, textGap, near), x);
}

std::optional<double> NearestShift(double lowest, double highest, double step, const std::function<bool(double)>& holds)
{
    for (int i = 0; i * step <= std::max(highest, -lowest) + 1e-9; ++i)
        for (const double shift : {i * step, -i * step}) {
            if (shift > highest + 1e-9 || shift < lowest - 1e-9 || (i == 0 && shift < 0))
                continue;
            if (holds(shift))
                return shift;
        }
    return std::nullopt;
}

std::optional<double> NearestFreeShift(const PlotSub& plot, const std::function<std::vector<QRectF>(double)>& boxesAt,
                                       double lowest, double highest, double step,
                                       const std::function<bool(double)>& fits)
{
    return NearestShift(lowest, highest, step, [&](double shift) {
        const std::vector<QRectF> boxes = boxesAt(shift);
        return std::all_of(boxes.begin(), boxes.end(), [&](const QRectF& b) { return TextPlaceFree(plot, b, 0); }) &&
               (!fits || fits(shift));
    });
}

SideShift NearestFreeSideShift(const PlotSub& plot,
                               const std::function<std::vector<QRectF>(int side, double shift)>& boxesAt, int own,
                               double lowest, double highest, const std::function<bool(int side, double shift)>& fits)
{
    for (const int side : {own, -own}) {
        const auto boxes = [&](double shift) { return boxesAt(side, shift); };
        const auto fitsSide = [&](double shift) { return !fits || fits(side, shift); };
        if (const std::optional<double> shift = NearestFreeShift(plot, boxes, lowest, highest, 0.5, fitsSide))
            return {side, *shift};
    }
    return {own, 0, false};
}

}  // namespace drawing
