#pragma once

#include "platform/canvas/display_list.h"
#include "report/core/export_result.h"

namespace report {

// Writes the whole document as a PDF with its fonts embedded and one outline entry per heading tag, at
// the tag's level. The file under the path is replaced only by a complete PDF; on failure it stays as it
// was and the result carries the path followed by " に出力できません。".
ExportResult ExportPdf(const platform::CanvasDocument& doc, const QString& path, const QString& title = QString());

// The bytes ExportPdf writes, made without writing them, for a caller that writes them with other files;
// a failure names the path it was meant for.
ExportResult MakePdf(const platform::CanvasDocument& doc, const QString& path, const QString& title, QByteArray& bytes);

// The PDF bytes of the document without the outline, for callers that add their own.
QByteArray RenderPdf(const platform::CanvasDocument& doc, const QString& title);

}  // namespace report
