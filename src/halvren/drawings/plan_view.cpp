/*
 * Draws the plan of the shaft: the lining outline and, as the data ask, the bracing, the deck,
 * dimensions, labels and section cut marks. DrawPlan works out one PlanGeometry and hands it to
 * the helpers, which draw into the same plot. x runs right from the shaft's left edge, and y is 0
 * at the upper wall and negative below it. The helpers also share the plot's pen, style, layer and
 * clip state, so their order matters: clip windows come before the lining, and the bracing comes
 * before the deck, which sets windows of its own.
 */
#include "halvren/drawings/deck.h"
#include "drawing/core/dimension_chain.h"
#include "halvren/drawings/section_components.h"

#include "platform/vb/numbers.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace halvren {

using drawing::DrawDimensionLine;
using drawing::FormatNumber;

namespace {

// Geometry of the plan in view coordinates (before the segment shift).
struct PlanGeometry {
    double s, m, E, R, Ls, xL, xR, xE, yB, xC;
    bool deck;
    // Corners of the deck, or of the shaft's outline where no deck is drawn, so that later code
    // can take a min or max without asking which applies.
    double xd1, xd2, yd1, yd2;
    double TBd, TBw, WD, SW;
    // p holds the beams' real positions in metres and is used to draw them; q is the copy for
    // dimensions. Both stay empty when the shaft is not oval or has no beams.
    std::vector<double> p, q;
};

// With Tnki = 3, a straight length of 2 and s = 20: R = 30, Ls = 40, xL = 30, xR = 70, xE = 100
// and yB = -60. PlateDepth goes in unscaled, as it is used directly in sheet units.
PlanGeometry Geometry(const Sheet& sheet)
{
    const ShaftInputData& d = sheet.d;
    PlanGeometry g{};
    g.s = sheet.v.PlotScale;
    g.m = sheet.v.MemberScale;
    g.E = sheet.v.PlateDepth;
    g.R = d.Tnki * g.s / 2;
    g.Ls = sheet.v.StraightLength * g.s;
    g.xL = g.R;
    g.xR = g.R + g.Ls;
    g.xE = 2 * g.R + g.Ls;
    g.yB = -2 * g.R;
    g.xC = (g.xL + g.xR) / 2;
    g.deck = sheet.o.FukkoDraw == 2 && d.FkUmu;
    if (g.deck) {
        // The gaps push the deck's corner left of and above the shaft: a DeckGapH of 0.5 at s = 20
        // puts xd1 at -10, and a FkSizeH of 6 then puts xd2 at 110.
        g.xd1 = -sheet.v.DeckGapH * g.s;
        g.xd2 = g.xd1 + d.FkSizeH * g.s;
        g.yd1 = sheet.v.DeckGapV * g.s;
        g.yd2 = g.yd1 - d.FkSizeV * g.s;
    } else {
        g.xd1 = 0;
        g.xd2 = g.xE;
        g.yd1 = 0;
        g.yd2 = g.yB;
    }
    g.TBd = MemberDepth(d.TB, g.m);
    g.TBw = MemberWidth(d.TB, g.m);
    // Level 1 stands for the bracing in the plan; the sizes of deeper levels play no part here.
    g.WD = sheet.HasWales() ? MemberDepth(d.HR[1], g.m) : 0;
    g.SW = MemberWidth(d.KR[1], g.m);
    if (sheet.IsOval() && d.NTBr > 0) {
        g.p = GetVerticalBeamPositions(sheet.v.StraightLength, d.TB.B, d.NTBr, d.TBIch);
        g.q = g.p;
        // The dimensioned spacings have to add up to the straight length: beams at 0.1, 1 and 1.9
        // of 2 m become 0, 1 and 2 and are written as 1000 and 1000.
        g.q.front() = 0;
        g.q.back() = sheet.v.StraightLength;
    }
    return g;
}

// A plate arc from a to b degrees; with the deck in the plan in 10-degree pieces, dashed under a window.
void PlateArc(const Sheet& sheet, double cx, double cy, double r, double nominal, double from, bool pieces)
{
    // ClipJudg tests against the clip windows in force, so the caller has to set them before the
    // first arc.
    drawing::PlotSub& plot = sheet.plot;
    if (!pieces) {
        plot.SetPenStyle(drawing::kStyleSolid);
        plot.GpCircle(cx, cy, r, from, from + 180);
        return;
    }
    for (int n = 0; n < 18; ++n) {
        const double a = from + 10 * n;
        const double mid = qDegreesToRadians(a + 5);
        // The middle of a piece decides for the whole piece. It is taken on the nominal radius
        // rather than r, so that both edges of the plate change style at the same angle. Starting
        // from 90, the first test is at 95 degrees.
        const bool hidden = plot.ClipJudg(cx + nominal * std::cos(mid), cy + nominal * std::sin(mid));
        plot.SetPenStyle(hidden ? drawing::kStyleDashed : drawing::kStyleSolid);
        plot.GpCircle(cx, cy, r, a, a + 10);
    }
    plot.SetPenStyle(drawing::kStyleSolid);
}

void DrawBracing(const Sheet& sheet, const PlanGeometry& g)
{
    const ShaftInputData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const double a = g.SW / 2;
    double gx = 0, f = 0, dx = 0, e = 0;
    // gx and f are the wales' ends, dx and e the struts' centrelines. Without HariL the wales run
    // half a beam width past the straight length. With fewer than three beams the struts stand on
    // its ends; otherwise a strut's outer side lines up with the wale's end: xL = 30, TBw = 4 and
    // SW = 6 give gx = 28 and dx = 31.
    if (d.HariL <= 0) {
        gx = g.xL - g.TBw / 2;
        f = g.xR + g.TBw / 2;
        if (d.NTBr < 3) {
            dx = g.xL;
            e = g.xR;
        } else {
            dx = gx + a;
            e = f - a;
        }
    } else {
        const double H = d.HariL * g.s;
        // The struts stand H beyond the straight length and the wales run half a strut width
        // further: xL = 30, H = 10 and SW = 6 give dx = 20 and gx = 17.
        gx = g.xL - H - a;
        f = g.xR + H + a;
        dx = g.xL - H;
        e = g.xR + H;
    }
    // Pulls wales and struts inward by half a beam width at both ends. Without HariL the wales
    // then span exactly the straight length, which is the length the member table gives for this
    // case.
    if (d.TBIch == 2) {
        dx += g.TBw / 2;
        gx += g.TBw / 2;
        e -= g.TBw / 2;
        f -= g.TBw / 2;
    }
    plot.SetPenNmb(2);
    if (sheet.HasWales()) {
        drawing::DrawSteelSection(plot, gx, -g.TBd - (g.WD + g.E) / 2, f - gx, 2, 0, d.HR[1], 0, g.m);
        drawing::DrawSteelSection(plot, gx, g.yB + g.TBd + (g.WD + g.E) / 2, f - gx, 2, 0, d.HR[1], 0, g.m);
    }
    // The strut fits between the wales' inner faces. With R = 30, E = 2, TBd = 4 and WD = 5 it is
    // 60 - 18 - 2 = 40 long, starts at ys = -50 and ends at -10, which is -(TBd + WD + E / 2).
    const double strut = 2 * g.R - 2 * (g.WD + g.TBd) - g.E;
    const double ys = g.yB + g.TBd + g.WD + g.E / 2;
    drawing::DrawSteelSection(plot, dx, ys, strut, 3, 0, d.KR[1], 90, g.m);
    drawing::DrawSteelSection(plot, e, ys, strut, 3, 0, d.KR[1], 90, g.m);
    for (std::size_t i = 0; i < g.p.size(); ++i)
        drawing::DrawSteelSection(plot, g.xL + g.p[i] * g.s, -g.E / 2, 0, 1, 0, d.TB, 270, g.m);
    // The lower row goes from right to left. Testing i-- > 0 keeps the unsigned index from
    // wrapping and does nothing for an empty list.
    for (std::size_t i = g.p.size(); i-- > 0;)
        drawing::DrawSteelSection(plot, g.xL + g.p[i] * g.s, g.yB + g.E / 2, 0, 1, 0, d.TB, 90, g.m);
    plot.SetPenNmb(1);
}

void DrawDeckInPlan(const Sheet& sheet, const PlanGeometry& g)
{
    const ShaftInputData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const double s = g.s;
    // The lining and bracing were drawn with windows set by mode 2; the deck asks for mode 1, so
    // this belongs after them.
    SetDeckClipWindows(sheet, 1, 0, 0);
    plot.ClipStat(2);
    const int n = std::clamp<int>(d.SpanCount, 0, kMaxSpans);
    // Plates lie side by side across a bay: w is the deck's size in that direction, r the running
    // offset in it, and c the offset of the bay itself.
    const double w = d.FkSG_Hoko == 2 ? d.FkSizeH : d.FkSizeV;
    double c = 0;
    for (int i = 1; i <= n; ++i) {
        const double span = d.Span[i].Value();
        double r = 0;
        for (int j = 1; j <= kDeckSlots; ++j) {
            const int code = d.DeckPlates[i][j];
            const double k = PlateSizeInBay(sheet, code, i).across;
            // The test looks at the plate's start, not its end, against the deck's size rounded to
            // 3 decimals. r grows by k whether or not the plate is drawn, so the later slots keep
            // their places.
            if (r <= platform::Round(w, 3) && code >= 1 && code <= 99) {
                if (d.FkSG_Hoko == 1)
                    drawing::DrawRectSymbol(plot, g.xd1 + c * s, g.yd1 - r * s, span * s, k * s, 100, 0);
                else
                    drawing::DrawRectSymbol(plot, g.xd1 + r * s, g.yd1 - c * s, k * s, span * s, 100, 0);
            }
            r += k;
        }
        c += span;
    }
    plot.ClipStat(1);
    const double GB = MemberWidth(d.FkSG, g.m);
    const double h0 = GB / 2;
    const bool support = HasMember(d.FkUG);
    const double UB = support ? d.FkUG.B : 0;
    const double I = UB * g.m / 2;
    const double O = d.FkSG_Hoko == 1 ? d.Tnki : sheet.ShaftWidth();
    const double F = d.FkSG_Hoko == 1 ? d.FkSizeV : d.FkSizeH;
    // J is how far a girder sticks out past the deck at either end, so that it spans the shaft,
    // the plate and a support on both sides. With O = 3, F = 3.2, s = 20, E = 2 and I = 2, J is (8
    // + 2 - 4) / 2 = 3 and the girder 64 + 6 = 70 long. A deck that already reaches far enough
    // gives zero.
    double J = 4 * I + g.E + s * (O - F);
    J = J < 0 ? 0 : J / 2;
    double K = 0;
    for (int i = 1; i <= n + 1; ++i) {
        // The two outer girders move inward by half their width, so that their outer sides lie on
        // the deck's edges; the inner ones are centred on the line between two bays.
        const double h = i == 1 ? -h0 : i == n + 1 ? h0 : 0;
        if (d.FkSG_Hoko == 1)
            drawing::DrawSteelSection(plot, g.xd1 - h + K * s, g.yd2 - J, d.FkSizeV * s + 2 * J, 3, 0, d.FkSG, 90, g.m);
        else
            drawing::DrawSteelSection(plot, g.xd1 - J, g.yd1 + h - K * s, d.FkSizeH * s + 2 * J, 3, 0, d.FkSG, 0, g.m);
        // The last girder has no bay after it, so Span is not read beyond n.
        if (i <= n)
            K += d.Span[i].Value();
    }
    if (support) {
        if (d.FkSG_Hoko == 1) {
            drawing::DrawSteelSection(plot, g.xd1, g.yd2 + I - J, d.FkSizeH * s, 3, 0, d.FkUG, 0, g.m);
            drawing::DrawSteelSection(plot, g.xd1, g.yd1 - I + J, d.FkSizeH * s, 3, 0, d.FkUG, 0, g.m);
        } else {
            drawing::DrawSteelSection(plot, g.xd1 + I - J, g.yd2, d.FkSizeV * s, 3, 0, d.FkUG, 90, g.m);
            drawing::DrawSteelSection(plot, g.xd2 - I + J, g.yd2, d.FkSizeV * s, 3, 0, d.FkUG, 90, g.m);
        }
    }
    // The foundation strips are left out where their width equals the support's, and where neither
    // a concrete nor a stone thickness is given.
    if (d.FkKsW != 0 && d.FkKsKind == 2 && d.FkKsW != UB / 1000 && (d.FkKsCnT != 0 || d.FkKsIsT != 0)) {
        const double M = d.FkKsW * s;
        double px = 0, py = 0;
        if (n == 2 && !support && d.FkSG_Hoko == 2) {
            drawing::DrawRectSymbol(plot, g.xd1, g.yd1 - h0, d.FkSizeH * s, M, 1, 0);
            drawing::DrawRectSymbol(plot, g.xd1, g.yd2 + h0, d.FkSizeH * s, M, 1, 0);
            px = g.xd1;
            py = g.yd1 + (M / 2 - h0) / 2;
        } else if (n == 2 && !support) {
            drawing::DrawRectSymbol(plot, g.xd2 - h0, g.yd2, d.FkSizeV * s, M, 1, 90);
            drawing::DrawRectSymbol(plot, g.xd1 + h0, g.yd2, d.FkSizeV * s, M, 1, 90);
            px = g.xd1 - (M / 2 + h0) / 2;
            py = g.yd1;
        } else if (d.FkSG_Hoko == 1) {
            drawing::DrawRectSymbol(plot, g.xd1, g.yd1 - I + J, d.FkSizeH * s, M, 1, 0);
            drawing::DrawRectSymbol(plot, g.xd1, g.yd2 + I - J, d.FkSizeH * s, M, 1, 0);
            px = g.xd1 + I;
            // The leader points midway between the support's outer side and the strip's. With I =
            // 2, J = 3 and M = 12 these are at yd1 + 3 and yd1 + 7, so the tip is at yd1 + 3 - 1 +
            // 3 = yd1 + 5.
            py = g.yd1 + J - I / 2 + M / 4;
        } else {
            drawing::DrawRectSymbol(plot, g.xd2 - I + J, g.yd2, d.FkSizeV * s, M, 1, 90);
            drawing::DrawRectSymbol(plot, g.xd1 + I - J, g.yd2, d.FkSizeV * s, M, 1, 90);
            px = g.xd1 - J + I / 2 - M / 4;
            py = g.yd1 - I;
        }
        const double s3 = sheet.v.TextSize3;
        const double w0 = drawing::DrawLeaderLine(plot, px, py, 20, 8 * s3 + 2, -360, 60);
        // The texts start eight characters left of the leader's foot: concrete above its line,
        // stone below it, and either one is skipped when its thickness is zero.
        const double lx = px - w0 - 8 * s3;
        if (d.FkKsCnT != 0)
            sheet.Text(lx, py + 20.5, QStringLiteral("コンクリート基礎"), s3, 0, 0, 0);
        if (d.FkKsIsT != 0)
            sheet.Text(lx, py + 20 - s3 - 0.5, StoneName(d.FkKsIsKd), s3, 0, 2.5, 0);
    }
}

void DrawOvalDimensions(const Sheet& sheet, const PlanGeometry& g)
{
    // Dimension rows stack upward: the beam spacings at 35, which need wales, then the half widths
    // with the straight length, then the overall width. The lower rows' values are fitted first,
    // because the number of text rows they need sets the height of the rows above.
    const ShaftInputData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const double E = g.E;
    // The rows' values by the drawing's fit rule. Where a chain's values crowd, they stagger on two rows and
    // the chains further out step out by two rows, so that the second row still reads as its own chain.
    const double step = sheet.v.TextSize4 + 0.8;
    const auto row = [&](double at, int rows) {
        return drawing::ChainText{sheet.v.TextSize4, sheet.v.TextPitch4, false, at, step, rows};
    };
    // The end runs of close beams' spacings stand past the chain's ends over the overall width's extension
    // lines, broken around them, rather than over each other.
    const auto beamRow = [&](int rows) {
        drawing::ChainText style = row(36, rows);
        style.overLinesPastEnds = true;
        return style;
    };
    std::vector<drawing::ChainBay> beams;
    if (sheet.HasWales()) {
        // Spacings in whole mm or to one decimal where not whole.
        const int n = static_cast<int>(g.q.size());
        for (int i = 2; i <= n; ++i)
            beams.push_back({g.xL + g.q[i - 2] * g.s, g.xL + g.q[i - 1] * g.s,
                             platform::Round((g.q[i - 1] - g.q[i - 2]) * 1000, 1)});
    }
    // The extension lines of the straight length's ends cross the spacings' row. Where the spacings of close
    // beams find no place of their own there (the runs either side of the middle spacing meet over it), the end
    // runs stand past the chain's ends, unless a wale extension's value takes that place.
    const std::vector<double> crossing = {g.xL, g.xR};
    // Past the chain's ends, the overall width's extension lines cross the row too.
    const std::vector<double> crossingPast = {0, g.xL, g.xR, g.xE};
    // Called on a copy to test the fit and then on the real plot. It draws strokes between bays
    // but none at the chain's ends, where the middle row's lines at xL and xR already pass.
    const auto drawBeamLines = [&](drawing::PlotSub& on) {
        for (std::size_t i = 0; i < beams.size(); ++i) {
            DrawDimensionLine(on, beams[i].a, 35, beams[i].b, 35);
            if (i + 1 < beams.size())
                drawing::DrawStroke(on, beams[i].b, 36, beams[i].b, 1 + E / 2);
        }
    };
    // The rows are tried on copies of the sheet.
    plot.UpdateIndex();
    bool beamEndsOutside = false;
    if (d.HariL <= 0) {
        drawing::PlotSub lined = plot;
        drawBeamLines(lined);
        beamEndsOutside = !drawing::ChainValuesPlaced(lined, beams, row(36, 2), false, crossing) &&
                          drawing::ChainValuesPlaced(lined, beams, beamRow(2), true, crossingPast);
    }
    const int beamRows =
        drawing::ChainValueRows(plot, beams, beamRow(2), beamEndsOutside, beamEndsOutside ? crossingPast : crossing);
    // One text row leaves the next chains at 42 and 49. With TextSize4 = 2.5 a step is 3.3, so two
    // rows of spacings raise them to 48.6 and 55.6, and two rows in the middle chain raise the
    // overall one to 62.2.
    const double middle = 42 + (beamRows - 1) * 2 * step;
    const std::vector<drawing::ChainBay> halves = {
        {0, g.xL, d.Tnki / 2 * 1000}, {g.xL, g.xR, sheet.v.StraightLength * 1000}, {g.xR, g.xE, d.Tnki / 2 * 1000}};
    const int middleRows = drawing::ChainValueRows(plot, halves, row(middle + 1, 2), true);
    const double overall = middle + 7 + (middleRows - 1) * 2 * step;

    // The outline is widest at y = -R, but the lines start at -0.6 R and so leave a gap: for R =
    // 30 they begin at -18, above the widest point at -30.
    sheet.Line(0, -0.6 * g.R, 0, overall + 1);
    sheet.Line(g.xE, overall + 1, g.xE, -0.6 * g.R);
    DrawDimensionLine(plot, 0, overall, g.xE, overall);
    sheet.Value(g.xE / 2, overall + 1, FormatNumber(d.Chki * 1000, -1), 0, 1);

    DrawDimensionLine(plot, g.xE, middle, g.xR, middle);
    sheet.Line(g.xR, middle + 1, g.xR, 1 + E / 2);
    DrawDimensionLine(plot, g.xR, middle, g.xL, middle);
    sheet.Line(g.xL, 1 + E / 2, g.xL, middle + 1);
    DrawDimensionLine(plot, g.xL, middle, 0, middle);
    drawing::WriteChainValues(plot, halves, row(middle + 1, middleRows), true);

    drawBeamLines(plot);
    drawing::WriteChainValues(plot, beams, beamRow(beamRows), beamEndsOutside);
    if (d.HariL > 0) {
        const double H = d.HariL * g.s;
        const QString text = FormatNumber(d.HariL * 1000, 0);
        sheet.Line(g.xL - H, 36, g.xL - H, 1 + E / 2);
        // Under 7 units the arrow comes from outside; under 5, with more than two beams, the value
        // also moves from the middle of the gap to its wall end. A HariL of 0.3 at s = 20 gives 6:
        // an outside arrow, but a centred value. The right side mirrors this.
        if (H >= 7) {
            DrawDimensionLine(plot, g.xL - H, 35, g.xL, 35);
        } else {
            DrawDimensionLine(plot, g.xL - H, 35, g.xL - H - 7, 35, 2);
            if (d.NTBr <= 2)
                DrawDimensionLine(plot, g.xL, 35, g.xL + 7, 35, 2);
        }
        // Where the spacings' values took its place, by the fit rule.
        if (H < 5 && d.NTBr > 2)
            drawing::WritePlacedValue(plot, g.xL - 0.5, 36, 2, g.xL - H, g.xL, text, row(36, beamRows), true, true);
        else
            drawing::WritePlacedValue(plot, g.xL - H / 2, 36, 1, g.xL - H, g.xL, text, row(36, beamRows), true, true);
        sheet.Line(g.xR + H, 36, g.xR + H, 1 + E / 2);
        if (H >= 7) {
            DrawDimensionLine(plot, g.xR, 35, g.xR + H, 35);
        } else {
            DrawDimensionLine(plot, g.xR + H, 35, g.xR + H + 7, 35, 2);
            if (d.NTBr <= 2)
                DrawDimensionLine(plot, g.xR, 35, g.xR - 7, 35, 2);
        }
        if (H < 5 && d.NTBr > 2)
            drawing::WritePlacedValue(plot, g.xR + 0.5, 36, 0, g.xR, g.xR + H, text, row(36, beamRows), true, true);
        else
            drawing::WritePlacedValue(plot, g.xR + H / 2, 36, 1, g.xR, g.xR + H, text, row(36, beamRows), true, true);
    }
}

void DrawDeckDimensions(const Sheet& sheet, const PlanGeometry& g)
{
    const ShaftInputData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const double s = g.s;
    const int n = std::clamp<int>(d.SpanCount, 0, kMaxSpans);
    const bool hoko2 = d.FkSG_Hoko == 2;
    // The size that the plates add up to is rounded to 3 decimals, as in the test that picks the
    // plates to draw; the one made of spans is taken as entered.
    const double HH = hoko2 ? platform::Round(d.FkSizeH, 3) : d.FkSizeH;
    const double VV = hoko2 ? d.FkSizeV : platform::Round(d.FkSizeV, 3);
    const double W = sheet.ShaftWidth();
    const double xs = std::max(g.xd2, g.xE) + 1;
    const double yb = std::min(g.yd2, g.yB) - 1;
    const auto vertical = [&](double x, double y1, double y2, double value, double textX) {
        DrawDimensionLine(plot, x, y1, x, y2);
        sheet.Value(textX, (y1 + y2) / 2, FormatNumber(value * 1000, -1), 90, 1);
    };
    const auto horizontal = [&](double x1, double x2, double y, double value, double textY) {
        DrawDimensionLine(plot, x1, y, x2, y);
        sheet.Value((x1 + x2) / 2, textY, FormatNumber(value * 1000, -1), 0, 1);
    };

    // Right side.
    const double xo = hoko2 && n < 3 ? xs + 32 : xs + 39;
    sheet.Line(xs, g.yd1, xo, g.yd1);
    sheet.Line(xo, g.yd2, xs, g.yd2);
    if (!(hoko2 && n < 3))
        vertical(xo - 1, g.yd1, g.yd2, VV, xo - 2);
    double y = g.yd1;
    if (hoko2) {
        for (int i = 1; i <= n; ++i) {
            const double ny = y - d.Span[i].Value() * s;
            vertical(xs + 31, y, ny, d.Span[i].Value(), xs + 30);
            if (i < n)
                sheet.Line(xs + 32, ny, xs, ny);
            y = ny;
        }
    } else if (n >= 1) {
        // Where the bays run along x, this side shows the plates of bay n, the one beside it. The
        // chain ends at the deck's edge, at the first empty slot or after the last slot; the small
        // tolerances absorb the error of adding up widths.
        for (int j = 1; j <= kDeckSlots && y - g.yd2 >= 0.0001; ++j) {
            const int code = d.DeckPlates[n][j];
            if (code == 0)
                break;
            const double k = PlateSizeInBay(sheet, code, n).across;
            const double ny = y - k * s;
            vertical(xs + 31, y, ny, k, xs + 30);
            if (ny <= g.yd2 + 1e-9)
                break;
            sheet.Line(xs + 32, ny, xs, ny);
            y = ny;
        }
    }
    const double gapV = sheet.v.DeckGapV;
    if (gapV > 0)
        vertical(xs + 24, g.yd1, g.yd1 - gapV * s, gapV, xs + 23);
    // The shaft's own dimension needs the deck to reach past both walls; otherwise its ends would
    // not lie beside the deck.
    const bool shaftSegment = g.yd1 > 0 && g.yd2 < g.yB;
    if (shaftSegment) {
        vertical(xs + 24, g.yd1 - gapV * s, g.yd1 - gapV * s - 2 * g.R, d.Tnki, xs + 23);
        sheet.Line(xs + 25, g.yd1 - gapV * s, xs, g.yd1 - gapV * s);
    }
    // What the deck leaves below the shaft: 4 - 3 - 0.4 = 0.6 m. At s = 20 that is 12 units up
    // from yd2 = -72, which meets the lower wall at -60.
    const double bottomGap = std::fabs(d.FkSizeV - d.Tnki - gapV);
    vertical(xs + 24, g.yd2 + bottomGap * s, g.yd2, bottomGap, xs + 23);
    sheet.Line(xs + 25, g.yd2 + bottomGap * s, xs, g.yd2 + bottomGap * s);

    // Bottom.
    const bool shortBottom = !hoko2 && n < 3;
    const double yo = shortBottom ? yb - 37 : yb - 44;
    sheet.Line(g.xd1, yb, g.xd1, yo);
    sheet.Line(g.xd2, yb, g.xd2, yo);
    if (!shortBottom)
        horizontal(g.xd1, g.xd2, yb - 43, HH, yb - 42);
    double x = g.xd1;
    if (!hoko2) {
        for (int i = 1; i <= n; ++i) {
            const double nx = x + d.Span[i].Value() * s;
            horizontal(x, nx, yb - 36, d.Span[i].Value(), yb - 35);
            if (i < n)
                sheet.Line(nx, yb, nx, yb - 37);
            x = nx;
        }
    } else if (n >= 1) {
        for (int j = 1; j <= kDeckSlots && x - g.xd2 < -0.0001; ++j) {
            const int code = d.DeckPlates[n][j];
            if (code == 0)
                break;
            const double k = PlateSizeInBay(sheet, code, n).across;
            const double nx = x + k * s;
            horizontal(x, nx, yb - 36, k, yb - 35);
            if (nx >= g.xd2)
                break;
            sheet.Line(nx, yb, nx, yb - 37);
            x = nx;
        }
    }
    const double gapH = sheet.v.DeckGapH;
    // A gap under 3 units has no room for its own line, so an arrow from outside marks it: 0.1 m
    // at s = 20 is 2 units.
    if (0 - g.xd1 < 3) {
        DrawDimensionLine(plot, g.xd1 - 10, yb - 29, g.xd1, yb - 29, 1);
        sheet.Value(g.xd1 / 2, yb - 28, FormatNumber(gapH * 1000, -1), 0, 1);
    } else {
        horizontal(g.xd1, 0, yb - 29, gapH, yb - 28);
    }
    sheet.Line(0, yb, 0, yb - 30);
    // end is where the right-hand gap's dimension starts. It moves to the shaft's right edge once
    // the shaft's width has been dimensioned, which needs a deck covering the whole straight
    // length.
    double end = 0;
    if (g.xd1 <= g.xL && g.xd2 >= g.xR) {
        horizontal(0, W * s, yb - 29, W, yb - 28);
        sheet.Line(W * s, yb, W * s, yb - 30);
        end = W * s;
    }
    const double rightGap = std::fabs(gapH + W - HH);
    if (g.xd2 - end < 3) {
        DrawDimensionLine(plot, g.xd2, yb - 29, g.xd2 + 10, yb - 29, 2);
        sheet.Value((end + g.xd2) / 2, yb - 28, FormatNumber(rightGap * 1000, -1), 0, 1);
    } else {
        horizontal(end, g.xd2, yb - 29, rightGap, yb - 28);
    }
}

}  // namespace

