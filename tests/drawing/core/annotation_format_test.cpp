/*
 * Checks the text and geometry behind section annotations: numbers with a varying count of
 * decimals, names such as 2H-300*300*10*15, and the outline points of a steel section in three
 * kinds of view. The functions return values or fill a SectionSizes, so no plot is needed.
 */
#include "drawing/core/annotation_format.h"

#include <gtest/gtest.h>

namespace drawing {
namespace {

// FormatSectionName accepts this type, which is declared here, so it works on any type with
// suitable fields. Tw and Tf are tenths of a millimetre, H and B whole ones.
struct Member {
    QString Kind;
    std::int16_t H = 0, B = 0, Tw = 0, Tf = 0, Count = 0;
};

TEST(FormatNumberTest, DecimalsFollowTheDigitsAndTheFraction)
{
    // A negative digit count drops the decimals of a nearly whole value, and the margin narrows
    // with more digits: at -1, 12.004 gives "12" but 150.02 gives "150.0"; at -3, 1.00001 gives
    // "1" but 1.0002 gives "1.000". Zero digits leave a bare point after a value with a genuine
    // fraction, so 3.4 gives "3.".
    struct Case {
        double value;
        int digits;
        const char* text;
    } const cases[] = {
        {12.0, -1, "12"},
        {12.05, -1, "12.1"},
        {12.004, -1, "12"},
        {0.5, 3, "0.500"},
        {3, 0, "3"},
        {3.4, 0, "3."},
        {2.9999999999999996, -1, "3"},
        {-1.25, -1, "-1.3"},
        {1.0002, -3, "1.000"},
        {1.00001, -3, "1"},
        {1250, -1, "1250"},
        {0.25, -1, "0.3"},
        // Whole but for the noise of metre arithmetic, on either side of the whole number.
        {(20 - 19.6) / 2 * 1000, -1, "200"},
        {(5.1 - 5.0) * 1000, -1, "100"},
        {(16.15 - 16.0) * 1000, -1, "150"},
        {-(20 - 19.6) / 2 * 1000, -1, "-200"},
        {(16.15 - 16.0) * 1000, 0, "150"},
        {(16.15 - 16.0) * 1000, -3, "150"},
        // Genuine fractions keep their digits.
        {150.02, -1, "150.0"},
        {0.95, 0, "1."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.digits), QString::fromUtf8(c.text)) << c.value << " " << c.digits;
    }
    EXPECT_EQ(JoinNumbers({1.5, 2, 0.25}), QStringLiteral("1.5*2*0.3"));
}

TEST(FormatSectionNameTest, CountKindAndSizes)
{
    Member m{QStringLiteral("H"), 300, 300, 100, 150, 2};
    SectionSizes s;
    // The count leads the name when it is above one. A Tw of 100 prints as 10, and 65 as 6.5.
    EXPECT_EQ(FormatSectionName(m, &s), QStringLiteral("2H-300*300*10*15"));
    EXPECT_EQ(s.count, 2);
    EXPECT_DOUBLE_EQ(s.Tf, 15);
    m.Count = 1;
    m.Tw = 65;
    EXPECT_EQ(FormatSectionName(m, &s), QStringLiteral("H-300*300*6.5*15"));
    EXPECT_DOUBLE_EQ(s.Tw, 6.5);

    m.H = -999;
    // A marker value that no calculation would yield, to show that an absent section resets the
    // count and leaves the sizes alone.
    s.H = 77;
    EXPECT_EQ(FormatSectionName(m, &s), QString());
    EXPECT_EQ(s.count, 0);
    EXPECT_EQ(s.H, 77);  // left as given
    EXPECT_FALSE(MemberSizes(-999, 300, 100, 150, 1));

    // Tenths are the doubles of their decimal values, not 3 * 0.1's 0.30000000000000004.
    const std::optional<SectionSizes> thin = MemberSizes(200, 100, 3, 7, 1);
    ASSERT_TRUE(thin);
    EXPECT_EQ(thin->Tw, 0.3);
    EXPECT_EQ(thin->Tf, 0.7);
}

TEST(BuildSectionOutlineTest, PointCountsDigitsAndAnchors)
{
    // H runs along x and B is centred across it, so point 6 is at (300, 200 / 2). There is one
    // digit for each point.
    auto cross = BuildSectionOutline(1, 0, 0, 0, 300, 200, 10, 15, 0);
    ASSERT_EQ(cross.points.size(), 13u);
    EXPECT_EQ(cross.digits, QStringLiteral("1222222222222"));
    EXPECT_EQ(cross.points[6], QPointF(300, 100));

    auto side = BuildSectionOutline(2, 1, 2, 3, 2, 2, 0.2, 0.2, 80);
    ASSERT_EQ(side.points.size(), 9u);
    EXPECT_EQ(side.digits, QStringLiteral("112121212"));
    EXPECT_EQ(side.points[0], QPointF(0, -2));  // below the anchor, horizontal 2 leaves kind 2 alone

    // The length of 100 is centred on the anchor here, which puts the first point at -50. The
    // digits are filled up with zeros to nine.
    auto plan = BuildSectionOutline(3, 2, 1, 0, 300, 300, 10, 15, 100);
    EXPECT_EQ(plan.digits, QStringLiteral("122220000"));
    EXPECT_EQ(plan.points[0], QPointF(-50, 0));

    EXPECT_TRUE(BuildSectionOutline(4, 0, 0, 0, 1, 1, 1, 1, 1).points.empty());
}

}  // namespace
}  // namespace drawing
