// The command-line tool on every shipped example, as a user runs it: one process for the calculation and
// one for the report to PDF, start-up included.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString Example(const char* name)
{
    // SUITE_BIN_DIR has to be a plain string literal, because the compiler joins it to the text
    // beside it.
    return QStringLiteral(SUITE_BIN_DIR "/examples/") + QLatin1String(name);
}

// Runs the tool once and waits for its end. A tool that cannot be started, takes longer than
// 120,000 ms (two minutes), crashes or returns a code other than 0 gives false.
bool RunBatch(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(SUITE_BIN_DIR "/dovrane-batch"), args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void BatchCalc(benchmark::State& state, const char* name)
{
    for (auto _ : state) {
        if (!RunBatch({QStringLiteral("calc"), Example(name)})) {
            state.SkipWithError("the calculation failed");
            return;
        }
    }
}

void BatchReport(benchmark::State& state, const char* name)
{
    // One folder serves all rounds, so from the second round on the report is written over an
    // existing r.pdf.
    QTemporaryDir dir;
    for (auto _ : state) {
        if (!RunBatch({QStringLiteral("report"), Example(name), QStringLiteral("--pdf"),
                       dir.filePath(QStringLiteral("r.pdf"))})) {
            state.SkipWithError("the report failed");
            return;
        }
    }
}

// The argument gives both the benchmark's name and, turned into text, its file: braced_smw reads
// "braced_smw.qd2". Real time is used because the work happens in a child process, whose processor
// time is not the benchmark's own.
#define DOVRANE_BATCH_EXAMPLE(example)                                                                    \
    BENCHMARK_CAPTURE(BatchCalc, example, #example ".qd2")->Unit(benchmark::kMillisecond)->UseRealTime(); \
    BENCHMARK_CAPTURE(BatchReport, example, #example ".qd2")->Unit(benchmark::kMillisecond)->UseRealTime()

DOVRANE_BATCH_EXAMPLE(braced_sheet_pile);
DOVRANE_BATCH_EXAMPLE(braced_soldier_pile);
DOVRANE_BATCH_EXAMPLE(braced_stability);
DOVRANE_BATCH_EXAMPLE(braced_smw);
DOVRANE_BATCH_EXAMPLE(braced_fails);
DOVRANE_BATCH_EXAMPLE(self_supporting);

}  // namespace
