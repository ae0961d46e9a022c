#include "calc_fixture.h"
#include "dovrane/calc/heaving.h"
#include "dovrane/calc/run_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dovrane {
namespace {

// A braced wall in one clay: strut at x0, excavation at h, rows of 1 m down to the soil's bottom.
void ClayWall(test::RunFixture& f, double x0, double h, double soilBottom, double gamma, double c)
{
    f.in.CalcMethod = kMethodBraced;
    f.in.Structure.Depth = h;
    f.in.StrutLevels = {{x0, 0}};
    test::SetLayers(f.in, {test::Layer(soilBottom, gamma, c, 0, 2)});
    f.r.Stages.resize(1);
    f.r.PressureTable.clear();
    for (double z = 1; z <= soilBottom + 1e-9; z += 1) {
        PressureRow row;
        row.BottomDepth = z;
        row.Thickness = 1;
        row.Layer = 1;
        row.ActiveWidth = row.PassiveWidth = 1;
        f.r.PressureTable.push_back(row);
    }
    PressureRow sentinel = f.r.PressureTable.back();
    sentinel.BottomDepth = kSentinelDepth;
    f.r.PressureTable.push_back(sentinel);
}

// Above the excavation the circle meets the back side only; below it both sides.
double UniformClayFs(double x0, double h, double r, double gamma, double c)
{
    const double thetaH = std::asin(std::min((h - x0) / r, 1.0));
    return c * (thetaH + 2 * (std::numbers::pi / 2 - thetaH)) / (gamma * h / 2);
}

TEST(Heaving, CircleSafetyFactorOfUniformClay)
{
    test::RunFixture f;
    ClayWall(f, 2, 10, 30, 16, 30);
    f.r.Heaving.Overburden = 160;
    for (double r : {8.5, 12.0, 17.5, 25.0}) {
        EXPECT_NEAR(CalcHeavingFs(f.run, r), UniformClayFs(2, 10, r, 16, 30), 1e-9) << r;
    }
    // A uniform surcharge adds q·r²/2 to the driving moment.
    f.in.Surcharge.SurchargeKind = 1;
    f.in.Surcharge.JousaiW = 10;
    EXPECT_NEAR(CalcHeavingFs(f.run, 12.0), UniformClayFs(2, 10, 12.0, 16, 30) * 160 / 170, 1e-9);
}

TEST(Heaving, Method1FindsTheCircleOfTheRequiredFactor)
{
    // Without CalRound the factors are compared unrounded; the search still narrows onto the circle.
    for (bool calRound : {true, false}) {
        test::RunFixture f;
        f.opt.CalRound = calRound;
        ClayWall(f, 2, 10, 30, 16, 30);
        f.in.Heaving = {1, 0, 0, 1.0, false, 0, 0};
        CheckHeaving(f.run);
        const HeavingResult& h = f.r.Heaving;
        SCOPED_TRACE(calRound);
        EXPECT_DOUBLE_EQ(h.Overburden, 160);
        EXPECT_EQ(h.Nb, 9999);
        EXPECT_NEAR(h.SafetyFactor, 1.0, 0.00001);
        // The first circle with Fs of 1.0: r = 8 / sin(π − 160 / 60).
        const double first = 8 / std::sin(std::numbers::pi - 160.0 / 60);
        EXPECT_NEAR(h.Radius, first, 0.002);
        EXPECT_NEAR(h.RequiredTipDepth, 2 + h.Radius, 1e-12);
        // The figure's depth: three times the circle's depth below the excavation, whole metres, against 20 m.
        EXPECT_DOUBLE_EQ(h.SearchDepth, std::min(20.0, std::floor(3 * (h.Radius - 8) - 0.001) + 1));
        EXPECT_EQ(f.msg.GetFatalErrorCount(), 0);
    }
}

TEST(Heaving, SearchDepthOfAShallowCircleIsMeasuredBelowTheExcavation)
{
    // c = 55: Fs reaches 1.2 at r = 8 / sin(π − 1.2 × 160 / 110) ≈ 8.124, 0.124 m below the excavation.
    // Three times that, in whole metres, is 1 m, raised to the 5 m the figure shows at least; adding the
    // excavation depth as well would give 11 m.
    test::RunFixture f;
    f.opt.CalRound = true;
    ClayWall(f, 2, 10, 30, 16, 55);
    f.in.Heaving = {1, 0, 0, 1.2, false, 0, 0};
    CheckHeaving(f.run);
    EXPECT_NEAR(f.r.Heaving.Radius, 8 / std::sin(std::numbers::pi - 1.2 * 160 / 110), 0.002);
    EXPECT_DOUBLE_EQ(f.r.Heaving.SearchDepth, 5);
}

TEST(Heaving, Method1GateStepCapAndFailure)
{
    // The stability number exempts the search.
    test::RunFixture a;
    ClayWall(a, 2, 10, 30, 16, 60);
    a.in.Heaving = {1, 0, 0, 1.2, true, 1, 0};
    CheckHeaving(a.run);
    EXPECT_NEAR(a.r.Heaving.Nb, 160.0 / 60, 1e-12);
    EXPECT_EQ(a.r.Heaving.NbCohesion, 60);
    EXPECT_EQ(a.r.Heaving.RequiredTipDepth, 0);

    // The input cohesion, and the uniform surcharge outside standard 2.
    test::RunFixture b;
    ClayWall(b, 2, 10, 30, 16, 60);
    b.in.Heaving = {1, 0, 0, 1.2, true, 2, 20};
    b.in.Surcharge.SurchargeKind = 1;
    b.in.Surcharge.JousaiW = 10;
    CheckHeaving(b.run);
    EXPECT_NEAR(b.r.Heaving.Nb, 170.0 / 20, 1e-12);

    // No cohesion below the excavation: the fatal message, and Nb over 1e-20.
    test::RunFixture c;
    ClayWall(c, 2, 10, 12, 16, 0);
    c.in.Heaving = {1, 0, 0, 1.2, true, 1, 0};
    CheckHeaving(c.run);
    EXPECT_EQ(c.Texts().front(), QStringLiteral("ヒービング安定数計算で床付け以下の粘着力が見つかりません。"));

    // Ground 40 m below the excavation is searched to 30 m; weak clay fails with the pair of messages.
    test::RunFixture d;
    ClayWall(d, 2, 10, 50, 16, 5);
    d.in.Heaving = {1, 0, 0, 1.2, false, 0, 0};
    CheckHeaving(d.run);
    EXPECT_EQ(d.r.Heaving.RequiredTipDepth, kNoTipDepth);
    EXPECT_EQ(d.r.Heaving.SearchDepth, 30);
    const std::vector<QString> texts = d.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], QStringLiteral("ヒービングで床付け以下 30.000 mまで検討しましたが"));
    EXPECT_EQ(texts[1], QStringLiteral("安全率 Fs > 1.20 となりません"));
    EXPECT_EQ(d.msg.Messages()[1].Code, kMsgContinuation);
    EXPECT_EQ(d.msg.GetFatalErrorCount(), 1);

    // The self-supporting method computes the stability number only.
    test::RunFixture e;
    ClayWall(e, 2, 10, 30, 16, 5);
    e.in.CalcMethod = kMethodSelfStanding;
    e.in.Heaving = {1, 0, 0, 1.2, true, 1, 0};
    CheckHeaving(e.run);
    EXPECT_GT(e.r.Heaving.Nb, 3.14);
    EXPECT_EQ(e.r.Heaving.RequiredTipDepth, 0);
}

