#include "drawing/core/annotation_format.h"
#include "drawing/core/text_placement.h"
#include "pelmarin/drawings/plan_view.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace pelmarin {

namespace {

// The rows of the plan's dimensions: the gap between the excavation line and the extension lines and
// the offsets of the outer, middle and inner rows.
struct Rows {
    double g = 0;
    double A = 0;
    double B = 0;
    double E = 0;
};

QString Mm(double metres)
{
    return drawing::FormatNumber(metres * 1000, -1);
}

QString Number(double value)
{
    return drawing::FormatNumber(value, -1);
}

// How far a value just past its dimension line's end moves on outwards: its start less than 2 mm past the line's
// end, where it still reads as the end bay's; further, it reads as no bay of it.
constexpr double kJustPastEnd = 0.75;

// A corner strut's value beside its own dimension line, which stands across at `line` and runs along from `from` to
// `to` (x for a row, y for a column), where its rows step out to the side `away`: on the view's row at `at` and the
// next one out, as the fit rule puts a value by itself (over its bay, else just past `to`); then, rather than
// further out, where it would read as no line's, 0.5 mm off the line on the side `away`, then on the other side, over
// its bay where it fits it, then just past `to`, moved on outwards by up to kJustPastEnd; then one that fits just
// past `to` on the view's row, moved on likewise; last, one longer than its bay over it on the side `away`, clear
// of the end of its `extension` line at `to`. Writes it at the first place clear of texts and lines; where none is,
// at the first free of texts that no line strikes but other chains' extension lines across it (never its own),
// broken around it as a drafter breaks them, that last place first; where members box it in (a small shaft, its
// struts), over them on the side of its line that its base line faces, just past `to`, else over its bay: there its
// own line is the nearest it reads by, while moved off past the members it reads as none. False, writing nothing,
// where none is.
bool ValueBesideLine(const Sheet& sheet, const QString& text, bool column, double line, double from, double to,
                     double at, int away, const QLineF& extension)
{
    const ShaftPlotParams& p = sheet.p;
    drawing::PlotSub& plot = sheet.plot;
    const double angle = column ? 90 : 0;
    // Whether a place may lie over other chains' extension lines across it, broken around it, or over members too.
    enum class Over { Nothing, Lines, Members } over = Over::Nothing;
    const auto boxAt = [&](double along, double base, int alignment) {
        return column ? drawing::TextBox(plot, base, along, text, p.TextSize4, 90, p.TextPitch4, alignment)
                      : drawing::TextBox(plot, along, base, text, p.TextSize4, 0, p.TextPitch4, alignment);
    };
    // The places the search over clear ones found free of texts: the one over lines tries the same places and need
    // not ask again.
    std::set<std::tuple<double, double, int>> free;
    const auto clearAt = [&](double along, double base, int alignment) {
        const QRectF box = boxAt(along, base, alignment);
        if (over != Over::Nothing)
            return (over == Over::Members ? drawing::TextPlaceFree(plot, box, angle)
                                          : free.contains({along, base, alignment})) &&
                   !drawing::LineCrossesBox(extension, drawing::StruckPart(box)) &&
                   !(over == Over::Lines ? drawing::OtherLineCrossesText(plot, box, angle, plot.Layer())
                                         : drawing::LayerLineAlongText(plot, box, angle, plot.Layer()));
        if (!drawing::TextPlaceFree(plot, box, angle))
            return false;
        free.insert({along, base, alignment});
        return !drawing::LineCrossesText(plot, box);
    };
    const auto write = [&](double along, double base, int alignment) {
        if (column)
            sheet.Value(base, along, text, 90, alignment);
        else
            sheet.Value(along, base, text, 0, alignment);
        if (over != Over::Nothing)
            plot.InterruptLines(boxAt(along, base, alignment), plot.Layer());
        return true;
    };
    const double direction = to > from ? 1 : -1;
    const double length = std::fabs(to - from);
    const double valueLength = sheet.ValueLength(text);
    const bool fits = sheet.ValueFits(text, length);
    // Over the bay: within its ends where it fits, else covering its middle.
    const auto inBay = [&](double base) {
        const double middle = (from + to) / 2;
        const double reach = fits ? (length - valueLength) / 2 - 0.5 : std::max(0.0, valueLength / 2 - 0.5);
        const std::optional<double> shift =
            drawing::NearestShift(-reach, reach, 0.25, [&](double s) { return clearAt(middle + s, base, 1); });
        return shift && write(middle + *shift, base, 1);
    };
    // Just past `to`, its start there, moved on outwards by up to kJustPastEnd.
    const auto pastEnd = [&](double base) {
        const int alignment = direction > 0 ? 0 : 2;
        const auto along = [&](double s) { return to + direction * (1 + s); };
        const std::optional<double> shift =
            drawing::NearestShift(0, kJustPastEnd, 0.25, [&](double s) { return clearAt(along(s), base, alignment); });
        return shift && write(along(*shift), base, alignment);
    };
    const double nextRow = at + away * (p.TextSize4 + 0.8);
    // A row's box spans up from its base line, a column's left of it.
    const auto baseOn = [&](int side, double gap = 0.5) {
        const double near = side > 0 ? line + gap : line - gap - p.TextSize4;
        return column ? near + p.TextSize4 : near;
    };
    const double sides[] = {baseOn(away), baseOn(-away)};
    const auto inOrder = [&] {
        if (fits ? inBay(at) || inBay(nextRow) : pastEnd(at) || inBay(nextRow) || pastEnd(nextRow))
            return true;
        for (const double base : sides)
            if (fits ? inBay(base) : pastEnd(base))
                return true;
        for (const double base : sides)
            if (fits && pastEnd(base))
                return true;
        // Past other chains' extension lines crossing just past `to`, where a level value beside the line would read
        // as no line's.
        return fits && pastEnd(at);
    };
    // A value longer than its bay over it beyond its extension line's end on the side `away`.
    const auto overBay = [&] { return !fits && inBay(baseOn(away, 1)); };
    if (inOrder() || overBay())
        return true;
    // Over other chains' extension lines, where it reads best: over its bay.
    over = Over::Lines;
    if (overBay() || inOrder())
        return true;
    over = Over::Members;
    const double facing = baseOn(column ? -1 : 1);
    return pastEnd(facing) || inBay(facing);
}

class PlanDimensions {
public:
    explicit PlanDimensions(const Sheet& sheet)
        : s_(sheet), p_(sheet.p), plan_(sheet.plan), plot_(sheet.plot), L_(sheet.plan.L), W_(sheet.plan.W),
          ph_(sheet.p.PileHeightPaper)
    {
        rows_.g = 2 * ph_ + 1;
        rows_.A = 50 - rows_.g;
        rows_.B = p_.IsShaft() && !p_.IsSheetPile() && p_.HStrutCount >= 1 ? rows_.A : rows_.A - 7;
        rows_.E = rows_.B - 7;
        if (p_.StageCount > 0)
            wh_ = MemberDepth(sheet.Wale(1), p_.ScaleFactor);
        top_ = side_ = rows_;
        if (p_.IsShaft() && !p_.IsSheetPile()) {
            // Where a pile row's values crowd they stagger on two rows, and the rows further out step out by
            // two rows, so that the second row still reads as the pile row's.
            const double out = 2 * (p_.TextSize4 + 0.8);
            const bool vertical = p_.VStrutCount > 0;
            const bool horizontal = p_.HStrutCount > 0;
            // The half piles' values at the top row's ends come first.
            drawing::PlotSub ends = plot_;
            const drawing::ChainText top = TopPileStyle(2);
            const QString half = Number(s_.d.OY.B / 2.0);
            drawing::WriteText(ends, -1, top.at - 0.5, half, p_.TextSize4, 0, p_.TextPitch4, 2);
            drawing::WriteText(ends, L_ + 1, top.at, half, p_.TextSize4, 0, p_.TextPitch4, 0);
            // The extension lines of the plan's length and width and of the struts cross the pile rows.
            std::vector<double> acrossTop = {0, L_};
            if (vertical)
                acrossTop.insert(acrossTop.end(), plan_.X.begin() + 1, plan_.X.end() - 1);
            std::vector<double> acrossSide = {0, -W_};
            if (horizontal)
                acrossSide.insert(acrossSide.end(), plan_.Y.begin() + 1, plan_.Y.end() - 1);
            const double topOut =
                (drawing::ChainValueRows(std::move(ends), TopPileBays(), top, false, acrossTop) - 1) * out;
            const double sideOut =
                (drawing::ChainValueRows(plot_, SidePileBays(), SidePileStyle(2), false, acrossSide) - 1) * out;
            for (auto [rows, shift, struts] :
                 {std::tuple{&top_, topOut, vertical}, std::tuple{&side_, sideOut, horizontal}}) {
                if (struts)
                    rows->E += shift;
                rows->B += shift;
                rows->A += shift;
            }
            topRows_ = topOut > 0 ? 2 : 1;
            sideRows_ = sideOut > 0 ? 2 : 1;
        }
        // The struts' spans likewise, between the plan's length and width lines that cross their rows.
        if (p_.IsShaft()) {
            const double out = 2 * (p_.TextSize4 + 0.8);
            if (p_.VStrutCount > 0 &&
                drawing::ChainValueRows(plot_, SpanBays(plan_.X, p_.VSpans), TopSpanStyle(2), true, {0, L_}) > 1) {
                top_.B += out;
                top_.A += out;
                topSpanRows_ = 2;
            }
            if (p_.HStrutCount > 0 &&
                drawing::ChainValueRows(plot_, SpanBays(plan_.Y, p_.HSpans), SideSpanStyle(2), true, {0, -W_}) > 1) {
                side_.B += out;
                side_.A += out;
                sideSpanRows_ = 2;
            }
        }
    }

