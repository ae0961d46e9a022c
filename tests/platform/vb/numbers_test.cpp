/*
 * Checks the VB-style numeric functions: rounding, conversion, parsing, checked arithmetic, angles
 * and array extremes. Results are compared with tables or single literals, and Round also with
 * printf over many pseudo-random values. Expected failures run inside VbErrorNumberOf, which turns
 * a raised VbError into its number, so a call that raises nothing shows up as 0. The tests share
 * no state and can run in any order.
 */
#include "platform/vb/decimal.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_error_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

using namespace platform;

namespace {

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

TEST(Round, ExactHalvesGoToEvenOnTheBinaryValue)
{
    // 2.675, 1.005 and 2.55 are stored just below their written value, 0.135 and 2.45 just above.
    const RoundCase cases[] = {
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {-3.5, 0, -4},
        {0.5, 0, 0},
        {1.5, 0, 2},
        {0.125, 2, 0.12},
        {0.135, 2, 0.14},
        {-0.125, 2, -0.12},
        {2.675, 2, 2.67},
        {1.005, 2, 1.0},
        {0.0625, 3, 0.062},
        {1.2345, 3, 1.234},
        {1.2355, 3, 1.236},
        {2.45, 1, 2.5},
        {2.55, 1, 2.5},
        {0.3 * 3, 1, 0.9},
        {1.23456, 0, 1},
        {1.23456, 1, 1.2},
        {1.23456, 2, 1.23},
        {1.23456, 3, 1.235},
        {0.0004999, 3, 0},
        {12345.6789, 2, 12345.68},
        {1e20, 2, 1e20},
    };
    // EXPECT_DOUBLE_EQ tolerates a few units in the last place and does not tell 0 from -0; the
    // printing test below demands equality.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Round(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

TEST(Round, AgreesWithCorrectlyRoundedPrintingEverywhere)
{
    // The quick path for values far from a tie must give what printing the exact value gives.
    std::mt19937_64 random(1234);
    // Drawing the exponent rather than the value spreads the magnitudes evenly from 1e-7 to 1e7,
    // so small numbers are as frequent as large ones.
    std::uniform_real_distribution<double> magnitude(-7, 7);
    for (int i = 0; i < 200000; ++i) {
        const double value = (i % 2 ? -1 : 1) * std::pow(10.0, magnitude(random));
        // Cycles through 0 to 5 decimals. The longest text, such as -9999999.12345, stays far
        // below the 64 characters of the buffer.
        const int decimals = i % 6;
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        const double expected = std::strtod(text, nullptr);
        ASSERT_EQ(Round(value, decimals), expected) << value << " to " << decimals;
    }
}

TEST(Round, RejectsWhatTheRuntimeRejects)
{
    // A negative number of decimals is an invalid call, while a value that is not finite counts as
    // overflow.
    EXPECT_EQ(VbErrorNumberOf([] { Round(1.0, -1); }), kErrInvalidCall);
    EXPECT_EQ(VbErrorNumberOf([] { Round(std::numeric_limits<double>::infinity(), 2); }), kErrOverflow);
    EXPECT_EQ(VbErrorNumberOf([] { Round(std::nan(""), 2); }), kErrOverflow);
}

TEST(Conversions, CIntAndCLngRoundHalfEvenAndCheckRange)
{
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(0.35 * 10), 4);  // the stored text-height case: 3.5 tenths
    // The range is checked after rounding: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768
    // and overflows. At the lower end -32768.5 goes to the even -32768 and still fits.
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(-32768.5), -32768);
    EXPECT_EQ(VbErrorNumberOf([] { CInt(32767.5); }), kErrOverflow);
    EXPECT_EQ(VbErrorNumberOf([] { CInt(-32769); }), kErrOverflow);
    EXPECT_EQ(VbErrorNumberOf([] { CInt(std::nan("")); }), kErrOverflow);
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    // The half goes to the even 2147483648, one above the largest 32-bit value.
    EXPECT_EQ(VbErrorNumberOf([] { CLng(2147483647.5); }), kErrOverflow);
}

TEST(Conversions, IntFloorsAndFixTruncates)
{
    // Int goes down and Fix goes towards zero, so they differ only for negative values with a
    // fraction.
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Int(2.9), 2);
    EXPECT_EQ(Fix(2.9), 2);
}

struct ValCase {
    const char* text;
    double expected;
};

