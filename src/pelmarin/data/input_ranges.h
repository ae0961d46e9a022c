#pragma once

#include "common/core/number_range.h"
#include "pelmarin/data/records.h"

#include <QString>

namespace pelmarin {

using common::kNoBound;
using common::NumberRange;
using common::RangeFailureText;

// The rows that carry bounds, named by their number boxes' keys; each is also the item number its check
// reports.
enum RangeRow : int {
    kRowKussakuHaba = 4,
    kRowKussakuCho = 5,
    kRowDepth = 6,
    kRowKisoCon = 7,
    kRowKisoIshi = 8,
    kRowTopSpace = 10,
    kRowGLHeight = 11,
    kRowKiriSpn = 14,
    kRowYaitaL = 27,
    kRowOyaguiL = 31,
    kRowKuiSpan = 32,
    kRowYokoYaitL = 33,
    kRowYokoYaitB = 34,
    kRowYokoYaitT = 35,
    kRowFukkoSizeH = 39,
    kRowFukkoSizeV = 40,
    kRowFukkoShiftH = 43,
    kRowFukkoShiftV = 44,
    kRowFkKisoW = 53,
    kRowFkKisoCon = 54,
    kRowFkKisoIshi = 55,
};

// The row of the horizontal size of corner-strut kind 1..3 (HiuchiH(kind - 1)); the vertical one follows it.
constexpr int HiuchiSizeRow(int kind)
{
    return 15 + 3 * kind;
}

// Rows 1..58; the row numbers are the item numbers of the checks.
// Row names are the number boxes' keys, with "(index)" for a box of a control array.
using InputRanges = common::NumberRangeTable<kRangeRows>;

InputRanges BuildNumberRangeTable();

// True when the value fails the row. An input marked empty fails only when checkEmpty is set and the row
// forbids empty input.
bool IsOutOfRange(const InputRanges& ranges, const ShaftDrawingData& record, int row, double value, bool checkEmpty);

// The row of a number box key ("KussakuHaba", "HiuchiH(1)"); 0 when none.
int FindRangeRow(const InputRanges& ranges, const QString& key);

// The row's box as its window labels it, with the frame where the label alone does not tell which box
// ("覆工サイズの横方向"); empty for a row without a box.
QString RangeLabel(int row);

}  // namespace pelmarin
