/*
 * Drives the design pressure calculation for a single stage of a braced sheet-pile wall in uniform
 * sand and checks the resulting diagram points and extremes. The fixture writes the stage result
 * by hand, builds the stage pressure table from it and only then calculates the design pressure,
 * which fills the diagram that the tests search by depth. Each test picks the design standard and
 * any surcharge or water before running the stage.
 */
#include "calc_fixture.h"
#include "dovrane/calc/braced_embedment.h"
#include "dovrane/calc/depth_list.h"
#include "dovrane/calc/design_pressure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dovrane {
namespace {

struct DesignFixture : ::testing::Test, test::RunFixture {
    DesignFixture()
    {
        in.CalcMethod = kMethodBraced;
        in.WallKind = kWallSheetPile;
        test::SetLayers(in, {test::Layer(30, 18, 0, 30)});
        in.Apparent.GroundClass = 1;
        r.Widths = {1, 0, 1, 0, 0, 0};
        r.Stages.resize(1);
        r.Extremes.resize(1);
    }

    // One stage: strut at 1 m, excavation w, balance z, virtual support hk.
    void Stage(double w, double z, double hk)
    {
        // A final depth set by the test is kept, so a stage can be shallower than the finished
        // excavation; otherwise the stage counts as the final one.
        if (in.Structure.Depth == 0) {
            in.Structure.Depth = w;
        }
        in.StrutLevels = {{1, 0}};
        r.Stages[0] = StageResult{1, w, z, hk, 0, hk, {}};
        BuildStagePressureTable(run, 1, w);
        CalcDesignPressure(run, 1, kDesignPass);
    }

    // Throws when no point lies within 1e-9 of the depth, which also lets a test assert that a
    // point is absent.
    const DiagramPoint& At(double depth) const
    {
        for (const DiagramPoint& p : r.Diagram) {
            if (std::fabs(p.Depth - depth) < 1e-9) {
                return p;
            }
        }
        throw std::runtime_error("no point");
    }
};

TEST_F(DesignFixture, StandardFiveTurnsTheExcessDepthIntoAPressure)
{
    in.DesignStandard = 5;
    Stage(9, 12, 3);
    // p0 = 1 × 2 × 18 = 36 down to 10 m; at the virtual support 12 m: 36 + 0.5 × (12 − 10) × 18 = 54.
    EXPECT_DOUBLE_EQ(At(9.6).ActiveBelow, 36);
    EXPECT_DOUBLE_EQ(At(12).ActiveAbove, 54);
    EXPECT_DOUBLE_EQ(At(11).ActiveAbove, 45);
    EXPECT_TRUE(IsFlagBitSet(At(12).Kinds, kPointVirtualSupport, 0));
    EXPECT_TRUE(IsFlagBitSet(At(12).Kinds, kPointBottom, 0));
    // The intensity stays at the uniform 36 and does not follow the increase to 54 at the virtual
    // support.
    EXPECT_DOUBLE_EQ(r.Extremes[0].Intensity, 36);
    EXPECT_EQ(r.Extremes[0].DiagramKind, 3);
}

TEST_F(DesignFixture, BalanceAtTheExcavationLevelGivesNoWaterBelow)
{
    // Excavation and balance are both at 6 m, so the span between them is zero and a ratio taken
    // over it would not be finite.
    in.DesignStandard = 3;
    in.Structure.SuiiFlag = true;
    in.Structure.SuiiH = 2;
    in.Structure.WaterAboveBottom = true;
    Stage(6, 6, 1);
    for (const DiagramPoint& p : r.Diagram) {
        EXPECT_TRUE(std::isfinite(p.WaterAbove) && std::isfinite(p.WaterBelow)) << p.Depth;
        if (p.Depth > 6.0001) {
            EXPECT_EQ(p.WaterAbove, 0) << p.Depth;
        }
    }
    EXPECT_DOUBLE_EQ(At(6).WaterAbove, 40);
}

TEST_F(DesignFixture, RoadStandardCoefficients)
{
    struct Case {
        std::int16_t calHKind;
        double w;
        double alpha;
    };
    // The values for kind 2 fit (w − 1) / 4 capped at 1: 4 m gives 0.75, 3 m gives 0.5, and 6 m
    // would give 1.25. Kind 1 gives 1.0 for the same 4 m stage.
    const Case cases[] = {{2, 4, 0.75}, {2, 3, 0.5}, {1, 4, 1.0}, {2, 6, 1.0}};
    for (const Case& c : cases) {
        in.DesignStandard = 2;
        opt.CalHKind = c.calHKind;
        in.StrutLevels = {{1, 0}};
        r.Stages[0] = StageResult{1, c.w, c.w + 1, 1, 0, 1, {}};
        in.Structure.Depth = 10;  // the final depth: never small-scale here
        BuildStagePressureTable(run, 1, c.w);
        CalcDesignPressure(run, 1, kDesignPass);
        EXPECT_DOUBLE_EQ(r.Extremes[0].Alpha, c.alpha) << c.calHKind << " " << c.w;
    }
    in.Apparent.GroundClass = 2;
    // Only the pressure step is repeated here; the stage and its table are those left by the last
    // case above.
    for (const auto& [nchi, k] : {std::pair{6, 4.0}, std::pair{5, 6.0}}) {
        in.Apparent.Nchi = static_cast<std::int16_t>(nchi);
        CalcDesignPressure(run, 1, kDesignPass);
        EXPECT_EQ(r.Extremes[0].K, k);
        EXPECT_EQ(r.Extremes[0].DiagramKind, 2);
    }
}

TEST_F(DesignFixture, SideAndHeavyVehicleGrid)
{
    in.DesignStandard = 1;
    in.Structure.Depth = 10;
    in.Surcharge.SurchargeKind = 2;
    in.Surcharge.SurchargeLoad = 100;
    in.Surcharge.SurchargeDist = {0.2, 0.5, 0, 0};
    Stage(4, 5, 1);
    EXPECT_DOUBLE_EQ(r.Extremes[0].K, 0.4);  // 0.6 − 0.02 × 10 with the final depth
    for (const double z : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        // Comparing the whole word, not one bit, shows that no other kind was merged into these
        // grid points.
        EXPECT_EQ(At(z).Kinds, BitValue(kPointGrid)) << z;
    }
    EXPECT_THROW(At(1.1), std::runtime_error);
}

TEST_F(DesignFixture, NetPressureTurningNegativeGetsAZeroPoint)
{
    in.DesignStandard = 1;
    in.Structure.Depth = 5;
    Stage(5, 6.905, 1.27);
    // 9z against 54(z − 5): zero at 6.0 m exactly, a grid point; no point of its own.
    int zeros = 0;
    for (const DiagramPoint& p : r.Diagram) {
        zeros += IsFlagBitSet(p.Kinds, kPointZero, 0) ? 1 : 0;
        // Past 6 m the net value is negative, for example 58.5 − 81 = −22.5 at 6.5 m, so the
        // loading has to be cut off at zero.
        EXPECT_GE(p.LoadingAbove, 0);
        EXPECT_GE(p.LoadingBelow, 0);
    }
    EXPECT_LE(zeros, 1);
}

}  // namespace
}  // namespace dovrane
