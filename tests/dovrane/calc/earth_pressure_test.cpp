/*
 * Checks the earth pressure formulas for one soil row and the rule that raises active pressure to
 * a minimum of 0.3 times the overburden. The formula tests compare closed-form results directly,
 * while the minimum-rule tests place a single row in the run's pressure table and let the rule
 * rewrite that table in place, splitting the row where the computed and minimum lines cross. The
 * last test gives the rule a row on which its search cannot settle and expects the run to stop
 * with a fatal message.
 */
#include "calc_fixture.h"
#include "dovrane/calc/earth_pressure.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dovrane {
namespace {

TEST(EarthPressure, RankineWithCohesionAndTheTensionSplit)
{
    // The sigmaV value is the row's own weight, gamma × t, without q; q is added separately on the
    // active side. The expected values run in the order top, bottom, loaded length, tension top,
    // tension bottom.
    struct Case {
        const char* what;
        double q, gamma, c, phi, t, sigmaV;
        int mode;
        RowEarthPressure expected;
    };
    const double root3 = std::sqrt(3.0);
    const Case cases[] = {
        // r² = 1/3: (10 + 0)/3 at the top, (10 + 36)/3 at the bottom.
        {"sand active", 10, 18, 0, 30, 2, 36, kActive, {10.0 / 3, 46.0 / 3, 2, 0, 0}},
        // r = 1: top 0 − 40 = −40, bottom 48 − 40 = 8; loaded 3 × 8 / 48 = 0.5.
        {"clay split", 0, 16, 20, 0, 3, 48, kActive, {0, 8, 0.5, -40, 0}},
        // wholly in tension: top −60, bottom −12.
        {"clay tension", 0, 16, 30, 0, 3, 48, kActive, {0, 0, 3, -60, -12}},
        // r² = 3, 2cr = 20√3; q is not used.
        {"passive", 99, 18, 10, 30, 2, 36, kPassive, {0 * 3 + 20 * root3, 36 * 3 + 20 * root3, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        const RowEarthPressure p = CalcEarthPressure(c.q, c.gamma, c.c, c.phi, c.t, c.sigmaV, c.mode);
        EXPECT_NEAR(p.Top, c.expected.Top, 1e-9) << c.what;
        EXPECT_NEAR(p.Bottom, c.expected.Bottom, 1e-9) << c.what;
        EXPECT_NEAR(p.LoadedLength, c.expected.LoadedLength, 1e-9) << c.what;
        EXPECT_NEAR(p.TensionTop, c.expected.TensionTop, 1e-9) << c.what;
        EXPECT_NEAR(p.TensionBottom, c.expected.TensionBottom, 1e-9) << c.what;
    }
}

TEST(EarthPressure, StandardFourSand)
{
    struct Case {
        double phi;
        int mode;
        double k;
    };
    // The passive value is the horizontal Coulomb coefficient: cos²30° / (1 − √(sin 45° × sin 30°
    // / cos 15°))² = 0.75 / 0.395² ≈ 4.807.
    const Case cases[] = {
        {0, kActive, 1.0},  // not clipped
        {30, kActive, 1.0 / 3},
        {36, kActive, std::pow(std::tan((45 - 18) * M_PI / 180), 2)},  // 0.2596: above the floor
        {40, kActive, 0.25},                                           // tan²25° = 0.217 → floor
        {30, kPassive, 4.8069300896637825},                            // δ = φ/2
    };
    for (const Case& c : cases) {
        const RowEarthPressure p = CalcSandPressureStd4(0, 20, c.phi, 2, 40, c.mode);
        // With no surcharge the top pressure is zero whatever the coefficient, so the bottom value
        // is the one that tests it.
        EXPECT_NEAR(p.Top, c.k * 0, 1e-9);
        EXPECT_NEAR(p.Bottom, c.k * 40, 1e-9) << c.phi;
        EXPECT_EQ(p.LoadedLength, 2);
        EXPECT_EQ(p.TensionTop, 0);
    }
    // The surcharge enters the active side only.
    EXPECT_NEAR(CalcSandPressureStd4(10, 20, 30, 2, 40, kActive).Top, 10.0 / 3, 1e-9);
}

TEST(EarthPressure, TrapezoidForceMoment)
{
    // R = 10·1·2 = 20, T = (20 − 10)·1·2/2 = 10; about a = 1 with z' = 4: 20·3 + 10·(4 − 2/3).
    const BlockResultant b = TrapezoidForceMoment(1, 1, 5, 10, 20, 2);
    EXPECT_DOUBLE_EQ(b.Force, 30);
    EXPECT_NEAR(b.Moment, 60 + 10 * (4 - 2.0 / 3), 1e-12);
    EXPECT_DOUBLE_EQ(TrapezoidForceMoment(1, 2, 5, 10, 20, 2).Force, 60);
    // With the reference depth at the block's bottom, 5 m, none of the block lies below it, and
    // both results are exactly zero.
    const BlockResultant atReference = TrapezoidForceMoment(5, 1, 5, 10, 20, 2);
    EXPECT_EQ(atReference.Force, 0);
    EXPECT_EQ(atReference.Moment, 0);
}

// Builds a one-row table whose pressures come from the real formula, so the minimum rule starts
// from consistent values. The overburden stored in the row leaves out q, which therefore raises
// the computed pressure but not the minimum.
struct MinRuleFixture : ::testing::Test, test::RunFixture {
    void OneRow(const SoilLayer& layer, double q)
    {
        in.DesignStandard = 1;
        test::SetLayers(in, {layer});
        const RowEarthPressure p = CalcEarthPressure(q, layer.SGammaEff, layer.SAdhesive, layer.SfrictAng,
                                                     layer.Thickness, layer.SGammaEff * layer.Thickness, kActive);
        PressureRow row;
        row.BottomDepth = row.Thickness = layer.Thickness;
        row.Layer = 1;
        row.ActiveOverburden = layer.SGammaEff * layer.Thickness;
        row.ActiveTop = p.Top;
        row.ActiveBottom = p.Bottom;
        row.ActiveLoadedLength = p.LoadedLength;
        row.TensionTop = p.TensionTop;
        row.TensionBottom = p.TensionBottom;
        r.PressureTable = {row};
    }
};

TEST_F(MinRuleFixture, MinimumAboveAtTheTopSplitsAtTheCrossing)
{
    // Clay c = 10, φ = 0, γ = 18, 4 m: computed −20 … 52, minimum 0 … 21.6. Crossing where
    // −20 + 18x = 5.4x: x = 20/12.6 = 1.5873 m, pressure 8.5714.
    OneRow(test::Layer(4, 18, 10, 0), 0);
    ApplyMinActivePressureDown(run, 4, kNoWaterLevel);
    // The size is asserted before the rows are taken by index, since a missing split would
    // otherwise read past the end.
    ASSERT_EQ(r.PressureTable.size(), 2u);
    const PressureRow& a = r.PressureTable[0];
    const PressureRow& b = r.PressureTable[1];
    EXPECT_NEAR(a.Thickness, 20 / 12.6, 1e-9);
    EXPECT_NEAR(a.Thickness + b.Thickness, 4, 1e-12);
    EXPECT_NEAR(a.BottomDepth, b.TopDepth(), 1e-12);
    EXPECT_EQ(a.ActiveTop, 0);
    EXPECT_NEAR(a.ActiveBottom, 5.4 * 20 / 12.6, 1e-9);
    EXPECT_NEAR(b.ActiveTop, a.ActiveBottom, 1e-12);
    EXPECT_NEAR(b.ActiveBottom, 52, 1e-9);
    // The overburden must be cut along with the thickness: the upper part carries only 18 × 1.5873
    // = 28.57 of the original 72.
    EXPECT_NEAR(a.ActiveOverburden, 18 * 20 / 12.6, 1e-9);
    EXPECT_EQ(b.TensionTop, 0);
}

TEST_F(MinRuleFixture, MinimumBelowAtTheTopGivesBothPartsTheCrossingPressure)
{
    // φ = 40 (Ka 0.2174), c = 5, q = 100, γ = 18, 15 m: the computed line starts above 0.3σ and
    // ends below it; both parts meet at the crossing pressure instead of dropping to 0.
    OneRow(test::Layer(15, 18, 5, 40), 100);
    const double computedTop = r.PressureTable[0].ActiveTop;
    ApplyMinActivePressureDown(run, 15, kNoWaterLevel);
    ASSERT_EQ(r.PressureTable.size(), 2u);
    const PressureRow& a = r.PressureTable[0];
    const PressureRow& b = r.PressureTable[1];
    const double ka = std::pow(std::tan(25 * M_PI / 180), 2);
    // Solves Ka(q + σ) − 2c√Ka = 0.3σ for σ: 17.08 / 0.0826 gives about 206.9, which is a depth of
    // 11.49 m and a pressure of 62.07.
    const double sigmaX = (100 * ka - 2 * 5 * std::sqrt(ka)) / (0.3 - ka);
    // The 1e-3 tolerance leaves room for a search that ends once the lines differ by less than
    // 0.0001. They separate by about 1.49 per metre, so the depth can be off by roughly 0.00007 m.
    EXPECT_NEAR(a.BottomDepth, sigmaX / 18, 1e-3);
    EXPECT_NEAR(a.Thickness + b.Thickness, 15, 1e-12);
    EXPECT_EQ(a.ActiveTop, computedTop);
    EXPECT_GT(a.ActiveBottom, 1.0);
    EXPECT_NEAR(a.ActiveBottom, 0.3 * sigmaX, 1e-3);
    EXPECT_EQ(b.ActiveTop, a.ActiveBottom);
    EXPECT_NEAR(b.ActiveBottom, 0.3 * 270, 1e-9);
}

TEST_F(MinRuleFixture, WholeRowAndUntouchedRows)
{
    // φ = 0, c = 40, 3 m: in tension throughout; replaced whole, the tension fields keep the computed.
    OneRow(test::Layer(3, 18, 40, 0), 0);
    ApplyMinActivePressureDown(run, 3, kNoWaterLevel);
    ASSERT_EQ(r.PressureTable.size(), 1u);
    EXPECT_EQ(r.PressureTable[0].ActiveTop, 0);
    EXPECT_NEAR(r.PressureTable[0].ActiveBottom, 0.3 * 54, 1e-12);
    EXPECT_NEAR(r.PressureTable[0].TensionTop, -80, 1e-12);
    EXPECT_NEAR(r.PressureTable[0].TensionBottom, 54 - 80, 1e-12);

    // Standard 2 leaves a layer without cohesion alone.
    OneRow(test::Layer(3, 18, 0, 45), 0);
    // This has to follow the row setup, which sets the standard back to 1.
    in.DesignStandard = 2;
    // The computed bottom is 54 × tan²22.5° ≈ 9.27, below the minimum of 16.2, so the rule would
    // change this row if it applied.
    const double before = r.PressureTable[0].ActiveBottom;
    ApplyMinActivePressureDown(run, 3, kNoWaterLevel);
    EXPECT_EQ(r.PressureTable[0].ActiveBottom, before);
}

TEST(EarthPressureTension, ActiveTensionAt)
{
    test::RunFixture f;
    test::SetLayers(f.in, {test::Layer(2, 18, 0, 30), test::Layer(3, 16, 20, 0)});
    // σ = 36 + 16 × 1 = 52 at 3 m; r = 1: 52 − 40 = 12 > 0 → 0; at 2.5 m: 44 − 40 → 0; c = 30: 52 − 60.
    EXPECT_EQ(ActiveTensionAt(f.run, 3, 2, 20, 1), 0);
    // The tension is returned as a positive amount, 60 − 52 = 8, unlike the row's tension fields,
    // which are negative.
    EXPECT_NEAR(ActiveTensionAt(f.run, 3, 2, 30, 1), 8, 1e-12);
    // Layers are counted from 1 and only two exist, so index 3 has to raise an error.
    EXPECT_THROW(ActiveTensionAt(f.run, 3, 3, 30, 1), platform::VbError);
}

}  // namespace
}  // namespace dovrane

namespace dovrane {
namespace {

TEST_F(MinRuleFixture, HalvingSearchThatCannotConvergeEndsTheRun)
{
    // So steep a minimum line that no representable depth brings the difference below 0.0001.
    in.DesignStandard = 1;
    SoilLayer layer = test::Layer(1, 1e14, 5, 0);
    test::SetLayers(in, {layer});
    // The row is filled by hand because the search needs a computed line that starts above the
    // minimum and ends below it: 2.7e13 falling to 0 against 0 rising to 3e13. Near the crossing,
    // pressures of about 1.4e13 are spaced roughly 0.002 apart in a double, so a nonzero
    // difference cannot get under 0.0001.
    PressureRow row;
    row.BottomDepth = row.Thickness = row.ActiveLoadedLength = 1;
    row.Layer = 1;
    row.ActiveOverburden = 1e14;
    row.ActiveTop = 2.7182818e13;
    row.ActiveBottom = 0;
    r.PressureTable = {row};
    try {
        ApplyMinActivePressureDown(run, 1, kNoWaterLevel);
        ADD_FAILURE() << "the search returned";
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), kErrCalcStopped);
    }
    // The exception alone is not enough: exactly one message, marked fatal, must also have reached
    // the sink before the run ended.
    ASSERT_EQ(msg.Messages().size(), 1u);
    EXPECT_EQ(msg.Messages()[0].Code, kMsgFatal);
}

}  // namespace
}  // namespace dovrane
