#include "drawing/core/dxf_writer.h"
#include "drawing/core/zep_writer.h"
#include "drawing/core/plot_sub.h"
#include "drawing/core/sample_model.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace {

using namespace drawing;

QString TargetPath(const char* name)
{
    const QString dir = QStringLiteral(SUITE_TEST_DATA_DIR) + "/drawing_core_benchmark";
    QDir().mkpath(dir);
    return dir + "/" + name;
}

// The whole export: text, CP932 encoding and the file written beside the target and renamed.
void BM_MakeDXFFile(benchmark::State& state)
{
    const PlotSub plot = drawing::testing::LargeModel(static_cast<int>(state.range(0)));
    const QString path = TargetPath("large.dxf");
    ExportJob job;
    for (auto _ : state)
        plot.MakeDXFFile(path, drawing::testing::DxfLayerNames(), 420, 297, job);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MakeDXFFile)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_MakeZEPFile(benchmark::State& state)
{
    const PlotSub plot = drawing::testing::LargeModel(static_cast<int>(state.range(0)));
    const QString path = TargetPath("large.jpl");
    ExportJob job;
    for (auto _ : state)
        plot.MakeZEPFile(path, "ライナープレート", "題", 1, drawing::testing::ZepLayerNames(), job);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MakeZEPFile)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

// The text alone, without encoding and disk.
void BM_WriteDxfText(benchmark::State& state)
{
    const PlotSub plot = drawing::testing::LargeModel(20000);
    ExportJob job;
    for (auto _ : state) {
        ExportText text;
        WriteDxf(plot.Segments(), plot.TotalPrimitiveCount(), drawing::testing::DxfLayerNames(), 420, 297, job, text);
        benchmark::DoNotOptimize(text.Bytes().size());
    }
}
BENCHMARK(BM_WriteDxfText)->Unit(benchmark::kMillisecond);

}  // namespace
