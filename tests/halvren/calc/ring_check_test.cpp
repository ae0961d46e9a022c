/*
 * Checks the lateral pressure on the lining and the stress and buckling check of one ring under
 * it. GetSokuatsu is run over a table of depths and water levels. The ring tests go through
 * RunZone, which sets the depth of zone 1 and has CalcRing fill the same result entry. The session
 * refers to the fixture's shaft, options and catalogue, so a test can change them up to the call.
 */
#include "calc_fixture.h"
#include "halvren/calc/ring_check.h"

#include <gtest/gtest.h>

#include <cmath>

namespace halvren {
namespace {

using test::BaseShaft;
using test::Options;
using test::SmallCatalogue;

// hw and z are depths below ground; earth and water_ are the two expected parts of the pressure.
struct PressureCase {
    const char* name;
    bool water;
    double hw;
    double factor;
    double z;
    double earth;
    double water_;
};

class PressureTest : public ::testing::TestWithParam<PressureCase> {};

// K 0.5, γt 18, ω 10, γw 10.
TEST_P(PressureTest, EarthAndWaterParts)
{
    const PressureCase& c = GetParam();
    ShaftInputData d = BaseShaft(2, 30);
    d.SuiiF = c.water;
    d.SuiiH = c.hw;
    OptionSettings o = Options(true);
    o.SICnvrt = c.factor;
    const CalcCatalogue catalogue = SmallCatalogue();
    PlateCalcResults r;
    CalcSession s{d, o, catalogue, r};
    // Starting at −1 exposes an output that is never written, since no case expects a negative
    // part.
    double earth = -1;
    double water = -1;
    const double total = GetSokuatsu(s, c.z, earth, water);
    EXPECT_DOUBLE_EQ(earth, c.earth) << c.name;
    EXPECT_DOUBLE_EQ(water, c.water_) << c.name;
    EXPECT_DOUBLE_EQ(total, c.earth + c.water_) << c.name;
}

// At 10 m with water at 5 m the soil under water counts 18 − 10 = 8, so earth is 0.5 × (18·5 + 8·5
// + 10) = 70 and water 5 × 9.80665 = 49.03. At 20 m the earth part stops growing at 15 m, 0.5 ×
// (90 + 80 + 10) = 90, while the water part uses the full head of 15 m, 147.10.
INSTANTIATE_TEST_SUITE_P(Cases, PressureTest,
                         ::testing::Values(PressureCase{"dry 10 m", false, 0, 9.80665, 10, 95, 0},
                                           PressureCase{"dry at 15 m", false, 0, 9.80665, 15, 140, 0},
                                           PressureCase{"dry below 15 m stays", false, 0, 9.80665, 22, 140, 0},
                                           PressureCase{"water off ignores the level", false, 5, 9.80665, 10, 95, 0},
                                           PressureCase{"at the water level", true, 5, 9.80665, 5, 50, 0},
                                           PressureCase{"below the water level", true, 5, 9.80665, 10, 70, 49.03},
                                           PressureCase{"water grows below 15 m", true, 5, 9.80665, 20, 90, 147.10},
                                           PressureCase{"unset factor counts as 10", true, 5, 0, 10, 70, 50},
                                           PressureCase{"deep water level, above it", true, 18, 9.80665, 16, 140, 0},
                                           PressureCase{"deep water level, below it", true, 18, 9.80665, 20, 155,
                                                        19.61},
                                           PressureCase{"above ground", false, 0, 9.80665, -0.5, 0.5, 0}));

struct RingFixture : ::testing::Test {
    ShaftInputData d = BaseShaft(2, 10);
    OptionSettings o = Options(true);
    CalcCatalogue catalogue = SmallCatalogue();
    PlateCalcResults r;
    // Refers to the four members above, so it must stay below them: members are built in
    // declaration order.
    CalcSession s{d, o, catalogue, r};

