/*
 * Shows how the pressure on the wall is divided among the struts and prints the resulting
 * reactions. PrintReactionForces turns the reaction pass into one Share per support, a range of
 * indexes into the diagram points, and draws the shares alternately in two columns so that
 * neighbours do not overlap. The same shares then go to PrintReactionTable, which takes the
 * lengths from them and the forces from SupportMembers. The reactions are calculated beforehand,
 * and without a diagram or supports nothing is printed.
 */
#include "dovrane/report/chapter_context.h"

#include "common/core/unit_conversion.h"
#include "dovrane/calc/depth_list.h"
#include "dovrane/calc/design_pressure.h"
#include "platform/canvas/canvas.h"
#include "report/core/report_figures.h"
#include "report/core/report_layout.h"
#include "report/core/rich_text.h"

#include <algorithm>
#include <cmath>

namespace dovrane {

namespace {

// A point that marks a level worth a label: more than a grid point, and not only a moment maximum or a
// half support.
bool IsLabelledLevel(std::int16_t kinds)
{
    // The last two tests compare the whole set of flags, so a moment maximum that falls on another
    // marked level keeps its label.
    return (kinds & ~1) != 0 && kinds != BitValue(kPointMaxMoment) && kinds != BitValue(kPointHalfSupport);
}

// The index of the last point at or above a depth, from `from` on.
size_t LastPointAtOrAbove(const std::vector<DiagramPoint>& pts, double depth, size_t from)
{
    // If no point qualifies, the result is `from` itself. Among points at the same depth the last
    // one wins, and the tolerance of 0.0005 absorbs rounding: with depths 0, 1, 2.5 and 4, a
    // search for 2.5 gives index 2.
    size_t k = from;
    for (size_t i = from; i < pts.size(); ++i) {
        if (pts[i].Depth <= depth + 0.0005)
            k = i;
    }
    return k;
}

// Both indexes are inclusive. A share can begin at the point where the one above it ends, and that
// point is then drawn in both.
struct Share {
    size_t first = 0;
    size_t last = 0;
};

// Draws one pressure curve over a share, with c as the x of its zero axis, k as the pressure scale
// and s as the depth scale. The two function pointers choose which pressure is read just above and
// just below a point.
void DrawShareOutline(report::ReportWriter& w, const std::vector<DiagramPoint>& pts, const Share& sh, double c,
                      double k, double s, double (*above)(const DiagramPoint&), double (*below)(const DiagramPoint&),
                      bool closed)
{
    std::vector<double> xs;
    std::vector<double> ys;
    // The closed form first runs up the zero axis from the share's end to its start, so the curve
    // that follows downwards completes an area that can be filled.
    if (closed) {
        xs.push_back(c);
        ys.push_back(pts[sh.last].Depth * s);
        xs.push_back(c);
        ys.push_back(pts[sh.first].Depth * s);
    }
    // Two vertices at the same height turn a jump in pressure into a level step. A change from 10
    // to 15 at one depth gives x = c + 10k and then c + 15k.
    for (size_t i = sh.first; i <= sh.last; ++i) {
        xs.push_back(c + above(pts[i]) * k);
        ys.push_back(pts[i].Depth * s);
        xs.push_back(c + below(pts[i]) * k);
        ys.push_back(pts[i].Depth * s);
    }
    report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), closed ? 12 : 11, -1);
}

