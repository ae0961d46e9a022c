/*
 * Runs the whole calculation through ExecuteCalc and checks what it leaves in the result record r.
 * Check mode works with the members entered in the input, while selection mode searches the
 * catalogue lists and reports failing members in the returned outcome. The tests shape an oval or
 * circular shaft, then look at its rings, beams, levels, concrete and diagram count. A cancelled
 * job, an overflow or an unlisted member ends the run with a VbError.
 */
#include "calc_fixture.h"
#include "halvren/calc/execute_calc.h"

#include <gtest/gtest.h>

namespace halvren {
namespace {

struct DriverFixture : ::testing::Test {
    CalcCatalogue catalogue = test::SmallCatalogue();
    OptionSettings o = test::Options(true);
    PlateCalcResults r;

    ShaftInputData Oval(int beams, double overhang, bool concrete = false)
    {
        ShaftInputData d = test::BaseShaft(1, 9.5);
        d.ConSjF = concrete;
        d.NTBr = static_cast<std::int16_t>(beams);
        d.Chki = 3.0 + 1.5 * (beams - 1);
        d.HariL = overhang;
        test::SetZones(d, {{4.5, 2.7}, {9.0, 3.2}});
        test::SetLevels(d, 3, catalogue.verticalBeams(3), catalogue.hSections(3), catalogue.hSections(3));
        return d;
    }
};

TEST_F(DriverFixture, CircularShaftGivesRingsOnly)
{
    ShaftInputData d = test::BaseShaft(2, 10);
    d.PlateZoneCount = 2;
    d.PtLoc[1] = 5;
    d.PtLoc[2] = 12;  // below the lining bottom: checked there
    d.ptt[2] = 4.0;
    ExecuteCalc(kCheckMode, d, o, catalogue, r);
    EXPECT_EQ(r.LevelSlotCount, 0);
    EXPECT_EQ(r.MinReinfSize, 0);
    EXPECT_EQ(r.ReinforcedZoneCount, 0);
    EXPECT_EQ(r.BeamSpacing, 0);
    EXPECT_EQ(r.MaxMoment, 0);
    // PtLoc counts from 1 and Rings from 0, so the second zone appears as Rings[1], held at 10 -
    // 0.5 = 9.5.
    EXPECT_DOUBLE_EQ(r.Rings[1].Depth, 9.5);
    EXPECT_GT(r.Rings[0].CriticalPressure, 0);
    EXPECT_GT(r.Rings[1].Pressure, r.Rings[0].Pressure);
    EXPECT_EQ(r.Rings[2].Pressure, 0);
    EXPECT_EQ(r.DiagramCount, 0);
}

TEST_F(DriverFixture, ReinforcedZonesCountAndGiveTheSmallestDepth)
{
    ShaftInputData d = test::BaseShaft(2, 10);
    d.PlateZoneCount = 3;
    d.PtLoc[1] = 3;
    d.ptt[2] = 3.2;
    d.PtLoc[2] = 6;
    d.Hky[2] = test::Spec(catalogue.reinforcement(3));
    d.Pich[2] = 1.0;
    d.ptt[3] = 3.2;
    d.PtLoc[3] = 9.5;
    d.Hky[3] = test::Spec(catalogue.reinforcement(2));
    d.Pich[3] = 0.5;
    ExecuteCalc(kCheckMode, d, o, catalogue, r);
    // Zone 1 has no reinforcement and must not pull the smallest size down to 0; of 150 and 125
    // the smaller counts.
    EXPECT_EQ(r.MinReinfSize, 125);
    EXPECT_EQ(r.ReinforcedZoneCount, 2);
    EXPECT_EQ(r.Rings[0].ReinfI, 0);
    // The 125 section has 839, and a pitch of 0.5 turns that into 839 / 0.5 = 1678.
    EXPECT_DOUBLE_EQ(r.Rings[2].ReinfI, 1678);
}

TEST_F(DriverFixture, OvalCheckRunFillsEveryPart)
{
    for (int beams = 2; beams <= 7; ++beams) {
        ShaftInputData d = Oval(beams, beams == 2 ? 0.0 : 0.3, true);
        // Two beams without overhang need no wale, so blank wale entries must not fail as members
        // missing from the list.
        if (beams == 2) {
            for (int j = 1; j <= 3; ++j) {
                d.HR[j] = MemberSpec{};
            }
        }
        const CalcOutcome outcome = ExecuteCalc(kCheckMode, d, o, catalogue, r);
        EXPECT_TRUE(outcome.AllMembersPass());
        EXPECT_EQ(r.LevelSlotCount, 4) << beams;
        EXPECT_GT(r.Rings[1].Moment, 0);
        EXPECT_EQ(r.BeamMember.H, 300);
        EXPECT_TRUE(r.BeamMember.Lease);  // lease list, KIND "B"
        EXPECT_GT(r.BeamStress, 0);
        EXPECT_GT(r.ConcreteStress, 0);
        EXPECT_EQ(r.DiagramCount, static_cast<std::int16_t>(r.Diagram.size()));
        for (int j = 1; j <= 3; ++j) {
            const LevelResult& level = r.Levels[static_cast<std::size_t>(j)];
            EXPECT_EQ(level.StrutMember.H, 300);
            EXPECT_GT(level.StrutStress, 0);
            if (beams == 2) {
                EXPECT_EQ(level.WaleMember.H, 0);
                EXPECT_DOUBLE_EQ(level.StrutForce, level.Reaction);
            } else {
                EXPECT_EQ(level.WaleMember.H, 300);
                EXPECT_GT(level.WaleStress, 0);
            }
        }
    }
}

TEST_F(DriverFixture, SelectionTakesTheFirstPassingMember)
{
    ShaftInputData d = Oval(3, 0.3, true);
    d.DoatK = 0.2;
    test::SetLevels(d, 4, catalogue.verticalBeams(3), catalogue.hSections(3), catalogue.hSections(3));
    const CalcOutcome outcome = ExecuteCalc(kSelectionMode, d, o, catalogue, r);
    EXPECT_TRUE(outcome.AllMembersPass());
    EXPECT_EQ(r.Rings[0].Pressure, 0);  // the rings are not checked
    EXPECT_DOUBLE_EQ(r.Rings[0].Depth, 4.5);
    EXPECT_EQ(r.ConcreteArea, 0);  // nor the foundation concrete
    EXPECT_LE(r.BeamStress, r.BeamAllowable);
    // The entered beam is the 300 section, so 200 shows that the search began at the head of the
    // list and not at the input.
    EXPECT_EQ(r.BeamMember.H, 200);
    for (int j = 1; j <= 4; ++j) {
        const LevelResult& level = r.Levels[static_cast<std::size_t>(j)];
        EXPECT_LE(level.WaleStress, level.WaleAllowable);
        EXPECT_LE(level.StrutStress, level.StrutAllowable);
    }
}

TEST_F(DriverFixture, SelectionWithoutPassingMemberKeepsTheLastAndSaysSo)
{
    ShaftInputData d = Oval(4, 0.3);
    d.Dpth = 30;
    // The last zone has to move with Dpth, or it would end far above the new lining bottom at 30 -
    // 0.5.
    d.PtLoc[2] = 29.5;
    test::SetLevels(d, 2, catalogue.verticalBeams(1), catalogue.hSections(1), catalogue.hSections(1));
    catalogue.SteelAllowable = 20;
    const CalcOutcome outcome = ExecuteCalc(kSelectionMode, d, o, catalogue, r);
    // ASSERT leaves the test when there is no shortfall, since calling front() on an empty
    // container is undefined.
    ASSERT_FALSE(outcome.AllMembersPass());
    EXPECT_EQ(outcome.shortfalls.front().member, SelectionShortfall::Member::VerticalBeam);
    EXPECT_EQ(r.BeamMember.H, 300);  // the last of the list
    EXPECT_GT(r.BeamStress, r.BeamAllowable);
    // Each candidate adds its diagram.
    EXPECT_EQ(r.DiagramCount, static_cast<std::int16_t>(r.Diagram.size()));
}

TEST_F(DriverFixture, OnlyTheMemberSearchesStepTheJob)
{
    struct Cancelled : platform::JobContext {
        // CancelRequested is const, so the counter has to be mutable. Its first call already
        // returns true, so a single query is enough to cancel.
        mutable int asked = 0;
        bool CancelRequested() const override { return ++asked > 0; }
    } job;
    const ShaftInputData d = Oval(4, 0.3);
    EXPECT_NO_THROW(ExecuteCalc(kCheckMode, d, o, catalogue, r, job));
    // Zero shows that check mode did not ask at all; this has to be read before the selection run
    // raises the count.
    EXPECT_EQ(job.asked, 0);
    try {
        ExecuteCalc(kSelectionMode, d, o, catalogue, r, job);
        FAIL();
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), platform::kErrUserCancel);
    }
}

