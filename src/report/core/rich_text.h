#pragma once

#include "report/core/report_writer.h"

#include <optional>

namespace report {

// Prints a line with inline markup. mode digits from the ones upwards: interpret (1), discard the pending
// text first (2) or leave the text alone (0); print the pending text as a paragraph; discard the pending
// text; raw (markup characters are ordinary). Raises 1300 when the job was cancelled.
void PrintRichText(ReportWriter& w, const QString& text, int indent, int mode);
// Printed width in twips (inTwips non-zero) or in half-width cells of "T" at the caller's font.
std::int32_t MeasureRichText(ReportWriter& w, const QString& text, int inTwips, std::optional<double> size = {});
void FlushTextBuffer(ReportWriter& w);

// The constructs after their command; rest is the text after "\/", "\|" or "\T". They return the number
// of characters they consumed; with measureOnly they print nothing and put their width into width.
int PrintFraction(ReportWriter& w, const QString& rest, bool measureOnly, double& width);
int PrintStacked(ReportWriter& w, const QString& rest, bool measureOnly, double& width);
int PrintIntegral(ReportWriter& w, const QString& rest, bool measureOnly, double& width);
void PrintRootSign(ReportWriter& w, int heightClass, double startX, double startY, double endX);
void DrawTextBox(ReportWriter& w, double startX, double startY, double endX, const QString& text);

QString FontNameByCode(int code);
QRgb ColorByIndex(const ReportWriter& w, int index);
// The report engine's palette; other programs pass their own through the dialect.
QRgb ReportPaletteColor(int index, bool colorOutput);
void SetReportFont(ReportWriter& w, int size, int colourIndex, const QString& name = QString(),
                   std::optional<bool> bold = {}, std::optional<bool> italic = {});

}  // namespace report
