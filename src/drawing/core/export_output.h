#pragma once

#include "drawing/core/export_job.h"
#include "drawing/core/plot_model.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace drawing {

// The bytes of an exported file (CP932, CR LF), gathered line by line; they reach the disk only when
// complete.
class ExportText {
public:
    void Line(const char* ascii);
    void Line(const QString& text);
    void Line(const QByteArray& cp932);
    void Reserve(qsizetype bytes);
    // Room for `bytes` more bytes at the end: write into it and pass the end reached to Commit.
    char* Room(qsizetype bytes)
    {
        if (bytes_.size() - used_ < bytes)
            Grow(bytes);
        return bytes_.data() + used_;
    }
    void Commit(const char* end) { used_ = end - bytes_.constData(); }
    const QByteArray& Bytes() const;

private:
    void Grow(qsizetype bytes);
    void Append(const char* data, qsizetype size);

    // Written up to used_; the rest is room not yet filled.
    mutable QByteArray bytes_;
    qsizetype used_ = 0;
};

// Runs write over every primitive of the visible segments in table order, counting progress into
// job and letting pending events run before each one. Stops before the next primitive once the
// job is cancelled and then returns false.
bool ForEachExportedPrimitive(const std::vector<PlotSegment>& segments, long total, ExportJob& job,
                              const std::function<void(const PlotSegment&, const PlotPrimitive&)>& write);

// Writes the finished text beside path and puts it in place of path. A cancelled
// export raises error 1300 and leaves path as it was; a failure to write raises its error, also
// leaving path untouched.
void SaveExport(const QString& path, const ExportText& text, bool cancelled);

}  // namespace drawing
