/*
 * Writes the calculation chapter of the vertical beam: a scaled figure of loads, reactions and
 * moments, then the load, the section forces and the stress check as formulas with their numbers.
 * The results come finished from PlateCalcResults; the code here adds drawing scales, unit changes
 * and the pressures at the figure's depths, which PressureAt works out again. Level slots count
 * downwards from 0 at the shaft top while the printed letters run upwards, so text and figure both
 * take letters from the same helpers. The chapter draws its figure first and later jumps back up
 * the page through kept writer states, so the order of printing matters.
 */
#include "drawing/core/annotation_format.h"
#include "halvren/report/chapter_context.h"
#include "report/core/report_layout.h"
#include "platform/vb/numbers.h"
#include "report/core/check_line.h"
#include "report/core/report_figures.h"
#include "report/core/report_writer.h"

#include <algorithm>
#include <cmath>

namespace halvren {

namespace {

// Supports are lettered from the bottom: the lowest level Ａ, the shaft top the letter after the highest.
QString FullLetter(const PlateCalcResults& r, int slot)
{
    // With LevelSlotCount 3, slot 3 gives Ａ, slot 1 gives Ｃ and slot 0 gives Ｄ. A slot above the
    // count would fall on a character before Ａ, as nothing is clamped here.
    return QString(QChar(0xFF21 + r.LevelSlotCount - slot));
}

QString HalfLetter(const PlateCalcResults& r, int slot)
{
    // Must use the same arithmetic as FullLetter: the half-width letter is the subscript in
    // formulas whose sentences name the same support with the full-width one.
    return QString(QChar(u'A' + r.LevelSlotCount - slot));
}

// The printer state with its position, kept apart from the writer's one saved state.
report::ReportState KeepState(report::ReportWriter& w)
{
    report::SavePrinterState(w, 128, true);
    report::ReportState state;
    report::GetReportState(w, state);
    return state;
}

// Counterpart of KeepState. States are held by value, so the chapter can keep two at once: one
// from before the formulas to go back to, and one from after them to go on from.
void ReturnToState(report::ReportWriter& w, const report::ReportState& state)
{
    report::SetReportState(w, state);
    report::SavePrinterState(w, 256, true);
}

const LevelResult& Level(const PlateCalcResults& r, int slot)
{
    // Clamping keeps the array access in range, but a slot that is out of range silently reads the
    // first or last level instead of failing.
    return r.Levels[static_cast<size_t>(std::clamp(slot, 0, kLevelSlots - 1))];
}

void PrintBeamFigure(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const ShaftInputData& d = c.data;
    const PlateCalcResults& r = c.results;
    const double H = d.Dpth;
    const double h = d.TpSpc;
    const double hw = d.SuiiH;
    const int zones = std::clamp<int>(d.PlateZoneCount, 1, kRingSlots);
    const double pn = r.Rings[static_cast<size_t>(zones - 1)].Pressure;
    // Scales of the figure in mm per unit: e makes the depth H 100 mm tall, f draws the load of
    // the lowest pressure zone 25 mm wide, and g draws BeamMoment 16 mm wide. With H = 20 m, e is
    // 5 mm per metre.
    const double e = platform::CheckedDivide(100, H);
    const double f = platform::CheckedDivide(25, pn * r.MaxReaction);
    const double g = platform::CheckedDivide(16, r.BeamMoment);
    // xh is the axis of the moment diagram and xl the column where the depth lines end. Both are
    // mm to the right of the wall line at x = 0.
    const double xh = 45;
    const double xl = 73;
    const int slotCount = std::clamp<int>(r.LevelSlotCount, 0, kLevelSlots - 1);

    // The origin lies 38 mm inside the figure's left edge because the beam, the struts and the
    // dimensions are drawn at negative x. Depths grow downwards as positive y.
    report::BeginFigure(w, FigureLeft(w, 136) + 38, 4, 1);
    const double a = std::max(h, 0.0);
    std::int16_t count = 0;
    std::vector<double> list;
    // Collects the depths where the load line can bend: shaft top, water level, bracing levels, 15
    // m, where the earth pressure stops growing, and the bottom. Order and repeats don't matter
    // here, since SortedUniqueDepths sorts and merges them.
    AppendValue(count, list, a);
    if (c.water)
        AppendValue(count, list, hw);
    for (int i = 1; i <= slotCount; ++i)
        AppendValue(count, list, Level(r, i).Depth);
    if (c.water)
        AppendValue(count, list, hw);
    if (H > 15)
        AppendValue(count, list, 15);
    AppendValue(count, list, H);
    const std::vector<double> depths = SortedUniqueDepths(list);
    std::vector<double> total(depths.size());
    std::vector<double> earth(depths.size());
    for (size_t i = 0; i < depths.size(); ++i) {
        double water = 0;
        // Multiplying the pressure by MaxReaction turns it into the load on the beam, the same
        // product that the text prints as Ｐi ＝ Ｒmax・Ph. The earth share is kept apart for the
        // second line below.
        total[i] = PressureAt(c, depths[i], earth[i], water) * r.MaxReaction;
        earth[i] *= r.MaxReaction;
    }

    report::SetPen(w, 1, 0, 0);
    DrawPressureBlock(c, depths, total, f, e, 0, a * e, 0, 24);
    std::vector<double> xs;
    std::vector<double> ys;
    // Draws the earth share alone over the block of the total load. The 0.0001 m margin keeps the
    // point at hw itself in the line when rounding has moved it slightly.
    if (c.water || H > 15) {
        report::SetPen(w, -999, 1, -999);
        xs.clear();
        ys.clear();
        for (size_t i = 0; i < depths.size(); ++i) {
            if (depths[i] > hw - 0.0001) {
                xs.push_back(earth[i] * f);
                ys.push_back(depths[i] * e);
            }
        }
        if (!xs.empty())
            report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 11, -1);
        report::SetPen(w, -999, 0, -999);
    }
    DrawDepthLines(c, depths, e, xl);

