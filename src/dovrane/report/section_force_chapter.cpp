/*
 * Prints the section forces of the wall for a given excavation stage, and the stress checks of the
 * chosen section. PrintStageSectionForces reserves room, writes the headings, has DrawStageForces
 * draw the pressure, moment and shear side by side, and then lists the pressure formula and the
 * maxima. The stress checks share PrintStressCheck, which handles both the braced and the
 * self-standing layout. Stages and the chosen candidate count from 1 while the vectors count from
 * 0, hence the repeated subtraction of 1. Forces and stresses come ready from the results, and the
 * caller keeps the running counter between stages.
 */
#include "dovrane/report/chapter_context.h"

#include "dovrane/calc/depth_list.h"
#include "dovrane/calc/design_pressure.h"
#include "dovrane/calc/hbeam_name.h"
#include "dovrane/calc/min_embedment.h"
#include "dovrane/calc/section_selection.h"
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

// Draws one stage with the wall at x = 0. Design pressure extends to the right and resisting
// pressure to the left, followed on the right by the moment axis xM, the shear axis xQ and the
// level labels at xL. The scales come from the embedment results and not from this stage, so the
// stages can be compared by eye.
void DrawStageForces(ChapterContext& c, int stage, const StageResult& st, const std::vector<DiagramPoint>& pts)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const EmbedmentResult& e = c.r.Embedment;
    const SectionForces& f = c.r.Forces.at(static_cast<size_t>(stage - 1));
    const double sz = e.VerticalScale;
    const double sp = e.DesignPressureScale;
    // The left dimension line stays outside the widest resisting pressure and at least 32 units
    // plus the offset away from the wall.
    const double xD = -std::max(e.MaxDesignPassive * sp + kFigureOffset + 10, 32 + kFigureOffset);
    const double xd = xD + 5;
    const double xM = e.MaxDesignPressure * sp + 15 + kFigureOffset / 2;
    // The shear axis keeps at least 20 units from the moment axis, even when the moments are
    // small: a largest moment drawn 4 units wide would ask for just 18.
    const double xQ = xM + std::max(e.MaxMoment * e.MomentScale + 14, 20.0) + kFigureOffset / 2;
    const double xL = xQ + e.MaxShear * e.ShearScale + 14 + kFigureOffset;
    const double xR = xL + 15;
    const double z1 = pts.front().Depth;
    // Room above ground for a diagram that begins at a negative depth. With z1 = -0.5 and sz = 12
    // the test gives 13, so 17 units are used, otherwise 12. PrintStageSectionForces repeats this
    // expression and the one for yv to reserve space, so they must be changed together.
    const double t0 = std::abs(z1) * sz + 7 > 12 ? std::abs(z1) * sz + 11 : 12;
    const double yv = (st.StageExcavationDepth + st.VirtualSupportDepth) * sz;
    const double yStrut = st.StrutDepth * sz;

    report::BeginFigure(w, std::max(report::FigureLeftOffset(w, xD, xR, 10), 10.0) - xD, t0, 1);
    // Finds the last point at or above the lowest strut. The moment, shear and filled pressure
    // areas begin there, while the pressure outlines and values take in the points above it too.
    size_t from = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (pts[i].Depth <= st.StrutDepth + 0.0005)
            from = i;
    }
    report::DrawTextAt(w, xM + 2, yStrut - 3, Utf("<ﾓｰﾒﾝﾄ図>"), 30, false, -1);
    DrawForceDiagram(w, pts, from, xM, e.MomentScale, sz, yStrut, yv, [](const DiagramPoint& p) { return p.Moment; });
    report::DrawTextAt(w, xQ + 2, yStrut - 3, Utf("<ｾﾝ断力図>"), 30, false, -1);
    DrawForceDiagram(w, pts, from, xQ, e.ShearScale, sz, yStrut, yv, [](const DiagramPoint& p) { return p.Shear; });

    // Level leaders.
    report::SetPen(w, 1, 6, 0);
    LevelLabels labels{1.69};
    for (const DiagramPoint& p : pts) {
        if (!IsMarkedPoint(p.Kinds))
            continue;
        if (p.Depth > 0.0005) {
            DrawLevelLabel(w, p.Depth, sz, xL, labels);
        } else {
            report::PenPlot(w, 0, p.Depth * sz, 1);
            report::PenPlot(w, xL, p.Depth * sz, 2);
        }
    }

    // Design pressure from the lowest strut down.
    std::vector<double> xs{0};
    std::vector<double> ys{yStrut};
    for (size_t i = from; i < pts.size(); ++i) {
        // The first point adds just its lower value, since the area starts at the strut. Later
        // points add both, so a jump becomes a level step.
        if (i > from) {
            xs.push_back(pts[i].LoadingAbove * sp);
            ys.push_back(pts[i].Depth * sz);
        }
        xs.push_back(pts[i].LoadingBelow * sp);
        ys.push_back(pts[i].Depth * sz);
        // The outline stops at the point flagged as the bottom and then returns to the wall axis
        // at the virtual support.
        if (IsFlagBitSet(pts[i].Kinds, kPointBottom, 0))
            break;
    }
    xs.push_back(0);
    ys.push_back(yv);
    if (c.opt.page.NoHatch)
        report::SetBrush(w, 1, true, 18, 24);
    else
        report::SetBrush(w, -5, true, 18, -1);
    report::SetPen(w, 1, 0, 18);
    report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 12, 18);
    report::SetBrush(w, 0, true, -1, -1);
    // These outlines come after the filled area, so they remain visible on top of it. The
    // resisting pressure is mirrored to the left and begins at the excavation level.
    DrawPressureOutline(w, pts, sz, sp, 18, Earth, {.closeY = yv, .style = 5});
    DrawPressureOutline(w, pts, sz, sp, 22, Resisting,
                        {.closeY = yv, .top = st.StageExcavationDepth, .side = -1, .style = 5});
    const double hw = in.Structure.SuiiFlag ? in.Structure.SuiiH : kNoWaterLevel;
    if (in.DesignStandard != 1 && hw < st.StageExcavationDepth) {
        // The water outline is closed at the virtual support if that lies no deeper than the
        // balance point. Otherwise it is left open at its lower end.
        const bool close = st.StageExcavationDepth + st.VirtualSupportDepth <= st.BalanceDepth + 0.0001;
        DrawPressureOutline(w, pts, sz, sp, 9, EarthAndWater,
                            {.closeY = close ? std::optional<double>(yv) : std::nullopt,
                             .top = hw,
                             .bottom = st.BalanceDepth,
                             .style = 5});
    }
    if (!c.r.Surcharge.Rows.empty())
        DrawPressureOutline(w, pts, sz, sp, 13, EarthWaterAndSurcharge, {.style = 5});

    report::SetPen(w, 5, 0, 12);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, 0, yv, 2);
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, xR + 5, 0, 2);
    report::SetPen(w, 1, 0, 81);
    report::DrawGroundHatch(w, xL - 11, 0, 3, 0.6);
    report::SetPen(w, 1, 0, 0);
    report::DrawTextAt(w, xL - 7, 0, QStringLiteral(" GL"), 0, false, 0);
    report::DrawTextAt(w, 0, z1 * sz - 2, Utf("<断面算定用土圧>"), 0, false, -1);

    const bool waterLeft = hw * sz < 2;
    if (in.Structure.SuiiFlag && hw <= st.StageExcavationDepth + st.VirtualSupportDepth) {
        // Centred between the pressure value printed at the water level and the moment axis, and starting
        // clear of the value and short of the axis however narrow the room.
        const double p = LargerLoadingAt(pts, hw);
        // The measured width is in twips and is converted to millimetres to match the figure's
        // coordinates.
        const double label =
            report::MeasureRichText(w, QStringLiteral("\\Z08") + Fmt(p, "0.00") + QStringLiteral("%Z"), 1) /
            platform::kTwipsPerMm;
        // With p * sp = 20, a label 8 wide and xM = 50, the centre is 39 and the line starts at
        // 33. With xM = 36 the centre moves to 32, and the start is held at 29.5, just clear of
        // the value.
        const double xw = (p * sp + label + xM) / 2;
        DrawWaterLevelLine(w, hw * sz, std::max(xw - 6, p * sp + 1.5 + label + 1), xM - 1, xw - 1.5, 15, 9.5);
    }

    // Struts, the excavation level and the virtual support.
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, waterLeft && in.Structure.SuiiFlag ? -15 : -7, 0, 1);
    report::PenPlot(w, xD - 1, 0, 2);
    report::SetPen(w, 1, 0, 0);
    const bool noHatch = c.opt.page.NoHatch;
    // The strut numbered like the stage gets its own fill, which sets it apart from the struts
    // above it. The return value is the depth from which the last distance to the excavation level
    // is measured.
    const double previous = DrawStrutLevels(w, in, stage, sz, xd, xd - 1.5, 4.5, 3, [&](int level) {
        if (level != stage)
            report::SetBrush(w, 0, true, 12, -1);
        else if (noHatch)
            report::SetBrush(w, 1, true, 12, 83);
        else
            report::SetBrush(w, -4, true, 12, -1);
    });
    const double yH = st.StageExcavationDepth * sz;
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, 0, yH, 1);
    report::PenPlot(w, xD - 3, yH, 2);
    report::SetPen(w, 1, 0, 0);
    DrawDepthDimension(w, xd, previous * sz, yH, st.StageExcavationDepth - previous, (previous * sz + yH) / 2, 31);
    DrawDepthDimension(w, xD, 0, yH, st.StageExcavationDepth, yH / 2, 31);
    if ((st.StageExcavationDepth - previous) * sz > 5) {
        report::DrawTextAt(w, -4, yH - 0.3, Fmt(-st.StageExcavationDepth, "GL+#0.000;GL-#0.000"), 40, true, -1);
    }
    report::SetPen(w, 1, 0, 81);
    report::DrawGroundHatch(w, xd + 5, yH, 4, 0.6);
    report::SetPen(w, 1, 0, 0);
    if (noHatch)
        report::SetBrush(w, 1, true, 81, 83);
    else
        report::SetBrush(w, -4, true, 81, -1);
    report::DrawStrutMark(w, -0.3, yv, 1, 0, 81, 3);
    report::SetBrush(w, 0, true, -1, -1);
    // With the virtual support at the excavation level the mark alone is drawn, because a label
    // and a zero distance would fall on the excavation line.
    if (st.VirtualSupportDepth > 0.0001) {
        report::DrawTextAt(w, -7, yv + 0.4, Utf("仮想支持点"), 80, false, -1);
        report::PenPlot(w, -e.MaxDesignPassive * sp - kFigureOffset - 7, yv, 1);
        report::PenPlot(w, xD - 1, yv, 2);
        DrawDepthDimension(w, xD, yH, yv, st.VirtualSupportDepth, std::max((yH + yv) / 2, yH + 3), 31);
    }
    // The position of the largest moment is dimensioned from the lowest strut, the same reference
    // that the printed text uses.
    const double yM = f.MaxMomentDepth * sz;
    report::PenPlot(w, xd + 4, yM, 1);
    report::PenPlot(w, -7, yM, 2);
    DrawDepthDimension(w, xd + 5, yStrut, yM, f.MaxMomentDepth - st.StrutDepth, (yStrut + yM) / 2, 31, true);

    // Net pressure values: an ordinate to the larger one at every named point.
    ValueLabels values(w, 1);
    for (size_t i = 0; i < pts.size(); ++i) {
        const DiagramPoint& p = pts[i];
        if (!IsMarkedPoint(p.Kinds))
            continue;
        // Points without pressure are passed over, except the zero point itself and the first
        // point of the diagram.
        if (!(IsFlagBitSet(p.Kinds, kPointZero, 0) || i == 0 || p.LoadingAbove != 0 || p.LoadingBelow != 0))
            continue;
        const double y = p.Depth * sz;
        report::SetPen(w, 1, 0, 18);
        report::PenPlot(w, 0, y, 1);
        report::PenPlot(w, std::max(p.LoadingAbove, p.LoadingBelow) * sp, y, 2);
        report::SetPen(w, 1, 0, 0);
        // A jump from 12 to 18 at one depth prints both numbers, the upper one above the line and
        // the lower one below. The first point has nothing above it and the bottom nothing below,
        // so one value is dropped there. Equal values are printed once.
        if (std::abs(p.LoadingAbove - p.LoadingBelow) > 0.0001) {
            if (i > 0)
                values.Put(p.LoadingAbove * sp, y, p.LoadingAbove, 100, true, 2.54);
            if (!IsFlagBitSet(p.Kinds, kPointBottom, 0))
                values.Put(p.LoadingBelow * sp, y, p.LoadingBelow, 120, true, 2.54);
        } else {
            values.Put(p.LoadingAbove * sp, y, p.LoadingAbove, 110, true, 1.27);
        }
    }

    // Moment and shear values.
    double lastM = -1e9;
    double lastQ = -1e9;
    for (size_t i = from; i < pts.size(); ++i) {
        const DiagramPoint& p = pts[i];
        const bool last = i + 1 == pts.size();
        if (!IsMarkedPoint(p.Kinds))
            continue;
        if (!(IsFlagBitSet(p.Kinds, kPointZero, 0) || last || p.LoadingAbove != 0 || p.LoadingBelow != 0))
            continue;
        // Another point at the depth of the last one would print the same level twice, so just the
        // last point itself is kept.
        if (!last && p.Depth > pts.back().Depth - 0.0005)
            continue;
        const double y = p.Depth * sz;
        PutSpacedValue(w, xM + p.Moment * e.MomentScale + 1.5, y, p.Moment, lastM, 1.27);
        // A negative shear is drawn to the left of its axis, but its value is placed just right of
        // the axis, where it does not cover the curve.
        PutSpacedValue(w, p.Shear < 0 ? xQ + 1.5 : xQ + p.Shear * e.ShearScale + 1.5, y, p.Shear, lastQ, 1.27);
    }
    report::EndFigure(w, 0, yv + 8);
}

