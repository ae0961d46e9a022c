/*
 * Checks the oval frame calculation against a two-beam case worked by hand, against the balance of
 * joints and supports for two to seven beams, and at its limits. Frame builds a shaft, runs
 * CalcOvalFrame and returns the results by value, so a test can compare several frames side by
 * side. The figures are for a unit line load: two beams 2 m apart give an end shear of 1. The
 * number of spans on a side is the beam count minus one, and symmetry leaves supports a to d to be
 * reported.
 */
#include "calc_fixture.h"
#include "halvren/calc/oval_frame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace halvren {
namespace {

PlateCalcResults Frame(int beams, double shortDiameter, double longDiameter, bool calRound = true)
{
    // The session works on these locals and writes into r, so they must all outlive the
    // CalcOvalFrame call; only r leaves the function.
    ShaftInputData d = test::BaseShaft(1, 10);
    d.NTBr = static_cast<std::int16_t>(beams);
    d.Tnki = shortDiameter;
    d.Chki = longDiameter;
    const OptionSettings o = test::Options(calRound);
    const CalcCatalogue catalogue = test::SmallCatalogue();
    PlateCalcResults r;
    CalcSession s{d, o, catalogue, r};
    CalcOvalFrame(s);
    return r;
}

TEST(OvalFrameTest, TwoBeamsByHand)
{
    // λ 2, R 1.5: C0 = −4/12, θa = −C0 / (2/λ + 10.558/(πR)), M0 = 10.558/(πR)·θa, H = 4M0/(πR).
    const PlateCalcResults r = Frame(2, 3.0, 5.0);
    EXPECT_DOUBLE_EQ(r.BeamSpacing, 2);
    EXPECT_DOUBLE_EQ(r.FixedEndMoment, -0.3333);
    EXPECT_DOUBLE_EQ(r.RotationA, 0.1029);
    EXPECT_DOUBLE_EQ(r.ArcEndMoment, 0.2305);
    EXPECT_DOUBLE_EQ(r.MomentA1, -0.2304);
    EXPECT_DOUBLE_EQ(r.ArcThrust, 0.1957);
    EXPECT_DOUBLE_EQ(r.ShearA1, 1);
    EXPECT_DOUBLE_EQ(r.ReactionA, 1.1957);
    EXPECT_DOUBLE_EQ(r.CrownMoment, 0.0631);  // the computed 0.06305 is stored just above the half
    EXPECT_DOUBLE_EQ(r.SpanMoment1, 0.2696);
    EXPECT_EQ(r.SpanMomentPos1, 0);
    EXPECT_DOUBLE_EQ(r.MaxSupportMoment, 0.2305);
    EXPECT_EQ(r.MaxSupportMomentAt, QStringLiteral("a"));
    EXPECT_DOUBLE_EQ(r.MaxMoment, 0.2696);
    EXPECT_DOUBLE_EQ(r.MaxReaction, 1.1957);
    EXPECT_EQ(r.MaxReactionAt, QStringLiteral("a"));
    // A single span has no inner supports, so these results must be exactly 0 and not merely
    // small.
    for (double unused : {r.MomentB1, r.MomentB2, r.MomentC2, r.MomentC3, r.MomentD3, r.ShearB1, r.ShearB2, r.ReactionB,
                          r.ReactionC, r.ReactionD, r.SpanMoment2, r.SpanMoment3, r.RotationB}) {
        EXPECT_EQ(unused, 0);
    }
}

struct FrameCase {
    int beams;
    double shortDiameter;
    double longDiameter;
};

class FrameEquilibriumTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameEquilibriumTest, JointsAndSupportsBalance)
{
    const FrameCase& c = GetParam();
    for (bool calRound : {true, false}) {
        const PlateCalcResults r = Frame(c.beams, c.shortDiameter, c.longDiameter, calRound);
        const int s = c.beams - 1;
        const double lam = r.BeamSpacing;
        // With rounding on, a balance can miss by about a last digit: the two-beam case gives
        // 0.2305 − 0.2304 = 0.0001. Unrounded results must balance to 1e-9.
        const double tol = calRound ? 5e-4 : 1e-9;
        // The half ring and the straight side hold the joint a in balance, the spans each inner joint.
        EXPECT_NEAR(r.ArcEndMoment + r.MomentA1, 0, tol);
        if (s >= 3) {
            EXPECT_NEAR(r.MomentB1 + r.MomentB2, 0, tol);
        }
        if (s >= 5) {
            EXPECT_NEAR(r.MomentC2 + r.MomentC3, 0, tol);
        }
        // The reactions of one straight side carry its load plus the thrust of both half rings.
        double side = 2 * r.ReactionA;
        // Supports mirror about the middle of the side, so each counts twice except one that sits
        // on the middle. Two spans give 2A + B, three give 2A + 2B, four give 2A + 2B + C.
        side += s == 2 ? r.ReactionB : (s >= 3 ? 2 * r.ReactionB : 0);
        side += s == 4 ? r.ReactionC : (s >= 5 ? 2 * r.ReactionC : 0);
        side += s == 6 ? r.ReactionD : 0;
        EXPECT_NEAR(side - 2 * r.ArcThrust, s * lam, calRound ? 2e-3 : 1e-9) << c.beams;
        // The largest reaction and its support letter.
        const double reactions[] = {r.ReactionA, r.ReactionB, r.ReactionC, r.ReactionD};
        int at = 0;
        for (int i = 1; i < 4; ++i) {
            // Strictly greater, so on a tie the support nearest a keeps the letter.
            if (reactions[i] > reactions[at]) {
                at = i;
            }
        }
        EXPECT_EQ(r.MaxReaction, reactions[at]);
        EXPECT_EQ(r.MaxReactionAt, QString(QLatin1Char(static_cast<char>('a' + at))));
        EXPECT_GE(r.MaxMoment, r.MaxSupportMoment);
        EXPECT_GE(r.MaxMoment, std::fabs(r.CrownMoment));
        // Supports the beam count does not have stay 0.
        if (s < 6) {
            EXPECT_EQ(r.ReactionD, 0);
            EXPECT_EQ(r.MomentD3, 0);
        }
        if (s < 4) {
            EXPECT_EQ(r.ReactionC, 0);
            EXPECT_EQ(r.MomentC2, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Beams, FrameEquilibriumTest,
                         ::testing::Values(FrameCase{2, 3.0, 5.0}, FrameCase{3, 3.0, 6.0}, FrameCase{4, 3.0, 7.5},
                                           FrameCase{5, 2.5, 8.5}, FrameCase{6, 3.5, 11.0}, FrameCase{7, 3.0, 12.6},
                                           FrameCase{3, 8.0, 9.0}));

TEST(OvalFrameTest, SymmetricMiddleSpans)
{
    const PlateCalcResults three = Frame(3, 3.0, 6.0);
    // Two equal spans meet at the middle support b, and each brings the same shear.
    EXPECT_NEAR(three.ReactionB, 2 * three.ShearB1, 1e-12);
    const PlateCalcResults four = Frame(4, 3.0, 7.5);
    // Of three spans the middle one has equal end moments, so each of its ends carries half its
    // load.
    EXPECT_DOUBLE_EQ(four.ShearB2, 0.5 * four.BeamSpacing);
    EXPECT_EQ(four.SpanMomentPos2, 0);
    const PlateCalcResults six = Frame(6, 2.5, 8.5);
    // With five spans the middle one runs between the two c supports, and there is no support d.
    EXPECT_DOUBLE_EQ(six.ShearC3, 0.5 * six.BeamSpacing);
    EXPECT_EQ(six.ShearD3, 0);
}

TEST(OvalFrameTest, WideShortDiameterLeavesTheArcSoft)
{
    // A short diameter far larger than λ: θa tends to −C0·λ/k1 and M0 to 0.
    const PlateCalcResults r = Frame(3, 200.0, 201.0);
    // Here λ = 0.5, R = 100 and k1 = 4, so θa is close to 0.0208 × 0.5 / 4 = 0.0026. The arc term
    // 10.558/(πR) is 0.034 beside k1/λ = 8 and hardly counts.
    EXPECT_NEAR(r.RotationA, -r.FixedEndMoment * r.BeamSpacing / 4, 2e-4);
    EXPECT_NEAR(r.ArcEndMoment, 0, 2e-4);
}

TEST(OvalFrameTest, BeamCountOutsideTheTableIsRefused)
{
    // Two to seven beams are accepted by the cases above; the counts just outside that range must
    // throw.
    EXPECT_THROW(Frame(8, 3.0, 6.0), platform::VbError);
    EXPECT_THROW(Frame(1, 3.0, 6.0), platform::VbError);
}

}  // namespace
}  // namespace halvren
