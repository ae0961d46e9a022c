#include "dovrane/forms/calc_result_summary.h"

#include "dovrane/calc/self_supporting_section.h"
#include "platform/canvas/canvas.h"
#include "platform/vb/format.h"

#include <algorithm>

namespace dovrane {

namespace {

const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);

QString Fmt(double value, const char* pattern) { return platform::Format(value, QString::fromLatin1(pattern)); }

// The shortest decimal form of a section dimension (300, 10, 6.5).
QString Shortest(double value) { return QString::number(value, 'g', 10); }

QString FullWidthDigits(int n)
{
    QString text = QString::number(n);
    for (QChar& c : text)
        if (c.isDigit())
            c = QChar(c.unicode() - u'0' + 0xFF10);
    return text;
}

void SetFont(platform::ReportCanvas& view, double size, bool bold, bool italic, bool underline)
{
    platform::FontSpec& f = view.State().font;
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    f.underline = underline;
}

} // namespace

QString HSectionDesignation(const HBeamSection& section)
{
    return QStringLiteral("Ｈ-") + Shortest(section.h) + QStringLiteral("･") + Shortest(section.b) +
           QStringLiteral("･") + Shortest(section.WT) + QStringLiteral("･") + Shortest(section.FT);
}

QString CheckLineAtMost(const QString& label, double value, double allowable, const QString& valueFormat,
                        const QString& allowableFormat, const QString& unit, const QString& allowableLabel)
{
    const bool ok = value <= allowable;
    const QString allowableText = platform::Format(allowable, allowableFormat.isEmpty() ? valueFormat.trimmed()
                                                                                         : allowableFormat);
    return label + platform::Format(value, valueFormat) + unit + (ok ? QStringLiteral(" ≦ ") : QStringLiteral(" ＞ ")) +
           allowableLabel + allowableText + unit + QStringLiteral(" ;") + (ok ? QStringLiteral("ok") : QStringLiteral("out"));
}

QString GoverningCaseName(int calcMethod, int governingCase, int stageCount)
{
    if (governingCase == 10)
        return QStringLiteral("ヒービング");
    if (governingCase == 20)
        return QStringLiteral("ボイリング");
    if (governingCase < 1 || governingCase > 9)
        return {};
    if (calcMethod == kMethodSelfStanding)
        return QStringLiteral("根入長計算");
    if (governingCase == stageCount)
        return QStringLiteral("掘削完了時 釣合い");
    if (governingCase == stageCount - 1)
        return QStringLiteral("最下段切梁設置直前 釣合い");
    return FullWidthDigits(governingCase) + QStringLiteral("段切梁設置直前 釣合い");
}

CalcResultSummary::CalcResultSummary(platform::ReportCanvas& view) : view_(view) {}

void CalcResultSummary::Line(const QString& text) { view_.PrintParagraph(text); }

void CalcResultSummary::AddCalcStatusLine(const QString& text) { Line(text); }

void CalcResultSummary::PrintStatusHeading(const QString& text)
{
    platform::CanvasState& s = view_.State();
    SetFont(view_, 12, true, true, true);
    s.textColor = qRgb(0, 128, 0);
    s.indentLeft = 0;
    view_.PrintParagraph(text);
    SetFont(view_, 10, false, false, false);
    s.textColor = kBlack;
    s.indentLeft = 500;
    s.currentX = s.marginLeft + s.indentLeft;
}

void CalcResultSummary::PrintStatusCheckLine(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    platform::CanvasState& s = view_.State();
    const QRgb colour = s.textColor;
    view_.PrintText(parts.value(0));
    const QString mark = parts.value(1);
    if (mark == QLatin1String("ok") || mark == QLatin1String("out")) {
        s.textColor = mark == QLatin1String("ok") ? kBlue : kRed;
        s.font.underline = true;
        view_.PrintText(mark);
        s.font.underline = false;
    } else {
        s.textColor = colour;
        view_.PrintText(mark);
    }
    s.textColor = kBlack;
    view_.PrintParagraph(parts.value(2));
}

