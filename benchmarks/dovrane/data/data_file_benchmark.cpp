// Opening and saving the braced soldier-pile example as the file commands do: version check, working
// copy (keyed), schema upgrade, program values, options and the eight input tables; save replaces the
// user's file from the working copy.

#include "dovrane/data/input_tables.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "platform/files/temp_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

using namespace dovrane;

struct Bench {
    Bench()
    {
        QFile::copy(QDir(QStringLiteral(SUITE_BIN_DIR)).filePath(QStringLiteral("examples/braced_soldier_pile.qd2")),
                    userFile);
        QFile::setPermissions(userFile, QFile::ReadOwner | QFile::WriteOwner);
    }

    void Open()
    {
        QStringList notes;
        if (project.OpenDataFile(userFile, false, notes).check != kVersionAccepted) {
            throw std::runtime_error("refused");
        }
        benchmark::DoNotOptimize(ReadInputTables(project.Db(), notes));
    }

    QTemporaryDir dir;
    QString userFile = dir.filePath(QStringLiteral("braced_soldier_pile.qd2"));
    platform::PrivateTempFolder temp{dir.path()};
    Project project{QString::fromLatin1(kDefaultDataFilePassword), QStringLiteral("測量設計  山田"), temp};
};

void OpenExample(benchmark::State& state)
{
    Bench bench;
    for (auto _ : state) {
        bench.Open();
    }
}
BENCHMARK(OpenExample)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first open of a file in a session, when its key is not yet known: each round gets a new salt.
void Resalt(Bench& bench)
{
    const QString resalted = bench.dir.filePath(QStringLiteral("resalted.qd2"));
    {
        platform::Database db = platform::Database::Open(bench.userFile, QString::fromLatin1(kDefaultDataFilePassword));
        db.CopyTo(resalted);
    }
    QFile::remove(bench.userFile);
    QFile::rename(resalted, bench.userFile);
}

void OpenExampleFirstTime(benchmark::State& state)
{
    Bench bench;
    for (auto _ : state) {
        state.PauseTiming();
        Resalt(bench);
        state.ResumeTiming();
        bench.Open();
    }
}
BENCHMARK(OpenExampleFirstTime)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first open as the user sees it from the file dialog's OK: the key was started when the file was
// picked, and the user took a moment to press OK.
void OpenExampleFirstTimePickedInDialog(benchmark::State& state)
{
    Bench bench;
    for (auto _ : state) {
        state.PauseTiming();
        Resalt(bench);
        bench.project.PrepareOpen(bench.userFile);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        state.ResumeTiming();
        bench.Open();
    }
}
BENCHMARK(OpenExampleFirstTimePickedInDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

void SaveExample(benchmark::State& state)
{
    Bench bench;
    bench.Open();
    for (auto _ : state) {
        bench.project.StampControlData(QStringLiteral("Shoki"));
        bench.project.Save();
    }
}
BENCHMARK(SaveExample)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
