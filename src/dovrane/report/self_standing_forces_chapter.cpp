/*
 * Prints the section forces and the displacement of a self-standing wall, each as a heading, a
 * figure and lines of formulas with their values. The results are read from the chapter context;
 * the work here is to scale them to paper, place labels and choose the formula text. Both printing
 * functions reserve page space first, stop after an error line when the balance depth is out of
 * range, then cut the stage diagram to a depth range and hand the points to the drawing helpers.
 * The helpers share one report writer whose pen and brush stay as last set, so they put back a
 * plain pen or brush before returning. UsesBetaRule decides how deep the forces figure reaches and
 * which values are printed.
 */
#include "dovrane/report/chapter_context.h"

#include "dovrane/calc/depth_list.h"
#include "dovrane/calc/design_pressure.h"
#include "dovrane/calc/self_supporting_embedment.h"
#include "dovrane/calc/self_supporting_section.h"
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

// The points of the diagram from `top` down to `bottom`.
std::vector<DiagramPoint> PointsBetween(const ChapterContext& c, double top, double bottom)
{
    // Only the first stage's diagram is read, and at() throws if there is no stage. The result is
    // empty when no point lies in the range.
    std::vector<DiagramPoint> pts;
    for (const DiagramPoint& p : c.r.StagePressures.at(0).Diagram) {
        // The 0.0001 tolerance at both ends keeps a point that lies on a limit but differs from it
        // by rounding, such as one at 2.99999 for a top of 3.
        if (p.Depth < top - 0.0001)
            continue;
        // Stopping here instead of skipping relies on the diagram being in order of increasing
        // depth.
        if (p.Depth > bottom + 0.0001)
            break;
        pts.push_back(p);
    }
    return pts;
}

// A point holds two loadings because the pressure may jump at its depth, for example at a layer
// boundary. The diagram code needs both to draw the step.
PressurePair Loading(const DiagramPoint& p)
{
    return {p.LoadingAbove, p.LoadingBelow};
}

double MomentOf(const DiagramPoint& p)
{
    return p.Moment;
}

double ShearOf(const DiagramPoint& p)
{
    return p.Shear;
}

// A pressure diagram beside the wall (side +1 right, −1 left) with its values (times `factor`) at the marked points: one label 1.27 mm below a point where
// the values above and below agree, else the one above at the point and the one below 2.54 mm lower, each
// label at least 2.54 mm below the one before.
void DrawPressureDiagram(ChapterContext& c, const std::vector<DiagramPoint>& pts, double ds, double ps, double side,
                         int colour, PressureOf value, double factor)
{
    report::ReportWriter& w = c.w;
    // One point encloses no area, and the front() and back() calls below need a point that exists.
    if (pts.size() < 2)
        return;
    if (c.opt.page.NoHatch)
        report::SetBrush(w, 1, true, colour, 24);
    else
        report::SetBrush(w, -5, true, colour, -1);
    report::SetPen(w, 1, 0, colour);
    // The outline starts on the wall line at the first depth and returns to it at the last. Each
    // interval runs from the value below its upper point to the value above its lower one, so a
    // jump becomes a horizontal step. Two points with 10 below the first and 20 above the second
    // give x values of 0, 10, 20 and 0 times the scale. The value above the first point and the
    // one below the last are not drawn.
    std::vector<double> xs{0};
    std::vector<double> ys{pts.front().Depth * ds};
    for (size_t i = 1; i < pts.size(); ++i) {
        xs.push_back(side * value(pts[i - 1]).below * ps);
        ys.push_back(pts[i - 1].Depth * ds);
        xs.push_back(side * value(pts[i]).above * ps);
        ys.push_back(pts[i].Depth * ds);
    }
    xs.push_back(0);
    ys.push_back(pts.back().Depth * ds);
    report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 12, -1);
    // The brush is put back before the labels so that the fill of the diagram does not carry over
    // to later drawing.
    report::SetBrush(w, 0, true, -1, -1);
    report::SetPen(w, 1, 0, 0);
    // The far negative start lets the first label keep its wanted place.
    double lastY = -1e9;
    const auto put = [&](double v, double y) {
        // Labels only move down, which relies on the points coming in order of depth. With labels
        // at 10 and 12.54, the next one wanted at 12.27 goes to 15.08.
        y = std::max(y, lastY + 2.54);
        // The factor changes the printed number only; the position uses the unscaled value, so the
        // label stays at the edge of the drawn diagram.
        report::DrawTextAt(w, side * (v * ps + 1.5), y, Fmt(v * factor, "###0.00").trimmed(), side > 0 ? 110 : 170,
                           true, -1);
        lastY = y;
    };
    for (size_t i = 0; i < pts.size(); ++i) {
        const DiagramPoint& p = pts[i];
        if (!IsMarkedPoint(p.Kinds))
            continue;
        // At the first and last point only the side inside the diagram counts, so both values
        // become equal and the point gets one label at most. Zero values get none.
        const double above = i == 0 ? value(p).below : value(p).above;
        const double below = i + 1 == pts.size() ? above : value(p).below;
        const double y = p.Depth * ds;
        if (std::abs(above - below) <= 0.0001) {
            if (std::abs(above) > 0.0001)
                put(above, y + 1.27);
            continue;
        }
        if (std::abs(above) > 0.0001)
            put(above, y);
        if (std::abs(below) > 0.0001)
            put(below, y + 2.54);
    }
}

