/*
 * Compares the number-to-text and rounding functions with two independent routes: C's printf and
 * the general Format and CStr functions. AllValues joins hand-picked edge cases with seeded random
 * ones, and a single loop runs the comparisons over the joined list. Shorter tests pin literal
 * texts, appending behind existing text, and the exception for infinity and NaN. Fixed and Plain
 * wrap the append functions with a fresh buffer, so that a result can be compared as a value.
 */
#include "platform/vb/decimal.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

namespace platform {
namespace {

QByteArray Fixed(double v, int places)
{
    QByteArray out;
    AppendFixed(out, v, places);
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
    std::vector<double> values = {0.0,         -0.0,        0.0005,    -0.0005,    0.0015,     2.675,     12.3456789,
                                  -12.3456789, 0.000004,    -0.000004, -0.0000049, 0.000005,   -0.000005, 0.000015,
                                  999.9995,    -999.9995,   9.999995,  0.1 + 0.2,  1e-17,      -1.8e-16,  123456.000005,
                                  420.0,       297.0,       1.0 / 3.0, -2.0 / 3.0, 4.99999999, 0.125,     1e9 + 0.5,
                                  8999.999995, 9999.999995, 1e300,     -4.9e-324};
    // Adds 1.5e-9, 1.5e-8 and so on up to 1.5e9, so that the decimal point visits each place
    // around the digits.
    for (int k = -9; k <= 9; ++k)
        values.push_back(std::pow(10.0, k) * 1.5);
    return values;
}

// Drawing coordinates, and values on and next to the rounding steps of three and five decimals.
std::vector<double> RandomValues()
{
    // The fixed seed makes a failing value come up again on the next run with the same standard
    // library.
    std::mt19937_64 rng(20261214);
    std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
    std::uniform_int_distribution<int> thousandths(-1000000, 1000000);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        values.push_back(coordinate(rng));
        // Half a thousandth on top of whole thousandths: a draw of 1234 gives 1.2345, a tie at
        // three decimals as near as a double can hold it. nextafter then adds the very next double
        // above it.
        const double step = thousandths(rng) / 1000.0 + 0.0005;
        values.push_back(step);
        values.push_back(std::nextafter(step, 1e9));
        // The same for five decimals: a draw of 2 gives 0.000025.
        values.push_back(thousandths(rng) / 100000.0 + 0.000005);
    }
    return values;
}

std::vector<double> AllValues()
{
    std::vector<double> values = EdgeValues();
    const std::vector<double> random = RandomValues();
    values.insert(values.end(), random.begin(), random.end());
    return values;
}

// The 15-significant-digit form as printf writes it: the reference the rules are defined on.
detail::Decimal PrintfDecimal(double value)
{
    detail::Decimal d;
    d.negative = std::signbit(value);
    // Zero keeps only its sign and the default point position; the code below would set the
    // position to 1.
    if (value == 0.0)
        return d;
    char buf[64];
    // One digit before the point and 14 after it make 15 significant digits. The sign is already
    // stored, so the magnitude is printed.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    int exponent = 0;
    for (const char* p = buf; *p; ++p) {
        if (*p >= '0' && *p <= '9') {
            d.digits.push_back(*p);
        } else if (*p == 'e') {
            exponent = std::atoi(p + 1);
            break;
        }
    }
    // Counted from the front of the digits: 12.5 prints as 1.25e+01 with more zeros, giving digits
    // 125 and position 2; 0.05 gives digit 5 and position -1.
    d.pointPos = exponent + 1;
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

TEST(NumberText, FastPathsAgreeWithTheGeneralRules)
{
    for (double v : AllValues()) {
        const detail::Decimal d = detail::ToDecimal(v);
        const detail::Decimal reference = PrintfDecimal(v);
        ASSERT_EQ(d.digits, reference.digits) << v;
        ASSERT_EQ(d.pointPos, reference.pointPos) << v;
        ASSERT_EQ(d.negative, reference.negative) << v;

        const double rounded = Round(v, 5);
        // Large enough for 1e300, which needs 301 digits, the point and five decimals.
        char printed[400];
        std::snprintf(printed, sizeof printed, "%.5f", v);
        const double general = std::strtod(printed, nullptr);
        ASSERT_EQ(rounded, general) << v;
        // Compared apart because 0.0 == -0.0 holds: -0.000004 must round to a zero that is still
        // negative.
        ASSERT_EQ(std::signbit(rounded), std::signbit(general)) << v;

        ASSERT_EQ(Fixed(v, 3), Format(v, "0.000").toLatin1()) << v;
        ASSERT_EQ(Fixed(rounded, 3), Format(rounded, "0.000").toLatin1()) << v;
        ASSERT_EQ(Fixed(v, 0), Format(v, "0").toLatin1()) << v;
        const QByteArray cstr = CStr(v).toLatin1();
        // Plain never writes an exponent, so values that CStr writes with one have no common text
        // to compare.
        if (!cstr.contains('E')) {
            ASSERT_EQ(Plain(v), cstr) << v;
        }
    }
}

TEST(NumberText, PlainTextHasNoExponent)
{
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

TEST(NumberText, AppendsAfterWhatIsThere)
{
    QByteArray out = "X=";
    // The value rounds to zero but keeps its minus sign here, whereas AppendPlain writes negative
    // zero as a bare 0.
    AppendFixed(out, -0.0004, 3);
    out += ',';
    AppendPlain(out, 12.5);
    EXPECT_EQ(out, "X=-0.000,12.5");
}

TEST(NumberText, NonFiniteValuesRaiseOverflow)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(Round(inf, 5), VbError);
    EXPECT_THROW(Fixed(std::nan(""), 3), VbError);
    EXPECT_THROW(Plain(-inf), VbError);
}

}  // namespace
}  // namespace platform
