#include "calc_fixture.h"
#include "dovrane/calc/braced_embedment.h"
#include "dovrane/calc/lagging.h"
#include "dovrane/calc/section_forces.h"
#include "dovrane/calc/run_calculation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dovrane {
namespace {

// One strut at 1 m, excavation 5 m, sand γ = 18, φ = 30 (Ka 1/3, Kp 3), no water, standard 1 with CalRound
// off, so that every value can be derived by hand.
struct OneStageSheetPile : ::testing::Test, test::RunFixture {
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
        in.Candidates.SheetPiles = {test::Sheet(500, 100, 8000), test::Sheet(1310, 191, 16400)};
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

TEST_F(OneStageSheetPile, SequentialDisplacement)
{
    in.Wall.ChikHeni = true;
    in.Wall.AllowableDisp = 1.3;
    ASSERT_TRUE(Run().Completed);
    ASSERT_EQ(r.SequentialRows.size(), 2u);
    // First excavation to 1.5 m on the last diagram's points (0 … 1.4 m): P = 4.5 × 1.4² = 8.82 kN at
    // 1.4 × 2/3 m, h = 56.67 cm; β = (20 × 100 / 2e7 / 4 / 7380)^¼ = 0.0076291 cm⁻¹ (Chang).
    const auto& first = r.SequentialRows[0].Values;
    EXPECT_NEAR(first[0], 8820, 1e-6);
    EXPECT_NEAR(first[1], 56.6667, 1e-4);
    EXPECT_NEAR(first[2], 0.148431, 1e-5);
    EXPECT_NEAR(first[3], 0.252537, 1e-5);
    EXPECT_EQ(first[6], 20000);
    // The only stage: the point is mid-span (G = 2.3175 m); c = q L⁴ / (24 E I) with W = 127.50 kN on
    // 463.5 cm; δ = 0.3125c + rk / 2 + u1 / 2 = 1.3197 cm.
    const auto& stage = r.SequentialRows[1].Values;
    EXPECT_NEAR(stage[3], 4.635 / 2, 1e-12);
    EXPECT_NEAR(stage[4], 3.58402, 1e-4);
    EXPECT_NEAR(stage[2], 1.31972, 1e-4);
    EXPECT_NEAR(first[4], 0.250989 / 2, 1e-5);
    EXPECT_EQ(Texts().back(), QStringLiteral("鋼矢板の変位量が許容値以上 1.32cm ≧1.30 cm"));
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
    EXPECT_EQ(msg.GetFatalErrorCount(), 1);
    // The failed stage's 5 + 99 m never becomes the wall length.
    EXPECT_EQ(r.Embedment.GoverningCase, 0);
    EXPECT_EQ(r.Embedment.WallLength, 0);
}

}  // namespace
}  // namespace dovrane

