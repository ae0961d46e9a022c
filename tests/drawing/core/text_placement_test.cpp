// Where the placement helpers put texts, against boxes worked out by hand: a text of n cells at height s and
// pitch p is n s + (n - 1) p long.

#include "drawing/core/text_placement.h"
#include "model_dump.h"

#include <gtest/gtest.h>

#include <optional>

namespace drawing {
namespace {

using testing::OneSegmentPlot;

void ExpectBox(const QRectF& box, double left, double bottom, double right, double top)
{
    EXPECT_NEAR(box.left(), left, 1e-9);
    EXPECT_NEAR(box.top(), bottom, 1e-9);  // y runs up: QRectF's top is the box's lower edge
    EXPECT_NEAR(box.right(), right, 1e-9);
    EXPECT_NEAR(box.bottom(), top, 1e-9);
}

TEST(TextPlacementTest, TextBoxFollowsTheAlignmentAndTheAngle)
{
    const PlotSub plot = OneSegmentPlot();
    const struct {
        const char* name;
        QString text;
        double size, angle, pitch;
        int alignment;
        double left, bottom, right, top;
    } cases[] = {
        // "1200": 4 × 2.5 − 3 × 0.5 = 8.5 long.
        {"left on the base line", QStringLiteral("1200"), 2.5, 0, -0.5, 0, 10, 5, 18.5, 7.5},
        {"centred", QStringLiteral("1200"), 2.5, 0, -0.5, 1, 5.75, 5, 14.25, 7.5},
        {"right-aligned", QStringLiteral("1200"), 2.5, 0, -0.5, 2, 1.5, 5, 10, 7.5},
        {"centred below the point", QStringLiteral("1200"), 2.5, 0, -0.5, 21, 5.75, 2.5, 14.25, 5},
        // Turned up the page: the cells run along y, the height lies to the left of the point.
        {"centred, up a column", QStringLiteral("1200"), 2.5, 90, -0.5, 1, 7.5, 0.75, 10, 9.25},
        // Eight full-width cells of 3.5 without pitch: 28 long.
        {"a label word", QStringLiteral("コンクリート基礎"), 3.5, 0, 0, 0, 10, 5, 38, 8.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectBox(TextBox(plot, 10, 5, c.text, c.size, c.angle, c.pitch, c.alignment), c.left, c.bottom, c.right,
                  c.top);
    }
}

TEST(TextPlacementTest, LabelBoxesMeasureEachTextAndKeepTheGapWithTheText)
{
    const PlotSub plot = OneSegmentPlot();
    // "腹起し" at 3.5: 10.5 long; the designation at 2.5 with pitch −0.5: 15 × 2.5 − 14 × 0.5 = 30.5, after a gap
    // of 1 that its box takes in.
    std::vector<QRectF> boxes = LabelBoxes(
        plot, 2, {{QStringLiteral("腹起し"), 3.5, 0, 0}, Designation(QStringLiteral("H-300*300*10*15"), 2.5, 1)});
    ASSERT_EQ(boxes.size(), 2u);
    ExpectBox(boxes[0], 0, 2, 10.5, 5.5);
    ExpectBox(boxes[1], 10.5, 2, 42, 4.5);
    // A word with pitch (覆工板 at 3.5, pitch 0.2: 10.9), and a label without a designation.
    boxes = LabelBoxes(plot, 0, {{QStringLiteral("覆工板"), 3.5, 0.2, 0}, Designation(QString(), 2.5, 1)});
    ASSERT_EQ(boxes.size(), 1u);
    ExpectBox(boxes[0], 0, 0, 10.9, 3.5);
    // A designation alone takes no gap.
    boxes = LabelBoxes(plot, 0, {{QString(), 3.5, 0, 0}, Designation(QStringLiteral("L-100*75*7"), 2.5, 1)});
    ASSERT_EQ(boxes.size(), 1u);
    ExpectBox(boxes[0], 0, 0, 20.5, 2.5);
}

TEST(TextPlacementTest, OverlapsAndStrikesNeedMoreThanAHairline)
{
    const QRectF text(QPointF(0, 0), QPointF(10, 2.5));
    const struct {
        const char* name;
        QRectF other;
        bool overlap;
    } boxes[] = {
        {"touching", QRectF(QPointF(10, 0), QPointF(20, 2.5)), false},
        {"0.04 across", QRectF(QPointF(9.96, 0), QPointF(20, 2.5)), false},
        {"0.1 across", QRectF(QPointF(9.9, 0), QPointF(20, 2.5)), true},
        {"on the line above", QRectF(QPointF(0, 2.5), QPointF(10, 5)), false},
        // Boxes given from their far corner (negative width or height) cover the same place.
        {"0.1 across, given right to left", QRectF(20, 0, -10.1, 2.5), true},
        {"past the end, given right to left", QRectF(30, 0, -10, 2.5), false},
        {"on the line above, given top down", QRectF(0, 5, 10, -2.5), false},
        {"0.1 into it, given top down", QRectF(0, 5, 10, -2.6), true},
    };
    for (const auto& c : boxes)
        EXPECT_EQ(BoxesOverlap(text, c.other), c.overlap) << c.name;

    const struct {
        const char* name;
        QLineF line;
        bool strikes;
    } lines[] = {
        {"the text's underline", QLineF(-1, 0, 11, 0), false},
        {"an extension line ending on the base line", QLineF(5, -10, 5, 0), false},
        {"an extension line 0.1 into the text", QLineF(5, -10, 5, 0.1), false},
        {"an extension line through the text", QLineF(5, -10, 5, 10), true},
        {"a line along the text's end", QLineF(10, -1, 10, 5), false},
        {"a leader across the text", QLineF(-2, -2, 12, 4.5), true},
    };
    for (const auto& c : lines)
        EXPECT_EQ(LineCrossesBox(c.line, StruckPart(text)), c.strikes) << c.name;
}

TEST(TextPlacementTest, TextsRunTogetherEndToEndOnOneLineOrWhereTheyOverlap)
{
    // A value 2.5 high along a row from 0 to 10, and one up a column (2.5 wide) from y 0 to 10.
    const QRectF row(QPointF(0, 0), QPointF(10, 2.5));
    const QRectF column(QPointF(0, 0), QPointF(2.5, 10));
    const struct {
        const char* name;
        QRectF own;
        double angle;
        QRectF other;
        double size;
        double otherAngle;
        bool together;
    } cases[] = {
        {"touching end to end", row, 0, QRectF(10, 0, 8, 2.5), 2.5, 0, true},
        {"1 apart on the row", row, 0, QRectF(11, 0, 8, 2.5), 2.5, 0, true},
        {"half the height apart", row, 0, QRectF(11.25, 0, 8, 2.5), 2.5, 0, false},
        {"half the smaller height apart", row, 0, QRectF(10.8, 0.2, 8, 1.6), 1.6, 0, false},
        {"overlapping", row, 0, QRectF(9, 2, 8, 2.5), 2.5, 0, true},
        {"on the row above, touching", row, 0, QRectF(0, 2.5, 10, 2.5), 2.5, 0, false},
        {"half a row higher", row, 0, QRectF(10.5, 1.25, 8, 2.5), 2.5, 0, false},
        {"less than half a row higher", row, 0, QRectF(10.5, 1.2, 8, 2.5), 2.5, 0, true},
        {"touching end to end up a column", column, 90, QRectF(0, 10.5, 2.5, 6), 2.5, 90, true},
        {"side by side columns", column, 90, QRectF(2.5, 0, 2.5, 10), 2.5, 90, false},
        {"a row meeting a column's end", column, 90, QRectF(0, 10.5, 8, 2.5), 2.5, 0, false},
        {"angle 270 reads along the column", column, 90, QRectF(0, -6.5, 2.5, 6), 2.5, 270, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextsRunTogether(c.own, 2.5, c.angle, c.other, c.size, c.otherAngle), c.together) << c.name;
}

TEST(TextPlacementTest, NearestClearStartStepsPastTextsLinesAndBarriers)
{
    // A text "1200" from 10 to 18.5 on the base line 0, and an upright line at x = 30 through that band.
    PlotSub plot = OneSegmentPlot();
    plot.GPMoji(10, 0, QStringLiteral("1200"), 2.5, 0, -0.5, 0, QStringLiteral("ＭＳ ゴシック"), false, false);
    plot.GpClipLine(30, -5, 1);
    plot.GpClipLine(30, 5, 2);
    const std::vector<QRectF> piece = {QRectF(0, 0, 5, 2.5)};
    const QRectF wall(QPointF(40, -10), QPointF(42, 10));
    const struct {
        const char* name;
        double x;
        std::vector<QRectF> barriers;
        int direction;
        double textGap;
        std::optional<double> start;
    } cases[] = {
        {"clear where it stands", 0, {}, 0, 0, 0.0},
        // Over the text from 11: the clear gap (half the height, 1.25) and 0.5 before it (3.25) is nearer
        // than after it (20.25).
        {"the nearer side of a text", 11, {}, 0, 0, 3.25},
        {"only onwards", 11, {}, 1, 0, 20.25},
        {"onwards, a gap of 3 from the text", 11, {}, 1, 3, 22.0},
        // From 27 the line at 30 is in the way: 30.5 after it, or 24.5 before it.
        {"the nearer side of a line", 27, {}, 0, 0, 24.5},
        {"onwards past a line", 27, {}, 1, 0, 30.5},
        {"onwards past a line and a barrier", 36, {wall}, 1, 0, 42.5},
        {"backwards", 36, {wall}, -1, 0, 34.5},
    };
    // A piece on the row above, sharing less than half the text's height, only keeps clear of it.
    EXPECT_EQ(NearestClearStart(plot, 11, {QRectF(0, 2, 5, 2.5)}, {}, 1), std::optional<double>(19.0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> start = NearestClearStart(plot, c.x, piece, c.barriers, c.direction, c.textGap);
        ASSERT_EQ(start.has_value(), c.start.has_value());
        if (start) {
            EXPECT_NEAR(*start, *c.start, 1e-9);
        }
        // Asked only where it starts, the run is clear there exactly where the search keeps it.
        EXPECT_EQ(StartClear(plot, c.x, piece, c.barriers, c.textGap), c.x == c.start);
        if (start) {
            EXPECT_TRUE(StartClear(plot, *start, piece, c.barriers, c.textGap));
        }
    }
}

}  // namespace
}  // namespace drawing