    // The wall line changes pen at the shaft top: thin from ground level down to h, thick from h
    // to H. With h = 0 the thin part has no length.
    report::SetPen(w, 1, 0, 81);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, 0, h * e, 2);
    report::SetPen(w, 5, 0, 19);
    report::PenPlot(w, 0, H * e, 2);
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, xl + 10, 0, 2);
    report::SetPen(w, 1, 0, 0);
    report::DrawGroundHatch(w, xl - 11, 0, 3, 0.6);
    report::DrawTextAt(w, xl - 11, 0, Utf(" GL"), 0, false, 0);

    report::SetPen(w, 1, 0, 12);
    StrokeOutline(w, drawing::BuildSectionOutline(2, 2, 0, 0, 1.2, 1.2, 0.1, 0.1, (H - h) * e), -0.4, h * e, 90);
    // Uses the same 5 mm limit as DrawWaterLevel, which then puts its mark left of the wall. The
    // two limits must stay equal, or the line at ground level runs through the mark.
    const bool waterNearTop = c.water && hw * e < 5;
    if (c.water)
        DrawWaterLevel(c, hw * e, 30, 25);
    report::SetPen(w, 1, 0, 0);
    // Starting at 0.30 puts the first label at least 1.57 mm down, and each later one at least
    // 1.27 mm below the label before. Points at 0 and 2 mm get labels at 1.57 and 2.84 mm.
    double previous = 1.57 - 1.27;
    for (size_t i = 0; i < depths.size(); ++i) {
        const double y = std::max(depths[i] * e, previous + 1.27);
        report::DrawNumberAt(w, total[i] * f + 1.5, y, total[i], QStringLiteral("###0.00"), 110, true);
        previous = y;
    }
    report::DrawTextAt(w, 1, H * e + 1, Utf("\\P999《側 圧》"), 20, false, 0);

    // Starts at -15 when the water mark is on this side, since that mark's line reaches out to
    // -10.5.
    report::PenPlot(w, waterNearTop ? -15 : -2, 0, 1);
    report::PenPlot(w, -39, 0, 2);
    if (h > 0) {
        report::PenPlot(w, -2, h * e, 1);
        report::PenPlot(w, -39, h * e, 2);
    }
    int marker = 0;
    // The chain of dimensions starts at the shaft top, or at ground level if h is not positive,
    // and then runs from level to level.
    double above = a;
    for (int i = 1; i <= slotCount; ++i) {
        const double di = Level(r, i).Depth;
        report::SetPen(w, 1, 0, 0);
        report::PenPlot(w, -9, di * e, 1);
        report::PenPlot(w, -32, di * e, 2);
        report::DrawStrutMark(w, -1.8, di * e, 1, 0, 12, 3);
        report::SetPen(w, 1, 0, 0);
        report::DrawArrow(w, -31, di * e, -31, above * e, 0, 0);
        // marker carries over from one level to the next, so that labels too long for their arrow
        // can change sides. Resetting it inside the loop would break that.
        const int code = LevelLabelCode(di - above, std::abs(di - above) * e, marker);
        report::DrawNumberAt(w, -31, (di + above) / 2 * e, (di - above) * 1000, QStringLiteral("####0"), code, false);
        above = di;
    }
    report::DrawTextAt(w, -2, Level(r, 0).Depth * e, FullLetter(r, 0), 40, false, 19);
    for (int i = 1; i <= slotCount; ++i) {
        const LevelResult& l = Level(r, i);
        report::DrawTextAt(w, -2, l.Depth * e + 2.5, FullLetter(r, i), 80, false, 19);
        const int code = i == slotCount ? 140 : 170;
        // The unit first: the reaction's box then covers the foot of the unit's box, not its own digits.
        report::DrawTextAt(w, -7, l.Depth * e - 2.5, Utf("kN/m"), code, true, -1);
        report::DrawTextAt(w, -9, l.Depth * e,
                           Utf("Ｒ\\L") + r.MaxReactionAt + HalfLetter(r, i) + Utf("%L＝") + Fmt(l.Reaction, "0.00"),
                           code, true, -1);
    }
    DrawDepthDimensions(c, -38, e, -43, -29);

    xs.clear();
    ys.clear();
    // DiagramCount is capped by the real size of the array, so a count that is too large can't
    // read past its end.
    const int points = std::min<int>(r.DiagramCount, static_cast<int>(r.Diagram.size()));
    for (int k = 0; k < points; ++k) {
        // A positive moment is drawn to the left of the axis and a negative one to the right.
        xs.push_back(xh - r.Diagram[static_cast<size_t>(k)].Moment * g);
        ys.push_back(r.Diagram[static_cast<size_t>(k)].Depth * e);
    }
    // Two points on the axis, at the bottom and at the shaft top, close the curve into an area
    // that can be filled.
    xs.insert(xs.end(), {xh, xh});
    ys.insert(ys.end(), {H * e, a * e});
    report::SetBrush(w, 1, true, 15, 15);
    // The same points are drawn twice, first with the fill and then with the brush reset, so that
    // the outline lies over the filled area.
    report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 12, 15);
    report::SetBrush(w, 0, true, 0, -1);
    report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 12, 0);

    // Starts at level 2 because a span needs a level above it; the part above level 1 is a
    // cantilever and is labelled separately below.
    for (int i = 2; i <= slotCount; ++i) {
        const LevelResult& l = Level(r, i);
        // SpanMomentPos is measured down from the upper level, while the dimension gives the
        // distance up from the lower one. For levels at 2.0 and 5.0 m and a position of 1.7 m, the
        // mark is at 3.7 m and the dimension reads 1300.
        const double ym = (Level(r, i - 1).Depth + l.SpanMomentPos) * e;
        const double length = std::abs(l.SpanMoment) * g;
        report::PenPlot(w, xh, ym, 1);
        report::PenPlot(w, xh + length, ym, 2);
        report::DrawNumberAt(w, xh + length + 1.5, ym, std::abs(l.SpanMoment), QStringLiteral("0.00"), 110, true);
        for (double y : {ym, l.Depth * e}) {
            report::PenPlot(w, xh - 1, y, 1);
            report::PenPlot(w, 39, y, 2);
        }
        report::DrawArrow(w, 40, ym, 40, l.Depth * e, 0, 0);
        report::DrawNumberAt(w, 40, (ym + l.Depth * e) / 2, (l.Span - l.SpanMomentPos) * 1000, QStringLiteral("####0"),
                             131, false);
    }
    if (slotCount >= 1) {
        const double first = Level(r, 1).Depth;
        // Searches upwards for the last diagram point above level 1, which gives the cantilever
        // moment. This relies on the points being stored in order of depth.
        for (int k = points - 1; k >= 0; --k) {
            const DiagramPoint& p = r.Diagram[static_cast<size_t>(k)];
            if (p.Depth < first) {
                // The number is left out if its bar is 1 mm or shorter. With BeamMoment 20, g is
                // 0.8 mm per unit, so a moment of 1.2 makes 0.96 mm and gets no label.
                if (std::abs(p.Moment) * g > 1) {
                    report::DrawNumberAt(w, xh - std::abs(p.Moment) * g - 1, p.Depth * e, std::abs(p.Moment),
                                         QStringLiteral("0.00"), 170, true);
                }
                break;
            }
        }
    }
    report::DrawTextAt(w, xh, H * e + 1, Utf("\\P999《ﾓｰﾒﾝﾄ》"), 20, false, 0);
    report::EndFigure(w, 0, H * e + 9);
}

}  // namespace