namespace dovrane {
namespace {

HBeamSection Beam(std::int16_t id, std::int16_t h, std::int16_t b, double tw, double tf, double iy, double zy,
                  double w = 100)
{
    HBeamSection s;
    s.ID = id;
    s.h = h;
    s.b = b;
    s.WT = tw;
    s.FT = tf;
    s.iy = iy;
    s.zy = zy;
    s.w = w;
    return s;
}

// The sheet-pile ground and strut with a soldier-pile wall: H-300×300 at 1.5 m, full flange widths below
// the bottom, timber lagging σa = 13.5 N/mm².
struct OneStageSoldierPile : OneStageSheetPile {
    OneStageSoldierPile()
    {
        in.WallKind = kWallSoldierPile;
        in.SoldierPile.KuiPich = 1.5;
        in.SoldierPile.ShdKHb = 100;
        in.SoldierPile.JudKHb = 100;
        in.SoldierPile.YkyitSgm = 13.5;
        in.SoldierPile.YkyitTau = 1.05;
        in.Candidates.SheetPiles.clear();
        in.Candidates.HBeams = {Beam(1, 300, 300, 10, 15, 20400, 1360)};
        in.Members.Wall.Count = 1;
    }
};

TEST_F(OneStageSoldierPile, BalanceForcesAndLagging)
{
    const CalcOutcome outcome = Run();
    ASSERT_TRUE(outcome.Completed) << outcome.ErrorText.toStdString();
    EXPECT_DOUBLE_EQ(r.Widths.UpperWidth, 1.5);
    const StageResult& s = r.Stages.at(0);
    // Moments about the strut: 1.5 × 176 = 264 above the bottom, then 0.3 × (2y³ − 3y² − 175) against
    // 0.3 × 54(y³/3 − 3y² + 5y + 25/3): y = 8.0964.
    EXPECT_NEAR(s.BalanceDepth, 8.096, 1e-9);
    EXPECT_NEAR(s.RequiredEmbedment, 1.2 * 3.096, 1e-9);
    EXPECT_NEAR(s.VirtualSupportDepth, 2.064, 1e-9);  // no limit under standard 1 without GesKaso
    // The diagram ends at the bottom: 13.5z per pile from the strut to 5 m: 162 kN, 396 kN·m; L = 6.064.
    const SectionForces& f = r.Forces.at(0);
    EXPECT_NEAR(f.MaxShear, 396 / 6.064, 0.01);
    EXPECT_NEAR(f.Resultant, 162 - 396 / 6.064, 0.01);
    EXPECT_NEAR(f.MaxMomentDepth, 3.915, 1e-9);
    EXPECT_NEAR(f.MaxMoment, 168.78, 0.1);
    // Web 0.85 × 300 × 10 = 2550 mm²: τ = 96.70e3 / 2550 = 37.9; σ = 168.8e3 / 1360 = 124.1.
    EXPECT_NEAR(r.StressChecks[0].Tau, (162 - 396 / 6.064) * 1000 / 2550, 0.05);
    EXPECT_NEAR(r.StressChecks[0].Sigma, f.MaxMoment * 1000 / 1360, 1e-9);
    EXPECT_EQ(r.StressChecks[0].SigmaA, 210);
    // Reactions are per metre of wall: 13.5z / 1.5 over 0..5 m = 112.5 kN/m.
    EXPECT_NEAR(r.SupportMembers[0].Reaction, 112.5, 0.01);

    // Lagging: w = 9z kN/m², span 1.2 m; tm(w) = √(60/13.5 · w · 1.44/8) reaches 3.0 cm at w = 11.25
    // (1.25 m), 4.5 cm at 25.31 (2.8125 m) and 6.0 cm at the bottom (w = 45).
    ASSERT_EQ(r.Lagging.size(), 3u);
    EXPECT_NEAR(r.Lagging[0].Loc, 1.25, 1e-9);
    EXPECT_EQ(r.Lagging[0].T, 3.0);
    EXPECT_NEAR(r.Lagging[1].Loc, 2.8125, 1e-9);
    EXPECT_EQ(r.Lagging[1].T, 4.5);
    EXPECT_NEAR(r.Lagging[2].Loc, 5.0, 1e-9);
    EXPECT_EQ(r.Lagging[2].T, 6.0);
    EXPECT_NEAR(r.Lagging[2].Tm, 6.0, 1e-9);
    EXPECT_EQ(r.Lagging[2].Ts, -999999);
}

// The sheet-pile case as an SMW wall with cores every 0.9 m: the same forces per metre, per core × 0.9.
struct OneStageSmw : OneStageSheetPile {
    OneStageSmw()
    {
        in.WallKind = kWallSmw;
        in.Smw.SMWSakkouKei = 850;
        in.Smw.HoleSpan = 450;
        in.Smw.CoreSpacing = 0.9;
        in.Smw.SMWWari = 2;
        in.Smw.SoilSgm = 0.5;
        in.Smw.SoilTau = 0.1;
        in.Candidates.SheetPiles.clear();
        in.Candidates.HBeams = {Beam(11, 400, 300, 10, 16, 20000, 400), Beam(12, 400, 300, 10, 16, 38700, 1980)};
        in.Members.Wall.Count = 2;
        in.InsertableCores = {{11, 20}, {12, 20}};
    }
};

TEST_F(OneStageSmw, CoresPerSpacingAndSoilCement)
{
    const CalcOutcome outcome = Run();
    ASSERT_TRUE(outcome.Completed) << outcome.ErrorText.toStdString();
    EXPECT_NEAR(r.Stages[0].BalanceDepth, 6.905, 1e-9);
    // 105.15 × 0.9 × 1000 / 400 = 236.6 > 210: the second core, 47.8 N/mm².
    EXPECT_EQ(r.ChosenCandidate, 2);
    EXPECT_NEAR(r.StressChecks[0].Sigma, r.Forces[0].MaxMoment * 0.9 * 1000 / 1980, 1e-9);
    EXPECT_NEAR(r.StressChecks[0].Tau, r.Forces[0].MaxShear * 0.9 * 1000 / (0.85 * 400 * 10), 1e-9);
    EXPECT_EQ(r.Embedment.InsertableCoreLength, 20);
    EXPECT_NEAR(r.Embedment.CoreWeight, 100 * 8.0 / 0.9 / 1000, 1e-12);
    // ω = 9 × 5 = 45 kN/m at the bottom; ℓ2 = 600 mm; de1 = √(850²/4 − 300²/4) + 200 = 597.65 mm.
    const double de1 = std::sqrt(850.0 * 850 / 4 - 300.0 * 300 / 4) + 200;
    EXPECT_NEAR(r.SoilCement.Tau1, 45 * 600 / 2 / (1000 * de1), 1e-9);
    EXPECT_NEAR(r.SoilCement.Tau2, 45 * 450 / 2 / (1000 * (std::sqrt(850.0 * 850 / 4 - 450.0 * 450 / 4) + 200)), 1e-9);
    EXPECT_NEAR(r.SoilCement.Sigma, 2 * 45 * 600 / 2 / (1000 * 300.0), 1e-9);
    EXPECT_EQ(r.SoilCement.Outcome, 0);
    // The values the chapter prints are those the stresses came from.
    EXPECT_NEAR(r.SoilCement.Omega, 45, 1e-9);
    EXPECT_NEAR(r.SoilCement.L2, 600, 1e-9);
    EXPECT_EQ(r.SoilCement.L3, 450);
    EXPECT_NEAR(r.SoilCement.De1, de1, 1e-9);
    EXPECT_NEAR(r.SoilCement.Q1, 45 * 600 / 2, 1e-9);
    EXPECT_NEAR(r.SoilCement.Q2, 45 * 450 / 2, 1e-9);
    EXPECT_NEAR(r.SoilCement.N, 45 * 600 / 2, 1e-9);
}

TEST_F(OneStageSmw, CoreNotInsertableAddsToAStressFailure)
{
    // One weak core that is insertable: the stress failure stays (it was cleared by the insertion check).
    in.Candidates.HBeams.pop_back();
    in.Members.Wall.Count = 1;
    ASSERT_TRUE(Run().Completed);
    EXPECT_TRUE(r.CheckFlags.StressSelectionFailed);
    EXPECT_EQ(Texts().back(), QStringLiteral("親杭Ｈ鋼の断面が決定できません。"));
}

TEST_F(OneStageSmw, CoreTooShortMovesOnAndFails)
{
    in.InsertableCores = {{11, 20}, {12, 6}};
    ASSERT_TRUE(Run().Completed);
    ASSERT_EQ(r.Passes.size(), 2u);
    EXPECT_FALSE(r.Passes[1].CoreInsertable);
    EXPECT_EQ(r.ChosenCandidate, 2);
    EXPECT_EQ(r.Embedment.InsertableCoreLength, 6);
    EXPECT_TRUE(r.CheckFlags.StressSelectionFailed);
}

TEST_F(OneStageSmw, ListedCoresMissingFromTheInsertionTableAreDropped)
{
    in.Members.Wall.SelType = 2;
    in.InsertableCores = {{12, 20}};
    FilterSmwCandidates(in, msg);
    ASSERT_EQ(in.Candidates.HBeams.size(), 1u);
    EXPECT_EQ(in.Members.Wall.Count, 1);
    EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("★ 芯材指定部材 H-400×300×10×16 は使用できません。")});
}

}  // namespace
}  // namespace dovrane

