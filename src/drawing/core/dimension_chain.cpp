#include "drawing/core/dimension_chain.h"

#include "drawing/core/annotation_draw.h"
#include "drawing/core/annotation_format.h"
#include "drawing/core/text_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

namespace drawing {

namespace {

double Angle(const ChainText& style)
{
    return style.column ? 90 : 0;
}

QRectF ValueBox(const PlotSub& plot, double along, double at, const QString& text, const ChainText& style,
                int alignment)
{
    return style.column ? TextBox(plot, at, along, text, style.size, 90, style.pitch, alignment)
                        : TextBox(plot, along, at, text, style.size, 0, style.pitch, alignment);
}

void WriteValue(PlotSub& plot, double along, double at, const QString& text, const ChainText& style, int alignment)
{
    if (style.column)
        WriteText(plot, at, along, text, style.size, 90, style.pitch, alignment);
    else
        WriteText(plot, along, at, text, style.size, 0, style.pitch, alignment);
}

// How far past the places a search tries the sheet is asked for what lies near them (mm): the places' own
// rounding.
constexpr double kStretchRounding = 0.05;

// A place along the chain and the alignment of a value there.
struct Place {
    double along;
    int alignment;
};
// Just outside a bay's start a or its end b: rows run along x from a to b > a, columns down y from a to
// b < a.
Place Before(double a, const ChainText& style)
{
    return {style.column ? a + 1 : a - 1, style.column ? 0 : 2};
}
Place After(double b, const ChainText& style)
{
    return {style.column ? b - 1 : b + 1, style.column ? 2 : 0};
}

// The place along the bay's line nearest to its middle, and no further from it than reach, where clearAt
// holds.
std::optional<double> PlaceAlong(double a, double b, double reach, const std::function<bool(double)>& clearAt)
{
    const double middle = (a + b) / 2;
    const double direction = b > a ? 1 : -1;
    const std::optional<double> shift =
        NearestShift(-reach, reach, 0.25, [&](double s) { return clearAt(middle + direction * s); });
    return shift ? std::optional<double>(middle + direction * *shift) : std::nullopt;
}

// Where along the bay's line the value, centred there on the row `at`, is clear (free of texts and of the lines of
// the sheet), nearest to the bay's middle and no further from it than reach; and the nearest place where it is free
// of texts at least, as the search met it (all of the stretch where none is clear): where lines leave the value no
// clear place, it stands there, the lines broken around it. The first place is asked of the sheet; where it is
// taken, the rest of what lies near the whole stretch, gathered once.
struct RowPlaces {
    std::optional<double> clear;
    std::optional<double> free;
};
RowPlaces PlacesAlongRow(const PlotSub& plot, double a, double b, double at, const QString& text,
                         const ChainText& style, double reach)
{
    const double middle = (a + b) / 2;
    std::optional<PlacesNear> near;
    RowPlaces places;
    places.clear = PlaceAlong(a, b, reach, [&](double along) {
        const QRectF box = ValueBox(plot, along, at, text, style, 1);
        const bool first = !near && along == middle;
        if (!first && !near) {
            const QRectF stretch =
                ValueBox(plot, middle - reach, at, text, style, 1) | ValueBox(plot, middle + reach, at, text, style, 1);
            near.emplace(plot,
                         stretch.adjusted(-kStretchRounding, -kStretchRounding, kStretchRounding, kStretchRounding),
                         Angle(style));
        }
        if (!(first ? TextPlaceFree(plot, box, Angle(style)) : near->Free(box)))
            return false;
        if (!places.free)
            places.free = along;
        return !(first ? LineCrossesText(plot, box) : near->Struck(box));
    });
    return places;
}

std::optional<double> ClearPlaceAlong(const PlotSub& plot, double a, double b, double at, const QString& text,
                                      const ChainText& style, double reach)
{
    return PlacesAlongRow(plot, a, b, at, text, style, reach).clear;
}

// Rows of values a value by itself may use beyond its own before it keeps the view's place: two, about two
// text heights off its line; further out it reads as no line's.
constexpr int kSpareRows = 2;

// A line of the current segment that runs along the chain: where it stands across it, and from lo to hi
// along it.
struct LineAlong {
    double across;
    double lo;
    double hi;
};

std::vector<LineAlong> LinesAlong(const PlotSub& plot, const ChainText& style)
{
    std::vector<LineAlong> along;
    if (plot.GpCurrentSegment() < 1)
        return along;
    const PlotSegment& segment = plot.Segment(plot.GpCurrentSegment());
    for (const PlotPrimitive& p : segment.Prims) {
        if (p.Kind != kPrimLine)
            continue;
        const QLineF line =
            QLineF(p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]).translated(-segment.ShiftX, -segment.ShiftY);
        const double across0 = style.column ? line.x1() : line.y1();
        const double across1 = style.column ? line.x2() : line.y2();
        const double along0 = style.column ? line.y1() : line.x1();
        const double along1 = style.column ? line.y2() : line.x2();
        if (std::fabs(across1 - across0) <= 0.01)
            along.push_back({across0, std::min(along0, along1), std::max(along0, along1)});
    }
    return along;
}

// The row nearest to the chain on its other side (away from where its rows go) that is clear of every line
// running along the bay there.
double FarSideStart(const PlotSub& plot, double a, double b, const ChainText& style)
{
    const double side = style.away < 0 ? 1 : -1;
    double far = style.at;
    for (const LineAlong& line : LinesAlong(plot, style))
        if (std::min(std::max(a, b), line.hi) - std::max(std::min(a, b), line.lo) > 0.05 &&
            (line.across - far) * side > 0)
            far = line.across;
    // The box of a value spans from its base line up a row, left of a column.
    const double low = style.column ? -style.size : 0;
    return side > 0 ? far + 0.5 - low : far - 0.5 - low - style.size;
}

}  // namespace

