#include "calc_fixture.h"
#include "dovrane/calc/run_calculation.h"
#include "dovrane/calc/self_supporting_driver.h"
#include "dovrane/calc/self_supporting_embedment.h"
#include "dovrane/calc/self_supporting_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dovrane {
namespace {

// A cantilever sheet pile in sand γ = 18, φ = 30 (Ka 1/3, Kp 3), excavation 4 m, no water. Kh 10000 with
// I 16400 × 45 % gives βe = (10000 × 1.25e-9 / 7380)^¼ = 0.00642 cm⁻¹.
struct SelfStandingSheetPile : test::RunFixture {
    explicit SelfStandingSheetPile(std::int16_t standard)
    {
        in.CalcMethod = kMethodSelfStanding;
        in.WallKind = kWallSheetPile;
        in.DesignStandard = standard;
        in.Structure.Depth = 4;
        test::SetLayers(in, {test::Layer(20, 18, 0, 30)});
        in.Wall.rz = 60;
        in.Wall.Ri = 45;
        in.Wall.SgmU = 180;
        in.Wall.TauU = 100;
        in.Wall.SgmS = 140;
        in.Wall.TauS = 80;
        in.Wall.AllowableDisp = 3;
        in.Wall.KhKind = 1;
        in.Wall.Kh = 10000;
        in.Candidates.SheetPiles = {test::Sheet(1310, 191, 16400), test::Sheet(2270, 242, 38600)};
        in.Members.Wall.Count = 2;
        opt.CalRound = true;
    }

