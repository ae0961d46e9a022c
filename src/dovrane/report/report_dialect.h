#pragma once

#include "report/core/markup_dialect.h"

namespace dovrane {

// Dovrane's markup: a three-character raise argument, no strikethrough, a turned subscript shifted the
// other way, and its own palette.
report::MarkupDialect ReportMarkupDialect();
QRgb ReportPaletteColor(int index, bool colorOutput);

}  // namespace dovrane