double ValueLength(const PlotSub& plot, const QString& text, const ChainText& style)
{
    return TextBox(plot, 0, 0, text, style.size, 0, style.pitch, 0).width();
}

bool ValueFits(const PlotSub& plot, const QString& text, const ChainText& style, double length)
{
    return ValueLength(plot, text, style) + 1 <= std::fabs(length);
}

QString RunText(int n, double valueMm)
{
    return QStringLiteral("%1@%2=%3").arg(n).arg(FormatNumber(valueMm, -1), FormatNumber(n * valueMm, -1));
}

namespace {

// How far past a chain's end, at along, its dimension line goes on outwards (an arrow drawn from outside onto
// the end): a line along the chain beside the row at that starts at the end. A value's own line stands its
// height and 1 off its row; read back from a shifted segment, a rounding further.
double LinePastEnd(const PlotSub& plot, double end, double outwards, double at, const ChainText& style)
{
    double past = 0;
    for (const LineAlong& line : LinesAlong(plot, style))
        if (std::fabs(line.across - at) < style.size + 1 + 0.01 &&
            std::fabs((outwards > 0 ? line.lo : line.hi) - end) < 0.01)
            past = std::max(past, line.hi - line.lo);
    return past;
}

// How far a value outside a chain's end may move on outwards beyond its dimension line's end: further, it no
// longer reads as the end bay.
constexpr double kJustPastEnd = 0.75;

// Where the fit rule wrote a value: clear of texts and lines, clear of texts with the lines through it
// broken around it, or nowhere.
enum class Written { Clear, Broken, None };

// Writes a value outside its bay's start (first) or end (last) on the row at, moved on outwards past a line or
// a text by up to its length while it stays beside its dimension line (to just past the line's end); where
// neither is clear and the view lets it (overLinesPastEnds), just past the end over the lines there, broken
// around it; nothing where no such place is free.
Written WriteOutsideEnd(PlotSub& plot, double a, double b, double at, const QString& text, const ChainText& style,
                        bool first, bool last)
{
    const double valueLength = ValueLength(plot, text, style);
    const std::array ends = {std::tuple{first, a, Before(a, style), b > a ? -1.0 : 1.0},
                             std::tuple{last, b, After(b, style), b > a ? 1.0 : -1.0}};
    for (const auto& [end, chainEnd, place, outwards] : ends) {
        if (!end)
            continue;
        const auto alongAt = [&](double shift) { return place.along + outwards * shift; };
        const double reach =
            style.label ? valueLength
                        : std::min(valueLength, kJustPastEnd + LinePastEnd(plot, chainEnd, outwards, at, style));
        if (const std::optional<double> shift = NearestShift(0, reach, 0.25, [&](double s) {
                return TextPlaceClear(plot, ValueBox(plot, alongAt(s), at, text, style, place.alignment), Angle(style));
            })) {
            WriteValue(plot, alongAt(*shift), at, text, style, place.alignment);
            return Written::Clear;
        }
    }
    if (style.overLinesPastEnds)
        for (const auto& [end, chainEnd, place, outwards] : ends) {
            const QRectF box = ValueBox(plot, place.along, at, text, style, place.alignment);
            if (end && TextPlaceFree(plot, box, Angle(style))) {
                WriteValue(plot, place.along, at, text, style, place.alignment);
                plot.InterruptLines(box, plot.Layer());
                return Written::Broken;
            }
        }
    return Written::None;
}

// A value by itself, beside no other chain: at the first clear place the fit rule finds for it, stepping out
// as far as it still reads as its line's (the rows further from the structure, then the chain's other side);
// false, writing nothing, where there is none.
bool WriteLoneValue(PlotSub& plot, double a, double b, const QString& text, const ChainText& style, bool first,
                    bool last)
{
    const double length = std::fabs(b - a);
    const double valueLength = ValueLength(plot, text, style);
    const bool fits = ValueFits(plot, text, style, length);
    if (fits) {
        const double reach = (length - valueLength) / 2 - 0.5;
        if (const std::optional<double> along = ClearPlaceAlong(plot, a, b, style.at, text, style, reach)) {
            WriteValue(plot, *along, style.at, text, style, 1);
            return true;
        }
    }
    // Outside the end on the row at, moved on outwards past a line or a text by up to its length.
    const auto outsideEnd = [&](double at) {
        return WriteOutsideEnd(plot, a, b, at, text, style, first, last) != Written::None;
    };
    // A value longer than its bay: outside the end on its own row, then on the rows further from the
    // structure centred over the bay (slid while it still covers the bay's middle) or outside the end. One
    // that fits its bay keeps within the bay's ends on those rows, and stands outside the end only where no
    // row holds it.
    const double reach = fits ? (length - valueLength) / 2 - 0.5 : std::max(0.0, valueLength / 2 - 0.5);
    for (int row = 0; row <= kSpareRows; ++row) {
        const double at = style.at + row * style.away;
        if (row > 0)
            if (const std::optional<double> clear = ClearPlaceAlong(plot, a, b, at, text, style, reach)) {
                WriteValue(plot, *clear, at, text, style, 1);
                return true;
            }
        if (!fits && outsideEnd(at))
            return true;
    }
    if (fits && outsideEnd(style.at))
        return true;
    // Then over the neighbours on its own row, still covering the bay's middle.
    if (const std::optional<double> clear =
            ClearPlaceAlong(plot, a, b, style.at, text, style, std::max(0.0, valueLength / 2 - 0.5))) {
        WriteValue(plot, *clear, style.at, text, style, 1);
        return true;
    }
    // A column's value longer than every clear stretch of the column stands level inside its bay, on the side
    // where its rows go, its end at the column or moved on past what is in the way by up to its length (half a
    // millimetre clear of it): the extension lines that close the bay leave it room there.
    if (style.column) {
        const int alignment = style.away < 0 ? 12 : 10;
        const double outwards = style.away < 0 ? -1 : 1;
        double at = style.at;
        const auto clearAt = [&](double along) {
            const std::optional<double> shift = NearestShift(0, valueLength, 0.25, [&](double s) {
                const QRectF box =
                    TextBox(plot, style.at + outwards * s, along, text, style.size, 0, style.pitch, alignment);
                return TextPlaceClear(plot, box.adjusted(-0.5, 0, 0.5, 0), 0);
            });
            at = style.at + outwards * shift.value_or(0);
            return shift.has_value();
        };
        if (const std::optional<double> along = PlaceAlong(a, b, (length - style.size) / 2 - 0.5, clearAt)) {
            // Moved off its column, a level value reads as no line's: upright on a row no further out than it
            // would reach, it still runs along its line. A member's name reads by its words either way.
            const bool offColumn = !style.label && at != style.at;
            const double levelReach = std::fabs(at - style.at) + valueLength;
            for (int row = kSpareRows + 1; offColumn && row * std::fabs(style.away) <= levelReach; ++row) {
                const double rowAt = style.at + row * style.away;
                if (const std::optional<double> clear = ClearPlaceAlong(plot, a, b, rowAt, text, style, reach)) {
                    WriteValue(plot, *clear, rowAt, text, style, 1);
                    return true;
                }
            }
            WriteText(plot, at, *along, text, style.size, 0, style.pitch, alignment);
            return true;
        }
    }
    // Then on the chain's other side, past the lines that run along the bay there, on the first free row over
    // the bay's middle, as near its line as its own rows: never past a chain further off.
    const double far = FarSideStart(plot, a, b, style);
    for (int row = 0; row <= kSpareRows; ++row) {
        const double at = far - row * style.away;
        if (std::fabs(at - style.at) > kSpareRows * std::fabs(style.away))
            break;
        if (const std::optional<double> clear = ClearPlaceAlong(plot, a, b, at, text, style, reach)) {
            WriteValue(plot, *clear, at, text, style, 1);
            return true;
        }
    }
    // Last, anywhere along its own row within its length of the bay's middle, before overprinting.
    if (const std::optional<double> clear = ClearPlaceAlong(plot, a, b, style.at, text, style, valueLength)) {
        WriteValue(plot, *clear, style.at, text, style, 1);
        return true;
    }
    return false;
}

// Writes the value at the first clear place the fit rule finds for it inside its chain's band; where lines
// leave it none, over its bay on the first of the band's rows where it covers no text, the lines through it
// broken around it as a drafter breaks them: a value that fits its bay reads best in it. Past the chain's end
// (first, last) only where the bay holds it nowhere, or where it does not fit its bay and the view lets the
// end bays' values stand outside; nothing where no row is free.
Written WriteSpanValueInBand(PlotSub& plot, double a, double b, const QString& text, const ChainText& style, bool first,
                             bool last, bool outside = true)
{
    if (style.rows == 0)
        return WriteLoneValue(plot, a, b, text, style, first, last) ? Written::Clear : Written::None;
    const double length = std::fabs(b - a);
    const double valueLength = ValueLength(plot, text, style);
    const bool fits = ValueFits(plot, text, style, length);
    // A value that fits keeps within its bay's ends; a longer one keeps its middle inside the bay, so that it
    // still reads as its bay.
    const double reach = fits ? (length - valueLength) / 2 - 0.5 : std::max(0.0, length / 2 - 0.5);
    // Each row's nearest place free of texts, as the search for a clear one met it.
    std::vector<std::optional<double>> freeAlong(static_cast<std::size_t>(style.rows));
    const auto alongRow = [&](int row) {
        const double at = style.at + row * style.away;
        const RowPlaces places = PlacesAlongRow(plot, a, b, at, text, style, reach);
        freeAlong[static_cast<std::size_t>(row)] = places.free;
        if (places.clear) {
            WriteValue(plot, *places.clear, at, text, style, 1);
            return true;
        }
        return false;
    };
    if (fits && alongRow(0))
        return Written::Clear;
    // Past the chain's end on the line's extension, moved on outwards past a line or a text by up to its
    // length.
    const auto outsideEnd = [&] { return WriteOutsideEnd(plot, a, b, style.at, text, style, first, last); };
    if (!fits && outside)
        if (const Written written = outsideEnd(); written != Written::None)
            return written;
    if (!fits && alongRow(0))
        return Written::Clear;
    // Crowded: the band's further rows, over the bay.
    for (int row = 1; row < style.rows; ++row)
        if (alongRow(row))
            return Written::Clear;
    for (int row = 0; row < style.rows; ++row) {
        const double at = style.at + row * style.away;
        if (const std::optional<double> along = freeAlong[static_cast<std::size_t>(row)]) {
            WriteValue(plot, *along, at, text, style, 1);
            plot.InterruptLines(ValueBox(plot, *along, at, text, style, 1), plot.Layer());
            return Written::Broken;
        }
    }
    if (fits)
        if (const Written written = outsideEnd(); written != Written::None)
            return written;
    // Where the view keeps the end bays' values in their bays, such a value rather than overprint another
    // text stands past the chain's end on the line's extension, else beside the line's other side (a column
    // whose other side holds no other chain's values), where it still reads as the end bay.
    const double otherSide = style.at - (style.away > 0 ? 1 : -1) * (style.size + 2);
    if (outside)
        return Written::None;
    if (const Written written = outsideEnd(); written != Written::None)
        return written;
    return WriteOutsideEnd(plot, a, b, otherSide, text, style, first, last);
}

// Beside the line's other side over the bay, as near it as its own first row, as the values of a crowded chain
// stagger across its line: clear, else over the lines there, broken around it; nothing where no row is free.
Written WriteBesideOtherSide(PlotSub& plot, double a, double b, const QString& text, const ChainText& style)
{
    const double length = std::fabs(b - a);
    const double valueLength = ValueLength(plot, text, style);
    const double reach =
        ValueFits(plot, text, style, length) ? (length - valueLength) / 2 - 0.5 : std::max(0.0, length / 2 - 0.5);
    const double otherSide = style.at - (style.away > 0 ? 1 : -1) * (style.size + 1);
    const RowPlaces places = PlacesAlongRow(plot, a, b, otherSide, text, style, reach);
    if (places.clear) {
        WriteValue(plot, *places.clear, otherSide, text, style, 1);
        return Written::Clear;
    }
    if (const std::optional<double> along = places.free) {
        WriteValue(plot, *along, otherSide, text, style, 1);
        plot.InterruptLines(ValueBox(plot, *along, otherSide, text, style, 1), plot.Layer());
        return Written::Broken;
    }
    return Written::None;
}

}  // namespace