void PrintReactionTable(ChapterContext& c, const std::vector<Share>& shares)
{
    report::ReportWriter& w = c.w;
    const bool old = w.options.BothUnit && w.options.SICnvrt != 0;
    // With old units the force takes two columns of 1000, otherwise one of 1600. The fourth column
    // remains with width 0, so rows and formats keep four cells in both cases.
    const int widths[] = {1100, 1600, old ? 1000 : 1600, old ? 1000 : 0};
    const int total = widths[0] + widths[1] + widths[2] + widths[3];
    report::SavePrinterState(w, 128, false);
    platform::CanvasState& st = w.State();
    // Half of the unused width is added to the left margin, which centres the table. The current x
    // must be reset afterwards, since it was set from the old margin.
    const double printable = w.Printer().PageWidth() - st.marginLeft - st.marginRight;
    st.marginLeft += static_cast<int>((printable - total) / 2);
    st.currentX = st.marginLeft + st.indentLeft;
    st.tableBorder = 1;
    auto format = [&](const char* aligns) {
        QStringList cols;
        for (int i = 0; i < 4; ++i)
            cols << QChar(QLatin1Char(aligns[i])) + QStringLiteral("+") + QString::number(widths[i]);
        return cols.join(u'|');
    };
    platform::ReportCanvas& p = w.Printer();
    // The outline drawn after the rows needs the top edge and the line under the heading, so both
    // heights are noted as the table grows.
    const double top = st.currentY;
    if (old)
        report::StyleOldUnitColumns(w, {4});
    const QString left = platform::ReportCanvas::kJoinLeft.toString();
    const QString above = platform::ReportCanvas::kJoinAbove.toString();
    p.AddTable(
        format("^^^^"),
        {{Utf("梁No."), Utf("分担間隔"), Utf("反 力"), left}, {above, QStringLiteral("m"), Utf("kN/m"), Utf("(tf/m)")}},
        qRgb(224, 224, 224));
    const double rule = w.State().currentY;
    QStringList rows;
    const std::vector<DiagramPoint>& pts = c.r.ReactionPass.Diagram;
    for (size_t i = 0; i < shares.size(); ++i) {
        const double R = c.r.SupportMembers.at(i).Reaction;
        // The length comes from the diagram points of the share, which makes it agree with the
        // area drawn in the figure.
        const double length = pts[shares[i].last].Depth - pts[shares[i].first].Depth;
        rows << FullWidthNumber(static_cast<int>(i + 1)) + Utf("段目|") + Fmt(length, "0.000   ") + u'|' +
                    Fmt(R, "##0.00") + (old ? QString() : QStringLiteral("   ")) + u'|' +
                    (old ? Fmt(common::ToOldUnits(R, c.opt.SICnvrt, 1), "(#0.000)") : QString());
    }
    AddRows(p, format("^>>>"), rows);
    report::DrawTableOutline(w, 0, top, rule, w.State().currentY, total);
    report::SavePrinterState(w, 256, false);
    c.Blank();
}

}  // namespace

