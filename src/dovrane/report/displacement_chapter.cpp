/*
 * Prints two report sections on the displacement of a braced excavation wall: one for the finished
 * excavation, one for the step-by-step sequence. Each takes finished results from the chapter
 * context, reserves page space, prints its heading, draws a figure and then writes the formula
 * lines; the second ends with a table. The figures put x = 0 on the wall and y = 0 at ground
 * level, with y growing downwards as depth times a vertical scale and the excavation at negative
 * x. A combined depth over 98.9 stands for a calculation that found no balance point, so a message
 * replaces everything after the heading. The drawing helpers share the writer's pen and brush, so
 * a helper that changes them must leave a state the next one can use.
 */
#include "dovrane/report/chapter_context.h"

#include "dovrane/calc/depth_list.h"
#include "dovrane/calc/design_pressure.h"
#include "platform/canvas/canvas.h"
#include "platform/vb/numbers.h"
#include "report/core/check_line.h"
#include "report/core/report_figures.h"
#include "report/core/report_layout.h"
#include "report/core/rich_text.h"

#include <algorithm>
#include <cmath>

namespace dovrane {

namespace {

// Sheet pile figures are per metre of wall, those of the other wall kinds per pile. The table
// header further down builds its own suffix because it uses the plain sign without the \L markup.
QString LoadSuffix(std::int16_t wallKind)
{
    return wallKind == kWallSheetPile ? QStringLiteral("/m") : Utf("/\\L本%L");
}

// Where the displacement figures stand: the spacing dimensions at xL, the depth labels from xM.
constexpr double kFigureLeft = -40 - kFigureOffset;
constexpr double kLabelColumn = 50 + kFigureOffset;
// The depth labels start 1.5 right of kLabelColumn; the 15 is the room they get when the figure's
// offset on the page is worked out.
constexpr double kFigureRight = kLabelColumn + 15;

// Whether a point of the diagram is worth naming down to the half-virtual-support point: a kind other than
// a grid point or the maximum moment alone, with loading unless it is a zero point, above the ground (when
// such points are shown) or the half support itself. Each label stands at least 1.69 mm below the last and
// never over it.
bool NamedPoint(const DiagramPoint& p, double halfDepth, bool aboveGround)
{
    // Masking these two bits leaves the kinds that earn a label. A point that is only a maximum
    // moment gives 0 and is dropped, while one that is also the half support keeps that bit and
    // passes.
    const std::int16_t ignored = static_cast<std::int16_t>(BitValue(kPointGrid) | BitValue(kPointMaxMoment));
    // Depths are in metres and printed to three decimals, so 0.0005 is half of the last printed
    // digit. The half-support point itself must not be lost to floating-point noise.
    if (p.Depth > halfDepth + 0.0005)
        return false;
    if (std::abs(p.Depth) < 0.0001 || (p.Depth < 0 && !aboveGround))
        return false;
    if ((p.Kinds & ~ignored) == 0)
        return false;
    const bool half = IsFlagBitSet(p.Kinds, kPointHalfSupport, 0);
    // These points are named even where no load acts: a zero point has none by nature, and the
    // half support matters for its position alone.
    const bool keep = IsFlagBitSet(p.Kinds, kPointZero, 0) || p.Depth < 0 || half;
    if (p.LoadingAbove + p.LoadingBelow < 0.0001 && !keep)
        return false;
    // A point just above the half support gives way to it, because both labels could show the same
    // depth: with halfDepth 8.5, a point at 8.4997 would also print as 8.500.
    return half || !(halfDepth - p.Depth > 0 && halfDepth - p.Depth < 0.0005);
}

void DrawDepthLabels(report::ReportWriter& w, const std::vector<DiagramPoint>& points, double s, double halfDepth,
                     bool aboveGround)
{
    // The huge negative start leaves the first label at its true depth.
    double labelY = -1e9;
    report::SetPen(w, 1, 0, 0);
    for (const DiagramPoint& p : points) {
        if (!NamedPoint(p, halfDepth, aboveGround))
            continue;
        const double y = p.Depth * s;
        // The depth is negated to pick the section of the format: depth 3.5 becomes -3.5 and
        // prints GL-3.500, while a point 1 m above the ground prints GL+1.000.
        const QString text = Fmt(-p.Depth, "GL+#0.000;GL-#0.000");
        // Labels are only ever pushed down. With the last one at 9.5 and a text height of 1.5, a
        // point at y = 10 gets its label at 9.5 + 1.69 = 11.19.
        labelY = std::max(y, labelY + std::max(1.69, report::MeasureTextAt(w, text, 110).height));
        // The leader leaves the wall side at the true depth and bends only in its last stretch, so
        // a shifted label still points at its own level.
        report::PenPlot(w, kLabelColumn - 2, y, 1);
        report::PenPlot(w, kLabelColumn, y, 2);
        report::PenPlot(w, kLabelColumn + 1, labelY, 2);
        report::DrawTextAt(w, kLabelColumn + 1.5, labelY, text, 110, false, -1);
    }
}

// The lower support of the deflected wall at (x, y): a spring of ten zigzag strokes towards the
// excavation with an arrow pressing on it.
void DrawSupportSpring(report::ReportWriter& w, double x, double y)
{
    std::vector<double> xs{x};
    std::vector<double> ys{y};
    // The strokes end at x - 8. Odd points lie 0.8 above the axis and even ones 0.8 below, but the
    // tenth returns to y so that the spring ends on its axis.
    for (int i = 1; i <= 10; ++i) {
        xs.push_back(x - 0.8 * i);
        ys.push_back(i == 10 ? y : y + (i % 2 == 1 ? -0.8 : 0.8));
    }
    report::SetPen(w, 1, 0, 12);
    report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 11, 12);
    report::SetPen(w, 1, 0, 0);
    // The arrow stops at x - 8.5, half a millimetre short of the spring's end at x - 8.
    report::DrawArrow(w, x - 13, y, x - 8.5, y, 2, 0);
}

// The virtual support: its mark and its name.
void DrawVirtualSupport(report::ReportWriter& w, double y)
{
    report::SetBrush(w, 1, true, 81, 83);
    report::DrawStrutMark(w, -0.3, y, 1, 0, 81, 3);
    // The brush goes back to 0 once the mark is drawn, so that its fill does not carry over into
    // shapes drawn later.
    report::SetBrush(w, 0, true, -1, -1);
    report::DrawTextAt(w, -7, y + 0.4, Utf("仮想支持点"), 80, false, -1);
}

// The excavation level at depth H with its hatch and level, the last strut's spacing to it at xL + 5.
void DrawExcavationLevel(report::ReportWriter& w, double H, double s, double previous)
{
    // The argument previous is the depth of the last strut as returned by DrawStrutLevels, so the
    // callers must draw the struts before this level.
    const double yH = H * s;
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, -7, 0, 1);
    report::PenPlot(w, kFigureLeft, 0, 2);
    report::PenPlot(w, 0, yH, 1);
    report::PenPlot(w, kFigureLeft, yH, 2);
    report::SetPen(w, 1, 0, 0);
    DrawDepthDimension(w, kFigureLeft + 5, previous * s, yH, H - previous, (previous * s + yH) / 2, 31);
    report::DrawTextAt(w, kFigureLeft + 10, yH, Fmt(-H, "GL+#0.000;GL-#0.000"), 0, false, -1);
    report::SetPen(w, 1, 0, 81);
    report::DrawGroundHatch(w, kFigureLeft + 7, yH, 4, 0.6);
    report::SetPen(w, 1, 0, 0);
}

