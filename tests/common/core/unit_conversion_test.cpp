#include "common/core/unit_conversion.h"
#include "common/qstring_print.h"
#include "platform/vb/format.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// What a box shows of a value in a format.
double Shown(double value, const QString& format)
{
    return platform::Format(value, format).toDouble();
}

TEST(UnitConversionTest, SwitchingBackAndForthRestoresTheExactValue)
{
    struct Case {
        double factor;
        int decimals;
        int shift;
        double si;
    };
    const Case cases[] = {
        {10, 1, 1, 50},         {10, 1, 1, 12.345678},      {9.80665, 1, 1, 50},    {9.80665, 2, 1, 17.3},
        {9.80665, 0, 0, 123.4}, {10, 3, 0, 0.1234567},      {9.80665, 3, 2, 9.999}, {9.81, 1, -1, 2800.55},
        {9.8, 2, 1, 0.05},      {9.807, 0, 2, 1234567.891}, {9.80665, 1, 1, -3.25},
    };
    for (const Case& c : cases) {
        const UnitConversion unit{c.factor, c.decimals, c.shift};
        double stored = c.si;
        double shown = Shown(stored, unit.SiFormat());
        // Three round trips without editing: the stored SI value never drifts.
        for (int trip = 0; trip < 3; ++trip) {
            stored = unit.Convert(false, shown, stored, unit.SiFormat());
            shown = Shown(stored, unit.OldFormat());
            stored = unit.Convert(true, shown, stored, unit.OldFormat());
            shown = Shown(stored, unit.SiFormat());
        }
        EXPECT_DOUBLE_EQ(stored, c.si) << c.factor << " " << c.decimals << " " << c.shift << " " << c.si;
    }
}

TEST(UnitConversionTest, AnEditedBoxConvertsWhatItShows)
{
    const UnitConversion unit{10, 1, 1};
    // The box shows 5.25 tf/m² although 50 kN/m² was stored: the shown value counts.
    EXPECT_DOUBLE_EQ(unit.Convert(true, 5.25, 50, unit.OldFormat()), 52.5);
}

TEST(UnitConversionTest, FiftyKilonewtonsIsFiveTonnes)
{
    const UnitConversion unit{10, 1, 1};
    EXPECT_DOUBLE_EQ(unit.Convert(false, 50, 50, unit.SiFormat()), 5);
    EXPECT_EQ(platform::Format(5, unit.OldFormat()), QStringLiteral("5.00"));
    EXPECT_EQ(unit.SiFormat(), QStringLiteral("0.0"));
    EXPECT_EQ(unit.ConvertBound(false, QStringLiteral("100")), QStringLiteral("10.00"));
    EXPECT_EQ(unit.ConvertBound(true, QStringLiteral("10.00")), QStringLiteral("100.0"));
    EXPECT_EQ(unit.ConvertBound(false, QString()), QString());
    // The bounds move by the power of ten only, whatever the factor.
    const UnitConversion physical{9.80665, 1, 1};
    EXPECT_EQ(physical.ConvertBound(false, QStringLiteral("100")), QStringLiteral("10.00"));
    EXPECT_NEAR(physical.Convert(false, 50, 50, physical.SiFormat()), 50 * 0.0980665, 1e-12);
}

TEST(UnitConversionTest, FormatsOfNegativeShifts)
{
    EXPECT_EQ((UnitConversion{10, 0, -1}).OldFormat(), QStringLiteral("0"));
    EXPECT_EQ((UnitConversion{10, 2, -1}).OldFormat(), QStringLiteral("0.0"));
    EXPECT_EQ((UnitConversion{10, 0, 0}).SiFormat(), QStringLiteral("0"));
    EXPECT_EQ((UnitConversion{0, 1, 1}).ValueFactor(), 0);
}

}  // namespace
}  // namespace common
