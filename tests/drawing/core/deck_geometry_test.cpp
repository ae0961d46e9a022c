// Where deck plates lie, on small decks of 10 and 30 positions per bay.

#include "drawing/core/deck_geometry.h"

#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>

#include <array>

namespace drawing {
namespace {

// Kind 1: 3000 × 1000, kind 2: 2000 × 1000 (both 200 thick).
DeckPlateSizes Sizes()
{
    DeckPlateSizes sizes;
    sizes.Add(1, 3000, 1000, 200);
    sizes.Add(2, 2000, 1000, 200);
    return sizes;
}

// Ten bays of up to 30 positions, indexed from 1 as the records are.
struct Deck {
    std::array<std::array<std::uint8_t, 31>, 11> cells{};
    std::vector<double> spans;
    DeckPlateSizes sizes = Sizes();
    int positions = 30;

    void Bay(int bay, std::initializer_list<int> codes)
    {
        cells[bay].fill(0);
        int j = 1;
        for (int c : codes)
            cells[bay][j++] = static_cast<std::uint8_t>(c);
    }
    void Fill(int bay, int code, int count)
    {
        for (int j = 1; j <= count; ++j)
            cells[bay][j] = static_cast<std::uint8_t>(code);
    }
    DeckBays View() const { return {DeckLayoutOf(cells, 10, positions), spans, sizes}; }
};

TEST(DeckGeometryTest, PlateSizeInBay)
{
    const DeckPlateSizes sizes = Sizes();
    struct Case {
        int code;
        double span;
        double along;
        double across;
    };
    const Case cases[] = {
        {1, 1.0, 1.0, 3.0},    // breadth across the bay: the length runs along the girders
        {1, 3.0, 3.0, 1.0},    // length across the bay
        {101, 3.0, 3.0, 1.0},  // a plate not laid has the size of its kind
        {2, 2.0, 2.0, 1.0},   {0, 2.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        const PlateInBay s = PlateSizeInBay(sizes, c.code, c.span);
        EXPECT_DOUBLE_EQ(s.along, c.along) << c.code << " " << c.span;
        EXPECT_DOUBLE_EQ(s.across, c.across) << c.code << " " << c.span;
    }
    EXPECT_THROW(PlateSizeInBay(sizes, 7, 1.0), platform::VbError);
}

TEST(DeckGeometryTest, PlatesOfABayAndTheChainWithinTheDeck)
{
    // 30 plates of 1 m along the girders: the chain stops at the deck's extent taken to 3 decimals.
    Deck deck;
    deck.spans = {3.0};
    deck.Fill(1, 1, 30);
    const DeckBays view = deck.View();
    const std::vector<BayPlate> plates = PlatesOfBay(view, 1);
    ASSERT_EQ(plates.size(), 30u);
    EXPECT_DOUBLE_EQ(plates[29].start, 29.0);
    EXPECT_EQ(BayPlates(view, 1, 25.0004).size(), 25u);
    EXPECT_EQ(BayPlates(view, 1, 25.0006).size(), 26u);
    EXPECT_EQ(BayPlates(view, 1, 40).size(), 30u);
    EXPECT_TRUE(StartsOnDeck(25.0, 25.0004));
    EXPECT_FALSE(StartsOnDeck(25.001, 25.0004));

    // The row ends at its first empty position.
    deck.Bay(1, {1, 1, 0, 1});
    EXPECT_EQ(PlatesOfBay(deck.View(), 1).size(), 2u);

    // A record with 10 positions is never read beyond them.
    Deck ten;
    ten.positions = 10;
    ten.spans = {3.0};
    ten.Fill(1, 1, 30);
    EXPECT_EQ(PlatesOfBay(ten.View(), 1).size(), 10u);
}

TEST(DeckGeometryTest, PlatesOnASectionLine)
{
    Deck deck;
    deck.spans = {3.0, 2.0, 3.0};
    deck.Fill(1, 1, 20);
    deck.cells[1][15] = 101;
    deck.Fill(2, 2, 20);
    deck.Bay(3, {1, 1, 1, 1, 1});

    // Across the girders, the line 14.5 m down the deck: position 15 of bays 1 and 2 (beyond ten
    // positions); bay 3 never reaches the line and gives its first plate.
    const std::vector<DeckPlateOnLine> across = GetDeckPlatesOnLine(deck.View(), true, 0.5, 14.0, 0);
    ASSERT_EQ(across.size(), 3u);
    EXPECT_EQ(across[0].code, 101);
    EXPECT_DOUBLE_EQ(across[0].size, 3.0);
    EXPECT_EQ(across[1].code, 2);
    EXPECT_DOUBLE_EQ(across[1].size, 2.0);
    EXPECT_EQ(across[2].code, 1);

    // Along the girders, in the bay holding the line (span sums 3, 5, 8; the line at 4): bay 2. Its plates
    // up to the last one that is laid or ends within the limit.
    deck.Bay(2, {2, 2, 102, 102, 0});
    const std::vector<DeckPlateOnLine> along = GetDeckPlatesOnLine(deck.View(), false, 0, 4.0, 3.0004);
    ASSERT_EQ(along.size(), 3u);
    EXPECT_EQ(along[2].code, 102);
    EXPECT_DOUBLE_EQ(along[2].size, 1.0);
    // Beyond every bay: bay 1.
    EXPECT_EQ(GetDeckPlatesOnLine(deck.View(), false, 0, 50.0, 40).size(), 20u);

    deck.spans.clear();
    EXPECT_TRUE(GetDeckPlatesOnLine(deck.View(), false, 0, 1.0, 6).empty());
    EXPECT_TRUE(GetDeckPlatesOnLine(deck.View(), true, 0, 1.0, 6).empty());
}

TEST(DeckGeometryTest, RunsOfLaidPlatesJoinAcrossBays)
{
    struct Case {
        const char* what;
        std::vector<double> spans;
        std::vector<std::vector<int>> bays;
        std::vector<DeckRect> runs;
    };
    const std::vector<int> thirty(30, 2);
    const Case cases[] = {
        {"equal runs join", {2.0, 2.0}, {{2, 2, 2}, {2, 2, 2}}, {{0, 4, 0, 3}}},
        {"a shorter run stays apart",
         {2.0, 2.0, 2.0},
         {{2, 2, 2}, {2, 2, 102}, {2, 2, 2}},
         {{0, 2, 0, 3}, {2, 4, 0, 2}, {4, 6, 0, 3}}},
        {"a plate not laid splits a run", {2.0}, {{2, 102, 2, 2}}, {{0, 2, 0, 1}, {0, 2, 2, 4}}},
        {"a run to the last position ends with it", {2.0}, {thirty}, {{0, 2, 0, 30}}},
        {"no plates laid", {2.0}, {{102, 102}}, {}},
    };
    for (const Case& c : cases) {
        Deck deck;
        deck.spans = c.spans;
        for (std::size_t i = 0; i < c.bays.size(); ++i) {
            int j = 1;
            for (int code : c.bays[i])
                deck.cells[i + 1][j++] = static_cast<std::uint8_t>(code);
        }
        const std::vector<DeckRect> runs = DeckPlateRuns(deck.View());
        ASSERT_EQ(runs.size(), c.runs.size()) << c.what;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_DOUBLE_EQ(runs[i].a1, c.runs[i].a1) << c.what << " " << i;
            EXPECT_DOUBLE_EQ(runs[i].a2, c.runs[i].a2) << c.what << " " << i;
            EXPECT_DOUBLE_EQ(runs[i].b1, c.runs[i].b1) << c.what << " " << i;
            EXPECT_DOUBLE_EQ(runs[i].b2, c.runs[i].b2) << c.what << " " << i;
        }
    }
}

TEST(DeckGeometryTest, RectanglesOnPaper)
{
    const DeckRect r{1, 3, 0.5, 2.5};
    // Girders along y: bays side by side along x, the plates downwards from the top edge.
    EXPECT_EQ(DeckRectOnPaper(r, true, -10, 20, 10), (ClipWindow{0, -5, 20, 15}));
    // Girders along x: the bays stack downwards.
    EXPECT_EQ(DeckRectOnPaper(r, false, -10, 20, 10), (ClipWindow{-5, -10, 15, 10}));
}

}  // namespace
}  // namespace drawing