// The design pressure of the last stage from the first strut down to the half-virtual-support point at
// p mm per kN/m: the net loading outline with its values at the named points (times the width factor,
// the first strut's too), the active pressure
// dotted, and where they act the earth and water, and earth, surcharge and water pressure lines.
void DrawDesignPressure(ChapterContext& c, double a1, double half, double s, double p)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    // Without stage pressures, or with fewer than two points in range, nothing is drawn; the rest
    // of the figure does not depend on this outline.
    if (c.r.StagePressures.empty())
        return;
    // The pointers refer into the last stage's diagram, which must stay unchanged while this
    // function runs.
    std::vector<const DiagramPoint*> pts;
    for (const DiagramPoint& d : c.r.StagePressures.back().Diagram) {
        // The tolerance keeps the points at the two ends, whose depths may differ from a1 and half
        // in the last digits.
        if (d.Depth >= a1 - 0.0005 && d.Depth <= half + 0.0005)
            pts.push_back(&d);
    }
    if (pts.size() < 2)
        return;
    // Builds one stepped outline. A point adds its value above and then its value below at the
    // same depth, which draws a jump as a horizontal stroke. The first point adds only its value
    // below, since the stretch above it is not shown. With s = 10 and p = 0.5, a point at 2 m with
    // 10 below and one at 5 m with 20 above and 30 below give (5, 20), (10, 50), (15, 50).
    const auto line = [&](double (*above)(const DiagramPoint&), double (*below)(const DiagramPoint&), double from,
                          int style, int colour) {
        std::vector<double> xs;
        std::vector<double> ys;
        for (const DiagramPoint* d : pts) {
            // The outline begins at the first diagram point at or below from; nothing is
            // interpolated, so its start depends on the diagram having a point there.
            if (d->Depth < from - 0.0005)
                continue;
            if (!xs.empty()) {
                xs.push_back(above(*d) * p);
                ys.push_back(d->Depth * s);
            }
            xs.push_back(below(*d) * p);
            ys.push_back(d->Depth * s);
        }
        if (xs.size() < 2)
            return;
        report::SetPen(w, 1, style, colour);
        report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 11, colour);
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointers
    // that line takes.
    line([](const DiagramPoint& d) { return d.LoadingAbove; }, [](const DiagramPoint& d) { return d.LoadingBelow; }, a1,
         0, 18);
    line([](const DiagramPoint& d) { return d.ActiveAbove; }, [](const DiagramPoint& d) { return d.ActiveBelow; }, a1,
         5, 18);
    // The earth and water line starts at the water level SuiiH, because above it the sum would
    // only repeat the active pressure.
    if (in.DesignStandard != 1 && in.Structure.WaterAboveBottom) {
        line([](const DiagramPoint& d) { return d.ActiveAbove + d.WaterAbove; },
             [](const DiagramPoint& d) { return d.ActiveBelow + d.WaterBelow; }, in.Structure.SuiiH, 2, 9);
    }
    if (in.Surcharge.SurchargeKind == 2 || in.Surcharge.SurchargeKind == 3) {
        line([](const DiagramPoint& d) { return d.ActiveAbove + d.SurchargeAbove + d.WaterAbove; },
             [](const DiagramPoint& d) { return d.ActiveBelow + d.SurchargeBelow + d.WaterBelow; }, a1, 2, 13);
    }
    report::SetPen(w, 1, 0, 0);
    // The factor changes the printed numbers only. A value of 40 with factor 0.5 prints 20.00 but
    // still stands beside the outline at 40 * p. A factor that is not positive counts as 1.
    const double factor = c.r.Displacement.WidthFactor > 0 ? c.r.Displacement.WidthFactor : 1;
    double lastY = -1e9;
    double lastBottom = -1e9;
    const auto put = [&](double value, double y, int anchor, double gap) {
        // The test uses the value before the width factor, and it also drops negative values.
        if (value < 0.005)
            return;
        const QString text = Fmt(value * factor, "###0.00").trimmed();
        // A label hung above its point must also clear the bottom of the one before, which may hang below.
        const report::TextAtExtent e = report::MeasureTextAt(w, text, anchor);
        // Example: with the last label at 20 and its bottom at 21.5, a label reaching 2 above its
        // anchor and a gap of 2.54, a point at 20.5 moves to the largest of 20.5, 22.54 and 23.7.
        y = std::max({y, lastY + gap, lastBottom + e.above + 0.2});
        report::DrawTextAt(w, value * p + 1.5, y, text, anchor, true, -1);
        lastY = y;
        lastBottom = y - e.above + e.height;
    };
    for (size_t i = 0; i < pts.size(); ++i) {
        const DiagramPoint& d = *pts[i];
        // The first point is the start of the outline at the first strut and is labelled whatever
        // its kind.
        if (i > 0 && !NamedPoint(d, half, true))
            continue;
        const double y = d.Depth * s;
        // Where the load jumps, both values are printed, one on each side of the level, and they
        // need the larger gap. Elsewhere one label level with the point is enough.
        if (i > 0 && std::abs(d.LoadingAbove - d.LoadingBelow) > 0.0001) {
            put(d.LoadingAbove, y, 100, 2.54);
            put(d.LoadingBelow, y, 120, 2.54);
        } else {
            // The first point shows its value below because the outline starts with that value.
            put(i > 0 ? d.LoadingAbove : d.LoadingBelow, y, 110, 1.27);
        }
    }
}

