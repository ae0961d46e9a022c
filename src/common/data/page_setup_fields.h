#pragma once

// The page fields of a program's option row (margins, page number, header and footer, user text, colour,
// frame, title and hatching flags), read and written alike by every program. A Null margin, font or format
// takes the usual default, a size of 0 or less and a first page below 1 are corrected, and every other Null
// keeps the record's value.

#include "common/data/field_io.h"
#include "common/core/page_setup_values.h"

#include <QString>

namespace common {

inline const QString kDefaultPageFont = QStringLiteral("ＭＳ Ｐゴシック");

void ReadPageSetupFields(const field_io::StoredRow& row, PageSetupValues& page);
// Sets every page field in the row; an empty user text is written as it is.
void SetPageSetupFields(platform::DbRecord& row, const PageSetupValues& page);

}  // namespace common
