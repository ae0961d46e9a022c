// The braced examples end to end from the open working copy: the old result tables deleted, the eight
// input tables, the readers with their member-database queries, and the calculation into the result records.

#include "dovrane/calc/project_calculation.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "platform/files/temp_files.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace {

using namespace dovrane;

void CalculateExample(benchmark::State& state, const char* name)
{
    const QDir bin(QStringLiteral(SUITE_BIN_DIR));
    platform::PrivateTempFolder temp;
    Project project(QString::fromLatin1(kDefaultDataFilePassword), QString(), temp);
    QStringList notes;
    if (project.OpenDataFile(bin.filePath(QStringLiteral("examples/") + QLatin1String(name)), false, notes).check !=
        kVersionAccepted) {
        state.SkipWithError("refused");
        return;
    }
    const QString members = bin.filePath(kMemberDatabaseFileName);
    CalcMemory memory;
    for (auto _ : state) {
        CalcInput in;
        CalcResults results;
        CalcMessageSink messages;
        const CalcOutcome outcome = RunProjectCalculation(
            project, members, [](const QString&) { return QuestionAnswer::No; }, notes, in, results, messages, memory);
        if (!outcome.Completed) {
            state.SkipWithError("not completed");
            return;
        }
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK_CAPTURE(CalculateExample, braced_sheet_pile, "braced_sheet_pile.qd2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculateExample, braced_soldier_pile, "braced_soldier_pile.qd2")->Unit(benchmark::kMillisecond);

}  // namespace
