#include "calc_fixture.h"
#include "dovrane/calc/braced_embedment.h"
#include "dovrane/calc/run_calculation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dovrane {
namespace {

YaitaSection Sheet(double z, double a, double i)
{
    YaitaSection y;
    y.Name = QStringLiteral("test");
    y.Z = z;
    y.A = a;
    y.I = i;
    y.kind = QStringLiteral("N");
    return y;
}

// One strut at 1 m, excavation 5 m, sand γ = 18, φ = 30 (Ka 1/3, Kp 3), no water, standard 1 with CalRound
// off, so that every value can be derived by hand.
struct OneStageSheetPile : ::testing::Test, test::RunFixture
{
    OneStageSheetPile()
    {
        in.CalcMethod = kMethodBraced;
        in.WallKind = kWallSheetPile;
        in.DesignStandard = 1;
        in.Structure.Depth = 5;
        test::SetLayers(in, {test::Layer(20, 18, 0, 30)});
        in.StrutLevels = {{1, 0.5}};
        in.Apparent.GroundClass = 1;
        in.Wall = {};
        in.Wall.rz = 60;
        in.Wall.Ri = 45;
        in.Wall.SgmU = 180;
        in.Wall.TauU = 100;
        in.Wall.AllowableDisp = 10;
        in.Wall.KhKind = 1;
        in.Wall.Kh = 20000;
        in.Candidates.SheetPiles = {Sheet(500, 100, 8000), Sheet(1310, 191, 16400)};
        in.Members.Wall.Count = 2;
    }

    CalcOutcome Run() { return RunCalculation(in, opt, r, msg, memory); }
};

TEST_F(OneStageSheetPile, BalanceEmbedmentForcesSelectionAndDisplacement)
{
    const CalcOutcome outcome = Run();
    ASSERT_TRUE(outcome.Completed) << outcome.ErrorText.toStdString();
    const StageResult& s = r.Stages.at(0);
    // Moments about the strut (1 m): active ∫₁ʸ 6z(z − 1) dz = 2y³ − 3y² + 1; passive
    // ∫₅ʸ 54(z − 5)(z − 1) dz = 54(y³/3 − 3y² + 5y + 25/3). They balance at y = 6.9051.
    EXPECT_EQ(s.StrutDepth, 1);
    EXPECT_EQ(s.StageExcavationDepth, 5);
    EXPECT_NEAR(s.BalanceDepth, 6.905, 1e-9);
    // 1.2 × 1.905 = 2.286 is below the standard minimum 3.0 m.
    EXPECT_NEAR(s.RequiredEmbedment, 3.0, 1e-12);
    // Passive resultant 27(y − 5)² = 97.99 kN at 1 + 516.43 / 97.99 = 6.2701 m: 1.270 m below the bottom.
    EXPECT_NEAR(s.ComputedSupportDepth, 1.270, 1e-9);
    EXPECT_NEAR(s.VirtualSupportDepth, 1.270, 1e-9);
    EXPECT_EQ(s.SupportNote, QString());

    // Side pressure K = 0.6 − 0.02 × 5 = 0.5 on γ̄ = 18: 9z, less the passive 54(z − 5) below 5 m.
    // Load 108 + 22.5 = 130.5 kN, moment about the strut 264 + 97.5 = 361.5; span 5.27 m.
    const SectionForces& f = r.Forces.at(0);
    EXPECT_NEAR(f.MaxShear, 361.5 / 5.27, 0.05);           // virtual-support reaction 68.60
    EXPECT_NEAR(f.Resultant, 130.5 - 361.5 / 5.27, 0.05);  // strut reaction 61.90
    // Shear zero where 4.5(z² − 1) = 61.90: z = 3.8414, rounded to 3.841; M = 105.15 kN·m there.
    EXPECT_NEAR(f.MaxMomentDepth, 3.841, 1e-9);
    EXPECT_NEAR(f.MaxMoment, 105.15, 0.1);

    // 105.15e5 / (180 × 60) = 973.6 cm³ needs the second section: one restart, then confirmed.
    ASSERT_EQ(r.Passes.size(), 2u);
    EXPECT_EQ(r.Passes[0].StartCandidate, 1);
    EXPECT_EQ(r.Passes[0].EndCandidate, 2);
    EXPECT_EQ(r.Passes[1].StartCandidate, 2);
    EXPECT_EQ(r.Passes[1].EndCandidate, 2);
    EXPECT_EQ(r.ChosenCandidate, 2);
    EXPECT_FALSE(r.CheckFlags.StressSelectionFailed);
    EXPECT_NEAR(r.StressChecks[0].Sigma, f.MaxMoment * 1e5 / (1310 * 60), 1e-9);

    // δ1: W0 = 108 + 19.50 = 127.5 kN to 5.635 m, L = 463.5 cm, q = 275.1 N/cm, Ie = 7380 cm⁴:
    // 5 q L⁴ / (7.68e9 Ie) = 1.120 cm. δ2 = 127.5 / (4 × 0.02 × 100 × 127) = 0.125 cm.
    const DisplacementResult& d = r.Displacement;
    EXPECT_NEAR(d.L, 463.5, 1e-9);
    EXPECT_NEAR(d.q, 275.1, 0.1);
    EXPECT_NEAR(d.Delta1, 1.120, 0.002);
    EXPECT_NEAR(d.TwoDelta2, 2 * 0.125, 0.002);
    EXPECT_NEAR(d.Delta, 1.245, 0.003);

    // The single level takes the acting load from the surface down to the excavation bottom.
    ASSERT_EQ(r.SupportMembers.size(), 1u);
    EXPECT_NEAR(r.SupportMembers[0].Reaction, 4.5 * 25, 0.01);
    EXPECT_EQ(r.SupportMembers[0].ShareEndDepth, 5);
    EXPECT_EQ(r.Embedment.GoverningCase, 1);
    EXPECT_NEAR(r.Embedment.WallLength, 8.0, 1e-9);
    EXPECT_FALSE(outcome.CalcErrorFlag);
}

TEST_F(OneStageSheetPile, LayersEndingAboveTheBalanceAreReported)
{
    test::SetLayers(in, {test::Layer(5.5, 18, 0, 30)});
    const CalcOutcome outcome = Run();
    EXPECT_TRUE(outcome.Completed);  // the run goes on with the message
    const std::vector<QString> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("1段目切梁の釣合計算で土層が不足します。")),
              texts.end());
    EXPECT_EQ(r.Stages[0].BalanceDepth, kNotFound);
    EXPECT_EQ(msg.FatalCount(), 1);
    // The failed stage's 5 + 99 m never becomes the wall length.
    EXPECT_EQ(r.Embedment.GoverningCase, 0);
    EXPECT_EQ(r.Embedment.WallLength, 0);
}

}  // namespace
}  // namespace dovrane
