// The import of the braced soldier-pile example's results as the import command runs it: open the
// calculation read-only, read its tables, read the member lists and map the results onto the project.

#include "pelmarin/data/program_values.h"
#include "pelmarin/data/project.h"
#include "pelmarin/import/dovrane_results.h"
#include "pelmarin/import/import_mapping.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace pelmarin;

// Prepares the input once, outside the timing: the batch program calculates a private copy of the
// example and is told to save its results where the benchmark reads them. The copy is made
// writable because QFile::copy keeps the permissions of the source.
struct Bench {
    Bench()
    {
        const QDir bin(QStringLiteral(SUITE_BIN_DIR));
        const QString example = dir.filePath(QStringLiteral("braced_soldier_pile.qd2"));
        QFile::copy(bin.filePath(QStringLiteral("examples/braced_soldier_pile.qd2")), example);
        QFile::setPermissions(example, QFile::ReadOwner | QFile::WriteOwner);
        QProcess::execute(bin.filePath(QStringLiteral("dovrane-batch")),
                          {QStringLiteral("calc"), example, QStringLiteral("--save-results"), results});
    }

    // dir must stay ahead of results, whose initialiser uses it. The constructor body needs both,
    // and they are ready by then.
    QTemporaryDir dir;
    QString results = dir.filePath(QStringLiteral("results.qd2"));
    QString password = DovraneFilePassword();
    TableDatabase tables{QDir(QStringLiteral(SUITE_BIN_DIR)).filePath(kTableDatabaseFileName)};
    ShaftDrawingData project;
    InputRanges ranges = BuildNumberRangeTable();
};

// Password, tables and ranges are made once, while the results file and the import lists are read
// again in each iteration and so count towards the time.
void ImportSoldierPileResults(benchmark::State& state)
{
    Bench bench;
    for (auto _ : state) {
        const std::optional<DovraneResults> r = ReadDovraneFile(bench.results, bench.password);
        // Without results there is nothing to map, so the run is marked as failed instead of
        // reporting a time for an empty import.
        if (!r) {
            state.SkipWithError("no results");
            break;
        }
        const ImportedProject imported =
            MapDovraneResults(bench.project, *r, ImportLists::Read(bench.tables), bench.ranges);
        benchmark::DoNotOptimize(imported.data.YkYtT);
    }
}
BENCHMARK(ImportSoldierPileResults)->Unit(benchmark::kMillisecond);

}  // namespace
