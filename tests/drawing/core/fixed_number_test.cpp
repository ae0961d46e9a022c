#include "drawing/core/fixed_number.h"
#include "platform/vb/format.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace drawing {
namespace {

std::string Fixed(double value, int places)
{
    char buf[400];
    char* end = WriteFixedNumber(buf, value, places);
    EXPECT_LE(end - buf, FixedNumberRoom(value, places)) << value;
    return std::string(buf, end);
}

std::string Reference(double value, int places)
{
    QByteArray text;
    platform::AppendFixed(text, value, places);
    return text.toStdString();
}

TEST(FixedNumber, RoundsTheWrittenDecimalHalfAwayFromZero)
{
    const struct {
        double value;
        int places;
        const char* text;
    } cases[] = {
        {0.0, 3, "0.000"},
        {-0.0, 3, "0.000"},
        {2.675, 2, "2.68"},    // stored just below the tie, written as the tie
        {0.0005, 3, "0.001"},  // the carry reaches a digit the value did not have
        {-0.0005, 3, "-0.001"},
        {-0.0004, 3, "-0.000"},  // a negative value keeps its sign when it rounds to zero
        {0.0004, 3, "0.000"},
        {999.9995, 3, "1000.000"},
        {9.5, 0, "10"},
        {0.00001, 3, "0.000"},
        {123456.78949, 3, "123456.789"},
        {389.5, 3, "389.500"},
        {1e20, 3, "100000000000000000000.000"},
        {0.1 + 0.2, 3, "0.300"},
        {1.0 / 3.0, 9, "0.333333333"},
        {12345678901234.5, 0, "12345678901235"},  // 15 digits, the tie written exactly
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fixed(c.value, c.places), c.text) << c.value;
        EXPECT_EQ(Fixed(c.value, c.places), Reference(c.value, c.places)) << c.value;
    }
}

// Coordinates as the drawings give them (five decimals), ties at the third, and raw doubles of every
// magnitude, each against the general formatter.
TEST(FixedNumber, AgreesWithTheGeneralFormatterOnRandomValues)
{
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0);
    std::uniform_int_distribution<int> exponent(-12, 18);
    std::uniform_int_distribution<long long> thousandths(-99999999, 99999999);
    for (int i = 0; i < 200000; ++i) {
        const double rounded = std::round(coordinate(random) * 1e5) / 1e5;
        const double tie = (static_cast<double>(thousandths(random)) + 0.5) / 1000.0;
        const double raw = coordinate(random) * std::pow(10.0, exponent(random));
        for (const double value : {rounded, tie, raw}) {
            ASSERT_EQ(Fixed(value, 3), Reference(value, 3)) << value;
        }
        const int places = i % 10;
        ASSERT_EQ(Fixed(raw, places), Reference(raw, places)) << raw << " " << places;
    }
    for (const double value : {std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                               std::numeric_limits<double>::denorm_min(), 1e15 - 0.0001, 999999999999999.9}) {
        EXPECT_EQ(Fixed(value, 3), Reference(value, 3)) << value;
    }
}

TEST(FixedNumber, NotANumberIsAnOverflow)
{
    for (const double value : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        char buf[400];
        try {
            WriteFixedNumber(buf, value, 3);
            ADD_FAILURE() << value;
        } catch (const platform::VbError& e) {
            EXPECT_EQ(e.number(), platform::kErrOverflow);
        }
    }
}

}  // namespace
}  // namespace drawing