// A stability number equal to the limit exempts the wall, in the search, the wall length and the report
// alike; without the check nothing is exempt.
TEST(Heaving, AStabilityNumberAtTheLimitExempts)
{
    struct Case {
        bool checked;
        double nb;
        bool exempt;
    };
    for (const Case& k : {Case{true, 2.5, true}, Case{true, 3.14, true}, Case{true, 3.1400001, false},
                          Case{false, 2.5, false}, Case{false, 9999, false}}) {
        HeavingInput in;
        in.HeavMethod = 1;
        in.HvAntiF = k.checked;
        HeavingResult r;
        r.Nb = k.nb;
        EXPECT_EQ(StabilityNumberExempts(in, r), k.exempt) << k.checked << " " << k.nb;
    }
}

TEST(Heaving, Method2AndTheMovedVirtualSupport)
{
    struct Case {
        double virtualSupport;
        double fsRequired;
        bool moved;
        double tip;
    };
    // a = 2, b = 10, H = 10, γ̄ = 18: Xo = √50, Fs = 2(30π + 2√800) / 180.
    const double xo = std::sqrt(50.0);
    const Case cases[] = {
        {3.0, 2.0, true, 20.0},      // Xo' = 5, embedment 10
        {3.0, 1.5, false, xo + 10},  // the safety factor suffices
        {7.5, 2.0, false, xo + 10},  // Xo above the virtual support
    };
    for (const Case& c : cases) {
        test::RunFixture f;
        f.opt.CalRound = true;
        ClayWall(f, 2, 10, 30, 18, 30);
        f.in.Heaving = {2, 2, 10, c.fsRequired, false, 0, 0};
        f.r.Stages[0].VirtualSupportDepth = c.virtualSupport;
        CheckHeaving(f.run);
        const HeavingResult& h = f.r.Heaving;
        EXPECT_DOUBLE_EQ(h.Overburden, 18);
        EXPECT_DOUBLE_EQ(h.SafetyFactor, 1.68);
        EXPECT_NEAR(h.Radius, xo, 1e-12);
        EXPECT_EQ(h.SupportMoved, c.moved);
        EXPECT_NEAR(h.RequiredTipDepth, c.tip, 1e-12);
        if (c.moved) {
            EXPECT_DOUBLE_EQ(h.XoPrime, 5.0);
            EXPECT_DOUBLE_EQ(f.r.Stages[0].VirtualSupportDepth, 5.0);
            EXPECT_DOUBLE_EQ(f.r.Stages[0].RequiredEmbedment, 10.0);
            EXPECT_EQ(f.r.Stages[0].SupportNote, QStringLiteral("ヒービングより"));
            const std::vector<QString> texts = f.Texts();
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_EQ(texts[0], QStringLiteral("ヒービング計算で Xo=7.071>3.000 かつ 1.68<2.00"));
            EXPECT_EQ(texts[1], QStringLiteral("仮想支持点＝Xo として再度断面計算を行ないます"));
            EXPECT_EQ(f.msg.GetNoteCount(), 1);
        } else {
            EXPECT_TRUE(f.Texts().empty());
        }
    }
    // Submerged rows add the unit weight of water to the mean.
    test::RunFixture g;
    ClayWall(g, 2, 10, 30, 18, 30);
    g.in.Structure.SuiiH = 4;
    g.in.Structure.SuiGamma1 = 10;
    g.in.Heaving = {2, 2, 10, 1.0, false, 0, 0};
    CheckHeaving(g.run);
    EXPECT_DOUBLE_EQ(g.r.Heaving.Overburden, 18 + 6 * 10 / 10.0);
}

TEST(Heaving, Method2WithoutGrowthStopsWithAMessage)
{
    test::RunFixture f;
    ClayWall(f, 2, 10, 30, 18, 30);
    f.in.Heaving = {2, 0, 10, 1.2, false, 0, 0};
    EXPECT_ANY_THROW(CheckHeaving(f.run));
    EXPECT_EQ(f.msg.GetFatalErrorCount(), 1);
}

}  // namespace
}  // namespace dovrane
