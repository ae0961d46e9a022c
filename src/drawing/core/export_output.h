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
    void Reserve(qsizetype bytes) { bytes_.reserve(bytes); }
    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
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