// Prints the design pressure formula for the stage's DiagramKind: a product of depth and soil
// factors for 1 and 2, a single soil factor for 3 and 4, K times unit weight times equivalent
// depth for 5 to 7, and a pressure growing with depth h for the rest. The unit weight and the
// soldier pile data follow for any kind. ReserveFor estimates these lines, so a line added here
// needs adding there too.
void PrintPressureLines(ChapterContext& c, int stage)
{
    const CalcInput& in = c.in;
    const PressureExtremes& x = c.r.Extremes.at(static_cast<size_t>(stage - 1));
    const double pa = x.Intensity;
    const QString unit2 = Utf(" kN/m\\U2%U");
    const QString oldUnit2 = Utf(" tf/m\\U2%U");
    switch (x.DiagramKind) {
    case 1:
    case 2: {
        const QString letter = x.DiagramKind == 1 ? Utf("ｂ") : Utf("ｃ");
        c.Line(Utf("断面算定用土圧        Ｐa\\:＝ ａ・") + letter + Utf("・\\Eγ%E ＝ ") + Fmt(pa, "#0.00") + unit2 +
                   c.Old(pa, "#0.00", " tf/m\\U2%U", 1),
               10);
        // CalHKind 2 bases the depth factor on this stage's excavation, other settings on the
        // final depth.
        const double depth = c.opt.CalHKind == 2 ? c.r.Stages.at(static_cast<size_t>(stage - 1)).StageExcavationDepth
                                                 : in.Structure.Depth;
        // Strictly between 3 and 5 m the factor is written as a formula with three decimals: a
        // depth of 4.2 m gives (4.2 - 1) / 4 = 0.800. The number printed is the stored Alpha, so
        // this range has to match the one used when it was calculated.
        const bool formula = depth > 3 && depth < 5;
        c.Line(Utf("掘削深さによる係数    ａ \\;＝") + (formula ? Utf("1/4（Ｈ－１）＝") : QString()) +
                   Fmt(x.Alpha, formula ? "###0.000" : "###0.0"),
               10);
        c.Line(Utf("土質による係数        ") + letter + Utf("\\;＝") + Fmt(x.K, "0.0") + Utf("  (Ｎ値=") +
                   Fmt(in.Apparent.Nchi, "0") + Utf("  土質=") +
                   (in.Apparent.GroundClass == 1 ? Utf("砂質土") : Utf("粘性土")) + QStringLiteral(")"),
               10);
        break;
    }
    case 3:
    case 4: {
        const QString letter = x.DiagramKind == 3 ? Utf("α") : Utf("β");
        c.Line(Utf("断面算定用土圧        Ｐa\\:＝ ") + letter + Utf("・\\Eγ%E ＝") + Fmt(pa, "#0.00") + unit2 +
                   QStringLiteral("/m") + c.Old(pa, "#0.00", " tf/m\\U2%U/m", 1),
               10);
        c.Line(Utf("土質による係数        ") + letter + Utf("\\;＝") + Fmt(x.K, "0.0") + Utf("  (Ｎ値=") +
                   Fmt(in.Apparent.Nchi, "#0") + Utf("  土質=") +
                   (in.Apparent.GroundClass == 1 ? Utf("砂質土") : Utf("粘性土")) + QStringLiteral(")"),
               10);
        break;
    }
    case 5:
    case 6:
    case 7: {
        const StageResult& st = c.r.Stages.at(static_cast<size_t>(stage - 1));
        const double q = in.Surcharge.SurchargeKind == 1 ? in.Surcharge.JousaiW : 0;
        // A uniform load is turned into an extra height of soil. With q = 10, a unit weight of 18
        // and 8 m of excavation, hEq is 8.556 m. A unit weight of zero adds nothing, which avoids
        // the division.
        const double hEq = (x.UnitWeight > 0 ? q / x.UnitWeight : 0) + st.StageExcavationDepth;
        const double gw = in.Structure.WaterPressureGamma;
        // With separate water and some clay the pressure is given twice, in air and under water,
        // the second with the unit weight reduced by that of water. For K = 0.5, unit weights 18
        // and 10 and hEq = 8 this gives 72 and 32.
        if (in.Apparent.WaterSeparate && x.ClayFraction > 0) {
            c.Line(Utf("断面算定用土圧(空中) Ｐa \\;＝Ｋ・γ ・Ｈ＝") + Fmt(x.K * x.UnitWeight * hEq, "###0.00") +
                       unit2 + c.Old(x.K * x.UnitWeight * hEq, "##0.000", " tf/m\\U2%U", 1),
                   10);
            c.Line(Utf("              (水中) Ｐa'\\;＝Ｋ・γ'・Ｈ＝") + Fmt(x.K * (x.UnitWeight - gw) * hEq, "###0.00") +
                       unit2 + c.Old(x.K * (x.UnitWeight - gw) * hEq, "##0.000", " tf/m\\U2%U", 1),
                   10);
        } else {
            c.Line(Utf("断面算定用土圧        Ｐa\\:＝ Ｋ・γ・Ｈ＝") + Fmt(x.K * x.UnitWeight * hEq, "###0.00") +
                       unit2 + c.Old(x.K * x.UnitWeight * hEq, "##0.000", " tf/m\\U2%U", 1),
                   10);
        }
        // The ground class is clamped to 1 to 3 before it becomes an index, so a value outside
        // that range picks the nearest name and cannot read past the array.
        static const char* const grounds[] = {"砂", "硬い粘土", "軟らかい粘土"};
        c.Line(Utf("見掛けの土圧係数      Ｋ \\;＝") + Fmt(x.K, "###0.00") + Utf(" ･･･ \\Z08") +
                   Utf(grounds[std::clamp<int>(in.Apparent.GroundClass, 1, 3) - 1]) + QStringLiteral("%Z"),
               10);
        c.Line(Utf("換算掘削深さ          Ｈ \\;＝") + Fmt(hEq, "###0.000 m"), 10);
        break;
    }
    default: {
        static const char* const factors[] = {" 0.6 - 0.02", " 0.6 - 0.01", " 0.8 - 0.025"};
        static const char* const grounds[] = {"砂", "硬粘土", "軟粘土"};
        const int g = std::clamp<int>(in.Apparent.GroundClass, 1, 3);
        // A wheel load has no uniform part, so the constant term K * q is left out of the formula.
        // Here pa is the growth of the pressure per metre of depth and is printed as a factor of
        // ｈ.
        const bool vehicle = in.Surcharge.SurchargeKind == 2;
        const double q = in.Surcharge.SurchargeKind == 1 ? in.Surcharge.JousaiW : 0;
        c.Line(
            Utf("断面算定用土圧        Ｐa\\:＝ ") +
                (vehicle ? Utf("Ｋ・\\Eγ%E・ｈ ＝") : Utf("Ｋ・(ｑ＋\\Eγ%Eｈ) ＝") + Fmt(x.K * q, "0.000＋") + u' ') +
                Fmt(pa, "#0.00") + Utf("ｈ kN/m\\U2%U"),
            10);
        c.Line(Utf("側圧係数              Ｋ \\;＝") + Utf(factors[g - 1]) + Utf("Ｚ ＝") + Fmt(x.K, " 0.000") +
                   Utf(" ･･･ ") + Utf(grounds[g - 1]),
               10);
        c.Line(Utf("最終掘削深さ          Ｚ \\;＝") + Fmt(in.Structure.Depth, "###0.000") + QStringLiteral(" m"), 10);
        break;
    }
    }
    if (in.WallKind == kWallSoldierPile) {
        // The pressure per metre of wall times the pile spacing gives the load on one pile: 32.5
        // at a spacing of 1.5 m is 48.75. It is rounded before the old unit is derived, so that
        // text starts from the rounded value.
        const double perPile = c.RoundValue(pa * in.SoldierPile.KuiPich, 2);
        c.Line(Utf("親杭一本当りの土圧    Ｐ\\LA%l\\;＝ Ｐa・") + QChar(0xE020) + Utf("    ＝ ") +
                   Fmt(perPile, "0.00") + Utf(" kN/m/\\L本%L") + c.Old(perPile, "0.00", " tf/m/\\L本%L", 1),
               10);
    }
    const bool standard4 = in.DesignStandard == 4;
    // Just standard 4 with separate water and some clay marks the first unit weight as the one in
    // air and adds the submerged one.
    const bool split = standard4 && in.Apparent.WaterSeparate && x.ClayFraction > 0;
    c.Line((standard4 ? Utf("土の代表単位体積重量  γ \\;＝") : Utf("土の平均単位体積重量  \\Eγ%E \\;＝")) +
               Fmt(x.UnitWeight, "###0.00") + Utf(" kN/m\\U3%U") + c.Old(x.UnitWeight, "0.00", " tf/m\\U3%U", 1) +
               (split ? Utf(" ･･･ 空中") : QString()),
           10);
    if (split) {
        const double g = x.UnitWeight - in.Structure.WaterPressureGamma;
        c.Line(Utf("                      γ'\\;＝") + Fmt(g, "###0.00") + Utf(" kN/m\\U3%U") +
                   c.Old(g, "0.00", " tf/m\\U3%U", 1) + Utf(" ･･･ 水中"),
               10);
    }
    const std::vector<DiagramPoint>& pts = c.r.StagePressures.at(static_cast<size_t>(stage - 1)).Diagram;
    // The diagram starts above ground by the height of soil that replaces the uniform load, so its
    // first depth is negative and its absolute value is that height.
    if (in.DesignStandard != 1 && in.Surcharge.SurchargeKind == 1 && !pts.empty() && pts.front().Depth < 0) {
        c.Line(Utf("上載荷重の換算土圧    ｈ \\;＝") + Fmt(std::abs(pts.front().Depth), "###0.000 m"), 10);
    }
    if (in.WallKind == kWallSoldierPile) {
        c.Line(
            Utf("親　杭　間　隔　　　  ") + QChar(0xE020) + Utf(" \\;＝") + Fmt(in.SoldierPile.KuiPich, "###0.000 m"),
            10);
    }
}

