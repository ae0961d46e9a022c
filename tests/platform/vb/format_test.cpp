/*
 * Checks number formatting with Visual Basic patterns against the text expected from its runtime.
 * One parameterised test formats a value and compares the result; the suites below supply the
 * cases, grouped by the part of the pattern language they exercise. CStr is checked separately as
 * the form without a pattern, and values that are not finite must raise an error instead of giving
 * text.
 */
#include "platform/vb/format.h"
#include "platform/vb/vb_error_testing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

class FormatPatterns : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatPatterns, GiveTheRuntimeText)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)).toStdString(), c.expected)
        << c.value << " with " << c.pattern;
}

// A zero forces a digit and "#" shows one only where needed, but the decimal point stays, so 3
// with "#0.###" gives "3.". Integer digits beyond the pattern are kept, and rounding may add one:
// 9.9996 becomes "10.000". The sign is taken before rounding, so -0.001 gives "-0.00" or picks the
// negative section.
INSTANTIATE_TEST_SUITE_P(
    Fixed, FormatPatterns,
    ::testing::Values(FormatCase{1.2345, "0.000", "1.235"}, FormatCase{0.1, "0.000", "0.100"},
                      FormatCase{0.0005, "0.000", "0.001"}, FormatCase{-0.0005, "0.000", "-0.001"},
                      FormatCase{2.5, "0", "3"},          // Format rounds halves away from zero, unlike Round
                      FormatCase{1.005, "0.00", "1.01"},  // on the written value, not its binary neighbour
                      FormatCase{12345.678, "0.0", "12345.7"}, FormatCase{-3.25, "0.0", "-3.3"},
                      FormatCase{-0.001, "0.00", "-0.00"}, FormatCase{3.5, "#0.###", "3.5"},
                      FormatCase{3, "#0.###", "3."}, FormatCase{0.25, "#0.###", "0.25"},
                      FormatCase{0.25, "#.##", ".25"}, FormatCase{1.7, ".00", "1.70"}, FormatCase{0.7, ".00", ".70"},
                      FormatCase{3, ".000", "3.000"}, FormatCase{-12.5, ".0", "-12.5"}, FormatCase{0, "#", ""},
                      FormatCase{0, "#0.00", "0.00"}, FormatCase{5, "00", "05"}, FormatCase{12345, "00", "12345"},
                      FormatCase{9.9996, "0.000", "10.000"}, FormatCase{0.99, "#", "1"},
                      FormatCase{-0.001, "0.00;(0.00)", "(0.00)"}));

// Text around the digit places is copied, and a backslash or quotes make pattern characters
// literal. In "0\.0" the point is such a literal, so both zeros are integer places: 2 becomes the
// digits 02 with a point between them, "0.2". A minus goes in front of leading text, even a blank,
// as in "- 1.3 kN･m".
INSTANTIATE_TEST_SUITE_P(
    Literals, FormatPatterns,
    ::testing::Values(FormatCase{12.3456, "##0.000 m", "12.346 m"}, FormatCase{1234.5, "##0.000 m", "1234.500 m"},
                      FormatCase{-0.5, "##0.000 m", "-0.500 m"}, FormatCase{297, "####㎜", "297㎜"},
                      FormatCase{0, "####㎜", "㎜"}, FormatCase{3, "- # -", "- 3 -"}, FormatCase{12, "(#)", "(12)"},
                      FormatCase{4, "Page #", "Page 4"}, FormatCase{1.5, "0.000   |", "1.500   |"},
                      FormatCase{17.24, "   γ=#0.0", "   γ=17.2"}, FormatCase{5, "Ｔ=#0.0 kN", "Ｔ=5.0 kN"},
                      FormatCase{2.5, "#0.000 m\\\\n", "2.500 m\\n"}, FormatCase{2, "0\\.0", "0.2"},
                      FormatCase{2, "0\\.\\0", "2.0"},  // the first "0\." makes both zeros integer places
                      FormatCase{1.5, "\"L=\"0.0\" m\"", "L=1.5 m"}, FormatCase{7, "0.0Ｚ＋", "7.0Ｚ＋"},
                      FormatCase{42, "##0.00000 cm\\\\U-1%U", "4200.00000 cm\\U-1%U"},  // % scales by 100
                      FormatCase{-1.25, " 0.0 kN･m", "- 1.3 kN･m"}));

