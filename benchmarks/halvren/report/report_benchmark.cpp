/*
 * Times the report of the oval example, once as far as the canvas and once on to a PDF file.
 * OvalExample loads and calculates the project, and WriteReport turns its records into pages on
 * the caller's canvas. Both benchmarks set up the application before their static example, then
 * take a new canvas and writer in each round so that no pages carry over.
 */
#include "support/report_fonts_application.h"
#include "halvren/calc/execute_calc.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "halvren/report/calc_report.h"
#include "platform/canvas/canvas.h"
#include "report/core/pdf_export.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace halvren {
namespace {

void EnsureApplication()
{
    benchmarks::EnsureReportFontsApplication();
}

// The oval example project, calculated once.
struct OvalExample {
    // Declared before project, which is constructed from it.
    ProgramEnvironment environment{QStringLiteral(SUITE_BIN_DIR)};
    Project project{environment};
    CalcCatalogue catalogue;
    PlateCalcResults results;
    QTemporaryDir work;

    OvalExample()
    {
        const QString copy = work.filePath(QStringLiteral("oval.hvd"));
        QFile::copy(QStringLiteral(SUITE_BIN_DIR "/examples/oval.hvd"), copy);
        // QFile::copy carries the permissions over, so the copy of a read-only example would be
        // read-only too; this gives the owner write access.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        project.LoadDataFile(copy);
        // The order matters: the loaded shaft decides which catalogue is read, and the calculation
        // needs both.
        catalogue = LoadCalcCatalogue(environment.tableDatabase, project.shaft.HKBzKd);
        ExecuteCalc(kCheckMode, project.shaft, project.options, catalogue, results);
    }
};

void WriteReport(const OvalExample& e, platform::ReportCanvas& canvas, report::ReportWriter& w)
{
    ReportProgress progress;
    // Set before RunCalcReport because each round brings a new writer that does not yet have the
    // project's options.
    w.options = ReportOptionsFrom(e.project.options);
    const CalcReportInput input{e.project.shaft, e.project.options, e.results, e.catalogue.PlateAllowable,
                                e.catalogue.SteelAllowable};
    RunCalcReport(w, canvas, input, progress);
}

// The whole calculation report of the oval example into the canvas.
void BM_OvalReport(benchmark::State& state)
{
    EnsureApplication();
    // Built on the first call only, although the library may call the function repeatedly to
    // settle the number of iterations. The PDF benchmark has a static example of its own, so
    // running both calculates the project twice.
    static const OvalExample example;
    for (auto _ : state) {
        platform::ReportCanvas canvas;
        report::ReportWriter w;
        WriteReport(example, canvas, w);
        benchmark::DoNotOptimize(canvas.PageCount());
    }
}
BENCHMARK(BM_OvalReport)->Unit(benchmark::kMillisecond);

// The same report exported to a PDF with its outline.
void BM_OvalReportToPdf(benchmark::State& state)
{
    EnsureApplication();
    static const OvalExample example;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("oval.pdf"));
    long pages = 0;
    for (auto _ : state) {
        platform::ReportCanvas canvas;
        report::ReportWriter w;
        WriteReport(example, canvas, w);
        // The title is read from the writer after WriteReport has run.
        benchmark::DoNotOptimize(report::ExportPdf(canvas.Document(), path, w.ReportTitle).ok);
        // Adds up the pages of all rounds for the counter below: 4 rounds of 25 pages make 100,
        // and 2 s of processor time then give 0.02 s per page.
        pages += canvas.PageCount();
    }
    // Time per page, building and export together.
    state.counters["per_page"] =
        benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OvalReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvren
