#pragma once

#include "report/core/report_writer.h"

#include <optional>

namespace report {

// A value against its allowable with the relation and the verdict "ok" or "out", as markup. flags: tens
// digit ≥ 1 a lower-bound check; ones digit bits 1 underline, 2 colour, 8 the verdict in the next column.
// formats "value;allowable;value old unit;allowable old unit", units "SI;old", names "before;after".
// lineEnd ends the line after the verdict when the old units stack under the values.
QString FormatCheckLine(const ReportWriter& w, int flags, const QString& lead, const QString& names, double value,
                        double allowable, const QString& formats, const QString& units, bool bothUnits,
                        int oldUnitPower, bool lineEnd = false);

// The old-unit value in brackets, as markup; empty when old units are not shown. A value of −9999 has
// no number. The value converts by common::ToOldUnits with the power oldUnitPower and the report's
// SICnvrt, or with `factor` where the unit does not follow the project's (a length in centimetres: 10).
QString FormatOldUnitValue(const ReportWriter& w, double value, const QString& format, const QString& unit,
                           int oldUnitPower, bool keepSpaces, bool coloured, bool struck = false,
                           std::optional<double> factor = {});

}  // namespace report
