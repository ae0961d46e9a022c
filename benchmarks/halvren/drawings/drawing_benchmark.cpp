/*
 * Times the building of the oval example's sheet, alone and with its DXF export, and compares a
 * crowded project with it. The benchmarks reach their projects through Example and Corpus, which
 * see to it that the Qt application exists first. Corpus keeps each project it has loaded, so an
 * option set on one remains set for later callers.
 */
#include "drawing/core/export_profile.h"
#include "support/halvren_drawing.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace halvren {
namespace {

void EnsureApplication()
{
    // Static because Qt keeps referring to argc and argv for as long as the application lives.
    static int argc = 1;
    static char name[] = "halvren_drawing_benchmark";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        // Must be set before the application is constructed, which is when Qt picks its platform
        // plugin; offscreen needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

using benchmarks::HalvrenProject;

HalvrenProject& Example()
{
    EnsureApplication();
    return benchmarks::HalvrenOvalExample();
}

HalvrenProject& Corpus(const char* name)
{
    EnsureApplication();
    static std::map<std::string, std::unique_ptr<HalvrenProject>> corpus;
    // An unknown name creates an empty slot, which is filled by loading the file; later calls find
    // the project there. If loading throws, the slot stays empty and the next call tries again.
    // References handed out stay valid as the map grows.
    std::unique_ptr<HalvrenProject>& c = corpus[name];
    if (!c)
        c = std::make_unique<HalvrenProject>(
            QStringLiteral(SUITE_TEST_DATA_DIR "/halvren/corpus/%1.hvd").arg(QLatin1String(name)));
    return *c;
}

void BM_MakeDrawing(benchmark::State& state)
{
    HalvrenProject& e = Example();
    for (auto _ : state) {
        drawing::PlotSub plot;
        MakeDrawing(e.project.shaft, e.project.options, e.project.plotPositions, e.catalogue, plot);
        benchmark::DoNotOptimize(plot.TotalPrimitiveCount());
    }
}
BENCHMARK(BM_MakeDrawing)->Unit(benchmark::kMillisecond);

// The sheet built and written as DXF, the catalogue included.
void BM_MakeDrawingAndDxf(benchmark::State& state)
{
    HalvrenProject& e = Example();
    const drawing::ExportProfile profile = drawing::ExportProfile::LiningPlate();
    const QString path = e.work.filePath(QStringLiteral("oval.dxf"));
    const PaperSize& paper = e.project.options.DrawingPaper;
    for (auto _ : state) {
        drawing::PlotSub plot;
        MakeDrawing(e.project, plot);
        // The size passed is the paper less its margins: a width of 420 with margins of 20 and 10
        // gives 390. Every round writes to the same path.
        plot.MakeDXFFile(path, profile.dxfLayerNames, paper.Width - paper.LeftMargin - paper.RightMargin,
                         paper.Height - paper.TopMargin - paper.BottomMargin);
    }
}
BENCHMARK(BM_MakeDrawingAndDxf)->Unit(benchmark::kMillisecond);

// A crowded project of the corpus at a scale, drawn in turn with the oval example: the figure that counts is
// times_oval, how many times as long the project takes as the example.
void BM_AgainstOval(benchmark::State& state, const char* name, int scale)
{
    const HalvrenProject& oval = Example();
    HalvrenProject& crowded = Corpus(name);
    // Set before the loop, so it is not timed. The field has 16 bits, so a scale must not exceed
    // 32767.
    crowded.project.options.ScaleMain = static_cast<std::int16_t>(scale);
    double ovalSeconds = 0;
    double crowdedSeconds = 0;
    for (auto _ : state) {
        // Drawing both in the same round lets a slow spell of the machine weigh on both sums. The
        // benchmark's own time therefore covers the two drawings together.
        ovalSeconds += oval.SecondsToDraw();
        crowdedSeconds += crowded.SecondsToDraw();
    }
    // A ratio of sums: 0.6 s against 0.2 s gives 3, whatever the number of rounds.
    state.counters["times_oval"] = crowdedSeconds / ovalSeconds;
}
BENCHMARK_CAPTURE(BM_AgainstOval, oval_nine_levels_1to200, "oval_nine_levels", 200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvren
