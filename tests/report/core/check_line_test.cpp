/*
 * Pins the exact text of check lines and old-unit values, markup codes and blanks included. The
 * functions read their settings from the fixture's f.w: the dialect, the options and ColorOutput.
 * Tests that change these build a new fixture for each case, so that no setting carries over.
 * Whole strings are compared, because a lost blank or an unclosed code would change the printed
 * line.
 */
#include "report/core/check_line.h"

#include "report_fixture.h"

#include <gtest/gtest.h>

namespace report {
namespace {

using testing::ReportFixture;

TEST(FormatCheckLine, RelationsVerdictsAndFlags)
{
    // An equal value passes in both directions. Adding 10 to the flags turns the check round: 13
    // is 3 with ≧, and 10 is 0 with it, so 12.4 against 12.5 is "out" there. The code \C01 marks a
    // pass and \C04 a failure, where the flags ask for colour.
    const struct {
        int flags;
        double value, allowable;
        const char16_t* expected;
    } cases[] = {
        {3, 12.5, 12.5, u"σ＝12.5 N/mm² ≦ σa＝12.5 N/mm²  \\D\\C01ok%C%D"},
        {3, 12.6, 12.5, u"σ＝12.6 N/mm² ＞ σa＝12.5 N/mm²  \\D\\C04out%C%D"},
        {13, 12.5, 12.5, u"σ＝12.5 N/mm² ≧ σa＝12.5 N/mm²  \\D\\C01ok%C%D"},
        {10, 12.4, 12.5, u"σ＝12.4 N/mm² ＜ σa＝12.5 N/mm²  out"},
        {0, 1, 2, u"σ＝1.0 N/mm² ≦ σa＝2.0 N/mm²  ok"},
        {8, 1, 2, u"σ＝1.0 N/mm² ≦ σa＝2.0 N/mm²  ;ok"},
        {9, 3, 2, u"σ＝3.0 N/mm² ＞ σa＝2.0 N/mm²  \\D;out%D"},
    };
    ReportFixture f;
    for (const auto& c : cases) {
        // The allowable's label is cut at its semicolon; the blank behind it shows up as the
        // second blank before the verdict.
        EXPECT_EQ(FormatCheckLine(f.w, c.flags, QStringLiteral("σ＝"), QStringLiteral("σa＝; "), c.value, c.allowable,
                                  QStringLiteral("0.0"), QStringLiteral(" N/mm²"), false, 0),
                  QString::fromUtf16(c.expected))
            << c.flags << " " << c.value;
    }
}

// Without a format of its own the allowable takes the value's: as it is in one dialect, without its
// leading blanks in the other, and its old-unit format follows it.
TEST(FormatCheckLine, TheAllowableBorrowsTheValuesFormat)
{
    for (const bool trim : {false, true}) {
        ReportFixture f;
        f.w.dialect.trimAllowableFormat = trim;
        // The value's format begins with a blank. It shows as the second blank after ≦ in one
        // dialect and is dropped in the other.
        EXPECT_EQ(
            FormatCheckLine(f.w, 3, QString(), QString(), 2.5, 3.14, QStringLiteral(" 0.00"), QString(), false, 0),
            trim ? QStringLiteral(" 2.50 ≦ 3.14 \\D\\C01ok%C%D") : QStringLiteral(" 2.50 ≦  3.14 \\D\\C01ok%C%D"));
        // Now the old units are stacked below as well. The power -1 makes them ten times the
        // value, so 1.0 and 2.0 become 10.0 and 20.0, and the trimming must reach the allowable's
        // 20.0 too.
        f.w.options.BothUnit = true;
        f.w.ColorOutput = false;
        EXPECT_EQ(FormatCheckLine(f.w, 0, QString(), QString(), 1, 2, QStringLiteral("  0.0"), QStringLiteral("kN"),
                                  true, -1),
                  trim ? QStringLiteral("\\|  1.0kN~(  10.0kN) %| ≦ \\|2.0kN~ (20.0kN)%|  ok")
                       : QStringLiteral("\\|  1.0kN~(  10.0kN) %| ≦ \\|  2.0kN~ (  20.0kN)%|  ok"));
    }
}

TEST(FormatCheckLine, BothUnitsStackTheOldUnitValues)
{
    ReportFixture f;
    f.w.options.BothUnit = true;
    // The four formats are for the value, the allowable, the old-unit value and the old-unit
    // allowable, in that order; the two units are the new and the old one. 120 and 140 turn into
    // 1200 and 1400.
    EXPECT_EQ(
        FormatCheckLine(f.w, 2, QStringLiteral("σ＝"), QStringLiteral("σa＝;"), 120, 140, QStringLiteral("0.0;0.0;0;0"),
                        QStringLiteral(" N/mm²; kgf/cm²"), true, -1),
        QStringLiteral(
            "σ＝\\|120.0 N/mm²~\\C09(1200 kgf/cm²)%C %| ≦ σa＝\\|140.0 N/mm²~ \\C09(1400 kgf/cm²)%C%|  \\C01ok%C"));
    // Small and italic print wrap the old-unit part, and the codes close in the reverse order of
    // their opening. The power 1 divides by ten, so 0.1 and 0.2 both print as 0 in this format.
    f.w.options.SmallOn = true;
    f.w.options.ItalicOn = true;
    EXPECT_EQ(FormatCheckLine(f.w, 0, QString(), QStringLiteral(";"), 1, 2, QStringLiteral("0"), QStringLiteral("kN"),
                              true, 1),
              QStringLiteral(
                  "\\|1kN~\\C09\\I\\Z08(0kN)%Z%I%C\\Z08 %Z%| ≦ \\|2kN~\\Z08 %Z\\C09\\I\\Z08(0kN)%Z%I%C%|\\Z08 %Z ok"));
}

// The line end follows the stacked old units only; a check without them never breaks its line.
TEST(FormatCheckLine, TheLineEndFollowsTheStackedOldUnits)
{
    const struct {
        bool bothUnits, lineEnd;
        const char16_t* expected;
    } cases[] = {
        {false, false, u" 1.20 N/mm² ≦ σcal＝140 N/mm² \\D\\C01ok%C%D"},
        {false, true, u" 1.20 N/mm² ≦ σcal＝140 N/mm² \\D\\C01ok%C%D"},
        {true, false, u"\\| 1.20 N/mm²~(12.0 kgf/cm²) %| ≦ σcal＝\\|140 N/mm²~ (1400 kgf/cm²)%|  \\D\\C01ok%C%D"},
        {true, true, u"\\| 1.20 N/mm²~(12.0 kgf/cm²) %| ≦ σcal＝\\|140 N/mm²~ (1400 kgf/cm²)%|  \\D\\C01ok%C%D\\n"},
    };
    for (const auto& c : cases) {
        ReportFixture f;
        f.w.dialect.trimAllowableFormat = true;
        f.w.options.BothUnit = c.bothUnits;
        // This takes the colour codes away from the old-unit values only; the verdict keeps its
        // own.
        f.w.ColorOutput = false;
        EXPECT_EQ(
            FormatCheckLine(f.w, 3, QString(), QStringLiteral("σcal＝"), 1.2, 140, QStringLiteral(" 0.00;0;0.0;0"),
                            QStringLiteral(" N/mm²; kgf/cm²"), c.bothUnits, -1, c.lineEnd),
            QString::fromUtf16(c.expected))
            << c.bothUnits << c.lineEnd;
    }
}

TEST(FormatOldUnitValue, ConvertsByTheFactorAndShowsOnlyWhenAsked)
{
    // The numbers follow value / factor × 10^(1 - power). With factor 10 and power 1, 98.0665
    // gives 9.807; with factor 9.80665 it gives 10.000, and 9.80665 with power -1 gives 100.000.
    // The value -9999 stands for none and leaves just the unit in brackets.
    const struct {
        const char* name;
        bool bothUnit;
        double factor;
        double value;
        int power;
        // Colour needs both the fixture's ColorOutput and the argument. Striking out swaps \C09
        // for \C05 and adds \S, but does nothing when colour output is off.
        bool colour, coloured, struck, keepSpaces;
        const char16_t* expected;
    } cases[] = {
        {"off", false, 10, 98.0665, 1, true, true, false, false, u""},
        {"factor 0 disables", true, 0, 98.0665, 1, true, true, false, false, u""},
        {"factor 10 shifts by the power", true, 10, 98.0665, 1, false, true, false, false, u"(9.807tf/m²)"},
        {"factor 9.80665 is the physical conversion", true, 9.80665, 98.0665, 1, false, true, false, false,
         u"(10.000tf/m²)"},
        {"a tenfold unit with 9.80665", true, 9.80665, 9.80665, -1, false, false, false, true, u" (100.000tf/m²) "},
        {"no value", true, 10, -9999, 1, false, true, false, false, u"(tf/m²)"},
        {"coloured", true, 10, 10, 1, true, true, false, false, u"\\C09(1.000tf/m²)%C"},
        {"struck", true, 10, 10, 1, true, true, true, false, u"\\C05\\S(1.000tf/m²)%S%C"},
        {"colour output off", true, 10, 10, 1, false, true, true, false, u"(1.000tf/m²)"},
    };
    for (const auto& c : cases) {
        ReportFixture f;
        f.w.options.BothUnit = c.bothUnit;
        f.w.options.SICnvrt = c.factor;
        f.w.ColorOutput = c.colour;
        // Mind the order: keepSpaces comes before the colour and strike arguments, unlike in the
        // table.
        EXPECT_EQ(FormatOldUnitValue(f.w, c.value, QStringLiteral("0.000"), QString::fromUtf16(u"tf/m²"), c.power,
                                     c.keepSpaces, c.coloured, c.struck),
                  QString::fromUtf16(c.expected))
            << c.name;
    }
}

}  // namespace
}  // namespace report
