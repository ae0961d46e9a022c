/*
 * Checks rounding to a number of decimals or, with mode -1, to a number of significant digits. The
 * value comes back unchanged when the option is off or more than 15 digits are asked for.
 */
#include "common/core/round_value.h"

#include <gtest/gtest.h>

namespace common {
namespace {

struct RoundCase {
    double x;
    std::int16_t n;
    std::int16_t mode;
    bool calRound;
    double expected;
};

class RoundValueTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundValueTest, RoundsAsStored)
{
    const RoundCase& c = GetParam();
    // The comparison is exact, with no tolerance. A negative zero from -0.004 would still pass,
    // because it compares equal to 0.
    EXPECT_EQ(RoundValue(c.x, c.n, c.mode, c.calRound), c.expected);
}

// 0.125 and 0.375 are exact in binary and so true halves, while 2.675 is stored slightly below its
// half and goes down.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundValueTest,
    ::testing::Values(RoundCase{1.23456789, 2, 0, false, 1.23456789},  // option off: full precision
                      RoundCase{1.23456789, 16, 0, true, 1.23456789},  // more than 15 digits: unchanged
                      RoundCase{1.23456789, 15, 0, true, 1.23456789}, RoundCase{1.23456789, 2, 0, true, 1.23},
                      RoundCase{-1.23556789, 2, 0, true, -1.24},
                      RoundCase{0.125, 2, 0, true, 0.12},  // halves go to even
                      RoundCase{0.375, 2, 0, true, 0.38},
                      RoundCase{2.675, 2, 0, true, 2.67},    // judged on the stored binary value
                      RoundCase{1234.5, 3, -1, true, 1230},  // significant digits
                      RoundCase{0.0012345, 2, -1, true, 0.0012}, RoundCase{0, 3, -1, true, 0},
                      RoundCase{1234.5678, 3, -1, true, 1230}, RoundCase{1234.5678, 3, -1, false, 1234.5678},
                      RoundCase{0.012345, 2, 0, true, 0.01}, RoundCase{98765.4321, 4, 0, true, 98765.4321},
                      RoundCase{-0.004, 2, 0, true, 0}));

}  // namespace
}  // namespace common