// Draws the figure for the finished excavation. The filled load rectangle comes first so that the
// pressure outlines and values lie on top of it, and the struts come before the excavation level,
// which needs the depth they return. Everything must stay between BeginFigure and EndFigure. The
// argument hk2 is the rounded half of the virtual support depth and is taken from the caller so
// that the figure and the page reservation start from the same stage.
void DrawDisplacementFigure(ChapterContext& c, const StageResult& st, double hk2)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const DisplacementResult& d = c.r.Displacement;
    const double s = c.r.Embedment.VerticalScaleSurcharge;
    const double H = st.StageExcavationDepth;
    const double hk = st.VirtualSupportDepth;
    // Without struts the loaded span starts at ground level.
    const double a1 = in.StrutLevels.empty() ? 0 : in.StrutLevels.front().Depth;
    // The largest design pressure is drawn 20 mm wide: a maximum of 50 gives p = 0.4. With no
    // pressure p is 0 and the outlines collapse onto the wall.
    const double p = c.r.Embedment.MaxDesignPressure > 0 ? 20 / c.r.Embedment.MaxDesignPressure : 0;
    const double xL = kFigureLeft;
    const double xM = kLabelColumn;
    const double xR = kFigureRight;
    const double yv = (H + hk) * s;
    // Subtracting the negative xL moves the origin right, so that the leftmost dimension lines
    // fall inside the figure's place on the page.
    report::BeginFigure(w, report::FigureLeftOffset(w, xL, xR, 10) - xL, 12, 1);

    report::SetPen(w, 5, 0, 12);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, 0, yv, 2);
    DrawGroundSurface(w, xR + 5, xM - 11, 3, true);

    // The equivalent uniform load between the first strut and half the virtual-support depth.
    const double width = d.WidthFactor > 0 ? d.q / d.WidthFactor * 0.1 * p : 0;
    if (c.opt.page.NoHatch)
        report::SetBrush(w, 1, true, 18, 24);
    else
        report::SetBrush(w, -5, true, 18, -1);
    report::SetPen(w, 1, 0, 18);
    // The width is q brought from N/cm to kN/m by 0.1 and freed of the width factor, so it matches
    // the pressure scale. With q = 200, factor 0.5 and p = 0.4 it is 200 / 0.5 * 0.1 * 0.4 = 16
    // mm.
    report::DrawPolyline(w, {0, width, width, 0}, {a1 * s, a1 * s, (H + hk2) * s, (H + hk2) * s}, 4, 12, 18);
    // The fill must be off before the pressure outlines, which are drawn as polylines too.
    report::SetBrush(w, 0, true, -1, -1);
    report::SetPen(w, 1, 0, 0);
    DrawDesignPressure(c, a1, H + hk2, s, p);
    report::DrawTextAt(
        w, width + 1.5, (a1 + H + hk2) / 2 * s,
        Utf("q\\La%l＝") + Fmt(d.q * 0.1, "###0.00").trimmed() + Utf("\\_10kN/m") + LoadSuffix(in.WallKind), 110, true,
        -1);
    // A water level below the virtual support would fall outside the drawn wall, so it is left
    // out.
    if (in.Structure.SuiiFlag && in.Structure.SuiiH <= H + hk) {
        DrawWaterLevelLine(w, in.Structure.SuiiH * s, xM - 20, xM - 10, xM - 15);
    }

    // Struts, the excavation level and the virtual support.
    const double previous = DrawStrutLevels(w, in, in.StageCount(), s, xL + 5, xL + 4, 4.5, 3,
                                            [&w](int) { report::SetBrush(w, 1, true, 12, -1); });
    DrawExcavationLevel(w, H, s, previous);
    const double yH = H * s;
    // With no virtual support depth these dimensions would have zero length and the support mark
    // would sit on the excavation level.
    if (hk2 > 0.0001) {
        DrawDepthDimension(w, xL + 5, yH, (H + hk2) * s, hk2, (yH + (H + hk2) * s) / 2, 31);
        // The lower part is hk - hk2 and not hk2 again, so the two dimensions add up to hk even
        // though hk2 was rounded.
        DrawDepthDimension(w, xL + 5, (H + hk2) * s, yv, hk - hk2, ((H + hk2) * s + yv) / 2, 61);
        DrawVirtualSupport(w, yv);
        DrawDepthDimension(w, xL, a1 * s, (H + hk2) * s, d.L / 100, (a1 * s + (H + hk2) * s) / 2, 31);
    }
    if (!c.r.StagePressures.empty())
        DrawDepthLabels(w, c.r.StagePressures.back().Diagram, s, H + hk2, true);

    // The deflected wall: a simple-beam curve from the first strut to the displaced lower support.
    const double shift = std::clamp(d.TwoDelta2 / 2 * 0.2, 1.2, 20.2);
    // The lower end is moved by a fifth of a millimetre per millimetre-scaled unit of δ2, held
    // between 1.2 and 20.2, so the shift stays visible when δ2 is tiny or zero. TwoDelta2 = 40
    // gives 20 * 0.2 = 4, while TwoDelta2 = 3 gives 0.3 and is drawn as 1.2.
    const double span = H + hk2 - a1;
    std::vector<double> xs;
    std::vector<double> ys;
    // Testing span in the condition keeps the division below from meeting zero. The 1e-9 absorbs
    // the error of adding 0.2 repeatedly, so a span that is a multiple of 0.2 keeps its last
    // point.
    for (double z = 0; z <= span + 1e-9 && span > 0; z += 0.2) {
        const double xi = z / span;
        // The polynomial is the deflection shape of a simple beam under uniform load: zero at both
        // ends and 0.3125 in the middle. Four times that is a fixed bulge of 1.25 mm added to the
        // straight shift, so a shift of 4 gives x = -3.25 at mid-span. The curve is a sketch, not
        // to scale.
        xs.push_back(-shift * xi - 4 * (xi - 2 * xi * xi * xi + xi * xi * xi * xi));
        ys.push_back((a1 + z) * s);
    }
    // A span that is not positive leaves the vectors empty, so the calls to back() must stay
    // inside this test. The spring hangs on the last sampled point, which may lie slightly above
    // the end of the span.
    if (xs.size() >= 2) {
        report::SetPen(w, 1, 3, 12);
        report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 11, 12);
        report::SetPen(w, 1, 0, 0);
        DrawSupportSpring(w, xs.back(), ys.back());
    }
    report::EndFigure(w, 0, yv + 8);
}

}  // namespace