// The earth, earth and water, and earth, water and surcharge outlines down to the diagram's bottom.
void DrawPressureOutlines(ChapterContext& c, const std::vector<DiagramPoint>& pts, double ds, double ps)
{
    const CalcInput& in = c.in;
    DrawPressureOutline(c.w, pts, ds, ps, 18, Earth);
    // The outline with water starts at the water level and is left out when that level is not
    // above the structure's depth.
    if (in.Structure.SuiiFlag && in.Structure.SuiiH < in.Structure.Depth) {
        DrawPressureOutline(c.w, pts, ds, ps, 9, EarthAndWater, {.top = in.Structure.SuiiH});
    }
    if (in.Surcharge.SurchargeKind >= 2)
        DrawPressureOutline(c.w, pts, ds, ps, 13, EarthWaterAndSurcharge);
}

// The dotted level lines of the marked points with their labels at least 1.69 mm apart; `skip` leaves out
// points the figure does not mark.
template <typename Skip>
void DrawPointLevels(report::ReportWriter& w, const std::vector<DiagramPoint>& pts, double ds, double xEnd, Skip skip)
{
    report::SetPen(w, 1, 6, 0);
    // One label object serves the whole loop, because the spacing depends on the labels already
    // placed.
    LevelLabels labels{1.69};
    for (const DiagramPoint& p : pts) {
        if (!IsMarkedPoint(p.Kinds) || skip(p))
            continue;
        // A point at the ground surface gets the bare line without a depth label.
        if (p.Depth > 0.0005) {
            DrawLevelLabel(w, p.Depth, ds, xEnd, labels);
        } else {
            report::PenPlot(w, 0, p.Depth * ds, 1);
            report::PenPlot(w, xEnd, p.Depth * ds, 2);
        }
    }
    report::SetPen(w, 1, 0, 0);
}

// Both sides must be zero within 0.0001; a point where loading starts or ends with a jump still
// counts as loaded.
bool NoLoading(const DiagramPoint& p)
{
    return std::abs(p.LoadingAbove) < 0.0001 && std::abs(p.LoadingBelow) < 0.0001;
}

// The load P at its point of action, `gap` mm beyond the larger loading there, with its letter `letterGap` mm
// beyond it.
void DrawLoadArrow(report::ReportWriter& w, const std::vector<DiagramPoint>& pts, double depth, double ds, double ps,
                   double gap, double size, double letterGap, const QString& letter)
{
    // The larger of the two loadings is taken so that the arrow clears the diagram even where the
    // pressure jumps at this depth.
    const double v = LargerLoadingAt(pts, depth);
    const double y = depth * ds;
    report::SetBrush(w, 1, true, 0, 0);
    report::DrawStrutMark(w, v * ps + gap, y, 1, 180, 0, size);
    report::SetBrush(w, 0, true, -1, -1);
    report::DrawTextAt(w, v * ps + letterGap, y - 1, letter, 30, false, -1);
}

// Says that the inverse trigonometric functions are in radians. It is printed only beside formulas
// that show tan⁻¹.
const QString kRadianNote = QStringLiteral("\\U*%U\\Z07\\C22ここで用いる逆三角関数の単位はＲad%C%Z");

}  // namespace