namespace {

// Where the view puts a value: outside the end bay's end, or centred.
void WriteAtViewPlace(PlotSub& plot, double a, double b, const QString& text, const ChainText& style, bool first,
                      bool last)
{
    const Place view = first ? Before(a, style) : last ? After(b, style) : Place{(a + b) / 2, 1};
    WriteValue(plot, view.along, style.at, text, style, view.alignment);
}

// Where the fit rule wrote a value, and how (Written::None where the view puts it).
struct Wrote {
    SpanPlace place;
    Written written;
};

// Writes a value in its chain's band, else beside the line's other side (ChainText::otherSide), else where the
// view puts it.
Wrote WriteByFitRule(PlotSub& plot, double a, double b, const QString& text, const ChainText& style, bool first,
                     bool last, bool outside)
{
    if (const Written written = WriteSpanValueInBand(plot, a, b, text, style, first, last, outside);
        written != Written::None)
        return {SpanPlace::Band, written};
    if (style.otherSide)
        if (const Written written = WriteBesideOtherSide(plot, a, b, text, style); written != Written::None)
            return {SpanPlace::OtherSide, written};
    if (!style.leaveStray)
        WriteAtViewPlace(plot, a, b, text, style, first && outside, last && outside);
    return {SpanPlace::View, Written::None};
}

}  // namespace