// Prints the section for the finished excavation from the last entry of Stages, which must
// therefore not be empty. Space is reserved before anything is printed, so that heading, figure
// and formula lines stay together.
void PrintBracedDisplacement(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const DisplacementResult& d = c.r.Displacement;
    const StageResult& st = c.r.Stages.back();
    const double H = st.StageExcavationDepth;
    const double hk = st.VirtualSupportDepth;
    const double hk2 = c.RoundValue(hk / 2, 3);
    // With both unit systems printed, the longer lines are broken in two, which is what the extra
    // reserved lines are for.
    const bool both = w.options.BothUnit && w.options.SICnvrt != 0;
    const bool fromEo = in.Wall.KhKind == 2;
    const std::int16_t standard = in.DesignStandard;
    const double s = c.r.Embedment.VerticalScaleSurcharge;
    if (H + hk > 98.9) {
        c.Reserve(5);
    } else {
        // The height in millimetres becomes lines, then the text lines are added. With H + hk =
        // 13, s = 5, no surcharge height and a pitch of 5, (25 + 65 + 5) / 5 = 19, plus 18 gives
        // 37. A soldier pile wall under standard 2 with Kh derived from Eo adds 3 + 1 + 1, and
        // double units add 2, making 44. A line added below needs its share here.
        c.Reserve(
            std::floor((25 + (H + hk) * s + std::max(5.0, c.r.Embedment.MaxSurchargeHeight * s)) / w.LinePitchMm) + 18 +
            (fromEo ? 3 + (standard == 2 ? 1 + (in.WallKind == kWallSoldierPile ? 1 : 0) : 0) : 0) + (both ? 2 : 0));
    }
    c.Blank();
    report::PrintHeading(w, Utf("５. 変位量の計算"), 1, 2, 0);
    report::PrintHeading(w, Utf("５-1 掘削完了時"), 1, 3, 0);
    if (H + hk > 98.9) {
        c.Line(Utf("\\C04*** 釣り合い点が求まりませんでした ***%C\\n"), 5);
        return;
    }
    DrawDisplacementFigure(c, st, hk2);

    const QString suffix = LoadSuffix(in.WallKind);
    const QString ell = QString(QChar(0xE020));
    // q is in N/cm and L in cm, so the product is in N and 1000 turns it into kN: 200 * 650 / 1000
    // = 130.0 kN.
    c.Line(Utf("総荷重                         Ｑ \\:＝") + Fmt(d.q * d.L / 1000, "###0.0 kN") +
               c.Old(d.q * d.L / 1000, "0.00", " tf", 1) + QStringLiteral("\\P999"),
           10);
    // The same q appears twice: 200 N/cm prints as 20.00 kN/m and as 200.0 N/cm.
    c.Line(Utf("換算等分布荷重                 ｑ\\La%l\\;＝ Ｑ/") + ell + Utf(" ＝") + Fmt(d.q / 10, " 0.00") +
               Utf(" kN/m") + suffix + (both ? Utf("\\n\\;＝") : Utf(" ＝")) + Fmt(d.q, " 0.0") + Utf(" N/cm") +
               suffix +
               report::FormatOldUnitValue(w, d.q, QStringLiteral("0.00"), Utf(" kgf/cm") + suffix, 1, true, true),
           10);
    const QString deltaLead = Utf("中央部たわみ量                 δ \\;＝ δ\\L1%L ＋ δ\\L2%l   ＝");
    // The calculation holds every wall kind to the allowable displacement, so every kind prints its verdict.
    c.Line(deltaLead + report::FormatCheckLine(w, 3, QString(), QString(), d.Delta, in.Wall.AllowableDisp,
                                               QStringLiteral(" #0.000;0"), QStringLiteral(" cm"), false, 0),
           10);
    report::AdvanceLines(w, 0.5);
    c.Line(Utf("単純梁としてのたわみ量         δ\\L1%l\\;＝ \\/5ｑ\\La%L") + ell + Utf("\\U4%U~ 384ＥＩ %/　 ＝") +
               Fmt(d.Delta1, " #0.000 cm"),
           10);
    report::AdvanceLines(w, 1);
    // The result holds twice δ2, hence the halving. The remark that the term is not considered
    // appears only when it is exactly zero and there is no virtual support depth.
    c.Line(Utf("仮想支持点の変位によるたわみ量 δ\\L2%l\\;＝ \\/Ｑ~4Ｋh･Ｂ･ｈ%/ ＝") +
               Fmt(d.TwoDelta2 / 2, " #0.000 cm") +
               (d.TwoDelta2 == 0 && hk < 0.0001 ? Utf("   \\Z08･･･ (考慮しない)%Z") : QString()),
           10);
    report::AdvanceLines(w, 0.5);
    c.Line(Utf("検討スパン                     ") + ell + Utf(" \\;＝") + Fmt(d.L / 100, "##0.000 m"), 10);
    c.Line(Utf("仮想支持点深さ                 ｈ \\;＝") + Fmt(hk, "##0.000 m"), 10);
    static const char* const widths[] = {"壁  幅　　　　　　　　　       Ｂ \\;＝",
                                         "杭  幅（親杭フランジ幅）       Ｂ \\;＝",
                                         "壁  幅（芯材間隔）　　　       Ｂ \\;＝"};
    // The clamp keeps an unexpected wall kind inside the table: 0 uses the first text and 7 the
    // last.
    c.Line(Utf(widths[std::clamp<int>(in.WallKind, 1, 3) - 1]) + Fmt(d.B / 100, "##0.000 m"), 10);
    const bool eta = standard == 2 || standard == 6;
    if (fromEo) {
        static const char* const notes[] = {" ･･･\\Z08 標準値%Z", "~ ･･･\\Z08 仮想支持点深さ×1/2位置のＥo%Z",
                                            "~ ･･･\\Z08 掘削底面から仮想支持点までの加重平均Ｅo"};
        QString note = Utf(notes[std::clamp<int>(c.opt.EoType, 1, 3) - 1]);
        // The tilde marks where a note may go onto its own line. It becomes a line break with an
        // indent when both units make the line long, and vanishes otherwise; the first note is
        // short and has none.
        note.replace(u'~', both ? QStringLiteral("\\n") + QString(15, u' ') + QStringLiteral("\\;") : QString());
        c.Line(Utf("地盤の変形係数                 Ｅo\\;＝") + Fmt(d.Eo, "######0") + Utf(" kN/m\\U2%U") +
                   c.Old(d.Eo, "0.000", " kgf/cm\\U2%U", 2) + note,
               10);
        c.Line(Utf("換算載荷幅                     ｂ \\;＝") + Fmt(in.Wall.BB, "######0 m"), 10);
        c.Line(Utf("測定方法に対する補正係数       α \\;＝") + Fmt(in.Wall.Alpha, "######0"), 10);
        if (eta) {
            const bool pile = in.WallKind == kWallSoldierPile;
            // The coefficient is shown before its cap so that the reader sees why 4 was used: 5.2
            // prints as 5.20 followed by the note that 4 applies.
            c.Line((pile ? Utf(" Ｂ\\L0%l/Ｂ ＝ ") : QString()) + Utf("壁体形式に関する係数           η\\;＝ ") +
                       Fmt(d.EtaBeforeCap, "#0.00") + (d.EtaBeforeCap > 4 ? Utf(" > 4  ∴η=4") : QString()) +
                       (pile ? Utf("  \\Z08･･･ 親杭横矢板壁%Z") : Utf("  \\Z08･･･ 連続した壁体%Z")),
                   10);
            if (pile)
                c.Line(Utf("親杭中心間隔                   Ｂ\\L0%L\\;＝") + Fmt(in.SoldierPile.KuiPich, "##0.000 m"),
                       10);
        }
    }
    report::AdvanceLines(w, 0.4);
    QString kh = Utf("水平方向地盤反力係数           Ｋh\\;＝");
    // The formula is printed only when Kh was derived from Eo; a Kh given directly shows just its
    // value.
    if (fromEo) {
        kh += (eta ? Utf(" η･") : QStringLiteral(" ")) + Utf("\\/1~0.3%/･α･Ｅo･(\\/ｂ~0.3%/)\\U-3/4%U") +
              (both ? Utf("\\n\\;＝ ") : Utf(" ＝ "));
    }
    c.Line(kh + Fmt(d.Kh, "######0") + Utf(" kN/m\\U3%U") + c.Old(d.Kh, "0.0000", " kgf/cm\\U3%U", 4), 10);
    // The formula's fractions hang below its line; the next line keeps clear of them.
    if (fromEo)
        report::AdvanceLines(w, 0.4);
    QString inertia = Utf("断面二次モーメント             Ｉ \\;＝ ") + Fmt(d.I, "#####0") + Utf(" cm\\U4%U") + suffix;
    if (in.WallKind == kWallSheetPile) {
        inertia += Utf(" × ") + Fmt(in.Wall.Ri / 100, "0.00") + Utf(" ＝ ") + Fmt(d.I * in.Wall.Ri / 100, "#0.0") +
                   Utf(" cm\\U4%U") + suffix;
    }
    c.Line(inertia, 10);
    c.Line(Utf("弾性係数                       Ｅ \\;＝ 2.0×10\\U5%uN/mm\\U2%U") +
               c.Old(2.1, "0.0", "×10\\U6%ukgf/cm\\U2%U", 0),
           10);
}

}  // namespace dovrane