// Prints the figure of the loading and then the largest forces. Under the beta rule the figure
// ends at the excavation level and the resultant, the moment formula and β follow. Otherwise it
// reaches down to the balance point, moment and shear diagrams stand beside it, and only the two
// largest values are printed.
void PrintSelfStandingForces(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const StageResult& st = c.r.Stages.at(0);
    const EmbedmentResult& e = c.r.Embedment;
    const DisplacementResult& d = c.r.Displacement;
    const SectionForces& forces = c.r.Forces.at(0);
    const bool beta = UsesBetaRule(in);
    const std::int16_t standard = in.DesignStandard;
    const bool sheet = in.WallKind == kWallSheetPile;
    const double f = kFigureOffset;
    const double H = st.StageExcavationDepth;
    // The lowest depth of the figure, which every cut of the diagram and the failure test below
    // depend on.
    const double zb = beta ? H : st.BalanceDepth;
    const double ds = e.VerticalScaleSurcharge;
    const double ps = e.ShearScale;
    // The moment diagram is drawn at 0.7 of its scale, and its value labels must use the same ms
    // to meet the curve. The room kept for it further down is based on the full scale.
    const double ms = 0.7 * e.MomentScale;
    // Under the beta rule the wall line runs 3 mm past the excavation level to show that the wall
    // goes on below it.
    const double yb = zb * ds + (beta ? 3 : 0);
    // A depth above 98.9 is taken as no balance point found. Only the headings, the message and,
    // without the beta rule, the note on the cantilever are printed then.
    const bool failed = zb > 98.9;
    if (failed) {
        c.Reserve(4);
    } else {
        // The text lines counted here must match the branches that print them below: 2 more for χm
        // under standards 1 and 6, and 6 more for the parts of β with sheet piles. A new printed
        // line needs a change here too. For yb = 92 and a line pitch of 6 mm the figure adds
        // floor(102 / 6) = 17 lines.
        const int n = beta ? 17 + (standard == 1 || standard == 6 ? 2 : 0) + (sheet && !c.opt.BetaIKd ? 6 : 0) : 12;
        c.Reserve(platform::CInt(n + std::floor((yb + 10) / w.LinePitchMm)));
    }
    c.Blank();
    report::PrintHeading(w, Utf("４. ") + WallWord(in.WallKind) + Utf("の断面の算定"), 1, 2, 0);
    report::PrintHeading(w, Utf("４-1 壁体の断面力"), 1, 3, 0);
    if (!beta) {
        c.Line(Utf("\\n     回転モーメントの釣合い点（ｏ点）を固定端とする片持梁として計算する。"), 0);
        c.Blank();
    }
    if (failed) {
        c.Line(Utf("\\C04*** 釣合い点が求まりませんでした ***%C\\n"), 0);
        return;
    }

    // The figure.
    const std::vector<DiagramPoint> pts = PointsBetween(c, 0, zb);
    const double xr = -e.MaxDesignPassive * ps - f;
    // The left edge lies 10 mm beyond the resisting pressures but never nearer than 42 mm, plus
    // the offset f, from the wall. With f = 0, a passive width of 50 gives −60, and one of 20
    // gives −42.
    const double xl = std::min(xr - 10, -42 - f);
    // Without the beta rule there are two columns of dimensions, the full depth at xl and the
    // partial depths 5 mm further in.
    const double xd = beta ? xl : xl + 5;
    double xm = 0;
    double xs = 0;
    double xc = 65 + f;
    if (!beta) {
        xm = e.MaxDesignPressure * ps + 15 + f / 2;
        // The zero line of the shear diagram stays at least 20 mm right of the moment's, so small
        // moments do not push the two titles together.
        xs = std::max(xm + e.MaxMoment * e.MomentScale + 14 + f / 2, xm + 20 + f / 2);
        xc = xs + e.MaxShear * ps + 14 + f;
    }
    const double xR = xc + 5;
    const double yH = H * ds;
    // Subtracting the negative xl moves the origin right, which puts x = 0 on the wall line. All x
    // values below are measured from there.
    report::BeginFigure(w, report::FigureLeftOffset(w, xl, xR, 10) - xl, 4, 1);
    if (!beta) {
        report::DrawTextAt(w, xm - 5, -0.3, Utf("<ﾓｰﾒﾝﾄ図>"), 0, false, -1);
        DrawForceDiagram(w, pts, 0, xm, ms, ds, 0, yb, MomentOf);
        report::DrawTextAt(w, xs - 5, -0.3, Utf("<ｾﾝ断力図>"), 0, false, -1);
        DrawForceDiagram(w, pts, 0, xs, ps, ds, 0, yb, ShearOf);
    }
    const double hw = in.Structure.SuiiH;
    const bool waterMark = in.Structure.SuiiFlag && hw <= zb;
    // When the water level is drawn less than 2 mm below the ground surface, the ground line on
    // the left starts at −15 instead of −3.
    const bool waterLeft = waterMark && hw * ds < 2;
    if (waterMark) {
        const double v = LargerLoadingAt(pts, hw) * e.DesignPressureScale;
        const double width = report::MeasureRichText(w, Fmt(v, "0.00"), 1, 8) / platform::kTwipsPerMm;
        const double xa = beta ? 32 + f / 2 : xm;
        // The water mark is centred in the gap between the loading value at that depth and the
        // next diagram. A loading edge at 20, a text width of 8 and xa = 48 give a centre of 38
        // and a line from 32 to 44. The right end always stops 1 mm short of xa.
        const double centre = (v + width + xa) / 2;
        DrawWaterLevelLine(w, hw * ds, centre - 6, std::min(centre + 6, xa - 1), centre - 1.5, 15, 9.5);
    }
    // The filter can drop only points without loading, so a marked point that carries loading
    // always keeps its level line.
    DrawPointLevels(w, pts, ds, xc, [](const DiagramPoint& p) {
        return IsFlagBitSet(p.Kinds, kPointZero, 0) && IsFlagBitSet(p.Kinds, kPointMaxMoment, 0) && p.Depth >= 0 &&
               NoLoading(p);
    });
    DrawPressureDiagram(c, pts, ds, ps, 1, 18, Loading, 1);
    // The resisting side is cut from the excavation level down, so its first point uses the value
    // below that level. Side −1 mirrors it to the left of the wall.
    if (!beta)
        DrawPressureDiagram(c, PointsBetween(c, H, zb), ds, ps, -1, 22, Resisting, 1);

    // The wall line comes after the pressure areas so that their fill does not cover it.
    report::SetPen(w, 5, 0, 12);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, 0, yb, 2);
    DrawGroundSurface(w, xR + 10, xc, 3, true);
    report::SetPen(w, 1, 0, 0);
    report::PenPlot(w, waterLeft ? -15 : -3, 0, 1);
    report::PenPlot(w, xl - 1, 0, 2);
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, 0, yH, 1);
    report::PenPlot(w, xd - 3, yH, 2);
    report::SetPen(w, 1, 0, 81);
    report::DrawGroundHatch(w, xd + 2, yH, 3, 0.6);
    report::SetPen(w, 1, 0, 0);
    DrawDepthDimension(w, xd, yH, 0, H, yH / 2, 31);

    if (!beta) {
        // The fixed end at the balance point, its depths and the depth of the largest moment.
        if (c.opt.page.NoHatch)
            report::SetBrush(w, 1, true, 0, 15);
        else
            report::SetBrush(w, -7, true, 16, -1);
        report::SetPen(w, 1, 0, 0);
        report::DrawPolyline(w, {-3.5, 3.5, 3.5, -3.5}, {yb, yb, yb + 3, yb + 3}, 4, 12, 0);
        report::SetBrush(w, 0, true, -1, -1);
        report::DrawTextAt(w, 0, yb, Utf("ｏ"), 30, false, -1);
        report::PenPlot(w, -3.5, yb, 1);
        report::PenPlot(w, xl - 1, yb, 2);
        // The label sits midway but at least 3 mm below the excavation line. With yH = 80 and yb =
        // 84 it goes to 83, not 82.
        DrawDepthDimension(w, xd, yH, yb, zb - H, std::max((yH + yb) / 2, yH + 3), 31);
        DrawDepthDimension(w, xl, 0, yb, zb, yb / 2, 31);
        const double yM = forces.MaxMomentDepth * ds;
        report::PenPlot(w, xd + 4, yM, 1);
        report::PenPlot(w, -3, yM, 2);
        DrawDepthDimension(w, xd + 5, 0, yM, forces.MaxMomentDepth, yM / 2, 31, true);
    } else {
        // The resultant of the pressures above the excavation level at its point of action.
        const double h = forces.ResultantHeight;
        // The resultant height is measured up from the excavation level, so H = 3 and h = 1 put
        // the load at a depth of 2.
        const double yP = (H - h) * ds;
        report::PenPlot(w, xd + 4, yP, 1);
        report::PenPlot(w, 0, yP, 2);
        // A height of zero would give a dimension without length, so it is left out.
        if (h > 0.0001)
            DrawDepthDimension(w, xd + 5, yP, yH, h, (yP + yH) / 2, 31);
        report::DrawTextAt(w, xd + 6, yH, Fmt(-H, "GL+#0.000;GL-#0.000"), 0, false, -1);
        DrawLoadArrow(w, pts, H - h, ds, ps, 10, 13, 17, Utf("Ｐ"));
    }
    DrawPressureOutlines(c, pts, ds, ps);
    if (!beta) {
        // Moments and shears keep separate last positions, because they form two columns and need
        // spacing only within their own.
        double lastM = -1e9;
        double lastQ = -1e9;
        for (const DiagramPoint& p : pts) {
            if (!IsMarkedPoint(p.Kinds))
                continue;
            const double y = p.Depth * ds;
            PutSpacedValue(w, xm + p.Moment * ms + 1.5, y, p.Moment, lastM, 1.27);
            // For a negative shear the curve lies left of the zero line, so its value is written
            // just right of that line.
            PutSpacedValue(w, p.Shear < 0 ? xs + 1.5 : xs + p.Shear * ps + 1.5, y, p.Shear, lastQ, 1.27);
        }
    }
    report::EndFigure(w, 0, yb + 9);

    // The section forces.
    if (!beta) {
        c.Line(Utf("最大曲げモーメント   Ｍ \\:＝") + Fmt(forces.MaxMoment, "###0.0 kN･m") +
                   c.Old(forces.MaxMoment, "0.00", " tf･m", 1) + Utf(" ･･･ \\Z08発生点 地表より%Z ") +
                   Fmt(forces.MaxMomentDepth, "0.000 m"),
               10);
        c.Line(Utf("最大セン断力         Ｓ \\;＝") + Fmt(forces.MaxShear, "###0.0 kN  ") +
                   c.Old(forces.MaxShear, "0.00", " tf", 1),
               10);
        return;
    }
    const double p = forces.Resultant;
    c.Line(Utf("側圧合計値            Ｐ \\_05\\:＝") + Fmt(p, "###0.00 kN") + c.Old(p, "0.000", " tf", 1), 10);
    c.Line(Utf("集中荷重作用位置      ｈ \\;＝") + Fmt(forces.ResultantHeight, "###0.000 m"), 10);
    report::AdvanceLines(w, 0.5);
    // Standard 2 writes the exponent out with tan⁻¹ and so needs the radian note at once. The
    // others show βχm, and for standards 1 and 6 the next block gives the formula of χm with its
    // own note.
    c.Line(Utf("最大曲げモーメント    Ｍ \\;＝ \\/Ｐ~２β%/ \\R1  (１＋２βｈ)\\U2%U＋１%R・exp（－") +
               (standard == 2 ? Utf("tan\\U-1%U\\/１~１＋２βｈ%/)") : Utf("βχm）")),
           10);
    report::AdvanceLines(w, 0.5);
    c.Line(Utf("\\;＝") + Fmt(forces.MaxMoment, "###0.0 kN･m") + c.Old(forces.MaxMoment, "0.00", " tf･m", 1) +
               QStringLiteral("\\P000"),
           35);
    c.Line((standard == 2 ? QStringLiteral("\\^-20") + kRadianNote + QStringLiteral("\\^020") : QString()) +
               QStringLiteral("\\P999"),
           68);
    if (standard == 1 || standard == 6) {
        report::AdvanceLines(w, 0.5);
        c.Line(Utf("最大ﾓｰﾒﾝﾄの発生位置   χm\\;＝ \\/１~β %/ tan\\U-1%U（\\/１~１＋２βｈ%/）＝ ") +
                   Fmt(forces.MaxMomentDepth, "0.000 m") + QStringLiteral("\\P000"),
               10);
        c.Line(QStringLiteral("\\^-45") + kRadianNote + QStringLiteral("\\^045\\P999"), 70);
    }
    report::AdvanceLines(w, 0.5);
    const double b = d.BetaE;
    // β is held per centimetre, and the factor 100 gives it per metre: 0.005 cm⁻¹ is printed as
    // 0.500 m⁻¹.
    const QString betaValues = Fmt(b, "#0.00000") + Utf(" cm\\U-1%U ＝ ") + Fmt(b * 100, "0.000") + Utf(" m\\U-1%U");
    if (!sheet || c.opt.BetaIKd) {
        c.Line(Utf("土留材特性値          β \\;＝") + betaValues, 10);
        return;
    }
    report::AdvanceLines(w, 0.5);
    PrintBetaFraction(c, Utf("土留材特性値          β \\;＝ \\Z084%Z ───── ＝") + betaValues, 10, 31, 28);
    report::AdvanceLines(w, 0.2);
    c.Line(Utf("壁　　　　幅　　 　   Ｂ \\;＝ ") + Fmt(d.B, "####0.0  cm"), 10);
    c.Line(Utf("水平方向地盤反力係数　Ｋh\\;＝") + Fmt(d.Kh, "#######0") + Utf("  kN/m\\U3%U") +
               c.Old(d.Kh, "0.0000", " kgf/cm\\U3%U", 4),
           10);
    // The modulus is fixed text in both units and does not follow the input. The last argument of
    // Old is 0 because 2.1 is already in the older unit, whereas forces and moments pass 1 and Kh
    // passes 4.
    c.Line(
        Utf("壁体の弾性係数        Ｅ \\;＝ 2.0×10\\U5%uN/mm\\U2%U ") + c.Old(2.1, "0.0", "×10\\U6%u kgf/cm\\U2%U", 0),
        10);
    // Ri is a percentage that reduces the moment of inertia. I = 10000 and Ri = 45 are printed as
    // 10000.0 × 0.45 ＝ 4500.0.
    c.Line(Utf("壁体の断面二次ﾓｰﾒﾝﾄ   Ｉ \\;＝ ") + Fmt(d.I, "0.0") + Utf(" × ") + Fmt(in.Wall.Ri / 100, "0.00") +
               Utf(" ＝ ") + Fmt(d.I * in.Wall.Ri / 100, "0.0") + Utf(" cm\\U4%U/m"),
           10);
}

