/*
 * Prints the summary of a finished calculation on a report canvas, from the wall member down to
 * the message counts. ShowResultSummary runs through the blocks in order and leaves out those that
 * do not apply to the method or wall kind. The blocks share the canvas state: PrintStatusHeading
 * sets the font, colour and indent that the lines after it rely on. Checked values travel as text
 * with ";" between the parts, which PrintStatusCheckLine splits and colours. PrintMessages is a
 * separate step that adds the message lines.
 */
#include "dovrane/forms/calc_result_summary.h"

#include "dovrane/calc/hbeam_name.h"
#include "dovrane/calc/self_supporting_section.h"
#include "dovrane/report/report_dialect.h"
#include "platform/canvas/canvas.h"
#include "platform/vb/format.h"
#include "report/core/check_line.h"

#include <QRegularExpression>

#include <algorithm>

namespace dovrane {

namespace {

const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);

// Patterns are read as Latin-1, so a unit such as cm can stand in them but Japanese text cannot.
QString Fmt(double value, const char* pattern)
{
    return platform::Format(value, QString::fromLatin1(pattern));
}

// The shortest decimal form of a section dimension (300, 10, 6.5).
QString Shortest(double value)
{
    // Ten significant digits drop trailing zeros and binary rounding noise: 0.1 + 0.2 prints as
    // 0.3.
    return QString::number(value, 'g', 10);
}

// Moves each digit to the full-width block that starts at U+FF10, so 12 becomes １２. A minus sign
// would stay half-width.
QString FullWidthDigits(int n)
{
    QString text = QString::number(n);
    for (QChar& c : text)
        if (c.isDigit())
            c = QChar(c.unicode() - u'0' + 0xFF10);
    return text;
}

// "text;mark;rest" of a value against its upper bound. The view prints plain text, so the old units,
// which the report stacks with its markup, stay off.
QString CheckLine(const QString& label, const QString& allowableLabel, double value, double allowable,
                  const QString& formats, const QString& unit)
{
    // Built on the first call and shared by all later ones.
    static const report::ReportWriter plain = [] {
        report::ReportWriter w;
        w.dialect = ReportMarkupDialect();
        return w;
    }();
    return report::FormatCheckLine(plain, 8, label, allowableLabel, value, allowable, formats, unit, false, 0);
}

// One support kind of the summary table: its records at a level and its material.
struct SupportKind {
    SectionList list;
    std::int16_t material;
};

// Mode 3 designation of a found member; the not-found index prints as the reports print it.
QString SupportDesignation(const CalcInput& in, SupportKind kind, std::int16_t member)
{
    // Tested first, because the not-found index is no row of the list. Real member numbers count
    // from 1, so member 1 reads row 0. Callers must keep out 0 and below: 0 − 1 would turn into a
    // huge unsigned index.
    if (member >= kNotFoundIndex)
        return QStringLiteral("????????");
    return HBeamDesignation(SectionListRows(in, kind.list).at(static_cast<std::size_t>(member - 1)), kind.material, 3);
}

// A wale or strut cell: case 1, and case 2 in brackets on a second line.
QString TwoCaseCell(const CalcInput& in, SupportKind kind, const std::array<std::int16_t, 2>& member,
                    const std::array<std::int16_t, 2>& count)
{
    // The cell brings its own leading "|", so it can be appended straight to the row label. No
    // case 1 member gives a dash, even when case 2 has one.
    if (member[0] <= 0)
        return QStringLiteral("|     -");
    // The count is shown only from two members up and only for a found section. Otherwise a blank
    // takes its place.
    const bool several = count[0] >= 2 && member[0] < kNotFoundIndex;
    QString cell = QStringLiteral("|  ") + (several ? QString::number(count[0]) : QStringLiteral(" ")) +
                   SupportDesignation(in, kind, member[0]);
    // With counts 2 and 1 the cell reads "2" and the case 1 section, then on the next line the
    // case 2 section in brackets without a count.
    if (member[1] > 0) {
        const QString second =
            count[1] >= 2 && member[1] < kNotFoundIndex
                ? QStringLiteral(" (") + QString::number(count[1]) + SupportDesignation(in, kind, member[1])
                : QStringLiteral("  (") + SupportDesignation(in, kind, member[1]);
        // Removes blanks at the end of the designation, so the closing bracket follows the text
        // directly.
        static const QRegularExpression trailing(QStringLiteral("\\s+$"));
        cell += QStringLiteral("\r\n") + QString(second).remove(trailing) + QLatin1Char(')');
    }
    return cell;
}

// Changes the canvas's live font, so the setting lasts until the next change. Parts of the font
// not named here stay as they are.
void SetFont(platform::ReportCanvas& view, double size, bool bold, bool italic, bool underline)
{
    platform::FontSpec& f = view.State().font;
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    f.underline = underline;
}

}  // namespace

