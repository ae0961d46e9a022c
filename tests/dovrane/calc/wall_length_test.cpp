/*
 * Checks how the wall length is rounded and which requirement decides it. DecideWallLength
 * compares the stages, heaving and boiling held in the fixture's results, rounds the length up and
 * records the governing case and the runner-up. One test calls it repeatedly on the same fixture,
 * so settings from an earlier step stay in force until a later step resets them.
 */
#include "calc_fixture.h"
#include "dovrane/calc/wall_length.h"

#include <gtest/gtest.h>

namespace dovrane {
namespace {

TEST(WallLength, RoundUpToStep)
{
    struct Case {
        double length;
        std::int16_t step;
        double expected;
    };
    // The last case is 0.1 * 3, slightly above 0.3 in binary; without a tolerance it would be
    // rounded up to 0.4.
    const Case cases[] = {{12.3, 0, 12.3},  {12.301, 1, 12.31}, {12.3, 2, 12.3}, {12.31, 2, 12.35}, {12.31, 3, 12.4},
                          {12.01, 4, 12.5}, {12.5, 4, 12.5},    {12.01, 5, 13},  {0.1 * 3, 3, 0.3}};
    for (const Case& c : cases) {
        EXPECT_NEAR(RoundUpToStep(c.length, c.step), c.expected, 1e-9) << c.length << " " << c.step;
    }
}

struct DecideFixture : ::testing::Test, test::RunFixture {
    DecideFixture()
    {
        in.CalcMethod = kMethodBraced;
        in.DesignStandard = 1;
        in.StrutLevels = {{1, 0.5}, {3, 0.5}};
        // A stage needs its second value plus its fifth: 3.5 + 3.0 = 6.5 m for the first and 9.0 +
        // 3.0 = 12.0 m for the second. YtRound 4 rounds up in steps of 0.5 m.
        r.Stages = {StageResult{1, 3.5, 5, 1, 3.0, 1, {}}, StageResult{3, 9.0, 11, 1, 3.0, 1, {}}};
        r.Extremes.resize(2);
        r.Forces.resize(2);
        opt.YtRound = 4;
    }
};

TEST_F(DecideFixture, StagesHeavingAndBoiling)
{
    DecideWallLength(run);
    EXPECT_EQ(r.Embedment.GoverningCase, 2);  // the last stage needs 12.0 m
    EXPECT_EQ(r.Embedment.WallLength, 12.0);
    EXPECT_EQ(r.Embedment.VerticalScale, 12);  // Int(150 / 12)

    in.Boiling.BoilMethod = 1;
    r.Boiling.RequiredTipDepth = 14.2;
    DecideWallLength(run);
    EXPECT_EQ(r.Embedment.GoverningCase, 20);
    EXPECT_EQ(r.Embedment.WallLength, 14.5);
    EXPECT_EQ(r.Embedment.SecondCase, 2);
    EXPECT_EQ(r.Embedment.SecondLength, 12.0);

    in.WallKind = kWallSmw;  // the cores stay, the soil-cement wall takes the boiling depth
    DecideWallLength(run);
    EXPECT_EQ(r.Embedment.GoverningCase, 2);
    EXPECT_EQ(r.Embedment.WallLength, 12.0);
    EXPECT_EQ(r.Embedment.SecondCase, 20);
    EXPECT_EQ(r.Embedment.SecondLength, 14.5);

    in.WallKind = kWallSheetPile;
    // Boiling has to be switched off, as its 14.2 m is still in the results and would govern over
    // heaving.
    in.Boiling.BoilMethod = 0;
    in.Heaving.HeavMethod = 1;
    in.Heaving.HvAntiF = true;
    r.Heaving.RequiredTipDepth = 13;
    r.Heaving.Nb = 3.14;  // the stability number exempts the check
    DecideWallLength(run);
    EXPECT_EQ(r.Embedment.GoverningCase, 2);
    r.Heaving.Nb = 3.15;
    DecideWallLength(run);
    EXPECT_EQ(r.Embedment.GoverningCase, 10);
    EXPECT_EQ(r.Embedment.WallLength, 13.0);
}

TEST_F(DecideFixture, ShortWallsAndFailedStages)
{
    r.Stages = {StageResult{1, 1.0, 1.5, 0.2, 1.0, 0.2, {}}, StageResult{3, 1.5, 99, 99, 99, 99, {}}};
    DecideWallLength(run);
    EXPECT_EQ(r.Embedment.GoverningCase, 1);  // the failed stage's 1.5 + 99 never governs
    EXPECT_EQ(r.Embedment.WallLength, 2.0);
    EXPECT_EQ(r.Embedment.VerticalScale, 60);  // 150 / 2 = 75, capped
}

}  // namespace
}  // namespace dovrane
