#pragma once

#include "pelmarin/data/records.h"

#include <QString>

namespace pelmarin {

inline constexpr double kNoBound = -999999;

// One row of the input range table: bounds (kNoBound = none on that side), whether the input may stay
// empty, and the number box it governs (the control name without its three-letter prefix, with
// "(index)" for a box of a control array).
struct NumberRange {
    double Max = kNoBound;
    double Min = kNoBound;
    bool PermissionEmpty = true;
    QString Name;

    bool operator==(const NumberRange&) const = default;
};

// Rows 1..58; the row numbers are the item numbers of the checks.
using InputRanges = BoundedArray<NumberRange, 1, kRangeRows>;

InputRanges BuildNumberRangeTable();

// True when the value fails the row. An input marked empty fails only when checkEmpty is set and the row
// forbids empty input.
bool IsOutOfRange(const InputRanges& ranges, const ShaftDrawingData& record, int row, double value, bool checkEmpty);

// The row of a number box key ("KussakuHaba", "HiuchiH(1)"); 0 when none.
int FindRangeRow(const InputRanges& ranges, const QString& key);

}  // namespace pelmarin
