/*
 * Prints the opening chapter of the report: the cover, the chapter heading and the input data of
 * the calculation, block by block. PrintDesignConditions calls the blocks in page order, and each
 * takes its values from the shared context and writes through the context's report writer. The
 * wall kind, the design standard and whether the wall is braced decide which blocks and lines
 * appear. Blocks reserve their height in lines before printing, so a reserve has to change
 * together with the lines it covers. The two tables also change margin and border, and restore the
 * printer state at their end.
 */
#include "dovrane/report/chapter_context.h"

#include "common/core/unit_conversion.h"
#include "platform/canvas/canvas.h"
#include "report/core/report_cover.h"
#include "report/core/report_layout.h"
#include "report/core/rich_text.h"

#include <QStringList>

#include <cmath>

namespace dovrane {

namespace {

constexpr QRgb kHeaderShade = qRgb(224, 224, 224);

QString WallMaterialWord(std::int16_t kind)
{
    switch (kind) {
    case kWallSoldierPile: return Utf("土留杭");
    case kWallSmw: return Utf("ＳＭＷ");
    // Any value other than the two above is worded as steel sheet pile, while the blocks below
    // compare with kWallSheetPile explicitly.
    default: return Utf("鋼矢板");
    }
}

QString StandardName(std::int16_t standard)
{
    static const char* const names[] = {"日本下水道事業団旧規準", "日本道路協会規準",     "首都高速道路公団規準",
                                        "土木学会規準",           "建設省（首都高）規準", "日本下水道事業団規準"};
    // Standards count from 1, so standard 1 reads names[0]. A number outside 1 to 6 gives an empty
    // text, and its line then ends after the colon.
    return standard >= 1 && standard <= 6 ? Utf(names[standard - 1]) : QString();
}

// The table's left edge moved in by eight half-width characters, all borders; the caller restores.
void BeginTable(ChapterContext& c)
{
    // Saving with 128 must come before the margin changes below; the matching call with 256 at the
    // end of each table brings the old state back.
    report::SavePrinterState(c.w, 128, false);
    platform::CanvasState& s = c.w.State();
    s.marginLeft += report::CharsToTwips(c.w, 8, -1);
    // The current x still refers to the old margin and has to be moved along, or the table would
    // not start at the new edge.
    s.currentX = s.marginLeft + s.indentLeft;
    s.tableBorder = 1;
}

void PrintStrutTable(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const auto levels = static_cast<int>(c.in.StrutLevels.size());
    const double h = w.Printer().TextHeight(QStringLiteral("123"));
    // The rows are the levels plus a two-line header, each line taller than the text by 20. With 3
    // levels and h = 240 this is 5 × 1.0833 = 5.42, rounded up to 5.5 by the tenth, and the 2
    // added for the blank and the title make 7.5 lines.
    c.Reserve(std::ceil((levels + 2) * (1 + 20 / h) * 10) / 10 + 2);
    c.Blank();
    c.Line(Utf("・ 切   梁"));
    BeginTable(c);
    platform::ReportCanvas& p = w.Printer();
    // The outline is drawn last from three heights noted on the way: the top here, the rule under
    // the header, and the current y after the last row.
    const double top = w.State().currentY;
    p.AddTable(QStringLiteral("^+650|^+1200|^+1200|^+1200"), Utf("段|切梁位置\nm |切梁間隔\nm| 余掘深さ\nm"), QString(),
               kHeaderShade);
    const double rule = w.State().currentY;
    QStringList rows;
    // The spacing column is the difference to the level above, and the first level is measured
    // from depth 0: depths 1.0, 3.5 and 6.0 print spacings 1.0, 2.5 and 2.5. The levels are
    // therefore expected in order of depth.
    double previous = 0;
    for (int i = 0; i < levels; ++i) {
        const StrutLevel& l = c.in.StrutLevels[static_cast<size_t>(i)];
        // Space fills the 余掘深さ column; the strut spacing beside it is computed here, not read from
        // the input.
        rows << Fmt(i + 1, "0 |") + Fmt(l.Depth, "0.000  |") + Fmt(l.Depth - previous, "0.000  |") +
                    Fmt(l.Space, "0.000  ");
        previous = l.Depth;
    }
    AddRows(p, QStringLiteral("^+650|>+1200|>+1200|>+1200"), rows);
    // The columns add up to 650 + 3 × 1200 = 4250. The outline width is a separate constant, so a
    // change of the column widths has to be carried over by hand.
    report::DrawTableOutline(w, 0, top, rule, w.State().currentY, 4260);
    report::SavePrinterState(w, 256, false);
}

void PrintSoilTable(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const bool old = w.options.BothUnit && w.options.SICnvrt != 0;
    // With KhKind 1 the reaction coefficient is entered directly and the Eo columns are dropped;
    // PrintSectionDecision tests the same field to choose between Kh and the values B and α.
    const bool eo = c.in.Wall.KhKind != 1;
    const std::int16_t standard = c.in.DesignStandard;
    const bool soilType = standard == 4 || standard == 2;
    // N values are shown for sand under standard 2, and there only for a braced soldier pile wall,
    // or for clay under standard 4. Either case needs a wider soil type column.
    const bool nOfSand = standard == 2 && c.Braced() && c.in.WallKind == kWallSoldierPile;
    const bool nOfClay = standard == 4;
    const bool nShown = nOfSand || nOfClay;
    // With NnckRnd on, cohesion gets one more decimal in both units, so its two columns are
    // widened.
    const bool round = c.opt.NnckRnd;
    const int cw = round ? 700 : 675;
    const int cwOld = round ? 875 : 825;
    // There are eleven columns in every layout, and a width of 0 stands for a column that is not
    // shown. Header, rows and widths therefore keep the same indexes whatever the options are.
    std::array<int, 11> wd{};
    // The fullest layout comes first because it has to squeeze all eleven columns in. The last
    // branch also covers a table with Eo alone, with soil type alone or with neither; in that last
    // case the total is 6550.
    if (old && eo && soilType)
        wd = {350, 900, 900, 675, 725, 800, cw, cwOld, nShown ? 1200 : 900, 725, 875};
    else if (old)
        wd = {650, 1200, 1200, 675, 725, 1000, cw, cwOld, soilType ? 1300 : 0, eo ? 725 : 0, eo ? 875 : 0};
    else if (eo && soilType)
        wd = {650, 1000, 1000, 1200, 0, 1100, 1100, 0, nShown ? 1300 : 1000, 1150, 0};
    else
        wd = {650, 1200, 1200, 1200, 0, 1200, 1100, 0, soilType ? (nShown ? 1250 : 800) : 0, eo ? 1200 : 0, 0};
    int total = 0;
    for (int x : wd)
        total += x;

    const auto layers = static_cast<int>(c.in.SoilLayers.size());
    // A layer takes two lines, the active side above the passive side.
    c.Reserve(2 * layers + 5);
    c.Blank();
    // The note ends over the table's right edge, where the table is narrowed to the margin too.
    const platform::CanvasState& at = w.State();
    // BeginTable has not run yet, so its shift of eight characters is added by hand here; the two
    // amounts must stay equal.
    const double fit = w.Printer().TableFit(at.marginLeft + at.indentLeft + report::CharsToTwips(w, 8, -1), total);
    // Spaces push the note to the right: a total of 6550 at fit 1 leaves 3050, and 3050 / 101
    // gives 30 of them. A narrow table would give a negative count, which is raised to 0.
    c.Line(Utf("・ 地   層") + QString(std::max(0, static_cast<int>(total * fit - 3500) / 101), u' ') +
           Utf("\\Z09上段は主働側､下段は受働側土性値%Z"));
    BeginTable(c);
    w.State().font.size = 9;
    // Joins one alignment letter and one width per column, such as ^+650|^+1200. The argument must
    // have at least eleven letters; letters after the eleventh are not read.
    auto format = [&](const char* aligns) {
        QStringList cols;
        for (int i = 0; i < 11; ++i)
            cols << QChar(QLatin1Char(aligns[i])) + QStringLiteral("+") + QString::number(wd[i]);
        return cols.join(u'|');
    };
    const QString phi = old && eo && soilType ? Utf("内部摩\n擦角φ") : Utf("内部摩擦角\nφ");
    // These markers merge header cells: a quantity's name spans its SI and old-unit columns, and
    // the layer number and soil type run down over the unit row.
    const QString left = platform::ReportCanvas::kJoinLeft.toString();
    const QString above = platform::ReportCanvas::kJoinAbove.toString();
    const QList<QStringList> header = {
        {Utf("地\n層\n№"), Utf("層厚"), Utf("層深さ"), Utf("湿潤単位\n体積重量γ"), left, phi, Utf("粘着力\nＣ"), left,
         Utf("土  質"), Utf("地盤の変形\n係数   Ｅo"), left},
        {above, QStringLiteral("m"), QStringLiteral("m"), Utf("kN/m³"), Utf("(tf/m³)"), Utf("ﾟ[度]"), Utf("kN/m²"),
         Utf("(tf/m²)"), above, Utf("kN/m²"), Utf("(kgf/cm²)")}};
    // Columns count from 1 here, so 5, 8 and 11 are wd[4], wd[7] and wd[10], the old units of γ,
    // cohesion and Eo.
    if (old)
        report::StyleOldUnitColumns(w, {5, 8, 11});
    // The units of γ, φ, c and Eo print smaller than the names, the old ones smaller still with the small
    // old units.
    const double oldUnit = w.options.SmallOn ? 7.5 : 8.5;
    const QList<QList<double>> sizes = {{}, {0, 0, 0, 8.5, oldUnit, 8, 8.5, oldUnit, 0, 8.5, oldUnit}};
    platform::ReportCanvas& p = w.Printer();
    const double top = w.State().currentY;
    p.AddTable(format("^^^^^^^^^^^"), header, kHeaderShade, sizes);
    const double rule = w.State().currentY;
    // The power follows the units in the header: 1 for kN to tf, as for γ and cohesion, and 2 for
    // kN/m² to kgf/cm², as for Eo.
    auto toOld = [&](double si, int power) { return common::ToOldUnits(si, c.opt.SICnvrt, power); };
    // Values closer than this count as equal, and the passive side then shows a ditto mark instead
    // of repeating the number.
    auto same = [](double a, double b) { return std::abs(a - b) < 0.0001; };
    const QString padA = old ? QString() : QStringLiteral("   ");
    const QString padP = old ? QString() : QStringLiteral("  ");
    const QString padPhi = old ? QStringLiteral(" ") : QStringLiteral("  ");
    QStringList rows;
    for (int i = 0; i < layers; ++i) {
        const SoilLayer& l = c.in.SoilLayers[static_cast<size_t>(i)];
        // Eleven cells are appended for each layer, with an empty string where a column is not
        // shown. Leaving one out would shift the rest of the row, since the cells are joined by
        // position.
        QStringList cells;
        cells << Fmt(i + 1, "#0") << Fmt(l.Thickness, "0.000") << Fmt(l.BottomDepth, "0.000");
        cells << Fmt(l.SGamma, "##0.0") + padA + u'\n' +
                     (same(l.SGamma, l.JGamma) ? Utf("  〃 ") : Fmt(l.JGamma, "##0.0")) + padP;
        // Equality is judged on the SI values here too, so the ditto marks of the SI and old-unit
        // columns appear together. Two different values that round to the same old-unit figure are
        // both printed.
        cells << (old ? Fmt(toOld(l.SGamma, 1), "(0.00)") + u'\n' +
                            (same(l.SGamma, l.JGamma) ? Utf("( 〃 )") : Fmt(toOld(l.JGamma, 1), "(0.00)"))
                      : QString());
        cells << Fmt(l.SfrictAng, "0.0 ") + padPhi + u'\n' +
                     (same(l.SfrictAng, l.JfrictAng) ? Utf(" 〃   ") : Fmt(l.JfrictAng, "0.0")) + padPhi;
        const char* cf = round ? "##0.0" : "###0";
        cells << Fmt(l.SAdhesive, cf) + padA + u'\n' +
                     (same(l.SAdhesive, l.JAdhesive) ? Utf("  〃") : Fmt(l.JAdhesive, cf)) + padP;
        const char* of = round ? "(##0.00)" : "(##0.0)";
        cells << (old ? Fmt(toOld(l.SAdhesive, 1), of) + u'\n' +
                            (same(l.SAdhesive, l.JAdhesive) ? (round ? Utf("(  〃  )") : Utf("(  〃 )"))
                                                            : Fmt(toOld(l.JAdhesive, 1), of))
                      : QString());
        if (soilType) {
            auto kind = [&](std::int16_t k, std::int16_t n, const char* nf) {
                QString t = k == 1 ? Utf("砂質") : Utf("粘性");
                if ((k == 1 && nOfSand) || (k != 1 && nOfClay))
                    t += QStringLiteral(" N=") + Fmt(n, nf);
                return t;
            };
            const QString a = kind(l.SKindNumb, l.SNValue, "#0 ");
            const QString b = kind(l.JKindNumb, l.JNValue, "#0");
            // Sides that read the same are shown once. The trim is needed because the active text
            // ends in a space when it carries an N value: "砂質 N=10 " and "砂質 N=10" count as equal.
            cells << (a.trimmed() == b.trimmed() ? a : a + u'\n' + b);
        } else {
            cells << QString();
        }
        cells << (eo ? Fmt(l.JEo, "###0") + padP : QString());
        cells << (eo && old ? Fmt(toOld(l.JEo, 2), "(##0.00)") : QString());
        rows << cells.join(u'|');
    }
    // Only the first eleven letters matter: numbers go to the right, while the layer number, the
    // soil type and the SI value of Eo are centred.
    AddRows(p, format("^>>>>>>>^^>>"), rows);
    report::DrawTableOutline(w, 0, top, rule, w.State().currentY, total);
    report::SavePrinterState(w, 256, false);
}

void PrintMethodBlocks(ChapterContext& c)
{
    const CalcInput& in = c.in;
    const std::int16_t st = in.DesignStandard;
    c.Reserve((st == 4 ? 5 : 4) + (c.Braced() || st == 5 ? 2 : 0));
    c.Blank();
    // Standard 4 names two theories, Rankine-Resal for clay and Coulomb for sand on a second line,
    // which is why its reserve is one line larger. Other standards name Rankine-Resal alone.
    c.Line(Utf("・ 土圧の計算方法   \\;：  ") + (st == 4 ? Utf("粘性土･･") : QString()) +
           Utf("ランキン・レザール土圧"));
    if (st == 4)
        c.Line(Utf("砂質土･･クーロン土圧"), 36);
    c.Blank();
    c.Line(Utf("・ 検  討  規  準    \\;：  ") + StandardName(st));
    if (c.Braced()) {
        c.Blank();
        c.Line(Utf("・ 仮想支持点の決定方法    \\;：  ") +
               (st == 4 ? Utf("受働土圧の重心点") : Utf("受働側見掛けの土圧重心点")));
    }
}

void PrintSectionDecision(ChapterContext& c)
{
    const CalcInput& in = c.in;
    const WallInput& wall = in.Wall;
    const std::int16_t st = in.DesignStandard;
    const bool sheet = in.WallKind == kWallSheetPile;
    // The sum repeats the conditions of the printing code below. For a braced sheet pile wall
    // under standard 1, without ChikHeni and with KhKind 1, it is 3 + 5 + 1 = 9: blank, title,
    // ground, two resistance ratios, three limits and Kh.
    double reserve = 0;
    if (c.Braced()) {
        reserve = 3 + (st != 1 && st != 4 ? 1 : 0) + (st == 4 && in.WallKind != kWallSoldierPile ? 1 : 0) +
                  (sheet ? 5 + (wall.ChikHeni ? 1 : 0) : 0) + 1 + (wall.KhKind != 1 ? 1 : 0);
    } else {
        reserve = (st == 1 || st == 6 || st == 2) ? (wall.KhKind != 1 ? (sheet ? 5 : 4) : 3) : 2;
        if (sheet)
            reserve += 7;
    }
    c.Reserve(reserve);
    c.Blank();
    c.Line(Utf("・ 断面の決定"));
    if (c.Braced()) {
        const ApparentPressureInput& a = in.Apparent;
        if (st == 1) {
            static const char* const grounds[] = {"砂", "硬粘土", "軟粘土"};
            // The class is forced into 1 to 3 before it indexes the array, so 0 prints as sand and
            // 7 as soft clay.
            const int g = std::clamp<int>(a.GroundClass, 1, 3);
            c.Line(Utf("   側圧係数決定用地盤　 \\;：   ") + Utf(grounds[g - 1]), 5);
        } else if (st == 6 || st == 2 || st == 3 || st == 5) {
            c.Line(Utf("   断面決定用    平均Ｎ値 \\;： ") + Fmt(a.Nchi, "####0"), 5);
            // Here the class is reduced to two words: 1 is sandy soil and any other value is
            // clayey soil.
            c.Line(Utf("       〃          　土質 \\;：  ") + (a.GroundClass == 1 ? Utf("砂質土") : Utf("粘性土")), 5);
        } else if (st == 4) {
            if (in.WallKind != kWallSoldierPile) {
                c.Line(Utf("   断面決定時の水圧  \\;：  ") +
                       (a.WaterSeparate ? Utf("別途考慮する") : Utf("見掛け土圧に含む")));
            }
            // Each format string also carries the label of the next value, so the three
            // coefficients come out on one line.
            c.Line(Utf("   見掛けの土圧係数   \\;：  砂･･") + Fmt(a.DbK0, "0.00   硬い粘土･･") +
                   Fmt(a.DbK1, "0.00   軟らかい粘土･･") + Fmt(a.DbK2, "0.00"));
        }
    }
    if (sheet) {
        // A single percent sign closes a style in this markup, as in \U2%U, so a printed one is
        // written double.
        c.Line(Utf("   断面係数有効抵抗率     \\;：  ") + Fmt(wall.rz, "###0") + QStringLiteral("   %%"));
        c.Line(Utf("   断面2次ﾓｰﾒﾝﾄ有効抵抗率 \\;：  ") + Fmt(wall.Ri, "###0") + QStringLiteral("   %%"));
    }
    if (c.Braced()) {
        if (sheet) {
            c.Line(Utf("   許 容 応 力 度       σ \\;：  ") + Fmt(wall.SgmU, "###0.0") + Utf(" N/mm\\U2%U") +
                   c.Old(wall.SgmU, "0", " kgf/cm\\U2%U", -1));
            c.Line(Utf("   許容セン断応力度     τ \\;：  ") + Fmt(wall.TauU, "###0.0") + Utf(" N/mm\\U2%U") +
                   c.Old(wall.TauU, "0", " kgf/cm\\U2%U", -1));
            c.Line(Utf("   変 位 許 容 量         \\;：  ") + Fmt(wall.AllowableDisp, "###0   cm"));
            if (wall.ChikHeni)
                c.Line(Utf("   逐次変位検討法　\\;：   行う"));
        }
    } else if (sheet) {
        // An unbraced wall lists bending and shear limits separately for ordinary (一般) and light
        // (軽量) sections, whereas a braced one has a single pair.
        const struct {
            const char* label;
            double value;
        } stresses[] = {{"   許 容 応 力 度(一般) σu \\;：  ", wall.SgmU},
                        {"         〃   　 (軽量) σs \\;：  ", wall.SgmS},
                        {"   許容ｾﾝ断応力度(一般) τu \\;：  ", wall.TauU},
                        {"   　　　〃      (軽量) τs \\;：  ", wall.TauS}};
        for (const auto& s : stresses) {
            c.Line(Utf(s.label) + Fmt(s.value, "###0.0") + Utf(" N/mm\\U2%U") +
                   c.Old(s.value, "0", " kgf/cm\\U2%U", -1));
        }
        // Here AllowableDisp is a percentage of the excavation depth; for a braced wall the same
        // field is printed in centimetres.
        c.Line(Utf("   変位許容量（床付深の）  \\;：  ") + Fmt(wall.AllowableDisp, "###0") + QStringLiteral("   %%"));
    }
    // An unbraced wall shows these values under standards 1, 6 and 2 only, the same three that the
    // reserve above allows for.
    if (c.Braced() || st == 1 || st == 6 || st == 2) {
        if (wall.KhKind == 1) {
            // The old unit needs power 4, since kN/m³ to kgf/cm³ spans both the force and the
            // cubed length.
            c.Line(Utf("   水平方向地盤反力係数 Ｋh \\;：") + Fmt(wall.Kh, "#######0") + Utf(" kN/m\\U3%U") +
                   c.Old(wall.Kh, "0.0000", " kgf/cm\\U3%U", 4));
        } else {
            c.Line(Utf("   換算載荷幅           Ｂ \\;： ") + Fmt(wall.BB, "####0   m") + c.OldCentimetres(wall.BB));
            c.Line(Utf("   変形係数の補正係数   α \\;： ") + Fmt(wall.Alpha, "####0"));
        }
    }
}

void PrintStabilityBlocks(ChapterContext& c)
{
    const HeavingInput& hv = c.in.Heaving;
    if (hv.HeavMethod != 0) {
        // Method 2 takes one line more than the others, for the cohesion that grows with depth.
        c.Reserve(hv.HeavMethod == 2 ? 4 : 3);
        report::AdvanceLines(c.w, 1);
        c.Line(Utf("・ ヒ ー ビ ン グ  \\;：  ") +
               (hv.HeavMethod == 1 ? Utf("日本下水道事業団・道路協会規準") : Utf("首都高規準")));
        if (hv.HeavMethod == 2) {
            QString line = Utf("   粘   着  力    \\;：  Ｃ＝") + Fmt(hv.HvA, "0.0") + Utf("×Ｚ＋") +
                           Fmt(hv.HvB, "0.0") + Utf(" kN/m\\U2%U");
            const double f = c.opt.SICnvrt;
            // The old units are put together by hand because two coefficients share one bracket,
            // in the form aＺ＋b. A factor of 0 leaves the bracket out instead of being passed to
            // the conversion.
            if (c.w.options.BothUnit && f != 0) {
                line += QStringLiteral(" \\C09(") + Fmt(common::ToOldUnits(hv.HvA, f, 1), "0.00Ｚ＋") +
                        Fmt(common::ToOldUnits(hv.HvB, f, 1), "0.00") + Utf(" tf/m\\U2%U)%C ");
            }
            c.Line(line);
        }
        c.Line(Utf("   許 容 安 全 率  \\;：  ") + Fmt(hv.HvFs, "###0.0"));
    }
    const BoilingInput& b = c.in.Boiling;
    // This leaves the whole function, so a block added after boiling would be skipped whenever no
    // boiling method is chosen.
    if (b.BoilMethod == 0)
        return;
    // The plan dimensions belong to method 1 and appear if KijoOn is set or the standard is 2.
    const bool plan = b.BoilMethod == 1 && (b.KijoOn || c.in.DesignStandard == 2);
    // Method 3 needs a gap, the method, five soil values and the safety factor, 8 in all. Methods
    // 1 and 2 need 4, and the two plan dimensions raise that to 6.
    c.Reserve(b.BoilMethod == 3 ? 8 : plan ? 6 : 4);
    report::AdvanceLines(c.w, 1);
    static const char* const methods[] = {"テルツァーギの方法", "限界動水勾配の方法",
                                          "建設省土木研究所の方法（２層系）"};
    c.Line(Utf("・ ボ イ リ ン グ  \\;：  ") + Utf(methods[std::clamp<int>(b.BoilMethod, 1, 3) - 1]));
    if (b.BoilMethod <= 2) {
        c.Line(Utf("   水の単位体積重量(低減用) \\;：  ") + Fmt(b.BiGw, "###0.0") + Utf("  kN/m\\U3%U") +
               c.Old(b.BiGw, "0.00", " tf/m\\U3%U", 1));
        if (plan) {
            c.Line(Utf("   土留め平面形状 短辺 Ｂ \\;：  ") + Fmt(b.BiBreadth, "###0.000 m"));
            c.Line(Utf("   　　　〃　　　 長辺 Ｌ \\;：  ") + Fmt(b.BiLength, "###0.000 m"));
        }
    } else {
        c.Line(Utf("   上層の層厚          ｈ\\L1%l \\;：  ") + Fmt(b.BiH1, "###0.00  m"));
        c.Line(Utf("   上層水中単位体積重量γ\\L1%l \\;：  ") + Fmt(b.BiG1, "###0.0") + Utf("  kN/m\\U3%U") +
               c.Old(b.BiG1, "0.00", " tf/m\\U3%U", 1));
        c.Line(Utf("   下層      〃        γ\\L2%l \\;：  ") + Fmt(b.BiG2, "###0.0") + Utf("  kN/m\\U3%U") +
               c.Old(b.BiG2, "0.00", " tf/m\\U3%U", 1));
        c.Line(Utf("   上層の透水係数      ｋ\\L1%l \\;：  ") + Fmt(b.BiK1, "##0.00000 cm/sec"));
        c.Line(Utf("   下層    〃          ｋ\\L2%l \\;：  ") + Fmt(b.BiK2, "##0.00000 cm/sec"));
    }
    c.Line(Utf("   許 容 安 全 率  \\;：  ") + Fmt(b.BiFs, "###0.0"));
}

// The case labels of two support cases on one line.
void PrintCaseLine(ChapterContext& c, int cases)
{
    // A single case needs no label, and the blocks that call this then close up by one line.
    if (cases < 2)
        return;
    // The first label goes through PrintRichText and the second through Line, so that the line
    // ends only after both.
    report::PrintRichText(c.w, QStringLiteral("\\Bcase 1%B"), 33, 1);
    c.Line(QStringLiteral("\\Bcase 2%B"), 16);
    // The boxes reach past their line: the next line keeps clear of them.
    report::AdvanceLines(c.w, 0.2);
}

void PrintSupportBlocks(ChapterContext& c)
{
    const CalcInput& in = c.in;
    const int wales = in.WaleCaseCount;
    if (wales > 0) {
        // One case takes 4 lines: blank, title, width and span. A second case adds just the label
        // line, since its values are appended to the same two lines.
        c.Reserve(wales + 3);
        c.Blank();
        c.Line(Utf("・ 腹起しの条件"));
        PrintCaseLine(c, wales);
        QString width = Utf("   軸 力 分 担 巾  \\;：  ");
        QString span = Utf("   支  間  距  離  \\;：  ");
        for (int i = 0; i < wales; ++i) {
            const WaleCase& k = in.WaleCases[static_cast<size_t>(i)];
            // The second case is set off by ten spaces, which brings its values towards its label.
            const QString gap = i > 0 ? QString(10, u' ') : QString();
            // A wale that takes no share of the axial force prints 分担しない in place of the width;
            // its span is printed either way.
            width += gap + (k.HrNF ? Fmt(k.HrW, "###0.000  m") : Utf("  分担しない  "));
            span += gap + Fmt(k.HrL, "###0.000  m");
        }
        c.Line(width);
        c.Line(span);
    }
    const int struts = in.StrutCaseCount;
    if (struts > 0) {
        // One case gives 6 lines: blank, title and four value lines; a second adds the label line.
        c.Reserve(struts + 5);
        c.Blank();
        c.Line(Utf("・ 切梁の条件"));
        PrintCaseLine(c, struts);
        static const char* const supports[] = {"両端ヒンジ", "両端固定", "ヒンジ＋固定", "自由＋固定"};
        QString support = Utf("   支  持  条  件    \\;：    ");
        QString inPlane = Utf("   切梁支間長(面内座屈長) \\;：  ");
        QString outPlane = Utf("        〃   (面外 〃   ) \\;：  ");
        QString width = Utf("   軸 力 分 担 巾         \\;：  ");
        for (int i = 0; i < struts; ++i) {
            const StrutCase& k = in.StrutCases[static_cast<size_t>(i)];
            const QString gap = i > 0 ? QString(10, u' ') : QString();
            // Used counts from 1 and is forced into 1 to 4 before indexing. The words are shorter
            // than the number columns, so the second case gets 11 spaces of its own instead of the
            // common gap.
            support += (i > 0 ? QString(11, u' ') : QString()) + Utf(supports[std::clamp<int>(k.Used, 1, 4) - 1]);
            inPlane += gap + Fmt(k.KrLi, "###0.000  m");
            outPlane += gap + Fmt(k.KrLo, "###0.000  m");
            width += gap + Fmt(k.KrW, "###0.000  m");
        }
        report::PrintRichText(c.w, support, 5, 112);
        c.Line(inPlane);
        c.Line(outPlane);
        c.Line(width);
    }
    const CornerBraceInput& cb = in.CornerBrace;
    if (cb.Hiuchi) {
        c.Reserve(5);
        c.Blank();
        c.Line(Utf("・ 火打梁の条件"));
        c.Line(Utf("   軸 力 分 担 巾  \\;：  ") + Fmt(cb.HiW, "###0.000  m"));
        c.Line(Utf("   火  打  長  さ  \\;：  ") + Fmt(cb.HiL, "###0.000  m"));
        c.Line(Utf("   火打取付け角度   \\;：  ") + Fmt(cb.HiA, "######0   °"));
    }
}

// The rows of a two-column candidate list: the left column holds the first half, the odd one included.
int CandidateRows(int count)
{
    // Integer division puts the odd entry on the left: 5 candidates give 4 / 2 + 1 = 3 rows and 4
    // give 3 / 2 + 1 = 2. A count of 0 would still give 1, so both callers return on an empty list
    // first.
    return (count - 1) / 2 + 1;
}

void PrintSheetPileSelection(ChapterContext& c)
{
    const std::vector<YaitaSection>& piles = c.in.Candidates.SheetPiles;
    // An empty list prints nothing at all, not even the label, and this holds for automatic
    // selection too.
    if (piles.empty())
        return;
    const MemberChoiceGroup& g = c.in.Members.Wall;
    const int n = static_cast<int>(piles.size());
    const int rows = CandidateRows(n);
    c.Reserve(g.SelType == 1 ? 2 : rows + 2);
    report::PrintRichText(c.w, Utf("\\n     ・ 鋼 矢 板 材 料 指 定  \\;："), 0, 2);
    if (g.SelType == 1) {
        // The order of the names must match the order of the flags in Kind.
        static const char* const series[] = {"ＦＳＰ", "ＮＳＰ", "ＬＳＰ"};
        QStringList chosen;
        for (size_t k = 0; k < 3; ++k) {
            if (g.Kind[k])
                chosen << Utf(series[k]);
        }
        c.Line(Utf("  自動選定  (") + chosen.join(QStringLiteral(" & ")) + Utf("シリーズ)"), 0);
        return;
    }
    c.Line(Utf("  指定材料からの選択"), 0);
    const auto entry = [&](int i) { return Fmt(i + 1, "[#0] ") + piles[static_cast<size_t>(i)].Name; };
    for (int i = 0; i < rows; ++i) {
        // Numbers run down the left column and go on in the right one: 5 entries in 3 rows pair 1
        // with 4 and 2 with 5, and 3 stands alone.
        c.Line(entry(i) + (i + rows < n ? QStringLiteral("\t\t") + entry(i + rows) : QString()), 36);
    }
}

// The material lines of one H-section group: automatic by series, or the listed sections in two columns
// with a mark on a section of the other material than the group's.
void PrintMaterialSelection(ChapterContext& c, const QString& label, std::int16_t leaseKind, std::int16_t selectionMode,
                            const std::array<std::int16_t, 3>& seriesFlags, const std::vector<HBeamSection>& candidates)
{
    if (candidates.empty())
        return;
    const int n = static_cast<int>(candidates.size());
    const int rows = CandidateRows(n);
    // Material 2 means lease steel; any other value is treated as new steel (生材).
    const bool lease = leaseKind == 2;
    c.Reserve(selectionMode == 1 ? 2 : rows + 2);
    report::PrintRichText(c.w, QStringLiteral("\\n     ") + label + QStringLiteral("\\;："), 0, 2);
    if (selectionMode == 1) {
        static const char* const series[] = {"広", "中", "細"};
        QString chosen;
        for (size_t k = 0; k < 3; ++k) {
            if (seriesFlags[k])
                chosen += Utf(series[k]);
        }
        // With all three flags set, one phrase for the full range replaces the list of the chosen
        // widths.
        const bool all = seriesFlags[0] && seriesFlags[1] && seriesFlags[2];
        c.Line(Utf("  自動選定") + (lease ? Utf("  (リース材)／") : Utf("  (生材)／")) +
                   (all ? Utf("(広中細幅全系列)") : u'(' + chosen + Utf("幅系列)")),
               0);
        return;
    }
    c.Line(Utf("  指定材料からの選択") + (lease ? Utf("  (リース材)") : Utf("  (生材)")), 0);
    // The left column pads its mark to one width so that the tabs find the same stop on every row.
    const auto entry = [&](int i, bool padded) {
        const HBeamSection& h = candidates[static_cast<size_t>(i)];
        QString mark;
        // A mark appears only where a section differs from its group: kind T in a lease group,
        // kind R in a group of new steel. Apart from the style codes, mark and padding make ten
        // characters in each case: 4 + 6, 6 + 4 or 10 spaces.
        if (lease && h.kind == QStringLiteral("T")) {
            mark = Utf("\\U（生材）%U") + (padded ? QString(6, u' ') : QString());
        } else if (!lease && h.kind == QStringLiteral("R")) {
            mark = Utf("\\U（リース材）%U") + (padded ? QString(4, u' ') : QString());
        } else if (padded) {
            mark = QString(10, u' ');
        }
        return Fmt(i + 1, "[#0]  H-") + Fmt(h.h, "##0") + Utf("×") + Fmt(h.b, "##0") + mark;
    };
    for (int i = 0; i < rows; ++i) {
        c.Line(entry(i, true) + (i + rows < n ? QStringLiteral("\t\t") + entry(i + rows, false) : QString()), 36);
    }
}

void PrintMaterialBlocks(ChapterContext& c)
{
    const CalcInput& in = c.in;
    const MemberChoice& m = in.Members;
    if (in.WallKind == kWallSheetPile) {
        PrintSheetPileSelection(c);
    } else {
        // The wall's own H-sections are passed as material 1, so their list is headed 生材 and lease
        // sections in it get the mark.
        PrintMaterialSelection(
            c, in.WallKind == kWallSmw ? Utf("・ 芯 材 材 料 指 定 　   ") : Utf("・ 土 留 杭 材 料 指 定   "), 1,
            m.Wall.SelType, m.Wall.Kind, in.Candidates.HBeams);
    }
    // Wales, struts and corner braces exist only in a braced wall, so a self-standing one ends
    // here.
    if (!c.Braced())
        return;
    PrintMaterialSelection(c, Utf("・ 腹 起 し 材 料 指 定   "), m.Wale.Material, m.Wale.SelType, m.Wale.Kind,
                           in.Supports.Wales);
    PrintMaterialSelection(c, Utf("・ 切 梁 材 料 指 定      "), m.Strut.Material, m.Strut.SelType, m.Strut.Kind,
                           in.Supports.Struts);
    PrintMaterialSelection(c, Utf("・ 火 打 材 料 指 定      "), m.CornerBrace.Material, m.CornerBrace.SelType,
                           m.CornerBrace.Kind, in.Supports.CornerBraces);
}

void PrintItemBlocks(ChapterContext& c)
{
    const CalcInput& in = c.in;
    const StructureConditions& st = in.Structure;
    if (c.Braced()) {
        c.Reserve(2);
        c.Blank();
        c.Line(Utf("・ 切  梁  段  数  \\;：  ") + Fmt(static_cast<double>(in.StrutLevels.size()), "###0"));
    }
    c.Reserve(2);
    c.Blank();
    c.Line(Utf("・ 床  付  位  置       Ｈ\\;：  ") + Fmt(st.Depth, "###0.000 m"));
    if (st.SuiiFlag) {
        // Three values, each with a blank line above it. The first unit weight serves the water
        // pressure and the second the submerged weight of the soil, so the two may differ.
        c.Reserve(6);
        c.Blank();
        c.Line(Utf("・ 地　下　水　位      ｈw \\;：  ") + Fmt(st.SuiiH, "###0.000 m"));
        c.Blank();
        c.Line(Utf("・ 水の単位体積重量    γw \\;：  ") + Fmt(st.WaterPressureGamma, "###0.0") + Utf("  kN/m\\U3%U") +
               c.Old(st.WaterPressureGamma, "0.00", " tf/m\\U3%U", 1) + Utf("\\Z08･･･ 水圧計算用%Z"));
        c.Blank();
        c.Line(Utf("・       〃　　  　　  γw'\\;：  ") + Fmt(st.SuiGamma1, "###0.0") + Utf("  kN/m\\U3%U") +
               c.Old(st.SuiGamma1, "0.00", " tf/m\\U3%U", 1) + Utf("\\Z08･･･ 土の水中単位体積重量算出用%Z"));
    }
    const SurchargeInput& s = in.Surcharge;
    // Surcharge kinds 2 and 3 are printed only if the calculation produced rows for them; this is
    // the one place in the chapter that looks at results rather than input.
    const bool table = !c.r.Surcharge.Rows.empty();
    // A uniform load of practically 0 is left out instead of being printed as 0.0.
    if (s.SurchargeKind == 1 && s.JousaiW > 0.0001) {
        c.Reserve(2);
        c.Blank();
        c.Line(Utf("・ 上  載  荷  重       ｑ \\;：  ") + Fmt(s.JousaiW, "###0.0") + Utf("  kN/m\\U2%U") +
               c.Old(s.JousaiW, "0.00", " tf/m\\U2%U", 1));
    } else if (s.SurchargeKind == 2 && table) {
        c.Reserve(5);
        c.Blank();
        c.Line(Utf("・ 上　載　荷　重"));
        c.Line(Utf("   建設重機最大輪荷重   Ｔ \\;：  ") + Fmt(s.SurchargeLoad, "###0.0  kN") +
               c.Old(s.SurchargeLoad, "0.00", " tf", 1));
        c.Line(Utf("   接  地  長  さ　     ａ \\;：  ") + Fmt(s.SurchargeDist[0], "###0.00  m"));
        c.Line(Utf("   接    地    幅       ｂ \\;：  ") + Fmt(s.SurchargeDist[1], "###0.00  m"));
    } else if (s.SurchargeKind == 3 && table) {
        c.Reserve(4);
        c.Blank();
        c.Line(Utf("・ 付  加  土  圧      Ｆw \\;：  ") + Fmt(s.SurchargeLoad, "###0.0") + Utf("  kN/m\\U2%U") +
               c.Old(s.SurchargeLoad, "0.00", " tf/m\\U2%U", 1));
        // Four distances go on two lines: k = 0 prints ℓ1 and ℓ3 from indexes 0 and 2, and k = 1
        // prints ℓ2 and ℓ4 from 1 and 3.
        for (int k = 0; k < 2; ++k) {
            c.Line(Ell("ℓ") + QString::number(k + 1) + Utf(" \\;：  ") + Fmt(s.SurchargeDist[k], "###0.00  m") +
                       QString(7, u' ') + Ell("ℓ") + QString::number(k + 3) + Utf(" ：  ") +
                       Fmt(s.SurchargeDist[k + 2], "###0.00  m"),
                   27);
        }
    }
    if (in.WallKind == kWallSoldierPile) {
        const SoldierPileInput& sp = in.SoldierPile;
        // Standard 2 adds the shear limit of the lagging boards, hence the eleventh line.
        c.Reserve(in.DesignStandard == 2 ? 11 : 10);
        c.Blank();
        c.Line(Utf("・ 土 留 杭 ピ ッ チ \\;：  ") + Fmt(sp.KuiPich, "###0.00  m"));
        c.Blank();
        c.Line(Utf("・ 掘削底面以下考慮巾係数 "));
        c.Line(Utf(" （主働側）   \\;：  ") + Fmt(sp.ShdKHb, "#####0") + QStringLiteral("   %%"), 18);
        c.Line(Utf(" （受働側）   \\;：  ") + Fmt(sp.JudKHb, "#####0") + QStringLiteral("   %%"), 18);
        c.Blank();
        c.Line(Utf("・ 横矢板許容曲げ応力度 σ\\La%L \\;：  ") + Fmt(sp.YkyitSgm, "###0.00") + Utf("  N/mm\\U2%U") +
               c.Old(sp.YkyitSgm, "0.0", " kgf/cm\\U2%U", -1));
        if (in.DesignStandard == 2) {
            c.Line(Utf("・ 横矢板許容ｾﾝ断応力度 τ\\La%L \\;：  ") + Fmt(sp.YkyitTau, "###0.00") + Utf("  N/mm\\U2%U") +
                   c.Old(sp.YkyitTau, "0.0", " kgf/cm\\U2%U", -1));
        }
        c.Blank();
        c.Line(Utf("・ 側圧抵抗考慮指定　    \\;：  ") + (sp.SokTeiko ? Utf("考慮する") : Utf("考慮しない")));
    } else if (in.WallKind == kWallSmw) {
        const SmwInput& m = in.Smw;
        // The blank and the five lines below. A sheet pile wall matches neither branch and adds
        // nothing here.
        c.Reserve(6);
        c.Blank();
        c.Line(Utf("・ 削　　孔　　径    \\;：  ") + Fmt(m.SMWSakkouKei, "#####0  ㎜"));
        c.Line(Utf("・ 芯　材　間　隔    \\;：  ") + Fmt(m.CoreSpacing, "###0.000  ") +
               (m.SMWWari == 2 ? Utf("\\Z08･･･ 芯材隔孔設置%Z") : Utf("\\Z08･･･ 芯材全孔設置%Z")));
        // Ground and insertion are chosen separately, so four combinations can appear; in both
        // fields any value other than 1 selects the second wording.
        c.Line(Utf("・ 芯 材 挿 入 条 件     \\;：   \\Z09") +
               (m.SMWJiban == 1 ? Utf("[一般地盤]") : Utf("[先行削孔地盤]")) + Utf(" へ ") +
               (m.SMWSounyu == 1 ? Utf("[通常挿入]") : Utf("[ﾊﾞｲﾌﾞﾛ併用挿入]")) + QStringLiteral("%Z"));
        c.Line(Utf("・ ｿｲﾙｾﾒﾝﾄ許容圧縮応力度\\_07σ\\La%L \\;：  ") + Fmt(m.SoilSgm, "###0.00") + Utf(" N/mm\\U2%U") +
               c.Old(m.SoilSgm, "0.0", " kgf/cm\\U2%U", -1));
        c.Line(Utf("・    〃  許容ｾﾝ断応力度\\_07τ\\La%L \\;：  ") + Fmt(m.SoilTau, "###0.00") + Utf(" N/mm\\U2%U") +
               c.Old(m.SoilTau, "0.0", " kgf/cm\\U2%U", -1));
    }
}

}  // namespace

// The cover has to come first and the heading before the blocks. The strut table needs both a
// braced wall and at least one level, whereas the soil table and the three blocks after it are
// called for every wall.
void PrintDesignConditions(ChapterContext& c)
{
    report::PrintReportCover(c.w, report::ReportCover{Utf("山 留 計 算 書"), 30, 3.5, 1, 10});
    c.Reserve(3);
    report::PrintHeading(c.w, Utf("１. 設計条件"), 1, 2, 0);
    c.Line(Utf("・ 土  留  種  別          \\:：  ") + QStringLiteral("  ") + WallMaterialWord(c.in.WallKind) +
           (c.Braced() ? QString() : Utf(" （自立式）")) + QStringLiteral("\\P999"));
    PrintItemBlocks(c);
    if (c.Braced() && !c.in.StrutLevels.empty())
        PrintStrutTable(c);
    PrintSoilTable(c);
    PrintMethodBlocks(c);
    PrintSectionDecision(c);
    PrintStabilityBlocks(c);
    if (c.Braced())
        PrintSupportBlocks(c);
    PrintMaterialBlocks(c);
}

}  // namespace dovrane
