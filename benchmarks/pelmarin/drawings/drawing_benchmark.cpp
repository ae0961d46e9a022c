// The sheet of each example: built alone, written as DXF alone, and both, with the catalogue read as the
// drawing window does.

#include "drawing/core/export_profile.h"
#include "pelmarin/data/program_values.h"
#include "pelmarin/data/project.h"
#include "pelmarin/drawings/make_drawing.h"
#include "platform/files/temp_files.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace pelmarin {
namespace {

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "pelmarin_drawing_benchmark";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

struct Example {
    explicit Example(const char* name)
    {
        const QDir bin(QStringLiteral(SUITE_BIN_DIR));
        QFile::copy(bin.filePath(kTableDatabaseFileName), dir.filePath(kTableDatabaseFileName));
        QFile::copy(bin.filePath(QStringLiteral("examples/%1.ksd").arg(QLatin1String(name))), file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        project.OpenDataFile(file, false);
        catalogue = LoadDrawingCatalogue(env.tables);
    }

    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("example.ksd"));
    ProgramEnvironment env{dir.path()};
    platform::PrivateTempFolder temp{dir.path()};
    Project project{env, temp};
    DrawingCatalogue catalogue;
};

Example& TheExample(const char* name)
{
    EnsureApplication();
    static std::map<std::string, std::unique_ptr<Example>> examples;
    std::unique_ptr<Example>& e = examples[name];
    if (!e)
        e = std::make_unique<Example>(name);
    return *e;
}

void WriteDxf(Example& e, drawing::PlotSub& plot)
{
    static const drawing::ExportProfile profile = drawing::ExportProfile::BracedShaft();
    const common::PaperSize& paper = e.project.records.options.drawing.DrawingPaper;
    plot.MakeDXFFile(e.dir.filePath(QStringLiteral("example.dxf")), profile.dxfLayerNames,
                     paper.Width - paper.LeftMargin - paper.RightMargin,
                     paper.Height - paper.TopMargin - paper.BottomMargin);
}

void BM_MakeDrawing(benchmark::State& state, const char* name)
{
    Example& e = TheExample(name);
    const ProjectRecords& r = e.project.records;
    for (auto _ : state) {
        drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
        MakeDrawing(r.data, r.options, r.plotPositions, e.project.values, e.catalogue, plot);
        benchmark::DoNotOptimize(plot.TotalPrimitiveCount());
    }
}

void BM_Dxf(benchmark::State& state, const char* name)
{
    Example& e = TheExample(name);
    drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
    MakeDrawing(e.project, plot);
    for (auto _ : state)
        WriteDxf(e, plot);
}

void BM_MakeDrawingAndDxf(benchmark::State& state, const char* name)
{
    Example& e = TheExample(name);
    for (auto _ : state) {
        drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
        MakeDrawing(e.project, plot);
        WriteDxf(e, plot);
    }
}

#define PELMARIN_DRAWING_EXAMPLE(example)                                                \
    BENCHMARK_CAPTURE(BM_MakeDrawing, example, #example)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(BM_Dxf, example, #example)->Unit(benchmark::kMillisecond);         \
    BENCHMARK_CAPTURE(BM_MakeDrawingAndDxf, example, #example)->Unit(benchmark::kMillisecond)

PELMARIN_DRAWING_EXAMPLE(closed_sheet_pile);
PELMARIN_DRAWING_EXAMPLE(closed_soldier_pile);
PELMARIN_DRAWING_EXAMPLE(continuous_sheet_pile);

}  // namespace
}  // namespace pelmarin