void DrawPlan(const Sheet& sheet)
{
    const ShaftInputData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const PlanGeometry g = Geometry(sheet);
    const double s3 = sheet.v.TextSize3;
    const double s4 = sheet.v.TextSize4;

    sheet.AddPartSegment(3, g.R, 0);
    // PlateArc asks these windows which pieces are hidden, so they are set before the lining.
    // Without a deck, windows left from another part are cleared.
    if (g.deck)
        SetDeckClipWindows(sheet, 2, 0, 0);
    else
        plot.ClipSet(drawing::kClipClear, 0);
    // How far the centre lines run past the shaft to the left, right, top and bottom: at least 10,
    // and more where the deck reaches further. A DeckGapH of 10 units gives a = 12.
    double a = 10, b = 10, t = 10, u = 10;
    if (g.deck) {
        a = std::max(10.0, sheet.v.DeckGapH * g.s + 2);
        b = std::max(10.0, g.xd2 - g.xE + 2);
        t = std::max(10.0, std::fabs(g.yd1) + 5);
        u = std::max(10.0, g.yB - g.yd2 + 5);
    }
    sheet.ResetAttributes();
    plot.SetPenStyle(drawing::kStyleCentre);
    plot.ClipStat(0);
    sheet.Line(-a, -g.R, g.xE + b, -g.R);
    sheet.Line(g.xC, t, g.xC, g.yB - u);
    plot.GpCircle(g.xL, -g.R, g.R, 90, 270);
    sheet.Line(g.xL, g.yB, g.xR, g.yB);
    plot.GpCircle(g.xR, -g.R, g.R, 270, 450);
    sheet.Line(g.xR, 0, g.xL, 0);

    plot.SetPenNmb(2);
    plot.SetPenStyle(drawing::kStyleSolid);
    // The offset -E / 2 gives the outer edge in all four pieces: the larger radius, the lower line
    // at yB - E / 2 and the upper one at E / 2.
    for (const double o : {-g.E / 2, g.E / 2}) {
        PlateArc(sheet, g.xL, -g.R, g.R - o, g.R, 90, g.deck);
        // Arcs are drawn with ClipStat 0, since PlateArc picks dashed or solid by itself; the
        // straight walls leave that to ClipStat 1.
        plot.ClipStat(1);
        sheet.Line(g.xL, g.yB + o, g.xR, g.yB + o);
        plot.ClipStat(0);
        PlateArc(sheet, g.xR, -g.R, g.R - o, g.R, 270, g.deck);
        plot.ClipStat(1);
        sheet.Line(g.xR, -o, g.xL, -o);
        plot.ClipStat(0);
    }
    plot.SetPenNmb(1);
    plot.ClipStat(1);
    if (sheet.IsOval())
        DrawBracing(sheet, g);
    if (g.deck)
        DrawDeckInPlan(sheet, g);
    plot.ClipStat(0);

    plot.SetPenStyle(drawing::kStyleSolid);
    plot.SetLayer(2);
    plot.SetPenNmb(1);
    sheet.Line(0.6 * g.R, g.yB, -50, g.yB);
    DrawDimensionLine(plot, -49, g.yB, -49, 0);
    sheet.Value(-50, -g.R, FormatNumber(d.Tnki * 1000, -1), 90, 1);
    sheet.Line(-50, 0, 0.6 * g.R, 0);
    if (sheet.IsOval())
        DrawOvalDimensions(sheet, g);

    const double tipX = g.xL + g.Ls / 4;
    // The label hangs below the deck where that reaches past the lower wall: yB = -60, yd2 = -72
    // and a text size of 3 give 12 + 14 + 6 = 32.
    const double rise = std::max(g.yB - g.yd2, 0.0) + 14 + 2 * s3;
    const double w0 = drawing::DrawLeaderLine(plot, tipX, g.yB, rise, 8 * s3 + 2, 180, sheet.IsOval() ? 89.9 : 75);
    sheet.Text(tipX - 8 * s3 - w0, g.yB - rise + 1, QStringLiteral("ライナープレート"), s3, 0, -0.1 * s3, 0);
    if (g.deck)
        DrawDeckDimensions(sheet, g);

    if (sheet.IsOval() && !g.p.empty()) {
        const QString name =
            QStringLiteral("H-") + drawing::JoinNumbers({double(d.TB.H), double(d.TB.B), d.TB.Tw * 0.1, d.TB.Tf * 0.1});
        const double wl = name.size() * s4 * 0.8 + 2;
        const double xa = g.xL - 5;
        const double yl = std::min(g.yd2, g.yB);
        drawing::DrawLabelText(plot, xa - wl, yl - 11, name, 0, s4, 0);
        sheet.Text(xa - wl + 3, yl - 13 - s4, QStringLiteral("L=") + FormatNumber(sheet.v.VerticalBeamLength * 1000, 0),
                   s4, 0, 0, 0);
        const double w2 = wl + 2 * s3 + 1.5;
        sheet.Text(xa - w2, yl - 11.5, QStringLiteral("縦梁"), s3, 0, 0.5, 0);
        // Half the depth of the lower beams, whose near side lies at yB + E / 2.
        const double yc = g.yB + (g.E + g.TBd) / 2;
        plot.GpClipLine(xa - w2 - 1, yl - 12, 1);
        plot.GpClipLine(xa, yl - 12, 2);
        plot.GpClipLine(xa, yc, 2);
        // One leader serves the whole lower row: it goes from the label up to this height, then
        // from beam to beam with an arrow at each.
        DrawDimensionLine(plot, xa, yc, g.xL + g.p[0] * g.s, yc, 1);
        for (std::size_t i = 0; i + 1 < g.p.size(); ++i)
            DrawDimensionLine(plot, g.xL + g.p[i] * g.s, yc, g.xL + g.p[i + 1] * g.s, yc, 1);
    }

    plot.SetMojiColorNmb(12);
    const double letterSize = sheet.v.TextSize2;
    if (sheet.PartVisible(4)) {
        drawing::DrawSectionCutMark(plot, std::min(g.xd1, -g.E - 5), -g.R, -360, QStringLiteral("Ａ"), letterSize);
        drawing::DrawSectionCutMark(plot, std::max(g.xd2, g.xE + g.E + 5), -g.R, 0, QStringLiteral("Ａ"), letterSize);
    }
    if (sheet.PartVisible(5)) {
        // The second section takes the first letter when the other section is not shown, so the
        // letters on the sheet start at Ａ.
        const QString letter = sheet.PartVisible(4) ? QStringLiteral("Ｂ") : QStringLiteral("Ａ");
        drawing::DrawSectionCutMark(plot, g.xC, g.E / 2 + 9, -270, letter, letterSize);
        drawing::DrawSectionCutMark(plot, g.xC, g.yB - g.E / 2 - 9, 270, letter, letterSize);
    }
    // An oval shaft has its dimension rows above the plan, so the title stands higher.
    const double yt = sheet.IsOval() ? 65 : 50;
    sheet.ViewTitle(g.xC, yt, 25, QStringLiteral("平面図"), 6);
}

}  // namespace halvren