// Estimates the text lines that accompany a stage's figure, which the caller adds separately. The
// first stage counts 6 lines instead of 2 for the chapter headings. For kind 6, soldier piles, no
// separate water and a standard other than 4, the first stage gives 6 + 5 + 3 + 2 = 16, and one
// more if it is also the last.
int ReserveFor(const ChapterContext& c, int stage, int counter, const StageResult& st,
               const std::vector<DiagramPoint>& pts)
{
    (void)pts;
    (void)st;
    const CalcInput& in = c.in;
    int lines = counter == 1 ? 6 : 2;
    // These lines are counted under the same condition under which PrintStageSectionForces prints
    // the pressure formulas.
    if (!IsShoukibo(in, c.opt)) {
        const std::int16_t kind = c.r.Extremes.at(static_cast<size_t>(stage - 1)).DiagramKind;
        lines += 5 + (kind <= 2 ? 2 : kind <= 4 ? 1 : 3);
        if (kind >= 5 && in.Apparent.WaterSeparate && c.r.Extremes.at(static_cast<size_t>(stage - 1)).ClayFraction > 0)
            ++lines;
        if (in.WallKind == kWallSoldierPile)
            lines += 2;
        if (in.DesignStandard == 4)
            ++lines;
    }
    if (stage == in.StageCount())
        ++lines;
    return lines;
}

}  // namespace

