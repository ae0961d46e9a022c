/*
 * Checks the boiling calculation against hand-derived values: first the chart lookup and the mean
 * submerged weight alone, then CheckBoiling for methods 1 and 2, the plan-shape variant and the
 * two-layer method 3. A test fills a RunFixture's input, passes its run to CheckBoiling and reads
 * r.Boiling and the message list. Required tip depths are measured from the surface, so they
 * include the 10 m excavation.
 */
#include "calc_fixture.h"
#include "dovrane/calc/boiling.h"

#include <gtest/gtest.h>

namespace dovrane {
namespace {

// Fixes water at 10 and the required safety factor at 1.2, so a layer of unit weight 19 counts as
// 9 when submerged. BoilMethod is left to the calling test.
void Ground(test::RunFixture& f, double h, double water, std::initializer_list<SoilLayer> layers)
{
    f.in.Structure.Depth = h;
    f.in.Structure.SuiiH = water;
    f.in.Structure.WaterPressureGamma = 10;
    f.in.Boiling.BiGw = 10;
    f.in.Boiling.BiFs = 1.2;
    test::SetLayers(f.in, layers);
}

TEST(Boiling, ChartValueEdges)
{
    const QString xs = QStringLiteral("0.10;0.20;0.30;0.44;0.59;1.05;2.20;9.00;32.0;60.0");
    const QString ys = QStringLiteral("0.50;0.49;0.48;0.47;0.46;0.43;0.39;0.30;0.20;0.15");
    struct Case {
        double x;
        double y;
    };
    // Between points the chart is linear: 46 lies halfway from 32 to 60, giving (0.20 + 0.15) / 2
    // = 0.175. Beyond either end the end value holds.
    for (const Case c : {Case{60.0, 0.15}, Case{75.0, 0.15}, Case{0.05, 0.50}, Case{0.10, 0.50}, Case{0.25, 0.485},
                         Case{0.20, 0.49}, Case{46.0, 0.175}}) {
        EXPECT_NEAR(ChartValue(c.x, 10, xs, ys), c.y, 1e-12) << c.x;
    }
    // Only the first n points count.
    EXPECT_NEAR(ChartValue(0.35, 3, xs, ys), 0.48, 1e-12);
}

TEST(Boiling, MeanSubmergedWeight)
{
    test::RunFixture f;
    // The layer bottoms lie at 12, 16 and 26 m. The mean starts at the 10 m excavation bottom, so
    // only 2 m of the first layer count.
    Ground(f, 10, 0, {test::Layer(12, 19, 0, 30), test::Layer(4, 17, 0, 30), test::Layer(10, 18, 0, 30)});
    EXPECT_DOUBLE_EQ(MeanSubmergedWeight(f.run, 11), 9);
    EXPECT_DOUBLE_EQ(MeanSubmergedWeight(f.run, 14), (2 * 9 + 2 * 7) / 4.0);
    EXPECT_DOUBLE_EQ(MeanSubmergedWeight(f.run, 40), (2 * 9 + 4 * 7 + 10 * 8) / 16.0);  // the last bottom ends it
}

TEST(Boiling, TerzaghiAndCriticalGradientFixedPoints)
{
    struct Case {
        std::int16_t method;
        double tip;
    };
    // hw = 5, γ' = 9, Fr = 1.2, γw = 10.
    for (const Case c : {Case{1, 10 + 1.2 * 5 * 10 / 18.0}, Case{2, 10 + 2.5 * (12 / 9.0 - 1)}}) {
        test::RunFixture f;
        Ground(f, 10, 5, {test::Layer(30, 19, 0, 30)});
        f.in.Boiling.BoilMethod = c.method;
        CheckBoiling(f.run);
        EXPECT_NEAR(f.r.Boiling.RequiredTipDepth, c.tip, 1e-9);
        EXPECT_DOUBLE_EQ(f.r.Boiling.GammaSub, 9);
        EXPECT_TRUE(f.Texts().empty());
    }
    // Two layers: the fixed point of the mean weight over the depth it gives.
    test::RunFixture f;
    // With embedment d the mean weight is (9 + 5(d − 1)) / d. Putting it into d = 60 / mean gives
    // 4 + 5d = 60, so d = 11.2 and the tip is at 21.2 m.
    Ground(f, 10, 0, {test::Layer(11, 19, 0, 30), test::Layer(30, 15, 0, 30)});
    f.in.Boiling.BoilMethod = 1;
    CheckBoiling(f.run);
    const double z = f.r.Boiling.RequiredTipDepth;
    EXPECT_NEAR(z, 10 + 1.2 * 10 * 10 / (2 * MeanSubmergedWeight(f.run, z)), 1e-9);
    EXPECT_GT(z, 11);
}

TEST(Boiling, PlanShape)
{
    test::RunFixture f;
    Ground(f, 10, 5, {test::Layer(40, 19, 0, 30)});
    f.in.Boiling.BoilMethod = 1;
    f.in.Boiling.KijoOn = true;
    f.in.Boiling.BiBreadth = 10;
    f.in.Boiling.BiLength = 20;
    CheckBoiling(f.run);
    const BoilingResult& b = f.r.Boiling;
    // At this embedment U = 1.7899 × 0.96602 × 1.57 × 50 / 4 = 33.93, and the soil weight 9 ×
    // 4.5245 = 40.72 is 1.2 times that.
    EXPECT_NEAR(b.RequiredTipDepth - 10, 4.5245, 0.0001);
    EXPECT_NEAR(b.Lambda1, 1.7899, 0.0001);
    EXPECT_NEAR(b.Lambda2, 0.96602, 0.00001);
    EXPECT_DOUBLE_EQ(b.Lambda12, b.Lambda1 * b.Lambda2);
    EXPECT_DOUBLE_EQ(b.WaterHeadPressure, 50);
    EXPECT_NEAR(b.U, b.Lambda12 * 1.57 * 50 / 4, 1e-12);
    EXPECT_GE(b.FsTip, 1.2);
    EXPECT_TRUE(f.Texts().empty());

    // A wide, shallow pit: λ1 is held at 1.5.
    test::RunFixture g;
    Ground(g, 10, 5, {test::Layer(40, 19, 0, 30)});
    g.in.DesignStandard = 2;  // the shape method always under standard 2
    g.in.Boiling.BoilMethod = 1;
    g.in.Boiling.BiBreadth = 100;
    g.in.Boiling.BiLength = 100;
    CheckBoiling(g.run);
    EXPECT_DOUBLE_EQ(g.r.Boiling.Lambda1, 1.5);
    EXPECT_LT(g.r.Boiling.Lambda1Unlimited, 1.5);
}

TEST(Boiling, BoundsAndMessages)
{
    // Water below the bottom: the warning once and no requirement.
    test::RunFixture a;
    Ground(a, 10, 12, {test::Layer(40, 19, 0, 30)});
    a.in.Boiling.BoilMethod = 1;
    CheckBoiling(a.run);
    CheckBoiling(a.run);
    EXPECT_EQ(a.Texts(), std::vector<QString>{QStringLiteral("ボイリングで水位が床付以下にあります。")});
    EXPECT_EQ(a.r.Boiling.RequiredTipDepth, 10);

    // Weightless ground: every method ends at the 30 m message instead of looping.
    for (std::int16_t method : {1, 2}) {
        for (bool shape : {false, true}) {
            test::RunFixture f;
            // Unit weight 10 less water 10 leaves nothing to resist the flow, so the search stops
            // 30 m below the 10 m bottom.
            Ground(f, 10, 5, {test::Layer(40, 10, 0, 30)});
            f.in.Boiling.BoilMethod = method;
            f.in.Boiling.KijoOn = shape;
            f.in.Boiling.BiBreadth = 10;
            f.in.Boiling.BiLength = 20;
            CheckBoiling(f.run);
            EXPECT_EQ(f.Texts(), std::vector<QString>{
                                     QStringLiteral("ボイリングで 30mまで計算しましたが、許容安全率に達しません。")});
            EXPECT_NEAR(f.r.Boiling.RequiredTipDepth, 40, 1e-9);
        }
    }

    // The plan-shape method needs the plan size.
    test::RunFixture b;
    Ground(b, 10, 5, {test::Layer(40, 19, 0, 30)});
    // Standard 2 alone brings in the plan shape here, without KijoOn. The message is recorded
    // before the throw and can still be read afterwards.
    b.in.DesignStandard = 2;
    b.in.Boiling.BoilMethod = 1;
    EXPECT_ANY_THROW(CheckBoiling(b.run));
    EXPECT_EQ(b.Texts(),
              std::vector<QString>{QStringLiteral("ボイリングの平面形状（幅・長さ）が入力されていません。")});
}

TEST(Boiling, TwoLayers)
{
    // A heavy, tight upper layer is enough alone: a passing note, not a fatal error.
    test::RunFixture a;
    Ground(a, 10, 2, {test::Layer(40, 19, 0, 30)});
    // The braces replace the whole struct, Ground's values included, and follow declaration order:
    // method 3, a 6 m upper layer and so on. A member inserted in the middle would shift the rest.
    a.in.Boiling = {3, 6, 10, 12, 9, 1e-5, 1e-4, 1.2, 0, 0, false};
    CheckBoiling(a.run);
    EXPECT_EQ(a.Texts(), std::vector<QString>{QStringLiteral("ボイリングは上層部だけで十分でした。")});
    EXPECT_EQ(a.msg.GetFatalErrorCount(), 0);
    EXPECT_EQ(a.msg.GetNoteCount(), 1);
    EXPECT_DOUBLE_EQ(a.r.Boiling.RequiredTipDepth, 16);

    // A light upper layer: the search goes deeper and stores the chart values of its last depth.
    test::RunFixture b;
    Ground(b, 10, 2, {test::Layer(40, 19, 0, 30)});
    b.in.Boiling = {3, 1, 10, 5, 9, 1e-4, 1e-5, 1.2, 0, 0, false};
    CheckBoiling(b.run);
    const BoilingResult& r = b.r.Boiling;
    const double d = r.RequiredTipDepth - 10;
    EXPECT_GT(d, 1);
    EXPECT_NEAR(r.Beta, 1 / d, 1e-12);
    // 0.1 is the ratio 1e-5 / 1e-4 of the two permeabilities, lower over upper; β is the share of
    // the 1 m upper layer in the embedment.
    const double n = 1 + r.Beta * (0.1 - 1);
    EXPECT_NEAR(r.AlphaPrime, 10 / d / n, 1e-12);
    EXPECT_NEAR(r.Xi, 1 / (2 * n), 1e-12);
    EXPECT_NEAR(r.HaPrime, 0.57 * r.Ha, 1e-12);
    EXPECT_GE(std::min(r.FsTip, r.FsBoundary), 1.2);
    EXPECT_EQ(b.msg.GetFatalErrorCount(), 0);

    // No upper layer: a clear message.
    test::RunFixture c;
    Ground(c, 10, 2, {test::Layer(40, 19, 0, 30)});
    c.in.Boiling = {3, 0, 10, 5, 9, 1e-4, 1e-5, 1.2, 0, 0, false};
    EXPECT_ANY_THROW(CheckBoiling(c.run));
}

}  // namespace
}  // namespace dovrane