namespace dovrane {

namespace {

// The sequential figure starts this far below the line and takes this much besides the wall's depth, mm.
constexpr double kSequentialFigureTop = 12;
// The 20 includes the 12 above the wall, which leaves 8 below the virtual support. The page
// reservation uses the same constant, so the two cannot drift apart.
constexpr double kSequentialFigureMargins = 20;

// The wall displaced stage by stage: each stage's deflection from its strut down to its evaluated point,
// the excavation steps, and every step's displacement dimensioned at its level.
void DrawSequentialFigure(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const std::vector<SequentialDisplacementRow>& rows = c.r.SequentialRows;
    const StageResult& last = c.r.Stages.back();
    // Row 0 belongs to the first excavation and row k to strut k, so the usable steps are limited
    // by stages, rows less one, and struts. This keeps rows[n] and StrutLevels[n - 1] in range
    // below; empty rows give -1 and the function returns.
    const int n =
        std::min<int>({in.StageCount(), static_cast<int>(rows.size()) - 1, static_cast<int>(in.StrutLevels.size())});
    if (n < 1)
        return;
    const double s = c.r.Embedment.VerticalScale;
    const double H = last.StageExcavationDepth;
    const double hk = last.VirtualSupportDepth;
    const double hk2 = c.RoundValue(hk / 2, 3);
    const double yv = (H + hk) * s;
    // The slots of a row depend on its place. In every row 0 is the load, 1 the span in cm and 2
    // the displacement. Slot 3 is the displacement of the wall top in row 0, but in later rows the
    // distance from the strut to the evaluated point. Slot 4 is the displacement drawn at the half
    // support in row 0, and the size of the bending term in later rows.
    double largest = rows.front().Values[3];
    for (size_t k = 1; k < rows.size(); ++k)
        largest = std::max(largest, rows[k].Values[2]);
    // Displacements are drawn at 0.2 mm per cm unless the largest would be under 5 mm, and then it
    // is stretched to 5. A largest value of 2 gives j = 2.5, one of 30 keeps 0.2, and zero also
    // keeps 0.2, which avoids the division.
    const double j = largest > 0 && 0.2 * largest < 5 ? 5 / largest : 0.2;

    report::BeginFigure(w, report::FigureLeftOffset(w, kFigureLeft, kFigureRight, 10) - kFigureLeft,
                        kSequentialFigureTop, 1);
    report::SetPen(w, 5, 0, 12);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, 0, yv, 2);
    DrawGroundSurface(w, kFigureRight + 5, kLabelColumn - 11, 3, true);
    if (in.Structure.SuiiFlag && in.Structure.SuiiH <= H + hk) {
        DrawWaterLevelLine(w, in.Structure.SuiiH * s, kLabelColumn - 20, kLabelColumn - 10, kLabelColumn - 15);
    }
    const double previous = DrawStrutLevels(w, in, in.StageCount(), s, kFigureLeft + 5, kFigureLeft + 4, 4.5, 3,
                                            [&w](int) { report::SetBrush(w, 1, true, 12, -1); });
    // Each excavation step below its strut.
    for (int k = 1; k <= n; ++k) {
        const StrutLevel& level = in.StrutLevels[static_cast<size_t>(k - 1)];
        // A step with no depth below its strut has nothing to dimension.
        if (level.Space < 0.0001)
            continue;
        const double x = kFigureLeft + 15;
        DrawDepthDimension(w, x, level.Depth * s, (level.Depth + level.Space) * s, level.Space,
                           (level.Depth + level.Space / 2) * s, 31);
        report::SetPen(w, 1, 0, 81);
        report::DrawGroundHatch(w, x - 2, (level.Depth + level.Space) * s, 2, 0.6);
        report::SetPen(w, 1, 0, 0);
    }
    // The last stage's evaluated point.
    const double lastStrut = in.StrutLevels[static_cast<size_t>(n - 1)].Depth;
    // In this last row slot 3 is a distance below the strut, not a displacement.
    const double g = rows[static_cast<size_t>(n)].Values[3];
    DrawDepthDimension(w, kFigureLeft + 10, lastStrut * s, (lastStrut + g) * s, g, (lastStrut + g / 2) * s, 31);
    DrawExcavationLevel(w, H, s, previous);
    DrawVirtualSupport(w, yv);
    if (!c.r.StagePressures.empty())
        DrawDepthLabels(w, c.r.StagePressures.back().Diagram, s, H + hk2, false);