bool WriteSteppedOutValue(PlotSub& plot, double a, double b, const QString& text, const ChainText& style,
                          double farthest)
{
    const double out = style.away > 0 ? 1 : -1;
    const double angle = Angle(style);
    const double direction = b > a ? 1 : -1;
    const double middle = (a + b) / 2;
    const double slide = std::max(0.0, std::fabs(b - a) / 2 - 0.5);
    // The band's rows, one clear row and a step more, so that no value of the band is nearer this line than its own.
    const double first = style.at + (style.rows + 1) * style.away + out;
    constexpr double kStep = 0.5;
    for (double at = first; out * (farthest - at) >= 0; at += out * kStep) {
        // The line beside the value on the band's side, as the band's own stands beside its values.
        const double across =
            style.column ? (out < 0 ? at + 0.5 : at - style.size - 0.5) : (out < 0 ? at + style.size + 0.5 : at - 0.5);
        const QLineF line = style.column ? QLineF(across, a, across, b) : QLineF(a, across, b, across);
        // Half a text height clear of the texts, so that none but its own value reads as standing by it.
        const double clear = style.size / 2;
        if (!TextPlaceFree(plot, QRectF(line.p1(), line.p2()).normalized().adjusted(-clear, -clear, clear, clear),
                           angle))
            continue;
        const std::optional<double> shift = NearestShift(-slide, slide, 0.25, [&](double s) {
            const QRectF box = ValueBox(plot, middle + direction * s, at, text, style, 1);
            return TextPlaceFree(plot, box, angle) && !OtherLineCrossesText(plot, box, angle, plot.Layer());
        });
        if (!shift)
            continue;
        const double along = middle + direction * *shift;
        WriteValue(plot, along, at, text, style, 1);
        plot.InterruptLines(ValueBox(plot, along, at, text, style, 1), plot.Layer());
        // Too short for both arrowheads inside, they point in from outside its ends.
        constexpr double kArrowsInside = 6;
        if (std::fabs(b - a) >= kArrowsInside) {
            DrawDimensionLine(plot, line.x1(), line.y1(), line.x2(), line.y2());
        } else {
            const QPointF step = (line.p2() - line.p1()) / line.length() * kArrowsInside;
            DrawStroke(plot, line.x1(), line.y1(), line.x2(), line.y2());
            DrawDimensionLine(plot, line.x1(), line.y1(), line.x1() - step.x(), line.y1() - step.y(), 2);
            DrawDimensionLine(plot, line.x2(), line.y2(), line.x2() + step.x(), line.y2() + step.y(), 2);
        }
        return true;
    }
    return false;
}

