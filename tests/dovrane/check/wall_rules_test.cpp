/*
 * Fixes the rules for the wall input: the layout for a method, wall kind and standard, the
 * defaults each standard brings, and when a zero coefficient is refused. The expectations are
 * tables of literal values, and the calls do not depend on one another.
 */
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
        // The initialisers follow the member order of WallLayout. Swapping two members of the same
        // type would still compile but would change what each row expects.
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
    // Index 0 belongs to standard 1, so standard 4 expects 60 here and 10.0 in the next table.
    const double ri[] = {45, 45, 60, 60, 60, 45};
    const double sigma[] = {18.0, 13.5, 13.5, 10.0, 13.5, 18.0};
    for (int standard = 1; standard <= 6; ++standard) {
        EXPECT_EQ(DefaultRi(standard), ri[standard - 1]) << standard;
        EXPECT_EQ(DefaultLaggingSigma(standard), sigma[standard - 1]) << standard;
    }
    // The text is compared character by character, including the four leading blanks and the
    // full-width digits.
    EXPECT_EQ(AugerEntry(550), QStringLiteral("    ５５０ ㎜"));
    // The 450 is turned into 0.45, and a second argument of 2 doubles the result.
    EXPECT_DOUBLE_EQ(CoreSpacing(450, 1), 0.45);
    EXPECT_DOUBLE_EQ(CoreSpacing(450, 2), 0.9);
    // The question needs both of the first two arguments. It is dropped when the last two already
    // hold the same pair.
    EXPECT_FALSE(KhQuestion(true, true, false, false).isEmpty());
    EXPECT_TRUE(KhQuestion(true, true, true, true).isEmpty()) << "the same combination is not asked again";
    EXPECT_TRUE(KhQuestion(true, false, false, false).isEmpty());
    EXPECT_TRUE(KhQuestion(false, true, false, false).isEmpty());
}

// A coefficient of 0 is refused only where the method and standard design with it and a layer of its soil
// type lies on the active side: sand (and a layer of no stated type), clay of N 5 or more, clay below N 5.
TEST(WallRules, ZeroApparentCoefficientOnlyWhereALayerCallsForIt)
{
    // Sets only the two fields the rule is tested on. An empty optional stands for a value that
    // was not entered.
    const auto layer = [](std::optional<std::int16_t> kind, std::optional<std::int16_t> n) {
        SoilLayerRow r;
        r.SKindNumb = kind;
        r.SNValue = n;
        return r;
    };
    const SoilLayerRow sand = layer(1, 10);
    const SoilLayerRow untyped = layer(std::nullopt, std::nullopt);
    // 5 and 4 sit on either side of the limit between the two clay coefficients.
    const SoilLayerRow hardClay = layer(2, 5);
    const SoilLayerRow softClay = layer(2, 4);
    const struct {
        int method;
        int standard;
        QList<SoilLayerRow> layers;
        // Coefficients in the order sand, clay of N 5 or more, clay below N 5. The box is the
        // index of the refused one, or -1: a zero in the middle passes with sand and soft clay,
        // but gives box 1 once a hard clay layer is present.
        std::array<double, 3> k;
        int box;
    } cases[] = {
        {1, 4, {sand, hardClay, softClay}, {0.25, 0.3, 0.45}, -1},
        {1, 4, {hardClay, sand}, {0, 0.3, 0.45}, 0},
        {1, 4, {untyped}, {0, 0.3, 0.45}, 0},
        {1, 4, {sand, softClay}, {0.25, 0, 0.45}, -1},
        {1, 4, {sand, hardClay}, {0.25, 0, 0.45}, 1},
        {1, 4, {sand, hardClay}, {0.25, 0.3, 0}, -1},
        {1, 4, {softClay}, {0.25, 0.3, 0}, 2},
        {1, 2, {sand}, {0, 0, 0}, -1},
        {2, 4, {sand}, {0, 0, 0}, -1},
    };
    for (const auto& c : cases) {
        const ZeroApparentK zero = ZeroApparentCoefficient(c.method, c.standard, c.layers, c.k);
        EXPECT_EQ(zero.box, c.box) << c.method << " " << c.standard << " " << c.k[0] << c.k[1] << c.k[2];
        EXPECT_EQ(zero.message.isEmpty(), c.box < 0) << zero.message.toStdString();
    }
    EXPECT_EQ(
        ZeroApparentCoefficient(1, 4, {hardClay}, {0.25, 0, 0.45}).message,
        QStringLiteral("数値の許容範囲を外れています。| V > 0 |土層条件の主働側にN値５以上の粘性土の層があります。"));
}

}  // namespace
}  // namespace dovrane
