#include "halvren/drawings/deck.h"

#include "drawing/core/dimension_chain.h"

#include "platform/vb/numbers.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace halvren {

using drawing::Chain;
using drawing::DrawDimensionLine;
using drawing::FormatNumber;

namespace {

// The deck plan's frame: the scales, the arcs' radius e and centres xP1 and xP2, the deck rectangle (dL, dR,
// dT, dB), its bays and the half widths of the girders (gg), of their supports (h) and how far both reach
// beyond the deck (l).
struct DeckPlanFrame {
    double k, km, e, xP1, xP2, xR, dL, dR, dT, dB, W, Dg;
    int n;
    bool hoko1;  // the girders run along the plan's y
    double E;    // the lining plate's depth
    double gg, h, l;
    bool support;
};

DeckPlanFrame FrameOf(const Sheet& sheet)
{
    const ShaftInputData& d = sheet.d;
    DeckPlanFrame g{};
    g.k = sheet.v.PlotScale;
    g.km = sheet.v.MemberScale;
    g.e = d.Tnki * g.k / 2;
    g.xP1 = g.e;
    g.xP2 = g.e + sheet.v.StraightLength * g.k;
    g.xR = g.xP2 + g.e;
    g.dL = -sheet.v.DeckGapH * g.k;
    g.dR = g.dL + d.FkSizeH * g.k;
    g.dT = sheet.v.DeckGapV * g.k;
    g.dB = g.dT - d.FkSizeV * g.k;
    g.W = sheet.ShaftWidth();
    g.n = std::clamp<int>(d.SpanCount, 0, kMaxSpans);
    g.hoko1 = d.FkSG_Hoko == 1;
    g.Dg = g.hoko1 ? d.FkSizeV : d.FkSizeH;
    g.E = sheet.v.PlateDepth;
    g.gg = MemberWidth(d.FkSG, g.km) / 2;
    g.support = HasMember(d.FkUG);
    g.h = g.support ? MemberWidth(d.FkUG, g.km) / 2 : 0;
    const double b = g.hoko1 ? d.Tnki : g.W;
    const double q = g.hoko1 ? d.FkSizeV : d.FkSizeH;
    g.l = std::max(0.0, (4 * g.h + g.E + g.k * (b - q)) / 2);
    return g;
}

// The shaft's outline, dashed where it lies under the deck.
void DrawShaftOutline(const Sheet& sheet, const DeckPlanFrame& g)
{
    drawing::PlotSub& plot = sheet.plot;
    plot.SetPenNmb(2);
    plot.ClipStat(0);
    for (const double o : {-g.E / 2, g.E / 2}) {
        for (int half = 0; half < 2; ++half) {
            const double cx = half == 0 ? g.xP1 : g.xP2;
            const double base = half == 0 ? 90 : 270;
            for (int n = 0; n < 18; ++n) {
                const double mid = qDegreesToRadians(base + 10 * n + 5);
                const bool hidden = plot.ClipJudg(cx + g.e * std::cos(mid), -g.e + g.e * std::sin(mid));
                plot.SetPenStyle(hidden ? drawing::kStyleDashed : drawing::kStyleSolid);
                plot.GpCircle(cx, -g.e, g.e - o, base + 10 * n, base + 10 * n + 10);
            }
            plot.SetPenStyle(drawing::kStyleSolid);
            plot.ClipStat(1);
            if (half == 0)
                sheet.Line(g.xP1, -2 * g.e + o, g.xP2, -2 * g.e + o);
            else
                sheet.Line(g.xP2, -o, g.xP1, -o);
            plot.ClipStat(0);
        }
    }
    plot.SetPenNmb(1);
}

// The main girders across the bays and the girder supports along the deck's edges.
void DrawGirders(const Sheet& sheet, const DeckPlanFrame& g)
{
    const ShaftInputData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const double k = g.k;
    const double l = g.l;
    double mSum = 0;
    for (int i = 1; i <= g.n + 1; ++i) {
        const double o = i == 1 ? -g.gg : i == g.n + 1 ? g.gg : 0;
        if (g.hoko1)
            drawing::DrawSteelSection(plot, g.dL - o + mSum * k, g.dB - l, d.FkSizeV * k + 2 * l, 3, 0, d.FkSG, 90,
                                      g.km);
        else
            drawing::DrawSteelSection(plot, g.dL - l, g.dT + o - mSum * k, d.FkSizeH * k + 2 * l, 3, 0, d.FkSG, 0,
                                      g.km);
        if (i <= g.n)
            mSum += d.Span[i].Value();
    }
    if (!g.support)
        return;
    const double h = g.h;
    if (g.hoko1) {
        drawing::DrawSteelSection(plot, g.dL, g.dB + h - l, d.FkSizeH * k, 3, 0, d.FkUG, 0, g.km);
        drawing::DrawSteelSection(plot, g.dL, g.dT - h + l, d.FkSizeH * k, 3, 0, d.FkUG, 0, g.km);
    } else {
        drawing::DrawSteelSection(plot, g.dL + h - l, g.dB, d.FkSizeV * k, 3, 0, d.FkUG, 90, g.km);
        drawing::DrawSteelSection(plot, g.dR - h + l, g.dB, d.FkSizeV * k, 3, 0, d.FkUG, 90, g.km);
    }
}

// The foundation strips under the deck's ends, with their label, where they are wider than the supports.
void DrawFoundationStrips(const Sheet& sheet, const DeckPlanFrame& g)
{
    const ShaftInputData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const double supportB = g.support ? d.FkUG.B / 1000.0 : 0;
    if (d.FkKsW == 0 || d.FkKsKind != 2 || d.FkKsW == supportB || (d.FkKsCnT == 0 && d.FkKsIsT == 0))
        return;
    const double k = g.k;
    const double gg = g.gg;
    const double h = g.h;
    const double l = g.l;
    const double s3 = sheet.v.TextSize3;
    const double fw = d.FkKsW * k;
    double px = 0, py = 0;
    if (g.n == 2 && !g.support && !g.hoko1) {
        drawing::DrawRectSymbol(plot, g.dL, g.dT - gg, d.FkSizeH * k, fw, 1, 0);
        drawing::DrawRectSymbol(plot, g.dL, g.dB + gg, d.FkSizeH * k, fw, 1, 0);
        px = g.dL;
        py = g.dT + (fw / 2 - gg) / 2;
    } else if (g.n == 2 && !g.support) {
        drawing::DrawRectSymbol(plot, g.dR - gg, g.dB, d.FkSizeV * k, fw, 1, 90);
        drawing::DrawRectSymbol(plot, g.dL + gg, g.dB, d.FkSizeV * k, fw, 1, 90);
        px = g.dL - (fw / 2 + gg) / 2;
        py = g.dT;
    } else if (g.hoko1) {
        drawing::DrawRectSymbol(plot, g.dL, g.dT - h + l, d.FkSizeH * k, fw, 1, 0);
        drawing::DrawRectSymbol(plot, g.dL, g.dB + h - l, d.FkSizeH * k, fw, 1, 0);
        px = g.dL + h;
        py = (2 * (g.dT + l) - h + fw / 2) / 2;
    } else {
        drawing::DrawRectSymbol(plot, g.dR - h + l, g.dB, d.FkSizeV * k, fw, 1, 90);
        drawing::DrawRectSymbol(plot, g.dL + h - l, g.dB, d.FkSizeV * k, fw, 1, 90);
        px = (2 * (g.dL - l) + h - fw / 2) / 2;
        py = g.dT - h;
    }
    plot.SetLayer(2);
    const double w = drawing::DrawLeaderLine(plot, px, py, 20, 8 * s3 + 2, -360, 60);
    const double xt = px - w - 8 * s3;
    if (d.FkKsCnT != 0)
        sheet.Text(xt, py + 20.5, QStringLiteral("コンクリート基礎"), s3, 0, 0, 0);
    if (d.FkKsIsT > 0)
        sheet.Text(xt, py + 20 - s3 - 0.5, StoneName(d.FkKsIsKd), s3, 0, 2.5, 0);
    plot.SetLayer(1);
}

// The laid plates of each bay.
void DrawLaidPlates(const Sheet& sheet, const DeckPlanFrame& g, const drawing::DeckBays& deck)
{
    const ShaftInputData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const double k = g.k;
    double a = 0;
    for (int i = 1; i <= g.n; ++i) {
        const double span = d.Span[i].Value();
        for (const drawing::BayPlate& p : drawing::PlatesOfBay(deck, i)) {
            const double t = p.start;
            const double u = p.size.across;
            if (drawing::StartsOnDeck(t, g.Dg) && p.code < 100) {
                plot.SetPenNmb(2);
                if (g.hoko1)
                    drawing::DrawRectSymbol(plot, g.dL + a * k, g.dT - t * k, span * k, u * k, 100, 0);
                else
                    drawing::DrawRectSymbol(plot, g.dL + t * k, g.dT - a * k, u * k, span * k, 100, 0);
                plot.SetPenNmb(1);
            }
        }
        a += span;
    }
}

// What the dimension chains measure: the plates of the first and the last bay, the spans, and the deck's
// sizes as they are written.
struct DeckChains {
    std::vector<double> firstBay, lastBay, spans;
    int nf = 0, nl = 0;
    bool endsDiffer = false;
    double sv = 0, sh = 0;
};

DeckChains ChainsOf(const Sheet& sheet, const DeckPlanFrame& g, const drawing::DeckBays& deck)
{
    const ShaftInputData& d = sheet.d;
    DeckChains c;
    c.sv = g.hoko1 ? platform::Round(d.FkSizeV, 3) : d.FkSizeV;
    c.sh = g.hoko1 ? d.FkSizeH : platform::Round(d.FkSizeH, 3);
    if (g.n >= 1) {
        c.firstBay = drawing::BayPlates(deck, 1, g.Dg);
        c.lastBay = drawing::BayPlates(deck, g.n, g.Dg);
    }
    c.nf = static_cast<int>(c.firstBay.size());
    c.nl = static_cast<int>(c.lastBay.size());
    if (g.n >= 2) {
        for (std::size_t i = 0; i < c.firstBay.size(); ++i)
            c.endsDiffer = c.endsDiffer || i >= c.lastBay.size() || c.firstBay[i] != c.lastBay[i];
    }
    for (int i = 1; i <= g.n; ++i)
        c.spans.push_back(d.Span[i].Value());
    return c;
}

// Dimension columns right and left of the deck, rows above and below it: the line 1 mm towards the deck
// from the column or row, the text 2 mm. The values stand by the drawing's fit rule; right of the deck and
// below it, where the values stand on the deck's side of their line, a crowded one takes the row on the
// line's other side, still nearer its own line than the next.
enum class Side { Right, Left, Top, Bottom };

drawing::ChainText ValueStyle(const Sheet& sheet, Side side, double at)
{
    const double s4 = sheet.v.TextSize4;
    const double p4 = sheet.v.TextPitch4;
    switch (side) {
    case Side::Right: return {s4, p4, true, at - 2, s4 + 1.5, 2};
    case Side::Left: return {s4, p4, true, at, -(s4 + 0.8), 1};
    case Side::Top: return {s4, p4, false, at, s4 + 0.5, 1};
    case Side::Bottom: return {s4, p4, false, at + 2, -(s4 + 1.5), 2};
    }
    return {};
}

// The dimension line of one bay of the column or row at `at`.
void BayLine(const Sheet& sheet, Side side, double at, double a, double b)
{
    switch (side) {
    case Side::Right: DrawDimensionLine(sheet.plot, at - 1, a, at - 1, b); break;
    case Side::Left: DrawDimensionLine(sheet.plot, at + 1, a, at + 1, b); break;
    case Side::Top: DrawDimensionLine(sheet.plot, a, at - 1, b, at - 1); break;
    case Side::Bottom: DrawDimensionLine(sheet.plot, a, at + 1, b, at + 1); break;
    }
}

// One dimension of v m from a to b (columns run down, rows to the right).
drawing::SpanPlace Dimension(const Sheet& sheet, Side side, double at, double a, double b, double v)
{
    BayLine(sheet, side, at, a, b);
    return drawing::WriteSpanValue(sheet.plot, a, b, FormatNumber(v * 1000, -1), ValueStyle(sheet, side, at), false,
                                   false);
}

// A chain of sizes (m) from `from` to `stop` (see drawing::Chain): every bay's line, the extension line
// mark(position) between two bays, then the values.
template <class Mark>
void DimensionChain(const Sheet& sheet, Side side, double at, const std::vector<double>& sizes, double from,
                    double stop, double k, Mark mark)
{
    const bool column = side == Side::Right || side == Side::Left;
    std::vector<drawing::ChainBay> bays;
    Chain(
        sizes, from, column ? -1 : 1, stop, k,
        [&](double a, double b, double v) {
            BayLine(sheet, side, at, a, b);
            bays.push_back({a, b, v * 1000});
        },
        mark);
    drawing::WriteChainValues(sheet.plot, bays, ValueStyle(sheet, side, at), false);
}

// How near a deck edge comes to the shaft's to stand flush with it (mm).
constexpr double kFlush = 0.0001;

// Right of the deck: the overall size, the bays or the last bay's plates, and the shaft against the deck.
void DrawRightDimensions(const Sheet& sheet, const DeckPlanFrame& g, const DeckChains& c)
{
    const ShaftInputData& d = sheet.d;
    const double xx = std::max(g.dR, g.xR) + 1;
    const bool rightOverall = (!g.hoko1 && g.n > 2) || (g.hoko1 && c.nl >= 2);
    const double xo = rightOverall ? xx + 32 : xx + 25;
    sheet.Line(xx, g.dT, xo, g.dT);
    sheet.Line(xx, g.dB, xo, g.dB);
    if (rightOverall)
        Dimension(sheet, Side::Right, xx + 32, g.dT, g.dB, c.sv);
    DimensionChain(sheet, Side::Right, xx + 25, g.hoko1 ? c.lastBay : c.spans, g.dT, g.dB, g.k,
                   [&](double y) { sheet.Line(xx + 25, y, xx, y); });
    // A deck flush with the shaft at both ends has no gap to show: its own size beside it is the shaft's.
    if (std::fabs(g.dT) <= kFlush && std::fabs(g.dB + 2 * g.e) <= kFlush)
        return;
    const double gapV = sheet.v.DeckGapV;
    double y = g.dT;
    if (g.dT > kFlush) {
        Dimension(sheet, Side::Right, xx + 18, g.dT, 0, gapV);
        sheet.Line(xx + 18, 0, xx, 0);
        y = 0;
    }
    // One deck edge flush with the shaft's still has the shaft's size beside it, not a gap of 0 over it.
    if (g.dT > -kFlush && g.dB < -2 * g.e + kFlush) {
        Dimension(sheet, Side::Right, xx + 18, 0, -2 * g.e, d.Tnki);
        sheet.Line(xx + 18, -2 * g.e, xx, -2 * g.e);
        y = -2 * g.e;
    }
    if (y - g.dB > kFlush)
        Dimension(sheet, Side::Right, xx + 18, y, g.dB, std::fabs(d.FkSizeV - d.Tnki - gapV));
}

// Left of the deck: the first bay's plates where they differ from the last bay's.
void DrawLeftDimensions(const Sheet& sheet, const DeckPlanFrame& g, const DeckChains& c)
{
    if (!c.endsDiffer || !g.hoko1)
        return;
    const double xl = std::min(g.dL, 0.0) - 1;
    const double xo2 = c.nf < 2 ? xl - 18 : xl - 25;
    sheet.Line(xl, g.dT, xo2, g.dT);
    sheet.Line(xl, g.dB, xo2, g.dB);
    if (c.nf >= 2)
        Dimension(sheet, Side::Left, xl - 25, g.dT, g.dB, c.sv);
    DimensionChain(sheet, Side::Left, xl - 18, c.firstBay, g.dT, g.dB, g.k,
                   [&](double y) { sheet.Line(xl - 18, y, xl, y); });
}

// One bay of the row of the shaft's place across: from a to b, v m, and where an extension line from the deck
// closes it.
struct RowBay {
    double a, b, v;
    std::optional<double> mark;
};

// The row of the shaft's place across the deck (ya + 18): the gap before the shaft, the shaft's part and the
// rest after it, each value by itself by the fit rule. Where one of them finds no place there (the gaps' values
// are longer than the gaps), the row's values stand as one chain's, its end values past the row's ends.
void DrawShaftRow(const Sheet& sheet, const DeckPlanFrame& g, double ya)
{
    const ShaftInputData& d = sheet.d;
    const double at = ya + 18;
    std::vector<RowBay> row;
    const double gapH = sheet.v.DeckGapH;
    if (gapH != 0)
        row.push_back({g.dL, 0, std::fabs(gapH), 0.0});
    const double start = g.dL > 0 ? g.dL : 0;
    double length = g.W;
    if (g.dL > 0)
        length += gapH;
    if (g.dR < g.xR)
        length -= g.W + gapH - d.FkSizeH;
    const double end = start + length * g.k;
    row.push_back({start, end, length, g.dR >= g.xR ? std::optional(end) : std::nullopt});
    const double rest = std::fabs(gapH + g.W - d.FkSizeH);
    if (rest > 0.00001) {
        const double x2 = std::max(g.dR, g.xR);
        row.push_back({end, x2, rest, g.dR < g.xR ? std::optional(x2) : std::nullopt});
    }
    // The same sheet drawing into another plot, for a trial.
    const auto onto = [&](drawing::PlotSub& plot) {
        return Sheet{{plot}, sheet.d, sheet.o, sheet.positions, sheet.catalogue, sheet.v};
    };
    const auto lines = [&](const Sheet& on) {
        for (const RowBay& bay : row) {
            BayLine(on, Side::Top, at, bay.a, bay.b);
            if (bay.mark)
                on.Line(*bay.mark, ya, *bay.mark, at);
        }
    };
    // Each bay's line, value and extension line in turn; false where a value found no place.
    const auto eachByItself = [&](const Sheet& on) {
        bool placed = true;
        for (const RowBay& bay : row) {
            placed = Dimension(on, Side::Top, at, bay.a, bay.b, bay.v) != drawing::SpanPlace::View && placed;
            if (bay.mark)
                on.Line(*bay.mark, ya, *bay.mark, at);
        }
        return placed;
    };
    const drawing::ChainText style = ValueStyle(sheet, Side::Top, at);
    std::vector<drawing::ChainBay> bays;
    for (const RowBay& bay : row)
        bays.push_back({bay.a, bay.b, bay.v * 1000});
    const bool crowded =
        row.size() > 1 &&
        std::all_of(bays.begin(), bays.end(), [&](const drawing::ChainBay& bay) { return bay.a < bay.b; }) &&
        std::any_of(bays.begin(), bays.end(), [&](const drawing::ChainBay& bay) {
            return !drawing::ValueFits(sheet.plot, FormatNumber(bay.valueMm, -1), style, bay.b - bay.a);
        });
    if (crowded) {
        drawing::PlotSub trial = sheet.plot;
        if (!eachByItself(onto(trial))) {
            trial = sheet.plot;
            lines(onto(trial));
            if (drawing::ChainValuesPlaced(trial, bays, style, true)) {
                lines(sheet);
                drawing::WriteChainValues(sheet.plot, bays, style, true);
                return;
            }
        }
    }
    eachByItself(sheet);
}

// Above the deck: the overall size, the bays or the first bay's plates, and the shaft against the deck.
// Returns the height of the outermost row.
double DrawTopDimensions(const Sheet& sheet, const DeckPlanFrame& g, const DeckChains& c)
{
    const double ya = g.dT + 1;
    const bool topOverall = (g.hoko1 && g.n > 2) || (!g.hoko1 && c.nl >= 2);
    const double yo = topOverall ? ya + 32 : ya + 25;
    sheet.Line(g.dL, ya, g.dL, yo);
    sheet.Line(g.dR, ya, g.dR, yo);
    if (topOverall)
        Dimension(sheet, Side::Top, ya + 32, g.dL, g.dR, c.sh);
    DimensionChain(sheet, Side::Top, ya + 25, g.hoko1 ? c.spans : c.firstBay, g.dL, g.dR, g.k,
                   [&](double x) { sheet.Line(x, ya, x, ya + 25); });
    DrawShaftRow(sheet, g, ya);
    return yo;
}

// Below the deck: the last bay's plates where they differ from the first bay's.
void DrawBottomDimensions(const Sheet& sheet, const DeckPlanFrame& g, const DeckChains& c)
{
    if (!c.endsDiffer || g.hoko1)
        return;
    const double yb = g.dB - 1;
    const double yo2 = c.nf < 2 ? yb - 18 : yb - 25;
    sheet.Line(g.dL, yb, g.dL, yo2);
    sheet.Line(g.dR, yb, g.dR, yo2);
    if (c.nf >= 2)
        Dimension(sheet, Side::Bottom, yb - 25, g.dL, g.dR, c.sh);
    DimensionChain(sheet, Side::Bottom, yb - 18, c.lastBay, g.dL, g.dR, g.k,
                   [&](double x) { sheet.Line(x, yb, x, yb - 18); });
}

}  // namespace

