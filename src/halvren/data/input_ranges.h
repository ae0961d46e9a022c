#pragma once

#include "halvren/data/records.h"

#include <QString>

namespace halvren {

inline constexpr double kNoBound = -999999;
inline constexpr int kInputRangeRows = 49;

// One row of the input range table: bounds (kNoBound = none on that side), whether the input may stay
// blank, and the number box it governs (the control name without its three-letter prefix).
struct NumberRange {
    double Max = kNoBound;
    double Min = kNoBound;
    bool PermissionEmpty = true;
    QString Name;

    bool operator==(const NumberRange&) const = default;
};

using InputRanges = BoundedArray<NumberRange, 1, kInputRangeRows>;

void BuildNumberRangeTable(InputRanges& ranges);

// True when the value fails the row; a value whose EmptyFlags row is set counts as blank.
bool IsOutOfRange(const InputRanges& ranges, const ShaftInputData& record, int row, double value, bool checkBlank);

// The row governing a number box name ("nmbTankei" -> row of "Tankei"); 0 when none.
int FindRangeRow(const InputRanges& ranges, const QString& controlName);

}  // namespace halvren
