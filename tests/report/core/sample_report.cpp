/*
 * Fills a report with a repeatable mix of headings, marked-up lines, tables, check lines and
 * figures until the canvas holds the wanted number of pages. WriteSampleReport opens the report,
 * adds chapters of up to two sections, and closes it. Headings of all three levels go through one
 * helper, which files the text in the index before printing it, so outline and pages carry the
 * same wording.
 */
#include "sample_report.h"

#include "report/core/check_line.h"
#include "report/core/report_figures.h"
#include "report/core/report_outline.h"
#include "report/core/rich_text.h"

namespace report::testing {
namespace {

void Heading(ReportWriter& w, const QString& text, int level)
{
    AddIndexEntry(w, text, level, QString(), false);
    // QString::arg replaces only a % followed by digits, so the closing codes %Z, %C and %F reach
    // PrintRichText untouched.
    const QString marked = level == 1 ? QStringLiteral("\\F1\\C19\\Z12 %1%Z%C%F") : QStringLiteral("\\F1 %1%F");
    PrintRichText(w, marked.arg(text), 0, 111);
}

void Section(ReportWriter& w, int chapter, int section)
{
    // Both %1 markers take the section and %2 the chapter: chapter 3, section 2 gives "(2) 側圧の計算
    // 3-2".
    Heading(w, QStringLiteral("(%1) 側圧の計算 %2-%1").arg(section).arg(chapter), 2);
    PrintRichText(w, QStringLiteral("主働土圧係数 Ｋ\\La%L ＝ tan\\U2%U(45°－φ／2) ＝ 0.333"), 2, 111);
    AdvanceLines(w, 0.6);
    PrintRichText(w, QStringLiteral("αab＝ αba ＝ \\/3π\\U2%U－16 ~π\\U2%U－8%/ ＝ 7.279\\P240"), 2, 111);
    PrintRichText(w, QStringLiteral("%P"), 0, 1);
    for (int item = 1; item <= 2; ++item) {
        Heading(w, QStringLiteral("%1) 深さ %2.%3 m の検討").arg(item).arg(chapter).arg(section), 3);
        ReserveLines(w, 8);
        SetColErrFlag(w, {});
        w.State().indentLeft = 300;
        w.Printer().AddTable(QStringLiteral("^+600|^+1400|^+1400|^+1400"),
                             QStringLiteral("No.|深さ(m)|土圧(kN/m²)|判定"), QString(), qRgb(224, 224, 224));
        for (int row = 1; row <= 4; ++row) {
            // One flag per column. Row 4 raises the flag of the last column, the same cell that
            // prints "out"; the empty list after the loop keeps that flag from outliving the
            // table.
            SetColErrFlag(w, {0, 0, 0, static_cast<std::int16_t>(row == 4 ? 1 : 0)});
            w.Printer().AddTable(QStringLiteral("^+600|^+1400|^+1400|^+1400"), QString(),
                                 QStringLiteral("%1|%2|%3|%4")
                                     .arg(row)
                                     .arg(row * 1.5, 0, 'f', 3)
                                     .arg(row * 12.25, 0, 'f', 2)
                                     .arg(row == 4 ? QStringLiteral("out") : QStringLiteral("ok")),
                                 qRgb(224, 224, 224));
        }
        w.State().indentLeft = 0;
        SetColErrFlag(w, {});
        PrintRichText(w,
                      FormatCheckLine(w, 3, QStringLiteral("σ ＝ "), QStringLiteral(";"), 120.5 + item, 140,
                                      QStringLiteral("0.0"), QStringLiteral(" N/mm²"), false, 0),
                      4, 111);
        PrintRichText(w, QStringLiteral("ライナープレートの曲げ応力度は許容応力度以下であり、安全である。"), 4, 111);
    }
    ReserveLines(w, 12);
    if (LinesLeftOnPage(w, 0) < 12)
        BreakReportPage(w);
    BeginFigure(w, 30, 2, 1);
    SetPen(w, 3, 0, 0);
    PenPlot(w, 0, 0, 1);
    PenPlot(w, 80, 0, 2);
    PenPlot(w, 80, 30, 2);
    SetBrush(w, -6, true, 0, 24);
    DrawPolyline(w, {0, 80, 0}, {0, 30, 30}, 3, 12, -1);
    DrawArrow(w, 0, 35, 80, 35, 0, 0);
    DrawTextAt(w, 40, 35, QStringLiteral("Ｌ＝8.000 m"), 130, true, -1);
    DrawWaterLevelMark(w, 70, 5, 1);
    EndFigure(w, 0, 45);
}

}  // namespace

void WriteSampleReport(ReportWriter& w, platform::ReportCanvas& canvas, int pages)
{
    BeginReport(w, kPaged, canvas);
    AddIndexEntry(w, w.ReportTitle, 0, QString(), true);
    PrintRichText(w, QStringLiteral("\\F1\\Z20\\B計 算 書%B%Z%F"), 0, 111);
    int chapter = 0;
    // Pages are counted between sections, not inside them. The section that reaches the target
    // still runs to its end, so the report can come out longer than asked, and the last chapter
    // may have a single section.
    while (canvas.PageCount() < pages) {
        ++chapter;
        ReserveLines(w, 999);
        Heading(w, NextSectionNumber(w, chapter == 1 ? -1 : 1) + QStringLiteral(". 設計条件と検討 第%1章").arg(chapter),
                1);
        AdvanceLines(w, 0.5);
        for (int section = 1; section <= 2 && canvas.PageCount() < pages; ++section)
            Section(w, chapter, section);
    }
    EndReport(w);
}

}  // namespace report::testing