void DrawDeckPlan(const Sheet& sheet)
{
    const ShaftInputData& d = sheet.d;
    if (!d.FkUmu || sheet.o.FukkoDraw == 2)
        return;
    drawing::PlotSub& plot = sheet.plot;
    const DeckPlanFrame g = FrameOf(sheet);

    sheet.AddPartSegment(7, g.e, 0);
    sheet.ResetAttributes();
    SetDeckClipWindows(sheet, 4, 0, 0);
    DrawShaftOutline(sheet, g);
    SetDeckClipWindows(sheet, 3, 0, 0);
    plot.ClipStat(1);
    DrawGirders(sheet, g);
    DrawFoundationStrips(sheet, g);

    plot.ClipStat(2);
    const drawing::DeckBays deck = DeckOf(sheet);
    DrawLaidPlates(sheet, g, deck);
    SetDeckClipWindows(sheet, 3, 0, 0);
    plot.SetPenNmb(1);
    plot.ClipStat(0);
    plot.SetLayer(2);
    plot.SetPenStyle(drawing::kStyleSolid);

    const DeckChains chains = ChainsOf(sheet, g, deck);
    DrawRightDimensions(sheet, g, chains);
    DrawLeftDimensions(sheet, g, chains);
    const double yo = DrawTopDimensions(sheet, g, chains);
    DrawBottomDimensions(sheet, g, chains);

    double yTitle = sheet.IsOval() ? 65 : 50;
    if (yTitle <= yo + sheet.v.TextSize4 + 2)
        yTitle = yo + 2 + sheet.v.TextSize4;
    sheet.ViewTitle((g.xP1 + g.xP2) / 2, yTitle, 25, QStringLiteral("覆工平面図"), 2);
}

}  // namespace halvren