// Draws the wall above the excavation level with its loading and an exaggerated deflected shape,
// then prints δ as the sum of three parts, checks it against the allowed value and explains each
// symbol. The displacements come ready from the results; only the drawing uses adjusted copies of
// them.
void PrintSelfStandingDisplacement(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const StageResult& st = c.r.Stages.at(0);
    const EmbedmentResult& e = c.r.Embedment;
    const DisplacementResult& d = c.r.Displacement;
    const auto& v = d.SelfStanding;
    const std::int16_t standard = in.DesignStandard;
    const bool fromEo = in.Wall.KhKind == 2;
    const bool beta = UsesBetaRule(in);
    const double f = kFigureOffset;
    const double H = st.StageExcavationDepth;
    double ds = e.VerticalScaleSurcharge;
    // Shallow excavations are stretched to 65 mm on paper to leave room for the labels. H = 2 at a
    // scale of 10 would be 20 mm high, so the scale becomes 32.5. The test for H > 0 guards the
    // division.
    if (H * ds < 65 && H > 0)
        ds = 65 / H;
    // Either depth out of range stops this part, whether or not the beta rule is used.
    const bool failed = st.VirtualSupportDepth > 98.9 || st.BalanceDepth > 98.9;
    if (failed) {
        c.Reserve(4);
    } else {
        // Follows the optional lines printed below. Standard 2 with a soldier pile wall and Kh
        // derived from Eo gives 24.5 + 7 + 6 = 37.5 lines besides the figure.
        double lines = 24.5 + std::floor((H * ds + 12) / w.LinePitchMm);
        if (fromEo)
            lines += 5 + (standard == 2 ? 1 + (in.WallKind == kWallSoldierPile ? 1 : 0) : 0);
        if (standard == 2)
            lines += 4 + (fromEo ? 2 : 0);
        c.Reserve(lines);
    }
    c.Blank();
    report::PrintHeading(w, Utf("５. 変位量の計算"), 1, 2, 0);
    if (failed) {
        c.Line(Utf("\\C04*** 釣り合い点が求まりませんでした ***\\n%c"), 0);
        return;
    }

    // The figure: the wall above the excavation level, its pressures and its deflected shape.
    const double d1 = std::max(v[kSelfDelta1], 0.3);
    const double d2 = std::max(v[kSelfDelta2], 0.3);
    const double d3 = std::max(v[kSelfDelta3], 0.3);
    const double yH = H * ds;
    // Makes the three parts together 12 % of the drawn wall height. For yH = 65 and parts of 0.5,
    // 0.3 and 0.3 the scale is about 7.09, so the top moves 7.8 mm.
    const double sx = 0.12 * yH / (d1 + d2 + d3);
    const double ps = e.ShearScale;
    // Multiplies the printed pressures only, not their drawn width. A width factor that is zero or
    // negative counts as 1, which leaves the values as they are.
    const double e1 = d.WidthFactor > 0 ? d.WidthFactor : 1;
    const double h = v[kSelfHeight];
    const double xLeft = -52 - f;
    const double xRight = 60 + f;
    const std::vector<DiagramPoint> pts = PointsBetween(c, 0, H);
    report::BeginFigure(w, report::FigureLeftOffset(w, xLeft, xRight, 10) - xLeft, 7, 1);
    const double hw = in.Structure.SuiiH;
    if (in.Structure.SuiiFlag && hw <= H)
        DrawWaterLevelLine(w, hw * ds, 0, 37 + f / 2, 32 + f / 2, 15, 9.5);
    // As in the forces figure, a marked point with loading on either side is never filtered out.
    DrawPointLevels(w, pts, ds, 55 + f, [](const DiagramPoint& p) {
        return !IsFlagBitSet(p.Kinds, kPointZero, 0) && !IsFlagBitSet(p.Kinds, kPointMaxMoment, 0) && p.Depth >= 0 &&
               NoLoading(p);
    });
    DrawPressureDiagram(c, pts, ds, ps, 1, 18, Loading, e1);
    report::SetPen(w, 5, 0, 12);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, 0, yH, 2);
    DrawGroundSurface(w, xRight + 5, 55 + f - 11, 3, true);
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, 0, yH, 1);
    report::PenPlot(w, xLeft, yH, 2);
    report::SetPen(w, 1, 0, 81);
    report::DrawGroundHatch(w, xLeft + 7, yH, 3, 0.6);
    report::SetPen(w, 1, 0, 0);
    DrawDepthDimension(w, xLeft + 3, yH, 0, H, yH / 2, 31);
    const double yP = (H - h) * ds;
    if (h > 0.0001)
        DrawDepthDimension(w, xLeft + 8, yP, yH, h, (yP + yH) / 2, 31);
    report::DrawTextAt(w, xLeft + 10, yH, Fmt(-H, "GL+#0.000;GL-#0.000"), 0, false, -1);
    DrawPressureOutlines(c, pts, ds, ps);
    DrawLoadArrow(w, pts, H - h, ds, ps, 12, 8, 19, Utf("Ｐa"));

    // The wall turned about the excavation level and its deflection above it (negative x: towards the pit).
    report::SetPen(w, 2, 5, 12);
    // The straight line leaves out δ3, so its distance from the curve at the top shows the bending
    // of the wall itself.
    report::PenPlot(w, -(d1 + d2) * sx, 0, 1);
    report::PenPlot(w, -d1 * sx, yH, 2);
    // Depth below the excavation level at which the curve is drawn back to zero. It is where a
    // parabola reaching d3 over the height H would reach d1, limited to 0.3 H. Parts of 0.3 and
    // 4.8 give 0.25 H, while 0.3 and 1.2 would give 0.5 H and are cut to 0.3 H.
    const double x0 = std::min(H * std::sqrt(d1 / d3), 0.3 * H);
    std::vector<double> xs{0, -d1 * sx};
    std::vector<double> ys{(H + x0) * ds, yH};
    // Adds a point for each 0.2 m of height, with the offset d1 + d2·t + d3·t², which is d1 at the
    // excavation level and the full sum at the top. Ending just short of H keeps rounding in the
    // repeated steps from adding the top point twice, since it follows after the loop.
    for (double z = 0.2; z < H - 1e-9; z += 0.2) {
        const double t = z / H;
        xs.push_back(-(d3 * t * t + d2 * t + d1) * sx);
        ys.push_back((H - z) * ds);
    }
    xs.push_back(-(d1 + d2 + d3) * sx);
    ys.push_back(0);
    report::SetPen(w, 3, 2, 12);
    report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 11, 12);
    report::SetPen(w, 1, 0, 0);
    const double t1 = -d1 * sx;
    const double t2 = -(d1 + d2) * sx;
    const double t3 = -(d1 + d2 + d3) * sx;
    for (const double x : {0.0, t2, t3}) {
        report::PenPlot(w, x, -1, 1);
        report::PenPlot(w, x, -6, 2);
    }
    // The mark for δ1 runs far down the figure because that displacement belongs to the excavation
    // level, while the others are read at the top.
    report::PenPlot(w, t1, -6, 1);
    report::PenPlot(w, t1, yH - 10, 2);
    report::PenPlot(w, 0, -5, 1);
    report::PenPlot(w, t3, -5, 2);
    report::DrawArrow(w, 4, -5, 0, -5, 1, 0);
    report::DrawArrow(w, t3 - 4, -5, t3, -5, 1, 0);
    report::DrawArrow(w, t1, -5, t2, -5, 0, 0);
    // Each name over its part, but never over its neighbour's where the parts are narrow on paper.
    const double apart = report::MeasureTextAt(w, Utf("δ\\L3%L"), 30).width + 0.5;
    const double c1 = t1 / 2;
    // Names move left, away from the wall, until they are one name width plus 0.5 mm apart. For
    // t1, t2, t3 = −2, −4, −7 and a distance of 4, they stand at −1, −5 and −9.
    const double c2 = std::min((t1 + t2) / 2, c1 - apart);
    const double c3 = std::min((t2 + t3) / 2, c2 - apart);
    report::DrawTextAt(w, c1, -6, Utf("δ\\L1%L"), 30, false, -1);
    report::DrawTextAt(w, c2, -6, Utf("δ\\L2%L"), 30, false, -1);
    report::DrawTextAt(w, c3, -6, Utf("δ\\L3%L"), 30, false, -1);
    if (in.WallKind == kWallSmw) {
        report::DrawTextAt(
            w, 12, yH / 2,
            Utf("芯材間隔 ") + QChar(0xE020) + Utf("＝ ") + Fmt(in.Smw.CoreSpacing, "0.000") + QStringLiteral(" m"), 10,
            false, -1);
    }
    // The figure's height includes the part of the curve below the excavation level.
    report::EndFigure(w, 0, (H + x0) * ds + 5);

    // The formulas.
    const double heni = in.Wall.AllowableDisp;
    c.Line(Utf("δ＝δ\\L1%L＋δ\\L2%L＋δ\\L3%L ＝ ") +
               report::FormatCheckLine(w, 3, QString(), Utf("Ｈ×") + Fmt(heni, " 0") + Utf("%% ＝ ;"), v[kSelfDelta],
                                       v[kSelfAllowable], QStringLiteral(" 0.00"), QStringLiteral(" cm"), false, 0) +
               QStringLiteral("\\P999"),
           8);
    c.Line(Utf("ここに、  δ\\L1%L \\:： 掘削底面での変位量"), 8);
    c.Line(Utf("１＋βｈ\\P060"), 31);
    c.Line(Utf("δ\\L1%l＝──────Ｐa      \\_04＝") + Fmt(v[kSelfDelta1], "##0.00 cm") + QStringLiteral("\\P075"), 25);
    c.Line(Utf("２ＥＩβ\\U3%U\\P999"), 31);
    c.Line(Utf("δ\\L2%L \\;： 掘削底面での壁体傾斜角による変位量"), 18);
    c.Line(Utf("１＋２βｈ\\P060"), 31);
    c.Line(Utf("δ\\L2%l＝──────Ｐa・Ｈ　\\_04＝") + Fmt(v[kSelfDelta2], "##0.00 cm") + QStringLiteral("\\P075"), 25);
    c.Line(Utf("２ＥＩβ\\U2%U\\P999"), 32);
    c.Line(Utf("δ\\L3%L \\;： 掘削底面より上の壁体の片持ち梁としての変位量"), 18);
    // Standard 2 replaces the pressures by an equivalent triangular load and so shows another δ3
    // formula. The others treat Pa as a point load at height h on a cantilever of length H. P2' is
    // explained further down under the same condition.
    if (standard == 2) {
        c.Line(Utf("Ｐ\\L2%L'・Ｈ\\U4%U \\P060"), 31);
        c.Line(Utf("δ\\L3%l＝─────　　　　　 \\_04＝") + Fmt(v[kSelfDelta3], "##0.00 cm"), 25);
        c.Line(Utf("3000ＥＩ\\P999"), 32);
    } else {
        c.Line(Utf("Ｐa・\\F2ｈ\\U2%U（%F３Ｈ－ｈ）\\P060"), 31);
        c.Line(Utf("δ\\L3%l＝────────── \\_04＝") + Fmt(v[kSelfDelta3], "##0.00 cm"), 25);
        c.Line(Utf("６ＥＩ\\P999"), 36);
    }
    c.Line(Utf("Ｈ　\\;： 掘削深さ　　　　　　　　　 ＝") + Fmt(H, "####0.000 m"), 18);
    const double load = v[kSelfLoad];
    c.Line(Utf("Ｐa \\;： 側圧合計値　　　　　　　　 ＝") + Fmt(load, "####0.00  kN") + c.Old(load, "0.000", " tf", 1),
           18);
    c.Line(Utf("ｈ  \\;： 集中荷重作用位置　　　　　 ＝") + Fmt(h, "####0.000 m"), 18);
    if (standard == 2) {
        // A triangle of intensity p at its foot has a moment of p·H²/6 about that foot, which
        // gives the printed formula: ΣM = 15 and H = 3 lead to 10. The value itself is read from
        // the results and divided by 1000.
        const double p2 = v[kSelfTriangleLoad] / 1000;
        c.Line(Utf("Ｐ\\L2%L' \\;： ﾓｰﾒﾝﾄを等価とする三角形分布の掘削底面での荷重強度"), 18);
        report::AdvanceLines(w, 0.5);
        c.Line(Utf("Ｐ\\L2%L'＝ \\/6･ΣＭ~Ｈ\\U2%U%/　　　　　　\\_10＝") + Fmt(p2, "####0.00  kN  ") +
                   c.Old(p2, "0.000", " tf", 1),
               24);
        report::AdvanceLines(w, 0.5);
        c.Line(Utf("ΣＭ \\;： \\F3側圧による掘削底面回りﾓｰﾒﾝﾄ%F\\_10＝") + Fmt(load * h, "####0.00  kN･m") +
                   c.Old(load * h, "0.000", " tf･m", 1),
               18);
    }
    const double b = d.BetaE;
    const QString betaValues = Fmt(b, "##0.00000") + Utf(" cm\\U-1%U ＝") + Fmt(b * 100, " 0.000") + Utf(" m\\U-1%U");
    if (beta) {
        c.Line(Utf("β　\\;： 土留材特性値　　　　　　　 ＝") + betaValues, 18);
    } else {
        report::AdvanceLines(w, 0.4);
        PrintBetaFraction(c, Utf("β \\;： \\Z084%Z ─────　　　　　　　 ＝") + betaValues, 18, 9, 6);
        report::AdvanceLines(w, 0.2);
        c.Line((in.WallKind == kWallSoldierPile ? Utf("Ｂ \\;： 杭　　幅　　　　　　　　　 ＝")
                                                : Utf("Ｂ \\;： 壁　　幅　　　　　　　　　 ＝")) +
                   Fmt(d.B, "######0.0 cm"),
               18);
        // Built once because both branches below end with the same value, either behind the
        // formula from Eo or alone. With Eo = 3000, α = 1 and b = 0.3 that formula gives 10000.
        const QString kh = Fmt(d.Kh, "########0") + Utf(" kN/m\\U3%U") + c.Old(d.Kh, "0.0000", " kgf/cm\\U3%U", 4);
        if (fromEo) {
            c.Line(Utf("Ｅo\\;： 地盤の変形係数　　　　　　 ＝") + Fmt(d.Eo, "#####0000") + Utf(" kN/m\\U2%U") +
                       c.Old(d.Eo, "0.00", " kgf/cm\\U2%U", 2),
                   18);
            c.Line(Utf("ｂ \\;： 換算載荷幅　　　　　　　　 ＝") + Fmt(in.Wall.BB, "########0 m") +
                       c.OldCentimetres(in.Wall.BB),
                   18);
            c.Line(Utf("α \\;： 測定方法に対する補正係数　 ＝") + Fmt(in.Wall.Alpha, "########0"), 18);
            c.Line(Utf("Ｋh\\;： 水平方向地盤反力係数"), 18);
            report::AdvanceLines(w, 0.4);
            c.Line(Utf("\\; 　 \\/1~0.3%/･α･Ｅo･(\\/ｂ~0.3%/)\\U-3/4%U     ＝") + kh, 18);
            report::AdvanceLines(w, 0.6);
        } else {
            c.Line(Utf("Ｋh\\;： 水平方向地盤反力係数　　　 ＝") + kh, 18);
        }
    }
    c.Line(Utf("Ｅ  \\;： 壁体の弾性係数　　　　　　 ＝ 2.0×10\\U5%uN/mm\\U2%U ") +
               c.Old(2.1, "0.0", "×10\\U6%ukgf/cm\\U2%U", 0),
           18);
    // Sheet piles show the reduction by Ri and the result per metre of wall; other walls show the
    // plain value. The figure comes from CandidateI, whereas the forces part prints I.
    const QString inertia = in.WallKind == kWallSheetPile
                                ? Fmt(d.CandidateI, "#####0.0").trimmed() + Utf(" × ") + Fmt(in.Wall.Ri / 100, "0.00") +
                                      Utf(" ＝ ") + Fmt(d.CandidateI * in.Wall.Ri / 100, "#####0.0").trimmed() +
                                      Utf(" cm\\U4%U/m")
                                : Fmt(d.CandidateI, "#####0.0") + Utf(" cm\\U4%U");
    c.Line(Utf("Ｉ  \\;： 壁体の断面二次モーメント　 ＝ ") + inertia + QStringLiteral("\\P999"), 18);
}

}  // namespace dovrane
