/*
 * Prints the design chapters for the struts and for the base concrete, which is treated as a
 * compression member like a strut. Both explain where the axial force comes from and how the
 * section is checked, with wales, water and depth deciding wording and page breaks. Each takes the
 * next section number when it runs, so the order of calls sets the numbering.
 */
#include "halvren/report/chapter_context.h"
#include "report/core/report_layout.h"
#include "report/core/check_line.h"
#include "report/core/report_writer.h"

#include <algorithm>
#include <cmath>

namespace halvren {

void PrintStrutChapter(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const PlateCalcResults& r = c.results;
    const int n = c.data.NTBr;
    const bool wales = c.HasWales();
    const double dn = r.TempForce;
    const double sa = c.SteelAllowable;
    // Water and depths over 15 m are already excluded here, so in effect this only cancels the
    // page break that wales would cause.
    const bool keepsPage = n > 2 && c.data.Dpth <= 15 && c.options.SgaDown && !c.water;
    if (keepsPage)
        c.Adv(2);
    else if (wales || c.water || c.data.Dpth > 15)
        c.Page();
    else
        c.Adv(2);
    c.Adv(0);
    PrintHeading(w, report::NextSectionNumber(w, 1) + Utf(". 切梁材の設計"), 1, 2, 0);
    c.Line(Utf("切梁は両端ピン支持された圧縮材とし、軸力は") + (wales ? Utf("腹起し材") : Utf("縦梁")) +
               Utf("の支点反力とする。\\n"),
           5);
    // Without wales the struts carry the vertical beams directly, so the reaction formulas of the
    // levels are needed here.
    if (!wales)
        PrintLevelReactionFormulas(c);
    c.Line((wales ? Utf("Ｎ＝ Ｒ\\LNi%l") : Utf("Ｎ＝ Ｒ\\Lai%l")) + (dn > 0 ? Utf(" ＋ ΔＮ") : QString()) +
               Utf("    (kN)"),
           7);
    c.Adv(0);
    c.Line(Utf("σ＝ \\/ Ｎ ~Ａ%/  (N/mm\\U2%U)\\n"), 7);
    c.Line(Utf("許容圧縮応力度σ\\Lsa%lは、道路橋示方書より"), 5);
    c.Adv(0.5);
    // The base stress is printed as sa / 1.5 and raised again by 1.5. With sa = 210 the base is
    // 140, and a slenderness of 50 gives (140 - 0.82 × 32) × 1.5 = 170.6.
    c.Line(Ell("ℓ/ｉ\\Ly%l\\:≦18     σ\\Lsa%L＝ ") + Fmt(sa / 1.5, "0") + Utf(" × 1.5 ＝ ") + Fmt(sa, "0") +
               Utf(" N/mm\\U2%U") + c.Old(sa, QStringLiteral("0"), Utf(" kgf/cm\\U2%U"), -1),
           11);
    c.Adv(0.6);
    c.Line(Ell("18＜ℓ/ｉ\\Ly%l\\;≦92     σ\\Lsa%L＝｛") + Fmt(sa / 1.5, "0") + Ell(" － 0.82(ℓ/ｉ\\Ly%L － 18)｝× 1.5"),
           7);
    c.Adv(0.6);
    c.Line(Ell("ℓ/ｉ\\Ly%l\\;＞92     σ\\Lsa%L＝ \\/1,200,000~6,700 ＋ (ℓ/ｉ\\Ly%l)\\U2%U%/ × 1.5\\n"), 11);
    c.Adv(0.5);
    if (dn > 0) {
        c.Line(Utf("ここに、  ΔＮ\\:： 温度変化による軸力 (kN)"), 7);
        c.Line(Utf("Ａ \\;： 鋼材の断面積　　　 (cm\\U2%U)"), 18);
    } else {
        c.Line(Utf("ここに、   Ａ \\:： 鋼材の断面積　　　 (cm\\U2%U)"), 7);
    }
    c.Line(Utf("ｉ\\Ly%l\\;： 鋼材の断面二次半径 (cm)"), 18);
    c.Line(Ell("ℓ\\;： 鋼材の長さ　　　　 (cm)"), 18);
    QString deduction = Utf("ﾌﾟﾚｰﾄ厚(5cm)");
    if (r.MinReinfSize > 0) {
        const double cm = r.MinReinfSize / 10.0;
        // Drops the decimal for whole centimetres: 125 mm prints as 12.5 and 100 mm as 10.
        const bool fraction = std::abs(cm - std::trunc(cm)) > 0.0001;
        deduction = Utf("補強ﾘﾝｸﾞ幅(") + Fmt(cm, fraction ? "0.0" : "0") + Utf("cm)");
    }
    c.Adv(0.2);
    c.Line(Ell("\\Z09ℓ＝ 立坑直径 － ") + deduction + Utf(" － 縦梁幅 × 2") +
               (wales ? Utf(" － 腹起し幅 × 2 ") : QString()) + Utf("%Z"),
           22);
    c.Adv(0);
}

void PrintConcreteChapter(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const PlateCalcResults& r = c.results;
    const ShaftInputData& d = c.data;
    // Picks the last level slot, with the clamp keeping the index inside the array.
    const int slot = std::clamp<int>(r.LevelSlotCount, 0, kLevelSlots - 1);
    const double nc = r.Levels[static_cast<size_t>(slot)].Reaction;
    if (d.NTBr == 2 && d.HariL <= 0 && d.Dpth <= 15 && c.options.SgaDown && !c.water)
        c.Page();
    else
        c.Adv(0);
    PrintHeading(w, report::NextSectionNumber(w, 1) + Utf(". コンクリートの設計"), 1, 2, 0);
    c.Line(Utf("基礎コンクリートは切梁と同様に両端ピン支持された圧縮部材として設計する。"), 5);
    c.Line(Utf("コンクリートの受ける軸力は縦梁の最大支点反力とし、縦梁間のコンクリートで支持する。\\n"), 5);
    c.Line(Utf("Ｎ\\Lc%L＝ Ｒ\\L") + r.MaxReactionAt + Utf("A%L ＝ ") + Fmt(nc, "0.00") + Utf(" kN") +
               c.Old(nc, QStringLiteral("0.000"), Utf(" tf"), 1) + Utf("\\n"),
           7);
    // Metres become centimetres for the area. Thickness 0.2 m, spacing 1.0 m and factor 0.85 give
    // 20 × 100 × 0.85 = 1700 cm2, and 100 kN on it is 0.59 N/mm2.
    c.Line(Ell("Ａ\\Lc%L＝ ｔ・ℓ・λ ＝ ") + Fmt(d.KsCnT * 100, "0.0") + Utf(" × ") + Fmt(r.BeamSpacing * 100, "0.00") +
               Utf(" × ") + Fmt(d.Lambda, "0.000") + Utf(" ＝ ") + Fmt(r.ConcreteArea, "0.00") + Utf(" cm\\U2%U\\n"),
           7);
    c.Line(Utf("ここに、   Ａ\\Lc%L\\:： コンクリートの断面積 (cm\\U2%U)"), 7);
    c.Line(Utf("ｔ\\;： コンクリート厚　　　 (cm)"), 18);
    c.Line(Ell("ℓ\\;： 縦　梁　間　隔　　　 (cm)"), 18);
    c.Line(Utf("λ\\;： 低　減　係　数"), 18);
    c.Adv(0);
    c.Line(Utf("従って、コンクリートの発生応力度σ\\Lc%Lは、\\n"), 5);
    c.Line(
        Utf("σ\\Lc%L＝ \\/Ｎ\\Lc%L~Ａ\\Lc%L%/ ＝ \\/") + Fmt(nc, "0.00") + Utf(" × 10\\U3%U~") +
            Fmt(r.ConcreteArea, "0.00") + Utf(" × 10\\U2%U%/ ＝ ") +
            report::FormatCheckLine(w, 3, QString(), Utf(" σ\\Lca%L＝ ;"), r.ConcreteStress, d.sgca,
                                    Utf(" 0.00;0.0;0.0;0"), Utf(" N/mm\\U2%U; kgf/cm\\U2%U"), c.options.BothUnit, -1),
        7);
}

}  // namespace halvren
