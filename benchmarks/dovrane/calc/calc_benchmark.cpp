// The braced examples end to end from the open working copy: the eight input tables, the readers with
// their member-database queries, and the whole calculation into the result records.

#include "dovrane/calc/calc_readers.h"
#include "dovrane/calc/run_calculation.h"
#include "dovrane/data/input_tables.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "platform/db/database.h"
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
    if (project.OpenDataFile(bin.filePath(QStringLiteral("examples/") + QLatin1String(name)), false) !=
        kVersionAccepted) {
        state.SkipWithError("refused");
        return;
    }
    platform::Database members = platform::Database::Open(bin.filePath(kMemberDatabaseFileName), {},
                                                          platform::Database::ReadOnly);
    const OptionSettings& options = project.options;
    CalcMemory memory;
    for (auto _ : state) {
        CalcInput in = ReadCalcInput(ReadInputTables(project.Db()), members, options,
                                     [](const QString&) { return QuestionAnswer::No; });
        CalcResults results;
        CalcMessageSink messages;
        const CalcOutcome outcome = RunCalculation(in, options, results, messages, memory);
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
