#include "drawing/core/dxf_writer.h"
#include "drawing/core/zep_writer.h"
#include "drawing/core/plot_sub.h"
#include "drawing/core/sample_model.h"

#include <QDir>
#include <QFileInfo>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

namespace {

using namespace drawing;

QString TargetPath(const char* name)
{
    const QString dir = QStringLiteral(SUITE_TEST_DATA_DIR) + "/drawing_core_benchmark";
    QDir().mkpath(dir);
    return dir + "/" + name;
}

// What an export does on the disk beyond writing: a saved drawing must survive a crash, so the file is
// synced before it is renamed over the target and the folder after. Named in the output beside each
// figure, so that a ratio compares an export with a baseline that waits for the disk as much.
constexpr const char* kSyncsFileAndFolder = "syncs file and folder";
constexpr const char* kNoSync = "no sync";

// The whole export: text, CP932 encoding and the file written beside the target and renamed.
void BM_MakeDXFFile(benchmark::State& state)
{
    state.SetLabel(kSyncsFileAndFolder);
    const PlotSub plot = drawing::testing::LargeModel(static_cast<int>(state.range(0)));
    const QString path = TargetPath("large.dxf");
    ExportJob job;
    for (auto _ : state)
        plot.MakeDXFFile(path, drawing::testing::DxfLayerNames(), 420, 297, job);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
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

QByteArray DxfText(int primitives)
{
    const PlotSub plot = drawing::testing::LargeModel(primitives);
    ExportJob job;
    ExportText text;
    WriteDxf(plot.Segments(), plot.TotalPrimitiveCount(), drawing::testing::DxfLayerNames(), 420, 297, job, text);
    return text.Bytes();
}

// The text alone, without encoding and disk.
void BM_WriteDxfText(benchmark::State& state)
{
    const PlotSub plot = drawing::testing::LargeModel(20000);
    ExportJob job;
    qsizetype bytes = 0;
    for (auto _ : state) {
        ExportText text;
        WriteDxf(plot.Segments(), plot.TotalPrimitiveCount(), drawing::testing::DxfLayerNames(), 420, 297, job, text);
        bytes = text.Bytes().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_WriteDxfText)->Unit(benchmark::kMillisecond);

void SyncFolderOf(const std::string& path)
{
    const int fd = ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(fd);
    ::close(fd);
}

// What the whole export is measured against: the very bytes the writer produced, made again from their
// lines with std::to_chars for every number and written with one fwrite; `sync` as the export syncs.
void BM_DxfBaselineToCharsAndFwrite(benchmark::State& state, bool sync)
{
    state.SetLabel(sync ? kSyncsFileAndFolder : kNoSync);
    const QByteArray written = DxfText(static_cast<int>(state.range(0)));
    struct Line {
        QByteArray text;
        bool number = false;
        double value = 0.0;
    };
    std::vector<Line> lines;
    for (const QByteArray& line : written.split('\n')) {
        if (line.isEmpty())
            continue;
        Line l{line.chopped(1)};
        const char* begin = l.text.constData();
        const char* end = begin + l.text.size();
        const auto parsed = std::from_chars(begin, end, l.value);
        l.number = parsed.ec == std::errc() && parsed.ptr == end && l.text.size() >= 5 &&
                   l.text.indexOf('.') == l.text.size() - 4;
        lines.push_back(l);
    }
    const std::string path = TargetPath("baseline.dxf").toStdString();
    std::string out;
    for (auto _ : state) {
        out.clear();
        out.reserve(static_cast<std::size_t>(written.size()));
        char buf[64];
        for (const Line& l : lines) {
            if (l.number)
                out.append(buf, std::to_chars(buf, buf + sizeof buf, l.value, std::chars_format::fixed, 3).ptr);
            else
                out.append(l.text.constData(), static_cast<std::size_t>(l.text.size()));
            out += "\r\n";
        }
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(out.data(), 1, out.size(), f);
        if (sync) {
            std::fflush(f);
            ::fsync(::fileno(f));
        }
        std::fclose(f);
        if (sync)
            SyncFolderOf(path);
    }
    if (QByteArray::fromStdString(out) != written)
        state.SkipWithError("the baseline did not make the same bytes");
    state.SetBytesProcessed(state.iterations() * written.size());
}
BENCHMARK_CAPTURE(BM_DxfBaselineToCharsAndFwrite, no_sync, false)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DxfBaselineToCharsAndFwrite, synced, true)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
