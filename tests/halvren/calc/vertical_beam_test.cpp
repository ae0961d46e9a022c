/*
 * Checks the vertical beam of an oval shaft: how lateral pressure becomes loads and reactions at
 * the support levels, and where each span has its largest moment. The order of calls matters:
 * clear the results, run the oval frame for its largest reaction, derive the level loads from it,
 * then solve the beam. Spans under a plain trapezoidal load are solved in closed form, and the
 * water case switches to bisection. Slot 0 of the levels is the lining top, which carries load but
 * is no support.
 */
#include "calc_fixture.h"
#include "halvren/calc/oval_frame.h"
#include "halvren/calc/vertical_beam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace halvren {
namespace {

TEST(TrapezoidMomentTest, UniformAndTriangularLoads)
{
    // The arguments are the distance from the moment point to the load, the loaded length, and the
    // intensity at the near and the far end. The last case is split into a rectangle and a
    // triangle.
    EXPECT_DOUBLE_EQ(TrapezoidMoment(0, 2, 3, 3), 6);   // 3·2 at 1 m
    EXPECT_DOUBLE_EQ(TrapezoidMoment(1, 2, 3, 3), 12);  // 3·2 at 2 m
    EXPECT_DOUBLE_EQ(TrapezoidMoment(1, 3, 0, 6), 27);  // 9 at 1 + 2 m
    EXPECT_DOUBLE_EQ(TrapezoidMoment(1, 3, 6, 0), 18);  // 9 at 1 + 1 m
    EXPECT_DOUBLE_EQ(TrapezoidMoment(0, 3, 2, 6), 2 * 3 * 1.5 + 4 * 1.5 * 2);
}

struct AllowableCase {
    bool reduce;
    double length;
    double expected;
    std::int16_t expectedCase;
    double expectedSlenderness;
};

// The ratio is the length over the flange width. Up to 4.5 the full 210 stays; 2.0 / 0.2 = 10
// gives 210 − 3.6 × (10 − 4.5) = 190.2; 30 is still reduced this way. Beyond 30 the allowable
// drops to 1e-20 with case −1, so practically any stress exceeds it.
class LateralBucklingTest : public ::testing::TestWithParam<AllowableCase> {};

TEST_P(LateralBucklingTest, ReducesByFlangeSlenderness)
{
    const AllowableCase& c = GetParam();
    const ShaftInputData d = test::BaseShaft(1, 10);
    OptionSettings o = test::Options(true);
    o.SgaDown = c.reduce;
    const CalcCatalogue catalogue = test::SmallCatalogue();
    PlateCalcResults r;
    const CalcSession s{d, o, catalogue, r};
    double slenderness = 0;
    // No row expects 9, so an output left unwritten shows.
    std::int16_t allowableCase = 9;
    EXPECT_DOUBLE_EQ(LateralBucklingAllowable(s, c.length, catalogue.verticalBeams(1), slenderness, allowableCase),
                     c.expected);
    EXPECT_EQ(allowableCase, c.expectedCase);
    EXPECT_DOUBLE_EQ(slenderness, c.expectedSlenderness);
}

// Flange 200 mm, σsa 210.
INSTANTIATE_TEST_SUITE_P(Cases, LateralBucklingTest,
                         ::testing::Values(AllowableCase{false, 6.0, 210, 0, 0}, AllowableCase{true, 0.9, 210, 1, 4.5},
                                           AllowableCase{true, 2.0, 190.2, 2, 10},
                                           AllowableCase{true, 6.0, 118.2, 2, 30},
                                           AllowableCase{true, 6.02, 1e-20, -1, 30.1}));

struct BeamFixture : ::testing::Test {
    ShaftInputData d = test::BaseShaft(1, 12);
    OptionSettings o = test::Options(true);
    CalcCatalogue catalogue = test::SmallCatalogue();
    PlateCalcResults r;
    CalcSession s{d, o, catalogue, r};

