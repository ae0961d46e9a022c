/*
 * Checks splitting, replacing and index sorting of texts and values; parts and indexes count from
 * 1, unlike in Qt's own containers.
 */
#include "platform/vb/texts.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(SplitText, FirstPartHasIndexOne)
{
    // Doubled separators enclose an empty part that still counts, so "c" is the fourth.
    auto parts = SplitText(QStringLiteral("a|b||c"), QStringLiteral("|"));
    ASSERT_EQ(parts.Count(), 4);
    EXPECT_EQ(parts(1), QStringLiteral("a"));
    EXPECT_EQ(parts(3), QString());
    EXPECT_EQ(parts(4), QStringLiteral("c"));
    EXPECT_THROW(parts(0), VbError);
    EXPECT_THROW(parts(5), VbError);
    // An empty text has no parts, while an empty separator leaves the text whole.
    EXPECT_EQ(SplitText(QString(), QStringLiteral(",")).Count(), 0);
    EXPECT_EQ(SplitText(QStringLiteral("a,b"), QString()).Count(), 1);
    EXPECT_EQ(SplitText(QStringLiteral("1 ~~ 2"), QStringLiteral("~~"))(2), QStringLiteral(" 2"));
}

TEST(ReplaceText, ReplacesEveryOccurrenceExactly)
{
    EXPECT_EQ(ReplaceText(QStringLiteral("a|b|c"), QStringLiteral("|"), QStringLiteral("\n")),
              QStringLiteral("a\nb\nc"));
    EXPECT_EQ(ReplaceText(QStringLiteral("Aa"), QStringLiteral("a"), QStringLiteral("x")), QStringLiteral("Ax"));
    EXPECT_EQ(ReplaceText(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
}

TEST(SortIndexByValues, OrdersIndexesStably)
{
    // The two 1.0 stand at 2 and 4 and keep that order; then come 3 for 2.0 and 1 for 3.0.
    OneBasedArray<double> values({3.0, 1.0, 2.0, 1.0});
    auto index = SortIndexByValues(values);
    EXPECT_EQ(index.Items(), (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(SortIndexByValues(OneBasedArray<double>()).Count(), 0);
}

}  // namespace
