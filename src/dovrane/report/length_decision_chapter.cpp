#include "dovrane/report/chapter_context.h"

#include "dovrane/calc/heaving.h"
#include "platform/canvas/canvas.h"
#include "report/core/report_layout.h"
#include "report/core/rich_text.h"

#include <QStringList>

namespace dovrane {

namespace {

constexpr double kNoResult = 98.9;

QString LengthCells(double embedment, double total)
{
    if (total > kNoResult)
        return QStringLiteral("******   |******   ");
    return Fmt(embedment, "0.000   |") + Fmt(total, "0.000   ");
}

QString StageCaseName(int stage, int stages)
{
    if (stage == stages)
        return Utf("掘削完了時");
    if (stage == stages - 1)
        return Utf("最下段切梁設置直前");
    return Utf("第") + FullWidthNumber(stage + 1) + Utf("段切梁設置直前");
}

}  // namespace

void PrintLengthDecision(ChapterContext& c, int number)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const CalcResults& r = c.r;
    const int stages = c.Braced() ? in.StageCount() : 1;
    const bool heaving = c.Braced() && in.Heaving.HeavMethod == 1;
    const bool boiling = in.Boiling.BoilMethod > 0;
    const int rows = stages + (boiling ? 1 : 0) + (heaving ? 1 : 0);
    if (rows <= 1)
        return;
    // Only the braced wall's slip-circle check gives a tip depth of its own; the stability number can omit it.
    const bool heavingRow = heaving && !StabilityNumberExempts(in.Heaving, r.Heaving);
    const int printed = rows - (heaving && !heavingRow ? 1 : 0);
    c.Reserve(printed * (w.LinePitchTw + 30) / w.LinePitchTw + 7);
    report::AdvanceLines(w, 0);
    report::PrintHeading(w, Utf("３-") + QChar(u'0' + number) + WallLengthWord(in.WallKind) + Utf(" の決定"), 1, 3, 0);

    report::SavePrinterState(w, 128, true);
    platform::CanvasState& s = w.State();
    s.marginLeft += report::CharsToTwips(w, 8, -1);
    s.currentX = s.marginLeft + s.indentLeft;
    s.tableBorder = 1;
    platform::ReportCanvas& p = w.Printer();
    const QString header = Utf("検討種別|根入長さ(m)|全  長 (m)");
    const double y0 = w.State().currentY;
    p.AddTable(QStringLiteral("^+2100|^+1600|^+1600"), header, QString(), qRgb(224, 224, 224));
    const double y1 = w.State().currentY;

    QStringList body;
    for (int i = 1; i <= stages; ++i) {
        const StageResult& st = r.Stages.at(static_cast<size_t>(i - 1));
        const QString name = c.Braced() ? StageCaseName(i, stages) : Utf("掘削完了時");
        body << name + u'|' + LengthCells(st.RequiredEmbedment, st.StageExcavationDepth + st.RequiredEmbedment);
    }
    const double H = in.Structure.Depth;
    if (heavingRow) {
        const double t = r.Heaving.RequiredTipDepth;
        body << Utf("ヒービング|") + LengthCells(t - H, t);
    }
    if (boiling) {
        const double t = r.Boiling.RequiredTipDepth;
        body << Utf("ボイリング|") + LengthCells(t - H, t);
    }
    AddRows(p, QStringLiteral("^+2100|>+1600|>+1600"), body);
    report::DrawTableOutline(w, 0, y0, y1, w.State().currentY, 5310);
    report::SavePrinterState(w, 256, false);
    report::AdvanceLines(w, 0);

    // The number alone goes through the format: its pattern would read the markup's "%" as a percent sign.
    const EmbedmentResult& e = r.Embedment;
    if (in.WallKind == kWallSmw && e.SecondCase == 20) {
        c.Line(Utf("上記より柱列壁の芯材全長は、\\C09Ｌ＝") + Fmt(e.WallLength, "0.000") +
                   Utf("m%C、削孔長は、\\C09Ｌ\\Ls%l＝ ") + Fmt(e.SecondLength, "0.000") + Utf("m%C を採用する。"),
               10);
    } else {
        c.Line(Utf("上記より") + WallLengthWord(in.WallKind) + Utf(" 全長は、\\C09Ｌ＝") + Fmt(e.WallLength, "#0.000") +
                   Utf("m%C を採用する。"),
               10);
    }
    report::AdvanceLines(w, 0);
    if (c.Braced() && in.Heaving.HeavMethod == 2 && r.Heaving.SupportMoved) {
        c.Line(Utf("\\U注）%U以降掘削完了時の仮想支持点は、ヒービング計算結果Ｘoとして計算を行う。"), 10);
    }
}

}  // namespace dovrane
