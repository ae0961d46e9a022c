/*
 * Checks the helpers that order a list of depths, join nearly equal ones and carry a flag word
 * along with each depth. Sorting leaves its permutation in a shared state object and the flag
 * reordering reads it from there, so the sort has to run first. Merging records the surviving
 * entries in the same kind of state.
 */
#include "dovrane/calc/depth_list.h"

#include <gtest/gtest.h>

namespace dovrane {
namespace {

TEST(DepthList, SortKeepsEqualDepthsInOrderAndCarriesFlags)
{
    std::vector<double> depths{3, 1, 2, 1};
    std::vector<std::int16_t> flags{8, 2, 4, 16};
    DepthListState s;
    SortDepthList(depths, s);
    ReorderFlagsByPermutation(flags, s);
    EXPECT_EQ(depths, (std::vector<double>{1, 1, 2, 3}));
    // Entries are 1-based source positions: the two equal depths came from 2 and 4, so their flags
    // 2 and 16 stay in that order.
    EXPECT_EQ(s.SortOrder, (std::vector<std::int16_t>{2, 4, 3, 1}));
    EXPECT_EQ(flags, (std::vector<std::int16_t>{2, 16, 4, 8}));
}

TEST(DepthList, MergeCases)
{
    struct Case {
        std::vector<double> in;
        std::vector<double> out;
        std::vector<std::int16_t> map;
        std::int16_t away;
    };
    const Case cases[] = {
        {{1.0, 1.00005}, {1.00005}, {2}, 1},
        {{1.0, 1.0002}, {1.0, 1.0002}, {1, 2}, 0},
        {{0, 1, 2}, {0, 1, 2}, {1, 2, 3}, 0},
        // A group follows its last value: a chain of close depths stays one group.
        {{1.0, 1.00008, 1.00016, 3}, {1.00016, 3}, {3, 4}, 2},
    };
    for (const Case& c : cases) {
        std::vector<double> d = c.in;
        DepthListState s;
        MergeDepthList(d, s);
        EXPECT_EQ(d, c.out);
        EXPECT_EQ(s.MergeMap, c.map);
        EXPECT_EQ(s.MergedAwayCount, c.away);
    }
}

TEST(DepthList, MergedFlagsAreTheSumOfTheGroup)
{
    std::vector<double> depths{2.0, 1.0, 1.00001, 0.0};
    std::vector<std::int16_t> flags{64, 2, 4, 8};
    SortAndMergePoints(depths, flags);
    EXPECT_EQ(depths, (std::vector<double>{0.0, 1.00001, 2.0}));
    EXPECT_EQ(flags, (std::vector<std::int16_t>{8, 6, 64}));
}

TEST(DepthList, FlagBitTests)
{
    struct Case {
        std::int16_t word;
        int n;
        int mode;
        bool expected;
    };
    // Words 5 and 6 both contain bit 2, yet mode -1 accepts only 5, so that mode also depends on
    // the other bits. Bit number 0 gives false in each mode even when the bit is set, and -2 is
    // accepted like 2.
    const Case cases[] = {
        {5, 2, -1, true},
        {6, 2, -1, false},
        {6, 2, 0, true},
        {6, 3, 0, false},
        {1, 0, -1, false},
        {1, 0, 0, false},
        {7, 0, 1, false},
        {4, 2, 1, true},
        {12, 2, 1, true},
        {12, -2, 0, true},
        {BitValue(10), 10, -1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsFlagBitSet(c.word, c.n, c.mode), c.expected) << c.word << " " << c.n << " " << c.mode;
    }
    EXPECT_EQ(BitValue(0), 1);
    EXPECT_EQ(BitValue(14), 16384);
}

}  // namespace
}  // namespace dovrane
