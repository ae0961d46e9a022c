/*
 * Gathers export text in a growing buffer, walks the visible primitives with progress and cancel
 * checks, and saves the result. Writers ask for Room, fill it and Commit the end they reached;
 * only committed bytes count.
 */
#include "drawing/core/export_output.h"

#include "platform/files/atomic_file.h"
#include "platform/text/cp932.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <algorithm>
#include <cstring>

namespace drawing {

int ConvertProgress::Percent() const
{
    if (Total() == 0)
        return 0;
    // Divides as floating point: 1 of 3 gives 33.3 before rounding, where whole numbers would give
    // 0.
    return platform::CInt(static_cast<double>(Count()) / static_cast<double>(Total()) * 100.0);
}

void ExportText::Reserve(qsizetype bytes)
{
    if (bytes_.size() < bytes)
        bytes_.resize(bytes);
}

void ExportText::Grow(qsizetype bytes)
{
    // At least doubles, so many short lines cause few reallocations. Pointers from an earlier Room
    // call are invalid afterwards.
    bytes_.resize(std::max({bytes_.size() * 2, used_ + bytes, qsizetype{4096}}));
}

const QByteArray& ExportText::Bytes() const
{
    // Cuts off the room never filled, so a later Room call has to grow the buffer again.
    if (bytes_.size() != used_)
        bytes_.truncate(used_);
    return bytes_;
}

void ExportText::Append(const char* data, qsizetype size)
{
    char* p = Room(size + 2);
    std::memcpy(p, data, static_cast<std::size_t>(size));
    p += size;
    *p++ = '\r';
    *p++ = '\n';
    Commit(p);
}

void ExportText::Line(const char* ascii)
{
    Append(ascii, static_cast<qsizetype>(std::strlen(ascii)));
}

void ExportText::Line(const QString& text)
{
    Line(platform::ToCp932(text));
}

void ExportText::Line(const QByteArray& cp932)
{
    Append(cp932.constData(), cp932.size());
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
    // A cancel during the last primitive still counts as cancelled.
    return !job.CancelRequested();
}

void SaveExport(const QString& path, const ExportText& text, bool cancelled)
{
    // Raised before the path is touched.
    if (cancelled)
        platform::RaiseVbError(platform::kErrUserCancel);
    platform::WriteFileAtomically(path, text.Bytes());
}

}  // namespace drawing
