#include "halvren/drawings/deck.h"

#include "platform/vb/numbers.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace halvren {

using drawing::Chain;
using drawing::DrawDimensionLine;
using drawing::FormatNumber;

namespace {

struct DeckPlanGeometry {
    double k, km, e, xP1, xP2, xR, dL, dR, dT, dB, W, Dg;
    int n;
};

}  // namespace

void DrawDeckPlan(const Sheet& sheet)
{
    const ShaftInputData& d = sheet.d;
    if (!d.FkUmu || sheet.o.FukkoDraw == 2)
        return;
    drawing::PlotSub& plot = sheet.plot;
    DeckPlanGeometry g{};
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
    const bool hoko1 = d.FkSG_Hoko == 1;
    g.Dg = hoko1 ? d.FkSizeV : d.FkSizeH;
    const double k = g.k;
    const double E = sheet.v.PlateDepth;
    const double s3 = sheet.v.TextSize3;

    sheet.AddPartSegment(7, g.e, 0);
    sheet.ResetAttributes();
    SetDeckClipWindows(sheet, 4, 0, 0);

    // Shaft outline, dashed where it lies under the deck.
    plot.SetPenNmb(2);
    plot.ClipStat(0);
    for (const double o : {-E / 2, E / 2}) {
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
    SetDeckClipWindows(sheet, 3, 0, 0);
    plot.ClipStat(1);

    const double gg = MemberWidth(d.FkSG, g.km) / 2;
    const bool support = HasMember(d.FkUG);
    const double h = support ? MemberWidth(d.FkUG, g.km) / 2 : 0;
    const double b = hoko1 ? d.Tnki : g.W;
    const double q = hoko1 ? d.FkSizeV : d.FkSizeH;
    const double l = std::max(0.0, (4 * h + E + k * (b - q)) / 2);
    double mSum = 0;
    for (int i = 1; i <= g.n + 1; ++i) {
        const double o = i == 1 ? -gg : i == g.n + 1 ? gg : 0;
        if (hoko1)
            drawing::DrawSteelSection(plot, g.dL - o + mSum * k, g.dB - l, d.FkSizeV * k + 2 * l, 3, 0, d.FkSG, 90,
                                      g.km);
        else
            drawing::DrawSteelSection(plot, g.dL - l, g.dT + o - mSum * k, d.FkSizeH * k + 2 * l, 3, 0, d.FkSG, 0,
                                      g.km);
        if (i <= g.n)
            mSum += d.Span[i].Value();
    }
    if (support) {
        if (hoko1) {
            drawing::DrawSteelSection(plot, g.dL, g.dB + h - l, d.FkSizeH * k, 3, 0, d.FkUG, 0, g.km);
            drawing::DrawSteelSection(plot, g.dL, g.dT - h + l, d.FkSizeH * k, 3, 0, d.FkUG, 0, g.km);
        } else {
            drawing::DrawSteelSection(plot, g.dL + h - l, g.dB, d.FkSizeV * k, 3, 0, d.FkUG, 90, g.km);
            drawing::DrawSteelSection(plot, g.dR - h + l, g.dB, d.FkSizeV * k, 3, 0, d.FkUG, 90, g.km);
        }
    }
    const double supportB = support ? d.FkUG.B / 1000.0 : 0;
    if (d.FkKsW != 0 && d.FkKsKind == 2 && d.FkKsW != supportB && (d.FkKsCnT != 0 || d.FkKsIsT != 0)) {
        const double fw = d.FkKsW * k;
        double px = 0, py = 0;
        if (g.n == 2 && !support && !hoko1) {
            drawing::DrawRectSymbol(plot, g.dL, g.dT - gg, d.FkSizeH * k, fw, 1, 0);
            drawing::DrawRectSymbol(plot, g.dL, g.dB + gg, d.FkSizeH * k, fw, 1, 0);
            px = g.dL;
            py = g.dT + (fw / 2 - gg) / 2;
        } else if (g.n == 2 && !support) {
            drawing::DrawRectSymbol(plot, g.dR - gg, g.dB, d.FkSizeV * k, fw, 1, 90);
            drawing::DrawRectSymbol(plot, g.dL + gg, g.dB, d.FkSizeV * k, fw, 1, 90);
            px = g.dL - (fw / 2 + gg) / 2;
            py = g.dT;
        } else if (hoko1) {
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

    plot.ClipStat(2);
    const drawing::DeckBays deck = DeckOf(sheet);
    double a = 0;
    for (int i = 1; i <= g.n; ++i) {
        const double span = d.Span[i].Value();
        for (const drawing::BayPlate& p : drawing::PlatesOfBay(deck, i)) {
            const double t = p.start;
            const double u = p.size.across;
            if (drawing::StartsOnDeck(t, g.Dg) && p.code < 100) {
                plot.SetPenNmb(2);
                if (hoko1)
                    drawing::DrawRectSymbol(plot, g.dL + a * k, g.dT - t * k, span * k, u * k, 100, 0);
                else
                    drawing::DrawRectSymbol(plot, g.dL + t * k, g.dT - a * k, u * k, span * k, 100, 0);
                plot.SetPenNmb(1);
            }
        }
        a += span;
    }
    SetDeckClipWindows(sheet, 3, 0, 0);
    plot.SetPenNmb(1);
    plot.ClipStat(0);
    plot.SetLayer(2);
    plot.SetPenStyle(drawing::kStyleSolid);

    // Dimension chains.
    const double sv = hoko1 ? platform::Round(d.FkSizeV, 3) : d.FkSizeV;
    const double sh = hoko1 ? d.FkSizeH : platform::Round(d.FkSizeH, 3);
    const std::vector<double> firstBay = g.n >= 1 ? drawing::BayPlates(deck, 1, g.Dg) : std::vector<double>{};
    const std::vector<double> lastBay = g.n >= 1 ? drawing::BayPlates(deck, g.n, g.Dg) : std::vector<double>{};
    const int nf = static_cast<int>(firstBay.size());
    const int nl = static_cast<int>(lastBay.size());
    bool endsDiffer = false;
    if (g.n >= 2) {
        for (std::size_t i = 0; i < firstBay.size(); ++i)
            endsDiffer = endsDiffer || i >= lastBay.size() || firstBay[i] != lastBay[i];
    }
    std::vector<double> spans;
    for (int i = 1; i <= g.n; ++i)
        spans.push_back(d.Span[i].Value());
    const auto valueText = [](double v) { return FormatNumber(v * 1000, -1); };
    // Right and left columns: the line 1 mm towards the deck from the column, the texts 2 mm.
    const auto columnRight = [&](double x, double y1, double y2, double v) {
        DrawDimensionLine(plot, x - 1, y1, x - 1, y2);
        sheet.Value(x - 2, (y1 + y2) / 2, valueText(v), 90, 1);
    };
    const auto columnLeft = [&](double x, double y1, double y2, double v) {
        DrawDimensionLine(plot, x + 1, y1, x + 1, y2);
        sheet.Value(x, (y1 + y2) / 2, valueText(v), 90, 1);
    };
    const auto rowTop = [&](double y, double x1, double x2, double v) {
        DrawDimensionLine(plot, x1, y - 1, x2, y - 1);
        sheet.Value((x1 + x2) / 2, y, valueText(v), 0, 1);
    };
    const auto rowBottom = [&](double y, double x1, double x2, double v) {
        DrawDimensionLine(plot, x1, y + 1, x2, y + 1);
        sheet.Value((x1 + x2) / 2, y + 2, valueText(v), 0, 1);
    };

    // Right side.
    const double xx = std::max(g.dR, g.xR) + 1;
    const bool rightOverall = (!hoko1 && g.n > 2) || (hoko1 && nl >= 2);
    const double xo = rightOverall ? xx + 32 : xx + 25;
    sheet.Line(xx, g.dT, xo, g.dT);
    sheet.Line(xx, g.dB, xo, g.dB);
    if (rightOverall)
        columnRight(xx + 32, g.dT, g.dB, sv);
    const auto rightMark = [&](double y) { sheet.Line(xx + 25, y, xx, y); };
    Chain(
        hoko1 ? lastBay : spans, g.dT, -1, g.dB, k,
        [&](double y1, double y2, double v) { columnRight(xx + 25, y1, y2, v); }, rightMark);
    {
        const double gapV = sheet.v.DeckGapV;
        double y = g.dT;
        if (g.dT > 0) {
            columnRight(xx + 18, g.dT, 0, gapV);
            sheet.Line(xx + 18, 0, xx, 0);
            y = 0;
        }
        if (g.dT > 0 && g.dB < -2 * g.e) {
            columnRight(xx + 18, 0, -2 * g.e, d.Tnki);
            sheet.Line(xx + 18, -2 * g.e, xx, -2 * g.e);
            y = -2 * g.e;
        }
        if (y - g.dB > 0.0001)
            columnRight(xx + 18, y, g.dB, std::fabs(d.FkSizeV - d.Tnki - gapV));
    }

    // Left side.
    if (endsDiffer && hoko1) {
        const double xl = std::min(g.dL, 0.0) - 1;
        const double xo2 = nf < 2 ? xl - 18 : xl - 25;
        sheet.Line(xl, g.dT, xo2, g.dT);
        sheet.Line(xl, g.dB, xo2, g.dB);
        if (nf >= 2)
            columnLeft(xl - 25, g.dT, g.dB, sv);
        Chain(
            firstBay, g.dT, -1, g.dB, k, [&](double y1, double y2, double v) { columnLeft(xl - 18, y1, y2, v); },
            [&](double y) { sheet.Line(xl - 18, y, xl, y); });
    }

    // Top side.
    const double ya = g.dT + 1;
    const bool topOverall = (hoko1 && g.n > 2) || (!hoko1 && nl >= 2);
    const double yo = topOverall ? ya + 32 : ya + 25;
    sheet.Line(g.dL, ya, g.dL, yo);
    sheet.Line(g.dR, ya, g.dR, yo);
    if (topOverall)
        rowTop(ya + 32, g.dL, g.dR, sh);
    Chain(
        hoko1 ? spans : firstBay, g.dL, 1, g.dR, k, [&](double x1, double x2, double v) { rowTop(ya + 25, x1, x2, v); },
        [&](double x) { sheet.Line(x, ya, x, ya + 25); });
    {
        const double gapH = sheet.v.DeckGapH;
        if (gapH != 0) {
            rowTop(ya + 18, g.dL, 0, std::fabs(gapH));
            sheet.Line(0, ya, 0, ya + 18);
        }
        const double start = g.dL > 0 ? g.dL : 0;
        double length = g.W;
        if (g.dL > 0)
            length += gapH;
        if (g.dR < g.xR)
            length -= g.W + gapH - d.FkSizeH;
        const double end = start + length * k;
        rowTop(ya + 18, start, end, length);
        if (g.dR >= g.xR)
            sheet.Line(end, ya, end, ya + 18);
        const double rest = std::fabs(gapH + g.W - d.FkSizeH);
        if (rest > 0.00001) {
            const double x2 = std::max(g.dR, g.xR);
            rowTop(ya + 18, end, x2, rest);
            if (g.dR < g.xR)
                sheet.Line(x2, ya, x2, ya + 18);
        }
    }

    // Bottom side.
    if (endsDiffer && !hoko1) {
        const double yb = g.dB - 1;
        const double yo2 = nf < 2 ? yb - 18 : yb - 25;
        sheet.Line(g.dL, yb, g.dL, yo2);
        sheet.Line(g.dR, yb, g.dR, yo2);
        if (nf >= 2)
            rowBottom(yb - 25, g.dL, g.dR, sh);
        Chain(
            lastBay, g.dL, 1, g.dR, k, [&](double x1, double x2, double v) { rowBottom(yb - 18, x1, x2, v); },
            [&](double x) { sheet.Line(x, yb, x, yb - 18); });
    }

    double yTitle = sheet.IsOval() ? 65 : 50;
    if (yTitle <= yo + sheet.v.TextSize4 + 2)
        yTitle = yo + 2 + sheet.v.TextSize4;
    sheet.ViewTitle((g.xP1 + g.xP2) / 2, yTitle, 25, QStringLiteral("覆工平面図"), 2);
}

}  // namespace halvren
