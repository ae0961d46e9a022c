/*
 * Works out how a sheet-pile wall closes around a rectangular shaft, in whole millimetres.
 * CornerOffsets turns a corner's type into two pile ends, CornerEndsOf gathers them for the four
 * corners, and BetweenEnds gives the length left on a side between its ends. FittedSides rounds
 * that length up to whole piles, while SidesAreWholePiles only tests it. CheckSheetPileFit runs
 * both on a record and turns the outcome into a result code.
 */
#include "pelmarin/data/corner_layout.h"

#include "pelmarin/data/member_names.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <algorithm>
#include <cmath>

namespace pelmarin {

namespace {

// The corner types of each corner in the order that decides the pile ends: the first two end both sides
// with a pile facing out, the third turns the arriving side's last pile, the fourth the leaving side's
// first pile.
const char* CornerDigits(int corner)
{
    static const char* const kDigits[4] = {"1625", "7236", "3847", "5418"};
    if (corner < 0 || corner > 3) {
        platform::RaiseVbError(platform::kErrSubscript);
    }
    return kDigits[corner];
}

}  // namespace

// Divides in double and rounds up: 5000 over 400 is 12.5 and gives 13, while 4000 over 400 stays
// 10. b must not be 0.
std::int32_t CeilDiv(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(std::ceil(double(a) / double(b)));
}

QString CornerName(int corner)
{
    static const char* const kNames[4] = {"左上", "右上", "右下", "左下"};
    if (corner < 0 || corner > 3) {
        platform::RaiseVbError(platform::kErrSubscript);
    }
    return QString::fromUtf8(kNames[corner]);
}

std::array<int, 4> GetCornerTypeSet(int corner)
{
    const char* digits = CornerDigits(corner);
    std::array<int, 4> set{};
    for (int i = 0; i < 4; ++i) {
        set[std::size_t(i)] = digits[i] - '0';
    }
    // The digits are stored in pile-end order, so they are sorted for the caller: corner 1 goes
    // from 7236 to 2, 3, 6, 7.
    std::sort(set.begin(), set.end());
    return set;
}

std::optional<CornerEnds> CornerOffsets(int corner, int cornerKind, int cornerType, int w, int h)
{
    const char* digits = CornerDigits(corner);
    // Without T corners the type is ignored and both ends lie h outside the corner, hence the
    // minus sign.
    if (cornerKind != kCornerT) {
        return CornerEnds{{-h, 1}, {-h, 1}};
    }
    const std::int32_t half = platform::CInt(w / 2.0);
    // Goes negative when the pile is deep for its width: w 400 and h 170 give half 200 and inner
    // -140.
    const std::int32_t inner = platform::CInt(w / 2.0 - 2.0 * h);
    for (int position = 1; position <= 4; ++position) {
        if (digits[position - 1] - '0' != cornerType) {
            continue;
        }
        // The place of the type in the digits decides, not its value: at corner 0 (1625), type 2
        // is third, so the leaving side starts at inner and the arriving side ends at half, facing
        // -1.
        switch (position) {
        case 3: return CornerEnds{{inner, 1}, {half, -1}};
        case 4: return CornerEnds{{half, -1}, {inner, 1}};
        default: return CornerEnds{{half, 1}, {half, 1}};
        }
    }
    return std::nullopt;
}

namespace {

// The pile ends at the four corners; nothing when a T corner's type is not one of the corner's.
std::optional<std::array<CornerEnds, 4>> CornerEndsOf(int cornerKind, const std::array<int, 4>& cornerTypes,
                                                      std::int32_t w, std::int32_t h)
{
    std::array<CornerEnds, 4> ends{};
    for (int c = 0; c < 4; ++c) {
        const auto e = CornerOffsets(c, cornerKind, cornerTypes[std::size_t(c)], w, h);
        if (!e) {
            return std::nullopt;
        }
        ends[std::size_t(c)] = *e;
    }
    return ends;
}

// Side j between the first pile's end at corner j and the last pile's end at the next corner.
std::int32_t BetweenEnds(const std::array<CornerEnds, 4>& ends, int j, std::int32_t L, std::int32_t W)
{
    const std::int32_t side = (j % 2 == 0) ? L : W;
    // A negative offset lengthens the stretch. The modulo lets side 3 end at corner 0.
    return side - ends[std::size_t(j)].start.offset - ends[std::size_t((j + 1) % 4)].end.offset;
}

}  // namespace

std::optional<std::array<std::int32_t, 2>> FittedSides(int cornerKind, const std::array<int, 4>& cornerTypes,
                                                       std::int32_t L, std::int32_t W, std::int32_t w, std::int32_t h)
{
    const auto ends = CornerEndsOf(cornerKind, cornerTypes, w, h);
    if (!ends) {
        return std::nullopt;
    }
    std::array<std::int32_t, 4> sides{};
    for (int j = 0; j < 4; ++j) {
        const PileEnd& start = (*ends)[std::size_t(j)].start;
        const PileEnd& end = (*ends)[std::size_t((j + 1) % 4)].end;
        // Example with T corners 6, 2, 8, 4, L 5000, w 400 and h 170: 5000 - 200 - 200 is 4600,
        // which rounds up to 12 widths.
        std::int32_t n = CeilDiv(BetweenEnds(*ends, j, L, W), w);
        const bool odd = n % 2 != 0;
        if (cornerKind == kCornerT) {
            // Ends facing the same way need an odd count and opposite ends an even one. In the
            // example both face +1, so 12 becomes 13 and the side is 13 * 400 + 400 = 5600.
            const bool same = start.orientation == end.orientation;
            if ((!same && odd) || (same && !odd)) {
                ++n;
            }
        } else if (cornerKind == kCornerNone && !odd) {
            ++n;
        }
        sides[std::size_t(j)] = n * w + start.offset + end.offset;
    }
    // Opposite sides grow by the same width, so an unequal pair stays unequal and runs on to at
    // least 3 * L; CheckSheetPileFit then reports 2. The loop ends only because w is above 0.
    while (sides[0] != sides[2] && sides[0] < 3 * L) {
        sides[0] += w;
        sides[2] += w;
    }
    while (sides[1] != sides[3] && sides[1] < 3 * W) {
        sides[1] += w;
        sides[3] += w;
    }
    return std::array<std::int32_t, 2>{sides[0], sides[1]};
}

bool SidesAreWholePiles(int cornerKind, const std::array<int, 4>& cornerTypes, std::int32_t L, std::int32_t W,
                        std::int32_t w, std::int32_t h)
{
    const auto ends = CornerEndsOf(cornerKind, cornerTypes, w, h);
    // The remainder below needs a width above 0.
    if (!ends || w <= 0) {
        return false;
    }
    for (int j = 0; j < 4; ++j) {
        if (BetweenEnds(*ends, j, L, W) % w != 0) {
            return false;
        }
    }
    return true;
}

std::array<int, 4> CornerTypes(const ShaftDrawingData& record)
{
    std::array<int, 4> types{};
    for (int c = 0; c < 4; ++c) {
        types[std::size_t(c)] = CornerType(record, c);
    }
    return types;
}

SheetPileFit CheckSheetPileFit(const ShaftDrawingData& record, const PublishedValues& values,
                               const SheetPileList& sheetPiles)
{
    SheetPileFit fit;
    const int index = FindSheetPileIndex(record.YtNm, sheetPiles);
    // Leaves the result at 3. The width check also protects the division and the growing loops in
    // FittedSides.
    if (index < 1 || values.ShaftWidth <= 0 || values.ShaftLength <= 0 || sheetPiles(index).w <= 0) {
        return fit;
    }
    const std::array<int, 4> types = CornerTypes(record);
    // The shaft's sides are in metres and the layout works in millimetres, so the fitted sides are
    // divided by 1000 again below.
    const std::int32_t L = platform::CLng(1000 * values.ShaftLength);
    const std::int32_t W = platform::CLng(1000 * values.ShaftWidth);
    const auto sides = FittedSides(record.CnrTp, types, L, W, sheetPiles(index).w, sheetPiles(index).h);
    if (!sides) {
        return fit;
    }
    // Tested on the shaft's present sides, so it is independent of the result code.
    fit.wholeSides = SidesAreWholePiles(record.CnrTp, types, L, W, sheetPiles(index).w, sheetPiles(index).h);
    fit.fittedLength = (*sides)[0] / 1000.0;
    fit.fittedWidth = (*sides)[1] / 1000.0;
    // Tested before the plain difference, since a side more than doubled would also count as
    // changed.
    if (fit.fittedLength > 2 * values.ShaftLength || fit.fittedWidth > 2 * values.ShaftWidth) {
        fit.result = 2;
    } else if (std::abs(fit.fittedLength - values.ShaftLength) > 0.00001 ||
               std::abs(fit.fittedWidth - values.ShaftWidth) > 0.00001) {
        fit.result = 1;
    } else {
        fit.result = 0;
    }
    return fit;
}

}  // namespace pelmarin
