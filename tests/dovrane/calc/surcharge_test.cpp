#include "calc_fixture.h"
#include "dovrane/calc/surcharge.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dovrane {
namespace {

struct SurchargeFixture : ::testing::Test, test::RunFixture {
    SurchargeFixture()
    {
        in.CalcMethod = kMethodSelfStanding;
        test::SetLayers(in, {test::Layer(3, 18, 0, 30)});
    }

    void Vehicle()
    {
        in.Surcharge.SurchargeKind = 2;
        in.Surcharge.SurchargeLoad = 100;
        in.Surcharge.SurchargeDist = {0.2, 0.5, 0, 0};
        BuildHeavyVehicleTable(run, 100, 0.2, 0.5);
    }

    void Strip(double fw, double l1, double l2, double l3, double l4)
    {
        in.Surcharge.SurchargeKind = 3;
        in.Surcharge.SurchargeLoad = fw;
        in.Surcharge.SurchargeDist = {l1, l2, l3, l4};
    }
};

TEST_F(SurchargeFixture, HeavyVehicleValue)
{
    // K = 1/3: 100/3 / ((0.2 + 1)(0.5 + 2)) = 11.111.
    EXPECT_NEAR(HeavyVehiclePressure(run, 1, 1, 0, 100, 0.2, 0.5), 100.0 / 3 / 3, 1e-12);
    EXPECT_NEAR(HeavyVehiclePressure(run, 1, 1, 0.5, 100, 0.2, 0.5), 50.0 / 3, 1e-12);
}

TEST_F(SurchargeFixture, StripLoadLimitsAndParts)
{
    // A semi-infinite uniform strip at the wall gives Fw/2 with K = 1.
    Strip(30, 0, 0, 1e9, 0);
    EXPECT_NEAR(StripLoadPressure(run, 2, 1, 1), 15, 1e-6);
    EXPECT_EQ(StripLoadPressure(run, 0.0001, 1, 1), 0);
    // Rising and falling parts add to the flat part.
    const double flat = [&] {
        Strip(30, 1, 0, 2, 0);
        return StripLoadPressure(run, 2, 1, 1);
    }();
    Strip(30, 1, 1, 2, 1);
    EXPECT_GT(StripLoadPressure(run, 2, 1, 1), flat);
}

TEST_F(SurchargeFixture, HeavyVehicleGridIsARunningSum)
{
    Vehicle();
    const std::vector<SurchargeTableRow>& rows = r.Surcharge.Rows;
    ASSERT_GT(rows.size(), 14u);
    EXPECT_EQ(rows[0].Depth, -0.00000001);
    EXPECT_EQ(rows[0].Pressure, 0);
    EXPECT_EQ(rows[1].Depth, 0);
    EXPECT_EQ(rows[11].Depth, 0.9999999999999999);
    EXPECT_EQ(rows[12].Depth, 1.0999999999999999);
    EXPECT_EQ(rows[13].Depth, 1.0999999999999999 + 0.2);
    EXPECT_EQ(rows.back().Depth, 3);  // the layer bottom closes the table
    EXPECT_EQ(r.Surcharge.PeakSurchargeRow, 2);
    EXPECT_NEAR(r.Surcharge.PeakSurcharge, 100.0 / 3 / 0.1, 1e-9);
}

TEST_F(SurchargeFixture, TableStopsAtTwoHundredRows)
{
    test::SetLayers(in, {test::Layer(100, 18, 0, 30)});
    Vehicle();
    EXPECT_EQ(r.Surcharge.Rows.size(), static_cast<std::size_t>(kMaxSurchargeRows));
    // Below the table the pressure is still computed.
    EXPECT_GT(GetJousaiPressure(run, 80, 0, true), 0);
}

TEST_F(SurchargeFixture, NoTableWithoutLoad)
{
    in.Surcharge.SurchargeKind = 2;
    BuildHeavyVehicleTable(run, 0, 0.2, 0.5);
    EXPECT_TRUE(r.Surcharge.Rows.empty());
    EXPECT_EQ(GetJousaiPressure(run, 1, 0, true), 0);
}

TEST_F(SurchargeFixture, StrutsAndLayerBoundariesInTheStripTable)
{
    in.CalcMethod = kMethodBraced;
    test::SetLayers(in, {test::Layer(1.5, 18, 0, 30), test::Layer(1.5, 18, 0, 30), test::Layer(0.2, 18, 0, 30)});
    in.StrutLevels = {{0.5, 0.5}, {1.5, 0.3}};
    Strip(20, 1, 0, 5, 0);
    BuildStripLoadTable(run);
    std::vector<double> depths;
    for (const SurchargeTableRow& row : r.Surcharge.Rows) {
        depths.push_back(row.Depth);
    }
    // Strut 1 at 0.5 and its stage bottom 1.0 are rows; strut 2 at the layer bottom 1.5 is not a row of
    // its own; layer 1's bottom gets a second row with layer 2, layer 2's does not (2 + 1 is not below 3).
    const std::vector<double> expected{-0.00000001, 0,   0.2, 0.4, 0.5, 0.6, 0.8, 1.0, 1.2, 1.4, 1.5,
                                       1.5,         1.6, 1.8, 2.0, 2.2, 2.4, 2.6, 2.8, 3.0, 3.2};
    ASSERT_EQ(depths.size(), expected.size());
    for (std::size_t i = 0; i < depths.size(); ++i) {
        EXPECT_NEAR(depths[i], expected[i], 1e-9) << i;
    }
}

TEST_F(SurchargeFixture, ResultantCountsOnlyTheRangeBelowItsTop)
{
    Vehicle();
    const BlockResultant whole = SurchargeResultant(run, 0, 1, 2, 2);
    // Cut at a tabulated depth the parts add up; the ends take the exact pressure.
    const BlockResultant part = SurchargeResultant(run, 0, 1, 2, 0.7);
    const BlockResultant upper = SurchargeResultant(run, 0, 1, 1.3, 1.3);
    EXPECT_GT(whole.Force, 0);
    EXPECT_NEAR(part.Force + upper.Force, whole.Force, 1e-9);
    EXPECT_NEAR(part.Moment + upper.Moment, whole.Moment, 1e-9);
    EXPECT_EQ(SurchargeResultant(run, 0, 1, 2, 0.0001).Force, 0);
}

TEST(FukaMoment, ByDistance)
{
    SurchargeInput s;
    s.SurchargeLoad = 10;
    s.SurchargeDist = {1, 2, 3, 2};
    // Mr = 2·10/2·(1 + 4/3) = 23.333; Mf = 3·10·(3 + 1.5) = 135; falling = 2·10/2·(6 + 2/3) = 66.667.
    EXPECT_NEAR(CalcFukaMoment(s, 100), 23.0 + 1.0 / 3 + 135 + 66.0 + 2.0 / 3, 1e-9);
    EXPECT_EQ(CalcFukaMoment(s, 0.5), 0);
    EXPECT_NEAR(CalcFukaMoment(s, 2), 10.0 / 2 * 1 / 2 * (1 + 2.0 / 3), 1e-12);
    EXPECT_NEAR(CalcFukaMoment(s, 4), 23.0 + 1.0 / 3 + 10 * 1 * 3.5, 1e-9);
}

}  // namespace
}  // namespace dovrane