namespace dovrane {
namespace {

TEST(Lagging, GroupingKeepsTheThickerBoard)
{
    test::RunFixture f;
    f.in.DesignStandard = 1;
    f.in.Structure.Depth = 1.0;
    f.in.Surcharge.SurchargeKind = 2;
    // Per pile at 1.5 m spacing: 10 kN/m² (3.0 cm boards) down to 0.2 m, then 30 kN/m² (6.0 cm).
    const auto point = [](double depth, double above, double below) {
        DiagramPoint p;
        p.Depth = depth;
        p.LoadingAbove = above * 1.5;
        p.LoadingBelow = below * 1.5;
        return p;
    };
    f.r.Diagram = {point(0, 0, 10), point(0.2, 10, 30), point(1.0, 30, 0)};
    DesignLagging(f.run, 300, 1.5, 13.5, 1.05);
    ASSERT_EQ(f.r.LaggingPrinted.size(), 2u);
    EXPECT_EQ(f.r.LaggingPrinted[0].T, 3.0);
    EXPECT_EQ(f.r.LaggingPrinted[1].T, 6.0);
    // The 0.2 m zone joins the next one; the grouped zone needs the 6.0 cm board, not 3.0.
    ASSERT_EQ(f.r.Lagging.size(), 1u);
    EXPECT_EQ(f.r.Lagging[0].Loc, 1.0);
    EXPECT_EQ(f.r.Lagging[0].T, 6.0);

    // Without a concentrated or strip surcharge nothing is grouped.
    f.in.Surcharge.SurchargeKind = 1;
    DesignLagging(f.run, 300, 1.5, 13.5, 1.05);
    EXPECT_EQ(f.r.Lagging.size(), 2u);
}

}  // namespace
}  // namespace dovrane

namespace dovrane {
namespace {

TEST(SectionForces, NoLoadBelowTheStrutAndAZeroShearPoint)
{
    test::RunFixture f;
    f.in.StrutLevels = {{1, 0}};
    f.r.Stages = {StageResult{1, 5, 6, 1, 1, 1, {}}};
    f.r.Forces.resize(1);
    f.r.Diagram.resize(4);
    for (std::size_t i = 0; i < 4; ++i) {
        f.r.Diagram[i].Depth = 2.0 * static_cast<double>(i);
    }
    CalcStageSectionForces(f.run, 1);
    EXPECT_EQ(f.r.Forces[0].Resultant, 0);
    EXPECT_EQ(f.r.Forces[0].MaxShear, 0);
    EXPECT_EQ(f.r.Forces[0].MaxMoment, 0);
    EXPECT_EQ(f.r.Diagram.size(), 4u);  // no maximum-moment point inserted

    // A stage without a balance point is left alone.
    f.r.Stages[0].VirtualSupportDepth = kNotFound;
    f.r.Forces[0].MaxMoment = 7;
    CalcStageSectionForces(f.run, 1);
    EXPECT_EQ(f.r.Forces[0].MaxMoment, 7);
}

}  // namespace
}  // namespace dovrane
