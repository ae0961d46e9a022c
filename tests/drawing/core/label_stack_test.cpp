// The room a view's stack of labels leaves a new label: the order of the members, the leaders already
// drawn and the places kept for what comes later.

#include "drawing/core/label_stack.h"
#include "drawing/core/text_placement.h"
#include "model_dump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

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

// A column's label of a member at this level, from its tip at (0, level), its text 15 long, wanting this row.
ColumnLabel ColumnLabelAt(double level, double row)
{
    return {QPointF(0, level), level, 0.5, {QRectF(1, 0.5, 15, 3)}, 17, row, {}};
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

TEST(LabelStackTest, AFootBeyondTheUncrossedHeightsNeverFits)
{
    LabelStack stack;
    // A shelf at -10 running level from left of the tips to past x = 20, and a leader ending on x = 20 at -25 that
    // reaches back past the tips.
    stack.Add({-13, LeaderPath(QPointF(-8, -13), QPointF(-6, -10), 40), {QRectF(28, -9.5, 10, 3)}, 0.5});
    stack.Add({-30, LeaderPath(QPointF(-4, -30), QPointF(20, -25), 30), {QRectF(21, -24.5, 8, 3)}, 0.5});
    const double none = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        QPointF tip;
        double low;
        double high;
    } cases[] = {
        {"a tip above both", QPointF(0, -5), -10, none},
        {"a tip between them", QPointF(0, -20), -25, -10},
        {"a tip below both", QPointF(0, -40), -none, -25},
    };
    for (const auto& c : cases) {
        const auto [low, high] = stack.FootsUncrossed(c.tip, 20, 0, stack.Count());
        // Within the margin that keeps a crossing sure; no bound at all on a side nothing crosses.
        const auto near = [](double a, double b) { return a == b || std::fabs(a - b) <= 0.02; };
        EXPECT_TRUE(near(low, c.low)) << c.name << ": " << low;
        EXPECT_TRUE(near(high, c.high)) << c.name << ": " << high;
        for (double row = -60; row <= 10; row += 0.25) {
            const QPointF foot(20, row);
            const LabelStack::Label label{c.tip.y(), LeaderPath(c.tip, foot, 30), {QRectF(21, row + 0.5, 5, 3)}, 0.5};
            if (row < low || row > high) {
                EXPECT_FALSE(stack.Fits(label)) << c.name << " at " << row;
            }
        }
    }
}

