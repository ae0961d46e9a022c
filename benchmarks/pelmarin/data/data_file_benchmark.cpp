// Opening and saving each example as the file commands do: a fresh working copy and the load into a fresh
// record; the record written into a copy of the working copy, which replaces the user's file.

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
    explicit Bench(const char* example)
    {
        const QDir bin(QStringLiteral(SUITE_BIN_DIR));
        QFile::copy(bin.filePath(kTableDatabaseFileName), dir.filePath(kTableDatabaseFileName));
        QFile::copy(bin.filePath(QStringLiteral("examples/%1.ksd").arg(QLatin1String(example))), userFile);
        QFile::setPermissions(userFile, QFile::ReadOwner | QFile::WriteOwner);
        project.OpenDataFile(userFile, false);
    }

    QTemporaryDir dir;
    QString userFile = dir.filePath(QStringLiteral("example.ksd"));
    ProgramEnvironment env{dir.path()};
    platform::PrivateTempFolder temp{dir.path()};
    Project project{env, temp};
};

void OpenExample(benchmark::State& state, const char* example)
{
    Bench bench(example);
    for (auto _ : state) {
        bench.project.OpenDataFile(bench.userFile, false);
        benchmark::DoNotOptimize(bench.project.records.data.Naga);
    }
}

void SaveExample(benchmark::State& state, const char* example)
{
    Bench bench(example);
    for (auto _ : state) {
        bench.project.flags[kAreaInitialData] = true;
        bench.project.Save();
        benchmark::DoNotOptimize(bench.project.flags);
    }
}

#define PELMARIN_FILE_EXAMPLE(example)                                                \
    BENCHMARK_CAPTURE(OpenExample, example, #example)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(SaveExample, example, #example)->Unit(benchmark::kMillisecond)

PELMARIN_FILE_EXAMPLE(closed_sheet_pile);
PELMARIN_FILE_EXAMPLE(closed_soldier_pile);
PELMARIN_FILE_EXAMPLE(continuous_sheet_pile);

}  // namespace
