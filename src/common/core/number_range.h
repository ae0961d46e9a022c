#pragma once

// The input range tables of the drawing programs: one row per number box, numbered as the checks number
// their items.

#include "platform/vb/bounded_array.h"

#include <QString>

#include <initializer_list>

namespace common {

inline constexpr double kNoBound = -999999;

// One row of an input range table: bounds (kNoBound = none on that side), whether the input may stay
// empty, and the number box it governs.
struct NumberRange {
    double Max = kNoBound;
    double Min = kNoBound;
    bool PermissionEmpty = true;
    QString Name;

    bool operator==(const NumberRange&) const = default;
};

// A row as the tables are written down: its number, box name, lower and upper bound, empty allowed.
struct NamedRange {
    int row;
    const char* name;
    double min;
    double max;
    bool emptyAllowed;
};

template <int Rows>
using NumberRangeTable = platform::BoundedArray<NumberRange, 1, Rows>;

// A table with the named rows set and every other row unbounded.
template <int Rows>
NumberRangeTable<Rows> MakeNumberRangeTable(std::initializer_list<NamedRange> named)
{
    NumberRangeTable<Rows> ranges;
    for (const NamedRange& n : named) {
        ranges[n.row] = NumberRange{n.max, n.min, n.emptyAllowed, QString::fromLatin1(n.name)};
    }
    return ranges;
}

// True when the value fails the row. An input marked empty fails only when checkEmpty is set and the row
// forbids empty input.
bool IsOutOfRange(const NumberRange& range, bool markedEmpty, double value, bool checkEmpty);

// A bound as the range messages write it: nothing for none.
QString BoundText(double bound);

// The range a failure breaks, for a reader without the number box: "… の入力値が範囲外です。(min ～ max)",
// or without the name and bounds for a row the table does not name. The box is named boxName, or by the
// row's own name.
QString RangeFailureText(const NumberRange& range, const QString& boxName);
QString RangeFailureText(const NumberRange& range);

template <int Rows>
QString RangeFailureText(const NumberRangeTable<Rows>& ranges, int row)
{
    return RangeFailureText(row >= 1 && row <= Rows ? ranges[row] : NumberRange{});
}

// The row whose box name is the key; 0 when none (or the key is empty).
template <int Rows>
int FindRangeRow(const NumberRangeTable<Rows>& ranges, const QString& key)
{
    if (key.isEmpty()) {
        return 0;
    }
    for (int row = 1; row <= Rows; ++row) {
        if (ranges[row].Name == key) {
            return row;
        }
    }
    return 0;
}

}  // namespace common
