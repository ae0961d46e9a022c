#include "drawing/core/export_profile.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "halvren/drawings/make_drawing.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace halvren {
namespace {

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "halvren_drawing_benchmark";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

// The oval example project with its drawing catalogue, loaded once.
struct OvalExample {
    ProgramEnvironment environment{QStringLiteral(SUITE_BIN_DIR)};
    Project project{environment};
    DrawingCatalogue catalogue;
    QTemporaryDir work;

    OvalExample()
    {
        const QString copy = work.filePath(QStringLiteral("oval.hvd"));
        QFile::copy(QStringLiteral(SUITE_BIN_DIR "/examples/oval.hvd"), copy);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        project.LoadDataFile(copy);
        catalogue = LoadDrawingCatalogue(project.Tables());
    }
};

OvalExample& Example()
{
    EnsureApplication();
    static OvalExample e;
    return e;
}

void BM_MakeDrawing(benchmark::State& state)
{
    OvalExample& e = Example();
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
    OvalExample& e = Example();
    const drawing::ExportProfile profile = drawing::ExportProfile::LiningPlate();
    const QString path = e.work.filePath(QStringLiteral("oval.dxf"));
    const PaperSize& paper = e.project.options.DrawingPaper;
    for (auto _ : state) {
        drawing::PlotSub plot;
        MakeDrawing(e.project, plot);
        plot.MakeDXFFile(path, profile.dxfLayerNames, paper.Width - paper.LeftMargin - paper.RightMargin,
                         paper.Height - paper.TopMargin - paper.BottomMargin);
    }
}
BENCHMARK(BM_MakeDrawingAndDxf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvren
