#include "common/core/unit_conversion.h"
#include "common/qstring_print.h"
#include "platform/vb/format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace common {
namespace {

// What a box shows of a value in a format.
double Shown(double value, const QString& format)
{
    return platform::Format(value, format).toDouble();
}

// Every unit pair of the programs at every factor the options offer, against physics: 1 tf = g kN and
// 1 kgf = g N, where the factor is g. Each value converts both ways, and what an old-unit box shows converts
// back to the SI value the box showed.
TEST(UnitConversionTest, UnitPairsConvertAsGravityDoesAtEveryOfferedFactor)
{
    struct Pair {
        const char* units;
        int power;
        int decimals;  // of the SI box
        double si;
        double siPerOld;  // SI units in one old unit at g = 1
    };
    const Pair pairs[] = {
        {"kN / tf", 1, 1, 150, 1},
        {"kN/m / tf/m", 1, 2, 57.84, 1},
        {"kN/m² / tf/m²", 1, 1, 20, 1},
        {"kN/m³ / tf/m³", 1, 1, 18, 1},
        {"kN･m / tf･m", 1, 1, 123.4, 1},
        {"N/mm² / kgf/cm²", -1, 1, 210, 0.01},  // 1 kgf/cm² = g N / 100 mm²
        {"N/mm² / kgf/cm² (2)", -1, 2, 0.45, 0.01},
        {"kN/m² / kgf/cm²", 2, 0, 2800, 10},     // 1 kgf/cm² = g N / 10⁻⁴ m²
        {"kN/m³ / kgf/cm³", 4, 0, 20000, 1000},  // 1 kgf/cm³ = g N / 10⁻⁶ m³
    };
    for (const double g : {10.0, 9.8, 9.81, 9.807, 9.80665}) {
        for (const Pair& p : pairs) {
            const double oneOld = p.siPerOld * g;
            const QString what = QStringLiteral("%1 at %2").arg(QString::fromUtf8(p.units)).arg(g);
            const double old = ToOldUnits(p.si, g, p.power);
            EXPECT_NEAR(old, p.si / oneOld, 1e-12 * p.si / oneOld) << what.toStdString();
            EXPECT_NEAR(ToSiUnits(old, g, p.power), p.si, 1e-12 * p.si) << what.toStdString();
            EXPECT_NEAR(ToSiUnits(1, g, p.power), oneOld, 1e-12 * oneOld) << what.toStdString();

            const UnitConversion unit{g, p.decimals, p.power};
            const double stored = unit.Convert(false, p.si, p.si, unit.SiFormat());
            EXPECT_NEAR(stored, old, 1e-12 * old) << what.toStdString();
            const double shown = Shown(stored, unit.OldFormat());
            EXPECT_EQ(platform::Format(unit.Convert(true, shown, shown, unit.OldFormat()), unit.SiFormat()),
                      platform::Format(p.si, unit.SiFormat()))
                << what.toStdString() << " shown as " << platform::Format(shown, unit.OldFormat()).toStdString();
            // A bound shows inside the SI one in old units, less than one step of the old format away.
            const QString bound = platform::Format(p.si, unit.SiFormat());
            const double step = std::pow(10.0, -std::max(0, p.decimals + p.power));
            const double maximum = unit.OldBound(bound, true).toDouble();
            const double minimum = unit.OldBound(bound, false).toDouble();
            EXPECT_LE(ToSiUnits(maximum, g, p.power), p.si * (1 + 1e-12)) << what.toStdString();
            EXPECT_GT(ToSiUnits(maximum + step, g, p.power), p.si) << what.toStdString();
            EXPECT_GE(ToSiUnits(minimum, g, p.power), p.si * (1 - 1e-12)) << what.toStdString();
            EXPECT_LT(ToSiUnits(minimum - step, g, p.power), p.si) << what.toStdString();
        }
    }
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
    EXPECT_EQ(unit.OldBound(QStringLiteral("100"), true), QStringLiteral("10.00"));
    EXPECT_EQ(unit.OldBound(QStringLiteral("100"), false), QStringLiteral("10.00"));
    EXPECT_EQ(unit.OldBound(QString(), true), QString());
    const UnitConversion physical{9.80665, 1, 1};
    EXPECT_EQ(physical.OldBound(QStringLiteral("100"), true), QStringLiteral("10.19"));
    EXPECT_EQ(physical.OldBound(QStringLiteral("100"), false), QStringLiteral("10.20"));
    EXPECT_NEAR(physical.Convert(false, 50, 50, physical.SiFormat()), 50 / 9.80665, 1e-12);
}

// The maxima shown in old units are ones the calculation takes: 500 kN/m² is 50.9858 tf/m², so 50.98.
TEST(UnitConversionTest, BoundsRoundInwards)
{
    const UnitConversion pressure{9.80665, 1, 1};
    EXPECT_EQ(pressure.OldBound(QStringLiteral("500"), true), QStringLiteral("50.98"));
    EXPECT_EQ(pressure.OldBound(QStringLiteral("50"), true), QStringLiteral("5.09"));
    EXPECT_EQ(pressure.OldBound(QStringLiteral("0.1"), false), QStringLiteral("0.02"));
    EXPECT_EQ(pressure.OldBound(QStringLiteral("-50"), false), QStringLiteral("-5.09"));
    const UnitConversion stress{9.80665, 1, -1};
    EXPECT_EQ(stress.OldBound(QStringLiteral("999.9"), true), QStringLiteral("10196"));
    EXPECT_EQ(stress.OldBound(QStringLiteral("0.1"), false), QStringLiteral("2"));
    // A bound the old format holds exactly stays, whatever the last bit of the arithmetic.
    const UnitConversion length{10, 0, -2};
    EXPECT_EQ(length.OldBound(QStringLiteral("0.29"), true), QStringLiteral("29"));
    EXPECT_EQ(length.OldBound(QStringLiteral("0.29"), false), QStringLiteral("29"));
}

TEST(UnitConversionTest, FormatsOfNegativeShifts)
{
    EXPECT_EQ((UnitConversion{10, 0, -1}).OldFormat(), QStringLiteral("0"));
    EXPECT_EQ((UnitConversion{10, 2, -1}).OldFormat(), QStringLiteral("0.0"));
    EXPECT_EQ((UnitConversion{10, 0, 0}).SiFormat(), QStringLiteral("0"));
    EXPECT_FALSE((UnitConversion{0, 1, 1}).Active());
    EXPECT_EQ(ToOldUnits(50, 0, 1), 0) << "the factor 0 shows no old units";
}

}  // namespace
}  // namespace common
