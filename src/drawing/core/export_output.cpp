#include "drawing/core/export_output.h"

#include "platform/files/atomic_file.h"
#include "platform/text/cp932.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

namespace drawing {

int ConvertProgress::Percent() const
{
    if (Total() == 0)
        return 0;
    return platform::CInt(static_cast<double>(Count()) / static_cast<double>(Total()) * 100.0);
}

void ExportText::Line(const char* ascii)
{
    bytes_ += ascii;
    bytes_ += "\r\n";
}

void ExportText::Line(const QString& text)
{
    bytes_ += platform::ToCp932(text);
    bytes_ += "\r\n";
}

void ExportText::Line(const QByteArray& cp932)
{
    bytes_ += cp932;
    bytes_ += "\r\n";
}

bool ForEachExportedPrimitive(const std::vector<PlotSegment>& segments, long total, ExportJob& job,
                              const std::function<void(const PlotSegment&, const PlotPrimitive&)>& write)
{
    job.SetTotal(total);
    long count = 0;
    job.SetCount(count);
    for (const PlotSegment& seg : segments) {
        if (job.CancelRequested())
            return false;
        if (!seg.IsVisible())
            continue;
        for (const PlotPrimitive& prim : seg.Prims) {
            if (job.CancelRequested())
                return false;
            job.SetCount(++count);
            job.Yield();
            write(seg, prim);
        }
    }
    return !job.CancelRequested();
}

void SaveExport(const QString& path, const ExportText& text, bool cancelled)
{
    if (cancelled)
        platform::RaiseVbError(platform::kErrUserCancel);
    platform::WriteFileAtomically(path, text.Bytes());
}

}  // namespace drawing