    void SetUp() override
    {
        test::SetLevels(d, 3, catalogue.verticalBeams(2), catalogue.hSections(1), catalogue.hSections(1));
    }
    void Loads()
    {
        ClearCalcResults(r);
        CalcOvalFrame(s);
        CalcLevelLoads(s);
    }
    // The loads per unit of frame reaction: each line load is the lateral pressure itself.
    void UnitLoads()
    {
        Loads();
        r.MaxReaction = 1;
        // The second run replaces the loads taken from the frame's own reaction. MaxReaction has
        // to be set after CalcOvalFrame, which writes it.
        CalcLevelLoads(s);
    }
};

// Pressure 0.5 × (18 z + 10) kN/m² at the levels 0.5 (lining top), 4.33, 8.17 and 12 m: 9.5, 43.97, 78.53 and
// 113. Level 1 takes the top span's area, 102.40, and 106.54 of the span below; level 2 128.66 + 172.39;
// level 3 194.39 of the span above.
TEST_F(BeamFixture, ReactionsCarryTheWholeLoad)
{
    UnitLoads();
    ASSERT_EQ(r.LevelSlotCount, 3);
    const double expected[] = {208.94, 301.05, 194.39};
    double load = 0;
    double reactions = 0;
    for (int i = 1; i <= r.LevelSlotCount; ++i) {
        const LevelResult& level = r.Levels[static_cast<std::size_t>(i)];
        const LevelResult& above = r.Levels[static_cast<std::size_t>(i - 1)];
        // A span's load is the mean of the intensities at its two ends times its length; for level
        // 1 the upper end is slot 0.
        load += (above.Load + level.Load) / 2 * level.Span;
        reactions += level.Reaction;
        EXPECT_DOUBLE_EQ(level.Reaction, expected[i - 1]) << i;
    }
    // Above level 1 the beam is a cantilever, so level 1 takes that whole span: (9.5 + 43.97) / 2
    // × 3.83 = 102.40.
    EXPECT_DOUBLE_EQ(r.Levels[1].ReactionAbove, 102.40);
    EXPECT_DOUBLE_EQ(r.Levels[1].ReactionBelow, 106.54);
    EXPECT_NEAR(reactions, load, 0.05);
    EXPECT_EQ(r.Levels[3].ReactionBelow, 0);
    EXPECT_DOUBLE_EQ(r.Levels[0].Depth, 0.5);
    EXPECT_DOUBLE_EQ(r.Levels[3].Depth, 12);
}

TEST_F(BeamFixture, ClosedFormAgreesWithBisection)
{
    Loads();
    // Called span by span like this, the beam is solved by bisection; CalcVerticalBeam below takes
    // the closed form for the same loads. Loads() in between clears the first set of results.
    CalcTopCantilever(s);
    double bisected[4][2] = {};
    for (int i = 2; i <= 3; ++i) {
        CalcBeamSpan(s, i);
        bisected[i][0] = r.Levels[static_cast<std::size_t>(i)].SpanMoment;
        bisected[i][1] = r.Levels[static_cast<std::size_t>(i)].SpanMomentPos;
    }
    Loads();
    CalcVerticalBeam(s, 2);
    for (int i = 2; i <= 3; ++i) {
        const LevelResult& level = r.Levels[static_cast<std::size_t>(i)];
        // A slope other than 0 shows that the closed form for a sloping load was used.
        EXPECT_NE(level.LoadSlope, 0);
        EXPECT_NEAR(level.SpanMoment, bisected[i][0], 0.005 * bisected[i][0] + 0.02) << i;
        EXPECT_NEAR(level.SpanMomentPos, bisected[i][1], 0.01) << i;
    }
    EXPECT_EQ(r.GoverningLevel, 3);
    EXPECT_DOUBLE_EQ(r.BeamMoment, r.Levels[3].SpanMoment);
    EXPECT_DOUBLE_EQ(r.BeamZ, 867);
}

TEST_F(BeamFixture, WaterSwitchesToBisectionWithBothBreakPoints)
{
    d.Dpth = 18;
    d.TpSpc = 0;
    d.PtLoc[1] = 18;
    d.SuiiF = true;
    d.SuiiH = 13;
    // The levels are spread again over the new depth, at 6, 12 and 18 m, so the lowest span holds
    // both the water level at 13 m and the 15 m limit.
    test::SetLevels(d, 3, catalogue.verticalBeams(2), catalogue.hSections(1), catalogue.hSections(1));
    Loads();
    CalcVerticalBeam(s, 2);
    for (int i = 1; i <= 3; ++i) {
        // The slope stays 0 on every level, including the upper spans that contain no break.
        EXPECT_EQ(r.Levels[static_cast<std::size_t>(i)].LoadSlope, 0);
    }
    auto has = [this](double depth) {
        return std::any_of(r.Diagram.begin(), r.Diagram.end(),
                           [depth](const DiagramPoint& p) { return std::fabs(p.Depth - depth) < 1e-12; });
    };
    EXPECT_TRUE(has(13));
    EXPECT_TRUE(has(15));
    EXPECT_EQ(r.DiagramCount, static_cast<std::int16_t>(r.Diagram.size()));
    EXPECT_GT(r.WaterLevelLoad, 0);
    // The level loads take both parts at the depth capped at 15 m: water (15 − 13) × 9.80665.
    UnitLoads();
    EXPECT_DOUBLE_EQ(r.Levels[3].WaterLoad, 19.61);
}

TEST_F(BeamFixture, ShortSpanHasFourPointsAndItsZeroShear)
{
    d.LevelCount = 2;
    d.Depth[1] = 2.0;
    d.Depth[2] = 2.25;
    d.Dpth = 2.75;
    Loads();
    CalcVerticalBeam(s, 1);
    ASSERT_EQ(r.DiagramCount, 20 + 5);  // cantilever of 2.0 m, then 0.25 m
    // Level depths count from the lining top, 0.5 m below ground, so this span runs from 2.5 to
    // 2.75 m. It gets points at 0, 1/4, 1/2 and the full length plus the one of zero shear: five
    // after the cantilever's 20.
    const double expected[] = {2.5, 2.5625, 2.625, 2.75};
    int found = 0;
    for (std::size_t k = 20; k < r.Diagram.size(); ++k) {
        for (double e : expected) {
            found += std::fabs(r.Diagram[k].Depth - e) < 1e-12 ? 1 : 0;
        }
    }
    EXPECT_EQ(found, 4);
}

TEST_F(BeamFixture, SingleLevelTakesTheCantilever)
{
    d.LevelCount = 1;
    // The one level sits at the shaft bottom, so the whole beam stands above it as a cantilever
    // and there is no span to solve.
    d.Depth[1] = d.Dpth - d.TpSpc;
    Loads();
    CalcVerticalBeam(s, 2);
    EXPECT_EQ(r.GoverningLevel, 1);
    EXPECT_GT(r.BeamMoment, 0);
    EXPECT_DOUBLE_EQ(r.BeamMoment, r.Levels[1].SpanMoment);
    EXPECT_GT(r.BeamStress, 0);
}

TEST_F(BeamFixture, FoundationConcreteAddsTheBottomSlot)
{
    d.ConSjF = true;
    d.LevelCount = 2;
    d.Depth[1] = 4;
    d.Depth[2] = 8;
    Loads();
    EXPECT_EQ(r.LevelSlotCount, 3);
    // The foundation concrete acts as a further support at the shaft bottom, which gives level 2 a
    // span beneath it and so a reaction from below.
    EXPECT_DOUBLE_EQ(r.Levels[3].Depth, 12);
    EXPECT_GT(r.Levels[2].ReactionBelow, 0);
}

// Surcharge only: 0.5 × 10 = 5 kN/m² at every depth, over the spans of 3.84 and 3.83 m: w l² / 8 at mid-span.
TEST_F(BeamFixture, UniformLoadInClosedFormPeaksAtMidSpan)
{
    d.Gamma = 0;
    UnitLoads();
    CalcVerticalBeam(s, 2);
    const struct {
        int level;
        double middle, moment;
    } spans[] = {{2, 1.92, 9.22}, {3, 1.915, 9.17}};
    for (const auto& span : spans) {
        const LevelResult& level = r.Levels[static_cast<std::size_t>(span.level)];
        // Here a slope of 0 means an even load, not bisection. The zero-shear equation loses its
        // squared term, and the peak is 5 × 3.84² / 8 = 9.22 at 3.84 / 2 = 1.92 m.
        EXPECT_EQ(level.LoadSlope, 0);
        EXPECT_NEAR(level.SpanMomentPos, span.middle, 0.002) << span.level;
        EXPECT_NEAR(level.SpanMoment, span.moment, 0.01) << span.level;
    }
}

TEST_F(BeamFixture, NoLevelIsRefused)
{
    d.LevelCount = 0;
    // The load step has to get through with no levels; the refusal belongs to the beam step.
    Loads();
    EXPECT_THROW(CalcVerticalBeam(s, 1), platform::VbError);
}

}  // namespace
}  // namespace halvren
