/*
 * Checks the report helpers that work out a table's width from its format string, number list
 * items and grow a value list together with its count.
 */
#include "halvren/report/chapter_context.h"

#include <gtest/gtest.h>

namespace halvren {
namespace {

TEST(ReportLayoutTest, TableWidthLabelsAndGrowingLists)
{
    // The width is the sum of the column numbers plus 10: 340 + 860 + 1400 + 10 = 2610, whatever
    // alignment signs stand before them.
    EXPECT_EQ(TableFormatWidth(QStringLiteral("^+340|^+860|^+1400")), 2610);
    EXPECT_EQ(TableFormatWidth(QStringLiteral("^+400|>_950|<+660")), 2020);

    // The counter goes up before it is printed, so 3 gives (4) and is left at the number last
    // printed.
    std::int16_t counter = 3;
    EXPECT_EQ(NextItemLabel(counter), QStringLiteral("(4)"));
    EXPECT_EQ(NextItemLabel(counter), QStringLiteral("(5)"));
    EXPECT_EQ(counter, 5);

    std::int16_t count = 0;
    std::vector<double> list;
    AppendValue(count, list, 1.5);
    AppendValue(count, list, -2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list, (std::vector<double>{1.5, -2}));
}

}  // namespace
}  // namespace halvren