    CalcOutcome Run() { return RunCalculation(in, opt, r, msg, memory); }
};

TEST(SelfStandingBetaRule, EmbedmentByStandardAndOption)
{
    struct Case {
        std::int16_t standard;
        bool betaIKd;
        double embedment;
    };
    const Case cases[] = {
        {1, true, 4.893},  // π / 0.00642 × 0.01
        {6, true, 4.893},
        {2, true, 3.894},                                                // 2.5 / 0.00642 × 0.01
        {1, false, std::round(std::numbers::pi / 0.00525 * 10) / 1000},  // βf = (1.25e-5 / 16400)^¼ = 0.00525
    };
    for (const Case& c : cases) {
        SelfStandingSheetPile f(c.standard);
        f.opt.BetaIKd = c.betaIKd;
        const CalcOutcome outcome = f.Run();
        ASSERT_TRUE(outcome.Completed) << outcome.ErrorText.toStdString();
        SCOPED_TRACE(c.standard);
        EXPECT_DOUBLE_EQ(f.r.Displacement.BetaE, 0.00642);
        EXPECT_DOUBLE_EQ(f.r.Displacement.Beta, 0.00525);
        const StageResult& s = f.r.Stages.at(0);
        EXPECT_NEAR(s.RequiredEmbedment, c.embedment, 1e-9);
        EXPECT_EQ(s.ComputedSupportDepth, 0);
        EXPECT_EQ(s.StageExcavationDepth, 4);

        // Chang's beam under P = 6 × 4² / 2 = 48 kN at h = 4/3 m, always with βe.
        const SectionForces& fo = f.r.Forces.at(0);
        EXPECT_DOUBLE_EQ(fo.Resultant, 48);
        EXPECT_DOUBLE_EQ(fo.ResultantHeight, 1.333);
        EXPECT_EQ(fo.MaxShear, 0);
        const double b = 0.642;
        const double m = 1 + 2 * b * 1.333;
        const double lm = std::round(std::atan(1 / m) / b * 1000) / 1000;
        EXPECT_DOUBLE_EQ(fo.MaxMomentDepth, lm);
        EXPECT_NEAR(fo.MaxMoment, std::round(48 / (2 * b) * std::sqrt(m * m + 1) * std::exp(-b * lm) * 10) / 10, 1e-9);
        // No shear check under these standards: only bending decides, and the first candidate carries it.
        EXPECT_EQ(f.r.ChosenCandidate, 1);
        EXPECT_EQ(f.r.StressChecks[0].Q, 0);
    }
}

TEST(SelfStandingBalance, Standard5EmbedmentForcesAndDisplacement)
{
    SelfStandingSheetPile f(5);
    const CalcOutcome outcome = f.Run();
    ASSERT_TRUE(outcome.Completed) << outcome.ErrorText.toStdString();
    const StageResult& s = f.r.Stages.at(0);
    // Moments about y: active y³, passive 9(y − 4)³, so y = 4·9^⅓ / (9^⅓ − 1).
    const double c = std::cbrt(9.0);
    const double zo = 4 * c / (c - 1);
    EXPECT_NEAR(s.BalanceDepth, zo, 0.0006);
    // Below Zo the back-side passive 54z less the front-side active 6(z − 4) takes up R = 27(Zo − 4)² − 3Zo².
    const double rest = 27 * (zo - 4) * (zo - 4) - 3 * zo * zo;
    const double zd = (-1 + std::sqrt(1 + 4 * (rest / 24 + zo * zo + zo))) / 2;
    EXPECT_NEAR(s.ComputedSupportDepth, zd, 0.002);
    EXPECT_NEAR(s.RequiredEmbedment, 5.014, 1e-9);       // 1.2 × (8.178 − 4)
    EXPECT_NEAR(f.r.Embedment.WallLength, 9.014, 1e-9);  // the excavation's 4 m and the embedment

    // The cantilever: shear 3y² − 27(y − 4)² changes sign at 6 m, where M = 216 − 72.
    const SectionForces& fo = f.r.Forces.at(0);
    EXPECT_NEAR(fo.MaxMomentDepth, 6.0, 0.001);
    EXPECT_NEAR(fo.MaxMoment, 144.0, 0.1);
    EXPECT_NEAR(fo.MaxShear, std::round((27 * (zo - 4) * (zo - 4) - 3 * zo * zo) * 10) / 10, 0.15);
    // The grid point at 6 m already stands there: no point is inserted, and it carries the moment.
    EXPECT_EQ(std::count_if(f.r.Diagram.begin(), f.r.Diagram.end(),
                            [](const DiagramPoint& p) { return std::fabs(p.Depth - 6) <= 0.0001; }),
              1);
    const auto it = std::find_if(f.r.Diagram.begin(), f.r.Diagram.end(),
                                 [](const DiagramPoint& p) { return std::fabs(p.Depth - 6) <= 0.0001; });
    EXPECT_NEAR(it->Moment, 144, 0.1);
    EXPECT_NEAR(it->Shear, 0, 0.02);  // the split row takes its values at the unrounded balance depth
    // The point of action of P (4/3 m above the excavation level) is inserted.
    EXPECT_TRUE(std::any_of(f.r.Diagram.begin(), f.r.Diagram.end(),
                            [](const DiagramPoint& p) { return std::fabs(p.Depth - 2.667) <= 0.0001; }));

    // The first section is over 180 N/mm² (144 kN·m on 786 cm³): the pass is recomputed with the second.
    ASSERT_EQ(f.r.ChosenCandidate, 2);
    ASSERT_EQ(f.r.Passes.size(), 2u);
    const StressCheckResult& sc = f.r.StressChecks[0];
    EXPECT_EQ(sc.M, fo.MaxMoment);
    EXPECT_DOUBLE_EQ(sc.Sigma, 105.73);  // 144 kN·m on 2270 × 60 % = 1362 cm³
    EXPECT_DOUBLE_EQ(sc.Tau, 13.24);     // 192.3 kN on 242 × 60 % = 145.2 cm²

    // Displacement: (1 + βh)P/(2EIβ³), (1 + 2βh)P·H/(2EIβ²), Ph²(3H − h)/(6EI), β = βe.
    const DisplacementResult& d = f.r.Displacement;
    const double i = 17370;  // 38600 × 45 %
    const double beta = std::round(std::pow(1.25e-5 / i, 0.25) * 1e5) / 1e5;
    EXPECT_DOUBLE_EQ(d.BetaE, beta);
    const double p = 48000;
    const double hc = 133.3;
    const auto round2 = [](double v) { return std::round(v * 100) / 100; };
    EXPECT_DOUBLE_EQ(d.SelfStanding[kSelfDelta1], round2((1 + beta * hc) * p / (4e7 * i * beta * beta * beta)));
    EXPECT_DOUBLE_EQ(d.SelfStanding[kSelfDelta2], round2((1 + 2 * beta * hc) * p * 400 / (4e7 * i * beta * beta)));
    EXPECT_DOUBLE_EQ(d.SelfStanding[kSelfDelta3], round2(p * hc * hc * (1200 - hc) / (1.2e8 * i)));
    EXPECT_DOUBLE_EQ(d.SelfStanding[kSelfAllowable], 12);  // 400 cm × 3 %
    EXPECT_EQ(f.msg.GetFatalErrorCount(), 0);
}

TEST(SelfStandingSelection, LightSeriesAllowablesAndRankUp)
{
    // A light section is judged against SgmS: 48 kN·m-class moments need more than its modulus.
    SelfStandingSheetPile f(1);
    f.in.Candidates.SheetPiles = {test::Sheet(720, 191, 16400, "L"), test::Sheet(720, 191, 16400, "N")};
    const CalcOutcome outcome = f.Run();
    ASSERT_TRUE(outcome.Completed);
    const double m = f.r.Forces[0].MaxMoment;
    // M·1e5/σa/rz against Z: 140 fails and 180 passes at this moment.
    ASSERT_GT(m * 100000 / 140 / 60, 720);
    ASSERT_LE(m * 100000 / 180 / 60, 720);
    EXPECT_EQ(f.r.ChosenCandidate, 2);
    EXPECT_EQ(f.r.StressChecks[0].SigmaA, 180);

    // With HeniChng the wall ranks up while the displacement is over the allowable.
    for (bool rankUp : {false, true}) {
        SelfStandingSheetPile g(1);
        g.in.Wall.AllowableDisp = 0.5;
        g.opt.HeniChng = rankUp;
        const CalcOutcome o = g.Run();
        ASSERT_TRUE(o.Completed);
        EXPECT_EQ(g.r.ChosenCandidate, rankUp ? 2 : 1);
        EXPECT_GT(g.r.Displacement.SelfStanding[kSelfDelta], g.r.Displacement.SelfStanding[kSelfAllowable]);
        const std::vector<QString> texts = g.Texts();
        if (rankUp) {
            EXPECT_EQ(texts.back(), QStringLiteral("変位により矢板の断面が決定できません。"));
        } else {
            EXPECT_TRUE(texts.back().startsWith(QStringLiteral("変位量が許容値以上 ")));
        }
    }
}

TEST(SelfStandingBalance, WaterAboveTheExcavationPushesTheBalanceDown)
{
    SelfStandingSheetPile dry(5);
    ASSERT_TRUE(dry.Run().Completed);
    SelfStandingSheetPile wet(5);
    wet.in.Structure.SuiiH = 2;
    ASSERT_TRUE(wet.Run().Completed);
    const double zo = wet.r.Stages[0].BalanceDepth;
    EXPECT_GT(zo, dry.r.Stages[0].BalanceDepth);
    // The water difference (4 − 2) × 10 at the excavation level, falling to 0 at the balance point.
    EXPECT_DOUBLE_EQ(wet.r.Embedment.MaxWaterPressure, 20);
    const auto below = std::find_if(wet.r.Diagram.begin(), wet.r.Diagram.end(),
                                    [](const DiagramPoint& p) { return std::fabs(p.Depth - 5) <= 0.0001; });
    ASSERT_NE(below, wet.r.Diagram.end());
    EXPECT_NEAR(below->WaterAbove, 20 - 20 / (zo - 4) * 1, 1e-9);
    // Above the excavation the full head: 10 × (depth − 2).
    const auto above = std::find_if(wet.r.Diagram.begin(), wet.r.Diagram.end(),
                                    [](const DiagramPoint& p) { return std::fabs(p.Depth - 3) <= 0.0001; });
    ASSERT_NE(above, wet.r.Diagram.end());
    EXPECT_NEAR(above->WaterAbove, 10, 1e-9);
}

TEST(SelfStandingBalance, UnloadedPartOfARowAddsNoActiveBlock)
{
    // Stiff clay below the excavation: c = 100 keeps its active pressure negative down to 4 + 200/18 m, so
    // the balance lies in the unloaded part of the row. Active moment about y: 48y − 128 from the sand;
    // passive: 100t² + 3t³ with t = y − 4.
    SelfStandingSheetPile f(5);
    test::SetLayers(f.in, {test::Layer(4, 18, 0, 30), test::Layer(16, 18, 100, 0, 2)});
    const CalcOutcome outcome = f.Run();
    ASSERT_TRUE(outcome.Completed) << outcome.ErrorText.toStdString();
    double t = 1;
    for (int k = 0; k < 50; ++k) {
        t -= (100 * t * t + 3 * t * t * t - 48 * t - 64) / (200 * t + 9 * t * t - 48);
    }
    EXPECT_NEAR(f.r.Stages[0].BalanceDepth, 4 + t, 0.0006);
}

TEST(SelfStandingBalance, SoilRunningOutIsAReportedFailure)
{
    struct Case {
        double soil;
        const char* text;
    };
    // The balance lies at 7.703 m and the additional embedment ends at about 8.18 m.
    for (const Case c : {Case{6, "釣合計算で土層が不足します。"}, Case{8, "付加根入釣合計算で土層が不足します。"}}) {
        SelfStandingSheetPile f(5);
        test::SetLayers(f.in, {test::Layer(c.soil, 18, 0, 30)});
        const CalcOutcome outcome = f.Run();
        SCOPED_TRACE(c.soil);
        EXPECT_FALSE(outcome.Completed);
        EXPECT_FALSE(outcome.CalcCancelFlag);
        EXPECT_TRUE(outcome.CalcErrorFlag);
        EXPECT_EQ(f.Texts().back(), QString::fromUtf8(c.text));
        EXPECT_EQ(f.r.Stages[0].BalanceDepth, kNotFound);
        EXPECT_EQ(f.r.Stages[0].RequiredEmbedment, kNotFound);
    }
}

HBeamSection Pile(double zy, std::int16_t h, double tw, double tf)
{
    HBeamSection s;
    s.h = h;
    s.b = 300;
    s.WT = tw;
    s.FT = tf;
    s.zy = zy;
    return s;
}

TEST(SelfStandingSelection, ShearCheckByStandardAndWall)
{
    struct Case {
        std::int16_t wall;
        std::int16_t standard;
        double q;
        std::int16_t chosen;
    };
    // Bending passes on both candidates; the first fails in shear wherever shear is checked.
    const Case cases[] = {
        {kWallSheetPile, 1, 400, 1},   {kWallSheetPile, 2, 400, 1},   {kWallSheetPile, 6, 400, 1},
        {kWallSheetPile, 3, 400, 2},   {kWallSheetPile, 5, 400, 2},   {kWallSoldierPile, 1, 400, 1},
        {kWallSoldierPile, 6, 400, 1}, {kWallSoldierPile, 2, 400, 2}, {kWallSoldierPile, 4, 400, 2},
    };
    for (const Case& c : cases) {
        test::RunFixture f;
        f.opt.CalRound = true;
        f.in.CalcMethod = kMethodSelfStanding;
        f.in.WallKind = c.wall;
        f.in.DesignStandard = c.standard;
        f.in.Wall.rz = 100;
        f.in.Wall.SgmU = 180;
        f.in.Wall.TauU = 100;
        f.in.Candidates.SheetPiles = {test::Sheet(1000, 30, 10000), test::Sheet(1000, 300, 10000)};
        // Web areas (300 − 30) × 6 / 100 = 16.2 cm² and (300 − 30) × 20 / 100 = 54 cm².
        f.in.Candidates.HBeams = {Pile(1000, 300, 6, 15), Pile(1000, 300, 20, 15)};
        f.in.Members.Wall.Count = 2;
        f.r.Forces.resize(3);
        f.r.StressChecks.resize(1);
        f.r.Forces[0].MaxMoment = 100;
        f.r.Forces[0].MaxShear = c.q;
        std::int16_t candidate = 1;
        SelectSelfStandingSection(f.run, candidate);
        SCOPED_TRACE(testing::Message() << c.wall << " " << c.standard);
        EXPECT_EQ(candidate, c.chosen);
        EXPECT_FALSE(f.r.CheckFlags.StressSelectionFailed);
    }
}

TEST(SelfStandingSelection, SmwStressesAreThoseOfOneCore)
{
    test::RunFixture f;
    f.opt.CalRound = true;
    f.in.CalcMethod = kMethodSelfStanding;
    f.in.WallKind = kWallSmw;
    f.in.DesignStandard = 3;
    f.in.Smw.CoreSpacing = 0.6;
    f.in.Candidates.HBeams = {Pile(1000, 300, 10, 15)};
    f.in.Members.Wall.Count = 1;
    f.r.Forces.resize(3);
    f.r.StressChecks.resize(1);
    f.r.Forces[0].MaxMoment = -150;
    f.r.Forces[0].MaxShear = 80;
    std::int16_t candidate = 1;
    SelectSelfStandingSection(f.run, candidate);
    const StressCheckResult& s = f.r.StressChecks[0];
    EXPECT_DOUBLE_EQ(s.M, 150);  // per metre of wall
    EXPECT_DOUBLE_EQ(s.Q, 80);
    EXPECT_DOUBLE_EQ(s.Sigma, 90);   // 150 × 0.6 × 1000 / 1000
    EXPECT_DOUBLE_EQ(s.Tau, 17.78);  // 80 × 0.6 on (300 − 30) × 10 / 100 = 17.777…
    EXPECT_EQ(s.SigmaA, 210);
    EXPECT_EQ(s.TauA, 120);
}

TEST(SelfStandingBeta, SoldierPileWidthsAndEtaCap)
{
    struct Case {
        std::int16_t standard;
        double pitch;
        double etaBefore;
        double eta;
    };
    // B = 30 cm: η = pitch × 100 / B under standards 2 and 6, held at 4; 1.0 elsewhere.
    const Case cases[] = {{2, 1.5, 5.0, 4.0}, {6, 0.9, 3.0, 3.0}, {1, 1.5, 1.0, 1.0}};
    for (const Case& c : cases) {
        test::RunFixture f;
        f.opt.CalRound = true;
        f.in.CalcMethod = kMethodSelfStanding;
        f.in.WallKind = kWallSoldierPile;
        f.in.DesignStandard = c.standard;
        f.in.Structure.Depth = 3;
        test::SetLayers(f.in, {test::Layer(20, 18, 0, 30)});
        f.in.Wall.KhKind = 1;
        f.in.Wall.Kh = 20000;
        f.in.SoldierPile.KuiPich = c.pitch;
        f.in.SoldierPile.ShdKHb = 100;
        f.in.SoldierPile.JudKHb = 200;
        HBeamSection pile = Pile(1360, 300, 10, 15);
        pile.iy = 20400;
        f.in.Candidates.HBeams = {pile};
        f.in.Members.Wall.Count = 1;
        f.r.Stages.resize(1);
        f.r.Resultants.resize(3);
        f.r.Widths = SelfStandingCandidateWidths(f.in, 1);
        EXPECT_DOUBLE_EQ(f.r.Widths.UpperWidth, c.pitch);
        EXPECT_DOUBLE_EQ(f.r.Widths.LowerActiveWidth, 0.3);
        EXPECT_DOUBLE_EQ(f.r.Widths.LowerPassiveWidth, 0.6);
        EXPECT_DOUBLE_EQ(f.r.Widths.SideWidth, 0.3);
        CalcSelfStandingEmbedment(f.run, 1);
        const DisplacementResult& d = f.r.Displacement;
        SCOPED_TRACE(c.standard);
        EXPECT_DOUBLE_EQ(d.B, 30);
        EXPECT_DOUBLE_EQ(d.EtaBeforeCap, c.etaBefore);
        EXPECT_DOUBLE_EQ(d.Eta, c.eta);
        EXPECT_DOUBLE_EQ(d.BetaE, std::round(std::pow(20000 / 1000.0 * 30 / 2e5 / 100 / 4 / 20400, 0.25) * 1e5) / 1e5);
        // The passive rows below the excavation level carry the passive width of the candidate.
        EXPECT_DOUBLE_EQ(f.r.PressureTable.back().PassiveWidth, 0.6);
    }
}

}  // namespace
}  // namespace dovrane
