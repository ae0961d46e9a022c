// Opening and saving the closed sheet-pile example as the file commands do: a fresh working copy and the
// load into a fresh record; the record written into a copy of the working copy, which replaces the user's
// file.

#include "pelmarin/data/program_values.h"
#include "pelmarin/data/project.h"
#include "platform/files/temp_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace pelmarin;

struct Bench {
    Bench()
    {
        const QDir bin(QStringLiteral(SUITE_BIN_DIR));
        QFile::copy(bin.filePath(kTableDatabaseFileName), dir.filePath(kTableDatabaseFileName));
        QFile::copy(bin.filePath(QStringLiteral("examples/closed_sheet_pile.ksd")), userFile);
        QFile::setPermissions(userFile, QFile::ReadOwner | QFile::WriteOwner);
        project.OpenDataFile(userFile, false);
    }

    QTemporaryDir dir;
    QString userFile = dir.filePath(QStringLiteral("closed_sheet_pile.ksd"));
    ProgramEnvironment env{dir.path()};
    platform::PrivateTempFolder temp{dir.path()};
    Project project{env, temp};
};

void OpenExample(benchmark::State& state)
{
    Bench bench;
    for (auto _ : state) {
        bench.project.OpenDataFile(bench.userFile, false);
        benchmark::DoNotOptimize(bench.project.records.data.Naga);
    }
}
BENCHMARK(OpenExample)->Unit(benchmark::kMillisecond);

void SaveExample(benchmark::State& state)
{
    Bench bench;
    for (auto _ : state) {
        bench.project.flags[kAreaInitialData] = true;
        bench.project.Save();
        benchmark::DoNotOptimize(bench.project.flags);
    }
}
BENCHMARK(SaveExample)->Unit(benchmark::kMillisecond);

}  // namespace
