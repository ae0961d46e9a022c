/*
 * Prints the calculation sheets for wales, struts and corner braces, as one block of formula,
 * value and check lines for each support level, and for wales and struts also for each case. The
 * forces and stresses come ready from the results; the code picks the lines, formats and units
 * that suit the design standard. The three chapter functions run the loops, with the case outside
 * and the level inside, and each level function first reserves its lines, then prints headings
 * where due, looks up the section and writes its lines in order. The combined stress check is
 * handed to a shared printer.
 */
#include "dovrane/report/chapter_context.h"

#include "dovrane/calc/hbeam_name.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "report/core/check_line.h"
#include "report/core/report_layout.h"
#include "report/core/rich_text.h"

#include <cmath>

namespace dovrane {
namespace {

// Limits for the wale's shear and bearing lines, given to the check line beside stresses printed
// in the same units.
constexpr double kAllowableShear = 120;
constexpr double kAllowableBearing = 315;
// In kN/m. It is just printed here, while the moment shown below it as w·ℓ²/8 comes from the
// results, so it has to match the load used there or the sheet will not add up.
constexpr double kStrutSelfWeight = 5.0;

// Tells whether check lines carry the second unit as well. It needs both the option and a
// conversion setting other than 0, and it also raises the number of lines a wale block reserves.
bool BothUnits(const ChapterContext& c)
{
    return c.w.options.BothUnit && c.w.options.SICnvrt != 0;
}

// The section a record evaluated last (the chosen one when the search found one); "????????" when the
// search evaluated none.
HBeamName Section(const ChapterContext& c, const SupportMemberCheck& m, SectionList list, std::int16_t material)
{
    HBeamName name;
    FormatHBeamName(c.in, c.opt, m.Candidate > 0 ? m.Candidate : kNotFoundIndex, material, list, 2, name);
    return name;
}

// Candidate counts from 1, so 1 gives the first row; 0 or a number past the end gives null, for
// which the callers print zeros. The pointer leads into the list itself and must not be held
// longer than that list.
const HBeamSection* Row(const ChapterContext& c, const SupportMemberCheck& m, SectionList list)
{
    const std::vector<HBeamSection>& rows = SectionListRows(c.in, list);
    return m.Candidate >= 1 && static_cast<std::size_t>(m.Candidate) <= rows.size()
               ? &rows[static_cast<std::size_t>(m.Candidate - 1)]
               : nullptr;
}

void Heading(ChapterContext& c, int number, const char* title)
{
    c.Blank();
    report::PrintHeading(c.w, FullWidthNumber(number) + Utf(title), 0, 2, 0);
}

// The index counts from 0 and is printed from 1, once in ordinary and once in full-width digits.
void CaseHeading(ChapterContext& c, std::size_t i)
{
    c.Blank();
    c.Line(Utf("\\F1\\C19(") + QString::number(i + 1) + Utf(")   ＣＡＳＥ ") +
               FullWidthNumber(static_cast<int>(i + 1)) + QStringLiteral("%C%F"),
           3);
}

// The number of members is written just when it is above 1; a single member is named without a
// count.
void MemberLine(ChapterContext& c, int level, const char* member, const HBeamName& name, int count)
{
    c.Blank();
    c.Line(Utf("\\F1\\C19・") + FullWidthNumber(level) + Utf(member) + QStringLiteral("%C%F\\P999") +
               QStringLiteral("     \\D") + name.Text + Utf("を") +
               (count > 1 ? FullWidthNumber(count) + Utf("本") : QString()) + Utf("使用%D"),
           5);
}

// Design standard 5 has its own printer for this check. Both take the same arguments, and the
// flags are nonzero for the block that opens a chapter's checks and 0 afterwards.
void Combined(ChapterContext& c, const SupportMemberCheck& m, int flags)
{
    if (c.in.DesignStandard == 5)
        PrintCombinedCheckStd5(c, m.Allow, m, flags);
    else
        PrintCombinedCheck(c, m.Allow, m, flags);
}

// The web area as its sizes in cm and the area the designation carries.
QString WebArea(const HBeamSection* h, const HBeamName& name)
{
    // Sizes go from mm to cm. A row with height 300, flange 15 and web 10 prints (30 - 2×1.5)×1,
    // which is 27 cm². The area after the equals sign is not worked out here but taken from the
    // name record, so row and name must belong to the same candidate.
    const double height = h ? h->h / 10.0 : 0;
    const double flange = h ? h->FT / 10 : 0;
    const double web = h ? h->WT / 10 : 0;
    return u'(' + platform::CStr(height) + Utf(" - 2×") + platform::CStr(flange) + Utf(")×") + platform::CStr(web) +
           Utf(" ＝ ") + Fmt(name.Aw, "0.00") + Utf(" cm\\U2%U");
}

// The case i counts from 0 and the level j from 1. The lookups with at() throw if the results do
// not hold that case or level. After the shared opening the sheet splits into bending alone or
// bending with axial force, then joins again for shear and bearing.
void PrintWaleLevel(ChapterContext& c, int number, std::size_t i, int j, bool& sketchDrawn)
{
    const CalcInput& in = c.in;
    const std::int16_t standard = in.DesignStandard;
    // Under these two standards the shear stress is shown over 0.85·h·t, so web height and
    // thickness are listed on two lines; under the others a single web area line takes their
    // place.
    const bool webByHeight = standard == 1 || standard == 6;
    const bool both = BothUnits(c);
    const WaleCase& wc = in.WaleCases.at(i);
    const StageSupportMembers& level = c.r.SupportMembers.at(static_cast<std::size_t>(j - 1));
    const SupportMemberCheck& m = level.Wales.at(i);
    // The flag alone is not enough: a load width of practically zero counts as no axial force and
    // gives the shorter sheet.
    const bool axial = wc.HrNF && wc.HrW > 0.0001;
    const bool twoCases = in.WaleCaseCount > 1;
    const bool struts = in.StrutCaseCount > 0;

    // The count must cover the lines printed below, so change both together. 16 is a plain block,
    // 18 has one heading and 20 has two. The first block of two cases under standard 2, with axial
    // force, struts and both units, needs 20 + 25 + 2 + 6 = 53.
    double lines = j == 1 ? (i == 0 && twoCases ? 20 : 18) : 16;
    if (webByHeight)
        lines += 1;
    if (axial)
        lines += 23 + (standard == 2 ? 2 : 0);
    if (both)
        lines += 2;
    if (struts)
        lines += 5 + (both ? 1 : 0);
    c.Reserve(lines);
    // The chapter heading belongs to the very first block, whereas the case heading returns at
    // level 1 of each case and is dropped when there is just one.
    if (i == 0 && j == 1)
        Heading(c, number, ". 腹起しの算定");
    if (j == 1 && twoCases)
        CaseHeading(c, i);

    const HBeamName name = Section(c, m, SectionList::Wale, in.Members.Wale.Material);
    const HBeamSection* h = Row(c, m, SectionList::Wale);
    const int n = m.Count;
    MemberLine(c, j, "段目腹起し", name, n);
    // W is already the share of one member; the division by the count is shown as text. The old
    // unit is converted from W rounded to one decimal, so 123.46 goes in as 123.5, unlike on the
    // strut and corner brace sheets.
    c.Line(Utf("反力               Ｒ \\:") +
               (n > 1 ? Utf("＝ Ｒ\\L0%l/") + FullWidthNumber(n) + Utf("\\Z07本%Z ＝ ") : Utf("＝ ")) +
               Fmt(m.W, "0.00 kN/m") + c.Old(platform::Round(m.W, 1), "0.000", " tf/m", 1),
           10);
    const QString ell(QChar(0xE020));
    const QString webLines[] = {Utf("ウエブ高           ｈ\\;＝ ") + Fmt(h ? h->h / 10.0 : 0, "###0.0 cm"),
                                Utf("ウエブ厚           ｔ\\;＝ ") + Fmt(h ? h->WT / 10 : 0, "###0.0 cm")};
    // Both branches below fill these two, so that a single check line after them can print the
    // shear stress for either layout.
    QString shearLabel;
    QString shearFormats;
    if (!axial) {
        c.Line(Ell("曲げスパン        ℓ\\Ld1%l\\;＝") + Fmt(wc.HrL, "##0.000 m"), 10);
        c.Line(Utf("断面係数           Ｚ \\;＝") + Fmt(name.zy, "######0") + Utf(" cm\\U3%U"), 10);
        if (webByHeight) {
            for (const QString& line : webLines)
                c.Line(line, 10);
        } else {
            c.Line(Utf("ウエブ断面積      Ａw\\;＝ ") + WebArea(h, name), 10);
        }
        c.Line(Utf("\\F2フランジ巾 %F          ｂ \\;＝") + Fmt(name.b / 10, "###0.0  cm"), 10);
        const double ratio = m.Allow.FlangeRatio;
        const QString lb = ell + Utf("\\Ld1%L/ｂ");
        // The bounds belong to the lower range: 4.5 falls in the first, 30 in the second, and
        // anything above 30 is marked as out.
        c.Line(Utf("\\F2フランジ固定間比%F ") + lb + Utf("\\;＝") + Fmt(ratio, "###0.0     ∴") +
                   (ratio <= 4.5  ? u' ' + lb + Utf(" ≦ 4.5 ")
                    : ratio <= 30 ? Utf(" 4.5 ＜") + lb + Utf(" ≦ 30")
                                  : u' ' + lb + Utf(" ＞ 30   \\Dout%D")),
               10);
        // The formula is shown when the hundreds digit of RangeCode is 2, as in 213. For a ratio
        // of 10 it reads (140 - 2.4 × 5.5) × 1.5 = 190.2; the value printed after it is the stored
        // SigmaBa.
        c.Line(Utf("許容曲圧縮応力度　σba \\;＝") +
                   (m.Allow.RangeCode / 100 % 10 == 2 ? Ell("[140-2.4(ℓ\\Ld1%l/ｂ-4.5)]×1.5 ＝") : QString()) +
                   Fmt(m.Allow.SigmaBa, "##0.00") + Utf(" N/mm\\U2%U") +
                   c.Old(m.Allow.SigmaBa, "###0.0", " kgf/cm\\U2%U", -1),
               10);
        c.Blank();
        c.Line(Ell("モーメント         Ｍ \\;＝ Ｒ・ℓ\\Ld1%L\\U2%U/8 ＝") + Fmt(m.M, "####0.0 kN･m") +
                   c.Old(m.M, "0.00", " tf･m", 1),
               10);
        c.Line(report::FormatCheckLine(c.w, 3, Utf("曲げ応力度         σb\\;＝ Ｍ/Ｚ     \\_14＝"), QString(),
                                       m.Allow.SigmaBcy, m.Allow.SigmaBa, QStringLiteral("###0.00;0.00;0.0;0.0"),
                                       Utf(kStressUnits), both, -1),
               10);
        c.Blank();
        c.Line(Ell("セン断力           Ｑ \\;＝ Ｒ・ℓ\\Ld1%l/2 ＝") + Fmt(m.Q, "####0.0 kN") +
                   c.Old(m.Q, "0.00", " tf", 1),
               10);
        if (webByHeight) {
            // Half a line of extra space, since the shear formula in this case is set as a
            // fraction and stands taller than a plain line.
            report::AdvanceLines(c.w, 0.5);
            shearLabel = Utf("セン断応力度       τ \\;＝ \\/Ｑ~0.85･ｈ･ｔ%/ \\_17＝");
        } else {
            shearLabel = Utf("セン断応力度       τ \\;＝ Ｑ/Ａw    \\_17＝");
        }
        shearFormats = QStringLiteral("###0.00;0;0.0;0");
    } else {
        const bool road = standard == 2;
        c.Line(Ell("曲げスパン        ℓ\\Ld1%l\\;＝") + Fmt(wc.HrL, "##0.000 ") +
                   Ell("m  (座屈長 ℓ\\L1%L＝ℓ\\L2%L＝ℓ\\Ld1%L )"),
               10);
        c.Line(Ell("軸力負担巾        ℓ\\Ld2%l\\;＝") + Fmt(wc.HrW, "##0.000 m"), 10);
        if (road) {
            // The total of 150 is shown divided by the number of members, and TempForce is the
            // share of one: with two members the line reads 150 / 2.
            c.Line(Utf("温度軸力          ΔＮ\\;＝") + Fmt(150, "####0") +
                       (n > 1 ? QStringLiteral(" / ") + QString::number(n) : QString()) + Utf(" ＝") +
                       Fmt(m.TempForce, "####0.0 kN") + c.Old(m.TempForce, "0.00", " tf", 1),
                   10);
            c.Blank();
        }
        c.Line(Utf("断面係数           Ｚ \\;＝") + Fmt(name.zy, "######0") + Utf(" cm\\U3%U"), 10);
        c.Line(Utf("断 面 積           Ａ \\;＝") + Fmt(name.A, "###0.00") + Utf(" cm\\U2%U"), 10);
        c.Line(Utf("断面二次半径       ｉy\\;＝") + Fmt(name.ry, "###0.00 cm"), 10);
        c.Line(Utf("   〃              ｉz\\;＝") + Fmt(name.rz, "###0.00 cm"), 10);
        if (webByHeight) {
            for (const QString& line : webLines)
                c.Line(line, 10);
        } else {
            c.Line(Utf("ウエブ断面積       Ａw\\;＝ ") + WebArea(h, name), 10);
        }
        c.Line(Utf("フランジ巾         ｂ \\;＝") + Fmt(name.b / 10, "###0.0  cm"), 10);
        c.Blank();
        c.Line(Ell("曲げモーメント     Ｍ \\;＝ Ｒ・ℓ\\Ld1%L\\U2%U/8") + (road ? Utf("        ＝") : Utf(" ＝")) +
                   Fmt(m.M, "#####0.0 kN･m") + c.Old(m.M, "##0.00", " tf･m", 1),
               10);
        c.Line(Ell("軸力               Ｎ \\;＝ Ｒ・ℓ\\Ld2%L  \\U %U") + (road ? Utf("＋ \\_02ΔＮ ＝") : Utf(" ＝")) +
                   Fmt(m.N, "#####0.0 kN  ") + c.Old(m.N, "##0.00", " tf", 1),
               10);
        c.Line(Ell("セン断力           Ｓ \\;＝ Ｒ・ℓ\\Ld1%L/2\\U %U") + (road ? Utf("        ＝") : Utf(" ＝")) +
                   Fmt(m.Q, "#####0.0 kN  ") + c.Old(m.Q, "##0.00", " tf", 1),
               10);
        c.Blank();
        // The first block with axial force gets flag 10, later ones 0. That block need not be case
        // 1, level 1, because a case without axial force never comes here, so the state is kept in
        // a variable of the chapter instead of being derived from i and j.
        Combined(c, m, sketchDrawn ? 0 : 10);
        sketchDrawn = true;
        report::AdvanceLines(c.w, webByHeight ? 1 : 0.5);
        shearLabel = webByHeight ? Utf("セン断応力度       τ \\:＝ \\/Ｓ~0.85･ｈ･ｔ%/ \\_17＝")
                                 : Utf("セン断応力度       τ \\:＝ Ｓ/Ａw ＝");
        shearFormats = webByHeight ? QStringLiteral("###0.00;0;0.0;0") : QStringLiteral(" 0.00;0;0.0;0");
    }
    c.Line(report::FormatCheckLine(c.w, 3, shearLabel, QString(), m.Tau, kAllowableShear, shearFormats,
                                   Utf(kStressUnits), both, -1),
           10);
    c.Blank();
    // Bearing is the last part of the sheet, so leaving here skips nothing else. Lines that must
    // appear for each wale have to go above this point.
    if (!m.BearingChecked)
        return;
    c.Line(Utf("支圧力             Ｎ \\;＝") + Fmt(m.BearingForce, "###0.0") + Utf(" kN ･･･ \\Z08切梁の軸力%Z"), 10);
    c.Line(Utf("ウエブ有効巾       Ｗ \\;＝") + Fmt(m.BearingWidth, "######0") + Utf(" mm ･･･ \\Z08切梁フランジ巾%Z"),
           10);
    // With webByHeight the thickness has already been listed further up, in cm.
    if (!webByHeight)
        c.Line(Utf("ウエブ厚           ｔ \\;＝") + Fmt(h ? h->WT : 0, "######0 mm"), 10);
    // The remark asking for reinforcement needs a stress strictly above the limit; exactly 315
    // does not get it.
    c.Line(report::FormatCheckLine(c.w, 3, Utf("支圧応力度         σc\\;＝ Ｎ/(Ｗ･ｔ) ＝"), QString(), m.BearingStress,
                                   kAllowableBearing, QStringLiteral(" 0.00;0;0.0;0"), Utf(kStressUnits), both, -1) +
               (m.BearingStress > kAllowableBearing ? Utf(" \\^-05\\Z08\\C82《要補強》%C%Z\\^005") : QString()) +
               QStringLiteral("\\P120"),
           10);
}

void PrintStrutLevel(ChapterContext& c, int number, std::size_t i, int j)
{
    const CalcInput& in = c.in;
    const StrutCase& sc = in.StrutCases.at(i);
    const SupportMemberCheck& m = c.r.SupportMembers.at(static_cast<std::size_t>(j - 1)).Struts.at(i);
    const bool twoCases = in.StrutCaseCount > 1;
    const bool first = i == 0 && j == 1;
    // 38 lines for a plain block, 41 with one heading and 43 when chapter and case headings come
    // together. The strut sheet has no optional sections, so nothing else is added.
    c.Reserve(j == 1 ? (i == 0 && twoCases ? 43 : 41) : 38);
    if (first)
        Heading(c, number, ". 切梁の算定");
    if (j == 1 && twoCases)
        CaseHeading(c, i);
    const HBeamName name = Section(c, m, SectionList::Strut, in.Members.Strut.Material);
    const int n = m.Count;
    MemberLine(c, j, "段目切梁", name, n);
    c.Line(Utf("反力            Ｒ \\:") +
               (n > 1 ? Utf("＝ Ｒ\\L0%l/") + FullWidthNumber(n) + Utf("\\[50;50 B本\\[ B ＝") : Utf("＝")) +
               Fmt(m.W, "####0.00 kN/m") + c.Old(m.W, "0.000", " tf/m", 1),
           10);
    // The factor 1.0 stands once as text and once in the product, here and for the out-of-plane
    // span below; all of them have to be changed together.
    c.Line(Ell("面内スパン     ℓ\\Ld1%l\\;＝") + Fmt(sc.KrLi, "####0.000 m  (座屈長 ") + Ell("ℓ\\L1%L＝") +
               QStringLiteral("1.0") + Ell("･ℓ\\Ld1%L＝") + Fmt(1.0 * sc.KrLi, "#0.000 m") + Utf(" 両端ヒンジ") + u')',
           10);
    c.Line(Ell("面外スパン     ℓ\\Ld2%l\\;＝") + Fmt(sc.KrLo, "####0.000 m  (座屈長 ") + Ell("ℓ\\L2%L＝") +
               QStringLiteral("1.0") + Ell("･ℓ\\Ld2%L＝") + Fmt(1.0 * sc.KrLo, "#0.000 m") + Utf("     〃    ") + u')',
           10);
    c.Line(Ell("軸力負担巾     ℓ\\Ld3%l\\;＝") + Fmt(sc.KrW, "####0.000 m"), 10);
    c.Line(Utf("自重＋過載荷重  ｗ \\;＝") + Fmt(kStrutSelfWeight, "####0.0  kN/m") +
               c.Old(kStrutSelfWeight, "0.00", " tf/m", 1),
           10);
    // TempForce is the share of one strut, so the total is rebuilt for the division shown: 75 for
    // each of two struts prints as 150.0 /2 and then 75.0.
    const double dN = m.TempForce * n;
    c.Line(Utf("温度軸力       ΔＮ\\;＝") +
               (n > 1 ? Fmt(dN, "####0.0 /") + QString::number(n) + Utf(" ＝") : QString()) +
               Fmt(m.TempForce, "####0.0  kN  ") + c.Old(m.TempForce, "0.00", " tf", 1),
           10);
    c.Blank();
    c.Line(Utf("断面係数        Ｚ \\;＝") + Fmt(name.zy, "#####0") + Utf("   cm\\U3%U"), 10);
    c.Line(Utf("断 面 積        Ａ \\;＝") + Fmt(name.A, "####0.00") + Utf(" cm\\U2%U"), 10);
    c.Line(Utf("フランジ巾      ｂ \\;＝") + Fmt(name.b / 10, "####0.0  cm"), 10);
    c.Line(Utf("断面二次半径    ｉy\\;＝") + Fmt(name.ry, "####0.00 cm"), 10);
    c.Line(Utf("   〃           ｉz\\;＝") + Fmt(name.rz, "####0.00 cm"), 10);
    c.Blank();
    c.Line(Ell("曲げモーメント  Ｍ \\;＝ ｗ・ℓ\\Ld1%L\\U2%U/8     ＝") + Fmt(m.M, "###0.0 kN･m") +
               c.Old(m.M, "##0.00", " tf･m", 1),
           10);
    c.Line(Ell("軸力            Ｎ \\;＝ Ｒ・ℓ\\Ld3%L＋ΔＮ \\_14＝") + Fmt(m.N, "###0.0 kN  ") +
               c.Old(m.N, "##0.00", " tf", 1),
           10);
    c.Blank();
    Combined(c, m, first ? 11 : 0);
    report::PrintRichText(c.w, QStringLiteral("\\P120"), 0, 1);
}

// Corner braces have one result per level and no cases, so the level alone selects the block.
void PrintCornerLevel(ChapterContext& c, int number, int j)
{
    const CalcInput& in = c.in;
    const CornerBraceInput& cb = in.CornerBrace;
    const SupportMemberCheck& m = c.r.SupportMembers.at(static_cast<std::size_t>(j - 1)).Corner;
    const bool first = j == 1;
    // 30 lines, 3 more under standard 5 and 3 more for the chapter heading: the first block under
    // standard 5 reserves 36.
    c.Reserve(30 + (in.DesignStandard == 5 ? 3 : 0) + (first ? 3 : 0));
    if (first)
        Heading(c, number, ". 火打の算定");
    const HBeamName name = Section(c, m, SectionList::CornerBrace, in.Members.CornerBrace.Material);
    const int n = m.Count;
    MemberLine(c, j, "段目火打", name, n);
    c.Line(Utf("反力               Ｒ \\:＝") +
               (n > 1 ? Utf(" Ｒ\\L0%L/") + FullWidthNumber(n) + Utf("\\[50;50 B本\\[ B ＝") : QStringLiteral(" ")) +
               Fmt(m.W, "###0.00 kN/m") + c.Old(m.W, "0.000", " tf/m", 1),
           10);
    c.Line(Ell("火打ち長さ        ℓ\\Ld1%l\\;＝") + Fmt(cb.HiL, "####0.000 m") +
               Ell("  (座屈長 ℓ\\L1%L＝ℓ\\L2%L＝ℓ\\Ld1%L )"),
           10);
    c.Line(Ell("軸力分担巾        ℓ\\Ld2%l\\;＝") + Fmt(cb.HiW, "####0.000 m"), 10);
    c.Line(Utf("取り付け角度       α \\;＝") + Fmt(cb.HiA, "####0.0  °"), 10);
    c.Blank();
    c.Line(Utf("断 面 積           Ａ \\;＝") + Fmt(name.A, "####0.00") + Utf(" cm\\U2%U"), 10);
    c.Line(Utf("フランジ巾         ｂ \\;＝") + Fmt(name.b / 10, "####0.0  cm"), 10);
    c.Line(Utf("断面二次半径       ｉy\\;＝") + Fmt(name.ry, "####0.00 cm"), 10);
    c.Line(Utf("   〃              ｉz\\;＝") + Fmt(name.rz, "####0.00 cm"), 10);
    c.Blank();
    // The moment is a fixed zero in both units, not a result: the sheet shows a corner brace as
    // loaded by axial force alone.
    c.Line(Utf("曲げモーメント     Ｍ \\;＝    0.0 kN･m") + c.Old(0, "#0.00", " tf･m", 1), 10);
    // The angle enters through the sine: 100 kN/m over 2 m at 45° gives 200 / 0.707, about 283 kN.
    // The printed N is the stored result.
    c.Line(Ell("軸力               Ｎ \\;＝ Ｒ・ℓ\\Ld2%L／sinα ＝") + Fmt(m.N, "####0.0 kN") +
               c.Old(m.N, "##0.00", " tf", 1),
           10);
    c.Blank();
    Combined(c, m, first ? 10 : 0);
}

}  // namespace

// With no cases or no stages nothing is printed, not even the heading, since that comes from the
// first block. The case count must not be negative, because the cast would turn it into a huge
// number of passes.
void PrintWaleChapter(ChapterContext& c, int number)
{
    bool sketchDrawn = false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(c.in.WaleCaseCount); ++i) {
        for (int j = 1; j <= c.in.StageCount(); ++j)
            PrintWaleLevel(c, number, i, j, sketchDrawn);
    }
}

// All levels of case 1 come before those of case 2. The headings depend on this order, as they are
// printed when level 1 is reached.
void PrintStrutChapter(ChapterContext& c, int number)
{
    for (std::size_t i = 0; i < static_cast<std::size_t>(c.in.StrutCaseCount); ++i) {
        for (int j = 1; j <= c.in.StageCount(); ++j)
            PrintStrutLevel(c, number, i, j);
    }
}

void PrintCornerBraceChapter(ChapterContext& c, int number)
{
    for (int j = 1; j <= c.in.StageCount(); ++j)
        PrintCornerLevel(c, number, j);
}

}  // namespace dovrane
