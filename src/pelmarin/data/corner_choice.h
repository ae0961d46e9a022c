#pragma once

// The automatic choice of the four corner types of a sheet-pile wall with T corners: of eight standard
// combinations, the one whose whole-pile sides come nearest to the shaft's without making it smaller.

#include <array>
#include <cstdint>

namespace pelmarin {

struct CornerChoice {
    int candidate = 1;           // 1..8
    std::array<int, 4> types{};  // 左上, 右上, 右下, 左下
    std::int32_t length = 0;     // the candidate's sides in mm
    std::int32_t width = 0;
};

// The candidate combinations for a shaft of L × W mm and a pile of effective width w and height h (mm),
// numbered from 1. Every one has sides that are whole numbers of piles for its corner types except the
// last, which is kept for its number.
std::array<CornerChoice, 8> CornerCandidates(std::int32_t L, std::int32_t W, std::int32_t w, std::int32_t h);

// The candidate whose sides equal the shaft's, else the nearest of those not smaller on either side (the
// first of equal distances), else candidate 1. A candidate whose sides are not whole piles for its own
// corner types is passed over, so that the choice always passes the fit check. w must be above 0.
CornerChoice ChooseCornerTypes(std::int32_t L, std::int32_t W, std::int32_t w, std::int32_t h);

}  // namespace pelmarin