QString HSectionDesignation(const HBeamSection& section)
{
    // The order is height, flange width, web and flange thickness: Ｈ-300･300･10･15.
    return QStringLiteral("Ｈ-") + Shortest(section.h) + QStringLiteral("･") + Shortest(section.b) +
           QStringLiteral("･") + Shortest(section.WT) + QStringLiteral("･") + Shortest(section.FT);
}

QString GoverningCaseName(int calcMethod, int governingCase, int stageCount)
{
    // The codes 10 and 20 must be tested before the range check, which returns an empty name for
    // whatever lies outside 1 to 9.
    if (governingCase == 10)
        return QStringLiteral("ヒービング");
    if (governingCase == 20)
        return QStringLiteral("ボイリング");
    if (governingCase < 1 || governingCase > 9)
        return {};
    // Returns before the stage comparisons, so for this method each of the cases 1 to 9 gives the
    // same name.
    if (calcMethod == kMethodSelfStanding)
        return QStringLiteral("根入長計算");
    // With four stages, case 4 is the finished excavation, case 3 the state before the lowest
    // strut and case 2 falls through to "２段切梁設置直前". With a single stage, case 1 counts as
    // finished.
    if (governingCase == stageCount)
        return QStringLiteral("掘削完了時 釣合い");
    if (governingCase == stageCount - 1)
        return QStringLiteral("最下段切梁設置直前 釣合い");
    return FullWidthDigits(governingCase) + QStringLiteral("段切梁設置直前 釣合い");
}

CalcResultSummary::CalcResultSummary(platform::ReportCanvas& view) : view_(view) {}

void CalcResultSummary::Line(const QString& text)
{
    view_.PrintParagraph(text);
}

void CalcResultSummary::AddCalcStatusLine(const QString& text)
{
    // "{\fsN" … "}" prints the line at N half-points.
    static const QRegularExpression sized(QStringLiteral("^\\{\\\\fs(\\d+)(.*)\\}$"));
    // "{\fs17 text}" prints " text" at 8.5 points, with the blank after the number kept. Text that
    // does not fit the pattern is printed as it stands, braces included.
    const QRegularExpressionMatch m = sized.match(text);
    if (!m.hasMatch()) {
        Line(text);
        return;
    }
    // A reference to the live font: the size set through it applies to the next Line and has to be
    // put back afterwards.
    platform::FontSpec& f = view_.State().font;
    const double size = f.size;
    f.size = m.captured(1).toDouble() / 2;
    Line(m.captured(2));
    f.size = size;
}

void CalcResultSummary::PrintStatusHeading(const QString& text)
{
    platform::CanvasState& s = view_.State();
    SetFont(view_, 12, true, true, true);
    s.textColor = qRgb(0, 128, 0);
    s.indentLeft = 0;
    s.currentX = s.marginLeft;
    view_.PrintParagraph(text);
    // From here on the state is meant for the lines below the heading: plain 10 point, black and
    // indented by 500. SupportTable also takes its left edge from this indent.
    SetFont(view_, 10, false, false, false);
    s.textColor = kBlack;
    s.indentLeft = 500;
    // Moved together with the indent, so the next text starts at the indented edge.
    s.currentX = s.marginLeft + s.indentLeft;
}

void CalcResultSummary::PrintStatusCheckLine(const QString& text)
{
    // Parts that are missing read as empty, and parts after the third are not printed. A label
    // must therefore not contain ";" itself.
    const QStringList parts = text.split(QLatin1Char(';'));
    platform::CanvasState& s = view_.State();
    const QRgb colour = s.textColor;
    view_.PrintText(parts.value(0));
    const QString mark = parts.value(1);
    // Only these two marks are underlined and coloured, blue for ok and red for out. Any other
    // mark, the empty one included, is printed like the text before it.
    if (mark == QLatin1String("ok") || mark == QLatin1String("out")) {
        s.textColor = mark == QLatin1String("ok") ? kBlue : kRed;
        s.font.underline = true;
        view_.PrintText(mark);
        s.font.underline = false;
    } else {
        s.textColor = colour;
        view_.PrintText(mark);
    }
    // The rest is black whatever the mark was, and printing it as a paragraph ends the line even
    // when it is empty.
    s.textColor = kBlack;
    view_.PrintParagraph(parts.value(2));
}

