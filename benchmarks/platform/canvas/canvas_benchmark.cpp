// Wrapping a very long paragraph (a project title of 100,000 characters) onto A4 pages.

#include "platform/canvas/canvas.h"
#include "platform/fonts/font_registry.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "platform_canvas_benchmark";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QGuiApplication(argc, argv);
        platform::RegisterReportFonts();
        return a;
    }();
    (void)app;
}

void WrapLongTitle(benchmark::State& state)
{
    EnsureApplication();
    const QString unit = QStringLiteral("○○地区 ライナープレート立坑工事 Shaft No.12 ");
    QString title;
    while (title.size() < state.range(0)) title += unit;
    title.truncate(state.range(0));
    for (auto _ : state) {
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
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WrapLongTitle)->Arg(1000)->Arg(10000)->Arg(32000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
