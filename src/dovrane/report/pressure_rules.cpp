/*
 * Prints the written rules for the earth, water and surcharge pressures of the embedment
 * calculation, followed by the pile spacing and widths where the wall has them. PrintPressureRules
 * goes from active to passive pressure, then water, surcharge, minimum pressure and wall data. The
 * design standard, the wall kind and the two flags choose the wording of these lines. It reads the
 * inputs and results and writes text, without calculating any pressure itself.
 */
#include "dovrane/report/chapter_context.h"

#include "report/core/report_layout.h"
#include "report/core/rich_text.h"

namespace dovrane {

// selfStanding selects the wording for a wall without struts. beta leaves out the general passive
// pressure line and the pile widths.
void PrintPressureRules(ChapterContext& c, bool selfStanding, bool beta)
{
    const CalcInput& in = c.in;
    const std::int16_t st = in.DesignStandard;
    const bool wheel = in.Surcharge.SurchargeKind == 2;
    // With a wheel load the uniform load q drops out of the active pressure term, because that
    // load gets its own Ｐx line further down.
    const QString q = wheel ? Utf("γｈ・") : Utf("(ｑ＋γｈ)");
    // The two methods take the water decision from different inputs: the self-standing one from
    // the position of the water level, the other from the separate-water setting.
    const bool water = selfStanding ? in.Structure.WaterAboveBottom : in.Apparent.WaterSeparate;
    if (st == 4) {
        c.Line(Utf("根入安定計算では、粘性土土圧にランキン・レザール式、砂質土土圧にクーロン式を用い、"), 4);
        c.Line(Utf("水圧は三角形分布とし砂質土に作用する。"), 4);
    } else {
        c.Line(Utf("根入安定計算では、土圧にランキン・レザール式を用い、水圧は三角形分布とする。"), 4);
    }
    // Standard 4 needs two active formulas, so this line is labelled as clay and the sand formula
    // follows on its own line. Other standards use this one formula for both soils.
    c.Line(Utf("主働土圧\\:：") + (st == 4 ? Utf("粘性土･･Ｐa＝") : Utf("Ｐa＝")) + q +
               Utf("tan\\U2%U(45ﾟ－φ/2)－２Ｃtan(45ﾟ－φ/2)"),
           8);
    if (st == 4) {
        c.Line(Utf("砂質土･･Ｐa＝") + q +
                   (selfStanding ? Utf("tan\\U2%U(45ﾟ－φ/2)  但し、Ｐa≧0.25") + q
                                 : Utf("tan\\U2%U(45ﾟ－φ/2)       \\Z08但し、Ｐa≧0.25%Z") +
                                       (wheel ? Utf("γｈ") : Utf("(ｑ＋γｈ)"))),
               18);
    }
    if (!beta) {
        c.Line(Utf("受働土圧\\;：") + (st == 4 ? Utf("粘性土･･Ｐp＝") : Utf("Ｐp＝")) +
                   Utf("γｈ'・tan\\U2%U(45ﾟ＋φ/2)＋２Ｃtan(45ﾟ＋φ/2)"),
               8);
    } else if (!water) {
        // Without the passive and water lines, half a line of space separates the active pressure
        // from what follows.
        report::AdvanceLines(c.w, 0.5);
    }
    if (st == 4) {
        c.Line(Utf("砂質土･･Ｐp＝γｈ'・\\Z12{%Zcos\\U2%Uφ") +
                   Utf("／\\Z12(%Z1－\\R1  sin(φ＋φ/2)･sinφ/cos(φ/2)%R \\Z12)%Z\\U2%U\\Z12}%Z"),
               18);
    }
    if (water && st == 4) {
        c.Line(Utf("\\U＊%U\\Z08水位以下の土の単位体積重量γは、粘性土では湿潤重量、砂質土では水中重量を用いる。%Z"),
               18);
    }
    if (water) {
        const double gw = in.Structure.WaterPressureGamma;
        c.Line((st == 4 ? Utf("水圧\\;：砂質土･･Ｐw＝γw・ｈ") : Utf("水圧\\;：Ｐw＝γw・ｈ")) + Utf(" ･･･ γw=") +
                   Fmt(gw, "0.0") + Utf(" kN/m\\U3%U") + c.Old(gw, "0.00", " tf/m\\U3%U", 1),
               12);
    }
    if (in.Surcharge.SurchargeKind == 3)
        c.Line(Utf("付加土圧\\;： 別途資料参照"), 8);
    // The self-standing form puts the explanation of the wheel load on a second line, while the
    // other form appends it to the formula.
    if (wheel && selfStanding) {
        c.Line(Utf("上載荷重\\;：Ｐx ＝ＫA・Ｔ／｛(ａ＋ｘ)(ｂ＋2ｘ)｝"), 8);
        c.Line(Utf("＊建設重機による深さｘにおける荷重強度"), 12);
    } else if (wheel) {
        c.Line(
            Utf("上載荷重\\;：Ｐx ＝ＫA・Ｔ／｛(ａ＋ｘ)(ｂ＋2ｘ)｝  ･･･\\Z08 建設重機による深さｘにおける荷重強度%Z"),
            8);
    }
    if (c.UseMinActivePressure()) {
        if (!selfStanding)
            report::AdvanceLines(c.w, 0.5);
        // The rule stays empty for standard 1 with struts and for standards not listed here. A
        // blank line is then printed in place of the sentence, so the spacing below does not
        // change.
        QString rule;
        switch (st) {
        case 1: rule = selfStanding ? Utf("主働土圧合計値は0.3γｈ以上とする。") : QString(); break;
        case 6: rule = Utf("主働土圧合計値は0.3γｈ以上とする。"); break;
        case 2:
            rule = selfStanding ? Utf("粘性土地盤の土圧は0.3γｈ以上とする。")
                                : Utf("粘性土地盤の主働土圧は0.3γｈ以上とする。");
            break;
        case 3: rule = Utf("側圧の合計は0.3γｈ以上とする。"); break;
        case 4: rule = Utf("粘性土地盤の側圧の合計は0.3γｈ以上とする。"); break;
        default: break;
        }
        if (rule.isEmpty())
            c.Blank();
        else
            c.Line(Utf("ただし、") + (st == 4 && !selfStanding ? Utf("粘性土の") : QString()) + rule, 4);
    }
    const SoldierPileInput& sp = in.SoldierPile;
    if (selfStanding && in.WallKind != kWallSheetPile) {
        // An SMW wall has no pile spacing: its blank line stays, the spacing line would print 0.
        c.Blank();
        if (in.WallKind == kWallSoldierPile)
            c.Line(Utf("親杭間隔\\;： ") + Fmt(sp.KuiPich, "0.000 m"), 8);
        // Widths and their active and passive percentages are printed for soldier piles when beta
        // is off. The pile height joins them when SokTeiko is set.
        if (!beta && in.WallKind == kWallSoldierPile) {
            c.Line(Utf("杭幅\\;： ") + Fmt(c.r.Widths.PileWidth, "0.000 m") +
                       (sp.SokTeiko ? Utf("    杭高： ") + Fmt(c.r.Widths.PileHeight, "0.000 m") : QString()) +
                       Utf("    主働側 ") + Fmt(sp.ShdKHb, "##0") + Utf(" %%    受働側 ") + Fmt(sp.JudKHb, "##0") +
                       Utf(" %%"),
                   12);
        }
    } else if (!selfStanding && in.WallKind == kWallSoldierPile) {
        c.Blank();
        c.Line(Utf("親杭間隔\\;： ") + Fmt(sp.KuiPich, "0.000 m"), 8);
        c.Line(Utf("杭幅\\;： ") + Fmt(c.r.Widths.PileWidth, "0.000 m") +
                   (sp.SokTeiko ? Utf("    杭高： ") + Fmt(c.r.Widths.PileHeight, "0.000 m") : QString()),
               12);
        // Standard 2 states fixed acting widths, where sand changes from 100 % to 200 % once N
        // exceeds 10. Other standards print the percentages entered for the active and passive
        // sides.
        if (st == 2) {
            c.Line(Utf("土圧作用幅\\;：  砂質土 N≦10→100%%   砂質土 N>10→200%%  粘性土→100%%"), 6);
        } else {
            c.Line(Utf("土圧作用幅\\;：  主働側 ") + Fmt(sp.ShdKHb, "##0") + Utf(" %%    受働側 ") +
                       Fmt(sp.JudKHb, "##0") + Utf(" %%"),
                   6);
        }
    }
    if (selfStanding)
        c.Blank();
}

}  // namespace dovrane