// Prints one complete stage and advances the counter. The counter, not the stage number, decides
// on the chapter heading and gives the number in the title, so the caller must start it at 1 and
// pass the same variable on.
void PrintStageSectionForces(ChapterContext& c, int stage, int& counter)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const StageResult& st = c.r.Stages.at(static_cast<size_t>(stage - 1));
    const std::vector<DiagramPoint>& pts = c.r.StagePressures.at(static_cast<size_t>(stage - 1)).Diagram;
    // A virtual support depth above 98.9 is treated as no balance point found. The stage then gets
    // its title and a message, and neither figure nor forces are printed.
    const bool support = st.VirtualSupportDepth <= 98.9 && !pts.empty();
    if (support) {
        const double sz = c.r.Embedment.VerticalScale;
        const double z1 = pts.front().Depth;
        const double t0 = std::abs(z1) * sz + 7 > 12 ? std::abs(z1) * sz + 11 : 12;
        const double yv = (st.StageExcavationDepth + st.VirtualSupportDepth) * sz;
        // The figure height is converted from millimetres to lines: 12 above and 120 below ground
        // at a pitch of 4 add 33 lines to the text. This has to come before the headings, so that
        // they are not separated from the figure.
        c.Reserve(ReserveFor(c, stage, counter, st, pts) + 1.5 + platform::Round((t0 + yv) / w.LinePitchMm, 1));
    } else {
        c.Reserve(4);
    }
    if (counter == 1) {
        c.Blank();
        report::PrintHeading(w, Utf("４. ") + WallWord(in.WallKind) + Utf("の断面の算定"), 1, 2, 0);
        report::PrintHeading(w, Utf("４-1 掘削時の断面力"), 0, 3, 0);
    }
    c.Blank();
    const int stages = in.StageCount();
    // With four stages the titles refer to the time before the second strut, before the third,
    // before the lowest strut, and to the completed excavation.
    const QString name = stage == stages       ? Utf("掘削完了時")
                         : stage == stages - 1 ? Utf("最下段切梁設置直前")
                                               : Utf("第") + FullWidthNumber(stage + 1) + Utf("段切梁設置直前");
    c.Line(QStringLiteral("   \\F1\\C19(") + QString::number(counter) + QStringLiteral(") ") + name +
               QStringLiteral("%C%F"),
           0);
    // The counter moves on before the failure exit, so the numbering also continues after a stage
    // without a balance point.
    ++counter;
    if (!support) {
        c.Line(Utf("\\C04*** 釣り合い点が求まりませんでした ***%C\\n"), 0);
        return;
    }
    DrawStageForces(c, stage, st, pts);
    const bool small = IsShoukibo(in, c.opt);
    if (!small)
        PrintPressureLines(c, stage);
    const SectionForces& f = c.r.Forces.at(static_cast<size_t>(stage - 1));
    c.Line(Utf("最大曲げモーメント    Ｍ ") + (small ? Utf("\\:＝") : Utf("\\;＝")) +
               Fmt(f.MaxMoment, "###0.0  kN･m ") + c.Old(f.MaxMoment, "0.00", " tf･m", 1) +
               Utf("･･･ 発生点 切梁より ") + Fmt(f.MaxMomentDepth - st.StrutDepth, "0.000 m"),
           10);
    // The larger of the resultant and the diagram's shear is reported, so this number can exceed
    // the largest value written in the shear diagram.
    const double s = std::max(f.Resultant, f.MaxShear);
    c.Line(Utf("最大セン断力          Ｓ \\;＝") + Fmt(s, "###0.0  kN   ") + c.Old(s, "0.00", " tf", 1), 10);
    if (stage == stages)
        c.Blank();
}

