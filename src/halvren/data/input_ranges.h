#pragma once

#include "common/core/number_range.h"
#include "halvren/data/records.h"

#include <QString>

namespace halvren {

using common::kNoBound;
using common::NumberRange;
inline constexpr int kInputRangeRows = 49;

// Rows 1..49; the row numbers are the item numbers of the checks. Row names are the number boxes'
// control names without their three-letter prefix.
using InputRanges = common::NumberRangeTable<kInputRangeRows>;

void BuildNumberRangeTable(InputRanges& ranges);

// True when the value fails the row; a value whose EmptyFlags row is set counts as blank.
bool IsOutOfRange(const InputRanges& ranges, const ShaftInputData& record, int row, double value, bool checkBlank);

// The row governing a number box name ("nmbTankei" -> row of "Tankei"); 0 when none.
int FindRangeRow(const InputRanges& ranges, const QString& controlName);

}  // namespace halvren