    void Draw()
    {
        plot_.SetLayer(2);
        WidthDimensions();
        LengthDimensions();
        if (p_.IsSheetPile())
            SheetPileLabel();
        else
            SoldierPileDimensions();
        if (p_.StageCount > 0)
            CornerStrutDimensions();
        CutMarks();
        plot_.SetLayer(1);
    }

private:
    void Dim(double x1, double y1, double x2, double y2, int mode = 0) const
    {
        drawing::DrawDimensionLine(plot_, x1, y1, x2, y2, mode);
    }

    void WidthDimensions() const
    {
        const double x0 = p_.IsShaft() ? -side_.g : -1.0;
        const double B = side_.B;
        const double E = side_.E;
        const double A = side_.A;
        plot_.SetPenStyle(0);
        s_.Line(x0, 0, x0 - B, 0);
        Dim(x0 - (B - 1), 0, x0 - (B - 1), -W_);
        s_.Value(x0 - B, -W_ / 2, Mm(p_.Width), 90);
        s_.Line(x0 - B, -W_, x0, -W_);
        if (p_.HStrutCount > 0)
            s_.DimensionChain(
                SpanBays(plan_.Y, p_.HSpans), SideSpanStyle(sideSpanRows_), true,
                [&](double y1, double y2) { Dim(x0 - (E - 1), y1, x0 - (E - 1), y2); },
                [&](double y) { s_.Line(x0, y, x0 - E, y); });
        if (p_.IsSheetPile()) {
            Dim(x0 - (B - 1), ph_, x0 - (B - 1), ph_ + 15, 2);
            s_.Value(x0 - B, ph_ + 7.5, Number(p_.PileHeightMm), 90);
            s_.Line(x0, ph_, x0 - A, ph_);
            Dim(x0 - (A - 1), ph_, x0 - (A - 1), -W_ - ph_);
            s_.Value(x0 - A, -W_ / 2, Number(p_.Width * 1000 + 2 * p_.PileHeightMm), 90);
            Dim(x0 - (B - 1), -W_ - ph_, x0 - (B - 1), -W_ - ph_ - 15, 2);
            s_.Value(x0 - B, -W_ - ph_ - 7.5, Number(p_.PileHeightMm), 90);
            s_.Line(x0 - A, -W_ - ph_, x0, -W_ - ph_);
        }
    }

