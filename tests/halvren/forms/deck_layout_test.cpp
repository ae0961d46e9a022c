// The deck plates of the bays between the main girders, on the layout bytes alone.

#include "halvren/forms/deck_layout.h"

#include <gtest/gtest.h>

namespace halvren {
namespace {

// Builds a kind table from length and breadth pairs in mm. Kinds are numbered from 1 in the order
// given, and the highest number equals the number of pairs.
DeckKinds Kinds(std::initializer_list<std::pair<int, int>> sizes)
{
    DeckKinds kinds;
    std::int16_t row = 1;
    for (auto [length, breadth] : sizes) {
        kinds.table.Append(DeckPlateSpec{row++, static_cast<std::int16_t>(length), static_cast<std::int16_t>(breadth), 200});
        ++kinds.highest;
    }
    return kinds;
}

// Collects a bay's plates up to the first empty slot, so anything behind a gap does not show.
std::vector<int> Row(const FukkoKinds& layout, int bay)
{
    std::vector<int> row;
    for (int j = 1; j <= kDeckSlots && layout[bay][j] != 0; ++j)
        row.push_back(layout[bay][j]);
    return row;
}

TEST(DeckLayoutTest, Arrangement)
{
    const DeckKinds kinds = Kinds({{2000, 1000}, {3000, 1000}});
    struct Case {
        int length;
        int w;
        std::vector<int> plates;
    };
    // Deck length, bay width and expected plates. In the fourth case kind 2 spans the 3000 bay, so
    // each plate covers 1000 of the deck and five are needed for 4500.
    const Case cases[] = {
        {6000, 1000, {2, 2}},    // the 3000 rule
        {5000, 1000, {1, 1, 1}}, // runs 2000, the last beyond the deck's end
        {3000, 2000, {1, 1, 1}}, // across 2000, each runs 1000
        {4500, 3000, {2, 2, 2, 2, 2}},
        {0, 1000, {}},
    };
    for (const Case& c : cases) {
        FukkoKinds layout{};
        ArrangeAllFukko(layout, kinds, c.length, {c.w});
        EXPECT_EQ(Row(layout, 1), c.plates) << c.length << " " << c.w;
    }
    // Plates that fit keep their kind and mark; the rest of the row follows.
    FukkoKinds layout{};
    layout[1][1] = 101;
    layout[1][2] = 2;
    layout[1][5] = 2;
    // The kept plates run 2000 and 3000, 5000 in all, so the 6000 deck needs one more, which is of
    // kind 1. The mark on 101 does not change its length.
    ArrangeFukkoRow(layout, kinds, 1, 6000, 1000, false);
    EXPECT_EQ(Row(layout, 1), (std::vector<int>{101, 2, 1}));
}

TEST(DeckLayoutTest, BaysWithoutFittingKindOrIntervalsStay)
{
    const DeckKinds kinds = Kinds({{2000, 1000}, {3000, 1000}});
    FukkoKinds layout{};
    layout[1][1] = 2;
    layout[3][1] = 1;
    // An empty interval list changes nothing. With two intervals given, bay 3 lies beyond the list
    // and is cleared.
    ArrangeAllFukko(layout, kinds, 6000, {});
    EXPECT_EQ(layout[3][1], 1);
    ArrangeAllFukko(layout, kinds, 6000, {1500, 1000});
    EXPECT_EQ(Row(layout, 1), (std::vector<int>{2})) << "no kind fits 1500: the row is left";
    EXPECT_EQ(Row(layout, 2), (std::vector<int>{2, 2}));
    EXPECT_TRUE(Row(layout, 3).empty());
}

TEST(DeckLayoutTest, OnOffAndKindChanges)
{
    EXPECT_EQ(FukkoSwitched(2, false), 102);
    EXPECT_EQ(FukkoSwitched(FukkoSwitched(2, false), true), 2);
    // Switching on a plate that is already on must not subtract the mark again.
    EXPECT_EQ(FukkoSwitched(2, true), 2);
    EXPECT_EQ(FukkoOfKind(102, 1), 101);
    EXPECT_EQ(FukkoOfKind(2, 3), 3);

    const DeckKinds kinds = Kinds({{2000, 1000}, {3000, 1000}});
    FukkoKinds layout{};
    layout[1][1] = 105; // a kind that does not exist counts as kind 1
    layout[1][2] = 2;
    EXPECT_EQ(GetFukkoType(layout, kinds, 1, 1), 1);
    EXPECT_EQ(GetFukkoType(layout, kinds, 1, 2), 2);
    // An empty slot stays 0 and is not turned into kind 1 as an unknown kind is.
    EXPECT_EQ(GetFukkoType(layout, kinds, 1, 3), 0);
}

TEST(DeckLayoutTest, IntervalsAndTheirChecks)
{
    DeckKinds kinds = Kinds({{3000, 1000}, {2000, 1000}, {1500, 750}});
    const std::vector<int> allowed = AllowedIntervals(kinds);
    // Both sides of every kind are allowed, since a plate may lie either way. They come sorted,
    // and the 1000 shared by two kinds appears once.
    EXPECT_EQ(allowed, (std::vector<int>{750, 1000, 1500, 2000, 3000}));
    EXPECT_EQ(SpanComboList(allowed), QStringLiteral("0.750|1.000|1.500|2.000|3.000"));
    struct Case {
        const char* text;
        int code;
    };
    // An empty cell passes, and numbers are compared by value, so 0.75 matches 750 mm. Zero and
    // negatives have their own code, and 1e12 m, far beyond an int in mm, must still come out as
    // an interval no plate fits.
    for (const Case& c : {Case{"", 0}, Case{"1", 0}, Case{"0.75", 0}, Case{"abc", 4}, Case{"1.2", 32}, Case{"0", 3},
                          Case{"-1", 3}, Case{"1e12", 32}})
        EXPECT_EQ(CheckKetaSpanCell(QString::fromLatin1(c.text), kinds).code, c.code) << c.text;
    EXPECT_EQ(CheckKetaSpanCell(QStringLiteral("1.2"), kinds).message, QStringLiteral("このスパンに設置できる覆工板は有りません。"));
}

} // namespace
} // namespace halvren
