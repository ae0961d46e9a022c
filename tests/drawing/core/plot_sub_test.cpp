/*
 * Checks what PlotSub records for drawing calls: pen moves become line primitives, while circles
 * and texts are stored with their attributes and a bounding box. Many tests open a plot, add a
 * segment, draw, and compare either the text from DescribeSegment or the raw fields. A segment
 * must be current before drawing, since its shift goes into the stored coordinates. Segments are
 * read by position from 1, but their visibility and origin are set by id.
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
using ::testing::IsEmpty;
using testing::OneSegmentPlot;

// The sign of z tells absolute from relative: 1 moves and 2 draws to (x, y), while -1 and -2 do
// the same by an offset from the pen's current point.
struct PenStep {
    double x;
    double y;
    int z;
};

struct PenCase {
    const char* name;
    std::vector<PenStep> steps;
    std::vector<std::string> expected;
};

class GpLineSteps : public ::testing::TestWithParam<PenCase> {};

TEST_P(GpLineSteps, RecordsThePenPlotterMoves)
{
    PlotSub plot = OneSegmentPlot();
    for (const PenStep& s : GetParam().steps)
        plot.GpLine(s.x, s.y, s.z);
    EXPECT_EQ(DescribeSegment(plot), GetParam().expected);
}

// An absolute draw to the point where the pen already stands is dropped, but the relative draw by
// (0,0) is kept as a line of zero length. A relative move adds to the pen position: (1,1) moved by
// (2,3) gives the start (3,4).
INSTANTIATE_TEST_SUITE_P(
    Cases, GpLineSteps,
    ::testing::Values(
        PenCase{"RepeatedDrawIgnored",
                {{10, 10, 1}, {20, 10, 2}, {20, 10, 2}},
                {"line pen 1 style 0 layer 1 (10,10)-(20,10)"}},
        PenCase{"RelativeAfterAbsoluteIsNotARepeat",
                {{10, 10, 1}, {20, 10, 2}, {20, 10, 2}, {0, 0, -2}},
                {"line pen 1 style 0 layer 1 (10,10)-(20,10)", "line pen 1 style 0 layer 1 (20,10)-(20,10)"}},
        PenCase{"RelativeDraw", {{20, 10, 1}, {5, 0, -2}}, {"line pen 1 style 0 layer 1 (20,10)-(25,10)"}},
        PenCase{"RelativeMoveThenDraw", {{1, 1, 1}, {2, 3, -1}, {4, 4, 2}}, {"line pen 1 style 0 layer 1 (3,4)-(4,4)"}},
        PenCase{"DrawToCurrentPointAfterMoveIgnored", {{3, 3, 1}, {3, 3, 2}}, {}},
        PenCase{"OtherCodesRecordNothingButMoveThePen",
                {{1, 1, 1}, {7, 7, 5}, {8, 7, 2}},
                {"line pen 1 style 0 layer 1 (7,7)-(8,7)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlotSub, ShiftIsStoredOriginIsNot)
{
    PlotSub plot;
    plot.GpOpen(false, 1, 0);
    plot.GpAddSegment(3, true, 100, 50, 7, 8, true);
    plot.GpLine(5, 0, 1);
    plot.GpLine(5, 10, 2);
    // The shift is added as the line is recorded: x is 5 + 100 = 105 and y runs from 0 + 50 to 10
    // + 50. The origin (7,8) appears in none of these numbers.
    const PlotSegment& seg = plot.Segment(1);
    EXPECT_THAT(DescribeSegment(plot), ElementsAre("line pen 0 style 0 layer 0 (105,50)-(105,60)"));
    EXPECT_EQ(seg.MinX, 105);
    EXPECT_EQ(seg.MaxY, 60);
    plot.SetSegOrign(3, 200, 300);
    EXPECT_EQ(plot.Segment(1).Prims[0].Coords[0], 105);
    EXPECT_EQ(plot.Segment(1).OriginX, 200);
    EXPECT_EQ(plot.Segment(1).OriginY, 300);
}

// A value breaks only its own layer's lines (dimension and extension lines); the ground and the members
// drawn on other layers run on through it whole.
TEST(PlotSub, InterruptLinesBreaksOnlyTheValuesLayer)
{
    PlotSub plot;
    plot.GpOpen(false, 1, 0);
    plot.GpAddSegment(3, true, 0, 0, 7, 8, true);
    plot.SetLayer(4);
    plot.GpLine(0, 0, 1);
    plot.GpLine(20, 0, 2);
    plot.SetLayer(1);
    plot.GpLine(0, 1, 1);
    plot.GpLine(20, 1, 2);
    plot.SetLayer(4);
    // The rectangle spans x 8 to 12 and y -1 to 2, so both lines cross it and only the layer
    // argument spares the second. The two pieces take the place of the cut line, ahead of the
    // layer 1 line.
    plot.InterruptLines(QRectF(8, -1, 4, 3), 4);
    EXPECT_THAT(DescribeSegment(plot),
                ElementsAre("line pen 0 style 0 layer 4 (0,0)-(8,0)", "line pen 0 style 0 layer 4 (12,0)-(20,0)",
                            "line pen 0 style 0 layer 1 (0,1)-(20,1)"));
}

TEST(PlotSub, CircleAndArcExtendTheBoxDifferently)
{
    PlotSub plot = OneSegmentPlot();
    // Equal angles 0 and 0 are stored as a full circle, 0..360, and the box reaches out by the
    // radius on all four sides.
    plot.GpCircle(0, 0, 5, 0, 0);
    EXPECT_THAT(DescribeSegment(plot), ElementsAre("circle pen 1 style 0 layer 1 (0,0) r 5 0..360"));
    const PlotSegment& seg = plot.Segment(1);
    EXPECT_EQ(seg.MinX, -5);
    EXPECT_EQ(seg.MinY, -5);
    EXPECT_EQ(seg.MaxX, 5);
    EXPECT_EQ(seg.MaxY, 5);

    // For these arcs the box is not widened by the radius: MinX and MaxY stay 0, not -5 and 5. The
    // end angle 390 is kept above 360, so the arc still runs forwards from 330.
    PlotSub arcs = OneSegmentPlot();
    arcs.GpCircle(0, 0, 5, 30, 60);
    arcs.GpCircle(0, 0, 5, 330, 390);
    EXPECT_THAT(DescribeSegment(arcs), ElementsAre("circle pen 1 style 0 layer 1 (0,0) r 5 30..60",
                                                   "circle pen 1 style 0 layer 1 (0,0) r 5 330..390"));
    EXPECT_EQ(arcs.Segment(1).MinX, 0);
    EXPECT_EQ(arcs.Segment(1).MaxY, 0);
}

// The units digit of code places the text along its direction (0 start, 1 centre, 2 end) and the
// tens digit across it (0 base line, 1 middle, 2 top). baseX and baseY are the point expected once
// (100,50) has been offset accordingly.
struct MojiCase {
    const char* name;
    double angle;
    int code;
    double baseX;
    double baseY;
};

class GPMojiPlacement : public ::testing::TestWithParam<MojiCase> {};

// Three characters of size 5 and pitch 1: L = 17.
TEST_P(GPMojiPlacement, AlignsTheBasePoint)
{
    PlotSub plot = OneSegmentPlot();
    const MojiCase& c = GetParam();
    plot.GPMoji(100, 50, "ABC", 5, c.angle, 1, c.code, "ＭＳ ゴシック", false, false);
    const PlotPrimitive& p = plot.Segment(1).Prims.at(0);
    EXPECT_NEAR(p.Coords[3], c.baseX, 1e-12);
    EXPECT_NEAR(p.Coords[4], c.baseY, 1e-12);
}

// With L = 17, centring takes 8.5 off x and right alignment 17; top takes the size 5 off y, middle
// 2.5. At 90 degrees the text runs up, so right alignment lowers y to 33 and top moves x to 105.
// Code 31 still centres by its units digit.
INSTANTIATE_TEST_SUITE_P(Cases, GPMojiPlacement,
                         ::testing::Values(MojiCase{"LeftBaseline", 0, 0, 100, 50}, MojiCase{"Centre", 0, 1, 91.5, 50},
                                           MojiCase{"Right", 0, 2, 83, 50}, MojiCase{"CentreTop", 0, 21, 91.5, 45},
                                           MojiCase{"CentreMiddle", 0, 11, 91.5, 47.5},
                                           MojiCase{"UnknownVerticalIgnored", 0, 31, 91.5, 50},
                                           MojiCase{"UpRight", 90, 2, 100, 33}, MojiCase{"UpTop", 90, 20, 105, 50},
                                           MojiCase{"FullTurnAsZero", 360, 2, 83, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlotSub, TextRecordsItsAttributesAndTheFourCornerBox)
{
    PlotSub plot = OneSegmentPlot();
    plot.SetMojiColorNmb(11);
    plot.SetLayer(4);
    plot.GPMoji(10, 20, "平面図", 5, 90, 1, 0, "ＭＳ 明朝", true, false);
    const PlotSegment& seg = plot.Segment(1);
    const PlotPrimitive& p = seg.Prims.at(0);
    EXPECT_EQ(p.Kind, kPrimText);
    EXPECT_EQ(p.PointCount, 1);
    EXPECT_EQ(p.PenNmb, 11);
    EXPECT_EQ(p.Layer, 4);
    EXPECT_EQ(p.FillStyle, 1);
    EXPECT_EQ(p.FillColorNmb, 0);
    EXPECT_EQ(p.TextIndex, 1);
    EXPECT_EQ(seg.TextOf(p), "平面図");
    EXPECT_EQ(seg.FontOf(p), "ＭＳ 明朝");
    // Upright text: the box runs from x - size to x and from y to y + L.
    EXPECT_EQ(seg.MinX, 5);
    EXPECT_EQ(seg.MaxX, 10);
    EXPECT_EQ(seg.MinY, 20);
    EXPECT_EQ(seg.MaxY, 37);
}

TEST(PlotSub, FontsAreInternedPerSegmentCaseSensitively)
{
    PlotSub plot = OneSegmentPlot();
    plot.GPMoji(0, 0, "a", 3, 0, 0, 0, "Arial", false, false);
    plot.GPMoji(0, 0, "b", 3, 0, 0, 0, "Arial", false, true);
    plot.GPMoji(0, 0, "c", 3, 0, 0, 0, "arial", false, false);
    plot.GpAddSegment(2, true, 0, 0, 0, 0, true);
    plot.GPMoji(0, 0, "d", 3, 0, 0, 0, "arial", false, false);
    const PlotSegment& first = plot.Segment(1);
    EXPECT_THAT(first.Fonts, ElementsAre("Arial", "arial"));
    // For a text, PenStyle is the font's position in Fonts, counted from 1. The italic text shares
    // entry 1, and a new segment starts its own table, so "arial" is 2 in the first segment and 1
    // in the second.
    EXPECT_EQ(first.Prims[0].PenStyle, 1);
    EXPECT_EQ(first.Prims[1].PenStyle, 1);
    EXPECT_EQ(first.Prims[1].FillColorNmb, 1);
    EXPECT_EQ(first.Prims[2].PenStyle, 2);
    EXPECT_EQ(first.Prims[2].TextIndex, 3);
    EXPECT_EQ(plot.Segment(2).Prims[0].PenStyle, 1);
}

TEST(PlotSub, StringLengthCountsCellsOrHalfBytes)
{
    PlotSub plot;
    plot.GpOpen(false, 1, 0);
    EXPECT_EQ(plot.GpStrLen("ｶﾞ平面A"), 5);
    // With true as the first argument the length is bytes over two: 1 + 1 + 2 + 2 + 1 = 7, so 3.5.
    plot.GpOpen(true, 1, 0);
    // ｶ ﾞ A one byte each, 平 面 two each.
    EXPECT_EQ(plot.GpStrLen("ｶﾞ平面A"), 3.5);
}

TEST(PlotSub, LookupsByIdTakeTheFirstMatchAndIgnoreUnknownIds)
{
    PlotSub plot;
    plot.GpOpen(false, 1, 0);
    plot.GpAddSegment(3, true, 10, 20, 0, 0, true);
    plot.GpAddSegment(3, true, 30, 40, 0, 0, true);
    EXPECT_EQ(plot.SegShiftX(3), 10);
    EXPECT_EQ(plot.SegShiftY(3), 20);
    EXPECT_EQ(plot.SegShiftX(9), 0);
    EXPECT_EQ(plot.SegShiftY(9), 0);
    plot.SetSegVisible(3, false);
    plot.SetSegVisible(9, false);
    plot.SetSegOrign(9, 1, 1);
    EXPECT_EQ(plot.Segment(1).Visible, kVbFalse);
    EXPECT_EQ(plot.Segment(2).Visible, kVbTrue);
    // The current segment is given as the position 2 of the one added last, not as its id 3.
    EXPECT_EQ(plot.GpCurrentSegment(), 2);
}

TEST(PlotSub, CurrentSegmentSwitchesTheShift)
{
    PlotSub plot;
    plot.GpOpen(false, 1, 0);
    plot.GpAddSegment(1, true, 10, 0, 0, 0, false);
    plot.GpAddSegment(2, true, 50, 0, 0, 0, false);
    // Adding segment 2 made it current; going back to 1 brings back the shift 10, so the line
    // starts at 10 and not 50.
    plot.SetGpCurrentSegment(1);
    plot.GpLine(0, 0, 1);
    plot.GpLine(1, 0, 2);
    EXPECT_THAT(DescribeSegment(plot, 1), ElementsAre("line pen 0 style 0 layer 0 (10,0)-(11,0)"));
    EXPECT_THAT(DescribeSegment(plot, 2), IsEmpty());
    EXPECT_EQ(plot.TotalPrimitiveCount(), 1);
}

TEST(PlotSub, RecordingWithoutASegmentIsError9)
{
    PlotSub plot;
    plot.GpOpen(false, 1, 0);
    try {
        plot.GpCircle(0, 0, 1, 0, 360);
        // Reached only if GpCircle does not throw; EXPECT_THROW alone would not check the error
        // number.
        FAIL() << "no error";
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), platform::kErrSubscript);
    }
    EXPECT_THROW(plot.SetGpCurrentSegment(1), platform::VbError);
}

TEST(PlotSub, OpenResetsTheDrawingButKeepsThePenPosition)
{
    PlotSub plot = OneSegmentPlot();
    plot.SetPenStyle(3);
    plot.SetMojiColorNmb(9);
    plot.SetPenNmb(4);
    plot.ClipSet(kClipDefine, kClipNextFree, 0, 0, 1, 1);
    plot.GpLine(7, 7, 1);
    plot.GpOpen(false, 1, 4);
    EXPECT_EQ(plot.SegmentCount(), 0);
    EXPECT_EQ(plot.GpCurrentSegment(), 0);
    EXPECT_EQ(plot.ClipStat(kClipAskCount), 0);
    EXPECT_EQ(plot.PenStyle(), 0);
    EXPECT_EQ(plot.MojiColorNmb(), 0);
    EXPECT_EQ(plot.Layer(), 0);
    EXPECT_EQ(plot.PenNmb(), 4);
    EXPECT_EQ(plot.GridColor(), 0xC0C0C0u);
    plot.GpAddSegment(1, true, 0, 0, 0, 0, true);
    // Drawing without a move first shows that the pen is still at (7,7) from before GpOpen.
    plot.GpLine(8, 7, 2);
    EXPECT_THAT(DescribeSegment(plot), ElementsAre("line pen 4 style 0 layer 0 (7,7)-(8,7)"));

    PlotSub braced = OneSegmentPlot(PlotVariant::BracedShaft());
    braced.SetPenNmb(4);
    braced.GpOpen(false, 1, 0);
    EXPECT_EQ(braced.PenNmb(), 0);
}

}  // namespace
}  // namespace drawing
