#pragma once

#include "report/core/report_writer.h"

#include <QStringList>
#include <optional>

namespace report {

// An outline row for the preview and a heading tag for the PDF outline; level < 0 adds nothing.
void AddIndexEntry(ReportWriter& w, const QString& heading, int level, const QString& searchText, bool isTitle);
void AddPdfHeading(ReportWriter& w, const QString& text, int level);

struct PdfHeading {
    int level = 1;
    QString text;
};
// Reads a heading tag written by AddPdfHeading.
std::optional<PdfHeading> ParsePdfHeading(const QString& tag);

// The column error flags of the next table rows: flags beyond the caller's list are cleared.
void SetColErrFlag(ReportWriter& w, const std::vector<std::int16_t>& flags);
// Table cell colouring by the column error flags (the canvas's cell hook).
void ColorTableCell(const ReportWriter& w, int row, int column, QRgb& color, bool& underline);

// Page number, project title and user text of the current page (the canvas's page event). Texts from
// the user are printed as they are, never read as markup.
void PrintPageDecorations(ReportWriter& w);

}  // namespace report
