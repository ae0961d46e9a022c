/*
 * Times the shaft calculation by itself, on two inputs built in code and on two example files.
 * RunCalc and RunExample follow the same path: input, catalogue and options are made ready first,
 * and the loop holds only ExecuteCalc, writing into one results record. Small wrappers choose the
 * shaft and the mode, with the circular shafts run in check mode only. The benchmark argument, 0
 * or 1, switches one setting of the options.
 */
#include "halvren/calc/calc_fixture.h"
#include "halvren/calc/execute_calc.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace halvren {
namespace {

// An oval shaft 3.0 × 7.5 m, 5 beams, 12 m deep with water and 4 levels on foundation concrete; a
// circular shaft 4.0 m, 15 m deep in three zones.
ShaftInputData OvalProject(const CalcCatalogue& catalogue)
{
    // BaseShaft supplies a complete starting record; the lines after it replace only what makes
    // this case different.
    ShaftInputData d = test::BaseShaft(1, 12);
    d.NTBr = 5;
    d.Chki = 7.5;
    d.HariL = 0.3;
    d.SuiiF = true;
    d.SuiiH = 4;
    d.ConSjF = true;
    // The last zone stops at 11.5, which is 0.5 short of the 12 given to BaseShaft; the circular
    // shaft likewise stops at 14.5 of 15.
    test::SetZones(d, {{4, 2.7}, {8, 3.2}, {11.5, 4.0}});
    // The members come from the same catalogue that RunCalc passes to ExecuteCalc, so input and
    // catalogue agree.
    test::SetLevels(d, 4, catalogue.verticalBeams(3), catalogue.hSections(3), catalogue.hSections(3));
    return d;
}

ShaftInputData CircleProject()
{
    ShaftInputData d = test::BaseShaft(2, 15);
    d.Tnki = 4.0;
    test::SetZones(d, {{5, 2.7}, {10, 3.2}, {14.5, 4.0}});
    return d;
}

void RunCalc(benchmark::State& state, bool oval, std::int16_t mode)
{
    const CalcCatalogue catalogue = test::SmallCatalogue();
    const ShaftInputData d = oval ? OvalProject(catalogue) : CircleProject();
    const OptionSettings o = test::Options(state.range(0) != 0);
    // Reused by every round, so from the second on the calculation starts with the previous
    // results still in the record.
    PlateCalcResults results;
    for (auto _ : state) {
        ExecuteCalc(mode, d, o, catalogue, results);
        benchmark::DoNotOptimize(results.BeamStress);
    }
}

void BM_OvalCheck(benchmark::State& state)
{
    RunCalc(state, true, kCheckMode);
}
void BM_OvalSelection(benchmark::State& state)
{
    RunCalc(state, true, kSelectionMode);
}
void BM_CircleCheck(benchmark::State& state)
{
    RunCalc(state, false, kCheckMode);
}

// The example projects delivered with the program, loaded as the program loads them.
void RunExample(benchmark::State& state, const char* name, std::int16_t mode)
{
    QTemporaryDir work;
    const QString copy = work.filePath(QStringLiteral("work.hvd"));
    // The project is loaded from a copy in a temporary folder, which leaves the delivered example
    // untouched. The copy fails if the example is missing, and the benchmark then reports an error
    // instead of a figure.
    if (!QFile::copy(QStringLiteral(SUITE_BIN_DIR "/examples/") + QLatin1String(name), copy)) {
        state.SkipWithError("example not built");
        return;
    }
    ProgramEnvironment environment(QStringLiteral(SUITE_BIN_DIR));
    Project project(environment);
    project.LoadDataFile(copy);
    // Has to follow LoadDataFile, since the catalogue is chosen by a value of the loaded shaft.
    const CalcCatalogue catalogue = LoadCalcCatalogue(environment.tableDatabase, project.shaft.HKBzKd);
    OptionSettings options = project.options;
    // Only this setting is replaced, in a copy of the options; the others stay as the file has
    // them.
    options.CalRound = state.range(0) != 0;
    PlateCalcResults results;
    for (auto _ : state) {
        ExecuteCalc(mode, project.shaft, options, catalogue, results);
        benchmark::DoNotOptimize(results.BeamStress);
    }
}

void BM_ExampleOvalCheck(benchmark::State& state)
{
    RunExample(state, "oval.hvd", kCheckMode);
}
void BM_ExampleOvalSelection(benchmark::State& state)
{
    RunExample(state, "oval.hvd", kSelectionMode);
}
void BM_ExampleCircleCheck(benchmark::State& state)
{
    RunExample(state, "circle.hvd", kCheckMode);
}

// Each benchmark appears twice, for instance as BM_ExampleOvalCheck/0 and BM_ExampleOvalCheck/1.
// The Arg calls are required, because state.range(0) reads their value.
BENCHMARK(BM_ExampleOvalCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExampleOvalSelection)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExampleCircleCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OvalCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OvalSelection)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CircleCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvren
