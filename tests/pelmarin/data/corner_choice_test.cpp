/*
 * Checks the search for corner types that make a shaft's sides fit whole sheet piles, first on
 * worked cases, then over a grid of shaft sizes, and last on the combination that cannot be used.
 * The second test joins the search to FittedSides, so the two must keep the same arithmetic for
 * corners and pile widths.
 */
#include "pelmarin/data/corner_choice.h"

#include "pelmarin/data/corner_layout.h"
#include "pelmarin/data/records.h"

#include <gtest/gtest.h>

namespace pelmarin {
namespace {

// Sheet pile Ⅳ: effective width 400 mm, height 170 mm.
constexpr std::int32_t kW = 400;
constexpr std::int32_t kH = 170;

TEST(CornerChoice, NearestCombinationNotSmallerThanTheShaft)
{
    struct Case {
        const char* name;
        std::int32_t length;
        std::int32_t width;
        int candidate;
        std::array<int, 4> types;
        std::int32_t fittedLength;
        std::int32_t fittedWidth;
    };
    // Sides grow or stay, they do not shrink. For 10000 by 6000, combination 6 gives 10060 by
    // 6000, as 25 × 400 + 60 = 10060, and combination 7 gives 10000 by 6060; both are 60 off, and
    // the lower number wins.
    const Case cases[] = {
        {"sides already even numbers of piles", 10400, 6400, 1, {6, 2, 8, 4}, 10400, 6400},
        {"6 and 7 both 60 away: the first stays", 10000, 6000, 6, {6, 6, 8, 8}, 10060, 6000},
        {"equal distances the other way round", 9000, 5000, 6, {6, 6, 8, 8}, 9260, 5200},
        {"exact sides of 7 win at once", 10000, 6060, 7, {5, 7, 7, 5}, 10000, 6060},
        {"smaller candidates are passed over", 12345, 7777, 2, {2, 2, 8, 8}, 12460, 8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CornerChoice choice = ChooseCornerTypes(c.length, c.width, kW, kH);
        EXPECT_EQ(choice.candidate, c.candidate);
        EXPECT_EQ(choice.types, c.types);
        EXPECT_EQ(choice.length, c.fittedLength);
        EXPECT_EQ(choice.width, c.fittedWidth);
    }
}

// Whatever the shaft, the fit check accepts the sides the choice proposes.
TEST(CornerChoice, ChoicePassesTheFitCheck)
{
    for (std::int32_t L = 2000; L <= 14000; L += 130) {
        for (std::int32_t W = 2000; W <= 9000; W += 170) {
            const CornerChoice choice = ChooseCornerTypes(L, W, kW, kH);
            // Candidates are numbered from 1, so 8 is the last one, entry 7 of CornerCandidates;
            // the next test shows why it must not be chosen.
            ASSERT_NE(choice.candidate, 8) << L << "×" << W;
            const auto sides = FittedSides(kCornerT, choice.types, choice.length, choice.width, kW, kH);
            ASSERT_TRUE(sides.has_value());
            EXPECT_EQ((*sides)[0], choice.length) << L << "×" << W << " candidate " << choice.candidate;
            EXPECT_EQ((*sides)[1], choice.width) << L << "×" << W << " candidate " << choice.candidate;
            EXPECT_GE(choice.length, L);
            EXPECT_GE(choice.width, W);
        }
    }
}

TEST(CornerChoice, LastCombinationNeverClosesItsSides)
{
    const CornerChoice last = CornerCandidates(10000, 6000, kW, kH)[7];
    // Tries every type in the set of the corner at index 2; none gives the sides that the
    // combination claims.
    for (int type : GetCornerTypeSet(2)) {
        std::array<int, 4> types = last.types;
        types[2] = type;
        const auto sides = FittedSides(kCornerT, types, last.length, last.width, kW, kH);
        ASSERT_TRUE(sides.has_value());
        EXPECT_NE(*sides, (std::array<std::int32_t, 2>{last.length, last.width})) << "右下 " << type;
    }
}

}  // namespace
}  // namespace pelmarin