namespace {

// Section 4-2 of either method from one row of the stress checks. The self-supporting form prints the
// section's area and the shear only under the standards whose cantilever has a shear (3, 4 and 5).
void PrintStressCheck(ChapterContext& c, const StressCheckResult& k, bool selfStanding)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const bool sheet = in.WallKind == kWallSheetPile;
    const bool smw = in.WallKind == kWallSmw;
    const bool both = w.options.BothUnit && w.options.SICnvrt != 0;
    const bool shear = !selfStanding || (in.DesignStandard >= 3 && in.DesignStandard <= 5);
    // A section below the standard's minimum is said at the section it concerns, as the calculation says it.
    const CalcMessage minimum = MinimumSectionMessage(in, c.r.ChosenCandidate);
    const int minimumLines = minimum.Text.isEmpty() ? 0 : 1;
    // The counts follow the lines printed further down, with extra room when both unit systems are
    // shown. A braced soldier pile wall with both units needs 13 + 2 lines, plus one if the
    // minimum message appears.
    if (selfStanding)
        c.Reserve((shear ? (both ? 15 : 13) : (both ? 9 : 8)) + minimumLines);
    else
        c.Reserve((sheet ? 12 : smw ? 14 : 13) + (both ? 2 : 0) + minimumLines);
    c.Blank();
    // Both callers return early for a candidate below 1, since 0 would wrap round to a huge index
    // here.
    const size_t chosen = static_cast<size_t>(c.r.ChosenCandidate - 1);
    const QString formats = QStringLiteral(" 0.00;0;0.0;0");
    const QString units = Utf(" N/mm\\U2%U; kgf/cm\\U2%U");
    if (sheet) {
        const YaitaSection& y = in.Candidates.SheetPiles.at(chosen);
        // rz is a percentage that reduces both section values: with 80, a section modulus of 1000
        // counts as 800.
        const double rz = in.Wall.rz / 100;
        report::PrintHeading(w, Utf("４-2 土留壁の応力度の照査"), 1, 3, 0);
        c.Line(Utf("・鋼矢板 ") + y.Name + Utf(" 型 使用"), 5);
        PrintMessageLine(c, minimum, 7);
        if (selfStanding) {
            c.Line(Utf("断面係数             Ｚ \\:＝") + Fmt(y.Z, "####0") + Utf(" × ") + Fmt(rz, "0.00") +
                       Utf(" ＝") + Fmt(y.Z * rz, "####0") + Utf("    cm\\U3%U"),
                   12);
        } else {
            c.Line(Utf("断面係数            Ｚ \\:＝") + Fmt(y.Z, "#####0") + Utf("  ×") + Fmt(rz, "0.00") + Utf("＝") +
                       Fmt(y.Z * rz, "#####0") + Utf("    cm\\U3%U"),
                   12);
        }
        if (selfStanding && shear) {
            c.Line(Utf("断 面 積             Ａ \\;＝") + Fmt(y.A, "###0.00") + Utf(" × ") + Fmt(rz, "0.00") +
                       Utf(" ＝") + Fmt(y.A * rz, "####0.00") + Utf(" cm\\U2%U"),
                   12);
        } else if (!selfStanding) {
            c.Line(Utf("断 面 積            Ａ \\;＝") + Fmt(y.A, "####0.00") + Utf("×") + Fmt(rz, "0.00") + Utf("＝") +
                       Fmt(y.A * rz, "#####0.00") + Utf(" cm\\U2%U"),
                   12);
        }
    } else {
        const HBeamSection& h = in.Candidates.HBeams.at(chosen);
        const QString designation = HBeamDesignation(h, 0, 1);
        report::PrintHeading(w, smw ? Utf("４-2 柱列壁の応力度の照査") : Utf("４-2 土留杭の応力度の照査"), 1, 3, 0);
        c.Line((smw ? Utf("・Ｈ鋼芯材 ") : Utf("・Ｈ鋼親杭 ")) + designation + Utf(" 使用"), 5);
        PrintMessageLine(c, minimum, 7);
        c.Line(Utf("断面係数             Ｚ \\:＝") + Fmt(h.zy, "####0.00") + Utf(" cm\\U3%U"), 12);
        // Braced walls under standards 1 and 6 take 0.85 of the full height times the web
        // thickness, other cases the web between the flanges. The sizes are in mm and the division
        // by 100 gives square centimetres. With h = 300, WT = 10 and FT = 15 the results are 25.5
        // and 27.0.
        const bool webFactor = !selfStanding && (in.DesignStandard == 1 || in.DesignStandard == 6);
        const double aw = (webFactor ? 0.85 * h.h * h.WT : (h.h - 2 * h.FT) * h.WT) / 100;
        // Writes a length without trailing zeros, so 300 mm appears as 30 and 15 mm as 1.5 in the
        // centimetre formula.
        const auto general = [](double v) { return QString::number(v, 'g', 15); };
        if (shear) {
            c.Line(Utf("ウエブ断面積         Ａw\\;＝ ") +
                       (webFactor
                            ? Utf(" 0.85･h･t ＝ ")
                            : QStringLiteral("(") + general(h.h / 10.0) + QStringLiteral(" - 2×") + general(h.FT / 10) +
                                  QStringLiteral(")×") + general(h.WT / 10) + QStringLiteral(" ＝ ")) +
                       Fmt(aw, "0.00") + Utf(" cm\\U2%U"),
                   12);
        }
        if (smw)
            c.Line(Utf("芯材間隔             ") + QChar(0xE020) + Utf(" \\:＝") + Fmt(in.Smw.CoreSpacing, "###0.000 m"),
                   12);
    }
    if (selfStanding)
        report::AdvanceLines(w, 0.5);
    c.Line(Utf("・モーメント"), 5);
    c.Line(Utf("最大曲げモーメントＭmax \\;＝") + Fmt(k.M, "####0.0 kN･m") + c.Old(k.M, "0.00", " tf･m", 1), 12);
    // For an SMW wall the formula shows the moment multiplied by the core spacing, because one
    // core carries that width of wall. The stress itself comes from the check row and is not
    // recalculated here.
    const QString sigmaLead = sheet ? (selfStanding ? Utf("曲げ応力度           σ \\;＝ Ｍmax／Ｚ ＝ ")
                                                    : Utf("曲げ応力度          σ \\;＝ Ｍmax／Ｚ ＝ "))
                              : smw ? Utf("曲げ応力度          σb \\;＝ Ｍmax・") + QChar(0xE020) + Utf("／Ｚ ＝ ")
                                    : Utf("曲げ応力度          σb \\;＝ Ｍmax／Ｚ ＝ ");
    c.Line(report::FormatCheckLine(w, 3, sigmaLead, Utf("σa＝;"), k.Sigma, k.SigmaA, formats, units, both, -1), 12);
    // The shear part is skipped in the same cases in which the smaller number of lines was
    // reserved above.
    if (!shear)
        return;
    if (selfStanding)
        report::AdvanceLines(w, 0.5);
    c.Line(Utf("・セン断力"), 5);
    const QString qLine = !sheet         ? Utf("最大セン断力      Ｑmax \\;＝") + Fmt(k.Q, "####0.0 kN")
                          : selfStanding ? Utf("最大セン断力      Ｑmax \\;＝") + Fmt(k.Q, "######0.0") + Utf(" kN")
                                         : Utf("最大セン断力     Ｑmax \\;＝") + Fmt(k.Q, "####0.0 kN");
    c.Line(qLine + c.Old(k.Q, "0.00", " tf", 1), 12);
    const QString tauLead = sheet ? (selfStanding ? Utf("セン断応力度         τ \\;＝ Ｑmax／Ａ ＝ ")
                                                  : Utf("セン断応力度        τ \\;＝ Ｑmax／Ａ ＝ "))
                            : smw ? Utf("セン断応力度         τ \\;＝ Ｑmax・") + QChar(0xE020) + Utf("／Ａw ＝ ")
                                  : Utf("セン断応力度         τ \\;＝ Ｑmax／Ａw ＝ ");
    c.Line(report::FormatCheckLine(w, 3, tauLead, Utf("τa＝;"), k.Tau, k.TauA, formats, units, both, -1), 12);
}

}  // namespace

