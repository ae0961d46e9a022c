/*
 * Writes the cover, the list of design conditions and the plan figure of the shaft. The conditions
 * are numbered by a counter shared through the context, since some items appear for certain
 * projects only, and lines are reserved ahead of the later blocks to keep them together on a page.
 * The plan is drawn to a whole-number scale around the shaft's centre, working inwards from the
 * ring to beams, wales and struts, each placed from the space the part before has left. A circular
 * shaft gets just the ring and its diameter.
 */
#include "drawing/core/annotation_format.h"
#include "halvren/calc/ring_check.h"
#include "halvren/report/chapter_context.h"
#include "report/core/report_layout.h"
#include "platform/canvas/canvas.h"
#include "platform/vb/numbers.h"
#include "report/core/report_cover.h"
#include "report/core/report_figures.h"
#include "report/core/rich_text.h"

#include <cmath>

namespace halvren {

namespace {

void PrintPlanFigure(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const ShaftInputData& d = c.data;
    const PlateCalcResults& r = c.results;
    const bool oval = c.IsOval();
    // Scale in mm per metre, cut to a whole number so that the plan fits 40 mm across and, if
    // oval, 100 mm along. For 3 m by 6 m: min(16.7, 13) = 13, so rr is 19.5 and e is 39.
    const double s = oval ? std::trunc(std::min(100.0 / d.Chki, std::trunc(40.0 / d.Tnki))) : std::trunc(40.0 / d.Tnki);
    const double rr = d.Tnki * s / 2;
    const double e = oval ? d.Chki * s / 2 : rr;
    // Half the length of the straight sides, and so the distance of the arc centres from the
    // middle. It is 0 for a circle.
    const double straight = e - rr;
    // o is the offset of the struts beyond the arc centres at drawing scale; v scales section
    // sizes, which are in millimetres, where s scales metres.
    const double o = d.HariL * s;
    const double v = s / 1000;

    for (int i = 0; i < (d.OndoN <= 0 ? 3 : 2); ++i)
        c.Adv(0);
    const double leftOffset = FigureLeft(w, 2 * e + 20);
    // Leaves room above the ring for the title, and for an oval also for the rows of dimensions
    // that reach up to -rr - 20.
    const double originY = oval ? rr + 30 : rr + 20;
    const double top = oval ? -rr - 20 : -rr;
    // From the title's box (about 5.5 mm above its text) down to the outer ring line.
    report::KeepFigureOnPage(w, originY + top - 8 - 5.5, originY + rr + 1);
    report::BeginFigure(w, leftOffset + 20 + e, originY, 1);
    report::DrawTextAt(w, 0, top - 8, Utf("\\F1\\B計画平面図%B%F"), 30, false, -1);

    report::SetPen(w, 3, 0, 19);
    for (double radius : {rr, rr + 0.6}) {
        report::DrawArc(w, -straight, 0, radius, 90, 270, false);
        report::DrawArc(w, straight, 0, radius, 270, 90, false);
    }
    if (oval) {
        for (double y : {-rr, -(rr + 0.6), rr, rr + 0.6}) {
            report::PenPlot(w, -straight, y, 1);
            report::PenPlot(w, straight, y, 2);
        }
        const double lambda = r.BeamSpacing;
        report::SetPen(w, 1, 0, 12);
        drawing::SectionSizes beam;
        drawing::FormatSectionName(r.BeamMember, &beam);
        // The outline is built once around its own origin and then stroked at each beam position,
        // turned to opposite sides for the two walls.
        const auto beamOutline =
            drawing::BuildSectionOutline(1, 0, 0, 0, beam.H * v, beam.B * v, beam.Tw * v, beam.Tf * v, 0);
        for (int k = 0; k < d.NTBr; ++k) {
            const double x = -straight + lambda * k * s;
            StrokeOutline(w, beamOutline, x, -(rr - 0.1), 90);
            StrokeOutline(w, beamOutline, x, rr - 0.1, -90);
        }
        // f is the half width still free inside the ring, with gaps of 0.1 mm between the parts.
        // With rr = 19.5 and a beam 150 mm high at scale 13: 19.5 - 0.1 - 1.95 - 0.1 = 17.35.
        double f = rr - 0.1 - beam.H * v - 0.1;
        // The plan shows the wale and strut sections of level 1, the highest bracing level; other
        // levels may have different ones.
        const LevelResult& level1 = r.Levels[1];
        drawing::SectionSizes strut;
        // Needed before the wales are drawn, because their length includes the width of the strut.
        drawing::FormatSectionName(level1.StrutMember, &strut);
        if (c.HasWales()) {
            drawing::SectionSizes wale;
            drawing::FormatSectionName(level1.WaleMember, &wale);
            // The wale reaches from the outer edge of one strut to the outer edge of the other, so
            // half a strut width is added at both ends.
            const double length = 2 * straight + 2 * o + strut.B * v;
            const auto waleOutline =
                drawing::BuildSectionOutline(2, 0, 0, 0, wale.H * v, wale.B * v, wale.Tw * v, wale.Tf * v, length);
            const double x0 = -straight - o - strut.B * v / 2;
            StrokeOutline(w, waleOutline, x0, -(f - wale.H * v / 2), 0);
            StrokeOutline(w, waleOutline, x0, f - wale.H * v / 2, 0);
            // Must follow the wale drawing, which still uses the old f. A wale 200 mm high takes
            // another 2.7 mm in the example above, leaving 14.65.
            f = f - wale.H * v - 0.1;
        }
        // The strut is 2f long and therefore fills exactly the space left between the wales, or
        // between the beams where there are no wales.
        const auto strutOutline =
            drawing::BuildSectionOutline(3, 0, 0, 0, strut.H * v, strut.B * v, strut.Tw * v, strut.Tf * v, 2 * f);
        for (double x : {-(straight + o), straight + o}) {
            StrokeOutline(w, strutOutline, x, -f, 90);
            report::SetPen(w, -999, 1, -999);
            // Strokes the same points again with another pen style and its own digits. The digits
            // are fixed text while the points come from BuildSectionOutline, so a change in that
            // outline's order of points must be followed here.
            drawing::SectionOutline hidden;
            hidden.points = strutOutline.points;
            hidden.digits = QStringLiteral("000001212");
            StrokeOutline(w, hidden, x, -f, 90);
            report::SetPen(w, -999, 0, -999);
        }
        report::SetPen(w, 1, 0, 0);

        // Dimensions in millimetres.
        for (double y : {rr + 0.3, -(rr + 0.3)}) {
            report::PenPlot(w, -straight - 8, y, 1);
            report::PenPlot(w, -20 - e, y, 2);
        }
        report::DrawArrow(w, -19 - e, -(rr + 0.3), -19 - e, rr + 0.3, 0, 0);
        report::DrawNumberAt(w, -19 - e, 0, d.Tnki * 1000, QStringLiteral("####0"), 31, false);
        for (double x : {-(e + 0.3), e + 0.3}) {
            report::PenPlot(w, x, -8, 1);
            report::PenPlot(w, x, -rr - 20, 2);
        }
        report::DrawArrow(w, -(e + 0.3), -rr - 19, e + 0.3, -rr - 19, 0, 0);
        report::DrawNumberAt(w, 0, -rr - 19, d.Chki * 1000, QStringLiteral("####0"), 30, false);

        std::vector<double> marks;
        // The last mark is set to the arc centre itself rather than computed from the spacing, so
        // the chain ends exactly there. With fewer than two beams there is one mark and no spacing
        // is drawn.
        for (int k = 0; k <= d.NTBr - 2; ++k)
            marks.push_back(-straight + lambda * k * s);
        marks.push_back(straight);
        for (double x : marks) {
            report::PenPlot(w, x, -rr - 1.6, 1);
            report::PenPlot(w, x, -rr - 13, 2);
        }
        report::DrawArrow(w, -(e + 0.3), -rr - 12, -straight, -rr - 12, 0, 0);
        report::DrawTextAt(w, (-(e + 0.3) - straight) / 2, -rr - 12, Fmt(d.Tnki / 2 * 1000, "0"), 30, false, -1);
        report::DrawArrow(w, straight, -rr - 12, e + 0.3, -rr - 12, 0, 0);
        report::DrawTextAt(w, (straight + e + 0.3) / 2, -rr - 12, Fmt(d.Tnki / 2 * 1000, "####0"), 30, false, -1);
        const QString label = SpacingLabel(lambda);
        // SpacingLabel puts markup into the text just when it has decimals, so a backslash tells
        // the two forms apart.
        const bool hasDecimals = label.contains(u'\\');
        double previousEnd = -1e9;
        bool previousBelow = false;
        for (size_t k = 0; k + 1 < marks.size(); ++k) {
            report::DrawArrow(w, marks[k], -rr - 12, marks[k + 1], -rr - 12, 0, 0);
            const double mid = (marks[k] + marks[k + 1]) / 2;
            const double width = report::MeasureRichText(w, label, 1) / platform::kTwipsPerMm;
            // A label that would run into the last one above the line goes below it, and the one
            // after that goes above again. With spacings of 10 mm and labels 12 mm wide, the first
            // ends at 11 and the second would begin at 9, so it moves below.
            const bool below = !previousBelow && mid - width / 2 < previousEnd;
            if (below) {
                // Labels with raised decimals are set 0.5 mm lower to keep clear of the dimension
                // line.
                report::DrawTextAt(w, mid, hasDecimals ? -rr - 10.5 : -rr - 11, label, 60, false, -1);
            } else {
                report::DrawTextAt(w, mid, -rr - 12, label, 30, false, -1);
                // Updated just for labels above the line, as these are the ones the next label is
                // tested against.
                previousEnd = mid + width / 2;
            }
            previousBelow = below;
        }
        if (d.HariL > 0) {
            for (double sign : {-1.0, 1.0}) {
                report::PenPlot(w, sign * (straight + o), -rr + beam.H * v - 1, 1);
                report::PenPlot(w, sign * (straight + o), -rr - 6, 2);
                report::DrawArrow(w, sign * (straight + o), -rr - 5, sign * straight, -rr - 5, 0, 0);
                report::DrawNumberAt(w, sign * (straight + o / 2), -rr - 5, d.HariL * 1000, QStringLiteral("0"), 30,
                                     false);
            }
        }
    } else {
        // Dividing by √2 gives the x and y parts of a 45° arrow whose ends lie on the middle of
        // the ring line.
        const double a = (rr + 0.3) / std::sqrt(2.0);
        report::SetPen(w, 1, 0, 0);
        report::DrawArrow(w, -a, a, a, -a, 0, 0);
        report::DrawNumberAt(w, 0, 0, d.Tnki * 1000, QStringLiteral("####0"), 32, false);
    }
    report::SetPen(w, 1, 0, 0);
    report::EndFigure(w, 0, 0);
}

}  // namespace

void PrintCoverAndConditions(ChapterContext& c)
{
    const ShaftInputData& d = c.data;
    const OptionSettings& o = c.options;
    const bool oval = c.IsOval();
    report::PrintReportCover(c.w, report::ReportCover{Utf("ライナープレート設計計算書"), 28, 2, 0, 0});

    PrintHeading(c.w, Utf("１. 設計条件"), 1, 2, 0);
    c.Line(
        Utf("(1) 形   　　   状            ") + Utf("  ") + (d.Type == 1 ? Utf("小判型") : Utf("円形")) + Utf("\\P120"),
        5);
    c.Adv(0);
    c.Line(Utf("(2) 立  坑  寸  法              直    径  Ｄ\\:＝") + Fmt(d.Tnki, "##0.000 m"), 5);
    if (oval)
        c.Line(Utf("    　 　　　 　　 　           長　　さ  Ｌ\\;＝") + Fmt(d.Chki, "##0.000 m"), 5);
    c.Line(Utf("    　 　　　 　　 　           深　　さ  Ｈ\\;＝") + Fmt(d.Dpth, "##0.000 m"), 5);
    if (d.TpSpc != 0)
        c.Line(Utf("       　　　             立坑上面の深度  ｈ\\;＝") + Fmt(d.TpSpc, "##0.000 m"), 5);
    if (oval && c.concreteSupport)
        c.Line(Utf("     　 　　　　　          基礎ｺﾝｸﾘｰﾄ厚  ｔ\\;＝") + Fmt(d.KsCnT, "##0.000 m"), 5);
    c.Adv(0);
    c.Line(Utf("(3) 土  質　条  件      \\_03") + (c.water ? Utf("湿潤単位体積重量") : Utf("　　単位体積重量")) +
               Utf(" γ\\Lt%l\\;＝") + Fmt(d.Gamma, "##0.0  ") + Utf("kN/m\\U3%U") +
               c.Old(d.Gamma, QStringLiteral(".00"), Utf(" tf/m\\U3%U"), 1),
           5);
    c.Line(Utf(" 　　　　　　　　　　　　   \\_06静止土圧係数  Ｋ\\;＝") + Fmt(d.DoatK, "##0.00"), 5);
    c.Adv(0);

    // Counts the lines taken up so far. The two additions must keep the same conditions as the
    // optional lines for shaft top and concrete thickness printed above.
    int used = oval ? 18 : 17;
    if (d.TpSpc != 0)
        ++used;
    if (oval && c.concreteSupport)
        ++used;
    report::ReserveLines(c.w, -(used + 2));

    // Items (1) to (3) have their numbers in the text, so the counter starts at 3 and the next
    // label is (4), whichever item that is.
    c.itemCounter = 3;
    if (c.water) {
        report::ReserveLines(c.w, 4);
        c.Line(NextItemLabel(c.itemCounter) + Utf(" 地 下 水 条 件　　              水位 ｈ\\Lw%L\\;＝") +
                   Fmt(d.SuiiH, "##0.000 m"),
               5);
        // The unit weight the water pressures are calculated with.
        const double gw = WaterPressureUnitWeight(o);
        c.Line(Utf("                  　    水の単位体積重量 γ\\Lw%L\\;＝ ") + Fmt(gw, "0.0") + Utf("  kN/m\\U3%U") +
                   c.Old(gw, QStringLiteral(".00"), Utf(" tf/m\\U3%U"), 1) + Utf("\\Z08(水圧計算用)%Z"),
               5);
        // The second unit weight of water, used for the weight of soil under water. It is an input
        // of its own and may differ from the one for the water pressure.
        c.Line(Utf("                        　　  〃　  　　 γ\\Lw%L'\\;＝") + Fmt(d.SuiGm, "##0.0  ") +
                   Utf("kN/m\\U3%U") + c.Old(d.SuiGm, QStringLiteral("0.00"), Utf(" tf/m\\U3%U"), 1) +
                   (o.BothUnit ? Utf("\\Z08(水中単位重量算出用)%Z") : Utf("\\Z08(土の水中単位体積重量算出用)%Z")),
               5);
        c.Adv(0);
    }
    report::ReserveLines(c.w, 2);
    c.Line(NextItemLabel(c.itemCounter) + Utf(" 上  載　荷  重   　　　　　           ω\\;＝") + Fmt(d.JosiW, "##0.0") +
               Utf("  kN/m\\U2%U") + c.Old(d.JosiW, QStringLiteral(".00"), Utf(" tf/m\\U2%U"), 1),
           5);
    c.Adv(0);
    // Temperature force acts on the struts, which a circular shaft doesn't have, so the item
    // appears for an oval with a positive value.
    if (oval && d.OndoN > 0) {
        report::ReserveLines(c.w, 2);
        c.Line(NextItemLabel(c.itemCounter) + Utf(" 温度変化による切梁軸力   　　　      ΔＮ\\;＝") +
                   Fmt(d.OndoN, "  ##0") + Utf("  kN") + c.Old(d.OndoN, QStringLiteral(".0"), Utf(" tf"), 1),
               5);
        c.Adv(0);
    }
    report::ReserveLines(c.w, c.concreteSupport ? 5 : 4);
    c.Line(NextItemLabel(c.itemCounter) + Utf(" 許 容 応 力 度        　　ﾗｲﾅｰﾌﾟﾚｰﾄ σ\\Lpa%L\\;＝ ") +
               Fmt(c.PlateAllowable, "##0.0") + Utf(" N/mm\\U2%U") +
               c.Old(c.PlateAllowable, QStringLiteral("###0"), Utf(" kgf/cm\\U2%U"), -1),
           5);
    if (oval) {
        c.Line(Utf("　　　　                     ") + (o.SgaDown ? Utf("鋼材(上限)") : Utf("鋼      材")) +
                   Utf(" σ\\Lsa%l\\;＝ ") + Fmt(c.SteelAllowable, "##0.0") + Utf(" N/mm\\U2%U") +
                   c.Old(c.SteelAllowable, QStringLiteral("###0"), Utf(" kgf/cm\\U2%U"), -1),
               5);
        if (c.concreteSupport) {
            c.Line(Utf("　　　                       基礎ｺﾝｸﾘｰﾄ σ\\Lca%L\\;＝ ") + Fmt(d.sgca, "##0.0") +
                       Utf(" N/mm\\U2%U") + c.Old(d.sgca, QStringLiteral("###0"), Utf(" kgf/cm\\U2%U"), -1),
                   5);
        }
        report::ReserveLines(c.w, 2);
    }
    c.Adv(0);

    // Splits Young's modulus for printing: log10 of 200000 is 5.3, cut to 5, which leaves 2.0 and
    // prints 2.0×10⁵.
    const int exponent = static_cast<int>(std::trunc(std::log10(200000.0)));
    const QString mantissa = Fmt(200000.0 / std::pow(10.0, exponent), "0.0");
    c.Line(NextItemLabel(c.itemCounter) + Utf(" ヤ ン グ 係 数    　    　　　　　    Ｅ \\;＝ ") + mantissa +
               Utf("×10\\U") + QString::number(exponent) + Utf("%U N/mm\\U2%U") +
               c.Old(2.1, QStringLiteral("0.0"), Utf("×10\\U 6%U kgf/cm\\U2%U"), 0),
           5);
    c.Adv(0);

    // Without ground water one more remark is printed, so one more line is reserved.
    report::ReserveLines(c.w, c.water ? 2 : 3);
    c.Line(NextItemLabel(c.itemCounter) + Utf("そ の 他"), 5);
    if (!c.water)
        c.Line(Utf("・ 水圧は考慮しない"), 10);
    c.Line(Utf("・ 地震時の検討は行わない。"), 10);
    c.Line(Utf("・ 土圧は等圧に作用するものとする。"), 10);
    c.Line(Utf("・ 土圧は 15 m 以深で一定とする。"), 10);
    // The remark on lease members names the wales too, but just for a project that has them.
    if (oval && d.HKBzKd == 2) {
        c.Line(
            Utf("・ ") + (c.HasWales() ? Utf("腹起し、") : QString()) + Utf("切梁材のH-200以上はリース材を使用する。"),
            10);
    }
    PrintPlanFigure(c);
}

}  // namespace halvren