    void LengthDimensions() const
    {
        const double y0 = top_.g;
        const double A = top_.A;
        const double B = top_.B;
        const double E = top_.E;
        if (!p_.IsShaft()) {
            if (p_.StrutSpacing <= 0 || p_.StageCount == 0)
                return;
            const double bay = p_.StrutSpacing * p_.MmPerMetre;
            const double end = plan_.X[0];
            std::vector<ChainBay> row = {{0, end, p_.StrutSpacing * 1000}};
            Dim(0, A - 1, end, A - 1, 1);
            for (int k = 1; k <= p_.VStrutCount + 1; ++k) {
                const bool last = k == p_.VStrutCount + 1;
                const double x = row.back().b;
                row.push_back({x, x + (last ? end : bay), p_.StrutSpacing * 1000});
                s_.Line(x, top_.g, x, A);
                Dim(x, A - 1, row.back().b, A - 1, last ? 2 : 0);
            }
            OpenRowValues(row, A, 1);
            return;
        }
        s_.Line(0, y0, 0, y0 + B);
        Dim(0, y0 + B - 1, L_, y0 + B - 1);
        s_.Value(L_ / 2, y0 + B, Mm(p_.Length), 0);
        s_.Line(L_, y0 + B, L_, y0);
        if (p_.VStrutCount > 0)
            s_.DimensionChain(
                SpanBays(plan_.X, p_.VSpans), TopSpanStyle(topSpanRows_), true,
                [&](double x1, double x2) { Dim(x1, y0 + E - 1, x2, y0 + E - 1); },
                [&](double x) { s_.Line(x, y0, x, y0 + E); });
        if (p_.IsSheetPile()) {
            Dim(-ph_, y0 + B - 1, -ph_ - 15, y0 + B - 1, 2);
            s_.Value(-ph_ - 7.5, y0 + B, Number(p_.PileHeightMm), 0);
            s_.Line(-ph_, y0, -ph_, y0 + A);
            Dim(-ph_, y0 + A - 1, L_ + ph_, y0 + A - 1);
            s_.Line(L_ + ph_, y0 + A, L_ + ph_, y0);
            s_.Value(L_ / 2, y0 + A, Number(p_.Length * 1000 + 2 * p_.PileHeightMm), 0);
            Dim(L_ + ph_, y0 + B - 1, L_ + ph_ + 15, y0 + B - 1, 2);
            s_.Value(L_ + ph_ + 7.5, y0 + B, Number(p_.PileHeightMm), 0);
        }
    }