// Labels of a higher member (above) and of a lower one (below) in the column, and one beside it: a label moved above
// the higher one's texts or below the lower one's reads out of order, whatever the one beside it.
TEST(LabelStackTest, AShiftBeyondTheOrderedRangeNeverFits)
{
    LabelStack stack;
    stack.Add({-10, LeaderPath(QPointF(-30, -10), QPointF(20, -5), 35), {QRectF(21, -4.5, 12, 3)}, 0.5});
    stack.Add({-40, LeaderPath(QPointF(-30, -40), QPointF(20, -35), 35), {QRectF(21, -34.5, 12, 3)}, 0.5});
    stack.Add({-60, LeaderPath(QPointF(-30, -60), QPointF(50, -20), 65), {QRectF(51, -19.5, 12, 3)}, 0.5});
    const auto labelAt = [](double row) {
        return LabelStack::Label{
            -25, LeaderPath(QPointF(0, -25), QPointF(20, row), 30), {QRectF(21, row + 0.5, 8, 3)}, 0.5};
    };
    const auto [low, high] = stack.ShiftsInOrder(labelAt(0), 0, stack.Count());
    EXPECT_NEAR(low, -35, 0.02);
    EXPECT_NEAR(high, -5, 0.02);
    for (double row = -60; row <= 10; row += 0.25)
        if (row < low || row > high) {
            EXPECT_FALSE(stack.Fits(labelAt(row))) << row;
        }
    EXPECT_TRUE(stack.Fits(labelAt(-20)));
    // Among none of the labels placed, a label may move anywhere.
    const auto [none, any] = stack.ShiftsInOrder(labelAt(0), 0, 0);
    EXPECT_EQ(none, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(any, std::numeric_limits<double>::infinity());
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

// Where no place keeps the order (a lower member's label stands above the upper's at every rise), the label
// still keeps its texts off the places kept for what the view writes later, as off the texts written: it takes
// the nearest rise clear of the kept place, not its own over it.
TEST(LabelStackTest, ALabelOutOfOrderStillKeepsOffAKeptPlace)
{
    const PlotSub plot = OneSegmentPlot();
    LabelStack stack;
    stack.Add(LabelStack::Label{-10, {}, {QRectF(-18, -40, 36, 3)}, 1});
    stack.Keep(QRectF(-20, -18.5, 20, 3));
    const auto labelAt = [](int side, double rise) {
        return LabelStack::Label{-20, {}, {QRectF(side < 0 ? -18 : 3, -20 + rise + 0.5, 15, 3)}, 1};
    };
    const LabelStack::Place place = stack.PlaceOf(plot, labelAt, -1, 2, 0, 6, 0, 0);
    EXPECT_FALSE(place.found);
    EXPECT_EQ(place.side, -1);
    EXPECT_EQ(place.rise, 4);
    EXPECT_FALSE(BoxesOverlap(labelAt(place.side, place.rise).texts.front(), QRectF(-20, -18.5, 20, 3)));
}

// Of two arrangements neither of which holds, the one with fewer faults reads better: each label over a kept place
// counts once, and so does each pair of labels that reads wrongly, however many ways.
TEST(LabelStackTest, FaultsCountLabelsOverKeptPlacesAndPairsThatCross)
{
    const auto label = [](double level, QPointF tip, QPointF foot) {
        return LabelStack::Label{level, {QLineF(tip, foot)}, {QRectF(foot.x() + 1, foot.y() + 0.5, 15, 3)}, 0.5};
    };
    LabelStack stack;
    stack.Keep(QRectF(40, -62, 20, 6));
    stack.Add(label(-10, QPointF(0, -10), QPointF(30, -30)));
    EXPECT_EQ(stack.Faults(), 0);
    // Its leader crosses the first's, and its texts stand in the same column above the first's.
    stack.Add(label(-20, QPointF(0, -20), QPointF(30, -15)));
    EXPECT_EQ(stack.Faults(), 1);
    stack.Add(label(-60, QPointF(0, -60), QPointF(40, -61)));
    EXPECT_EQ(stack.Faults(), 2);
    EXPECT_FALSE(stack.Holds());
    // Those of the labels placed since one: the third's kept place, not the crossing of the two before it; from the
    // second on, that crossing too.
    EXPECT_EQ(stack.Faults(2), 1);
    EXPECT_EQ(stack.Faults(1), 2);
    EXPECT_EQ(stack.Faults(3), 0);
}

// Three members, the upper two closer than a row: their labels fan out to a column at x = 10 in their
// members' order, each row a pitch below the one above, as near its own as that leaves, its leader no flatter
// than 10 degrees and passing above the tips below.
TEST(LabelStackTest, CrowdedLabelsFanOutToAColumnInTheirMembersOrder)
{
    // Given out of order: the column sorts them by member.
    const std::vector<ColumnLabel> labels{ColumnLabelAt(-12, -10), ColumnLabelAt(-10, -8), ColumnLabelAt(-30, -28)};
    LabelStack stack;
    const ColumnPlaces places =
        PlaceColumn(stack, labels, 10, 0, 1, 4, 0, 10, 50, [](const LabelStack::Label&) { return true; });
    ASSERT_TRUE(places.found);
    const auto row = [&](std::size_t i) { return places.labels[i].leader.front().y2(); };
    EXPECT_DOUBLE_EQ(row(1), -8);
    EXPECT_LE(row(0), row(1) - 4);
    EXPECT_GE(row(0), -14);
    EXPECT_DOUBLE_EQ(row(2), -28);
    for (const LabelStack::Label& l : places.labels) {
        EXPECT_DOUBLE_EQ(l.leader.front().x2(), 10);
        EXPECT_GE(std::fabs(l.leader.front().dy()), 10 * std::tan(10 * std::numbers::pi / 180) - 1e-9);
    }
    EXPECT_TRUE(stack.Holds());
}

// Where the view's texts leave the column no room near the members, it stands further out.
TEST(LabelStackTest, AColumnMovesOutPastWhatItsTextsWouldCover)
{
    const std::vector<ColumnLabel> labels{{QPointF(0, -10), -10, 0.5, {QRectF(1, 0.5, 15, 3)}, 17, -8, {}}};
    LabelStack stack;
    const auto free = [](const LabelStack::Label& l) { return l.texts.front().left() >= 20; };
    const ColumnPlaces places = PlaceColumn(stack, labels, 10, 20, 1, 4, 0, 10, 50, free);
    ASSERT_TRUE(places.found);
    EXPECT_DOUBLE_EQ(places.labels.front().leader.front().x2(), 19);
}

// Where no edge holds, the column stands at x with every label placed, the lower ones too, though the edges tried
// beyond gave up at the first label that found no row; the stack holds each label once.
TEST(LabelStackTest, AColumnNoEdgeHoldsStandsAtItsEdgeWhole)
{
    const std::vector<ColumnLabel> labels{{QPointF(0, -10), -10, 0.5, {QRectF(1, 0.5, 15, 3)}, 17, -8, {}},
                                          {QPointF(0, -30), -30, 0.5, {QRectF(1, 0.5, 15, 3)}, 17, -28, {}}};
    LabelStack stack;
    const auto free = [](const LabelStack::Label& l) { return l.member < -20; };
    const ColumnPlaces places = PlaceColumn(stack, labels, 10, 20, 1, 4, 0, 10, 50, free);
    EXPECT_FALSE(places.found);
    ASSERT_EQ(places.labels.size(), 2U);
    for (const LabelStack::Label& l : places.labels) {
        ASSERT_FALSE(l.leader.empty());
        EXPECT_DOUBLE_EQ(l.leader.front().x2(), 10);
    }
    EXPECT_EQ(stack.Count(), 2U);
}

// A view's test holds the column to the same places whether it is asked before the stack's tests or after them:
// where it refuses the rows near the members the column moves out, and where the stack refuses every row a label
// takes its nearest that the view's test lets it have.
TEST(LabelStackTest, AViewsTestAskedBeforeTheStacksPlacesTheColumnAsAfterIt)
{
    struct Case {
        const char* name;
        QRectF kept;  // none where null
        double farther;
        std::function<bool(const LabelStack::Label&)> test;
        bool found;
        double edge;
        double row;
    };
    const std::vector<Case> cases{
        {"texts clear of the view past x = 20", QRectF(), 20,
         [](const LabelStack::Label& l) { return l.texts.front().left() >= 20; }, true, 19, -6.5},
        {"the stack refuses every row", QRectF(0, -70, 40, 80), 0,
         [](const LabelStack::Label& l) { return l.leader.front().y2() <= -12; }, false, 10, -12},
    };
    const std::vector<ColumnLabel> labels{{QPointF(0, -10), -10, 0.5, {QRectF(1, 0.5, 15, 3)}, 17, -8, {}}};
    for (const Case& c : cases) {
        for (const bool first : {false, true}) {
            LabelStack stack;
            if (!c.kept.isNull())
                stack.Keep(c.kept);
            const ColumnPlaces places = first ? PlaceColumn(stack, labels, 10, c.farther, 1, 4, 0, 10, 50, {},
                                                            -std::numeric_limits<double>::infinity(), c.test)
                                              : PlaceColumn(stack, labels, 10, c.farther, 1, 4, 0, 10, 50, c.test);
            const QLineF leader = places.labels.front().leader.front();
            EXPECT_EQ(places.found, c.found) << c.name << (first ? " (first)" : "");
            EXPECT_DOUBLE_EQ(leader.x2(), c.edge) << c.name << (first ? " (first)" : "");
            EXPECT_DOUBLE_EQ(leader.y2(), c.row) << c.name << (first ? " (first)" : "");
        }
    }
}

// Areas kept off hold the column to the places the same test asked of each row gives it, though the rows they rule
// out are never asked: a text may share a hairline with an area above or below it and a shelf may end just inside
// one, areas meeting rule out the rows of both, and an area over every row near the members moves the column out.
TEST(LabelStackTest, AreasKeptOffPlaceTheColumnAsTheirTestAskedOfEachRow)
{
    const double none = -std::numeric_limits<double>::infinity();
    const std::vector<ColumnLabel> three{ColumnLabelAt(-10, -8), ColumnLabelAt(-12, -14), ColumnLabelAt(-30, -28)};
    struct Case {
        const char* name;
        KeptOff off;
        double lowest;
        std::vector<ColumnLabel> labels;
    };
    const std::vector<Case> cases{
        {"a text sharing a hairline with an area above it", {{QRectF(0, -8.78, 40, 18.78)}, {}}, none, three},
        {"a text sharing a hairline with an area below it, the rows above taken",
         {{QRectF(0, -8.6, 40, 8.6), QRectF(0, -20, 40, 8.28)}, {}},
         -14,
         {ColumnLabelAt(-10, -8)}},
        {"an upright line across the shelves", {{}, {QRectF(20, -12, 0.3, 17)}}, none, three},
        {"an upright line just inside the shelves' end", {{}, {QRectF(26.96, -12, 0.3, 17)}}, none, three},
        {"two areas meeting", {{QRectF(0, -10, 40, 14), QRectF(0, -14.2, 40, 4.3)}, {}}, none, three},
        {"an area over every row near the members", {{QRectF(10, -60, 5, 70)}, {}}, none, three},
        {"texts and shelves kept off", {{QRectF(0, -9, 40, 9)}, {QRectF(20, -30, 0.3, 16)}}, none, three},
    };
    const auto all = [](const LabelStack::Label&) { return true; };
    for (const Case& c : cases) {
        const auto asked = [&](const LabelStack::Label& l) {
            return std::none_of(l.texts.begin(), l.texts.end(),
                                [&](const QRectF& t) {
                                    return std::any_of(c.off.texts.begin(), c.off.texts.end(),
                                                       [&](const QRectF& a) { return BoxesOverlap(t, a); });
                                }) &&
                   std::none_of(l.leader.begin(), l.leader.end(), [&](const QLineF& line) {
                       return std::any_of(c.off.leaders.begin(), c.off.leaders.end(),
                                          [&](const QRectF& a) { return LineCrossesBox(line, a); });
                   });
        };
        LabelStack askedStack;
        const ColumnPlaces byTest = PlaceColumn(askedStack, c.labels, 10, 20, 1, 4, 0, 10, 50, all, c.lowest, asked);
        LabelStack keptStack;
        const ColumnPlaces kept =
            PlaceColumn(keptStack, c.labels, 10, 20, 1, 4, 0, 10, 50, all, c.lowest, {}, {}, c.off);
        EXPECT_EQ(kept.found, byTest.found) << c.name;
        ASSERT_EQ(kept.labels.size(), byTest.labels.size()) << c.name;
        for (std::size_t i = 0; i < kept.labels.size(); ++i)
            EXPECT_EQ(kept.labels[i].leader.front().p2(), byTest.labels[i].leader.front().p2()) << c.name << " " << i;
    }
}

// Two levels close above the lowest row the column may take (an excavation bottom): the lower level's label,
// its own row below the lowest, finds none between the label above and the lowest, so it lifts the label
// above; with no lowest both keep their own rows.
TEST(LabelStackTest, AColumnWithALowestRowLiftsTheLabelsAbove)
{
    const std::vector<ColumnLabel> labels{ColumnLabelAt(-20, -17), ColumnLabelAt(-22, -25)};
    const auto all = [](const LabelStack::Label&) { return true; };
    for (const double lowest : {-23.0, -std::numeric_limits<double>::infinity()}) {
        LabelStack stack;
        const ColumnPlaces places = PlaceColumn(stack, labels, 10, 0, 1, 4, 0, 10, 50, all, lowest);
        const auto row = [&](std::size_t i) { return places.labels[i].leader.front().y2(); };
        EXPECT_TRUE(places.found) << lowest;
        EXPECT_LE(row(1), row(0) - 4) << lowest;
        if (std::isfinite(lowest)) {
            EXPECT_GE(row(1), lowest);
            EXPECT_GT(row(0), -17);
        } else {
            EXPECT_DOUBLE_EQ(row(0), -17);
            EXPECT_DOUBLE_EQ(row(1), -25);
        }
        EXPECT_TRUE(stack.Holds()) << lowest;
    }
}

// A label whose foot also points at another place of its member (a plate kind laid in two bays): the label
// below keeps its leader clear of that arrow too, passing under it.
TEST(LabelStackTest, AColumnKeepsTheLeadersBelowClearOfALabelsFurtherArrows)
{
    const ColumnLabel upper{QPointF(0, 0), 0, 0, {QRectF(1, 0.5, 15, 3)}, 17, 8, {QPointF(6, 0)}};
    const ColumnLabel lower{QPointF(5, 0), 0, 0, {QRectF(1, 0.5, 15, 3)}, 17, 4, {}};
    LabelStack stack;
    const ColumnPlaces places =
        PlaceColumn(stack, {upper, lower}, 10, 0, 1, 4, 8, 10, 20, [](const LabelStack::Label&) { return true; });
    ASSERT_TRUE(places.found);
    const std::vector<QLineF>& arrowed = places.labels[0].leader;
    ASSERT_EQ(arrowed.size(), 3u);
    EXPECT_EQ(arrowed[2], QLineF(QPointF(10, 8), QPointF(6, 0)));
    EXPECT_LT(places.labels[1].leader.front().y2(), 0);
    EXPECT_TRUE(stack.Holds());
}

// The upper label's tip stands between the lower one's tip and the column: a lower leader passing above that tip
// crosses the upper one on its way up to its row. The lower label takes the nearest row below its own from which its
// leader passes under the tip (at 1 it touches it) and is steep enough (from 0.75 down to -2.75 it lies too flat).
TEST(LabelStackTest, ALowerLabelWhoseTipLiesBehindAnUppersPassesUnderThatTip)
{
    const ColumnLabel upper{QPointF(5, 0), 0, 0, {QRectF(1, 0.5, 15, 3)}, 17, 8, {}};
    const ColumnLabel lower{QPointF(0, -1), -1, 0, {QRectF(1, 0.5, 15, 3)}, 17, 4, {}};
    LabelStack stack;
    const ColumnPlaces places =
        PlaceColumn(stack, {upper, lower}, 10, 0, 1, 4, 8, 10, 20, [](const LabelStack::Label&) { return true; });
    ASSERT_TRUE(places.found);
    EXPECT_DOUBLE_EQ(places.labels[0].leader.front().y2(), 8);
    EXPECT_DOUBLE_EQ(places.labels[1].leader.front().y2(), -3);
    EXPECT_TRUE(stack.Holds());
}

// Two labels of one level whose rows lie below both tips: the label nearer the column takes the upper row,
// so that the leaders fall to their rows without crossing, whatever order they are given in.
TEST(LabelStackTest, LabelsOfOneLevelFallingToTheirRowsDoNotCross)
{
    const auto label = [](double x) {
        return ColumnLabel{QPointF(x, 0), 0, 0.5, {QRectF(1, 0.5, 15, 3)}, 17, -20, {}};
    };
    for (const bool farFirst : {true, false}) {
        const std::vector<ColumnLabel> labels =
            farFirst ? std::vector<ColumnLabel>{label(0), label(5)} : std::vector<ColumnLabel>{label(5), label(0)};
        LabelStack stack;
        const ColumnPlaces places =
            PlaceColumn(stack, labels, 20, 0, 1, 4, -20, 10, 50, [](const LabelStack::Label&) { return true; });
        const std::size_t nearer = farFirst ? 1 : 0;
        EXPECT_TRUE(places.found) << farFirst;
        EXPECT_GT(places.labels[nearer].leader.front().y2(), places.labels[1 - nearer].leader.front().y2()) << farFirst;
        EXPECT_TRUE(stack.Holds()) << farFirst;
    }
}

// A line lies along a label where it runs level through one of its texts or along its shelf for a millimetre
// or more; a line across the texts (a wall) or one that only touches the shelf does not.
TEST(LabelStackTest, ALabelOnALineAlongItReadsAsThatLines)
{
    const LabelStack::Label label{0, LeaderPath(QPointF(20, 5), QPointF(10, 0), -10), {QRectF(-9, 0.5, 15, 3)}, 1};
    const struct {
        const char* name;
        QLineF line;
        bool on;
    } cases[] = {
        {"a seam through the texts", QLineF(-20, 2, 30, 2), true},
        {"a wall across the texts", QLineF(0, -10, 0, 10), false},
        {"a dimension line on the shelf", QLineF(-30, 0, -5, 0), true},
        {"a line touching the shelf's end", QLineF(-10.5, 0, -30, 0), false},
        {"a line below the shelf", QLineF(-30, -1, 30, -1), false},
    };
    for (const auto& c : cases) {
        PlotSub plot = OneSegmentPlot();
        plot.GpClipLine(c.line.x1(), c.line.y1(), 1);
        plot.GpClipLine(c.line.x2(), c.line.y2(), 2);
        EXPECT_EQ(LabelOnLine(plot, label), c.on) << c.name;
    }
}

// A column that does not find every row is given up as of no use to its caller (no labels, the stack as it was)
// only where the use asks: a label that keeps no order among the labels held at any row it may fall back to, one
// that fails the caller's test where it stands, or one that leaves the labels to come no room above the lowest row.
// A column found is never given up.
TEST(LabelStackTest, AColumnOfNoUseToItsCallerIsGivenUp)
{
    const auto all = [](const LabelStack::Label&) { return true; };
    const auto none = [](const LabelStack::Label&) { return false; };
    const double noLowest = -std::numeric_limits<double>::infinity();
    // A lower member's label held above every row the column may take.
    const LabelStack::Label heldAbove{
        -40, LeaderPath(QPointF(-5, -40), QPointF(9, 5), 27), {QRectF(11, 5.5, 15, 3)}, 0.5};
    struct Case {
        const char* name;
        bool held;
        std::function<bool(const LabelStack::Label&)> free;
        double lowest;
        ColumnUse use;
        bool givenUp;
    };
    const std::vector<Case> cases{
        {"no order kept, asked", true, all, noLowest, {true, {}, false}, true},
        {"no order kept, not asked", true, all, noLowest, {}, false},
        {"found, whatever the test", false, all, noLowest, {false, none, true}, false},
        {"a label failing the test where it falls", false, none, noLowest, {false, none, false}, true},
        {"a label passing the test where it falls", false, none, noLowest, {false, all, false}, false},
        {"no room left above the lowest", false, none, -11, {false, {}, true}, true},
        {"no room left above the lowest, not asked", false, none, -11, {}, false},
        {"not found, found only asked", false, none, noLowest, {.foundOnly = true}, true},
        {"found, found only asked", false, all, noLowest, {.foundOnly = true}, false},
    };
    for (const Case& c : cases) {
        LabelStack stack;
        if (c.held)
            stack.Add(heldAbove);
        const ColumnPlaces places = PlaceColumn(stack, {ColumnLabelAt(-10, -8), ColumnLabelAt(-12, -10)}, 10, 0, 1, 4,
                                                0, 10, 50, c.free, c.lowest, {}, c.use);
        EXPECT_EQ(places.labels.empty(), c.givenUp) << c.name;
        EXPECT_EQ(stack.Count(), (c.held ? 1U : 0U) + (c.givenUp ? 0U : 2U)) << c.name;
        if (!c.givenUp && std::isfinite(c.lowest)) {
            EXPECT_LT(places.labels[1].leader.front().y2(), c.lowest) << c.name;
        }
    }
}

}  // namespace
}  // namespace drawing
