#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <benchmark/benchmark.h>

namespace {

// Reports format thousands of values; a page of tables is a few hundred calls.
void BM_FormatFixed(benchmark::State& state)
{
    const QString pattern = QStringLiteral("##0.000 m");
    double value = 12.3456;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::Format(value, pattern));
        value += 0.001;
    }
}
BENCHMARK(BM_FormatFixed);

void BM_Round(benchmark::State& state)
{
    double value = 2.675;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::Round(value, 2));
        value += 1e-7;
    }
}
BENCHMARK(BM_Round);

}  // namespace