void CalcResultSummary::Title()
{
    platform::CanvasState& s = view_.State();
    s.textAlign = platform::TextAlign::LeftTop;
    // Leaves a gap only when something already stands above on the page.
    if (s.currentY > s.marginTop)
        s.currentY += 120;
    const int width = static_cast<int>(view_.PageWidth()) - s.marginLeft - s.marginRight - 840;
    SetFont(view_, 12, true, false, false);
    s.textColor = kBlue;
    view_.AddTable(QStringLiteral("^+") + QString::number(width), QStringLiteral("計算結果"), QString(),
                   qRgb(255, 255, 192));
    SetFont(view_, 10, false, false, false);
    s.currentY += 90;
    s.textColor = kBlack;
}

void CalcResultSummary::ShowResultSummary(const CalcInput& in, const CalcResults& r, int candidate, int warnings,
                                          int fatals)
{
    const double H = in.Structure.Depth;
    const double L = r.Embedment.WallLength;
    // The candidate number counts from 1. Zero or less is taken as the first candidate, so the
    // subtraction cannot wrap.
    const std::size_t index = static_cast<std::size_t>(std::max(candidate, 1) - 1);

    // 1. The wall member.
    QString wall;
    if (in.WallKind == kWallSheetPile && index < in.Candidates.SheetPiles.size()) {
        const YaitaSection& pile = in.Candidates.SheetPiles[index];
        wall = QStringLiteral("鋼矢板 ") + pile.Name;
        // The thickness is added only for kind "L" and only when one is given.
        if (pile.kind == QLatin1String("L") && pile.T > 0)
            wall += QStringLiteral(" (t=") + QString::number(pile.T) + QLatin1Char(')');
        wall += QStringLiteral(" 型   ");
    } else if (index < in.Candidates.HBeams.size()) {
        wall = (in.WallKind == kWallSoldierPile ? QStringLiteral("親杭 ") : QStringLiteral("芯材 ")) +
               HSectionDesignation(in.Candidates.HBeams[index]) + QStringLiteral("   ");
    }

    Title();
    PrintStatusHeading(QStringLiteral(" 土  留  "));
    // The mark is "out" when no section passed the stress selection. Otherwise it stays empty
    // rather than "ok".
    PrintStatusCheckLine(wall + (r.CheckFlags.StressSelectionFailed ? QStringLiteral(";out;") : QStringLiteral(";;")));

    // 4. Embedment and length.
    QString length = QStringLiteral("根入長 ＝ ") + Fmt(L - H, "0.000") + QStringLiteral(" m");
    // Only an SMW wall has its whole length checked, against the insertable core length. The
    // others just show it, and ";;" leaves the mark and the rest empty.
    if (in.WallKind == kWallSmw)
        length += CheckLine(QStringLiteral("(全長＝"), QStringLiteral("挿入限界＝"), L,
                            r.Embedment.InsertableCoreLength, QStringLiteral("0.000; 0.0"), QStringLiteral(" m")) +
                  QStringLiteral(";)");
    else
        length += QStringLiteral(" (全長＝") + Fmt(L, "#0.000") + QStringLiteral(" m);;");
    PrintStatusCheckLine(length);

    // 5. Governing case and 6. moment.
    Line(QStringLiteral("決定計算種別 ： ") +
         GoverningCaseName(in.CalcMethod, r.Embedment.GoverningCase, in.StageCount()));
    const int row = r.CheckFlags.MomentRow;
    // MomentRow counts from 1. A row outside the list, 0 for instance, prints a moment of 0.00
    // instead of reading past the ends.
    const double M = row >= 1 && row <= static_cast<int>(r.StressChecks.size())
                         ? r.StressChecks[static_cast<std::size_t>(row - 1)].M
                         : 0.0;
    QString moment = QStringLiteral("Ｍmax  ＝ ") + Fmt(M, "0.00") + QStringLiteral(" kN･m ");
    if (in.CalcMethod == kMethodBraced)
        moment += r.CheckFlags.MomentStage == in.StageCount() ? QStringLiteral("（掘削完了時）")
                                                              : QStringLiteral("（最下段切梁設置直前）");
    Line(moment);

    // 7. Displacement.
    const DisplacementResult& d = r.Displacement;
    if (in.CalcMethod == kMethodSelfStanding) {
        // The label shows the allowable value as a percentage of the height, while the comparison
        // uses the value already worked out in the results.
        PrintStatusCheckLine(
            CheckLine(QStringLiteral("変位量 ＝"),
                      QStringLiteral("Ｈ×") + Fmt(in.Wall.AllowableDisp, "#0.0") + QStringLiteral("%＝"),
                      d.SelfStanding[kSelfDelta], d.SelfStanding[kSelfAllowable], QStringLiteral(" 0.00"),
                      QStringLiteral(" cm")));
    } else if (in.WallKind == kWallSheetPile) {
        // TwoDelta2 is halved before it is added: Delta1 1.2 and TwoDelta2 0.6 give 1.50 cm.
        PrintStatusCheckLine(CheckLine(QStringLiteral("変位量 ＝"), QString(), d.Delta1 + d.TwoDelta2 / 2,
                                       in.Wall.AllowableDisp, QStringLiteral(" 0.00"), QStringLiteral(" cm")));
    } else {
        // The same sum for the braced H-section walls, printed without a comparison and so without
        // a mark.
        Line(QStringLiteral("変位量 ＝") + Fmt(d.Delta1 + d.TwoDelta2 / 2, "##0.00  cm"));
    }

    // 8. SMW weight, 9. and 11. lagging or soil cement after the support table.
    if (in.WallKind == kWallSmw)
        Line(QStringLiteral("1m当り重量 ＝ ") + Fmt(r.Embedment.CoreWeight, "0.000 t"));
    if (in.CalcMethod == kMethodBraced)
        SupportTable(in, r);
    // A sheet-pile wall has neither block.
    if (in.WallKind == kWallSoldierPile)
        LaggingBlock(r);
    else if (in.WallKind == kWallSmw)
        SoilCementBlock(in, r);

    // 12. Message counts.
    if (warnings > 0 || fatals > 0) {
        platform::CanvasState& s = view_.State();
        // Stays at 200 after the counts. PrintMessages sets the same indent itself, so it does not
        // depend on this block having been printed.
        s.indentLeft = 200;
        Line(QString());
        SetFont(view_, 12, true, true, false);
        s.textColor = qRgb(255, 128, 128);
        view_.PrintText(QStringLiteral("Error "));
        SetFont(view_, 10, false, false, false);
        s.textColor = qRgb(255, 128, 0);
        view_.PrintText(QStringLiteral("     警告エラー数 : ") + QString::number(warnings));
        s.textColor = kRed;
        view_.PrintParagraph(QStringLiteral("  致命的エラー数 : ") + QString::number(fatals));
        s.textColor = kBlack;
    }
}

