/*
 * Checks how PlotSub cuts strokes at rectangular clip windows. ClipStat chooses the mode, ClipSet
 * manages the windows, and GpClipLine takes a point with code 1 to move there or 2 to draw to it;
 * mode and windows must be in place before the stroke. Mode 1 draws the parts inside a window in
 * hidden style 7, mode 2 keeps the inside parts and drops the rest. DescribeSegment turns the
 * recorded lines into strings for comparison. The lining-plate and braced-shaft variants differ in
 * tolerance, in what ClipStat returns and in debug output.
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

// Start and end of the stroke are kept in drawing order, as the expected pieces follow that
// direction. In the parameterised suite the name becomes part of the test name, so there it must
// be unique and made of letters and digits.
struct ClipCase {
    const char* name;
    int clipMode;
    std::vector<ClipWindow> windows;
    double x0, y0, x1, y1;
    std::vector<std::string> expected;
};

const ClipWindow kUnit{0, 0, 10, 10};

// A piece in the caller's style (dotted).
std::string Shown(const char* from, const char* to)
{
    return std::string("line pen 1 style 2 layer 1 ") + from + "-" + to;
}

// The part of a stroke inside a window in mode 1, which changes to style 7 whatever style the
// caller has set.
std::string Hidden(const char* from, const char* to)
{
    return std::string("line pen 1 style 7 layer 1 ") + from + "-" + to;
}

class GpClipLineCases : public ::testing::TestWithParam<ClipCase> {};

// Strokes in the dotted style (2) so that the hidden style 7 and the restored style both show.
TEST_P(GpClipLineCases, SplitsTheStrokeAtTheWindows)
{
    const ClipCase& c = GetParam();
    PlotSub plot = OneSegmentPlot();
    plot.SetPenStyle(2);
    plot.ClipStat(c.clipMode);
    // Windows are entered in list order at the next free number. That order does not decide which
    // window claims an overlap; the direction of the stroke does.
    for (const ClipWindow& w : c.windows)
        plot.ClipSet(kClipDefine, kClipNextFree, w.XMin, w.YMin, w.XMax, w.YMax);
    plot.GpClipLine(c.x0, c.y0, 1);
    plot.GpClipLine(c.x1, c.y1, 2);
    EXPECT_EQ(DescribeSegment(plot), c.expected);
    // The hidden pieces switch to style 7, so the caller's style has to be back once the stroke is
    // finished.
    EXPECT_EQ(plot.PenStyle(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GpClipLineCases,
    ::testing::Values(
        ClipCase{"HideCrossing",
                 1,
                 {kUnit},
                 -5,
                 5,
                 15,
                 5,
                 {Shown("(-5,5)", "(0,5)"), Hidden("(0,5)", "(10,5)"), Shown("(10,5)", "(15,5)")}},
        ClipCase{"OnlyInsideCrossing", 2, {kUnit}, -5, 5, 15, 5, {Shown("(0,5)", "(10,5)")}},
        ClipCase{"HideInside", 1, {kUnit}, 2, 2, 8, 8, {Hidden("(2,2)", "(8,8)")}},
        ClipCase{"OnlyInsideInside", 2, {kUnit}, 2, 2, 8, 8, {Shown("(2,2)", "(8,8)")}},
        ClipCase{"HideOnLeftEdgeDrawsNothing", 1, {kUnit}, 0, 2, 0, 8, {}},
        ClipCase{"HideOnTopEdgeDrawsNothing", 1, {kUnit}, 2, 10, 8, 10, {}},
        ClipCase{"HideAlongBottomEdgeFromOutside", 1, {kUnit}, -5, 0, 15, 0, {Shown("(-5,0)", "(15,0)")}},
        ClipCase{"OnlyInsideAlongBottomEdge", 2, {kUnit}, -5, 0, 15, 0, {Shown("(0,0)", "(10,0)")}},
        ClipCase{"HideOutside", 1, {kUnit}, 20, 20, 30, 25, {Shown("(20,20)", "(30,25)")}},
        ClipCase{"OnlyInsideOutside", 2, {kUnit}, 20, 20, 30, 25, {}},
        ClipCase{"HideCornerOnly", 1, {kUnit}, -5, 5, 5, 15, {Shown("(-5,5)", "(0,10)"), Shown("(0,10)", "(5,15)")}},
        ClipCase{"HideOverlappingWindowsMerge",
                 1,
                 {kUnit, {5, 0, 20, 10}},
                 -5,
                 5,
                 25,
                 5,
                 {Shown("(-5,5)", "(0,5)"), Hidden("(0,5)", "(10,5)"), Hidden("(10,5)", "(20,5)"),
                  Shown("(20,5)", "(25,5)")}},
        ClipCase{"OnlyInsideOverlappingWindows",
                 2,
                 {kUnit, {5, 0, 20, 10}},
                 -5,
                 5,
                 25,
                 5,
                 {Shown("(0,5)", "(10,5)"), Shown("(10,5)", "(20,5)")}},
        ClipCase{"HideReversed",
                 1,
                 {kUnit},
                 15,
                 5,
                 -5,
                 5,
                 {Shown("(15,5)", "(10,5)"), Hidden("(10,5)", "(0,5)"), Shown("(0,5)", "(-5,5)")}},
        ClipCase{
            "HideReversedOverlapping",
            1,
            {kUnit, {5, 0, 20, 10}},
            25,
            5,
            -5,
            5,
            {Shown("(25,5)", "(20,5)"), Hidden("(20,5)", "(5,5)"), Hidden("(5,5)", "(0,5)"), Shown("(0,5)", "(-5,5)")}},
        ClipCase{"OnlyInsideReversed", 2, {kUnit}, 15, 5, -5, 5, {Shown("(10,5)", "(0,5)")}},
        ClipCase{"HideVerticalDownwards",
                 1,
                 {kUnit},
                 5,
                 15,
                 5,
                 -5,
                 {Shown("(5,15)", "(5,10)"), Hidden("(5,10)", "(5,0)"), Shown("(5,0)", "(5,-5)")}},
        ClipCase{"HideEndsInside", 1, {kUnit}, -5, 5, 5, 5, {Shown("(-5,5)", "(0,5)"), Hidden("(0,5)", "(5,5)")}},
        ClipCase{"HideDiagonalMissesCorner",
                 1,
                 {kUnit},
                 -5,
                 8,
                 5,
                 18,
                 {Shown("(-5,8)", "(-3,10)"), Shown("(-3,10)", "(5,18)")}},
        ClipCase{"OnlyInsideDiagonalMissesCorner", 2, {kUnit}, -5, 8, 5, 18, {}},
        ClipCase{
            "OnlyInsideEndOnEdgeWithinTolerance", 2, {kUnit}, 2, 2, 10.00005, 2, {Shown("(2,2)", "(10.00005,2)")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GpClipLine, MovesAreNeverClippedInHideModeAndStayMovesInOnlyInsideMode)
{
    // In both modes the two moves record nothing, although the second one crosses the window edge.
    for (int mode : {1, 2}) {
        PlotSub plot = OneSegmentPlot();
        plot.ClipStat(mode);
        plot.ClipSet(kClipDefine, kClipNextFree, 0, 0, 10, 10);
        plot.GpClipLine(-5, 5, 1);
        plot.GpClipLine(5, 5, 1);
        // Drawn from (5,5), so a move by GpClipLine also sets the position that GpLine continues
        // from. GpLine itself ignores the windows: this stroke lies inside one and still keeps
        // style 0 in mode 1.
        plot.GpLine(6, 5, 2);
        EXPECT_THAT(DescribeSegment(plot), ElementsAre("line pen 1 style 0 layer 1 (5,5)-(6,5)")) << mode;
    }
}

TEST(GpClipLine, WithoutModeOrWindowsItIsAPlainStroke)
{
    // Clipping needs both a mode and a window. The first stroke has a window but mode 0, the
    // second has mode 1 but no window left, and both come out whole in the caller's style.
    PlotSub plot = OneSegmentPlot();
    plot.ClipSet(kClipDefine, kClipNextFree, 0, 0, 10, 10);
    plot.GpClipLine(-5, 5, 1);
    plot.GpClipLine(15, 5, 2);
    plot.ClipStat(1);
    plot.ClipSet(kClipClear, 0);
    plot.GpClipLine(20, 5, 2);
    EXPECT_THAT(DescribeSegment(plot),
                ElementsAre("line pen 1 style 0 layer 1 (-5,5)-(15,5)", "line pen 1 style 0 layer 1 (15,5)-(20,5)"));
}

TEST(GpClipLine, KeepsItsOwnStrokeStartApartFromGpLine)
{
    PlotSub plot = OneSegmentPlot();
    plot.ClipStat(1);
    plot.ClipSet(kClipDefine, kClipNextFree, 0, 0, 10, 10);
    plot.GpClipLine(20, 20, 1);
    plot.GpLine(50, 50, 1);
    plot.GpLine(60, 50, 2);
    // The stroke lies clear of the window, so it is recorded as one line from where GpLine left
    // the pen, (60,50), and not from the earlier move to (20,20).
    plot.GpClipLine(30, 20, 2);
    EXPECT_THAT(DescribeSegment(plot), ElementsAre("line pen 1 style 0 layer 1 (50,50)-(60,50)",
                                                   "line pen 1 style 0 layer 1 (60,50)-(30,20)"));
}

TEST(GpClipLine, BracedShaftToleranceIsFinerInOnlyInsideMode)
{
    PlotSub lining = OneSegmentPlot(PlotVariant::LiningPlate());
    PlotSub braced = OneSegmentPlot(PlotVariant::BracedShaft());
    // Both engines get the same stroke, which ends 0.00005 beyond the edge: more than the braced
    // shaft's tolerance and less than the lining plate's.
    for (PlotSub* plot : {&lining, &braced}) {
        plot->ClipStat(2);
        plot->ClipSet(kClipDefine, kClipNextFree, 0, 0, 10, 10);
        plot->GpClipLine(2, 2, 1);
        plot->GpClipLine(10.00005, 2, 2);
    }
    // Within 1e-4 the whole stroke is inside; beyond 1e-5 it is cut at the edge.
    EXPECT_THAT(DescribeSegment(lining), ElementsAre("line pen 1 style 0 layer 1 (2,2)-(10.00005,2)"));
    EXPECT_THAT(DescribeSegment(braced), ElementsAre("line pen 1 style 0 layer 1 (2,2)-(10,2)"));
}

// The braced-shaft engine on the strokes its plan and sections rely on.
TEST(GpClipLine, BracedShaftEdgesToleranceAndStrokeOrder)
{
    // The end at 10.000005 is 0.000005 past the edge, inside the finer tolerance, so the stroke
    // stays whole. The last case crosses two separate windows from the right: its pieces come out
    // in stroke order, with the gap from x = 20 to 10 shown between two hidden parts.
    const ClipCase cases[] = {
        {"hidden along the left edge", 1, {kUnit}, 0, 2, 0, 8, {}},
        {"hidden along the top edge", 1, {kUnit}, 8, 10, 2, 10, {}},
        {"only inside ending on the edge", 2, {kUnit}, 2, 2, 10.000005, 2, {Shown("(2,2)", "(10.000005,2)")}},
        {"leftwards across two windows",
         1,
         {kUnit, {20, 0, 30, 10}},
         35,
         5,
         -5,
         5,
         {Shown("(35,5)", "(30,5)"), Hidden("(30,5)", "(20,5)"), Shown("(20,5)", "(10,5)"), Hidden("(10,5)", "(0,5)"),
          Shown("(0,5)", "(-5,5)")}},
    };
    for (const auto& c : cases) {
        PlotSub plot = OneSegmentPlot(PlotVariant::BracedShaft());
        plot.SetPenStyle(2);
        plot.ClipStat(c.clipMode);
        for (const ClipWindow& w : c.windows)
            plot.ClipSet(kClipDefine, kClipNextFree, w.XMin, w.YMin, w.XMax, w.YMax);
        plot.GpClipLine(c.x0, c.y0, 1);
        plot.GpClipLine(c.x1, c.y1, 2);
        EXPECT_EQ(DescribeSegment(plot), c.expected) << c.name;
    }
}

TEST(GpClipLine, BracedShaftOutlinesWindowsWhenDebugging)
{
    PlotSub braced(PlotVariant::BracedShaft());
    // The last argument is set here and in the lining-plate half below, so the variant alone
    // accounts for the different number of lines.
    braced.GpOpen(false, 1, 0, true);
    braced.GpAddSegment(1, true, 0, 0, 0, 0, true);
    braced.SetPenNmb(1);
    braced.ClipStat(1);
    braced.ClipSet(kClipDefine, kClipNextFree, 0, 0, 10, 10);
    braced.GpClipLine(20, 0, 1);
    braced.GpClipLine(30, 0, 2);
    const auto lines = DescribeSegment(braced);
    // The stroke is recorded last. The eight lines before it come from outlining the window in pen
    // 7, starting with its bottom edge, and the stroke is back in pen 1.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "line pen 7 style 0 layer 0 (0,0)-(10,0)");
    EXPECT_EQ(lines.back(), "line pen 1 style 0 layer 0 (20,0)-(30,0)");

    PlotSub lining;
    lining.GpOpen(false, 1, 0, true);
    lining.GpAddSegment(1, true, 0, 0, 0, 0, true);
    lining.ClipStat(1);
    lining.ClipSet(kClipDefine, kClipNextFree, 0, 0, 10, 10);
    lining.GpClipLine(20, 0, 1);
    lining.GpClipLine(30, 0, 2);
    // The lining-plate engine records the stroke and no outline.
    EXPECT_EQ(DescribeSegment(lining).size(), 1u);
}

TEST(ClipSet, DefinesReadsClearsSavesAndRestores)
{
    PlotSub plot = OneSegmentPlot();
    // The corners may come in any order: (10,8) and (2,4) are stored as minimum (2,4) and maximum
    // (10,8).
    plot.ClipSet(kClipDefine, kClipNextFree, 10, 8, 2, 4);
    EXPECT_EQ(plot.ClipRead(1), (ClipWindow{2, 4, 10, 8}));
    plot.ClipSet(kClipClear, 0);
    // Defining number 3 in an empty list raises the count to 3, and the skipped numbers 1 and 2
    // read as default windows. Reading past the count throws.
    plot.ClipSet(kClipDefine, 3, 0, 0, 1, 1);
    EXPECT_EQ(plot.ClipStat(kClipAskCount), 3);
    EXPECT_EQ(plot.ClipRead(1), ClipWindow{});
    EXPECT_EQ(plot.ClipRead(2), ClipWindow{});
    EXPECT_THROW(plot.ClipRead(4), platform::VbError);

    // Set 7 holds three windows and set 8 four, so the count after a restore tells which set came
    // back.
    plot.ClipSet(kClipSave, 7);
    plot.ClipSet(kClipDefine, kClipNextFree, 5, 5, 6, 6);
    plot.ClipSet(kClipSave, 8);
    plot.ClipSet(kClipClear, 0);
    // No set was saved as 99, and the cleared list stays empty.
    plot.ClipSet(kClipRestore, 99);
    EXPECT_EQ(plot.ClipStat(kClipAskCount), 0);
    plot.ClipSet(kClipRestore, 7);
    EXPECT_EQ(plot.ClipStat(kClipAskCount), 3);
    plot.ClipSet(kClipRestore, 8);
    EXPECT_EQ(plot.ClipStat(kClipAskCount), 4);
    // Saving under a used number replaces that set.
    plot.ClipSet(kClipClear, 0);
    // Set 7 is overwritten with an empty list: there are still two sets, and restoring 7 after 8
    // brings the count from four down to zero.
    plot.ClipSet(kClipSave, 7);
    EXPECT_EQ(plot.SavedClipSets().size(), 2u);
    plot.ClipSet(kClipRestore, 8);
    plot.ClipSet(kClipRestore, 7);
    EXPECT_EQ(plot.ClipStat(kClipAskCount), 0);
    // An unknown action code is ignored and adds no window.
    plot.ClipSet(42, 1, 0, 0, 1, 1);
    EXPECT_EQ(plot.ClipStat(kClipAskCount), 0);
}

TEST(ClipSet, OpenDropsWindowsAndCloseAlsoDropsSavedSets)
{
    PlotSub plot = OneSegmentPlot();
    plot.ClipStat(2);
    plot.ClipSet(kClipDefine, kClipNextFree, 0, 0, 1, 1);
    plot.ClipSet(kClipSave, 1);
    // Opening again empties the window list, but the saved set outlives it and can be restored.
    plot.GpOpen(false, 1, 0);
    EXPECT_EQ(plot.ClipStat(kClipAskCount), 0);
    plot.ClipSet(kClipRestore, 1);
    EXPECT_EQ(plot.ClipStat(kClipAskCount), 1);
    // After closing, set 1 is gone as well, so the restore brings nothing back. The mode is kept
    // through both calls.
    plot.GpClose();
    plot.ClipSet(kClipRestore, 1);
    EXPECT_EQ(plot.ClipStat(kClipAskCount), 0);
    EXPECT_EQ(plot.ClipStat(kClipAskMode), 2);
}

TEST(ClipStat, SetsAsksAndRefuses)
{
    // Here ClipStat returns the mode just set. It refuses 3 with -1 and leaves mode 1 in force.
    PlotSub lining;
    EXPECT_EQ(lining.ClipStat(kClipAskMode), 0);
    EXPECT_EQ(lining.ClipStat(2), 2);
    EXPECT_EQ(lining.ClipStat(1), 1);
    EXPECT_EQ(lining.ClipStat(3), -1);
    EXPECT_EQ(lining.ClipStat(kClipAskMode), 1);

    // The braced-shaft variant returns the mode that was in force before the call: first 0, then
    // 2.
    PlotSub braced(PlotVariant::BracedShaft());
    EXPECT_EQ(braced.ClipStat(2), 0);
    EXPECT_EQ(braced.ClipStat(1), 2);
}

TEST(ClipJudg, IsStrictlyInsideAnyWindow)
{
    PlotSub plot = OneSegmentPlot();
    plot.ClipSet(kClipDefine, kClipNextFree, 0, 0, 10, 10);
    plot.ClipSet(kClipDefine, kClipNextFree, 20, 0, 30, 10);
    // One window around the point is enough. Points on an edge, such as (10,5) and (5,0), count as
    // outside, and so does (15,5) in the gap between the two windows.
    EXPECT_TRUE(plot.ClipJudg(5, 5));
    EXPECT_TRUE(plot.ClipJudg(25, 5));
    EXPECT_FALSE(plot.ClipJudg(10, 5));
    EXPECT_FALSE(plot.ClipJudg(15, 5));
    EXPECT_FALSE(plot.ClipJudg(5, 0));
}

}  // namespace
}  // namespace drawing
