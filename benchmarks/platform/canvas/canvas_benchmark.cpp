// Wrapping a very long paragraph (a project title of 100,000 characters) onto A4 pages.

#include "support/report_fonts_application.h"
#include "platform/canvas/canvas.h"

#include <benchmark/benchmark.h>

namespace {

void EnsureApplication()
{
    benchmarks::EnsureReportFontsApplication();
}

// Times one whole document per iteration for a title of exactly the requested length. The
// application comes first so that the report fonts are registered before the canvas wraps any
// text.
void WrapLongTitle(benchmark::State& state)
{
    EnsureApplication();
    const QString unit = QStringLiteral("○○地区 ライナープレート立坑工事 Shaft No.12 ");
    QString title;
    while (title.size() < state.range(0))
        title += unit;
    // The loop above overshoots by up to one unit, and this cuts the title back to the exact
    // count.
    title.truncate(state.range(0));
    for (auto _ : state) {
        // A new canvas each time keeps pages from adding up across iterations.
        platform::ReportCanvas canvas;
        canvas.SetPageSize(11906, 16838);  // A4 portrait in twips
        platform::CanvasState& s = canvas.State();
        s.marginTop = 1361;
        s.marginBottom = 567;
        s.marginLeft = 1191;
        s.marginRight = 567;
        s.font.name = QStringLiteral("ＭＳ 明朝");
        s.font.size = 10;
        canvas.StartDoc();
        canvas.PrintParagraph(title);
        canvas.EndDoc();
        benchmark::DoNotOptimize(canvas.PageCount());
    }
    // Gives Complexity() the length to fit the growth of the time against, over the four lengths
    // below.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WrapLongTitle)->Arg(1000)->Arg(10000)->Arg(32000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
