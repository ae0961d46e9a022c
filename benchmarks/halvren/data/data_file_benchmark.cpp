// Opening and saving the oval example as the file commands do: version check, working copy, load;
// save into the working copy (with the catalogue records), then replace the user's file.

#include "halvren/data/data_file.h"
#include "halvren/data/project.h"
#include "platform/db/database.h"
#include "platform/files/atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

using namespace halvren;

struct Bench {
    Bench()
    {
        const QDir bin(QStringLiteral(SUITE_BIN_DIR));
        QFile::copy(bin.filePath(kTableDatabaseFileName), dir.filePath(kTableDatabaseFileName));
        QFile::copy(bin.filePath(QStringLiteral("examples/oval.hvd")), userFile);
        QFile::setPermissions(dir.filePath(kTableDatabaseFileName), QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(userFile, QFile::ReadOwner | QFile::WriteOwner);
        env.tableDatabase = TableDatabase(dir.path(), dir.filePath(QStringLiteral("user")));
    }

    void Open()
    {
        QString message;
        if (CheckDataFileVersion(userFile, env.dataFilePassword, message)) {
            throw std::runtime_error("refused");
        }
        platform::CopyFileAtomically(userFile, workingCopy);
        project.LoadDataFile(workingCopy);
        project.CopyCurrentValues();
        project.ClearModifiedFlags();
    }

    void Save()
    {
        project.SaveDataFile(workingCopy);
        platform::CopyFileAtomically(workingCopy, userFile);
        project.ClearModifiedFlags();
    }

    QTemporaryDir dir;
    QString userFile = dir.filePath(QStringLiteral("oval.hvd"));
    QString workingCopy = dir.filePath(QStringLiteral("&HV0001.tmp"));
    ProgramEnvironment env{dir.path()};
    Project project{env};
};

void OpenOval(benchmark::State& state)
{
    Bench bench;
    for (auto _ : state) {
        bench.Open();
        benchmark::DoNotOptimize(bench.project.shaft.Tnki);
    }
}
BENCHMARK(OpenOval)->Unit(benchmark::kMillisecond);

// The first open of a file in a session, when its key is not yet known: each round gets a new salt.
void Resalt(Bench& bench)
{
    const QString resalted = bench.dir.filePath(QStringLiteral("resalted.hvd"));
    {
        platform::Database db =
            platform::Database::Open(bench.userFile, bench.env.dataFilePassword, platform::Database::NoFlags);
        db.CopyTo(resalted);
    }
    QFile::remove(bench.userFile);
    QFile::rename(resalted, bench.userFile);
}

void OpenOvalFirstTime(benchmark::State& state)
{
    Bench bench;
    for (auto _ : state) {
        state.PauseTiming();
        Resalt(bench);
        state.ResumeTiming();
        bench.Open();
        benchmark::DoNotOptimize(bench.project.shaft.Tnki);
    }
}
BENCHMARK(OpenOvalFirstTime)->Unit(benchmark::kMillisecond);

// The first open as the user sees it from the file dialog's OK: the key was started when the file was
// picked, and the user took a moment to press OK.
void OpenOvalFirstTimePickedInDialog(benchmark::State& state)
{
    Bench bench;
    for (auto _ : state) {
        state.PauseTiming();
        Resalt(bench);
        platform::Database::PrepareKey(bench.userFile, bench.env.dataFilePassword);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        state.ResumeTiming();
        bench.Open();
        benchmark::DoNotOptimize(bench.project.shaft.Tnki);
    }
}
BENCHMARK(OpenOvalFirstTimePickedInDialog)->Unit(benchmark::kMillisecond);

void SaveOval(benchmark::State& state)
{
    Bench bench;
    bench.Open();
    for (auto _ : state) {
        bench.Save();
    }
}
BENCHMARK(SaveOval)->Unit(benchmark::kMillisecond);

}  // namespace
