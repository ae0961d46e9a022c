/*
 * Checks the step from paper millimetres to device units, 20 to the mm, and what is built on it:
 * colours and pens, grid lines and the search for a segment under a point. The first tests work on
 * a bare mapping or on plain functions. The search tests fill a PlotSub and use its own mapping to
 * turn paper positions into the device points they search at.
 */
#include "drawing/core/device_mapping.h"
#include "drawing/core/plot_sub.h"

#include <gtest/gtest.h>

namespace drawing {
namespace {

DeviceMapping A3Mapping()
{
    DeviceMapping m;
    m.leftMargin = 20;
    m.topMargin = 10;
    m.areaWidth = 390;
    m.areaHeight = 277;
    return m;
}

TEST(DeviceMapping, MapsStoredPointsWithOriginAndMargins)
{
    const DeviceMapping m = A3Mapping();
    EXPECT_EQ(m.DeviceX(0, 0), 400);
    // Device y runs downwards, so paper y 0 has the largest value, 5740, and both arguments are
    // subtracted from it, while in x they are added.
    EXPECT_EQ(m.DeviceY(0, 0), (277 + 10) * 20);
    EXPECT_EQ(m.DeviceX(5, 100), (20 + 100 + 5) * 20);
    EXPECT_EQ(m.DeviceY(7, 50), (277 + 10 - 50 - 7) * 20);
    // Halves to even: 20.125 mm is 402.5 device units, 20.375 mm is 407.5.
    EXPECT_EQ(m.DeviceX(0.125, 0), 402);
    // Rounding halves up would also give 408 here, and truncating would also give 402 above; only
    // the two together pin halves to even.
    EXPECT_EQ(m.DeviceX(0.375, 0), 408);
}

TEST(DeviceMapping, ConversionsWithoutMarginsOrOrigin)
{
    const DeviceMapping m = A3Mapping();
    EXPECT_EQ(m.XG(12.5), 250);
    EXPECT_EQ(m.YG(7), (277 - 7) * 20);
    EXPECT_EQ(m.XK(250), 12);  // 12.5 halves to even
    EXPECT_EQ(m.XK(270), 14);
    // Undoes YG(7) above: 5400 / 20 = 270, and 277 - 270 = 7.
    EXPECT_EQ(m.YK(5400), 7);
}

TEST(ColorTable, KnownEntriesAndBlackOutside)
{
    EXPECT_EQ(ColorTable(1), qRgb(164, 200, 240));
    EXPECT_EQ(ColorTable(27), qRgb(128, 64, 0));
    EXPECT_EQ(ColorTable(28), qRgb(255, 255, 255));
    // 0 and 29 lie just outside the table; entry 28 is white, so it cannot be confused with the
    // black fallback.
    EXPECT_EQ(ColorTable(0), qRgb(0, 0, 0));
    EXPECT_EQ(ColorTable(29), qRgb(0, 0, 0));
    // Pens 1 grey, 2 brown, 7 green; 0 and 8 black.
    EXPECT_EQ(ColorTable(PenColorNumber(1)), qRgb(128, 128, 128));
    EXPECT_EQ(ColorTable(PenColorNumber(2)), qRgb(128, 64, 0));
    EXPECT_EQ(ColorTable(PenColorNumber(7)), qRgb(0, 128, 0));
    EXPECT_EQ(ColorTable(PenColorNumber(8)), qRgb(0, 0, 0));
    EXPECT_EQ(ColorTable(PenColorNumber(0)), qRgb(0, 0, 0));
    EXPECT_EQ(ScreenPenStyle(kStyleHidden), kStyleDashed);
    EXPECT_EQ(ScreenPenStyle(kStylePhantom), kStylePhantom);
}

TEST(GridLines, CountsTruncateAndTheBorderIsAlwaysThere)
{
    // W = 105, step 10: ten vertical lines; H = 33, step 7.5: four horizontal lines at whole mm.
    const auto lines = GridLines(20, 43, 105, 33, 10, 7.5);
    ASSERT_EQ(lines.size(), 10u + 4u + 4u);
    // The first vertical stands one step in, at 20 + 10 = 30 mm, and runs from 43 mm up to 43 - 33
    // = 10 mm.
    EXPECT_EQ(lines[0], QLineF(600, 860, 600, 200));
    EXPECT_EQ(lines[9], QLineF(2400, 860, 2400, 200));
    EXPECT_EQ(lines[10], QLineF(400, 720, 2500, 720));  // 43 - int(7.5)
    // The multiple is truncated, not the step: twice int(7.5) would be 14 and put this line at
    // 580.
    EXPECT_EQ(lines[11], QLineF(400, 560, 2500, 560));  // 43 - int(15)
    EXPECT_EQ(lines[12], QLineF(400, 420, 2500, 420));  // 43 - int(22.5)
    EXPECT_EQ(lines[14], QLineF(400, 860, 2500, 860));
    // Steps longer than both sides leave no inner lines, only the four of the border.
    EXPECT_EQ(GridLines(20, 43, 105, 33, 200, 200).size(), 4u);
}

TEST(GridColorForShade, ShadesTwoToSixElseTheLightest)
{
    EXPECT_EQ(GridColorForShade(2), 0xE0E0E0u);
    EXPECT_EQ(GridColorForShade(6), 0xA0A0A0u);
    EXPECT_EQ(GridColorForShade(1), 0xF0F0F0u);
    EXPECT_EQ(GridColorForShade(7), 0xF0F0F0u);
}

class SearchSegmentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plot.GpOpen(false, 1, 0);
        plot.SetDisplayArea(20, 10, 390, 277);
        // Part 3: box (0,0)-(100,50) placed at (10,10); part 4 overlaps it and was added later.
        plot.GpAddSegment(3, true, 0, 0, 10, 10, true);
        plot.GpLine(0, 0, 1);
        plot.GpLine(100, 50, 2);
        plot.GpAddSegment(4, true, 5, 5, 10, 10, true);
        plot.GpLine(50, 20, 1);
        plot.GpLine(150, 100, 2);
        // Segments 5 and 6 lie clear of 3 and 4, so a miss on them has one cause: 5 is not
        // selectable, 6 is hidden. Segment 7 gets no lines.
        plot.GpAddSegment(5, true, 0, 0, 300, 200, false);
        plot.GpLine(0, 0, 1);
        plot.GpLine(50, 50, 2);
        plot.GpAddSegment(6, false, 0, 0, 200, 200, true);
        plot.GpLine(0, 0, 1);
        plot.GpLine(50, 50, 2);
        plot.GpAddSegment(7, true, 0, 0, 0, 0, true);
    }

