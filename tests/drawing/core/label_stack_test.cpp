// The room a view's stack of labels leaves a new label: the order of the members, the leaders already
// drawn and the places kept for what comes later.

#include "drawing/core/label_stack.h"
#include "model_dump.h"

#include <gtest/gtest.h>

namespace drawing {
namespace {

using testing::OneSegmentPlot;

// A label of a member at this level whose leader runs from (0, level) up or down to its shelf at `row`
// and left to x = -20, its text box 15 long and 3 high on the shelf.
LabelStack::Label LabelAt(double level, double row, double reach = 1)
{
    const QPointF foot(-std::fabs(row - level) / 2, row);
    return {level, LeaderPath(QPointF(0, level), foot, -20), {QRectF(-18, row + 0.5, 15, 3)}, reach};
}

TEST(LabelStackTest, ALabelKeepsItsMembersOrderAndCrossesNoLeaderNorAKeptPlace)
{
    LabelStack stack;
    stack.Add(LabelAt(-10, -4));  // the upper member's label, above it
    stack.Keep(QRectF(-15, -40, 10, 3));
    const struct {
        const char* name;
        LabelStack::Label label;
        bool fits;
    } cases[] = {
        {"a lower member's label below the upper's", LabelAt(-20, -15), true},
        {"a lower member's label above the upper's", LabelAt(-20, 0), false},
        {"members whose heights overlap read in either order",
         {-11, {QLineF(1, -11, 1, 2), QLineF(1, 2, -20, 2)}, {QRectF(-18, 2.5, 15, 3)}, 1},
         true},
        {"a leader across the upper label's leader", {-20, {QLineF(-5, -20, -1, 0)}, {QRectF(-40, 1, 5, 3)}, 1}, false},
        {"texts over a kept place", LabelAt(-30, -40), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stack.Fits(c.label), c.fits) << c.name;
}

TEST(LabelStackTest, ACrowdedLabelGoesToTheOtherSideThenAcrossItsMember)
{
    const PlotSub plot = OneSegmentPlot();
    LabelStack stack;
    // The rows above the member are kept on both sides within the label's reach.
    stack.Keep(QRectF(-60, -19, 120, 10));
    const auto labelAt = [](int side, double rise) {
        return LabelStack::Label{-20, {}, {QRectF(side < 0 ? -18 : 3, -20 + rise + 0.5, 15, 3)}, 1};
    };
    const LabelStack::Place place = stack.PlaceOf(plot, labelAt, -1, 2, 2, 6, -5, 10);
    EXPECT_TRUE(place.found);
    EXPECT_EQ(place.side, -1);
    EXPECT_LE(place.rise, -5);
}

}  // namespace
}  // namespace drawing
