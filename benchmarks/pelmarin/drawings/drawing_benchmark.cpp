// The sheet of the closed sheet-pile example: built alone, and built and written as DXF with the catalogue
// read as the drawing window does.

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
    Example()
    {
        const QDir bin(QStringLiteral(SUITE_BIN_DIR));
        QFile::copy(bin.filePath(kTableDatabaseFileName), dir.filePath(kTableDatabaseFileName));
        QFile::copy(bin.filePath(QStringLiteral("examples/closed_sheet_pile.ksd")), file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        project.OpenDataFile(file, false);
        catalogue = LoadDrawingCatalogue(env.tables);
    }

    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("closed_sheet_pile.ksd"));
    ProgramEnvironment env{dir.path()};
    platform::PrivateTempFolder temp{dir.path()};
    Project project{env, temp};
    DrawingCatalogue catalogue;
};

Example& TheExample()
{
    EnsureApplication();
    static Example e;
    return e;
}

void BM_MakeDrawing(benchmark::State& state)
{
    Example& e = TheExample();
    const ProjectRecords& r = e.project.records;
    for (auto _ : state) {
        drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
        MakeDrawing(r.data, r.options, r.plotPositions, e.project.values, e.catalogue, plot);
        benchmark::DoNotOptimize(plot.TotalPrimitiveCount());
    }
}
BENCHMARK(BM_MakeDrawing)->Unit(benchmark::kMillisecond);

void BM_MakeDrawingAndDxf(benchmark::State& state)
{
    Example& e = TheExample();
    const drawing::ExportProfile profile = drawing::ExportProfile::BracedShaft();
    const QString path = e.dir.filePath(QStringLiteral("closed_sheet_pile.dxf"));
    const common::PaperSize& paper = e.project.records.options.drawing.DrawingPaper;
    for (auto _ : state) {
        drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
        MakeDrawing(e.project, plot);
        plot.MakeDXFFile(path, profile.dxfLayerNames, paper.Width - paper.LeftMargin - paper.RightMargin,
                         paper.Height - paper.TopMargin - paper.BottomMargin);
    }
}
BENCHMARK(BM_MakeDrawingAndDxf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmarin
