/*
 * Prints the report sections on the lining ring: bending under side pressure, allowable buckling
 * load and the resulting stress. The circular chapter explains the moment formula and the buckling
 * chapter follows with its own check, both reading the first ring result. Whether numbers are put
 * into the formulas depends on reinforcement and on the number of plate zones. Values come ready
 * from the calculation results, so a change to a printed formula does not change the calculation.
 */
#include "halvren/report/chapter_context.h"
#include "report/core/report_layout.h"
#include "report/core/check_line.h"
#include "report/core/report_writer.h"

namespace halvren {

namespace {

// Decides between the formula sets: with a reinforcement size above zero, the ring's stiffness is
// the sum of plate and H-section, and load sharing has to be explained.
bool Reinforced(const ChapterContext& c)
{
    return c.results.MinReinfSize > 0;
}

// Old-unit text for forces, moments and pressures, which use shift 1 and three decimals. Stresses
// do not go through here, as they need the opposite shift.
QString OU1(const ChapterContext& c, double value, const char* unit)
{
    return c.Old(value, QStringLiteral("0.000"), Utf(unit), 1);
}

// Explains radius, inertia and elastic modulus. The circular chapter prints it with the moment
// formula, while the buckling chapter prints it just for oval shafts, so a report that holds both
// chapters shows it once.
void PrintRingLegend(ChapterContext& c)
{
    const bool reinf = Reinforced(c);
    c.Line(Utf("Ｒ  \\;： 立 坑  半 径  (m)\\P999"), 19);
    if (reinf)
        c.Line(Utf("Ｉ\\;： 断面二次モーメント Ｉ＝Ｉ\\LL%L＋Ｉ\\LH%l　  (cm\\U4%U/m)"), 19);
    c.Line(
        Utf("Ｉ") + (reinf ? Utf("\\LL%L") : Utf(" ")) + Utf("\\;： ライナープレート断面二次モーメント (cm\\U4%U/m)"),
        19);
    if (reinf)
        c.Line(Utf("Ｉ\\LH%L\\;： Ｈ鋼補強材断面二次モーメント　　　 (cm\\U4%U/m)"), 19);
    c.Line(Utf("Ｅ\\;： 鋼の弾性係数  2.0×10\\U8%u　　　　　　 (kN/m\\U2%U)"), 19);
    c.Adv(0);
}

}  // namespace

void PrintCircularRingChapter(ChapterContext& c)
{
    const RingResult& z = c.results.Rings[0];
    const QString ph = Utf(kPh);
    const QString& r = c.radiusText;
    c.Page();
    c.Adv(0);
    PrintHeading(c.w, Utf("３. 外枠の応力度の検討"), 1, 2, 0);
    c.Line(Utf("施工時の半径方向最大歪を立坑の半径の１%%とする。"), 5);
    c.Adv(0);
    c.Line(Utf("Ｍ\\Lmax%L\\:＝ \\/σ\\Lo%L") + ph + Utf("ｒ~ ( 1 - ") + ph +
               Utf(" / \\F2ｑ\\Lκ%L%F ) %/     (Timoshenkoの式)\\P300"),
           7);
    c.Line(Utf("\\F2ｑ\\Lκ%L%F\\;＝ \\/ ３ＥＩ ~Ｒ\\U3%U%/"), 9);
    c.Line(Utf("ここに、  σ\\Lo%L\\:： 半径方向最大歪  ") + r + Utf(" (cm)\\P999"), 9);
    c.Line(ph + Utf(" \\;： 側　　　　圧  (kN/m\\U2%U)"), 19);
    c.Line(Utf("\\F2ｑ\\Lκ%L%F\\;： 限界座屈荷重  (kN/m\\U2%U)"), 19);
    PrintRingLegend(c);
    if (!Reinforced(c)) {
        c.Adv(0);
        // The factor 10^-8 turns cm4 into m4. An inertia of 100 cm4/m and a radius of 1.5 m give 3
        // × 2.0×10^8 × 100×10^-8 / 3.375 = 177.78 kN/m2.
        c.Line(Utf("\\F2ｑ\\Lκ%L%F\\:＝ \\/ 3 × ") + Fmt(2, "0.0") + Utf(" × 10\\U8%U × ") + Fmt(z.TotalI, "0.00") +
                   Utf("× 10\\U-8%U~") + r + Utf("\\U3%U%/ ＝ ") + Fmt(z.CriticalPressure, "0.00") +
                   Utf(" kN/m\\U2%U") + OU1(c, z.CriticalPressure, " tf/m\\U2%U") + Utf("\\P300"),
               9);
        // One percent of the radius is 0.005 times Tnki, so 3.0 gives 0.015 m. With pressure 30,
        // radius 1.5 and critical pressure 177.78, the moment is 0.675 / (1 - 0.169) = 0.81
        // kN･m/m. It grows without limit as the pressure nears the critical value.
        c.Line(Utf("Ｍ\\Lmax%L\\;＝ \\/ ") + Fmt(0.005 * c.data.Tnki, "0.000") + Utf(" × ") + Fmt(z.Pressure, "0.00") +
                   Utf(" × ") + r + Utf(" ~(1 － ") + Fmt(z.Pressure, "0.00") + Utf(" / ") +
                   Fmt(z.CriticalPressure, "0.00") + Utf(")%/ ＝ ") + Fmt(z.Moment, "0.00") + Utf(" kN･m/m") +
                   OU1(c, z.Moment, " tf･m/m") + Utf("\\P240"),
               7);
        // The multiplication and equals signs sit inside the number patterns, so editing a pattern
        // also edits the sentence.
        c.Line(Utf("軸力 Ｎ\\;＝ ") + ph + Utf("･ｒ ＝ ") + Fmt(z.Pressure, "0.00 × ") + Fmt(c.radius, "0.000 ＝ ") +
                   Fmt(z.AxialForce, "###0.00") + Utf(" kN/m ") + OU1(c, z.AxialForce, " tf/m") + Utf("\\P999"),
               5);
    } else {
        c.Line(Utf("軸力 Ｎ＝ ") + ph + Utf("・ｒ"), 7);
    }
    c.Adv(2);
}

void PrintBucklingAndStressChapters(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const RingResult& z = c.results.Rings[0];
    const bool oneZone = c.data.PlateZoneCount == 1;
    const bool both = c.options.BothUnit;
    const QString ph = Utf(kPh);
    const QString& r = c.radiusText;

    const int n = c.data.NTBr;
    if (c.IsOval() && (n == 2 || n == 4 || n == 5 || n == 6))
        c.Page();
    c.Adv(0);
    // The line count follows what is printed below: 5 for formulas alone, 7 with the numeric check
    // of a single zone, 9 when old units are added.
    report::ReserveLines(w, -(oneZone ? (both ? 9 : 7) : 5));
    PrintHeading(w, Utf("４. 座屈に対する検討"), 1, 2, 0);
    c.Line((c.IsOval() ? Utf("円形部") : Utf("円環")) +
               Utf("が、等分布荷重を受けた時の許容座屈荷重ｑa\\_20は次式より求める。"),
           5);
    c.Adv(0);
    c.Line(Utf("ｑa＝ \\/２ＥＩ~Ｒ\\U3%U%/"), 7);
    c.Adv(0);
    c.Line(Utf("ここに、    ｑa \\:： 許容座屈荷重  (kN/m\\U2%U)"), 7);
    if (c.IsOval())
        PrintRingLegend(c);
    // The allowable load uses 2EI/R^3 where the critical one uses 3EI/R^3, a margin of 1.5. The
    // 177.78 kN/m2 of the example above becomes 118.52.
    if (oneZone) {
        c.Adv(0);
        c.Line(Utf("ｑa\\:＝ \\/2 × ") + Fmt(2, "0.0") + Utf(" × 10\\U8%U × ") + Fmt(z.TotalI, "0.00") +
                   Utf(" × 10\\U-8%U~") + r + Utf("\\U3%U%/\\n"),
               7);
        c.Line(
            Utf("\\;＝ ") + report::FormatCheckLine(w, 13, QString(), Utf("; (最大側圧) "), z.AllowBuckling, z.Pressure,
                                                    Utf(" 0.00;;0.000;0.000"), Utf(" kN/m\\U2%U; tf/m\\U2%U"), both, 1),
            9);
    }

    // The 5 in the next heading is fixed text, while later chapters take their number from this
    // counter. Change both together.
    report::NextSectionNumber(w, -5);
    c.Adv(0);
    c.Adv(0);
    PrintHeading(w, Utf("５. 発生応力度の検討"), 1, 2, 0);
    if (Reinforced(c)) {
        c.Line(Utf("ライナープレート") + QString(30, u' ') + Utf("\\:Ｈ鋼補強材\\n"), 7);
        c.Line(Utf("σ\\LL%L＝ \\/Ｍ\\LL%L~Ｚ\\LL%L%/ ＋ \\/Ｎ\\LL%L~Ａ\\LL%L%/ \\;σ\\LH%L\\_02＝ "
                   "\\/Ｍ\\LH%L~Ｚ\\LH%L%/ ＋ \\/Ｎ\\LH%L~Ａ\\LH%L%/\\n"),
               7);
        c.Adv(0.5);
        // Plate and H-section share the moment by inertia and the axial force by area. A moment of
        // 10 with inertias 100 and 300 splits into 2.5 and 7.5.
        c.Line(Utf("Ｍ\\LL%L＝ \\/Ｍ\\Lmax%L × I\\LL%L~Ｉ\\LL%L ＋ Ｉ\\LH%L%/ \\;Ｍ\\LH%L\\_02＝ Ｍ\\Lmax%L － "
                   "Ｍ\\LL%L\\n"),
               7);
        c.Adv(0.5);
        c.Line(Utf("Ｎ\\LL%L＝ \\/Ｎ × Ａ\\LL%L~Ａ\\LL%L ＋ Ａ\\LH%L%/ \\;Ｎ\\LH%L\\_02＝ Ｎ － Ｎ\\LL%L\\n"), 7);
        c.Line(Utf("ここに、  σ\\LL%L(σ\\LH%L)\\:：ﾗｲﾅｰﾌﾟﾚｰﾄ(H鋼)応力度       (N/mm\\U2%U)"), 7);
        static const char* const kLegend[][2] = {
            {"Ｍ\\LL%L(Ｍ", "分担ﾓｰﾒﾝﾄ 　 (kN･m/m)"},
            {"Ｎ\\LL%L(Ｎ", "分担せん断力 (kN/m)"},
            {"Ａ\\LL%L(Ａ", "断面積　     (cm\\U2%U/m)"},
            {"Ｚ\\LL%L(Ｚ", "断面係数     (cm\\U3%U/m)"},
        };
        // The first part of a row leaves its bracket open, and the shared text adds the H
        // subscript and closes it.
        for (const auto& row : kLegend)
            c.Line(Utf(row[0]) + Utf("\\LH%L)\\;：    〃   (〃 )") + Utf(row[1]), 17);
        return;
    }
    c.Line(Utf("ライナープレートの発生応力度\\n"), 5);
    c.Line(Utf("σ\\LL%L\\:＝ \\/Ｍ\\Lmax%L~Ｚ\\LL%L%/ ＋ \\/Ｎ~Ａ\\LL%L%/\\n"), 7);
    // The legend sets a tab of its own, so the formula's tab is kept here and restored afterwards
    // to line up the numeric lines below.
    const std::int32_t tab = report::GetTabX(w);
    c.Line(Utf("ここに、  σ\\LL%L\\:： ライナープレート応力度　 ") + (oneZone ? QString(7, u' ') : QString()) +
               Utf("(N/mm\\U2%U)"),
           7);
    c.Line(Utf("Ａ\\LL%L\\;： 　　　〃　　　　断面積　 ") + (oneZone ? Fmt(z.PlateA, "##0.00 ") : QString()) +
               Utf("(cm\\U2%U/m)"),
           17);
    c.Line(Utf("Ｚ\\LL%L\\;： 　　　〃　　　　断面係数 ") + (oneZone ? Fmt(z.PlateZ, "##0.00 ") : QString()) +
               Utf("(cm\\U3%U/m)"),
           17);
    report::SetTabX(w, tab);
    if (!oneZone)
        return;
    c.Adv(2);
    if (c.IsOval()) {
        // For an oval shaft the results hold a moment coefficient, which is multiplied by the
        // pressure instead of using the circular formula.
        const double mc = c.results.MaxMoment;
        c.Line(Utf("Ｍ\\Lmax%L\\:＝ ") + Fmt(mc, "0.0000") + Utf("･") + ph + Utf(" ＝ ") + Fmt(mc, "0.0000") +
                   Utf(" × ") + Fmt(z.Pressure, "0.00") + Utf(" ＝  ") + Fmt(z.Moment, "0.00") + Utf(" kN･m/m") +
                   OU1(c, z.Moment, " tf･m/m") + Utf("\\n"),
               7);
        c.Line(Utf("Ｎ\\;＝ Ｒ･") + ph + Utf(" ＝ ") + Fmt(c.radius, "0.000") + Utf(" × ") + Fmt(z.Pressure, "0.00") +
                   Utf(" ＝ ") + Fmt(z.AxialForce, "0.00") + Utf(" kN/m") + OU1(c, z.AxialForce, " tf/m") + Utf("\\n"),
               9);
    }
    c.Adv(0.5);
    // The powers of ten convert to N and mm. Moment 0.81, modulus 50, axial force 45 and area 30
    // give 16.2 + 15 = 31.2 N/mm2.
    c.Line(Utf("σ\\LL%L\\;＝ \\/") + Fmt(z.PlateMoment, "0.00") + Utf("×10\\U6%U~ ") + Fmt(z.PlateZ, "0.00") +
               Utf("×10\\U3%U%/ ＋ \\/") + Fmt(z.PlateAxial, "0.00") + Utf("×10\\U3%U~") + Fmt(z.PlateA, "0.00") +
               Utf("×10\\U2%U%/ ＝ ") +
               report::FormatCheckLine(w, 3, QString(), QString(), z.PlateStress, c.PlateAllowable,
                                       Utf(" 0.00;0;0.0;0"), Utf(" N/mm\\U2%U; kgf/cm\\U2%U"), c.options.BothUnit, -1),
           7);
}

}  // namespace halvren
