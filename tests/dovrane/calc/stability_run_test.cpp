/*
 * Drives one complete braced calculation and checks that its steps hand their results on to each
 * other. The fixture constructor fills the input and options, Run passes them with the result,
 * message and memory objects to RunCalculation, and the test then reads the results and the
 * messages. The heaving outcome is followed into the wall length, and the reaction of the strut
 * level into the wales, struts and corner brace.
 */
#include "calc_fixture.h"
#include "dovrane/calc/run_calculation.h"
#include "dovrane/calc/wall_length.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dovrane {
namespace {

// One strut at 1 m, excavation 5 m in sand over clay, the expressway heaving method, wales, struts and
// corner braces.
struct BracedWithSupports : ::testing::Test, test::RunFixture {
    BracedWithSupports()
    {
        in.CalcMethod = kMethodBraced;
        in.WallKind = kWallSheetPile;
        in.DesignStandard = 5;
        in.Structure.Depth = 5;
        test::SetLayers(in, {test::Layer(5, 18, 0, 30), test::Layer(25, 17, 40, 0, 2)});
        in.StrutLevels = {{1, 0.5}};
        in.Apparent.GroundClass = 1;
        in.Wall.rz = 60;
        in.Wall.Ri = 45;
        in.Wall.SgmU = 180;
        in.Wall.TauU = 100;
        in.Wall.AllowableDisp = 10;
        in.Wall.KhKind = 1;
        in.Wall.Kh = 20000;
        in.Candidates.SheetPiles = {test::Sheet(2270, 242, 38600)};
        in.Members.Wall.Count = 1;
        in.WaleCaseCount = 1;
        in.WaleCases[0] = {true, 2.0, 4.0};
        in.StrutCaseCount = 1;
        in.StrutCases[0] = {1, 8.0, 4.0, 4.0};
        in.CornerBrace = {true, 2.0, 2.8, 45};
        const HBeamSection h300 = test::HSection(300, 300, 10, 15, 118.4, 1360, 13.1, 7.51);
        const HBeamSection h400 = test::HSection(400, 400, 13, 21, 218.7, 3330, 17.5, 10.1);
        in.Supports.Wales = {h300, h400};
        in.Supports.Struts = {h300, h400};
        in.Supports.CornerBraces = {h300, h400};
        in.Heaving = {2, 2, 10, 3.0, false, 0, 0};
        opt.CalRound = true;
    }

    CalcOutcome Run() { return RunCalculation(in, opt, r, msg, memory); }
};

TEST_F(BracedWithSupports, MovedVirtualSupportGovernsAndSupportsAreDesigned)
{
    const CalcOutcome outcome = Run();
    // A run that did not complete ends the test here with its error text, since the later checks
    // read results that only a finished run provides.
    ASSERT_TRUE(outcome.Completed) << outcome.ErrorText.toStdString();
    // Xo = √((2 × 25 + 100) / 8); Fs far below 3: the support moves to Xo and the stage is recomputed.
    const double xo = std::sqrt(150.0 / 8);
    const HeavingResult& h = r.Heaving;
    EXPECT_TRUE(h.SupportMoved);
    EXPECT_NEAR(h.XoPrime, xo, 1e-12);
    // With xo = 4.330 the tip has to reach 14.330 m; the wall length below is that depth rounded
    // up by the YtRound step.
    EXPECT_NEAR(h.RequiredTipDepth, xo + 5 + 5, 1e-12);
    EXPECT_EQ(r.Embedment.GoverningCase, 10);
    EXPECT_DOUBLE_EQ(r.Embedment.WallLength, RoundUpToStep(xo + 10, opt.YtRound));
    const std::vector<QString> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("仮想支持点＝Xo として再度断面計算を行ないます")),
              texts.end());

    // Every support member kind was designed at the one level from its reaction.
    ASSERT_EQ(r.SupportMembers.size(), 1u);
    const StageSupportMembers& s = r.SupportMembers[0];
    EXPECT_GT(s.Reaction, 0);
    // Member numbers start at 1, so a value of at least 1 shows that a search has written its
    // choice.
    EXPECT_GE(s.WaleMember[0], 1);
    EXPECT_GE(s.StrutMember[0], 1);
    EXPECT_GE(s.CornerMember, 1);
    EXPECT_DOUBLE_EQ(s.Struts[0].W, std::round(s.Reaction / s.StrutCount[0] * 100) / 100);
    EXPECT_TRUE(s.Wales[0].BearingChecked);
    EXPECT_EQ(msg.GetFatalErrorCount(), 0);
}

}  // namespace
}  // namespace dovrane