// A comma between places groups digits, while one after the last place divides by a thousand:
// 1234567 becomes 1234.567 and then "1,235".
INSTANTIATE_TEST_SUITE_P(GroupsScalingPercent, FormatPatterns,
                         ::testing::Values(FormatCase{1234567.891, "#,##0.00", "1,234,567.89"},
                                           FormatCase{999, "#,##0", "999"}, FormatCase{-1234, "#,##0", "-1,234"},
                                           FormatCase{1234567, "#,##0,", "1,235"}, FormatCase{0.256, "0.0%", "25.6%"},
                                           FormatCase{1234.5, "Standard", "1,234.50"},
                                           FormatCase{0.5, "Percent", "50.00%"}, FormatCase{2, "Fixed", "2.00"}));

INSTANTIATE_TEST_SUITE_P(
    Scientific, FormatPatterns,
    ::testing::Values(FormatCase{12345, "0.00E+00", "1.23E+04"}, FormatCase{0.000123, "0.00E+00", "1.23E-04"},
                      FormatCase{9.996, "0.00E+00", "1.00E+01"}, FormatCase{0, "0.00E+00", "0.00E+00"},
                      FormatCase{-12345, "0.0E-0", "-1.2E4"}, FormatCase{200000, "0.0e+00", "2.0e+05"},
                      FormatCase{12345, "##0.0E+0", "123.5E+2"}));

// Sections serve positive, negative and zero values in that order. A negative section gets the
// value without its minus, so -2.5 gives "(2.5)". An empty section falls back to the first one,
// and then the minus returns: "-2.0".
INSTANTIATE_TEST_SUITE_P(Sections, FormatPatterns,
                         ::testing::Values(FormatCase{-2.5, "0.0;(0.0)", "(2.5)"}, FormatCase{2.5, "0.0;(0.0)", "2.5"},
                                           FormatCase{0, "0.0;(0.0);\"ゼロ\"", "ゼロ"},
                                           FormatCase{-2, "0.0;;zero", "-2.0"}, FormatCase{0, "0.0;;", "0.0"},
                                           FormatCase{-3, "0;\\▲0", "▲3"}));

// Without a pattern, up to 15 significant digits appear, which hides the binary error of 0.1 +
// 0.2. 1e15 needs 16 digits and switches to an exponent, as does 0.00001, while 0.0001 is still
// written out.
INSTANTIATE_TEST_SUITE_P(General, FormatPatterns,
                         ::testing::Values(FormatCase{0.5, "", "0.5"}, FormatCase{-12, "", "-12"},
                                           FormatCase{0.1 + 0.2, "", "0.3"}, FormatCase{1e15, "", "1E+15"},
                                           FormatCase{123456789012345, "", "123456789012345"},
                                           FormatCase{0.00001, "", "1E-05"}, FormatCase{0.0001, "", "0.0001"},
                                           FormatCase{1.25e-7, "", "1.25E-07"}));

TEST(CStr, MatchesTheEmptyPattern)
{
    EXPECT_EQ(CStr(2.0 / 3.0), QStringLiteral("0.666666666666667"));
    EXPECT_EQ(CStr(0), QStringLiteral("0"));
}

TEST(Format, ANumberThatIsNotFiniteRaisesOverflow)
{
    // NaN and infinity both raise the overflow error, with a pattern and without one.
    EXPECT_EQ(VbErrorNumberOf([] { Format(std::nan(""), QStringLiteral("0.00")); }), kErrOverflow);
    EXPECT_EQ(VbErrorNumberOf([] { CStr(HUGE_VAL); }), kErrOverflow);
}

}  // namespace
