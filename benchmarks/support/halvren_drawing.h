#pragma once

// A Halvren project loaded once with its drawing catalogue, and the processor time its sheet takes to draw
// (not the time on the clock, which other work on the machine stretches): the oval example is the measure
// both programs' drawing benchmarks hold their crowded projects against.

#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "halvren/drawings/make_drawing.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

namespace benchmarks {

struct HalvrenProject {
    halvren::ProgramEnvironment environment{QStringLiteral(SUITE_BIN_DIR)};
    halvren::Project project{environment};
    halvren::DrawingCatalogue catalogue;
    QTemporaryDir work;

    // From a data file built beside the program (an example) or for the tests (the corpus).
    explicit HalvrenProject(const QString& built)
    {
        const QString copy = work.filePath(QStringLiteral("project.hvd"));
        QFile::copy(built, copy);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        project.LoadDataFile(copy);
        project.CopyCurrentValues();
        catalogue = halvren::LoadDrawingCatalogue(project.Tables());
    }

    double SecondsToDraw() const
    {
        const std::clock_t start = std::clock();
        drawing::PlotSub plot;
        halvren::MakeDrawing(project.shaft, project.options, project.plotPositions, catalogue, plot);
        benchmark::DoNotOptimize(plot.TotalPrimitiveCount());
        return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    }
};

// The oval example; a Qt application must exist first.
inline HalvrenProject& HalvrenOvalExample()
{
    static HalvrenProject oval(QStringLiteral(SUITE_BIN_DIR "/examples/oval.hvd"));
    return oval;
}

}  // namespace benchmarks