    // The bays between the strut positions (paper), each valued with its span in m.
    static std::vector<ChainBay> SpanBays(const std::vector<double>& positions, const std::vector<double>& spans)
    {
        std::vector<ChainBay> bays;
        for (std::size_t i = 0; i + 1 < positions.size() && i < spans.size(); ++i)
            bays.push_back({positions[i], positions[i + 1], spans[i] * 1000});
        return bays;
    }

    // The values of a trench's row, whose first and last bays are open: the row continues beyond the
    // drawn length. The closed bays between them form the chain; the open ones may stand outside it.
    void OpenRowValues(const std::vector<ChainBay>& row, double at, double side) const
    {
        s_.ChainValues({row.begin() + 1, row.end() - 1}, at, false, false, side);
        s_.SpanValue(row.front().a, row.front().b, at, Number(row.front().valueMm), false, true, false, side, 1);
        s_.SpanValue(row.back().a, row.back().b, at, Number(row.back().valueMm), false, false, true, side, 1);
    }

    // The bays of a chain from `from` along the direction (+1 or -1), each the paper length of its size
    // and valued in whole millimetres.
    std::vector<ChainBay> ChainBays(const std::vector<double>& sizes, double from, double direction) const
    {
        std::vector<ChainBay> bays;
        for (double size : sizes) {
            bays.push_back({from, from + direction * size, platform::Round(size * p_.ScaleN)});
            from += direction * size;
        }
        return bays;
    }

    double PileLengthMm() const { return (p_.Depth + s_.d.YtL - p_.TopSpace) * 1000; }

    void SheetPileLabel() const
    {
        const double pw = p_.PileWidthPaper;
        const PileCorners& c = plan_.corners;
        double x = 0;
        if (!p_.IsShaft()) {
            x = L_ - platform::Int(L_ / (6 * pw)) * 2 * pw - pw / 2;
        } else if (p_.VStrutCount > 0) {
            x = c[3].endOffset + pw / 2 + (c[3].endOrientation < 0 ? pw : 0.0);
        } else {
            x = L_ - c[2].startOffset - pw / 2 - (c[2].startOrientation == -1 ? pw : 0.0);
        }
        const double y = -W_ - 2 * ph_;
        const QString text = QStringLiteral("鋼矢板 ") + s_.d.YtNm + QStringLiteral(" 型");
        const double n = text.size();
        const double run = n * p_.TextSize3 + 2;
        const double o = drawing::DrawLeaderLine(plot_, x, y, 10, run, -180, 60);
        s_.Text(x + o, y - 10 + 0.5, text, p_.TextSize3, 0, 0, 0);
        s_.Text(x + o + run / 2, y - 10 - 0.5, QStringLiteral("L=") + Number(PileLengthMm()), p_.TextSize4, 0,
                p_.TextPitch4, 21);
    }