SpanPlace WriteSpanValue(PlotSub& plot, double a, double b, const QString& text, const ChainText& style, bool first,
                         bool last, bool outside)
{
    return WriteByFitRule(plot, a, b, text, style, first, last, outside).place;
}

void WritePlacedValue(PlotSub& plot, double x, double y, int alignment, double a, double b, const QString& text,
                      const ChainText& style, bool first, bool last)
{
    // Clear of the texts by more than a hairline, so that it never merely touches one.
    const double angle = Angle(style);
    const QRectF box = TextBox(plot, x, y, text, style.size, angle, style.pitch, alignment);
    if (TextPlaceFree(plot, box.adjusted(-0.1, -0.1, 0.1, 0.1), angle) ||
        WriteSpanValueInBand(plot, a, b, text, style, first, last) == Written::None)
        WriteText(plot, x, y, text, style.size, angle, style.pitch, alignment);
}

namespace {

// A level span's value where its column's view puts it (left of the line, else right of it), else by the fit
// rule in the column's band.
Written WriteLevelSpan(PlotSub& plot, double a, double b, const QString& text, const ChainText& style)
{
    const double middle = (a + b) / 2;
    const double x = style.at;
    if (TextPlaceFree(plot, TextBox(plot, x, middle, text, style.size, 90, style.pitch, 1), 90)) {
        WriteText(plot, x, middle, text, style.size, 90, style.pitch, 1);
        return Written::Clear;
    }
    // Right of the line, at y along it.
    const auto freeRight = [&](double y) {
        return TextPlaceFree(plot, TextBox(plot, x + 2, y, text, style.size, 90, style.pitch, 21), 90);
    };
    const auto writeRight = [&](double y) {
        WriteText(plot, x + 2, y, text, style.size, 90, style.pitch, 21);
        return Written::Clear;
    };
    if (freeRight(middle))
        return writeRight(middle);
    const Written written = WriteSpanValueInBand(plot, a, b, text, style, false, false);
    if (written != Written::None)
        return written;
    // Right of the line moved along it while its middle stays in the span, before running into a neighbour.
    if (const std::optional<double> along = PlaceAlong(a, b, std::max(0.0, std::fabs(b - a) / 2 - 0.5), freeRight))
        return writeRight(*along);
    WriteAtViewPlace(plot, a, b, text, style, false, false);
    return written;
}

}  // namespace