void CalcResultSummary::Title()
{
    platform::CanvasState& s = view_.State();
    s.textAlign = platform::TextAlign::LeftTop;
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
    const std::size_t index = static_cast<std::size_t>(std::max(candidate, 1) - 1);

    // 1. The wall member.
    QString wall;
    if (in.WallKind == kWallSheetPile && index < in.Candidates.SheetPiles.size()) {
        const YaitaSection& pile = in.Candidates.SheetPiles[index];
        wall = QStringLiteral("鋼矢板 ") + pile.Name;
        if (pile.kind == QLatin1String("L") && pile.T > 0)
            wall += QStringLiteral(" (t=") + QString::number(pile.T) + QLatin1Char(')');
        wall += QStringLiteral(" 型   ");
    } else if (index < in.Candidates.HBeams.size()) {
        wall = (in.WallKind == kWallSoldierPile ? QStringLiteral("親杭 ") : QStringLiteral("芯材 ")) +
               HSectionDesignation(in.Candidates.HBeams[index]) + QStringLiteral("   ");
    }

    Title();
    PrintStatusHeading(QStringLiteral(" 土  留  "));
    PrintStatusCheckLine(wall + (r.CheckFlags.StressSelectionFailed ? QStringLiteral(";out;") : QStringLiteral(";;")));

    // 4. Embedment and length.
    QString length = QStringLiteral("根入長 ＝ ") + Fmt(L - H, "0.000") + QStringLiteral(" m");
    if (in.WallKind == kWallSmw)
        length += CheckLineAtMost(QStringLiteral("(全長＝"), L, r.Embedment.InsertableCoreLength, "0.000", " 0.0",
                                  QStringLiteral(" m"), QStringLiteral("挿入限界＝")) +
                  QStringLiteral(";)");
    else
        length += QStringLiteral(" (全長＝") + Fmt(L, "#0.000") + QStringLiteral(" m);;");
    PrintStatusCheckLine(length);

    // 5. Governing case and 6. moment.
    Line(QStringLiteral("決定計算種別 ： ") + GoverningCaseName(in.CalcMethod, r.Embedment.GoverningCase, in.StageCount()));
    const int row = r.CheckFlags.MomentRow;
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
        PrintStatusCheckLine(CheckLineAtMost(QStringLiteral("変位量 ＝"), d.SelfStanding[kSelfDelta],
                                             d.SelfStanding[kSelfAllowable], " 0.00", "",
                                             QStringLiteral(" cm"),
                                             QStringLiteral("Ｈ×") + Fmt(in.Wall.AllowableDisp, "#0.0") + QStringLiteral("%＝")));
    } else if (in.WallKind == kWallSheetPile) {
        PrintStatusCheckLine(CheckLineAtMost(QStringLiteral("変位量 ＝"), d.Delta1 + d.TwoDelta2 / 2,
                                             in.Wall.AllowableDisp, " 0.00", "", QStringLiteral(" cm")));
    } else {
        Line(QStringLiteral("変位量 ＝") + Fmt(d.Delta1 + d.TwoDelta2 / 2, "##0.00  cm"));
    }

    // 8. SMW weight, 9. and 11. lagging or soil cement.
    if (in.WallKind == kWallSmw)
        Line(QStringLiteral("1m当り重量 ＝ ") + Fmt(r.Embedment.CoreWeight, "0.000 t"));
    if (in.WallKind == kWallSoldierPile)
        LaggingBlock(r);
    else if (in.WallKind == kWallSmw)
        SoilCementBlock(in, r);

    // 12. Message counts.
    if (warnings > 0 || fatals > 0) {
        platform::CanvasState& s = view_.State();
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

void CalcResultSummary::LaggingBlock(const CalcResults& r)
{
    double largest = -9999;
    double smallest = 9999;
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
    const QString unit = QStringLiteral(" N/mm²");
    PrintStatusHeading(QStringLiteral(" ｿｲﾙｾﾒﾝﾄ  "));
    PrintStatusCheckLine(CheckLineAtMost(QStringLiteral("ﾌﾗﾝｼﾞ端のセン断応力度 : "), r.SoilCement.Tau1, in.Smw.SoilTau,
                                         " 0.00", "", unit));
    if (in.Smw.SMWWari == 2)
        PrintStatusCheckLine(CheckLineAtMost(QStringLiteral("くびれ部の　   〃  　 : "), r.SoilCement.Tau2,
                                             in.Smw.SoilTau, " 0.00", "", unit));
    PrintStatusCheckLine(CheckLineAtMost(QStringLiteral("圧縮応力度　  　　    : "), r.SoilCement.Sigma, in.Smw.SoilSgm,
                                         " 0.00", "", unit));
}

} // namespace dovrane