    RingResult& RunZone(double depth, int plate, int reinf, double spacing)
    {
        RingResult& ring = RingAt(r, 1);
        ring.Depth = depth;
        CalcRing(s, 1, plate, reinf, spacing);
        return ring;
    }
};

TEST_F(RingFixture, CircularRingWithoutReinforcement)
{
    // R 1.5, z 5 m: p = 0.5 (18·5 + 10) = 50; plate 3.2: I 123.3, A 39.01, Z 46.98.
    const RingResult& ring = RunZone(4.5, 2, 0, 0);
    EXPECT_DOUBLE_EQ(ring.Pressure, 50);
    EXPECT_DOUBLE_EQ(ring.AllowBuckling, 146.13);    // 2EI/R³
    EXPECT_DOUBLE_EQ(ring.CriticalPressure, 219.2);  // 3EI/R³
    EXPECT_DOUBLE_EQ(ring.AxialForce, 75);
    EXPECT_DOUBLE_EQ(ring.Moment, 1.46);  // 0.015·50·1.5 / (1 − 50/219.2)
    // Without reinforcement the plate takes the whole moment and axial force, which makes the two
    // stresses equal.
    EXPECT_DOUBLE_EQ(ring.PlateMoment, ring.Moment);
    EXPECT_DOUBLE_EQ(ring.PlateAxial, ring.AxialForce);
    EXPECT_DOUBLE_EQ(ring.PlateStress, ring.PlateOnlyStress);
    EXPECT_DOUBLE_EQ(ring.PlateStress, 50.3);  // 1.46·1000/46.98 + 75·10/39.01
    EXPECT_EQ(ring.ReinfI, 0);
    EXPECT_EQ(ring.ReinfStress, 0);
    EXPECT_EQ(ring.ReinfMoment, 0);
}

TEST_F(RingFixture, ReinforcementTakesItsShare)
{
    // H-100 at 1.0 m: I 378, A 21.59, Z 75.6 per metre.
    const RingResult& ring = RunZone(4.5, 2, 1, 1.0);
    EXPECT_DOUBLE_EQ(ring.ReinfI, 378);
    EXPECT_DOUBLE_EQ(ring.TotalI, 501.3);
    // The forces are shared out between plate and reinforcement, so the parts must add up to the
    // ring totals even with rounding on.
    EXPECT_DOUBLE_EQ(ring.PlateMoment + ring.ReinfMoment, ring.Moment);
    EXPECT_DOUBLE_EQ(ring.PlateAxial + ring.ReinfAxial, ring.AxialForce);
    EXPECT_GT(ring.ReinfStress, 0);
    EXPECT_LT(ring.PlateStress, ring.PlateOnlyStress);
}

TEST_F(RingFixture, SpacingHalvesTheSectionTwice)
{
    const RingResult& ring = RunZone(4.5, 2, 1, 0.5);
    // Section values are per metre, the member's value divided by the spacing: 378 / 0.5 = 756,
    // 21.59 / 0.5 = 43.18 and 75.6 / 0.5 = 151.2.
    EXPECT_DOUBLE_EQ(ring.ReinfI, 756);
    EXPECT_DOUBLE_EQ(ring.ReinfA, 43.18);
    EXPECT_DOUBLE_EQ(ring.ReinfZ, 151.2);
}

TEST_F(RingFixture, AtOrBeyondTheCriticalPressureStaysFinite)
{
    // A wide shaft deep down: the pressure passes pcr.
    d.Tnki = 12;
    for (double depth : {9.5, 20.0}) {
        const RingResult& ring = RunZone(depth, 1, 0, 0);
        EXPECT_GE(ring.Pressure, ring.CriticalPressure);
        EXPECT_GT(ring.Pressure, ring.AllowBuckling);  // reported as a buckling failure
        // The factor 1 / (1 − p/pcr) divides by zero at p = pcr and turns negative beyond it, so
        // the moment is expected as 0 and the remaining stress comes from the axial force.
        EXPECT_EQ(ring.Moment, 0);
        EXPECT_TRUE(std::isfinite(ring.PlateStress));
        EXPECT_GT(ring.PlateStress, 0);
    }
}

TEST_F(RingFixture, ImpossibleInputRaisesTheRuntimeError)
{
    d.Tnki = 0;
    // A zero diameter must surface as the numbered error; plain floating-point division would
    // carry on with an infinity.
    try {
        RunZone(4.5, 2, 0, 0);
        FAIL();
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), platform::kErrDivisionByZero);
    }
    // The diameter is valid again, so the next two failures come from the plate and the spacing
    // alone.
    d.Tnki = 3;
    EXPECT_THROW(RunZone(4.5, 9, 0, 0), platform::VbError);  // plate not in the list
    try {
        RunZone(4.5, 2, 1, 0);  // reinforced zone without a spacing
        FAIL();
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), platform::kErrDivisionByZero);
    }
}

TEST_F(RingFixture, OvalRingUsesTheFrameMoment)
{
    d.Type = 1;
    // Set by hand in place of a CalcOvalFrame run. An oval ring multiplies this unit-load moment
    // by the pressure, so in a full calculation the frame has to come first.
    r.MaxMoment = 0.1234;
    const RingResult& ring = RunZone(4.5, 2, 0, 0);
    EXPECT_DOUBLE_EQ(ring.Moment, 6.17);  // 0.1234 × 50
    EXPECT_DOUBLE_EQ(ring.AxialForce, 75);
    EXPECT_EQ(ring.CriticalPressure, 0);
}

}  // namespace
}  // namespace halvren