void PrintReactionForces(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const std::vector<DiagramPoint>& pts = c.r.ReactionPass.Diagram;
    // The smaller count is used because the loops below index both the strut levels and the
    // support members.
    const size_t n = std::min(in.StrutLevels.size(), c.r.SupportMembers.size());
    if (pts.empty() || n == 0)
        return;
    const double s = c.r.Embedment.VerticalScale;
    // This width is a divisor below, so a missing one is replaced by 1.
    const double b0 = c.r.Widths.UpperWidth > 0 ? c.r.Widths.UpperWidth : 1;
    double pmax = 0;
    for (const DiagramPoint& pt : pts)
        pmax = std::max({pmax, pt.TotalAbove, pt.TotalBelow});
    // The largest pressure is drawn 17 / b0 units long: with a maximum of 50 and a width of 1, k
    // is 0.34. If no pressure is positive, k is 0 and the division is avoided.
    const double k = pmax > 0 ? 17 / pmax / b0 : 0;
    const double xL = -45 - kFigureOffset;
    const double xR = 70 + kFigureOffset;
    const double xM = 65 + kFigureOffset;
    const double xS = -40 - kFigureOffset;
    const double F = 32 + kFigureOffset / 2;

    size_t start = 0;
    // Under standard 4 the first share begins at the point flagged as the surface. The points
    // above it belong to no share and are drawn separately as an outline. If no point has the
    // flag, the share starts at the top of the diagram.
    if (in.DesignStandard == 4) {
        for (size_t i = 0; i < pts.size(); ++i) {
            if (IsFlagBitSet(pts[i].Kinds, kPointSurface, 0)) {
                start = i;
                break;
            }
        }
    }
    std::vector<Share> shares;
    for (size_t i = 0; i < n; ++i) {
        Share sh;
        // The first share also takes the pressure above the first strut, while later ones begin at
        // their own strut. This is the downward sharing that the printed sentence announces.
        sh.first = i == 0 ? start : LastPointAtOrAbove(pts, in.StrutLevels[i].Depth, 0);
        sh.last = LastPointAtOrAbove(pts, c.r.SupportMembers[i].ShareEndDepth, 0);
        // An end above the start would give a negative length in the table and an empty outline,
        // so the share shrinks to a single point instead.
        sh.last = std::max(sh.last, sh.first);
        shares.push_back(sh);
    }
    const double G = pts[shares.back().last].Depth;
    // The diagram may begin above ground level, at a negative depth, and the room over the figure
    // grows with it.
    const double top = std::max(5.0, std::abs(pts.front().Depth) * s + 7);
    const double h = w.Printer().TextHeight(QStringLiteral("123"));
    // The reservation covers the heading, n + 2 table lines for the two heading rows and the n
    // supports, and the figure height converted to lines. It has to come before the first output
    // for the chapter to stay together.
    report::ReserveLines(w, std::ceil(5 + (n + 2) * (1 + 20 / h) + (top + G * s + 7) / w.LinePitchMm), true);
    c.Blank();
    report::PrintHeading(w, Utf("６. 反力の計算"), 1, 2, 0);
    c.Line(Utf("     反力は下図の通り下方分担で求める。"), 0);
    report::BeginFigure(w, report::FigureLeftOffset(w, xL, xR, 10) - xL, top, 1);

    if (start > 0) {
        report::SetPen(w, 1, 5, 0);
        std::vector<double> xs{0};
        std::vector<double> ys{0};
        for (size_t i = 0; i <= start; ++i) {
            xs.push_back(pts[i].TotalAbove * k);
            ys.push_back(pts[i].Depth * s);
            xs.push_back(pts[i].TotalBelow * k);
            ys.push_back(pts[i].Depth * s);
        }
        report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 11, -1);
    }
    const bool noHatch = c.opt.page.NoHatch;
    for (size_t i = 0; i < shares.size(); ++i) {
        const double col = i % 2 == 0 ? 0 : F;
        if (noHatch)
            report::SetBrush(w, 1, true, 8, 24);
        else
            report::SetBrush(w, -5, true, 8, -1);
        report::SetPen(w, 1, 0, 8);
        // These lambdas must not capture anything, because DrawShareOutline takes plain function
        // pointers.
        const auto totalAbove = [](const DiagramPoint& p) { return p.TotalAbove; };
        const auto totalBelow = [](const DiagramPoint& p) { return p.TotalBelow; };
        // The filled area is drawn first and the open outline afterwards, so the fill does not
        // cover the line.
        DrawShareOutline(w, pts, shares[i], col, k, s, totalAbove, totalBelow, true);
        report::SetBrush(w, 0, true, -1, -1);
        report::SetPen(w, 1, 0, 0);
        DrawShareOutline(w, pts, shares[i], col, k, s, totalAbove, totalBelow, false);
        report::SetPen(w, 1, 5, 0);
        // The three thin curves are running sums: active pressure, then with surcharge, then with
        // water as well. The gaps between them show what the surcharge and the water contribute.
        DrawShareOutline(
            w, pts, shares[i], col, k, s, [](const DiagramPoint& p) { return p.ActiveAbove; },
            [](const DiagramPoint& p) { return p.ActiveBelow; }, false);
        DrawShareOutline(
            w, pts, shares[i], col, k, s, [](const DiagramPoint& p) { return p.ActiveAbove + p.SurchargeAbove; },
            [](const DiagramPoint& p) { return p.ActiveBelow + p.SurchargeBelow; }, false);
        DrawShareOutline(
            w, pts, shares[i], col, k, s,
            [](const DiagramPoint& p) { return p.ActiveAbove + p.SurchargeAbove + p.WaterAbove; },
            [](const DiagramPoint& p) { return p.ActiveBelow + p.SurchargeBelow + p.WaterBelow; }, false);
    }

    // Level labels down to the end of the last share.
    report::SetPen(w, 1, 6, 0);
    LevelLabels labels{1.69};
    for (size_t i = 0; i <= shares.back().last; ++i) {
        const DiagramPoint& pt = pts[i];
        // Levels above ground and points without pressure get no label. The label state is kept
        // across the loop, so close levels can be spread apart.
        if (!IsLabelledLevel(pt.Kinds) || pt.Depth < 0 || pt.TotalAbove + pt.TotalBelow < 0.0001)
            continue;
        if (pt.Depth > 0) {
            DrawLevelLabel(w, pt.Depth, s, xM, labels);
        } else {
            report::PenPlot(w, 0, 0, 1);
            report::PenPlot(w, xM, 0, 2);
        }
    }

    // Wall and ground.
    report::SetPen(w, 1, 0, 0);
    report::PenPlot(w, 0, pts.front().Depth * s, 1);
    report::PenPlot(w, 0, 0, 2);
    report::SetPen(w, 5, 0, 12);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, 0, G * s + 3, 2);
    DrawGroundSurface(w, xR + 10, xM - 11, 3, true);

    const double hw = in.Structure.SuiiFlag ? in.Structure.SuiiH : kNoWaterLevel;
    const double H = in.Structure.Depth;
    if (G > hw && in.Apparent.WaterSeparate)
        DrawWaterLevelLine(w, hw * s, 0, xR - 12, xR - 20);

    // Pressures per unit width beside each share.
    for (size_t i = 0; i < shares.size(); ++i) {
        const double col = i % 2 == 0 ? 0 : F;
        double lastX = -1e9;
        double lastY = -1e9;
        // Index 0 is skipped, so the topmost point of the diagram gets no value.
        for (size_t j = std::max<size_t>(shares[i].first, 1); j <= shares[i].last; ++j) {
            const DiagramPoint& pt = pts[j];
            if (!IsLabelledLevel(pt.Kinds) || IsFlagBitSet(pt.Kinds, kPointHalfSupport, 0) ||
                pt.TotalAbove + pt.TotalBelow < 0.0001) {
                continue;
            }
            // Down to the excavation bottom the total is divided by the upper width, below it by
            // the active width at that point. A total of 30 on a width of 0.5 is printed as 60,
            // although the ordinate is still drawn from the total. A width of zero leaves the
            // value undivided.
            const bool upper = pt.Depth <= H + 0.0005;
            const double a =
                upper ? pt.TotalAbove / b0 : pt.TotalAbove * (pt.ActiveWidthAbove > 0 ? 1 / pt.ActiveWidthAbove : 1);
            const double b =
                upper ? pt.TotalBelow / b0 : pt.TotalBelow * (pt.ActiveWidthBelow > 0 ? 1 / pt.ActiveWidthBelow : 1);
            const double y = pt.Depth * s;
            const double xa = col + pt.TotalAbove * k;
            const double xb = col + pt.TotalBelow * k;
            report::PenPlot(w, col, y, 1);
            report::PenPlot(w, std::max(xa, xb), y, 2);
            // A value whose x is within 9 units of the previous one is moved to at least `gap`
            // below it. After a label at y = 40, a neighbour at 41 with a gap of 2.54 goes to
            // 42.54.
            auto put = [&](double x, double value, int anchor, double gap) {
                double ly = y;
                if (std::abs(x - lastX) < 9)
                    ly = std::max(ly, lastY + gap);
                report::DrawTextAt(w, x + 1.5, ly, Fmt(value, "###0.00").trimmed(), anchor, true, -1);
                lastX = x;
                lastY = ly;
            };
            // A jump prints the values on both sides. At the excavation bottom the lower value is
            // left out, as it is when it is zero.
            if (std::abs(a - b) > 0.00001) {
                put(xa, a, 100, 2.54);
                if (std::abs(pt.Depth - H) > 0.0005 && b != 0)
                    put(xb, b, 120, 0);
            } else {
                put(xa, a, 110, 1.27);
            }
        }
    }

    // Excavation side and the struts with their reactions.
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, hw * s < 2 ? -15 : -7, 0, 1);
    report::PenPlot(w, xL - 1, 0, 2);
    report::SetPen(w, 1, 0, 0);
    const double previous = DrawStrutLevels(w, in, static_cast<int>(n), s, xS, xS - 1, 4.5, 3,
                                            [&w](int) { report::SetBrush(w, 1, true, 12, -1); });
    for (size_t i = 0; i < n; ++i) {
        report::DrawTextAt(w, xS + 5, in.StrutLevels[i].Depth * s,
                           QStringLiteral("R\\L") + QString::number(i + 1) + QStringLiteral("%L=") +
                               Fmt(c.r.SupportMembers[i].Reaction, "###0.00").trimmed(),
                           0, false, -1);
    }
    const double yE = H * s;
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, 0, yE, 1);
    report::PenPlot(w, xL - 5, yE, 2);
    report::SetPen(w, 1, 0, 0);
    DrawDepthDimension(w, xS, previous * s, yE, H - previous, (previous * s + yE) / 2, 31);
    DrawDepthDimension(w, xL, yE, 0, H, yE / 2, 31);
    if (std::abs(G - H) > 0.0005) {
        // The virtual support is marked if the last share ends on a point with that flag.
        // Otherwise the level line starts close to the wall, as there is no mark or text to clear.
        const bool virtualSupport = IsFlagBitSet(pts[shares.back().last].Kinds, kPointVirtualSupport, 0);
        if (virtualSupport) {
            report::SetPen(w, 1, 5, 0);
            report::DrawStrutMark(w, -0.3, G * s, 1, 0, 81, 3);
            report::SetPen(w, 1, 0, 0);
            report::DrawTextAt(w, -7, G * s + 0.3, Utf("仮想支持点"), 80, false, -1);
        }
        report::PenPlot(w, virtualSupport ? -7 : -1, G * s, 1);
        report::PenPlot(w, xL - 1, G * s, 2);
        // The text is kept at least 3 units below the excavation level, so a short distance does
        // not print over that line.
        DrawDepthDimension(w, xL, yE, G * s, G - H, std::max((yE + G * s) / 2, yE + 3), 31);
    }
    // The label needs more than 5 units between the last strut and the excavation bottom,
    // otherwise it would run into the strut's reaction text.
    if ((H - previous) * s > 5) {
        report::DrawTextAt(w, xS + 5, yE, Utf("掘削底面 ") + Fmt(-H, "GL+#0.000;GL-#0.000"), 0, false, -1);
    }
    report::SetPen(w, 1, 0, 81);
    report::DrawGroundHatch(w, xS + 2, yE, 4, 0.6);
    report::SetPen(w, 1, 0, 0);
    report::EndFigure(w, 0, G * s + 7);

    PrintReactionTable(c, shares);
}

}  // namespace dovrane