void PrintWallStressCheck(ChapterContext& c)
{
    const CalcResults& r = c.r;
    if (r.StressChecks.empty() || r.ChosenCandidate < 1)
        return;
    const bool sheet = c.in.WallKind == kWallSheetPile;
    // A sheet pile wall uses the first row. Other walls with two rows use the one with the larger
    // bending stress, and the first if they are equal: 120 against 135 selects the second.
    const size_t row = sheet || r.StressChecks.size() < 2 || r.StressChecks[0].Sigma >= r.StressChecks[1].Sigma ? 0 : 1;
    PrintStressCheck(c, r.StressChecks[row], false);
}

void PrintSelfStandingStressCheck(ChapterContext& c)
{
    if (c.r.StressChecks.empty() || c.r.ChosenCandidate < 1)
        return;
    // The self-standing method reports the first row without comparing it with others.
    PrintStressCheck(c, c.r.StressChecks[0], true);
}

void PrintInsertableCoreCheck(ChapterContext& c)
{
    const CalcResults& r = c.r;
    // A candidate that was not chosen is treated as the first one, so the subtraction cannot wrap.
    // The test below then ends the check if the list has no such section, for instance when it is
    // empty.
    const size_t chosen = static_cast<size_t>(std::max<int>(r.ChosenCandidate, 1) - 1);
    if (chosen >= c.in.Candidates.HBeams.size())
        return;
    c.Reserve(5);
    c.Blank();
    report::PrintHeading(c.w, Utf("４-3 挿入可能芯材の照査"), 1, 3, 0);
    c.Line(Utf("・Ｈ鋼芯材 ") + HBeamDesignation(c.in.Candidates.HBeams[chosen], 0, 1) + Utf(" 使用"), 5);
    // Compares the full wall length with the longest core that can be inserted. Both are lengths
    // in metres, so the line is printed without a second unit system.
    c.Line(report::FormatCheckLine(c.w, 3, Utf("芯材全長             ") + QChar(0xE020) + Utf(" \\:＝ "),
                                   Utf("挿入限界 ") + QChar(0xE020) + Utf("\\Llimit%L＝;"), r.Embedment.WallLength,
                                   r.Embedment.InsertableCoreLength, QStringLiteral(" 0.000; 0.0"),
                                   QStringLiteral(" m"), false, 0),
           12);
}

}  // namespace dovrane