    // The soldier piles' bays along the top of a shaft, from the first pile's centre, and down its left side.
    std::vector<ChainBay> TopPileBays() const
    {
        const SoldierPileBays& bays = plan_.soldier;
        const double u = s_.d.OySpn * p_.MmPerMetre;
        const double b = s_.d.OY.B * p_.ScaleFactor;
        std::vector<double> chain = {bays.qL};
        for (int i = 0; i < bays.nL; ++i)
            chain.push_back(u);
        chain.push_back(L_ - bays.qL - bays.nL * u - b);
        return ChainBays(chain, b / 2, 1);
    }
    std::vector<ChainBay> SidePileBays() const
    {
        const SoldierPileBays& bays = plan_.soldier;
        const double u = s_.d.OySpn * p_.MmPerMetre;
        std::vector<double> side = {bays.qW};
        for (int i = 1; i < bays.nW; ++i)
            side.push_back(u);
        side.push_back(W_ - bays.qW - (bays.nW - 1) * u);
        return ChainBays(side, 0, -1);
    }
    // How the struts' spans write their values, on this many rows.
    drawing::ChainText TopSpanStyle(int rows) const { return s_.ChainStyle(top_.g + top_.E, false, 1, rows); }
    drawing::ChainText SideSpanStyle(int rows) const { return s_.ChainStyle(-side_.g - side_.E, true, -1, rows); }
    // How the pile rows write their values, on this many rows. Their lines' other side, towards the plan, holds no
    // other chain's values: a value that no row holds stands there over its bay.
    drawing::ChainText TopPileStyle(int rows) const
    {
        const double E = rows_.E;
        drawing::ChainText style = s_.ChainStyle(rows_.g + (p_.VStrutCount > 0 ? E - 8 : E - 1) + 1, false, 1, rows);
        style.otherSide = true;
        return style;
    }
    drawing::ChainText SidePileStyle(int rows) const
    {
        const double E = rows_.E;
        const double xL = -s_.d.OY.H * p_.ScaleFactor;
        drawing::ChainText style = s_.ChainStyle((p_.HStrutCount > 0 ? xL - E + 8 : xL - (E - 1)) - 1, true, -1, rows);
        style.otherSide = true;
        return style;
    }

