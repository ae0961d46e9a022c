// The dimension chain's pieces: each keeps its own size, whatever the sums on paper make of it, unless the
// chain's end cuts it short.

#include "drawing/core/annotation_format.h"
#include "drawing/core/sheet_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace drawing {
namespace {

struct Piece {
    double start, end, size;
};

std::vector<Piece> Pieces(const std::vector<double>& sizes, double from, double direction, double stop, double k)
{
    std::vector<Piece> pieces;
    Chain(
        sizes, from, direction, stop, k,
        [&](double a, double b, double v) {
            pieces.push_back({a, b, v});
        },
        [](double) {});
    return pieces;
}

TEST(ChainTest, PiecesKeepTheirSizesUnlessTheEndCutsThem)
{
    // Nine plates of 1 m on a 9 m deck centred over a shaft 8.06 m long, at 1:100: the deck starts at
    // -(9 - 8.06) / 2 m, and the sums on paper leave the ninth plate 0.9999999999999985 m long.
    const double deckStart = -(9.0 - 8.06) / 2 * 10;
    const std::vector<Piece> plates = Pieces(std::vector<double>(9, 1.0), deckStart, 1, deckStart + 90, 10);
    ASSERT_EQ(plates.size(), 9u);
    for (const Piece& p : plates)
        EXPECT_EQ(FormatNumber(p.size * 1000, -1), QStringLiteral("1000"));
    EXPECT_EQ(plates.back().end, deckStart + 90);

    // The end cuts the third piece to what is left of it, to the micrometre; downwards likewise.
    const struct {
        const char* name;
        double direction, stop;
        std::vector<double> sizes;
    } cases[] = {
        {"rightwards", 1, 25.3, {1, 1, 0.53}},
        {"downwards", -1, -25.3, {1, 1, 0.53}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Piece> cut = Pieces({1, 1, 1, 1}, 0, c.direction, c.stop, 10);
        ASSERT_EQ(cut.size(), c.sizes.size());
        for (std::size_t i = 0; i < cut.size(); ++i)
            EXPECT_EQ(cut[i].size, c.sizes[i]) << i;
        EXPECT_EQ(cut.back().end, c.stop);
    }
}

}  // namespace
}  // namespace drawing
