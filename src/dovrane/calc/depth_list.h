#pragma once

#include <cstdint>
#include <vector>

namespace dovrane {

// Depth lists of the pressure diagrams with a parallel word of point-kind bits. Lists are 0-based here;
// SortOrder and MergeMap hold 1-based positions as the report reads them.
struct DepthListState {
    std::vector<std::int16_t> SortOrder;  // entry i: the position before the sort of the i-th value
    std::vector<std::int16_t> MergeMap;   // entry k: the sorted position of the last value of group k
    std::int16_t MergedAwayCount = 0;
};

// Ascending, equal depths keep their order.
void SortDepthList(std::vector<double>& depths, DepthListState& state);
void ReorderFlagsByPermutation(std::vector<std::int16_t>& flags, const DepthListState& state);
// Depths closer than 0.0001 m to the value of their group join it; the group takes its last value.
void MergeDepthList(std::vector<double>& depths, DepthListState& state);
// One word per group: the sum of its members' words.
void MergeFlagList(std::vector<std::int16_t>& flags, const DepthListState& state);

// Sort, carry the flags, merge both: the order every diagram builder uses.
void SortAndMergePoints(std::vector<double>& depths, std::vector<std::int16_t>& flags);
void SortAndMergeDepths(std::vector<double>& depths);

std::int16_t BitValue(int n);
// mode -1: the word holds that bit and no other above bit 0; mode 0: the bit is set; other: either.
bool IsFlagBitSet(std::int16_t word, int n, int mode);

}  // namespace dovrane