void WriteLevelSpanValue(PlotSub& plot, double a, double b, const QString& text, const ChainText& style)
{
    WriteLevelSpan(plot, a, b, text, style);
}

namespace {

// How many of a chain's values the fit rule found no place for (they stand where the view puts them), and
// how many it wrote where a line runs through them (broken around them): the fewer the better, in this order.
struct Crowding {
    int overprinting = 0;
    int struck = 0;
    auto operator<=>(const Crowding&) const = default;
    void Add(Written written)
    {
        struck += written == Written::Broken;
        overprinting += written == Written::None;
    }
};

// Writes the chain's values.
Crowding WriteChainValuesIn(PlotSub& plot, const std::vector<ChainBay>& bays, const ChainText& style, bool endsOutside)
{
    Crowding crowding;
    for (std::size_t i = 0; i < bays.size();) {
        const QString value = bays[i].text.isEmpty() ? FormatNumber(bays[i].valueMm, -1) : bays[i].text;
        const auto crowded = [&](std::size_t j) {
            return bays[j].text.isEmpty() && FormatNumber(bays[j].valueMm, -1) == value &&
                   !ValueFits(plot, value, style, bays[j].b - bays[j].a);
        };
        std::size_t end = i + 1;
        if (bays[i].text.isEmpty() && crowded(i))
            while (end < bays.size() && crowded(end))
                ++end;
        const int n = static_cast<int>(end - i);
        const QString text = n == 1 ? value : RunText(n, bays[i].valueMm);
        const bool first = endsOutside && i == 0;
        const bool last = endsOutside && end == bays.size();
        crowding.Add(WriteByFitRule(plot, bays[i].a, bays[end - 1].b, text, style, first, last, true).written);
        i = end;
    }
    return crowding;
}

}  // namespace