    // A chain of bays along one line: draw(start, end) for each, an extension at each start.
    void SoldierPileDimensions() const
    {
        const ShaftDrawingData& d = s_.d;
        const SoldierPileBays& bays = plan_.soldier;
        const double u = d.OySpn * p_.MmPerMetre;
        const double b = d.OY.B * p_.ScaleFactor;
        const double H = d.OY.H * p_.ScaleFactor;
        const double v = std::max(d.OY.Tf * 0.1 * p_.ScaleFactor, 1.7);
        const double g = rows_.g;
        const double B = rows_.B;
        const double E = rows_.E;
        double leaderX = 0;
        if (p_.IsShaft()) {
            const bool vertical = p_.VStrutCount > 0;
            const double yd = g + (vertical ? E - 8 : E - 1);
            const double ye = g + (vertical ? E - 7 : E);
            Dim(0, yd, -12, yd, 2);
            s_.Value(-1, yd + 0.5, Number(d.OY.B / 2.0), 0, 2);
            const auto extension = [&](double x) { s_.Line(x, g, x, ye); };
            extension(b / 2);
            // The right corner's half pile before the chain's values, which keep clear of it.
            Dim(L_, yd, L_ + 12, yd, 2);
            s_.Value(L_ + 1, yd + 1, Number(d.OY.B / 2.0), 0, 0);
            s_.DimensionChain(
                TopPileBays(), TopPileStyle(topRows_), false, [&](double x1, double x2) { Dim(x1, yd, x2, yd); },
                extension);

            const bool horizontal = p_.HStrutCount > 0;
            const double xL = -H;
            const double xe = horizontal ? xL - E + 7 : xL - E;
            const double xd = horizontal ? xL - E + 8 : xL - (E - 1);
            const auto sideExtension = [&](double y) { s_.Line(xL - g, y, xe, y); };
            sideExtension(0);
            s_.DimensionChain(
                SidePileBays(), SidePileStyle(sideRows_), false, [&](double y1, double y2) { Dim(xd, y1, xd, y2); },
                sideExtension);
            const double inset = bays.qL + std::max(2 * b, 0.2 * u);
            leaderX = vertical ? b / 2 + inset : L_ - b / 2 - inset;
        } else {
            const double yd = -W_ - (B - 1);
            std::vector<ChainBay> row = {{0, bays.qL, d.OySpn * 1000}};
            Dim(0, yd, bays.qL, yd, 1);
            for (int i = 0; i <= bays.nL; ++i) {
                const bool last = i == bays.nL;
                const double x = row.back().b;
                row.push_back({x, x + (last ? bays.qL : u), d.OySpn * 1000});
                s_.Line(x, -W_ - g, x, -W_ - B);
                // The last bay, cut by the drawing's end like the first, stays open there: closed by an arrow
                // at the cut, its full spacing would read as the drawn part.
                Dim(x, yd, row.back().b, yd, 2);
            }
            OpenRowValues(row, yd + 0.5, -1);
            leaderX = L_ - bays.qL - 1.5 * u;
        }
        if (bays.nL < 1)
            return;
        const double y = -W_ - v - d.YkYtT * p_.ScaleFactor / 2 - 0.3;
        const QString sizes = drawing::JoinNumbers({double(d.YkYtL), double(d.YkYtB), double(d.YkYtT)});
        const double run = sizes.size() * p_.TextSize4 * 0.8 + 3 * p_.TextSize3 + 4;
        const double slope = std::tan(60 * std::numbers::pi / 180);
        const std::vector<drawing::LabelPart> parts = {{QStringLiteral("横矢板"), p_.TextSize3, 0, 0},
                                                       drawing::Designation(sizes, p_.TextSize4, 1)};
        // A label that a line or a text would cross (the extension lines of a trench's pile row, 12 mm
        // apart) moves down along its leader until it stands clear, below the row at the furthest.
        const auto clear = [&](double rise) {
            const double x = ClearOfCutB(leaderX, rise / slope, run) + rise / slope + 1;
            const std::vector<QRectF> boxes = drawing::LabelBoxes(plot_, y - rise + 0.5, parts);
            return std::all_of(boxes.begin(), boxes.end(),
                               [&](const QRectF& b) { return drawing::TextPlaceClear(plot_, b.translated(x, 0), 0); });
        };
        const double rise = 10 + H + drawing::NearestShift(0, B + 2 * p_.TextSize4, 0.5, [&](double s) {
                                         return clear(10 + H + s);
                                     }).value_or(0);
        leaderX = ClearOfCutB(leaderX, rise / slope, run);
        // The leader ends on the middle of the boards as they are drawn (the flange and board thickness on
        // paper have their own least sizes there): it runs on up its line, the label standing where it was.
        const LaggingBoards drawn = LaggingBoardsOf(d, p_.ScaleFactor);
        const double boards = -W_ - drawn.Offset() - drawn.thickness / 2;
        const double on = boards - y;
        const double o =
            drawing::DrawLeaderLine(plot_, leaderX - on / slope, boards, rise + on, run, -180, 60) - on / slope;
        s_.Text(leaderX + o, y - rise + 0.5, QStringLiteral("横矢板"), p_.TextSize3, 0, 0, 0);
        drawing::DrawLabelText(plot_, leaderX + o + 3 * p_.TextSize3 + 1, y - rise + 0.5, sizes, 0, p_.TextSize4, 0);
    }

    // The label's underline (from `along` to `along + run` after the leader's start) would cross the
    // vertical cut's line below the plan: the leader starts on another board, before the cut where the
    // side leaves room, else after it.
    double ClearOfCutB(double leaderX, double along, double run) const
    {
        constexpr double kGap = 1;
        const double xB = p_.CutPosB * p_.MmPerMetre;
        const double start = leaderX + along;
        if (xB < start - kGap || xB > start + run + kGap)
            return leaderX;
        const double before = xB - kGap - run - along;
        return before >= 0 ? before : xB + kGap - along;
    }

    static bool SameSection(const MemberSpec& a, const MemberSpec& b)
    {
        return a.H == b.H && a.B == b.B && a.Tw == b.Tw && a.Tf == b.Tf;
    }