    // The deflected line and the displacement of every step at its level.
    std::vector<double> xs{-j * rows.front().Values[3]};
    std::vector<double> ys{0};
    struct Mark {
        double depth;
        double displacement;
    };
    // The marks are collected along with the curve and numbered by position afterwards, so their
    // order from the top down sets the index of each δ.
    std::vector<Mark> marks{{0, rows.front().Values[3]}};
    for (int k = 1; k <= n; ++k) {
        const double a = in.StrutLevels[static_cast<size_t>(k - 1)].Depth;
        const SequentialDisplacementRow& row = rows[static_cast<size_t>(k)];
        // The displacement the previous step left at this strut is where this step's curve starts.
        const double above = rows[static_cast<size_t>(k - 1)].Values[2];
        const double gk = row.Values[3];
        const double span = row.Values[1] / 100;
        marks.push_back({a, above});
        for (double x = 0; gk > 0 && x <= gk + 1e-9; x += 0.2) {
            const double xi = x / gk;
            const double shape = xi - 2 * xi * xi * xi + xi * xi * xi * xi;
            const double bending = span > 0 ? row.Values[4] * shape * gk / span / 4 : 0;
            // The displacement runs straight from the strut's value to the row's own, with the
            // bending added. Halfway from 1 to 2 the straight part is 1.5; with slot 4 = 8, gk = 3
            // and span = 6 the bending is 8 * 0.3125 * 3 / 6 / 4 = 0.3125, so x is -j * 1.8125.
            // The bending is zero at both ends, so the marks fit the curve there.
            xs.push_back(-j * (bending + above + (row.Values[2] - above) * xi));
            ys.push_back((a + x) * s);
        }
    }
    marks.push_back({lastStrut + g, rows[static_cast<size_t>(n)].Values[2]});
    xs.push_back(-j * rows.front().Values[4]);
    ys.push_back((H + hk2) * s);
    // Taken before the closing point is added, because back() would then give the undisplaced
    // virtual support at x = 0.
    const double springX = xs.back();
    xs.push_back(0);
    ys.push_back(yv);
    report::SetPen(w, 1, 3, 12);
    report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 11, 12);
    report::SetPen(w, 1, 0, 0);
    DrawSupportSpring(w, springX, (H + hk2) * s);
    for (size_t k = 0; k < marks.size(); ++k) {
        const double y = marks[k].depth * s;
        const double x = -j * marks[k].displacement;
        report::DrawArrow(w, x, y, 0, y, 0, 0);
        const QString name = Utf("δ\\L") + QString::number(k) + QStringLiteral("%L");
        // The name stays left of the wall even when a displacement is negative and its arrow
        // starts on the right.
        report::DrawTextAt(w, std::min(x, 0.0) - 1, y, name, 170, true, -1);
    }
    report::EndFigure(w, 0, yv + kSequentialFigureMargins - kSequentialFigureTop);
}

}  // namespace

