#pragma once

#include "report/core/report_writer.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace report {

// Chapter or section heading with its outline entry; style 0 heading font, 1 bullet and heading font,
// 9 bullet only, other styles plain.
void PrintHeading(ReportWriter& w, const QString& text, double linesAfter, int level, int style);

// Title of a summary table at x (twips from the page's left edge); leaves the table settings in force.
void PrintSubHeading(ReportWriter& w, const QString& text, std::int32_t x, double linesBefore);

// Texts (";"-separated) placed into the columns of a table format, the given number of lines above the
// current line; alignment 0 centred, 1 left, other right.
void PrintColumnTexts(ReportWriter& w, const QString& format, const QString& texts, double lines, int alignment,
                      bool otherUnit);

std::int32_t TableFormatWidth(const QString& format);

// The old-unit columns (1-based) of the table that follows in the old units' look: dark blue with colour
// output, italic and small as the options say, with no rule between each and the value column before it
// unless the table keeps it (ruleBefore). The caller's saved printer state gives the table's look back.
void StyleOldUnitColumns(ReportWriter& w, std::initializer_list<int> columns, bool ruleBefore = false);

// Frame of a printed table and the rule under its header; x from the left margin, the rest in twips.
void DrawTableOutline(ReportWriter& w, double x, double top, double ruleY, double bottom, double width);

}  // namespace report