    void CornerStrutDimensions() const
    {
        const ShaftDrawingData& d = s_.d;
        const double a = wh_ / 2;
        const auto& hi = d.Hiuchi;
        if (!p_.IsShaft()) {
            if (p_.CornerKinds[2] && p_.StrutSpacing > 0)
                DrawCornerStrutDimensions(s_, plan_.X[0], -a, hi[2].Szh, hi[2].SzV, 2, 1, s_.Wale(1), s_.VStrut(1));
            return;
        }
        const bool alike = hi[1].Szh == hi[2].Szh && hi[2].Szh == hi[3].Szh && hi[1].SzV == hi[2].SzV &&
                           hi[2].SzV == hi[3].SzV && SameSection(s_.EndCornerStrut(1), s_.VCornerStrut(1)) &&
                           SameSection(s_.EndCornerStrut(1), s_.HCornerStrut(1));
        int code = 4;
        if (p_.CornerKinds[1]) {
            const bool right = d.TateUmu[9];
            code = right ? 4 : 2;
            DrawCornerStrutDimensions(s_, right ? L_ - a : a, -W_ + a, hi[1].Szh, hi[1].SzV, 1, code, s_.Wale(1),
                                      s_.Wale(1));
        }
        if (alike)
            return;
        if (p_.CornerKinds[2]) {
            for (int k = 1; k <= p_.VStrutCount; ++k) {
                if (d.TateUmu[k]) {
                    DrawCornerStrutDimensions(s_, plan_.X[std::size_t(k)], -W_ + a, hi[2].Szh, hi[2].SzV, 2, code,
                                              s_.Wale(1), s_.VStrut(1));
                    break;
                }
            }
        }
        if (p_.CornerKinds[3]) {
            for (int k = 1; k <= p_.HStrutCount; ++k) {
                if (d.YokoUmu[k - 1]) {
                    DrawCornerStrutDimensions(s_, a, plan_.Y[std::size_t(k)], hi[3].Szh, hi[3].SzV, 3, 2, s_.HStrut(1),
                                              s_.Wale(1));
                    break;
                }
            }
        }
    }

    void CutMarks() const
    {
        const double a = 2 * ph_;
        const double size = p_.TextSize2;
        if (p_.IsShaft()) {
            const double yA = -p_.CutPosA * p_.MmPerMetre;
            drawing::DrawSectionCutMark(plot_, -a - 5, yA, -360, QStringLiteral("Ａ"), size, true);
            drawing::DrawSectionCutMark(plot_, L_ + a + 5, yA, 0, QStringLiteral("Ａ"), size, true);
        }
        const double xB = p_.CutPosB * p_.MmPerMetre;
        const QString letter = p_.IsShaft() ? QStringLiteral("Ｂ") : QStringLiteral("Ａ");
        drawing::DrawSectionCutMark(plot_, xB, a + 5, -270, letter, size, true);
        drawing::DrawSectionCutMark(plot_, xB, -W_ - a - 5, 270, letter, size, true);
    }

    const Sheet& s_;
    const ShaftPlotParams& p_;
    const PlanLayout& plan_;
    drawing::PlotSub& plot_;
    double L_;
    double W_;
    double ph_;
    double wh_ = 0;
    Rows rows_;
    // The rows of the lengths above the plan and of the widths left of it, stepped out past a pile row whose
    // values need two rows.
    Rows top_;
    Rows side_;
    int topRows_ = 1;
    int sideRows_ = 1;
    int topSpanRows_ = 1;
    int sideSpanRows_ = 1;
};

}  // namespace