void PrintVerticalBeamChapter(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const PlateCalcResults& r = c.results;
    const QString ph = Utf(kPh);
    // The lower bound 1 guarantees a level k - 1 above the governing one, as the chapter describes
    // the span between the two.
    const int k = std::clamp<int>(r.GoverningLevel, 1, kLevelSlots - 1);
    const LevelResult& lower = Level(r, k);
    const LevelResult& upper = Level(r, k - 1);
    const QString A = FullLetter(r, k);
    const QString B = FullLetter(r, k - 1);
    const QString a = HalfLetter(r, k);
    const QString b = HalfLetter(r, k - 1);

    c.Page();
    c.Adv(0);
    PrintHeading(w, report::NextSectionNumber(w, 1) + Utf(". 縦梁材の設計"), 1, 2, 0);
    c.Line(Utf("縦梁は腹起し材に支持された単純梁および片持ち梁として計算する。"), 5);
    c.Line(Utf("検討は、外枠の最大支点反力（Ｒ\\Lmax%L）を受ける縦梁について行う。"), 5);
    c.Adv(0.5);
    PrintBeamFigure(c);
    c.Adv(0.5);
    c.Line(Utf("\\F1\\C19(1) 荷重強度%C%F"), 3);
    c.Adv(0.5);
    c.Line(Utf("荷重強度Ｐ\\Li%Lは、外枠のＲ\\Lmax%Lを受ける縦梁の、外枠の支点反力とします。\\n"), 5);
    c.Line(Utf("Ｐ\\Li%L ＝ Ｒ\\Lmax%L・") + ph + Utf(" ＝ ") + Fmt(r.MaxReaction, "0.0000") + Utf("･") + ph +
               Utf(" kN/m     ここに、 Ｒ\\Lmax%L は外枠 ") + r.MaxReactionAt + Utf("支点の反力\\n"),
           7);
    // Kept before the heading of part (2), so that the legend can later be placed by counting
    // lines down from this point.
    const report::ReportState beforeForces = KeepState(w);
    c.Line(Utf("\\F1\\C19(2) 断面力%C%F"), 3);
    c.Adv(0.5);
    // With ground water or a depth beyond 15 m the load is no longer one straight line over the
    // depth, so the general integrals are printed. Otherwise the load on the span is a trapezoid
    // and the closed formulas hold.
    if (c.water || c.data.Dpth > 15) {
        c.Line(Ell(" Ｒ\\Li%L'\\:＝ \\T22~ℓ~0%TP\\L(χ)%L・(1-\\/χ~ℓ%/)dχ\\P280"), 7);
        c.Line(Ell(" Ｒ\\Lj%L'\\;＝ \\T22~ℓ~0%TP\\L(χ)%Ldχ － Ｒ\\Li%L\\P280"), 7);
        c.Line(Utf("Ｓ\\L(χ)%L\\;＝ Ｒ\\Li%L － \\T22~χ~0%TP\\L(χ)%Ldχ\\P280"), 7);
        c.Line(Utf("Ｍ\\L(χ)%L\\;＝ \\T22~χ~0%TＳ\\L(χ)%Ldχ\\P999\\n"), 7);
        const report::ReportState afterFormulas = KeepState(w);
        // Goes back up to set the legend at indents 40 to 52, beside the formulas. The second
        // return below is needed so that the next part starts under the formulas and not under the
        // legend.
        ReturnToState(w, beforeForces);
        c.Adv(7);
        c.Line(Utf("ここに、Ｒ\\Li%L',Ｒ\\Lj%L'\\:： スパン内荷重による支点反力 (kN)"), 40);
        c.Line(Utf("Ｐ\\L(χ)%L\\;： 荷重分布　　　 (kN/m)"), 51);
        c.Line(Ell("ℓ\\;： スパン長　　　 (m)"), 52);
        c.Line(Utf("Ｓ\\L(χ)%L\\;： セン断力　　　 (kN)"), 51);
        c.Line(Utf("Ｍ\\L(χ)%L\\;： 曲げモーメント (kN･m)\\P999"), 51);
        ReturnToState(w, afterFormulas);
    } else {
        const double pk = lower.EarthLoad;
        const double pj = upper.EarthLoad;
        const double slope = lower.LoadSlope;
        // χ counts from the lower support, hence the difference. For a span of 3.000 m with loads
        // 20 and 14, the reaction is 3/6 × (2×20 + 14) = 27, K is 2 and χ = (20 - √(400 - 108)) /
        // 2 = 1.456 m.
        const QString chi = Fmt(lower.Span - lower.SpanMomentPos, "0.000");
        c.Line(A + Utf("～") + B + Utf("の単純梁として計算する。その時の支点反力は、\\P180"), 5);
        c.Line(Utf("Ｒ\\L") + a + Utf("%L'\\:＝ ") + Ell("ℓ") + Utf("\\L") + a + b + Utf("%L / 6･(2P\\L") + a +
                   Utf("%L ＋ P\\L") + b + Utf("%L)"),
               7);
        c.Line(Utf("\\;＝ ") + Fmt(lower.Span, "0.000") + Utf(" / 6 × (2 × ") + Fmt(pk, "0.00") + Utf(" ＋ ") +
                   Fmt(pj, "0.00") + Utf(") ＝ ") + Fmt(lower.ReactionAbove, "0.00") + Utf(" kN") +
                   c.Old(lower.ReactionAbove, QStringLiteral("0.000"), Utf(" tf"), 1),
               9);
        c.Line(A + Utf("点よりχ(m)の位置の最大曲げモーメントは"), 5);
        c.Line(
            Utf("Ｍx\\;＝ Ｒ\\L") + a + Utf("%L'χ － \\/1~2%/Ｐ\\L") + a + Utf("%Lχ\\U2%U ＋ \\/Ｋ~6%/χ\\U3%U\\P240"),
            7);
        c.Line(Utf("\\/dＭx~dx%/\\;＝ Ｒ\\L") + a + Utf("%L' － Ｐ\\L") + a + Utf("%Lχ ＋ \\/Ｋ~2%/χ\\U2%U ＝ 0"), 5);
        c.Line(Utf("ここで　Ｋ：荷重勾配＝ \\/Ｐ\\L") + a + Utf("%L － Ｐ\\L") + b + Ell("%L~ℓ\\L") + a + b +
                   Utf("%L%/ ＝ \\/") + Fmt(pk, "0.00") + Utf(" － ") + Fmt(pj, "0.00") + Utf("~") +
                   Fmt(lower.Span, "0.000") + Utf("%/ ＝ ") + Fmt(slope, "0.000") + Utf("\\P300"),
               7);
        // The solution for χ divides by K, so under an even load, where K is 0, the formula has no
        // value and only the result is printed.
        if (slope != 0) {
            c.Line(Utf("∴χ\\:＝ \\/Ｐ\\L") + a + Utf("%L － \\R1  Ｐ\\L") + a + Utf("%L\\U2%U － 2Ｋ･Ｒ\\L") + a +
                       Utf("%L' %R~Ｋ%/"),
                   7);
            c.Line(Utf("\\;＝\\/") + Fmt(pk, "0.00") + Utf("－ \\R1  ") + Fmt(pk, "0.00") + Utf("\\U2%U － 2 × ") +
                       Fmt(slope, "0.000") + Utf(" × ") + Fmt(lower.ReactionAbove, "0.00") + Utf("%R~") +
                       Fmt(slope, "0.000") + Utf(" %/\\P180"),
                   7);
            c.Line(Utf("\\;＝") + chi + Utf(" m"), 7);
        } else {
            c.Line(Utf("∴χ＝") + chi + Utf(" m"), 7);
        }
        c.Page();
        c.Adv(1);
        c.Line(Utf("Ｍ\\Lmax%L\\;＝ Ｍ(\\Z08χ=") + chi + Utf("%Z)"), 6);
        c.Line(Utf("\\;＝ ") + Fmt(lower.ReactionAbove, "0.00") + Utf(" × ") + chi + Utf(" － \\/") + Fmt(pk, "0.00") +
                   Utf("~2%/ × ") + chi + Utf("\\U2%U ＋ \\/") + Fmt(slope, "0.000") + Utf("~6%/ × ") + chi +
                   Utf("\\U3%U"),
               7);
        c.Line(Utf("\\;＝ ") + Fmt(lower.SpanMoment, "0.00") + Utf(" kN･m") +
                   c.Old(lower.SpanMoment, QStringLiteral("0.000"), Utf(" tf･m"), 1) + Utf("\\P999"),
               7);
    }
    c.Adv(0);
    c.Line(Utf("\\F1\\C19(3) 断面の決定%C%F"), 3);
    c.Adv(0.5);
    c.Line(
        A + Utf("～") + B + Utf("間の最大モーメント Ｍ\\Lmax%L＝") + Fmt(r.BeamMoment, "0.00") + Utf(" kN･m に対し、"),
        5);
    c.Adv(0.5);
    drawing::SectionSizes sizes;
    // Also fills sizes, whose flange width B the ℓ/b line below needs, so this call must stay
    // ahead of it.
    QString name = drawing::FormatSectionName(r.BeamMember, &sizes);
    name.replace(u'*', Utf("×"));
    c.Line(Utf("\\D\\C20") + name + Utf("%C%D") +
               (r.BeamMember.Lease ? Utf("\\Z06\\C18\\F2<リース材>%F%C%Z") : Utf(" ")) + Utf("(断面係数 Ｚ＝") +
               Fmt(r.BeamZ, "0.0") + Utf(" cm\\U3%U)を用いる。"),
           7);
    QString formats = Utf(" 0.00;0;0.0;0");
    if (c.options.SgaDown) {
        // With SgaDown the allowable stress follows from ℓ/b and need not be a whole number, so
        // the second and fourth formats gain decimals.
        formats = Utf(" 0.00;0.00;0.0;0.0");
        c.Adv(0.5);
        c.Line(Utf("許容曲げ圧縮応力度σ\\La%lは、道路橋示方書より"), 5);
        QString range;
        QString value;
        const QString allowable = Fmt(r.BeamAllowable, " 0.00") + Utf(" N/mm\\U2%U");
        switch (r.BeamAllowableCase) {
        case 1:
            range = Ell("ℓ/b ≦ 4.5");
            value = allowable;
            break;
        case 2:
            range = Ell("4.5＜ℓ/b ≦ 30");
            // SteelAllowable already contains the factor 1.5, so it is divided out, reduced and
            // multiplied in again. For 210 and ℓ/b = 10: (140 - 2.4 × 5.5) × 1.5 = 190.2.
            value = Utf("{") + Fmt(c.SteelAllowable / 1.5, "0") + Ell(" － 2.4(ℓ/b－4.5)}×1.5 ＝ ") + allowable;
            break;
        default:
            range = Ell("30 ＜ ℓ/b");
            value = Utf("???????") + allowable;
            break;
        }
        // Both lengths are printed in cm: the span comes in metres and B in millimetres. A span of
        // 3.000 m and B = 300 give 300.0／30.0.
        const QString ratio = Ell("ℓ/b ＝ ") + Fmt(lower.Span * 100, "0.0") + Utf("／") + Fmt(sizes.B / 10, "0.0") +
                              Utf(" ＝ ") + Fmt(r.BeamSlenderness, "0.00") + Utf("   ∴") + range;
        c.Adv(0.3);
        c.Line(ratio, 7);
        c.Adv(0.3);
        c.Line(Utf(" σ\\La%l ＝ ") + value +
                   report::FormatOldUnitValue(w, r.BeamAllowable, QStringLiteral("0.0"), Utf(" kgf/cm\\U2%U"), -1, true,
                                              true, false),
               7);
    }
    c.Adv(0);
    // The powers of ten turn kN･m into N･mm and cm³ into mm³: 20 kN･m over 200 cm³ is 100 N/mm².
    // The stress printed behind it is BeamStress from the results, not this quotient.
    c.Line(Utf("σ＝ \\/Ｍ\\Lmax%L~Ｚ%/ ＝ \\/") + Fmt(r.BeamMoment, "0.00") + Utf(" × 10\\U6%U~") +
               Fmt(r.BeamZ, "0.0") + Utf(" × 10\\U3%U%/ \\:＝") +
               report::FormatCheckLine(w, 3, QString(), QString(), r.BeamStress, r.BeamAllowable, formats,
                                       Utf(" N/mm\\U2%U; kgf/cm\\U2%U"), c.options.BothUnit, -1),
           7);
}

}  // namespace halvren
