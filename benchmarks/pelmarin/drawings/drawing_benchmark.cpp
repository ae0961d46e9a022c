// The sheet of each example: built alone, written as DXF alone, and both, with the catalogue read as the
// drawing window does.

#include "drawing/core/export_profile.h"
#include "pelmarin/data/program_values.h"
#include "pelmarin/data/project.h"
#include "pelmarin/drawings/make_drawing.h"
#include "platform/files/temp_files.h"
#include "support/halvren_drawing.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <memory>
#include <string>

namespace pelmarin {
namespace {

// Creates the offscreen application on the first call and does nothing afterwards. argc and argv
// are static because QGuiApplication keeps referring to them for as long as it lives, and the
// platform variable must be set before the constructor reads it.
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

// A project with its drawing catalogue, loaded once from a data file built beside the program (an example)
// or for the tests (the corpus).
struct Example {
    // The body runs after the member initialisers, so the folder, the file name and the project
    // already exist when the files are copied in. The table database has to be in place before the
    // catalogue is loaded from env.tables.
    explicit Example(const QString& built)
    {
        const QDir bin(QStringLiteral(SUITE_BIN_DIR));
        QFile::copy(bin.filePath(kTableDatabaseFileName), dir.filePath(kTableDatabaseFileName));
        QFile::copy(built, file);
        // QFile::copy carries the source's permissions over, so a read-only built file would
        // otherwise give a read-only working copy.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        project.OpenDataFile(file, false);
        catalogue = LoadDrawingCatalogue(env.tables);
    }

    // Members are initialised in this order: file, env and temp take their paths from dir, and
    // project takes env and temp. Moving dir or project would hand an unconstructed object to
    // another initialiser.
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("example.ksd"));
    ProgramEnvironment env{dir.path()};
    platform::PrivateTempFolder temp{dir.path()};
    Project project{env, temp};
    DrawingCatalogue catalogue;
};

// Loads an example at its first use and returns the same object on later calls, so the three
// benchmarks of one example share one project. The benchmarks call it before their timing loop,
// which keeps the loading out of the figures.
Example& TheExample(const char* name)
{
    EnsureApplication();
    static std::map<std::string, std::unique_ptr<Example>> examples;
    // operator[] adds a null entry for a new name, and that null is what triggers the load below.
    // The pointer keeps the Example at one address while the map grows.
    std::unique_ptr<Example>& e = examples[name];
    if (!e)
        e = std::make_unique<Example>(QStringLiteral(SUITE_BIN_DIR "/examples/%1.ksd").arg(QLatin1String(name)));
    return *e;
}

Example& Corpus(const char* name)
{
    EnsureApplication();
    static std::map<std::string, std::unique_ptr<Example>> corpus;
    std::unique_ptr<Example>& c = corpus[name];
    if (!c)
        c = std::make_unique<Example>(
            QStringLiteral(SUITE_TEST_DATA_DIR "/pelmarin/corpus/%1.ksd").arg(QLatin1String(name)));
    return *c;
}

// Takes the difference of two std::clock readings, which is processor time, around building one
// sheet. The return value is computed before plot is destroyed, so freeing the sheet is not
// counted.
double SecondsToDraw(const Example& e)
{
    const ProjectRecords& r = e.project.records;
    const std::clock_t start = std::clock();
    drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
    MakeDrawing(r.data, r.options, r.plotPositions, e.project.values, e.catalogue, plot);
    benchmark::DoNotOptimize(plot.TotalPrimitiveCount());
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void WriteDxf(Example& e, drawing::PlotSub& plot)
{
    static const drawing::ExportProfile profile = drawing::ExportProfile::BracedShaft();
    // The drawable area is the paper less its margins: a width of 420 with margins of 20 and 10
    // leaves 390. The same file is written over on each call.
    const common::PaperSize& paper = e.project.records.options.drawing.DrawingPaper;
    plot.MakeDXFFile(e.dir.filePath(QStringLiteral("example.dxf")), profile.dxfLayerNames,
                     paper.Width - paper.LeftMargin - paper.RightMargin,
                     paper.Height - paper.TopMargin - paper.BottomMargin);
}

// Uses the catalogue loaded with the example, so reading it is not part of the time; constructing
// and destroying the plot is.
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

// The sheet is built once before the loop and the same plot is written in each iteration, so only
// the writing is timed.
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
        // This overload is not handed the example's catalogue as BM_MakeDrawing does, so the time
        // need not equal the sum of the other two benchmarks.
        MakeDrawing(e.project, plot);
        WriteDxf(e, plot);
    }
}

// The one token serves as benchmark label and, through #example, as file name, so it must be a
// valid identifier that matches a .ksd file in the examples folder. The last line has no semicolon
// because the place of use supplies it.
#define PELMARIN_DRAWING_EXAMPLE(example)                                                \
    BENCHMARK_CAPTURE(BM_MakeDrawing, example, #example)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(BM_Dxf, example, #example)->Unit(benchmark::kMillisecond);         \
    BENCHMARK_CAPTURE(BM_MakeDrawingAndDxf, example, #example)->Unit(benchmark::kMillisecond)

PELMARIN_DRAWING_EXAMPLE(closed_sheet_pile);
PELMARIN_DRAWING_EXAMPLE(closed_soldier_pile);
PELMARIN_DRAWING_EXAMPLE(continuous_sheet_pile);

// A crowded project of the corpus at a scale, drawn in turn with Halvren's oval example: the figure that counts
// is times_oval, how many times as long the project takes as the example.
void BM_AgainstOval(benchmark::State& state, const char* name, int scale)
{
    // Corpus must come before HalvrenOvalExample, since it creates the Qt application that the
    // oval project needs.
    Example& crowded = Corpus(name);
    const benchmarks::HalvrenProject& oval = benchmarks::HalvrenOvalExample();
    // The project is cached, so the scale stays set after this benchmark; each run sets its own
    // before drawing. The value must fit in 16 bits.
    crowded.project.records.options.drawing.ScaleMain = static_cast<std::int16_t>(scale);
    double ovalSeconds = 0;
    double crowdedSeconds = 0;
    for (auto _ : state) {
        // The two are drawn alternately, so a change in machine speed during the run falls on both
        // sums.
        ovalSeconds += oval.SecondsToDraw();
        crowdedSeconds += SecondsToDraw(crowded);
    }
    // A ratio of totals, not a mean of ratios: 0.50 s for the project against 0.20 s for the oval
    // gives 2.5.
    state.counters["times_oval"] = crowdedSeconds / ovalSeconds;
}
BENCHMARK_CAPTURE(BM_AgainstOval, deep_seven_levels_1to200, "deep_seven_levels", 200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmarin
