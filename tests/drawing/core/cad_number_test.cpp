/*
 * Holds Round5, AppendFixed3 and AppendPlain to the results of platform::Round, Format and CStr.
 * Chosen edge values and 80000 random ones run through both sides, and they must agree to the last
 * character and to the sign of zero. Fixed expectations cover what the comparison leaves out:
 * plain text where CStr would use an exponent, and values that are not finite.
 */
#include "drawing/core/cad_number.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace drawing {
namespace {

// AppendFixed3 adds to the array it is given, so each conversion starts from an empty one.
QByteArray Fixed3(double v)
{
    QByteArray out;
    AppendFixed3(out, v);
    return out;
}

QByteArray Plain(double v)
{
    QByteArray out;
    AppendPlain(out, v);
    return out;
}

// Ties, values that round to zero from below, carries through nines, tiny and large magnitudes.
std::vector<double> EdgeValues()
{
    std::vector<double> values = {0.0,       -0.0,      0.0005,     -0.0005,    0.0015,     2.675,     12.3456789,
                                  -12.3456789, 0.000004, -0.000004, -0.0000049, 0.000005,   -0.000005, 0.000015,
                                  999.9995,  -999.9995, 9.999995,   0.1 + 0.2,  1e-17,      -1.8e-16,  123456.000005,
                                  420.0,     297.0,     1.0 / 3.0,  -2.0 / 3.0, 4.99999999, 0.125,     1e9 + 0.5};
    // Adds 1.5e-9 up to 1.5e9, one value per power of ten.
    for (int k = -9; k <= 9; ++k)
        values.push_back(std::pow(10.0, k) * 1.5);
    return values;
}

std::vector<double> RandomValues()
{
    // The constant seed repeats the same engine sequence on each run, so a failure can be
    // reproduced with the same standard library.
    std::mt19937_64 rng(20261214);
    std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
    std::uniform_int_distribution<int> thousandths(-1000000, 1000000);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        values.push_back(coordinate(rng));
        // Values on and next to the rounding steps.
        const double step = thousandths(rng) / 1000.0 + 0.0005;
        values.push_back(step);
        values.push_back(std::nextafter(step, 1e9));
        values.push_back(thousandths(rng) / 100000.0 + 0.000005);
    }
    return values;
}

TEST(CadNumber, AgreesWithThePlatformRules)
{
    std::vector<double> values = EdgeValues();
    const std::vector<double> random = RandomValues();
    values.insert(values.end(), random.begin(), random.end());
    for (double v : values) {
        const double rounded = platform::Round(v, 5);
        const double fast = Round5(v);
        ASSERT_EQ(fast, rounded) << v;
        // -0.0 equals 0.0 in the comparison above, so a lost sign on a value such as -0.000004
        // would show up only here.
        ASSERT_EQ(std::signbit(fast), std::signbit(rounded)) << v;
        ASSERT_EQ(Fixed3(v), platform::Format(v, "0.000").toLatin1()) << v;
        // Values already rounded to five decimals are formatted as well, since that first rounding
        // can move a value onto or off a tie of the third decimal.
        ASSERT_EQ(Fixed3(rounded), platform::Format(rounded, "0.000").toLatin1()) << v;
        const QByteArray cstr = platform::CStr(v).toLatin1();
        // CStr changes to exponent notation for very small and very large values, which
        // AppendPlain never writes, so these are left out.
        if (!cstr.contains('E')) {
            ASSERT_EQ(Plain(v), cstr) << v;
        }
    }
}

TEST(CadNumber, PlainTextHasNoExponent)
{
    // Zero loses its sign, and a fraction that does not end is cut to fifteen significant digits,
    // as the case of one third shows.
    EXPECT_EQ(Plain(0), "0");
    EXPECT_EQ(Plain(-0.0), "0");
    EXPECT_EQ(Plain(0.8), "0.8");
    EXPECT_EQ(Plain(110), "110");
    EXPECT_EQ(Plain(-2.5), "-2.5");
    EXPECT_EQ(Plain(0.00001), "0.00001");
    EXPECT_EQ(Plain(-0.000015), "-0.000015");
    EXPECT_EQ(Plain(1e15), "1000000000000000");
    EXPECT_EQ(Plain(1.0 / 3.0), "0.333333333333333");
}

TEST(CadNumber, NonFiniteValuesRaiseOverflow)
{
    // Infinity of either sign and NaN must throw, so that no such text can reach a drawing.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(Round5(inf), platform::VbError);
    EXPECT_THROW(Fixed3(std::nan("")), platform::VbError);
    EXPECT_THROW(Plain(-inf), platform::VbError);
}

}  // namespace
}  // namespace drawing
