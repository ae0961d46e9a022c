/*
 * Runs the automatic plate design on a round shaft and checks the zones it lays from the lining
 * top downwards, for both kinds of search. The outcome tells three endings apart: complete,
 * stopped at the trial limit without an error, and failed with an error. Each test adjusts the
 * fixture's shaft or catalogue before the search starts. RingPasses recalculates a single ring
 * independently, to confirm that a zone boundary lies where the ring stops passing.
 */
#include "calc_fixture.h"
#include "halvren/calc/plate_auto_design.h"
#include "halvren/calc/ring_check.h"

#include <gtest/gtest.h>

#include <cmath>

namespace halvren {
namespace {

struct AutoDesignFixture : ::testing::Test {
    CalcCatalogue catalogue = test::SmallCatalogue();
    OptionSettings o = test::Options(true);
    ShaftInputData d = test::BaseShaft(2, 5.2);

    // A wide shaft with low allowable stresses: many short zones.
    void Weaken(double depth)
    {
        // The axial force grows with the radius and the critical pressure falls with its cube, so
        // a 6 m shaft uses up a plate at a small depth.
        d.Tnki = 6.0;
        d.Dpth = depth;
        catalogue.SteelAllowable = 60;
        catalogue.PlateAllowable = 60;
    }

    bool RingPasses(double depthBelowGround, int plate, int reinf, double spacing)
    {
        PlateCalcResults r;
        CalcSession s{d, o, catalogue, r};
        // Ring depths count from the lining top, so the offset TpSpc comes off the depth below
        // ground.
        RingAt(r, 1).Depth = depthBelowGround - d.TpSpc;
        CalcRing(s, 1, plate, reinf, spacing);
        // RingAt counts zones from 1 and the Rings array from 0; both name the same ring here.
        const RingResult& ring = r.Rings[0];
        // All three limits are strict, so a value equal to its limit fails.
        return ring.Pressure < ring.AllowBuckling && ring.PlateStress < catalogue.PlateAllowable &&
               ring.ReinfStress < catalogue.SteelAllowable;
    }
};

TEST_F(AutoDesignFixture, PassingBottomGivesOneZoneRoundedUpToHalfMetres)
{
    const AutoDesignOutcome outcome = PlateAutoDesign(d, o, catalogue, AutoDesignKind::WithPlateWidth, 2, 0);
    ASSERT_FALSE(outcome.error.has_value());
    EXPECT_TRUE(outcome.complete);
    ASSERT_EQ(outcome.zones.size(), 1u);
    EXPECT_DOUBLE_EQ(outcome.zones[0].bottom, 5.0);  // 4.7 m of lining
    EXPECT_DOUBLE_EQ(outcome.zones[0].length, 5.0);
    // Index 0 means a zone without reinforcement.
    EXPECT_EQ(outcome.zones[0].reinfIndex, 0);
}

TEST_F(AutoDesignFixture, LimitPositionCutsToMillimetresAtTheLimitDepth)
{
    d.Tnki = 6.0;
    d.Dpth = 14;
    const AutoDesignOutcome outcome = PlateAutoDesign(d, o, catalogue, AutoDesignKind::LimitPosition, 1, 0);
    ASSERT_FALSE(outcome.error.has_value()) << outcome.error->description().toStdString();
    ASSERT_TRUE(outcome.complete);
    ASSERT_GE(outcome.zones.size(), 2u);
    const AutoPlateZone& first = outcome.zones[0];
    EXPECT_EQ(first.reinfIndex, 0);
    EXPECT_NEAR(first.bottom * 1000, std::round(first.bottom * 1000), 1e-6);
    const double limit = first.bottom + d.TpSpc;
    // The bottom is cut to a whole millimetre, so the true limit lies within the next one; 2 mm
    // deeper leaves a margin and must fail.
    EXPECT_TRUE(RingPasses(limit, 1, 0, 0));
    EXPECT_FALSE(RingPasses(limit + 0.002, 1, 0, 0));
    // Then member 1 at 2.0 m, 1.5 m, …
    EXPECT_EQ(outcome.zones[1].reinfIndex, 1);
    EXPECT_DOUBLE_EQ(outcome.zones[1].spacing, 2.0);
    // Zones follow each other without gaps from the lining top, so a length is the distance from
    // the previous bottom.
    double previous = 0;
    for (const AutoPlateZone& zone : outcome.zones) {
        EXPECT_GT(zone.bottom, previous);
        EXPECT_NEAR(zone.length, zone.bottom - previous, 1e-12);
        previous = zone.bottom;
    }
    EXPECT_DOUBLE_EQ(outcome.zones.back().bottom, 13.5);  // the lining length, a whole half metre
}

TEST_F(AutoDesignFixture, PlateWidthKeepsBottomsOnWholePlates)
{
    d.Tnki = 6.0;
    d.Dpth = 14;
    const AutoDesignOutcome outcome = PlateAutoDesign(d, o, catalogue, AutoDesignKind::WithPlateWidth, 1, 2);
    ASSERT_FALSE(outcome.error.has_value());
    ASSERT_GE(outcome.zones.size(), 2u);
    EXPECT_NEAR(std::fmod(outcome.zones[0].bottom, 0.5), 0, 1e-9);
    for (std::size_t i = 1; i < outcome.zones.size(); ++i) {
        const AutoPlateZone& zone = outcome.zones[i];
        EXPECT_EQ(zone.reinfIndex, 2);  // restricted to member 2
        // The last zone is exempt: it ends with the lining and need not fall on a whole spacing.
        if (i + 1 < outcome.zones.size()) {
            const double steps = zone.length / zone.spacing;
            EXPECT_NEAR(steps, std::round(steps), 1e-6);
        }
    }
}

TEST_F(AutoDesignFixture, TrialLimitEndsTheSearchKeepingItsZones)
{
    Weaken(30);
    // With member 1 alone on a 30 m shaft the search stops at its trial limit. That is no error:
    // complete is false and the caller still gets the zones found.
    const AutoDesignOutcome outcome = PlateAutoDesign(d, o, catalogue, AutoDesignKind::LimitPosition, 1, 1);
    EXPECT_FALSE(outcome.error.has_value());
    EXPECT_FALSE(outcome.complete);
    EXPECT_FALSE(outcome.zones.empty());
}

TEST_F(AutoDesignFixture, RunningOutOfMembersFailsKeepingItsZones)
{
    // Three reinforcement members: after member 3 at 0.5 m there is none left.
    Weaken(15);
    const AutoDesignOutcome outcome = PlateAutoDesign(d, o, catalogue, AutoDesignKind::LimitPosition, 1, 0);
    // Unlike the trial limit, this ending sets an error, yet the zones already found stay in the
    // outcome.
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_FALSE(outcome.complete);
    ASSERT_EQ(outcome.zones.size(), 7u);
    EXPECT_EQ(outcome.zones.back().reinfIndex, 3);
    EXPECT_DOUBLE_EQ(outcome.zones.back().spacing, 0.5);
}

TEST_F(AutoDesignFixture, CancelEndsTheSearch)
{
    d.Tnki = 6.0;
    d.Dpth = 14;
    // Answers no three times and yes from the fourth question on, which cancels the search midway.
    // The counter is mutable because the override is const.
    struct CancelAfterThree : platform::JobContext {
        mutable int steps = 0;
        bool CancelRequested() const override { return ++steps > 3; }
    } job;
    const AutoDesignOutcome outcome = PlateAutoDesign(d, o, catalogue, AutoDesignKind::LimitPosition, 1, 0, job);
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.error->number(), platform::kErrUserCancel);
}

}  // namespace
}  // namespace halvren
