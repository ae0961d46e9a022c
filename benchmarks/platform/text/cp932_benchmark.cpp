/*
 * Times the CP932 byte count, a round trip through CP932 and a round trip between narrow and wide
 * forms. The texts mix ASCII, kana, kanji and symbols, so that one- and two-byte characters both
 * occur.
 */
#include "platform/text/cp932.h"
#include "platform/text/width.h"

#include <benchmark/benchmark.h>

namespace {

// A drawing annotation and a report line, the two kinds of text the exports and layouts measure.
const QString kAnnotation = QStringLiteral("H-300×300×10×15 L=6.500m");
const QString kReportLine = QStringLiteral("(2) 立  坑  寸  法              直    径  Ｄ＝  3.500 m  ㎡ ① ～");

void BM_ByteLength(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::Cp932ByteLength(kAnnotation));
        benchmark::DoNotOptimize(platform::Cp932ByteLength(kReportLine));
    }
}
BENCHMARK(BM_ByteLength);

void BM_EncodeDecode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::FromCp932(platform::ToCp932(kReportLine)));
}
BENCHMARK(BM_EncodeDecode);

// The half-width kana here include separate voicing marks, next to plain digits and letters.
void BM_ToWideToNarrow(benchmark::State& state)
{
    const QString text = QStringLiteral("ﾗｲﾅｰﾌﾟﾚｰﾄ ｶﾞｲﾄﾞ 123 ABC");
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ToNarrow(platform::ToWide(text)));
}
BENCHMARK(BM_ToWideToNarrow);

}  // namespace
