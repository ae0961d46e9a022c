/*
 * Checks the matrices that angles turn into and how a digit string steers the strokes drawn
 * through a list of points. The matrix tests compare coefficients alone; the plot tests send point
 * lists through MatrixPlot and read back the rewritten list or the strokes recorded in a
 * one-segment plot. Two of them also set a pen style first and expect it back, since the style
 * changes between strokes must not outlast the call.
 */
#include "drawing/core/plot_sub.h"
#include "model_dump.h"
#include "platform/vb/vb_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace drawing {
namespace {

using testing::DescribeSegment;
using ::testing::ElementsAre;
using testing::OneSegmentPlot;

struct MatrixCase {
    double angle;
    TransformMatrix expected;
};

class MatrixSetExact : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(MatrixSetExact, AtRightAngles)
{
    // Equality is exact on purpose: the cosine of 90 degrees worked out in floating point is about
    // 6e-17, not 0, and would fail here.
    EXPECT_EQ(MatrixSet(GetParam().angle), GetParam().expected) << GetParam().angle;
}

INSTANTIATE_TEST_SUITE_P(Cases, MatrixSetExact,
                         ::testing::Values(MatrixCase{0, {{{1, 0}, {0, 1}}}}, MatrixCase{90, {{{0, -1}, {1, 0}}}},
                                           MatrixCase{180, {{{-1, 0}, {0, -1}}}}, MatrixCase{270, {{{0, 1}, {-1, 0}}}},
                                           MatrixCase{360, {{{1, 0}, {0, 1}}}}));

TEST(MatrixSet, NegativeAnglesMirror)
{
    // -180 mirrors top to bottom, -360 left to right (up to the rounding of sin 2π).
    const TransformMatrix m180 = MatrixSet(-180);
    // -180 stands outside the rule for other negative angles: rotating by 180 and then negating y
    // would give -1 and 1 on the diagonal, the mirror expected of -360 below.
    EXPECT_NEAR(m180[0][0], 1, 1e-15);
    EXPECT_NEAR(m180[0][1], 0, 1e-15);
    EXPECT_NEAR(m180[1][0], 0, 1e-15);
    EXPECT_NEAR(m180[1][1], -1, 1e-15);
    const TransformMatrix m360 = MatrixSet(-360);
    EXPECT_NEAR(m360[0][0], -1, 1e-15);
    EXPECT_NEAR(m360[0][1], 0, 1e-15);
    EXPECT_NEAR(m360[1][0], 0, 1e-15);
    EXPECT_NEAR(m360[1][1], 1, 1e-15);
    // Any other negative angle: rotate by |ang|, then negate y.
    const TransformMatrix m30 = MatrixSet(-30);
    const TransformMatrix r30 = MatrixSet(30);
    EXPECT_EQ(m30[0][0], r30[0][0]);
    EXPECT_EQ(m30[0][1], r30[0][1]);
    EXPECT_EQ(m30[1][0], -r30[1][0]);
    EXPECT_EQ(m30[1][1], -r30[1][1]);
}

TEST(MatrixPlot, StrokesByDigitSkipsRepeatsAndRotatesInPlace)
{
    PlotSub plot = OneSegmentPlot();
    plot.SetPenStyle(3);
    PointList g{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    plot.MatrixPlot(100, 50, 4, "1220", 90, g);
    // A quarter turn takes (x, y) to (-y, x), so (10, 0) becomes (0, 10). The list is left turned
    // but not moved; only the strokes carry the offset (100, 50).
    EXPECT_EQ(g, (PointList{{0, 0}, {0, 10}, {-10, 10}, {-10, 0}}));
    EXPECT_THAT(DescribeSegment(plot), ElementsAre("line pen 1 style 3 layer 1 (100,50)-(100,60)",
                                                   "line pen 1 style 3 layer 1 (100,60)-(90,60)"));
    EXPECT_EQ(plot.PenStyle(), 3);
}

TEST(MatrixPlot, DigitThreeDrawsSolidAndRepeatsAreNotSent)
{
    PlotSub plot = OneSegmentPlot();
    plot.SetPenStyle(1);
    PointList g{{0, 0}, {5, 0}, {5, 0}, {5, 5}, {0, 5}};
    plot.MatrixPlot(0, 0, 5, "13x23", 0, g);
    // The repeated third point has a non-digit and is skipped anyway; the fourth stroke is dashed,
    // the fifth solid again.
    EXPECT_THAT(DescribeSegment(plot),
                ElementsAre("line pen 1 style 0 layer 1 (0,0)-(5,0)", "line pen 1 style 1 layer 1 (5,0)-(5,5)",
                            "line pen 1 style 0 layer 1 (5,5)-(0,5)"));
    EXPECT_EQ(plot.PenStyle(), 1);
}

TEST(MatrixPlot, ShortDigitStringSkipsTheRestAndTooFewPointsIsError9)
{
    PlotSub plot = OneSegmentPlot();
    PointList g{{0, 0}, {5, 0}, {5, 5}};
    plot.MatrixPlot(0, 0, 3, "12", 0, g);
    EXPECT_THAT(DescribeSegment(plot), ElementsAre("line pen 1 style 0 layer 1 (0,0)-(5,0)"));
    // Four points are asked for and the list holds three. The call before turned it by 0, so it is
    // unchanged.
    EXPECT_THROW(plot.MatrixPlot(0, 0, 4, "1222", 0, g), platform::VbError);
}

}  // namespace
}  // namespace drawing
