/*
 * Checks how a shaft's sides are enlarged to whole sheet piles and which end offsets a corner
 * adds. CheckSheetPileFit takes the sides in metres and finds the pile by its name in the list,
 * while CornerOffsets works in millimetres. A fitted side is the sum of the offsets at its two
 * ends and a number of pile widths.
 */
#include "pelmarin/data/corner_layout.h"

#include <gtest/gtest.h>

namespace pelmarin {
namespace {

struct FitCase {
    const char* name;
    double length;
    double width;
    int cornerKind;
    std::array<int, 4> corners;  // 左上, 右上, 右下, 左下
    // 0 when the sides already fit, 1 when they were enlarged, 2 when opposite sides cannot agree,
    // and 3, in the test further down, when nothing can be computed.
    int result;
    double fittedLength;
    double fittedWidth;
};

// Sheet pile Ⅳ: effective width 400 mm, height 170 mm.
SheetPileList PileIV()
{
    // Ⅲ differs from Ⅳ only in height, so taking the wrong entry would spoil the offsets that
    // depend on it.
    SheetPileList list;
    list.Append({QStringLiteral("Ⅲ"), 400, 125});
    list.Append({QStringLiteral("Ⅳ"), 400, 170});
    return list;
}

TEST(SheetPileFit, SidesBecomeWholePiles)
{
    // With C corners each end takes off one height: 26 × 400 - 2 × 170 = 10060. Without end piles
    // the count is odd, so the length becomes 27 × 400 - 340 = 10460. Where opposite sides
    // disagree, three times the given sides are expected; 40 m is 40000 mm, already beyond a
    // 16-bit integer.
    const FitCase cases[] = {
        {"C corners grow both sides", 10.0, 6.0, kCornerC, {0, 0, 0, 0}, 1, 10.060, 6.060},
        {"T corners 6 6 8 8 grow the length only", 10.0, 6.0, kCornerT, {6, 6, 8, 8}, 1, 10.060, 6.000},
        {"a shaft already of whole piles", 10.06, 6.0, kCornerT, {6, 6, 8, 8}, 0, 10.060, 6.000},
        {"no end piles take an odd count", 10.0, 6.0, kCornerNone, {0, 0, 0, 0}, 1, 10.460, 6.460},
        {"opposite sides that cannot agree", 10.0, 6.0, kCornerT, {5, 7, 3, 5}, 2, 30.0, 18.0},
        {"40 m sides do not overflow", 40.0, 40.0, kCornerT, {5, 7, 3, 5}, 2, 120.0, 120.0},
        {"40 m sides with C corners", 40.0, 40.0, kCornerC, {0, 0, 0, 0}, 1, 40.060, 40.060},
    };
    const SheetPileList piles = PileIV();
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShaftDrawingData s;
        s.YtNm = QStringLiteral("Ⅳ");
        s.Naga = c.length;
        s.Haba = c.width;
        s.CnrTp = std::int16_t(c.cornerKind);
        for (int corner = 0; corner < 4; ++corner) {
            SetCornerType(s, corner, std::int16_t(c.corners[std::size_t(corner)]));
        }
        const SheetPileFit fit = CheckSheetPileFit(s, PublishedValues::Of(s), piles);
        EXPECT_EQ(fit.result, c.result);
        EXPECT_DOUBLE_EQ(fit.fittedLength, c.fittedLength);
        EXPECT_DOUBLE_EQ(fit.fittedWidth, c.fittedWidth);
    }
}

TEST(SheetPileFit, CannotBeComputedWithoutAPileOrSides)
{
    // Each fault is put right before the next is made, so every 3 has one cause.
    ShaftDrawingData s;
    s.Naga = 10;
    s.Haba = 6;
    s.CnrTp = kCornerC;
    s.YtNm = QStringLiteral("Ⅸ");
    EXPECT_EQ(CheckSheetPileFit(s, PublishedValues::Of(s), PileIV()).result, 3);
    s.YtNm = QStringLiteral("Ⅳ");
    s.Haba = 0;
    EXPECT_EQ(CheckSheetPileFit(s, PublishedValues::Of(s), PileIV()).result, 3);
    s.Haba = 6;
    s.CnrTp = kCornerT;  // corner types 0 belong to no corner
    EXPECT_EQ(CheckSheetPileFit(s, PublishedValues::Of(s), PileIV()).result, 3);
}

TEST(CornerOffsets, EachPlaceOfTheCornerDigitsGivesItsEnds)
{
    // w 400, h 170: half a pile 200, half a pile less two heights -140.
    struct Case {
        int corner;
        int type;
        CornerEnds ends;
    };
    const Case cases[] = {
        {0, 1, {{200, 1}, {200, 1}}},   {0, 6, {{200, 1}, {200, 1}}},   {0, 2, {{-140, 1}, {200, -1}}},
        {0, 5, {{200, -1}, {-140, 1}}}, {1, 6, {{200, -1}, {-140, 1}}}, {2, 8, {{200, 1}, {200, 1}}},
        {3, 8, {{200, -1}, {-140, 1}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CornerOffsets(c.corner, kCornerT, c.type, 400, 170), c.ends) << c.corner << "/" << c.type;
    }
    EXPECT_EQ(CornerOffsets(0, kCornerC, 0, 400, 170), (CornerEnds{{-170, 1}, {-170, 1}}));
    // Type 3 does not belong to corner 0, so there are no offsets to return.
    EXPECT_EQ(CornerOffsets(0, kCornerT, 3, 400, 170), std::nullopt);
}

}  // namespace
}  // namespace pelmarin
