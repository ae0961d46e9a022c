/*
 * Times the sample report at 100 pages, first only written into a canvas and then also exported to
 * a PDF. Both benchmarks start each iteration with a new canvas and writer, so no pages carry
 * over. The fonts are registered before the loop, which leaves that cost out.
 */
#include "support/report_fonts_application.h"
#include "report/core/pdf_export.h"
#include "report/core/report_writer.h"
#include "report/core/sample_report.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

void EnsureApplication()
{
    benchmarks::EnsureReportFontsApplication();
}

report::ReportWriter SampleWriter()
{
    report::ReportWriter w;
    w.ReportTitle = QStringLiteral("○○地区 ライナープレート立坑工事");
    return w;
}

// Writing a 100-page report into the canvas.
void BM_Build100Pages(benchmark::State& state)
{
    EnsureApplication();
    for (auto _ : state) {
        platform::ReportCanvas canvas;
        report::ReportWriter w = SampleWriter();
        report::testing::WriteSampleReport(w, canvas, 100);
        benchmark::DoNotOptimize(canvas.PageCount());
    }
}
BENCHMARK(BM_Build100Pages)->Unit(benchmark::kMillisecond);

// Writing a 100-page report and exporting it to a PDF with its outline.
void BM_BuildAndExport100PagesToPdf(benchmark::State& state)
{
    EnsureApplication();
    // The path is fixed, so each iteration writes over the last PDF, and the file is removed once
    // after the loop.
    const QString path = QDir::temp().filePath(QStringLiteral("report_core_benchmark.pdf"));
    for (auto _ : state) {
        platform::ReportCanvas canvas;
        report::ReportWriter w = SampleWriter();
        report::testing::WriteSampleReport(w, canvas, 100);
        const report::ExportResult r = report::ExportPdf(canvas.Document(), path, w.ReportTitle);
        if (!r.ok)
            state.SkipWithError("export failed");
        // Set again in each iteration because the canvas ends with it; the last value is the one
        // reported.
        state.counters["pages"] = canvas.PageCount();
    }
    QFile::remove(path);
}
BENCHMARK(BM_BuildAndExport100PagesToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
