#pragma once

#include "common/core/number_range.h"
#include "pelmarin/data/records.h"

#include <QString>

namespace pelmarin {

using common::kNoBound;
using common::NumberRange;

// Rows 1..58; the row numbers are the item numbers of the checks.
// Row names are the number boxes' keys, with "(index)" for a box of a control array.
using InputRanges = common::NumberRangeTable<kRangeRows>;

InputRanges BuildNumberRangeTable();

// True when the value fails the row. An input marked empty fails only when checkEmpty is set and the row
// forbids empty input.
bool IsOutOfRange(const InputRanges& ranges, const ShaftDrawingData& record, int row, double value, bool checkEmpty);

// The row of a number box key ("KussakuHaba", "HiuchiH(1)"); 0 when none.
int FindRangeRow(const InputRanges& ranges, const QString& key);

}  // namespace pelmarin
