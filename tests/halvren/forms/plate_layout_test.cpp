// The plate form's grid rules and the ring preview's joint walk, on plain cells.

#include "common/core/level_grid.h"
#include "halvren/forms/plate_grids.h"
#include "halvren/forms/ring_sketch.h"

#include "halvren/calc/ring_pattern.h"

#include <gtest/gtest.h>

#include <cmath>

namespace halvren {
namespace {

// Column 3 of the zone grid accepts a text when it names one of these thicknesses, so "3.2" passes
// and "3.3" is refused. The remaining plate values stay 0 because the checks here do not depend on
// them.
PlateList Plates()
{
    PlateList list;
    for (double t : {2.7, 3.2, 4.0})
        list.Append(PlateSpec{t, 0, 0, 0, 0, 0});
    return list;
}

// Height and width are equal, and a section is matched in column 4 by type and size: "H-125" is
// found here, "H-200" is not.
MemberList Members()
{
    MemberList list;
    for (int h : {100, 125, 150}) {
        MemberSection m;
        m.h = static_cast<std::int16_t>(h);
        m.b = static_cast<std::int16_t>(h);
        m.Type = QStringLiteral("H");
        list.Append(m);
    }
    return list;
}

common::GridCellModel ZoneGrid()
{
    common::GridCellModel g(kZoneRows, kZoneCols);
    for (int c : {1, 3, 4, 5})
        g.SetColData(c, 1);
    g.SetColData(2, 0);
    return g;
}

// The column data decides what counts. Column 1 holds the total and has -1, as does the straight
// column 2 of a circle; a column with 1 is added into the total. A circular ring therefore differs
// from an oval one by this single value.
common::GridCellModel RingGrid(bool oval)
{
    common::GridCellModel g(kRingRows, kRingCols);
    g.SetColData(1, -1);
    g.SetColData(2, oval ? 1 : -1);
    g.SetColData(3, 1);
    return g;
}

class ZoneGridTest : public ::testing::Test {
protected:
    // The lists object is built from plates and members, and C++ initialises members in
    // declaration order, so both must stay declared above it. The 10.0 is the upper limit for a
    // position: "10" passes in column 1 and "10.5" is refused.
    PlateList plates = Plates();
    MemberList members = Members();
    ZoneGridLists lists{plates, members, 10.0};
    common::GridCellModel g = ZoneGrid();