void DrawCornerStrutDimensions(const Sheet& sheet, double x, double y, double alongWale, double alongStrut, int kind,
                               int code, const MemberSpec& first, const MemberSpec& second)
{
    static const struct {
        double w, v, u, t;
    } kCodes[4] = {{1.5, -1.5, -1, 1}, {-0.5, -1.5, 1, 1}, {1.5, -0.5, -1, -1}, {-0.5, -0.5, 1, -1}};
    const ShaftPlotParams& p = sheet.p;
    const auto& c = kCodes[std::clamp(code, 1, 4) - 1];
    const double k = p.MmPerMetre;
    const double h1 = MemberDepth(first, p.ScaleFactor);
    const double h2 = kind == 1 ? MemberWidth(second, p.ScaleFactor) : h1;
    const double ys = y + c.u * h1 / 2;
    const double xs = x + c.t * h2 / 2;
    if (p.CornerRefPoint != 1) {
        x = xs;
        y = ys;
    }
    const double xe = x + c.t * std::abs(alongWale) * k;
    const double ye = y + c.u * std::abs(alongStrut) * k;
    const double yr = ye + 8 * c.u;
    const QString waleText = Mm(alongWale);
    const QString strutText = Mm(alongStrut);
    sheet.Line(xe, y + c.u, xe, yr);
    drawing::DrawDimensionLine(sheet.plot, x, yr - c.u, xe, yr - c.u, 0);
    sheet.Line(x + c.t, ye, xe + 8 * c.t, ye);
    drawing::DrawDimensionLine(sheet.plot, xe + 7 * c.t, y, xe + 7 * c.t, ye, 0);
    // Sizes too short for their values have them beyond the far ends, away from the members: the one
    // along the wale past the end of its extension line, from the member's face towards the corner
    // strut, slid on towards the far end where a member or a text is in the way, as long as it still
    // reaches over the far end, else beside its line where a text takes its place; the one along the strut
    // past the strut's end, inside its dimension line, or outside it where the other value stands (nearer
    // the line where a member is in the way there).
    const bool strutFits = sheet.ValueFits(strutText, ye - ys);
    const auto waleValueBesideLine = [&] {
        return ValueBesideLine(sheet, waleText, false, yr - c.u, xs, xe, yr + c.w, c.u > 0 ? 1 : -1,
                               QLineF(xe, y + c.u, xe, yr));
    };
    if (strutFits || sheet.ValueFits(waleText, xe - xs)) {
        if (!waleValueBesideLine())
            sheet.SpanValue(std::min(xs, xe), std::max(xs, xe), yr + c.w, waleText, false, c.t<0, c.t> 0, c.u);
    } else {
        const double pastEnd = c.u > 0 ? yr + 0.2 : yr - 0.2 - p.TextSize4;
        const int alignment = c.t > 0 ? 0 : 2;
        const QRectF own =
            drawing::TextBox(sheet.plot, xs + 0.5 * c.t, pastEnd, waleText, p.TextSize4, 0, p.TextPitch4, alignment);
        const std::optional<double> slid =
            drawing::NearestClearStart(sheet.plot, own.left(), {own.translated(-own.left(), 0)}, {}, c.t > 0 ? 1 : -1);
        const bool reaches = slid && (c.t > 0 ? *slid <= xe : *slid + own.width() >= xe);
        if (reaches && std::fabs(*slid - own.left()) > 1e-9)
            sheet.Value(*slid, pastEnd, waleText, 0, 0);
        else if (reaches || drawing::TextPlaceFree(sheet.plot, own, 0) || !waleValueBesideLine())
            sheet.Value(xs + 0.5 * c.t, pastEnd, waleText, 0, alignment);
    }
    if (strutFits) {
        sheet.Value(xe + 8 * c.t + c.v, (ys + ye) / 2, strutText, 90);
        return;
    }
    const double inside = c.t > 0 ? xe + 6.5 : xe - 4;
    const double beyond = ye + c.u;
    const auto box = [&](double at) {
        return drawing::TextBox(sheet.plot, at, beyond, strutText, p.TextSize4, 90, p.TextPitch4, c.u > 0 ? 0 : 2);
    };
    double at = drawing::TextPlaceFree(sheet.plot, box(inside), 90) ? inside : inside + (c.t > 0 ? 3.5 : -4.5);
    const double nearer = inside + 3.5 * c.t;
    if (!drawing::TextPlaceClear(sheet.plot, box(at), 90) && drawing::TextPlaceClear(sheet.plot, box(nearer), 90))
        at = nearer;
    if (!ValueBesideLine(sheet, strutText, true, xe + 7 * c.t, ys, ye, at, c.t > 0 ? 1 : -1,
                         QLineF(x + c.t, ye, xe + 8 * c.t, ye)))
        sheet.SpanValue(std::max(ys, ye), std::min(ys, ye), at, strutText, true, c.u > 0, c.u < 0, c.t);
}

void DrawPlanDimensions(const Sheet& sheet)
{
    PlanDimensions(sheet).Draw();
}

}  // namespace pelmarin
