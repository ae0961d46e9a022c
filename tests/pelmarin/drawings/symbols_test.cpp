// The symbols of the plan and their rules: sheet-pile corners, pile turns and rows, members, designations
// and the counts of sheet piles.

#include "drawing/core/model_dump.h"
#include "drawing_fixture.h"
#include "pelmarin/drawings/designations.h"
#include "pelmarin/drawings/symbols.h"

#include <gtest/gtest.h>

namespace pelmarin::testing {
namespace {

using drawing::testing::DescribeSegment;
using drawing::testing::OneSegmentPlot;

TEST(SheetPileCorners, TCornerTypesGiveTheirOffsetsAndRotation)
{
    // Per corner its four types in the order that decides the ends: the first two end both sides with a
    // pile facing out, the third turns the arriving side's last pile, the fourth the leaving side's first.
    const int order[4][4] = {{1, 6, 2, 5}, {7, 2, 3, 6}, {3, 8, 4, 7}, {5, 4, 1, 8}};
    const double rotation[9] = {0, 270, 180, 90, 0, -270, -180, -90, -360};
    const double r = 200;  // half of a 400 wide pile
    const double e = 340;  // two pile heights of 170
    for (int c = 0; c < 4; ++c) {
        for (int position = 1; position <= 4; ++position) {
            ShaftDrawingData d;
            d.CnrTp = kCornerT;
            for (int k = 0; k < 4; ++k)
                SetCornerType(d, k, static_cast<std::int16_t>(order[k][0]));
            const int type = order[c][position - 1];
            SetCornerType(d, c, static_cast<std::int16_t>(type));
            const PileCorner row = LayoutSheetPileCorners(d, 400, 170, 6, 10, 1.0)[std::size_t(c)];
            PileCorner expected{r, 0, 1, r, 0, 1, rotation[type]};
            if (position == 3)
                expected = {r - e, 0, 1, r, e, -1, rotation[type]};
            if (position == 4)
                expected = {r, e, -1, r - e, 0, 1, rotation[type]};
            const std::string where = "corner " + std::to_string(c + 1) + " type " + std::to_string(type);
            EXPECT_DOUBLE_EQ(row.startOffset, expected.startOffset) << where;
            EXPECT_DOUBLE_EQ(row.startAcross, expected.startAcross) << where;
            EXPECT_EQ(row.startOrientation, expected.startOrientation) << where;
            EXPECT_DOUBLE_EQ(row.endOffset, expected.endOffset) << where;
            EXPECT_DOUBLE_EQ(row.endAcross, expected.endAcross) << where;
            EXPECT_EQ(row.endOrientation, expected.endOrientation) << where;
            EXPECT_DOUBLE_EQ(row.rotation, expected.rotation) << where;
        }
    }
}

TEST(SheetPileCorners, PlainAndCCornersStartOnePileHeightOut)
{
    ShaftDrawingData d;
    d.CnrTp = kCornerNone;
    for (const PileCorner& row : LayoutSheetPileCorners(d, 400, 170, 6, 10, 1.0)) {
        EXPECT_DOUBLE_EQ(row.startOffset, -170);
        EXPECT_DOUBLE_EQ(row.endAcross, -170);
        EXPECT_EQ(row.startOrientation, 1);
    }
    // C corners: the first pile of each side faces as the side counts' parity needs (length 10.06 m: 26
    // piles with the two corner offsets, even; width 6.06 m: 16, even).
    d.CnrTp = kCornerC;
    const PileCorners c = LayoutSheetPileCorners(d, 400, 170, 6.06, 10.06, 1.0);
    EXPECT_EQ(c[0].startOrientation, 1);
    EXPECT_EQ(c[1].startOrientation, 1);
    EXPECT_EQ(c[2].startOrientation, 1);
    EXPECT_EQ(c[3].startOrientation, 1);
    EXPECT_EQ(c[3].endOrientation, -1);
}

TEST(SheetPileAngle, AlternatesBetweenThePlainAndTheMirroredTurn)
{
    const struct {
        int orientation;
        int k;
        double c;
        double s;
        double angle;
    } cases[] = {
        {1, 0, 1, 0, 360},
        {1, 1, 1, 0, -180},
        {-1, 0, 1, 0, -180},
        {-1, 1, 1, 0, 360},
        {1, 0, -1, 0, 180},
        {1, 1, -1, 0, -360},
        {1, 0, 0, -1, 270},
        {1, 1, 0, -1, -90},
        {1, 0, 0, 1, 90},
        {1, 1, 0, 1, -270},
        {1, 0, 0.99999, 0.00001, 360},
        {1, 0, 0.7071, 0.7071, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SheetPileAngle(c.orientation, c.k, c.c, c.s), c.angle)
            << c.orientation << " " << c.k << " " << c.c << " " << c.s;
}

TEST(SheetPileRow, ClosesAPartSideWithTwoPilesCountedBackFromItsEnd)
{
    PileCorners corners{};
    // 4 whole piles: straight through.
    std::vector<PilePlacement> piles = SheetPileRowPiles(0, 0, 40, 0, 10, corners, 11, kCornerT);
    ASSERT_EQ(piles.size(), 4u);
    EXPECT_DOUBLE_EQ(piles[3].x, 30);
    // 4.5 piles: two straight, then two ending at the side's end.
    piles = SheetPileRowPiles(0, 0, 45, 0, 10, corners, 11, kCornerT);
    ASSERT_EQ(piles.size(), 4u);
    EXPECT_DOUBLE_EQ(piles[1].x, 10);
    EXPECT_DOUBLE_EQ(piles[2].x, 25);
    EXPECT_DOUBLE_EQ(piles[3].x, 35);
    // Leftwards along the bottom.
    piles = SheetPileRowPiles(40, -5, 0, -5, 10, corners, 3, kCornerC);
    ASSERT_EQ(piles.size(), 4u);
    EXPECT_DOUBLE_EQ(piles[1].x, 30);
}

TEST(SheetPileCount, CountsTheUPilesOfWholeSidesOnly)
{
    const struct {
        double length;
        double width;
        int cornerKind;
        int count;
        std::array<std::int16_t, 4> cornerTypes = {};
    } cases[] = {
        {10.06, 6.06, kCornerC, 80},  // 26 + 16 + 26 + 16, less the four corner piles
        {10.10, 6.06, kCornerC, 0},   // the long sides are not whole piles
        {10.06, 6.06, kCornerNone, 84},
        // T corners 2 2 4 4: every side whole (20 + 29 + 20 + 29), though the corners do not close.
        {8.06, 12.0, kCornerT, 98, {2, 2, 4, 4}},
        {8.10, 12.0, kCornerT, 0, {2, 2, 4, 4}},
    };
    for (const auto& c : cases) {
        ShaftDrawingData d;
        d.CnrTp = static_cast<std::int16_t>(c.cornerKind);
        for (int corner = 0; corner < 4; ++corner)
            SetCornerType(d, corner, c.cornerTypes[std::size_t(corner)]);
        ShaftPlotParams p;
        p.PileWidthMm = 400;
        p.PileHeightMm = 170;
        p.Length = c.length;
        p.Width = c.width;
        EXPECT_EQ(SheetPileCount(d, p), c.count) << c.length;
    }
}

TEST(Designations, WriteTheSizesInShortestForm)
{
    const MemberSpec doubled{QStringLiteral("H"), 300, 300, 100, 150, 2, false};
    EXPECT_EQ(FormatSectionName(doubled, true), QStringLiteral("2H-300*300*10*15"));
    EXPECT_EQ(FormatSectionName(doubled, false), QStringLiteral("H-300*300*10*15"));
    drawing::SectionSizes sizes;
    FormatSectionName(doubled, false, &sizes);
    EXPECT_EQ(sizes.count, 2);
    EXPECT_EQ(FormatChannelName(ChannelSpec{150, 75, 65, 100}), QStringLiteral("[-150*75*6.5*10"));
    EXPECT_EQ(FormatAngleName(AngleSpec{100, 75, 70}), QStringLiteral("L-100*75*7"));
    EXPECT_EQ(FormatSectionName(MemberSpec{QStringLiteral("H"), kNoMember, 0, 0, 0, 1, false}, true), QString());
    EXPECT_EQ(FormatChannelName(ChannelSpec{kNoMember, 0, 0, 0}), QString());
    EXPECT_EQ(FormatAngleName(AngleSpec{kNoMember, 0, 0}), QString());
}

TEST(MemberOutline, DoubleMembersStandSideBySideUnlessDrawnSingle)
{
    const MemberSpec doubled{QStringLiteral("H"), 300, 300, 100, 150, 2, false};
    drawing::PlotSub twice = OneSegmentPlot(drawing::PlotVariant::BracedShaft());
    DrawMemberOutline(twice, 0, 0, 100, 2, 0, doubled, 0, 0.1);
    drawing::PlotSub once = OneSegmentPlot(drawing::PlotVariant::BracedShaft());
    DrawMemberOutline(once, 0, 0, 100, 2, 0, doubled, 0, 0.1, true);
    EXPECT_EQ(DescribeSegment(twice).size(), 2 * DescribeSegment(once).size());
    EXPECT_DOUBLE_EQ(twice.Segment(1).MaxY - twice.Segment(1).MinY, 60);
    EXPECT_DOUBLE_EQ(once.Segment(1).MaxY - once.Segment(1).MinY, 30);

    drawing::PlotSub empty = OneSegmentPlot(drawing::PlotVariant::BracedShaft());
    DrawMemberOutline(empty, 0, 0, 100, 2, 0, MemberSpec{QStringLiteral("H"), kNoMember, 0, 0, 0, 1, false}, 0, 0.1);
    DrawChannelOutline(empty, 0, 0, 100, 2, 0, ChannelSpec{kNoMember, 0, 0, 0}, 0, 0.1);
    DrawAngleOutline(empty, 0, 0, 100, 2, 0, AngleSpec{0, 0, 0}, 0, 0.1);
    EXPECT_TRUE(DescribeSegment(empty).empty());
}

}  // namespace
}  // namespace pelmarin::testing