    // Stands in for a user's single-cell edit: the text goes in first, then the same check runs
    // that follows a real edit. The two -1 values mean that there is no second corner; a block
    // edit passes its end row and column there instead. The result converts to false when there is
    // no fault.
    GridCellFault Type(int row, int col, const QString& text)
    {
        g.SetText(row, col, text);
        return CheckAfterKindCellEdit(g, row, col, -1, -1, lists);
    }
};

TEST_F(ZoneGridTest, CellChecks)
{
    struct Case {
        int col;
        const char* text;
        const char* message;
    };
    // The refused texts in column 5 separate its rules. 0.75 lies within the range but is not a
    // multiple of 0.5, while 3.5 is seven halves and so fails on the upper limit, and -1 is a
    // multiple too and fails on the lower one.
    const Case cases[] = {
        {1, "", ""},
        {1, "abc", "数値が入力されていません。"},
        {1, "0", "数値の許容範囲を外れています。| V > 0 "},
        {1, "10.5", "数値の許容範囲を外れています。| V ≦ 10.000"},
        {1, "10", ""},
        {2, "9999.5", "数値の許容範囲を外れています。| V ≦ 9999.000"},
        {3, "3.2", ""},
        {3, "3.3", "入力項目は選択りストに|有りません。 "},
        {3, "x", "入力項目は選択りストに|有りません。 "},
        {4, "H-125", ""},
        {4, "H-200", "入力項目は選択りストに|有りません。 "},
        {5, "0.75", "入力できる数値は 0.5mの整数倍|でなければなりません。"},
        {5, "3.5", "数値の許容範囲を外れています。| V ≦ 3.000"},
        {5, "1.5", ""},
        {5, "-1", "数値の許容範囲を外れています。| V > 0 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckKindCell(QString::fromUtf8(c.text), c.col, lists), QString::fromUtf8(c.message))
            << c.col << " " << c.text;
    // Formatting depends on the column: one decimal for a thickness, three for a position. A
    // member name comes back unchanged, even in lower case.
    EXPECT_EQ(FormatPlateCell(3, QStringLiteral("4"), lists), QStringLiteral("4.0"));
    EXPECT_EQ(FormatPlateCell(1, QStringLiteral("2"), lists), QStringLiteral("2.000"));
    EXPECT_EQ(FormatPlateCell(4, QStringLiteral("H-150"), lists), QStringLiteral("H-150"));
    EXPECT_EQ(FormatPlateCell(4, QStringLiteral("h-150"), lists), QStringLiteral("h-150"));
}

TEST_F(ZoneGridTest, PositionsAndIntervalsCouple)
{
    EXPECT_FALSE(Type(1, 1, QStringLiteral("2")));
    EXPECT_FALSE(Type(2, 1, QStringLiteral("4")));
    EXPECT_FALSE(Type(3, 1, QStringLiteral("6")));
    // The intervals are differences to the position above, with the first one measured from zero:
    // 2 - 0, 4 - 2 and 6 - 4 each give 2.000.
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(g.Text(r, 2), QStringLiteral("2.000"));
    // An interval moves its own zone's bottom and the next interval; later positions stay.
    EXPECT_FALSE(Type(2, 2, QStringLiteral("1.5")));
    // The bottom of zone 2 becomes 2.000 + 1.500 = 3.500, and since position 3 stays at 6.000, its
    // interval shrinks to 6.000 - 3.500 = 2.500.
    EXPECT_EQ(g.Text(2, 1), QStringLiteral("3.500"));
    EXPECT_EQ(g.Text(2, 2), QStringLiteral("1.500"));
    EXPECT_EQ(g.Text(3, 2), QStringLiteral("2.500"));
    EXPECT_EQ(g.Text(3, 1), QStringLiteral("6.000"));
    // A position changes its own interval and the next one.
    EXPECT_FALSE(Type(1, 1, QStringLiteral("1")));
    // Interval 2 grows from 1.500 to 3.500 - 1.000 = 2.500, because position 2 does not follow the
    // change above it.
    EXPECT_EQ(g.Text(1, 2), QStringLiteral("1.000"));
    EXPECT_EQ(g.Text(2, 2), QStringLiteral("2.500"));
    // Text in a position leaves the neighbours as they were.
    const GridCellFault f = Type(2, 1, QStringLiteral("abc"));
    EXPECT_EQ(f.message, QStringLiteral("数値が入力されていません。"));
    EXPECT_EQ(f.row, 2);
    EXPECT_EQ(f.col, 1);
    EXPECT_EQ(g.Text(2, 2), QStringLiteral("2.500"));
    EXPECT_EQ(g.Text(3, 2), QStringLiteral("2.500"));
}

TEST_F(ZoneGridTest, BlockOfOtherColumnsKeepsIntervals)
{
    g.SetText(1, 1, QStringLiteral("2.000"));
    g.SetText(2, 1, QStringLiteral("5.000"));
    // This interval contradicts the positions on purpose: 5.000 - 2.000 would be 3.000. If the
    // block check recalculated intervals, the 9.000 would be lost.
    g.SetText(2, 2, QStringLiteral("9.000"));
    g.SetText(1, 3, QStringLiteral("3.2"));
    g.SetText(1, 4, QStringLiteral("H-100"));
    g.SetText(1, 5, QStringLiteral("0.75"));
    // The block spans rows 1 to 2 and columns 3 to 5, so it touches neither positions nor
    // intervals. The thickness and the member pass, which makes 0.75 in column 5 the first fault.
    // That cell is still formatted to 0.750 although it is refused.
    const GridCellFault f = CheckAfterKindCellEdit(g, 1, 3, 2, 5, lists);
    EXPECT_EQ(f.row, 1);
    EXPECT_EQ(f.col, 5);
    EXPECT_EQ(g.Text(1, 3), QStringLiteral("3.2"));
    EXPECT_EQ(g.Text(1, 5), QStringLiteral("0.750"));
    EXPECT_EQ(g.Text(2, 2), QStringLiteral("9.000"));
    // An explicit recalculation does replace the 9.000, which shows that the positions were usable
    // all along and the block check left the interval alone.
    common::RecalcLevelIntervals(g);
    EXPECT_EQ(g.Text(2, 2), QStringLiteral("3.000"));
}

TEST(RingGridTest, TotalsChecksAndWholeParts)
{
    common::GridCellModel g = RingGrid(true);
    g.SetText(1, 2, QStringLiteral("4"));
    g.SetText(1, 3, QStringLiteral("5"));
    EXPECT_FALSE(CheckAfterSectionCellEdit(g, 1, 3, -1, -1));
    // The total is the sum of the straight and curved spans, 4 + 5 = 9, written back into column 1
    // by the check itself.
    EXPECT_EQ(g.Text(1, 1), QStringLiteral("P-9"));
    g.SetText(1, 3, QStringLiteral("7"));
    const GridCellFault f = CheckAfterSectionCellEdit(g, 1, 3, -1, -1);
    // The sum 4 + 7 = 11 exceeds the limit of 10. The fault points at the total in column 1, not
    // at the edited column 3, and the excessive total remains visible.
    EXPECT_EQ(f.col, 1);
    EXPECT_EQ(f.message, QStringLiteral("全長が限界値（P-10)を超えています。"));
    EXPECT_EQ(g.Text(1, 1), QStringLiteral("P-11"));

    g.SetText(2, 3, QStringLiteral("3.6"));
    EXPECT_FALSE(CheckAfterSectionCellEdit(g, 2, 3, -1, -1));
    // The edit check cuts a fraction off the cell text, so 3.6 becomes 3 and is not rounded up to
    // 4.
    EXPECT_EQ(g.Text(2, 3), QStringLiteral("3"));
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c :
         {Case{"x", "数値が入力されていません。"}, Case{"0.4", "数値の許容範囲を外れています。| Ｐ > 0 "},
          Case{"11", "数値の許容範囲を外れています。| Ｐ ≦ 10"},
          Case{"300", "数値の許容範囲を外れています。| Ｐ ≦ 10"}}) {
        // The text is set without the edit check, so the cell check sees it uncut. It judges the
        // whole part: 0.4 counts as 0 and breaks the lower limit.
        g.SetText(3, 3, QString::fromLatin1(c.text));
        EXPECT_EQ(CheckSectionCell(g, 3, 3), QString::fromUtf8(c.message)) << c.text;
    }
    // A count beyond a byte is stored as the largest byte, never wrapped into a small valid count.
    EXPECT_EQ(SpanCountOfCell(QStringLiteral("300")), 255);
    // Kept in an unsigned byte without the cap, 256 would turn into 0 and 260 into a valid-looking
    // 4.
    EXPECT_EQ(SpanCountOfCell(QStringLiteral("256")), 255);
    EXPECT_EQ(SpanCountOfCell(QStringLiteral("7.9")), 7);
    EXPECT_EQ(SpanCountOfCell(QStringLiteral("-2")), 0);
    EXPECT_EQ(SpanCountOfCell(QStringLiteral("x")), 0);
}

TEST(RingGridTest, CircularStraightColumnDoesNotCount)
{
    // Column 2 is filled although a circle has no straight spans. The total must be P-5, not P-9,
    // and checking that cell must report nothing.
    common::GridCellModel g = RingGrid(false);
    g.SetText(1, 2, QStringLiteral("4"));
    g.SetText(1, 3, QStringLiteral("5"));
    AdjustWhole(g);
    EXPECT_EQ(g.Text(1, 1), QStringLiteral("P-5"));
    EXPECT_EQ(CheckSectionCell(g, 1, 2), QString());
}

TEST(RingGridTest, ExchangeTwiceIsIdentity)
{
    common::GridCellModel a = RingGrid(true);
    common::GridCellModel b = RingGrid(true);
    a.SetText(1, 3, QStringLiteral("5"));
    a.SetText(2, 2, QStringLiteral("3"));
    b.SetText(30, 3, QStringLiteral("9"));
    // The totals are filled in before the copies are taken, so the final comparison covers column
    // 1 as well as the entered spans.
    AdjustWhole(a);
    AdjustWhole(b);
    const common::GridCellModel a0 = a;
    const common::GridCellModel b0 = b;
    ExchangeRings(a, b);
    // Values from row 30 and row 1 are both checked after one exchange; otherwise an exchange that
    // did nothing would also pass the comparison after two.
    EXPECT_EQ(a.Text(30, 3), QStringLiteral("9"));
    EXPECT_EQ(b.Text(1, 1), QStringLiteral("P-5"));
    ExchangeRings(a, b);
    for (int r = 1; r < kRingRows; ++r)
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(a.Text(r, c), a0.Text(r, c));
            EXPECT_EQ(b.Text(r, c), b0.Text(r, c));
        }
}

// The ring rows count from 1 while the sketch functions take a vector from 0, so row 1 becomes
// element 0 and row 0 is left out.
std::vector<PlatePitches> Ring(const RingRows& rows)
{
    std::vector<PlatePitches> plates;
    for (int i = 1; i <= RingRowCount(rows); ++i)
        plates.push_back(rows[i]);
    return plates;
}

TEST(RingSketchTest, ValidityWithinTheTolerance)
{
    // Twenty plates of five curved spans make 100 spans of π/20 m, which is 5π m, exactly the
    // circumference of a 5 m circle.
    const std::vector<PlatePitches> twenty(20, PlatePitches{0, 5});
    EXPECT_TRUE(RingSketchValid(5.0, 5.0, twenty, twenty));
    EXPECT_FALSE(RingSketchValid(5.0, 5.0, twenty, {}));
    std::vector<PlatePitches> longer = twenty;
    longer[3].Curve = 6;
    // One extra curved span makes 101, about 0.157 m too long for the outline.
    EXPECT_FALSE(RingSketchValid(5.0, 5.0, longer, twenty));
    std::vector<PlatePitches> eleven = twenty;
    eleven[0] = {0, 11};
    eleven[1] = {0, 4};
    EXPECT_FALSE(RingSketchValid(5.0, 5.0, eleven, twenty));
    EXPECT_FALSE(RingSketchValid(0, 5.0, twenty, twenty));
    // Straight spans count 0.157 m, not π/20 m: 0.0001 m per span of difference is beyond 1e-6.
    EXPECT_FALSE(RingSketchValid(5.0, 5.0 + 0.157079632679489, twenty, twenty));
}

// Both layouts of the ring pattern service close the outline and give the sketch its joints.
TEST(RingSketchTest, PatternsCloseAndJointsWalkTheOutline)
{
    struct Case {
        std::int16_t shape;
        double d;
        double l;
    };
    // Shape 1 is the oval, shape 2 the circle. A 3.55 m circle takes 71 curved spans; the oval has
    // 20 straight spans of 0.157 m on each side and 60 curved ones in its two half circles.
    for (const Case& c : {Case{2, 5.0, 5.0}, Case{2, 3.55, 3.55}, Case{1, 3.0, 3.0 + 0.157 * 20}}) {
        RingPattern p;
        ASSERT_TRUE(MakeRingPattern(c.shape, c.d, c.l, {}, {}, p));
        const std::vector<PlatePitches> a = Ring(p.A);
        const std::vector<PlatePitches> b = Ring(p.B);
        // The sketch measures straight spans at 0.157 m: only a whole number of them fits exactly.
        EXPECT_TRUE(RingSketchValid(c.d, c.l, a, b)) << c.d;
        const bool oval = c.shape == 1;
        const std::vector<double> joints = RingJointPositions(a, 0, oval);
        // There is one joint more than there are plates, because the last plate's end is listed
        // too. The check must stop the test on failure, since front() and back() need a filled
        // vector.
        ASSERT_EQ(joints.size(), a.size() + 1);
        // Two straight sides plus a full circle; for a circle l equals d, so the first term drops
        // out.
        const double perimeter = 2 * (c.l - c.d) + M_PI * c.d;
        EXPECT_NEAR(joints.back() - joints.front(), perimeter, 1e-6);
    }
}

TEST(RingSketchTest, JointLinesOnTheOutline)
{
    const double k = 100;
    // Circle of 5 m, ring B shifted 2 spans: its first joint lies two spans counter-clockwise of the top.
    const std::vector<double> b =
        RingJointPositions(std::vector<PlatePitches>(20, PlatePitches{0, 5}), -2 * kCurvePitch, false);
    const QLineF first = RingJointLine(b.front(), 5.0, 5.0, k, 240, 250);
    // Arc length divided by the radius: -0.314 m over 2.5 m is about -0.126 rad, or -7.2°. With y
    // growing downwards, zero points up and a negative angle lies to the left.
    const double angle = 2 * (-2 * kCurvePitch) / 5.0;
    EXPECT_NEAR(first.p2().x(), 250 * std::sin(angle), 1e-9);
    EXPECT_NEAR(first.p2().y(), -250 * std::cos(angle), 1e-9);
    EXPECT_LT(first.p2().x(), 0);

    // Oval 3 m by 4 m (S = 1): a joint 0.5 m along the top side is vertical at x = -a + 0.5 k.
    const QLineF top = RingJointLine(0.5, 3.0, 4.0, k, 140, 150);
    // The side is 1 m long, so it starts at x = -50 and half a metre at 100 units per metre ends
    // at 0. The point p1 lies on the inner outline at 140, p2 on the outer at 150.
    EXPECT_DOUBLE_EQ(top.p1().x(), -50 + 50);
    EXPECT_DOUBLE_EQ(top.p1().x(), top.p2().x());
    EXPECT_DOUBLE_EQ(top.p2().y(), -150);
    // The end of the top side rounded to three decimals still counts as the side.
    const QLineF end = RingJointLine(1.0004, 3.0, 4.0, k, 140, 150);
    EXPECT_DOUBLE_EQ(end.p1().x(), end.p2().x());
    // A quarter of the right half circle in: radial at 45°.
    const QLineF right = RingJointLine(1 + M_PI * 3 / 8, 3.0, 4.0, k, 140, 150);
    // The half circle is 1.5π m long and a quarter of it is 3π/8 m, which is 45° from the top
    // around the centre at x = 50.
    EXPECT_NEAR(right.p2().x(), 50 + 150 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(right.p2().y(), -150 * std::sqrt(0.5), 1e-9);
    // On the bottom side the walk runs from right to left.
    const QLineF bottom = RingJointLine(1 + M_PI * 1.5 + 0.25, 3.0, 4.0, k, 140, 150);
    // The position passes the top side (1 m) and the right half circle (1.5π m), then goes 0.25 m
    // along the bottom, leftwards from x = 50 to 25.
    EXPECT_DOUBLE_EQ(bottom.p1().x(), 50 - 25);
    EXPECT_DOUBLE_EQ(bottom.p2().y(), 150);
    // Plate 1 with curved spans reaches back over the start onto the left half circle.
    const std::vector<double> oval = RingJointPositions({PlatePitches{5, 5}, PlatePitches{10, 0}}, 0, true);
    EXPECT_DOUBLE_EQ(oval[0], -5 * kCurvePitch);
    EXPECT_DOUBLE_EQ(oval[1], 5 * kStraightPitch);
    const QLineF back = RingJointLine(oval[0], 3.0, 4.0, k, 140, 150);
    // Five curved spans are π/4 m; over a radius of 1.5 m that is 30° back from the top, so the
    // outer point is near (-125, -130).
    EXPECT_LT(back.p2().x(), -50);
    EXPECT_LT(back.p2().y(), 0);
}

}  // namespace
}  // namespace halvren