TEST_F(DriverFixture, RoundingOptionChangesStoredValues)
{
    const ShaftInputData d = Oval(4, 0.3);
    o.CalRound = false;
    ExecuteCalc(kCheckMode, d, o, catalogue, r);
    const double rawMoment = r.Rings[0].Moment;
    const double rawRatio = r.ReactionRatioB;
    o.CalRound = true;
    ExecuteCalc(kCheckMode, d, o, catalogue, r);
    // A value already rounded to two decimals survives a second rounding unchanged, so exact
    // equality holds here.
    EXPECT_EQ(r.Rings[0].Moment, std::round(r.Rings[0].Moment * 100) / 100);
    EXPECT_NE(r.Rings[0].Moment, rawMoment);
    EXPECT_NEAR(r.ReactionRatioB, rawRatio, 1e-3);
}

TEST_F(DriverFixture, NumbersBeyondRangeEndTheRunInsteadOfReachingTheRecord)
{
    ShaftInputData d = Oval(4, 0.3);
    // 1e308 is still finite, but times a depth of 4.5 it passes the double limit of about 1.8e308
    // and becomes infinity without a C++ exception. The calculation has to detect this itself,
    // with rounding on or off.
    d.Gamma = 1e308;
    for (bool calRound : {false, true}) {
        o.CalRound = calRound;
        try {
            ExecuteCalc(kCheckMode, d, o, catalogue, r);
            FAIL();
        } catch (const platform::VbError& e) {
            EXPECT_EQ(e.number(), platform::kErrOverflow);
        }
    }
}

TEST_F(DriverFixture, EnteredMembersMissingFromTheListsAreRefused)
{
    ShaftInputData d = Oval(4, 0.3);
    d.KR[2].H = 999;
    EXPECT_THROW(ExecuteCalc(kCheckMode, d, o, catalogue, r), platform::VbError);
    // A fresh shaft for each case leaves one bad entry at a time, so the throw cannot come from
    // the previous one.
    d = Oval(4, 0.3);
    d.HR[1].H = 999;  // a needed wale
    EXPECT_THROW(ExecuteCalc(kCheckMode, d, o, catalogue, r), platform::VbError);
    d = Oval(4, 0.3);
    // 2.8 lies between the listed 2.7 and 3.2, so a near thickness must not be taken in its place.
    d.ptt[1] = 2.8;
    EXPECT_THROW(ExecuteCalc(kCheckMode, d, o, catalogue, r), platform::VbError);
}

}  // namespace
}  // namespace halvren
