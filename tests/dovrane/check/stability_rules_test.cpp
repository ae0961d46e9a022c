/*
 * Checks the default settings per standard, the lower bound for the second permeability, and which
 * input a failed stability rule points to.
 */
#include "common/qstring_print.h"
#include "dovrane/check/stability_rules.h"

#include <gtest/gtest.h>

namespace dovrane {
namespace {

TEST(StabilityRules, DefaultsByStandard)
{
    for (int standard = 1; standard <= 6; ++standard) {
        const bool roadOrSewage = standard == 2 || standard == 6;
        EXPECT_EQ(DefaultBoilingFs(standard), roadOrSewage ? 1.2 : 1.5) << standard;
        EXPECT_EQ(DefaultShapeConsidered(standard, true, false), roadOrSewage) << standard;
        // The second argument lets standards 2 and 6 switch the option on; the third switches it
        // on for each standard by itself.
        EXPECT_FALSE(DefaultShapeConsidered(standard, false, false)) << standard;
        EXPECT_TRUE(DefaultShapeConsidered(standard, false, true)) << standard;
    }
}

TEST(StabilityRules, K2BoundAndTheRulesInOrder)
{
    // The bound lies one step of 0.00001 above the upper layer's value, so equal values fail.
    EXPECT_EQ(K2BoundFor(true, true, 0.001).min, 0.001 + 0.00001);
    EXPECT_EQ(K2BoundFor(true, true, 0.001).message,
              QStringLiteral("下層の透水係数が上層の透水係数|以下になっています。"));
    EXPECT_EQ(K2BoundFor(true, false, 0).min, 0.00001);
    EXPECT_TRUE(K2BoundFor(false, true, 0.001).message.isEmpty());

    // The length rule comes first: the third case also breaks the check box rule, yet the length
    // is named. Equal lengths pass. The check box is demanded only for method 2 with sewage set.
    const struct {
        bool lengths;
        double b, l;
        int method;
        bool sewage, checked;
        const char* target;
    } cases[] = {
        {true, 5, 4, 1, false, true, "nmbLength"}, {true, 5, 5, 1, false, true, ""},
        {true, 5, 4, 2, true, false, "nmbLength"}, {false, 5, 4, 2, true, false, "chkHvAnteisu"},
        {false, 0, 0, 1, true, false, ""},         {false, 0, 0, 2, false, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StabilityRuleFailure(c.lengths, c.b, c.l, c.method, c.sewage, c.checked).target,
                  QString::fromLatin1(c.target))
            << c.b << " " << c.l << " " << c.method;
}

}  // namespace
}  // namespace dovrane
