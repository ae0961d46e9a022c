// The braced examples end to end from the open working copy: the old result tables deleted, the eight
// input tables, the readers with their member-database queries, and the calculation into the result records.
// And the slip-circle heaving search of the stability example on its own.

#include "dovrane/calc/heaving.h"
#include "dovrane/calc/project_calculation.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "platform/files/temp_files.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace {

using namespace dovrane;

// An example opened from the program folder.
struct OpenExample {
    explicit OpenExample(const char* name)
    {
        opened =
            project.OpenDataFile(bin.filePath(QStringLiteral("examples/") + QLatin1String(name)), false, notes).check ==
            kVersionAccepted;
    }

    CalcOutcome Calculate(CalcInput& in, CalcResults& results, CalcMessageSink& messages, CalcMemory& memory)
    {
        return RunProjectCalculation(
            project, bin.filePath(kMemberDatabaseFileName), [](const QString&) { return QuestionAnswer::No; }, notes,
            in, results, messages, memory);
    }

    const QDir bin{QStringLiteral(SUITE_BIN_DIR)};
    platform::PrivateTempFolder temp;
    Project project{QString::fromLatin1(kDefaultDataFilePassword), QString(), temp};
    QStringList notes;
    bool opened = false;
};

void CalculateExample(benchmark::State& state, const char* name)
{
    OpenExample example(name);
    if (!example.opened) {
        state.SkipWithError("refused");
        return;
    }
    CalcMemory memory;
    for (auto _ : state) {
        CalcInput in;
        CalcResults results;
        CalcMessageSink messages;
        if (!example.Calculate(in, results, messages, memory).Completed) {
            state.SkipWithError("not completed");
            return;
        }
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK_CAPTURE(CalculateExample, braced_sheet_pile, "braced_sheet_pile.qd2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculateExample, braced_soldier_pile, "braced_soldier_pile.qd2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculateExample, braced_stability, "braced_stability.qd2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculateExample, self_supporting, "self_supporting.qd2")->Unit(benchmark::kMillisecond);

// The last stage's pressure table as the braced run leaves it to the check, searched in every iteration.
void HeavingCircleSearch(benchmark::State& state)
{
    OpenExample example("braced_stability.qd2");
    CalcInput in;
    CalcResults results;
    CalcMessageSink messages;
    CalcMemory memory;
    if (!example.opened || !example.Calculate(in, results, messages, memory).Completed || in.Heaving.HeavMethod != 1 ||
        results.StagePressures.empty()) {
        state.SkipWithError("no circle search in the example");
        return;
    }
    results.PressureTable = results.StagePressures.back().PressureTable;
    CalcRun run(in, example.project.options, results, messages, memory);
    for (auto _ : state) {
        CheckHeaving(run);
        benchmark::DoNotOptimize(results.Heaving);
    }
    if (results.Heaving.RequiredTipDepth <= 0 || results.Heaving.RequiredTipDepth >= kNoTipDepth) {
        state.SkipWithError("the search found no circle");
    }
}
BENCHMARK(HeavingCircleSearch)->Unit(benchmark::kMillisecond);

}  // namespace