// Each message brings its own colour, so black is restored at the end for whatever is printed
// next.
void CalcResultSummary::PrintMessages(const std::vector<CalcMessage>& messages)
{
    if (messages.empty())
        return;
    platform::CanvasState& s = view_.State();
    s.indentLeft = 200;
    Line(QString());
    SetFont(view_, 10, false, false, false);
    for (const CalcMessage& m : messages) {
        s.textColor = CalcMessageRgb(m.Colour, kBlack);
        Line(m.Line);
    }
    s.textColor = kBlack;
}

void CalcResultSummary::SupportTable(const CalcInput& in, const CalcResults& r)
{
    bool wales = false;
    bool struts = false;
    bool corners = false;
    bool twoCases = false;
    // A first pass over the levels decides whether the table is printed at all and which notes go
    // below it. The not-found index is also above 0, so a kind without a fitting section still
    // counts and shows its question marks.
    for (const StageSupportMembers& level : r.SupportMembers) {
        wales = wales || level.WaleMember[0] > 0;
        struts = struts || level.StrutMember[0] > 0;
        corners = corners || level.CornerMember > 0;
        twoCases = twoCases || level.WaleMember[1] > 0 || level.StrutMember[1] > 0;
    }
    if (!wales && !struts && !corners)
        return;

    const SupportKind wale{SectionList::Wale, in.Members.Wale.Material};
    const SupportKind strut{SectionList::Strut, in.Members.Strut.Material};
    const SupportKind corner{SectionList::CornerBrace, in.Members.CornerBrace.Material};
    PrintStatusHeading(QStringLiteral(" 支保工  "));
    platform::CanvasState& s = view_.State();
    const int margin = s.marginLeft;
    const int indent = s.indentLeft;
    // Turns the indent into margin while the table is printed, which keeps the left edge where it
    // was: a margin of 1000 with an indent of 500 becomes 1500 and 0. Both must be restored below,
    // or later lines would shift.
    s.marginLeft += indent;
    s.indentLeft = 0;
    s.currentX = s.marginLeft;
    s.textAlign = platform::TextAlign::LeftTop;
    s.currentY += 120;
    // The heading and each level are separate tables, so the widths here and in the loop must stay
    // equal for the columns to line up.
    view_.AddTable(QStringLiteral("^+850|^+1200|^+1200|^+1200"), QStringLiteral("位 置|腹起し|切  梁|火打ち"),
                   QString(), qRgb(224, 224, 224));
    int i = 0;
    for (const StageSupportMembers& level : r.SupportMembers) {
        QString row = FullWidthDigits(++i) + QStringLiteral("段目");
        row += TwoCaseCell(in, wale, level.WaleMember, level.WaleCount);
        row += TwoCaseCell(in, strut, level.StrutMember, level.StrutCount);
        // Unlike the other two columns, the corner brace shows its count even when it is 1.
        row += level.CornerMember <= 0 ? QStringLiteral("|     -")
                                       : QStringLiteral("|   ") + QString::number(level.CornerCount) +
                                             SupportDesignation(in, corner, level.CornerMember);
        view_.AddTable(QStringLiteral("^+850|^<1200|^<1200|^<1200"), QString(), row, qRgb(224, 224, 224));
    }
    s.marginLeft = margin;
    s.indentLeft = indent;
    s.currentX = s.marginLeft + s.indentLeft;

    // Only kinds that appear in the table can carry the lease mark.
    const bool leased =
        (wales && wale.material == 2) || (struts && strut.material == 2) || (corners && corner.material == 2);
    QString note;
    if (leased)
        note += QStringLiteral("Rはリース材を示す｡");
    if (twoCases)
        note += QStringLiteral("()内は CASE2 計算結果による部材｡");
    if (note.isEmpty())
        return;
    // Both notes share one line in smaller print; the wrapper is taken off again by
    // AddCalcStatusLine.
    s.currentY += 60;
    AddCalcStatusLine(QStringLiteral("{\\fs17 注)") + note + QLatin1Char('}'));
}