void WriteChainValues(PlotSub& plot, const std::vector<ChainBay>& bays, const ChainText& style, bool endsOutside)
{
    WriteChainValuesIn(plot, bays, style, endsOutside);
}

namespace {

// The fewest rows of the band (up to style.rows) that do as well as its every row, written by write(trial,
// style with those rows) on a copy of the plot: no more values overprinting, nor struck; and how crowded they are.
std::pair<int, Crowding> FewestRows(const PlotSub& plot, const ChainText& style,
                                    const std::function<Crowding(PlotSub&, const ChainText&)>& write)
{
    std::optional<std::pair<Crowding, int>> best;
    // The tries share the sheet's index.
    plot.UpdateIndex();
    // One copy written over for each try keeps the room its tables took.
    PlotSub trial;
    for (int rows = 1; rows <= style.rows; ++rows) {
        ChainText fewer = style;
        fewer.rows = rows;
        trial = plot;
        const Crowding crowding = write(trial, fewer);
        if (!best || crowding < best->first)
            best = std::pair{crowding, rows};
        if (crowding == Crowding{})
            break;
    }
    return best ? std::pair{best->second, best->first} : std::pair{1, Crowding{}};
}

// The plot with the view's lines that will cross the band's rows at these places along the chain.
PlotSub CrossedBand(PlotSub plot, const ChainText& style, const std::vector<double>& crossing)
{
    const double reach = (style.rows + 1) * std::fabs(style.away);
    for (const double along : crossing)
        if (style.column)
            DrawStroke(plot, style.at - reach, along, style.at + reach, along);
        else
            DrawStroke(plot, along, style.at - reach, along, style.at + reach);
    return plot;
}

}  // namespace

int ChainValueRows(PlotSub plot, const std::vector<ChainBay>& bays, const ChainText& style, bool endsOutside,
                   const std::vector<double>& crossing, bool* placed)
{
    // The rows its own side needs: the other side takes only what no row holds.
    ChainText ownSide = style;
    ownSide.otherSide = false;
    const auto [rows, crowding] = FewestRows(
        CrossedBand(std::move(plot), ownSide, crossing), ownSide,
        [&](PlotSub& trial, const ChainText& fewer) { return WriteChainValuesIn(trial, bays, fewer, endsOutside); });
    if (placed)
        *placed = crowding.overprinting == 0;
    return rows;
}

bool ChainValuesPlaced(const PlotSub& plot, const std::vector<ChainBay>& bays, const ChainText& style, bool endsOutside,
                       const std::vector<double>& crossing)
{
    PlotSub trial = CrossedBand(plot, style, crossing);
    return WriteChainValuesIn(trial, bays, style, endsOutside).overprinting == 0;
}

int LevelSpanRows(const PlotSub& plot, const std::vector<ChainBay>& spans, const ChainText& style)
{
    const auto [rows, crowding] = FewestRows(plot, style, [&](PlotSub& trial, const ChainText& fewer) {
        Crowding written;
        for (const ChainBay& span : spans)
            written.Add(WriteLevelSpan(trial, span.a, span.b, span.text, fewer));
        return written;
    });
    return rows;
}

}  // namespace drawing
