/*
 * Builds the number range table and checks three things on it: the verdict of IsOutOfRange for a
 * row, a value and a blank mark, the lookup of a row by the name of its number box, and the effect
 * of lifting one bound. BuildNumberRangeTable has to fill the InputRanges before it is used, and
 * the tests do not share a table, so changing a row in one does not reach another.
 */
#include "halvren/data/input_ranges.h"

#include <gtest/gtest.h>

namespace halvren {
namespace {

struct RangeCase {
    int row;
    double value;
    bool blank;
    bool checkBlank;
    bool outOfRange;
};

class InputRangesTest : public ::testing::TestWithParam<RangeCase> {
protected:
    InputRangesTest() { BuildNumberRangeTable(ranges); }
    InputRanges ranges;
};

TEST_P(InputRangesTest, JudgesValueAgainstRow)
{
    const RangeCase c = GetParam();
    ShaftInputData record;
    // The record supplies only the blank mark; the value to judge is passed on its own.
    record.EmptyFlags[c.row] = c.blank;
    EXPECT_EQ(IsOutOfRange(ranges, record, c.row, c.value, c.checkBlank), c.outOfRange)
        << "row " << c.row << " value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(Bounds, InputRangesTest,
                         ::testing::Values(
                             // both bounds inclusive
                             RangeCase{3, 1.5, false, true, false}, RangeCase{3, 10, false, true, false},
                             RangeCase{3, 1.499, false, true, true}, RangeCase{3, 10.001, false, true, true},
                             RangeCase{38, -20, false, true, false}, RangeCase{38, -20.001, false, true, true},
                             RangeCase{22, 999.9, false, true, false}, RangeCase{22, 1000, false, true, true},
                             // blank: allowed rows pass in every mode, others fail only when blanks are checked
                             RangeCase{17, -5, true, true, false}, RangeCase{17, -5, true, false, false},
                             RangeCase{14, 0, true, true, true}, RangeCase{14, 0, true, false, false},
                             // a blank mark skips the bounds
                             RangeCase{12, 99, true, false, false},
                             // unnamed rows never fail for an unmarked value
                             RangeCase{1, -1e9, false, true, false}, RangeCase{24, 1e9, false, true, false},
                             RangeCase{49, 0, true, true, false}));

TEST(InputRangeTable, RowsGovernNumberBoxesByName)
{
    InputRanges ranges;
    BuildNumberRangeTable(ranges);
    const int row = FindRangeRow(ranges, QStringLiteral("nmbFukkoShiftV"));
    ASSERT_EQ(row, 39);
    EXPECT_EQ(ranges[row].Min, -20);
    EXPECT_EQ(ranges[row].Max, 20);
    EXPECT_FALSE(ranges[row].PermissionEmpty);
    // A name that no row carries gives row 0, so a caller has to read 0 as not found.
    EXPECT_EQ(FindRangeRow(ranges, QStringLiteral("nmbUnknown")), 0);
    // Row 2 still equals a default NumberRange after the table is built.
    EXPECT_EQ(ranges[2], NumberRange{});
}

TEST(InputRangeTable, OneSidedBoundDisablesOnlyThatSide)
{
    InputRanges ranges;
    BuildNumberRangeTable(ranges);
    // Only the upper bound is lifted: 1e6 now passes, while 0 still falls below the lower one.
    ranges[5].Max = kNoBound;
    ShaftInputData record;
    EXPECT_FALSE(IsOutOfRange(ranges, record, 5, 1e6, true));
    EXPECT_TRUE(IsOutOfRange(ranges, record, 5, 0, true));
}

}  // namespace
}  // namespace halvren