    PlotSub plot;
};

TEST_F(SearchSegmentTest, OverlappingBoxesGiveTheFirstAdded)
{
    const DeviceMapping& m = plot.Mapping();
    // Paper point (90, 50) lies in both boxes: segment 3 covers x 10 to 110, y 10 to 60, and
    // segment 4 x 65 to 165, y 35 to 115.
    const SegmentHit hit = plot.SearchSegment(m.DeviceX(80, 10), m.DeviceY(40, 10), 20, 10);
    EXPECT_EQ(hit.id, 3);
    EXPECT_EQ(hit.minX, 0);
    EXPECT_EQ(hit.maxX, 100);
    EXPECT_EQ(hit.maxY, 50);
    EXPECT_EQ(hit.shiftX, 0);

    const SegmentHit second = plot.SearchSegment(m.DeviceX(140, 10), m.DeviceY(90, 10), 20, 10);
    EXPECT_EQ(second.id, 4);
    // The box returned includes the segment's shift but not its origin: 50 + 5 = 55, not 65.
    EXPECT_EQ(second.minX, 55);
    EXPECT_EQ(second.shiftX, 5);
    EXPECT_EQ(second.shiftY, 5);
    // The box edge belongs to the box.
    EXPECT_EQ(plot.SearchSegment(m.DeviceX(0, 10), m.DeviceY(0, 10), 20, 10).id, 3);
}

TEST_F(SearchSegmentTest, MissesUnselectableHiddenEmptyAndOutside)
{
    const DeviceMapping& m = plot.Mapping();
    const SegmentHit miss = plot.SearchSegment(m.DeviceX(300, 0), m.DeviceY(10, 0), 20, 10);
    // Only the id tells a miss from a hit, as zeros also occur in a real box such as segment 3's.
    EXPECT_EQ(miss.id, -1);
    EXPECT_EQ(miss.minX, 0);
    EXPECT_EQ(miss.minY, 0);
    EXPECT_EQ(miss.maxX, 0);
    EXPECT_EQ(miss.maxY, 0);
    EXPECT_EQ(miss.shiftX, 0);
    EXPECT_EQ(miss.shiftY, 0);
    EXPECT_EQ(plot.SearchSegment(m.DeviceX(325, 0), m.DeviceY(225, 0), 20, 10).id, -1);  // not selectable
    EXPECT_EQ(plot.SearchSegment(m.DeviceX(225, 0), m.DeviceY(225, 0), 20, 10).id, -1);  // hidden
    // The same point now hits, so visibility alone caused the miss.
    plot.SetSegVisible(6, true);
    EXPECT_EQ(plot.SearchSegment(m.DeviceX(225, 0), m.DeviceY(225, 0), 20, 10).id, 6);
}

}  // namespace
}  // namespace drawing
