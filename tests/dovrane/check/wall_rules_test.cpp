#include "common/qstring_print.h"
#include "dovrane/check/wall_rules.h"

#include <gtest/gtest.h>

namespace dovrane {
namespace {

TEST(WallRules, FramesFollowMethodKindAndStandard)
{
    struct Case {
        int method, kind, standard;
        bool smallScale, oldUnits;
        WallLayout expected;
    };
    const Case cases[] = {
        {1, 1, 1, false, false, {0, 0, true, false, false, true, false, 0, 0, false}},
        {1, 1, 4, false, true, {2, 5, true, false, false, true, false, 0, 0, false}},
        {2, 1, 2, false, false, {-1, 1, true, false, false, true, false, 1, 1, false}},
        {1, 2, 2, true, false, {1, 1, false, true, false, false, true, -1, 0, true}},
        {1, 2, 3, false, false, {1, 1, false, true, false, true, false, -1, 0, false}},
        {2, 3, 6, false, false, {-1, 0, false, false, true, true, false, -1, 1, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayoutForWall(c.method, c.kind, c.standard, c.smallScale, c.oldUnits), c.expected)
            << c.method << c.kind << c.standard;
}

TEST(WallRules, StandardDefaultsAugerEntriesAndTheKhQuestion)
{
    const double ri[] = {45, 45, 60, 60, 60, 45};
    const double sigma[] = {18.0, 13.5, 13.5, 10.0, 13.5, 18.0};
    for (int standard = 1; standard <= 6; ++standard) {
        EXPECT_EQ(DefaultRi(standard), ri[standard - 1]) << standard;
        EXPECT_EQ(DefaultLaggingSigma(standard), sigma[standard - 1]) << standard;
    }
    EXPECT_EQ(AugerEntry(550), QStringLiteral("    ５５０ ㎜"));
    EXPECT_DOUBLE_EQ(CoreSpacing(450, 1), 0.45);
    EXPECT_DOUBLE_EQ(CoreSpacing(450, 2), 0.9);
    EXPECT_FALSE(KhQuestion(true, true, false, false).isEmpty());
    EXPECT_TRUE(KhQuestion(true, true, true, true).isEmpty()) << "the same combination is not asked again";
    EXPECT_TRUE(KhQuestion(true, false, false, false).isEmpty());
    EXPECT_TRUE(KhQuestion(false, true, false, false).isEmpty());
}

}  // namespace
}  // namespace dovrane