void CalcResultSummary::LaggingBlock(const CalcResults& r)
{
    double largest = -9999;
    double smallest = 9999;
    // Only the extremes are printed, not each zone: boards of 3.0, 4.5 and 6.0 cm give tmax 6.0
    // and tmin 3.0.
    for (const LaggingRow& row : r.Lagging) {
        largest = std::max(largest, row.T);
        smallest = std::min(smallest, row.T);
    }
    PrintStatusHeading(QStringLiteral(" 横矢板  "));
    Line(QStringLiteral("最大板厚 ｔmax=") + Fmt(largest, "##0.0 cm"));
    Line(QStringLiteral("最小板厚 ｔmin=") + Fmt(smallest, "##0.0 cm"));
}

void CalcResultSummary::SoilCementBlock(const CalcInput& in, const CalcResults& r)
{
    // The second part of the unit is a private-use character, which shows properly only in a font
    // that defines it.
    const QString unit = QStringLiteral(" N/") + QChar(0xE036);
    const QString format = QStringLiteral(" 0.00");
    PrintStatusHeading(QStringLiteral(" ｿｲﾙｾﾒﾝﾄ  "));
    PrintStatusCheckLine(CheckLine(QStringLiteral("ﾌﾗﾝｼﾞ端のセン断応力度 : "), QString(), r.SoilCement.Tau1,
                                   in.Smw.SoilTau, format, unit));
    // The second shear check applies only when SMWWari is 2 and uses the same limit as the first.
    // The compression check below has its own limit.
    if (in.Smw.SMWWari == 2)
        PrintStatusCheckLine(CheckLine(QStringLiteral("くびれ部の　   〃  　 : "), QString(), r.SoilCement.Tau2,
                                       in.Smw.SoilTau, format, unit));
    PrintStatusCheckLine(CheckLine(QStringLiteral("圧縮応力度　  　　    : "), QString(), r.SoilCement.Sigma,
                                   in.Smw.SoilSgm, format, unit));
}

}  // namespace dovrane
