/*
 * Checks the wale, strut and foundation concrete results against figures worked by hand. The tests
 * write reactions, spacing and member depths straight into r, call the calculation through the
 * session s and read the answers back from r. Since s works on the fixture's own d and r, input
 * changed after construction still reaches the calculation. CalcStrut takes the level's wale depth
 * into account, so a test runs CalcWale first or sets that depth itself.
 */
#include "calc_fixture.h"
#include "halvren/calc/bracing.h"

#include <gtest/gtest.h>

namespace halvren {
namespace {

struct BracingFixture : ::testing::Test {
    ShaftInputData d = test::BaseShaft(1, 10);
    OptionSettings o = test::Options(true);
    CalcCatalogue catalogue = test::SmallCatalogue();
    PlateCalcResults r;
    // Members are built in declaration order, so s has to stay below the four objects it is given.
    CalcSession s{d, o, catalogue, r};

    void SetUp() override
    {
        r.ReactionA = 1.2;
        r.MaxReaction = 1.2;
        r.BeamSpacing = 1.5;
        r.Levels[1].Reaction = 100;
        r.BeamMember.H = 200;
    }
};

TEST_F(BracingFixture, TwoBeamsWithoutOverhangNeedNoWale)
{
    d.NTBr = 2;
    d.HariL = 0;
    // Member -1 stands for no wale, which leaves the level with a wale depth of 0 for CalcStrut.
    CalcWale(s, 1, -1);
    EXPECT_DOUBLE_EQ(r.WaleEndCoef, 1);
    EXPECT_DOUBLE_EQ(r.Levels[1].StrutForce, 100);
    EXPECT_EQ(r.Levels[1].WaleMoment, 0);
    EXPECT_EQ(r.Levels[1].WaleStress, 0);
    CalcStrut(s, 1, 1);
    EXPECT_DOUBLE_EQ(r.Levels[1].StrutLength, 300 - 5 - 40);  // no wale depth subtracted
}

TEST_F(BracingFixture, OverhangAloneMakesTheWaleMoment)
{
    d.NTBr = 2;
    d.HariL = 0.4;
    CalcWale(s, 1, 1);
    EXPECT_DOUBLE_EQ(r.Levels[1].WaleMoment, 40);     // R × oh
    EXPECT_DOUBLE_EQ(r.Levels[1].WaleStress, 83.86);  // 40000 / 477
}

struct WaleCase {
    int beams;
    double ra, rb, rc, rd;
    double endCoef;
    double moment;  // per unit reaction, λ 1.5, oh 0.3
};

class WaleTableTest : public BracingFixture, public ::testing::WithParamInterface<WaleCase> {};

TEST_P(WaleTableTest, EndReactionAndMoment)
{
    const WaleCase& c = GetParam();
    d.NTBr = static_cast<std::int16_t>(c.beams);
    d.HariL = 0.3;
    r.MaxReaction = 1;
    r.ReactionA = c.ra;
    r.ReactionB = c.rb;
    r.ReactionC = c.rc;
    r.ReactionD = c.rd;
    r.Levels[1].Reaction = 1000;
    CalcWale(s, 1, 2);
    EXPECT_NEAR(r.WaleEndCoef, c.endCoef, 1e-12);
    EXPECT_NEAR(r.Levels[1].StrutForce, 1000 * c.endCoef, 1e-9);
    EXPECT_NEAR(r.Levels[1].WaleMoment, 1000 * c.moment, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Beams, WaleTableTest,
                         ::testing::Values(WaleCase{3, 0.5, 1, 0, 0, 1.0, 0.5 * 1.5 + 1.0 * 0.3},
                                           WaleCase{4, 0.6, 1, 0, 0, 1.6, 1.5 + 1.6 * 0.3},
                                           WaleCase{5, 0.6, 1, 0.9, 0, 2.05, 1.9 * 1.5 + 2.05 * 0.3},
                                           WaleCase{6, 0.6, 1, 0.9, 0, 2.5, 2.8 * 1.5 + 2.5 * 0.3},
                                           WaleCase{7, 0.6, 1, 0.9, 0.8, 2.9, 4.0 * 1.5 + 2.9 * 0.3}));

// A tenth of reinfSize, or 5 when it is 0, comes off the length in cm. Between l/r 18 and 92 the
// allowable drops 1.23 per unit: 42.08 gives 210 - 24.08 × 1.23 = 180.38, stored as 180.4.
struct StrutCase {
    std::int16_t reinfSize;
    double tnki;
    int member;
    double length;
    double allowable;
};

class StrutTest : public BracingFixture, public ::testing::WithParamInterface<StrutCase> {};

TEST_P(StrutTest, LengthSlendernessAndAllowable)
{
    const StrutCase& c = GetParam();
    d.NTBr = 3;
    d.Tnki = c.tnki;
    r.MinReinfSize = c.reinfSize;
    // CalcWale is not run here, so the wale depth and strut force are set by hand.
    r.Levels[1].WaleMember.H = 200;
    r.Levels[1].StrutForce = 300;
    r.TempForce = 20;
    CalcStrut(s, 1, c.member);
    const LevelResult& lv = r.Levels[1];
    EXPECT_DOUBLE_EQ(lv.StrutLength, c.length);
    EXPECT_DOUBLE_EQ(lv.StrutAllowable, c.allowable);
    EXPECT_DOUBLE_EQ(lv.StrutStress, 49.8);  // (300 + 20) × 10 / 64.28: the temperature force added
}

// Member 1: rz 4.99, A 64.28. The wale and the beam each take 2 × their depth in cm.
INSTANTIATE_TEST_SUITE_P(Cases, StrutTest,
                         ::testing::Values(StrutCase{0, 1.3, 1, 130 - 5 - 40 - 40, 210},         // l/r 9.02
                                           StrutCase{100, 3.0, 1, 300 - 10 - 40 - 40, 180.4},    // l/r 42.08
                                           StrutCase{125, 3.0, 1, 300 - 12.5 - 40 - 40, 181.0},  // l/r 41.58
                                           StrutCase{0, 5.0, 1, 500 - 5 - 80, 129.8}));          // l/r 83.17

TEST_F(BracingFixture, StrutSlendernessLimits)
{
    d.NTBr = 3;
    r.Levels[1].WaleMember.H = 0;
    r.BeamMember.H = 0;
    // l/r exactly 18 and 92 with rz 4.99: lengths 89.82 + 5 and 459.08 + 5.
    d.Tnki = 0.9482;
    CalcStrut(s, 1, 1);
    EXPECT_DOUBLE_EQ(r.Levels[1].StrutSlenderness, 18);
    EXPECT_DOUBLE_EQ(r.Levels[1].StrutAllowable, 210);
    d.Tnki = 4.6408;
    CalcStrut(s, 1, 1);
    EXPECT_DOUBLE_EQ(r.Levels[1].StrutSlenderness, 92);
    // The straight line still applies at exactly 92; the formula used above that limit would give
    // 118.7.
    EXPECT_DOUBLE_EQ(r.Levels[1].StrutAllowable, 119);  // 210 − 91.02
    d.Tnki = 8;
    CalcStrut(s, 1, 1);
    EXPECT_DOUBLE_EQ(r.Levels[1].StrutSlenderness, 159.32);  // (800 − 5) / 4.99
    EXPECT_DOUBLE_EQ(r.Levels[1].StrutAllowable, 56.1);      // 1,200,000 / (6700 + 159.32²) × 1.5
}

TEST_F(BracingFixture, FoundationConcrete)
{
    // The concrete carries the reaction of the last slot: 250 × 10 / 3600 = 0.694, rounded to
    // 0.69.
    r.LevelSlotCount = 3;
    r.Levels[3].Reaction = 250;
    d.KsCnT = 0.3;
    d.Lambda = 0.8;
    CalcFoundationConcrete(s);
    EXPECT_DOUBLE_EQ(r.ConcreteArea, 3600);  // 1.5 × 0.3 × 0.8 × 10000
    EXPECT_DOUBLE_EQ(r.ConcreteStress, 0.69);
    // A zero KsCnT makes the area 0, so the stress would be divided by zero.
    d.KsCnT = 0;
    EXPECT_THROW(CalcFoundationConcrete(s), platform::VbError);
}

}  // namespace
}  // namespace halvren
