// The calculation report of the braced sheet-pile example, from the records of one run to a PDF.

#include "support/report_fonts_application.h"
#include "dovrane/calc/project_calculation.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "dovrane/report/calc_report.h"
#include "platform/canvas/canvas.h"
#include "platform/files/temp_files.h"
#include "report/core/pdf_export.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace dovrane {
namespace {

// The example calculated once.
struct BracedExample {
    // Members are initialised in the order they are declared, so temp must stand above project,
    // which is constructed with it.
    platform::PrivateTempFolder temp;
    Project project{QString::fromLatin1(kDefaultDataFilePassword), QString(), temp};
    CalcInput in;
    CalcResults results;
    // Stays false when the file is refused or the calculation does not complete; in and results
    // are meant for use only when it is true.
    bool ok = false;

    BracedExample()
    {
        const QDir bin(QStringLiteral(SUITE_BIN_DIR));
        QStringList notes;
        if (project.OpenDataFile(bin.filePath(QStringLiteral("examples/braced_sheet_pile.qd2")), false, notes).check !=
            kVersionAccepted) {
            return;
        }
        CalcMessageSink messages;
        CalcMemory memory;
        // Every question the calculation asks is answered No, as nobody is there to reply. The
        // input and results are kept in the members for the report, while the messages and the
        // memory end with the constructor.
        ok = RunProjectCalculation(
                 project, bin.filePath(kMemberDatabaseFileName), [](const QString&) { return QuestionAnswer::No; },
                 notes, in, results, messages, memory)
                 .Completed;
    }
};

void BM_BracedReportToPdf(benchmark::State& state)
{
    benchmarks::EnsureReportFontsApplication();
    // The library may call this function several times while it looks for a suitable number of
    // iterations; the static example is still calculated only once, and outside the timed loop.
    static const BracedExample example;
    if (!example.ok) {
        state.SkipWithError("the example did not calculate");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("braced.pdf"));
    long pages = 0;
    for (auto _ : state) {
        // A new canvas and writer in each round keep PageCount to the pages of that round.
        platform::ReportCanvas canvas;
        report::ReportWriter w;
        report::ReportProgress progress;
        SetReportOptions(w, example.project.options);
        RunCalcReport(w, canvas, CalcReportInput{example.in, example.results, example.project.options}, progress);
        benchmark::DoNotOptimize(report::ExportPdf(canvas.Document(), path, w.ReportTitle).ok);
        // The sum feeds the inverted rate below, which is time divided by pages: 10 rounds of 30
        // pages in 6 s of processor time give 6 / 300 = 0.02 s per page.
        pages += canvas.PageCount();
    }
    // Time per page, building and export together.
    state.counters["per_page"] =
        benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BracedReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dovrane
