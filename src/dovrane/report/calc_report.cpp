/*
 * Turns the results of a finished calculation into the printed report. The project's options go
 * into the writer first; then a callback handed to report::RunReportChapters writes the chapters
 * in a fixed order. Each chapter function works on one ChapterContext, which holds the writer,
 * input, results and options by reference. The calculation method, braced or self-supporting,
 * decides the branch at several points. The local counters k and m advance only when an optional
 * chapter is printed, so the order of the calls is also the numbering.
 */
#include "dovrane/report/calc_report.h"

#include "dovrane/calc/min_embedment.h"
#include "dovrane/calc/self_supporting_embedment.h"
#include "dovrane/report/chapter_context.h"
#include "dovrane/report/report_dialect.h"
#include "platform/fonts/font_registry.h"
#include "report/core/page_setup_check.h"
#include "report/core/report_outline.h"

#include <algorithm>

namespace dovrane {

void SetReportOptions(report::ReportWriter& w, const OptionSettings& o)
{
    w.dialect = ReportMarkupDialect();
    QStringList notes;
    w.options.page = report::PageSetupForReport(o.page, platform::BuildFontList(), kFirstPageSetupItem, notes);
    for (const QString& note : notes) {
        // Without a prompt handler the notes are dropped, but the checked page setup is already in
        // the writer.
        if (w.prompts.showNote)
            w.prompts.showNote(QStringLiteral("ﾍﾟｰｼﾞ設定"), note);
    }
    w.options.BothUnit = o.BothUnit;
    w.options.SICnvrt = o.SICnvrt;
    w.options.ItalicOn = o.SIItalicOn;
    w.options.SmallOn = o.SISmallOn;
}

bool RunCalcReport(report::ReportWriter& w, platform::ReportCanvas& printer, const CalcReportInput& input,
                   report::ReportProgress& progress)
{
    w.ReportTitle = input.in.ReportTitle.trimmed();
    // The lambda below captures c by reference, so it has to finish before this function returns.
    ChapterContext c{w, input.in, input.results, input.options};
    return report::RunReportChapters(w, printer, progress, [&] {
        report::BeginReport(w, report::kPaged, printer);
        report::AddIndexEntry(w, w.ReportTitle, 0, QString(), true);
        PrintDesignConditions(c);
        PrintPlanSection(c);
        if (c.Braced()) {
            // Passed by reference, so the numbering can run on from stage to stage instead of
            // starting again.
            int counter = 1;
            for (int j = 1; j <= input.in.StageCount(); ++j)
                PrintEmbedmentStage(c, j, counter);
        } else {
            progress.SetCalcProgress(Utf("根入図データ作成中...."), 40);
            PrintSelfStandingPressure(c);
            if (UsesBetaRule(input.in))
                PrintEmbedmentByBeta(c);
            else
                PrintAdditionalEmbedment(c);
        }
        // With heaving and boiling both checked, a braced report numbers them 2 and 3 and the
        // length decision 4; with neither, the length decision takes 2.
        int k = c.Braced() ? 2 : 3;
        if (input.in.Heaving.HeavMethod > 0) {
            if (!c.Braced())
                progress.SetCalcProgress(Utf("ヒービング図データ作成中...."), 50);
            PrintHeavingCheck(c, k++);
        }
        if (input.in.Boiling.BoilMethod > 0) {
            if (!c.Braced())
                progress.SetCalcProgress(Utf("ボイリング計算中...."), 60);
            PrintBoilingCheck(c, k++);
        }
        progress.SetCalcProgress(c.Braced() ? Utf("釣り合図データ作成中....") : Utf("断面図及び変位図データ作成中...."),
                                 70);
        PrintLengthDecision(c, k);
        if (c.Braced()) {
            const int n = input.in.StageCount();
            int block = 1;
            // Prints the last two stages at most: 3 and 4 of four, and just stage 1 when there is
            // only one.
            for (int j = std::max(n - 1, 1); j <= n; ++j)
                PrintStageSectionForces(c, j, block);
            PrintWallStressCheck(c);
            if (input.in.WallKind == kWallSmw)
                PrintInsertableCoreCheck(c);
            if (!IsShoukibo(input.in, input.options)) {
                progress.SetCalcProgress(Utf("変位図データ作成中...."), 77);
                PrintBracedDisplacement(c);
                if (input.in.Wall.ChikHeni)
                    PrintSequentialDisplacement(c);
            }
            progress.SetCalcProgress(Utf("土留め断面力図データ作成中...."), 80);
            PrintReactionForces(c);
        } else {
            PrintSelfStandingForces(c);
            PrintSelfStandingStressCheck(c);
            if (input.in.WallKind == kWallSmw)
                PrintInsertableCoreCheck(c);
            progress.SetCalcProgress(Utf("変位量計算中....."), 75);
            PrintSelfStandingDisplacement(c);
        }
        // The braced method's support chapters take the numbers from 7 on; the wall's own chapters follow the
        // last chapter of the method.
        const CalcInput& in = input.in;
        // Skipped chapters leave no gap here: wales and corner braces without struts take 7 and 8,
        // lagging then 9 and the steel list 10.
        int m = c.Braced() ? 7 : 6;
        if (c.Braced()) {
            if (in.WaleCaseCount > 0) {
                progress.SetCalcProgress(Utf("腹起し計算中...."), 85);
                PrintWaleChapter(c, m++);
            }
            if (in.StrutCaseCount > 0) {
                progress.SetCalcProgress(Utf("切梁計算中...."), 90);
                PrintStrutChapter(c, m++);
            }
            if (in.CornerBrace.Hiuchi) {
                progress.SetCalcProgress(Utf("火打計算中...."), 92);
                PrintCornerBraceChapter(c, m++);
            }
        }
        // Keeps the progress rising: above the 92 or 75 that can come before it and below the 97
        // that follows.
        const int infill = c.Braced() ? 94 : 85;
        if (in.WallKind == kWallSoldierPile) {
            progress.SetCalcProgress(Utf("横矢板計算中...."), infill);
            PrintLaggingChapter(c, m++);
        } else if (in.WallKind == kWallSmw) {
            progress.SetCalcProgress(Utf("ソイルセメント計算中...."), infill);
            PrintSoilCementChapter(c, m++);
        }
        progress.SetCalcProgress(Utf("部材リスト作成中...."), 97);
        PrintSteelListChapter(c, m);
    });
}

}  // namespace dovrane
