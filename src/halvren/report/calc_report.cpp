/*
 * Runs the calculation report from a table of steps: each step that applies to the project moves
 * the progress display and then writes its chapter through one shared ChapterContext.
 * RunCalcReport fills the derived fields of that context after the report has begun and before the
 * first step, because the chapters and the step conditions read them. SetReportOptions prepares
 * the writer's options from the project's.
 */
#include "halvren/report/calc_report.h"

#include "halvren/data/validators.h"
#include "halvren/report/chapter_context.h"
#include "platform/canvas/canvas.h"
#include "report/core/report_outline.h"

#include <functional>

namespace halvren {

namespace {

// An empty applies means the step runs for each project; an empty write means it just moves the
// progress. The percentages differ because a circular shaft skips the beam, wale, strut and
// concrete chapters.
struct ReportStep {
    const char* text;
    int percentOval;
    int percentCircular;
    std::function<bool(const ChapterContext&)> applies;
    std::function<void(ChapterContext&)> write;
};

// The order of the table is the order of the chapters in the report, and the percentages must rise
// along it.
const std::vector<ReportStep>& ReportSteps()
{
    static const std::vector<ReportStep> steps = {
        {"設計条件確認中...", 0, 0, nullptr, PrintCoverAndConditions},
        {"側圧計算中...", 6, 6, nullptr, PrintPressureChapter},
        {"外枠断面計算中...", 13, 21, nullptr,
         [](ChapterContext& c) {
             if (c.data.Type == 1)
                 PrintOvalFrameChapter(c);
             else if (c.data.Type == 2)
                 PrintCircularRingChapter(c);
         }},
        {"座屈応力計算中...", 40, 40, nullptr, PrintBucklingAndStressChapters},
        {"縦梁計算中...", 46, 46, [](const ChapterContext& c) { return c.IsOval(); }, PrintVerticalBeamChapter},
        {"腹起し計算中...", 63, 63, [](const ChapterContext& c) { return c.IsOval() && c.HasWales(); },
         PrintWaleChapter},
        {"切梁計算中...", 70, 70, [](const ChapterContext& c) { return c.IsOval(); }, PrintStrutChapter},
        {"基礎コンクリート計算中...", 73, 73, [](const ChapterContext& c) { return c.IsOval() && c.concreteSupport; },
         PrintConcreteChapter},
        {"計算結果集計中...", 75, 60, nullptr, PrintResultSummary},
        {"計算終了", 100, 100, nullptr, nullptr},
    };
    return steps;
}

// Cuts trailing white space, full-width blanks included, and leaves leading blanks alone. A title
// of blanks becomes empty.
QString TrimRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

}  // namespace

report::ReportOptions ReportOptionsFrom(const OptionSettings& o)
{
    report::ReportOptions r;
    r.page = o.page;
    r.BothUnit = o.BothUnit;
    r.SICnvrt = o.SICnvrt;
    r.ItalicOn = o.ItalicOn;
    r.SmallOn = o.SmallOn;
    return r;
}

void SetReportOptions(report::ReportWriter& w, ProgramEnvironment& environment, const OptionSettings& options)
{
    w.options = ReportOptionsFrom(options);
    QStringList notes;
    // Must follow the line above, which sets the page setup unchecked; this one replaces it with
    // the checked setup.
    w.options.page = PageSetupForReport(environment, options, notes);
    for (const QString& note : notes) {
        if (w.prompts.showNote)
            w.prompts.showNote(QStringLiteral("ﾍﾟｰｼﾞ設定"), note);
    }
}

bool RunCalcReport(report::ReportWriter& w, platform::ReportCanvas& printer, const CalcReportInput& input,
                   ReportProgress& progress)
{
    w.ReportTitle = TrimRight(input.data.TITL);
    ChapterContext c(w, input);
    return report::RunReportChapters(w, printer, progress, [&] {
        report::BeginReport(w, report::kPaged, printer);
        report::AddIndexEntry(w, w.ReportTitle, 0, QString(), true);
        // The step conditions read concreteSupport and the chapters read water, so these fields
        // must be set before the loop.
        c.radius = input.data.Tnki / 2;
        c.radiusText = Fmt(c.radius, "0.000");
        c.water = input.data.SuiiF;
        c.concreteSupport = input.data.ConSjF;
        for (const ReportStep& step : ReportSteps()) {
            if (step.applies && !step.applies(c))
                continue;
            progress.SetCalcProgress(Utf(step.text), c.IsOval() ? step.percentOval : step.percentCircular);
            if (step.write)
                step.write(c);
        }
    });
}

}  // namespace halvren