// Prints the step-by-step section: figure, derivation, then a table with one line for the wall top
// and one for each excavation step. Stages must not be empty, and past the balance check the table
// also needs at least one strut level.
void PrintSequentialDisplacement(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const CalcResults& r = c.r;
    const DisplacementResult& d = r.Displacement;
    const StageResult& last = r.Stages.back();
    const bool both = w.options.BothUnit && w.options.SICnvrt != 0;
    const bool fromEo = in.Wall.KhKind == 2;
    // When Eo varies with depth there is one Eo and one Kh for each step, so they move into table
    // columns and the single-value lines are left out.
    const bool eoColumns = fromEo && c.opt.EoType != 1;
    const bool eta = in.DesignStandard == 2 || in.DesignStandard == 6;
    const double depth = last.StageExcavationDepth + last.VirtualSupportDepth;
    const bool balanced = depth <= 98.9 && !r.SequentialRows.empty();
    c.Reserve(0);
    // The figure's height counts on the page with the heading, so that the next block knows where the page
    // ends and the heading stays with the figure.
    if (balanced) {
        // With a depth of 13, a scale of 4 and a pitch of 5, (52 + 20) / 5 = 14.4 rounds up to 15,
        // and 3 more lines make 18.
        c.Reserve(std::ceil((depth * r.Embedment.VerticalScale + kSequentialFigureMargins) / w.LinePitchMm) + 3);
    }
    c.Blank();
    report::PrintHeading(w, Utf("５-2 逐次計算法による変位"), 1, 3, 0);
    if (!balanced) {
        c.Line(Utf("\\C04*** 釣り合い点が求まりませんでした ***%C\\n"), 5);
        return;
    }
    DrawSequentialFigure(c);

    // The derivation.
    c.Reserve(!fromEo ? 6
                      : (in.DesignStandard == 2 ? (c.opt.EoType == 1 ? 11 : 10) : (c.opt.EoType == 1 ? 9 : 8)) +
                            (both ? 1 : 0));
    static const char* const widths[] = {"壁  幅　　　　　　　　　       Ｂ \\;＝",
                                         "杭  幅（親杭フランジ幅）       Ｂ \\;＝",
                                         "壁  幅（芯材間隔）　　　       Ｂ \\;＝"};
    c.Line(Utf(widths[std::clamp<int>(in.WallKind, 1, 3) - 1]) + Fmt(d.B / 100, "###0.000 m"), 10);
    const QString khFormula = Utf("水平方向地盤反力係数           Ｋh\\;＝ ") + (eta ? Utf("η･") : QString()) +
                              Utf("\\/1~0.3%/･α･Ｅo･(\\/ｂ~0.3%/)\\U-3/4%U");
    const QString khValue = Fmt(d.Kh, "######0") + Utf(" kN/m\\U3%U") + c.Old(d.Kh, "0.0000", " kgf/cm\\U3%U", 4);
    if (fromEo) {
        if (c.opt.EoType == 1) {
            c.Line(Utf("地盤の変形係数                 Ｅo\\;＝") + Fmt(in.Wall.Eo, "#####0.0") + Utf(" kN/m\\U2%U"),
                   10);
        }
        c.Line(Utf("換算載荷幅                     ｂ \\;＝") + Fmt(in.Wall.BB, "#######0 m"), 10);
        c.Line(Utf("測定方法に対する補正係数       α \\;＝") + Fmt(in.Wall.Alpha, "####0"), 10);
        if (eta) {
            c.Line(Utf("壁体形式に関する係数           η\\;＝ ") + Fmt(d.EtaBeforeCap, "#0.00") +
                       (d.EtaBeforeCap > 4 ? Utf(" > 4 ∴ η=4") : QString()),
                   10);
            if (in.WallKind == kWallSoldierPile) {
                c.Line(Utf("親杭中心間隔                   Ｂ\\L0%L\\;＝ ") + Fmt(in.SoldierPile.KuiPich, "##0.000 m"),
                       10);
            }
        }
        if (c.opt.EoType == 1)
            c.Line(khFormula + (both ? Utf("\\n\\;＝") : Utf(" ＝ ")) + khValue, 10);
        else
            c.Line(khFormula + Utf("  kN/m\\U3%U"), 10);
        // The formula's fractions hang below its line; the next line keeps clear of them.
        report::AdvanceLines(w, 0.4);
    } else {
        c.Line(Utf("水平方向地盤反力係数           Ｋh\\;＝ ") + khValue, 10);
    }
    const QString suffix = in.WallKind == kWallSheetPile ? QStringLiteral("/m") : Utf("/\\L本%L");
    // Unlike the first section, only the reduced moment of inertia is printed for sheet piles,
    // without the multiplication.
    const double ie = in.WallKind == kWallSheetPile ? d.I * in.Wall.Ri / 100 : d.I;
    c.Line(Utf("断面二次モーメント             Ｉ \\;＝ ") + Fmt(ie, "0.0") + Utf(" cm\\U4%U") + suffix, 10);
    c.Line(Utf("弾性係数                       Ｅ \\;＝ 2.0×10\\U5%uN/mm\\U2%U"), 10);

    // The table of the excavation steps.
    const std::vector<SequentialDisplacementRow>& rows = r.SequentialRows;
    c.Reserve(static_cast<double>(rows.size()) + 4);
    report::SavePrinterState(w, 128, false);
    platform::CanvasState& s = w.State();
    s.marginLeft += report::CharsToTwips(w, 10, -1);
    // The current position is absolute, so it must be set again after the margin moves or the
    // table would start at the old margin.
    s.currentX = s.marginLeft + s.indentLeft;
    s.tableBorder = 1;
    const QString unitSuffix = in.WallKind == kWallSheetPile ? QStringLiteral("/m") : Utf("/本");
    const QString header = Utf("変位位置|深    度\nm|") +
                           (eoColumns ? Utf("変形係数 Eo\nkN/m²|反力係数 Kh\nkN/m³|") : QString()) +
                           Utf("荷　　重\nN/cm") + unitSuffix + Utf("|ス パ ン\nm|変位量δ\ncm");
    const QString format = eoColumns ? QStringLiteral("^+1200|^+1100|^+1300|^+1300|^+1200|^+1000|^+1000")
                                     : QStringLiteral("^+1500|^+1400|^+1400|^+1400|^+1400");
    QString bodyFormat = format;
    // Only columns after a bar are changed, so the first column stays centred while the numbers
    // align to the right.
    bodyFormat.replace(QStringLiteral("|^"), QStringLiteral("|>"));
    // The outline width must equal the sum of the column widths in format: 8100 with the Eo and Kh
    // columns, 7100 without.
    const int total = eoColumns ? 8100 : 7100;
    platform::ReportCanvas& p = w.Printer();
    // The positions before and after the header are kept because the outline needs the table's top
    // and the line under the header.
    const double top = s.currentY;
    p.AddTable(format, header, QString(), qRgb(224, 224, 224));
    const double rule = w.State().currentY;
    // Returns two filled cells or nothing at all, so that the number of cells always matches the
    // chosen format.
    const auto eoCells = [&](const SequentialDisplacementRow& row) {
        return eoColumns ? Fmt(row.Values[5], "0") + u'|' + Fmt(row.Values[6], "0") + u'|' : QString();
    };
    QStringList body;
    const SequentialDisplacementRow& first = rows.front();
    // The wall top has no load or span, and no Eo or Kh, so its bars leave those cells empty:
    // seven cells in the wide table, five in the narrow one.
    body << Utf("頂　　部|0.000|") + (eoColumns ? QStringLiteral("||") : QString()) + QStringLiteral("||") +
                Fmt(first.Values[3], "0.00");
    const double a1 = in.StrutLevels.front().Depth;
    body << Utf("１次掘削|") + Fmt(a1, "0.000") + u'|' + eoCells(first) + Fmt(first.Values[0], "0.0") + u'|' +
                Fmt(first.Values[1] / 100, "0.000") + u'|' + Fmt(first.Values[2], "0.00");
    const int n = in.StageCount();
    for (int k = 1; k < static_cast<int>(rows.size()) && k <= n; ++k) {
        const SequentialDisplacementRow& row = rows[static_cast<size_t>(k)];
        // A step is evaluated at the next strut's level, and the last one at its distance below
        // the last strut. With struts at 2, 5 and 8 and three stages, k = 1 prints 5.000, and k =
        // 3 with a distance of 1.5 prints 9.500.
        const double depth = k < n ? in.StrutLevels[static_cast<size_t>(k)].Depth
                                   : in.StrutLevels[static_cast<size_t>(k - 1)].Depth + row.Values[3];
        body << FullWidthNumber(k + 1) + Utf("次掘削|") + Fmt(depth, "0.000") + u'|' + eoCells(row) +
                    Fmt(row.Values[0], "0.0") + u'|' + Fmt(row.Values[1] / 100, "0.000") + u'|' +
                    Fmt(row.Values[2], "0.00");
    }
    AddRows(p, bodyFormat, body);
    report::DrawTableOutline(w, 0, top, rule, w.State().currentY, total);
    report::SavePrinterState(w, 256, false);
    // The notes start clear of the table's thick frame.
    report::AdvanceLines(w, 0.3);
    c.Line(Utf(" \\U注）%U荷重は１次掘削では集中荷重、他は換算等分布荷重を示す。"), 10);
    c.Line(Utf("   スパンは１次掘削では集中荷重作用位置、他は検討スパンを示す。"), 10);
}

}  // namespace dovrane
