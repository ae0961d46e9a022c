#include "dovrane/report/chapter_context.h"

#include "common/core/unit_conversion.h"
#include "platform/canvas/canvas.h"
#include "report/core/report_layout.h"
#include "report/core/rich_text.h"

#include <algorithm>
#include <cmath>

namespace dovrane {

void PrintLaggingChapter(ChapterContext& c, int number)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const std::vector<LaggingRow>& rows = c.r.LaggingPrinted;
    const bool road = in.DesignStandard == 2;
    const bool old = w.options.BothUnit && w.options.SICnvrt != 0;
    const int n = static_cast<int>(rows.size());
    report::ReserveLines(w, n * 1.2 + 15.2 + (road ? 6.5 : 0), true);
    c.Blank();
    report::PrintHeading(w, FullWidthNumber(number) + Utf(". 横矢板の算定"), 1.5, 2, 0);

    const QString ell(QChar(0xE020));
    c.Line((road ? Utf("ｔm") : Utf("ｔ")) + Utf("＝\\^-20\\R2\\^020  \\/６・Ｍ~ｂ・σ\\La%L%/ %R") +
               Utf(" ＝ \\^-20\\R2\\^020  \\/6~100×σ\\La%L%/･\\/ｗ・") + ell + Utf("\\U2%U~8%/%R    但し、ｔ≧3.0 cm"),
           12);
    report::AdvanceLines(w, 1.5);
    if (road) {
        report::AdvanceLines(w, 0.5);
        c.Line(
            Utf("ｔs＝  \\/Ｑ~ｂ・τ\\La%L%/  ＝  \\/ｗ・") + ell + Utf("~2×100×τ\\La%L%/            但し、ｔ≧3.0 cm"),
            12);
        report::AdvanceLines(w, 1.5);
        c.Line(Utf("ここに、  ｔm \\:：  曲げモーメントによる必要板厚 cm"), 15);
        c.Line(Utf("ｔs \\;：  セン断力による必要板厚 cm"), 25);
    } else {
        c.Line(Utf("ここに、  ｔ \\:：  必要板厚 cm"), 15);
    }
    const SoldierPileInput& sp = in.SoldierPile;
    c.Line(Utf("σ\\La%L \\;：  許容曲げ応力度       ＝ ") + Fmt(sp.YkyitSgm, "#0.00") + Utf(" N/mm\\U2%U") +
               c.Old(sp.YkyitSgm, "##0.0", " kgf/cm\\U2%U", -1),
           25);
    if (road) {
        c.Line(Utf("τ\\La%L \\;：  許容セン断応力度     ＝ ") + Fmt(sp.YkyitTau, "#0.00") + Utf(" N/mm\\U2%U") +
                   c.Old(sp.YkyitTau, "0.0", " kgf/cm\\U2%U", -1),
               25);
    }
    const size_t chosen = static_cast<size_t>(std::max<int>(c.r.ChosenCandidate, 1) - 1);
    const double flange = chosen < in.Candidates.HBeams.size() ? in.Candidates.HBeams[chosen].b : 0;
    c.Line(ell + Utf(" \\;：  土留杭フランジ間隔   ＝ ") + Fmt(sp.KuiPich - flange / 1000, "0.000 m"), 25);
    c.Line(Utf("ｗ \\;：  掘削完了時の各位置の土圧強度  kN/m"), 25);
    c.Line(Utf("Ｍ \\;：  作用モーメント  ＝ 1/8･ｗ･") + ell + Utf("\\U2%ukN･m"), 25);
    if (road)
        c.Line(Utf("Ｑ \\;：  作用セン断力    ＝ 1/2･ｗ･") + ell + Utf("  kN"), 25);
    c.Line(Utf("ｂ \\;：  板幅 ＝ 100 cm"), 25);
    c.Blank();

    report::SavePrinterState(w, 128, false);
    platform::CanvasState& s = w.State();
    s.marginLeft += report::CharsToTwips(w, 8, -1);
    s.currentX = s.marginLeft + s.indentLeft;
    s.tableBorder = 1;
    const int widths[] = {800, 1200, old ? 1000 : 1200, old ? 1100 : 0, 1200, road ? 1200 : 0, 1200};
    int total = 0;
    for (int x : widths)
        total += x;
    auto format = [&](const char* aligns) {
        QStringList cols;
        for (int i = 0; i < 7; ++i)
            cols << QChar(QLatin1Char(aligns[i])) + QStringLiteral("+") + QString::number(widths[i]);
        return cols.join(u'|');
    };
    // The pressure's heading spans its old-unit column, which has no heading of its own.
    const QString left = platform::ReportCanvas::kJoinLeft.toString();
    const QList<QStringList> header = {
        {Utf("№"), Utf("深  度"), old ? Utf("土圧強度 ｗ") : Utf("土圧強度"), left, Utf("曲げ必要厚"),
         road ? Utf("ｾﾝ断必要厚") : Utf("必要板厚"), Utf("採用板厚")},
        {platform::ReportCanvas::kJoinAbove.toString(), QStringLiteral("m"), old ? Utf("kN/m") : Utf("ｗ  kN/m"),
         Utf("(tf/m)"), Utf("tm   cm"), road ? Utf("ts   cm") : Utf("t   cm"), Utf("Ｔ  cm")}};
    // The pressure keeps the rule before its old unit.
    if (old)
        report::StyleOldUnitColumns(w, {4}, true);
    platform::ReportCanvas& p = w.Printer();
    const double top = s.currentY;
    p.AddTable(format("^^^^^^^"), header, qRgb(224, 224, 224));
    const double rule = w.State().currentY;
    QStringList body;
    for (int i = 0; i < n; ++i) {
        const LaggingRow& r = rows[static_cast<size_t>(i)];
        body << (i + 1 == n ? Utf("床付") : FullWidthNumber(i + 1)) + u'|' + Fmt(r.Loc, "###0.000 ") + u'|' +
                    (old ? QString() : QStringLiteral("  ")) + Fmt(r.W, "####0.0") + u'|' +
                    (old ? Fmt(common::ToOldUnits(r.W, c.opt.SICnvrt, 1), "###0.00").prepend(u'(') + u')' : QString()) +
                    u'|' + Fmt(r.Tm, "####0.0  ") + u'|' + (road ? Fmt(r.Ts, "####0.0  ") : QString()) + u'|' +
                    Fmt(r.T, "####0.0  ");
    }
    AddRows(p, format(">>>>>>>"), body);
    report::DrawTableOutline(w, 0, top, rule, w.State().currentY, total);
    report::SavePrinterState(w, 256, false);
    const std::int16_t kind = in.Surcharge.SurchargeKind;
    if (kind == 2 || kind == 3) {
        // The note's raised mark stands clear of the table's bottom rule.
        report::AdvanceLines(w, 0.3);
        const QString note = Utf(" \\U注）%U設置は同一板厚が30cm以上となるようにまとめる。");
        const double blank = w.Printer().TextWidth(QStringLiteral(" "));
        const double room = report::CharsToTwips(w, 8, -1) + total - report::MeasureRichText(w, note, 1);
        c.Line(note, blank > 0 ? static_cast<int>(room / blank) : 0);
    }
}

}  // namespace dovrane
