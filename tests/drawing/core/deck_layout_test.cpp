// The deck plates of the bays between the main girders, on the layout bytes alone: Halvren's decks of 10
// positions per bay and Pelmarin's of 30.

#include "drawing/core/deck_layout.h"

#include <gtest/gtest.h>

#include <array>

namespace drawing {
namespace {

DeckKinds Kinds(std::initializer_list<std::pair<int, int>> sizes)
{
    DeckKinds kinds;
    int id = 1;
    for (auto [length, breadth] : sizes)
        kinds.Add(id++, length, breadth, 200);
    return kinds;
}

// Ten bays of `positions` bytes, indexed from 1 as the records are.
struct Layout {
    explicit Layout(int positions) : positions(positions) {}
    std::array<std::array<std::uint8_t, 31>, 11> cells{};
    int positions;

    DeckLayout View() { return DeckLayoutOf(cells, 10, positions); }
    std::uint8_t& operator()(int bay, int position) { return cells[bay][position]; }
};

std::vector<int> Row(const Layout& layout, int bay)
{
    std::vector<int> row;
    for (int j = 1; j <= layout.positions && layout.cells[bay][j] != 0; ++j)
        row.push_back(layout.cells[bay][j]);
    return row;
}

std::vector<int> Repeat(int count, int code)
{
    return std::vector<int>(static_cast<std::size_t>(count), code);
}

// Halvren's kinds: 2000 × 1000, then 3000 × 1000. Pelmarin's example: 3000 × 1000, then 2000 × 1000.
const DeckKinds kHalvren = Kinds({{2000, 1000}, {3000, 1000}});
const DeckKinds kPelmarin = Kinds({{3000, 1000}, {2000, 1000}});

TEST(DeckLayoutTest, Arrangement)
{
    struct Case {
        const DeckKinds* kinds;
        int positions;
        int length;
        int w;
        std::vector<int> plates;
    };
    const Case cases[] = {
        {&kHalvren, 10, 6000, 1000, {2, 2}},     // the 3000 rule
        {&kHalvren, 10, 5000, 1000, {1, 1, 1}},  // runs 2000, the last beyond the deck's end
        {&kHalvren, 10, 3000, 2000, {1, 1, 1}},  // across 2000, each runs 1000
        {&kHalvren, 10, 4500, 3000, {2, 2, 2, 2, 2}},
        {&kHalvren, 10, 0, 1000, {}},
        {&kHalvren, 10, 40000, 3000, Repeat(10, 2)},  // a long deck fills the ten positions
        {&kPelmarin, 30, 6000, 1000, {1, 1}},         // the 3000 rule
        {&kPelmarin, 30, 7000, 1000, {1, 1, 1}},      // no 3000 rule: 3000 × 1000 still fits, to 9 m
        {&kPelmarin, 30, 6000, 2000, Repeat(6, 2)},   // 2000 × 1000 runs 1000 along the girders
        {&kPelmarin, 30, 25000, 2000, Repeat(25, 2)},
        {&kPelmarin, 30, 40000, 3000, Repeat(30, 1)},
        {&kPelmarin, 30, 0, 1000, {}},
    };
    for (const Case& c : cases) {
        Layout layout(c.positions);
        ArrangeAllFukko(layout.View(), *c.kinds, c.length, {c.w});
        EXPECT_EQ(Row(layout, 1), c.plates) << c.positions << ": " << c.length << " " << c.w;
    }
    // Plates that fit keep their kind and mark; the rest of the row follows.
    Layout layout(10);
    layout(1, 1) = 101;
    layout(1, 2) = 2;
    layout(1, 5) = 2;
    ArrangeFukkoRow(layout.View(), kHalvren, 1, 6000, 1000, false);
    EXPECT_EQ(Row(layout, 1), (std::vector<int>{101, 2, 1}));
}

TEST(DeckLayoutTest, BaysWithoutFittingKindOrIntervalsStay)
{
    for (int positions : {10, 30}) {
        Layout layout(positions);
        layout(1, 1) = 2;
        layout(3, 1) = 1;
        ArrangeAllFukko(layout.View(), kHalvren, 6000, {});
        EXPECT_EQ(layout(3, 1), 1);
        ArrangeAllFukko(layout.View(), kHalvren, 6000, {1500, 1000});
        EXPECT_EQ(Row(layout, 1), (std::vector<int>{2})) << "no kind fits 1500: the row is left";
        EXPECT_EQ(Row(layout, 2), (std::vector<int>{2, 2}));
        EXPECT_TRUE(Row(layout, 3).empty());
    }
}

TEST(DeckLayoutTest, OnOffAndKindChanges)
{
    EXPECT_EQ(FukkoSwitched(2, false), 102);
    EXPECT_EQ(FukkoSwitched(FukkoSwitched(2, false), true), 2);
    EXPECT_EQ(FukkoSwitched(2, true), 2);
    EXPECT_EQ(FukkoOfKind(102, 1), 101);
    EXPECT_EQ(FukkoOfKind(2, 3), 3);

    for (int positions : {10, 30}) {
        Layout layout(positions);
        const int last = positions;
        layout(1, 1) = 105;  // a kind that does not exist counts as kind 1
        layout(1, 2) = 2;
        layout(1, last) = 102;
        EXPECT_EQ(GetFukkoType(layout.View(), kHalvren, 1, 1), 1);
        EXPECT_EQ(GetFukkoType(layout.View(), kHalvren, 1, 2), 2);
        EXPECT_EQ(GetFukkoType(layout.View(), kHalvren, 1, 3), 0);
        EXPECT_EQ(GetFukkoType(layout.View(), kHalvren, 1, last), 2);
        EXPECT_THROW(GetFukkoType(layout.View(), kHalvren, 1, last + 1), platform::VbError);
    }
}

TEST(DeckLayoutTest, SwitchedOffPlatesAndKindChangesThroughARelayout)
{
    // 2000 × 1000 plates along a 2 m bay, 1 m each: plate 12 switched off.
    Layout layout(30);
    ArrangeAllFukko(layout.View(), kPelmarin, 15000, {2000});
    ASSERT_EQ(Row(layout, 1), Repeat(15, 2));
    layout(1, 12) = FukkoSwitched(layout(1, 12), false);

    // A longer deck keeps it off and lays new plates on.
    ArrangeAllFukko(layout.View(), kPelmarin, 20000, {2000});
    std::vector<int> expected = Repeat(20, 2);
    expected[11] = 102;
    EXPECT_EQ(Row(layout, 1), expected);

    // A shorter deck clears the positions beyond it.
    ArrangeAllFukko(layout.View(), kPelmarin, 11000, {2000});
    EXPECT_EQ(Row(layout, 1), Repeat(11, 2));

    // A 1 m bay of a 12 m deck: four 3000 plates. The second turned into 2000 × 1000, switched off: the
    // positions after it are laid again to the deck's length.
    Layout bay(30);
    ArrangeAllFukko(bay.View(), kPelmarin, 12000, {1000});
    ASSERT_EQ(Row(bay, 1), (std::vector<int>{1, 1, 1, 1}));
    bay(1, 2) = FukkoOfKind(FukkoSwitched(bay(1, 2), false), 2);
    ArrangeFukkoRow(bay.View(), kPelmarin, 1, 12000, 1000, false);
    EXPECT_EQ(Row(bay, 1), (std::vector<int>{1, 102, 1, 1, 1}));

    // A second bay's worth of spans fewer empties the bays beyond the spans.
    Layout two(30);
    ArrangeAllFukko(two.View(), kPelmarin, 6000, {1000, 2000});
    ASSERT_EQ(Row(two, 2), Repeat(6, 2));
    ArrangeAllFukko(two.View(), kPelmarin, 6000, {1000});
    EXPECT_TRUE(Row(two, 2).empty());
}

TEST(DeckLayoutTest, IntervalsAndTheirChecks)
{
    DeckKinds kinds = Kinds({{3000, 1000}, {2000, 1000}, {1500, 750}});
    const std::vector<int> allowed = AllowedIntervals(kinds);
    EXPECT_EQ(allowed, (std::vector<int>{750, 1000, 1500, 2000, 3000}));
    EXPECT_EQ(SpanComboList(allowed), QStringLiteral("0.750|1.000|1.500|2.000|3.000"));
    EXPECT_EQ(SpanComboList(AllowedIntervals(kPelmarin)), QStringLiteral("1.000|2.000|3.000"));
    struct Case {
        const char* text;
        int code;
    };
    for (const Case& c : {Case{"", 0}, Case{"1", 0}, Case{"0.75", 0}, Case{"abc", 4}, Case{"1.2", 32}, Case{"0", 3},
                          Case{"-1", 3}, Case{"1e12", 32}})
        EXPECT_EQ(CheckKetaSpanCell(QString::fromLatin1(c.text), kinds).code, c.code) << c.text;
    EXPECT_EQ(CheckKetaSpanCell(QStringLiteral("1.2"), kinds).message,
              QStringLiteral("このスパンに設置できる覆工板は有りません。"));
    EXPECT_EQ(CheckKetaSpanCell(QStringLiteral("1.5"), kPelmarin).code, 32);

    // An FkID that no row has is an empty slot: it never fits, and lays no plate.
    DeckKinds gap;
    gap.Add(2, 3000, 1000, 200);
    EXPECT_EQ(gap.Highest(), 2);
    EXPECT_FALSE(gap.Exists(1));
    EXPECT_FALSE(gap.Fits(1, 0));
    EXPECT_TRUE(gap.Fits(2, 1000));
    EXPECT_THROW(gap.Kind(3), platform::VbError);
}

}  // namespace
}  // namespace drawing
