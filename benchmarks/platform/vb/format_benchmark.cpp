/*
 * Times the number routines that reports and drawing files call most: pattern formatting,
 * appending fixed decimals, conversion to text and rounding. The formatting loops and BM_Round
 * step their value each iteration, so no result repeats from a constant input. The two coordinate
 * rounding benchmarks prepare 1000 values first and cycle through them in RoundEach.
 */
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <benchmark/benchmark.h>

#include <vector>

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

// Drawing files write every coordinate with three decimals.
void BM_FormatThreeDecimals(benchmark::State& state)
{
    const QString pattern = QStringLiteral("0.000");
    double value = -123.4567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::Format(value, pattern));
        value += 0.0137;
    }
}
BENCHMARK(BM_FormatThreeDecimals);

// Start value and step equal those of BM_FormatThreeDecimals, so the two can be compared. The
// value passes zero after about 9,000 iterations, which covers both signs.
void BM_AppendFixed(benchmark::State& state)
{
    double value = -123.4567;
    QByteArray out;
    for (auto _ : state) {
        out.clear();
        platform::AppendFixed(out, value, 3);
        benchmark::DoNotOptimize(out.data());
        value += 0.0137;
    }
}
BENCHMARK(BM_AppendFixed);

void BM_CStr(benchmark::State& state)
{
    double value = 0.123456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::CStr(value));
        value += 1.0137;
    }
}
BENCHMARK(BM_CStr);

void BM_Round(benchmark::State& state)
{
    double value = 2.675;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::Round(value, 2));
        value += 1e-7;
    }
}
BENCHMARK(BM_Round);

// Coordinates of a drawing rounded to five decimals, and values on a tie, which take the decimal path.
void RoundEach(benchmark::State& state, const std::vector<double>& values, int decimals)
{
    // The index wraps at the end of the list, which must not be empty, since both the access and
    // the remainder need an element.
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::Round(values[i], decimals));
        i = (i + 1) % values.size();
    }
}

void BM_RoundCoordinate(benchmark::State& state)
{
    std::vector<double> values;
    for (int i = 0; i < 1000; ++i)
        values.push_back(-812.345678 + i * 1.6173);
    RoundEach(state, values, 5);
}
BENCHMARK(BM_RoundCoordinate);

void BM_RoundTie(benchmark::State& state)
{
    std::vector<double> values;
    // Each value lies halfway between two results at three decimals, such as 1.0005 between 1.000
    // and 1.001.
    for (int i = 0; i < 1000; ++i)
        values.push_back(i + 0.0005);
    RoundEach(state, values, 3);
}
BENCHMARK(BM_RoundTie);

}  // namespace
