/*
 * Checks the minimum embedment over method, wall kind, standard and excavation depth, and then the
 * test for a small-scale excavation. The first is a table lookup that a user minimum overrides;
 * the second combines standard, method, depth and one option.
 */
#include "dovrane/calc/min_embedment.h"

#include <gtest/gtest.h>

namespace dovrane {
namespace {

TEST(MinEmbedment, TheWholeTable)
{
    // Columns: standards 1..6 at H = 2.0, 3.0 and 5.0 (and 2.99 for the edges at 3 m).
    struct Case {
        std::int16_t method;
        std::int16_t wall;
        double h;
        std::array<double, 6> expected;
    };
    // Some entries follow H and others jump at 3 m. For method 1 and wall 1, standard 2 gives 2.99
    // / 2 = 1.495, while standard 3 goes from 0 at 2.99 to 3.0 at exactly 3.0. For method 2,
    // standard 2 follows H up to 3 m and then stays there: 2.5 gives 2.5, but 6.0 gives 3.0.
    const Case cases[] = {
        {1, 2, 2.0, {1.5, 1.0, 0.0, 1.5, 1.5, 1.5}},  {1, 2, 3.0, {1.5, 1.5, 1.5, 1.5, 1.5, 1.5}},
        {1, 2, 3.01, {1.5, 1.5, 1.5, 1.5, 1.5, 1.5}}, {1, 1, 2.99, {3.0, 1.495, 0.0, 3.0, 3.0, 3.0}},
        {1, 1, 3.0, {3.0, 1.5, 3.0, 3.0, 3.0, 3.0}},  {1, 3, 5.0, {3.0, 3.0, 3.0, 3.0, 3.0, 3.0}},
        {2, 2, 2.0, {1.0, 2.0, 1.5, 0.0, 1.5, 2.0}},  {2, 2, 5.0, {2.5, 3.0, 1.5, 0.0, 1.5, 3.0}},
        {2, 1, 2.5, {2.5, 2.5, 3.0, 0.0, 3.0, 2.5}},  {2, 1, 3.0, {3.0, 3.0, 3.0, 0.0, 3.0, 3.0}},
        {2, 3, 6.0, {6.0, 3.0, 3.0, 0.0, 3.0, 3.0}},
    };
    for (const Case& c : cases) {
        for (std::int16_t s = 1; s <= 6; ++s) {
            EXPECT_DOUBLE_EQ(GetSaishouNeire(c.method, c.wall, s, c.h, kNoUserMinimum),
                             c.expected[static_cast<std::size_t>(s - 1)])
                << "method " << c.method << " wall " << c.wall << " H " << c.h << " std " << s;
        }
    }
    // A standard or method outside the table yields 0 instead of an error, so a caller cannot tell
    // this from a table entry of 0.
    EXPECT_EQ(GetSaishouNeire(1, 1, 7, 5, kNoUserMinimum), 0);
    EXPECT_EQ(GetSaishouNeire(3, 1, 1, 5, kNoUserMinimum), 0);
    EXPECT_EQ(GetSaishouNeire(1, 1, 3, 5, 0.8), 0.8);
    EXPECT_EQ(GetSaishouNeire(2, 2, 4, 5, 0), 0);  // a user value of 0 is a value
}

TEST(MinEmbedment, SmallScaleCase)
{
    struct Case {
        std::int16_t standard;
        std::int16_t method;
        double depth;
        bool chukibo;
        bool expected;
    };
    // Depth 3.0 still counts as small and 3.01 does not. The other false rows each change one
    // condition of the first row: the option, the method or the standard.
    const Case cases[] = {
        {2, 1, 3.0, false, true},  {2, 1, 3.0, true, false},  {2, 1, 3.01, false, false},
        {2, 2, 2.0, false, false}, {1, 1, 2.0, false, false}, {6, 1, 2.0, false, false},
    };
    for (const Case& c : cases) {
        CalcInput in;
        in.DesignStandard = c.standard;
        in.CalcMethod = c.method;
        in.Structure.Depth = c.depth;
        OptionSettings o;
        o.CalChukibo = c.chukibo;
        EXPECT_EQ(IsShoukibo(in, o), c.expected) << c.standard << " " << c.depth;
    }
}

}  // namespace
}  // namespace dovrane
