#pragma once

// Where the wall of sheet piles starts and ends at each corner of the shaft, and how many whole piles the
// sides take. Corners are numbered 0..3: 左上, 右上, 右下, 左下; side j runs from corner j to corner j + 1
// (sides 0 and 2 along the length, 1 and 3 along the width).

#include "pelmarin/data/records.h"
#include "pelmarin/data/table_database.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace pelmarin {

// The name of a corner as the messages write it.
QString CornerName(int corner);

// The four corner types allowed at a corner, ascending. A corner outside 0..3 throws (error 9).
std::array<int, 4> GetCornerTypeSet(int corner);

// One end of a side at a corner: how far the first (or last) pile's axis lies from the corner, in mm,
// and which way that pile faces (+1 or -1).
struct PileEnd {
    std::int32_t offset = 0;
    int orientation = 1;

    bool operator==(const PileEnd&) const = default;
};

// The end of the side leaving the corner and of the side arriving at it.
struct CornerEnds {
    PileEnd start;
    PileEnd end;

    bool operator==(const CornerEnds&) const = default;
};

// The ends at a corner for the end pile kind (CnrTp 1 T corner, 2 C corner, 3 none), the corner type and
// a pile of effective width w and height h (mm). Nothing when a T corner's type is not one of the
// corner's.
std::optional<CornerEnds> CornerOffsets(int corner, int cornerKind, int cornerType, int w, int h);

// The two sides (length, width; mm) that a shaft of L × W mm takes when every side is a whole number of
// piles of width w and height h, given the end pile kind and the corner types 左上..左下. Nothing when a T
// corner's type is not one of the corner's.
std::optional<std::array<std::int32_t, 2>> FittedSides(int cornerKind, const std::array<int, 4>& cornerTypes,
                                                       std::int32_t L, std::int32_t W, std::int32_t w, std::int32_t h);

// Whether every side, between the pile ends at its corners, is a whole number of piles as the shaft
// stands (L × W mm): the member table counts the piles only then. A side may be whole and still not close
// the corner, where the last pile faces the wrong way for the corner's type.
bool SidesAreWholePiles(int cornerKind, const std::array<int, 4>& cornerTypes, std::int32_t L, std::int32_t W,
                        std::int32_t w, std::int32_t h);

// The corner types 左上..左下 of a record.
std::array<int, 4> CornerTypes(const ShaftDrawingData& record);

struct SheetPileFit {
    int result = 3;  // 0 fits, 1 the sides change, 2 more than double, 3 cannot be computed
    double fittedLength = 0;
    double fittedWidth = 0;
    bool wholeSides = false;  // the sides as they stand are whole numbers of piles
};

// The shaft's sides made whole numbers of piles. Computed in 32-bit millimetres, since the sides grow to
// three times the longer side.
SheetPileFit CheckSheetPileFit(const ShaftDrawingData& record, const PublishedValues& values,
                               const SheetPileList& sheetPiles);

// The number of widths b that cover a length a (a / b rounded up).
std::int32_t CeilDiv(std::int32_t a, std::int32_t b);

}  // namespace pelmarin