TEST(Val, ReadsTheNumberATextBeginsWith)
{
    // Blanks, tabs and line breaks inside the number are skipped, so "1 2 3" reads as 123. Reading
    // ends at the first character that does not fit, such as the second point of "1.2.3", and an
    // exponent without digits is dropped. &HFFFF is taken as a signed 16-bit number and gives -1,
    // while &H10000 needs more bits and stays positive.
    const ValCase cases[] = {
        {"2.5m", 2.5},      {"", 0},       {"   -1.25", -1.25}, {"abc", 0}, {"1 2 3", 123}, {".5", 0.5},
        {"1.2.3", 1.2},     {"1e3", 1000}, {"1E-2x", 0.01},     {"2e", 2},  {"&H1F", 31},   {"&HFFFF", -1},
        {"&H10000", 65536}, {"&O17", 15},  {"+7kN", 7},         {"-", 0},   {"\t4\n2", 42}, {"0.157*3", 0.157},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_EQ(VbErrorNumberOf([] { Val(QStringLiteral("1e999")); }), kErrOverflow);
}

TEST(CDbl, AcceptsOnlyWholeNumbers)
{
    EXPECT_DOUBLE_EQ(CDbl(QStringLiteral(" 12.5 ")), 12.5);
    EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("-1e2")), -100);
    // Unlike Val, CDbl refuses a text with anything left over; only blanks around the number are
    // allowed. IsNumeric has to agree with it on each of these texts.
    for (const char* bad : {"", "12a", "1 2", ".", "-", "e5"}) {
        EXPECT_FALSE(IsNumeric(QString::fromUtf8(bad))) << bad;
        EXPECT_EQ(VbErrorNumberOf([bad] { CDbl(QString::fromUtf8(bad)); }), kErrTypeMismatch) << bad;
    }
}

TEST(CheckedArithmetic, NoInfinityOrNanLeaks)
{
    EXPECT_DOUBLE_EQ(CheckedDivide(1, 4), 0.25);
    EXPECT_EQ(VbErrorNumberOf([] { CheckedDivide(1, 0); }), kErrDivisionByZero);
    // Zero by zero raises overflow, not division by zero, so the divisor alone does not decide the
    // error.
    EXPECT_EQ(VbErrorNumberOf([] { CheckedDivide(0, 0); }), kErrOverflow);
    // The quotient would be 1e616, beyond the largest double of about 1.8e308.
    EXPECT_EQ(VbErrorNumberOf([] { CheckedDivide(1e308, 1e-308); }), kErrOverflow);
    EXPECT_EQ(VbErrorNumberOf([] { CheckedFinite(std::nan("")); }), kErrOverflow);
    EXPECT_DOUBLE_EQ(RealMod(7.5, 2), 1.5);
    // The remainder takes the sign of the dividend: -7.5 is -3 times 2 with -1.5 left.
    EXPECT_DOUBLE_EQ(RealMod(-7.5, 2), -1.5);
    EXPECT_EQ(VbErrorNumberOf([] { RealMod(1, 0); }), kErrDivisionByZero);
    EXPECT_EQ(VbErrorNumberOf([] { Sqr(-1); }), kErrInvalidCall);
    EXPECT_EQ(VbErrorNumberOf([] { Log(0); }), kErrInvalidCall);
    EXPECT_EQ(VbErrorNumberOf([] { Power(-8, 0.5); }), kErrInvalidCall);
    EXPECT_EQ(VbErrorNumberOf([] { Power(10, 400); }), kErrOverflow);
}

TEST(Angles, ConversionsAndInverseFunctions)
{
    EXPECT_DOUBLE_EQ(DegToRad(180), kPi);
    EXPECT_DOUBLE_EQ(RadToDeg(kPi / 2), 90);
    EXPECT_DOUBLE_EQ(PiTimes(2), 2 * kPi);
    // An argument that passes 1 by a rounding error is treated as 1, but 1.001 is too far out and
    // raises an error.
    EXPECT_DOUBLE_EQ(ArcSin(1 + 1e-15), kPi / 2);
    EXPECT_DOUBLE_EQ(ArcCos(-1 - 1e-15), kPi);
    EXPECT_DOUBLE_EQ(ArcSin(0.5), std::asin(0.5));
    EXPECT_EQ(VbErrorNumberOf([] { ArcSin(1.001); }), kErrInvalidCall);
    // NaN is an invalid call here, although Round and CInt report it as overflow.
    EXPECT_EQ(VbErrorNumberOf([] { ArcCos(std::nan("")); }), kErrInvalidCall);
}

TEST(Arrays, MaxAndMin)
{
    EXPECT_EQ(ArrayMax({3, -1, 7, 2}), 7);
    EXPECT_EQ(ArrayMin({3, -1, 7, 2}), -1);
    EXPECT_EQ(VbErrorNumberOf([] { ArrayMax({}); }), kErrSubscript);
}

TEST(VbError, CarriesTheRuntimeText)
{
    EXPECT_EQ(VbError(kErrOverflow).description(), QStringLiteral("オーバーフローしました。"));
    EXPECT_EQ(VbError(kErrDivisionByZero).description(), QStringLiteral("0 で除算しました。"));
    EXPECT_EQ(VbError(kErrAutoDesignFailed).description(), QStringLiteral("残念ですが、自動計算は失敗しました。!!"));
    // A description passed in is used in place of the runtime's text, and what() joins the number
    // and that description.
    VbError custom(1300, QStringLiteral("中止"));
    EXPECT_EQ(custom.number(), kErrUserCancel);
    EXPECT_STREQ(custom.what(), "1300: 中止");
}

}  // namespace
