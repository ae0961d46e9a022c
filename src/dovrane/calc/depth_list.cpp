/*
 * Puts depths in ascending order, joins those that nearly coincide, and carries a parallel list of
 * point-kind words through the same two steps. The sort leaves its permutation in DepthListState
 * and the merge leaves its group ends there; the flag functions replay these records. Each flag
 * step must therefore follow the depth step whose record it reads.
 */
#include "dovrane/calc/depth_list.h"

#include "platform/vb/vb_error.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace dovrane {

void SortDepthList(std::vector<double>& depths, DepthListState& state)
{
    // Positions are sorted instead of values so that the flags can follow later: depths 3, 1, 2
    // give the order 2, 3, 1.
    std::vector<std::int16_t> order(depths.size());
    std::iota(order.begin(), order.end(), std::int16_t{1});
    std::stable_sort(order.begin(), order.end(), [&](std::int16_t a, std::int16_t b) {
        return depths[static_cast<std::size_t>(a - 1)] < depths[static_cast<std::size_t>(b - 1)];
    });
    std::vector<double> sorted;
    sorted.reserve(depths.size());
    for (const std::int16_t i : order) {
        sorted.push_back(depths[static_cast<std::size_t>(i - 1)]);
    }
    depths = std::move(sorted);
    state.SortOrder = std::move(order);
}

void ReorderFlagsByPermutation(std::vector<std::int16_t>& flags, const DepthListState& state)
{
    std::vector<std::int16_t> reordered;
    reordered.reserve(state.SortOrder.size());
    for (const std::int16_t i : state.SortOrder) {
        reordered.push_back(flags.at(static_cast<std::size_t>(i - 1)));
    }
    flags = std::move(reordered);
}

void MergeDepthList(std::vector<double>& depths, DepthListState& state)
{
    state.MergeMap.clear();
    const auto count = static_cast<std::int16_t>(depths.size());
    std::vector<double> groups;
    for (std::size_t j = 0; j < depths.size(); ++j) {
        // The comparison is with the latest member, not the first, so a chain can grow: 1.00000,
        // 1.00006 and 1.00012 become one group at 1.00012. The depths must already be ascending.
        if (groups.empty() || std::fabs(depths[j] - groups.back()) >= 0.0001) {
            groups.push_back(depths[j]);
            state.MergeMap.push_back(static_cast<std::int16_t>(j + 1));
        } else {
            groups.back() = depths[j];
            state.MergeMap.back() = static_cast<std::int16_t>(j + 1);
        }
    }
    state.MergedAwayCount = static_cast<std::int16_t>(count - static_cast<std::int16_t>(groups.size()));
    depths = std::move(groups);
}

void MergeFlagList(std::vector<std::int16_t>& flags, const DepthListState& state)
{
    std::vector<std::int16_t> merged;
    std::int16_t previous = 0;
    // Each entry closes a group that starts just after the previous one: a MergeMap of 2, 3 adds
    // words 1 and 2 and keeps word 3 alone.
    for (const std::int16_t last : state.MergeMap) {
        int word = 0;
        for (std::int16_t m = previous + 1; m <= last; ++m) {
            word += flags.at(static_cast<std::size_t>(m - 1));
        }
        merged.push_back(static_cast<std::int16_t>(word));
        previous = last;
    }
    flags = std::move(merged);
}

void SortAndMergePoints(std::vector<double>& depths, std::vector<std::int16_t>& flags)
{
    DepthListState state;
    SortDepthList(depths, state);
    ReorderFlagsByPermutation(flags, state);
    MergeDepthList(depths, state);
    MergeFlagList(flags, state);
}

void SortAndMergeDepths(std::vector<double>& depths)
{
    DepthListState state;
    SortDepthList(depths, state);
    MergeDepthList(depths, state);
}

std::int16_t BitValue(int n)
{
    // Bit 14 (16384) is the highest that fits a signed 16-bit word as a positive value.
    if (n < 0 || n > 14) {
        platform::RaiseVbError(platform::kErrOverflow);
    }
    return static_cast<std::int16_t>(1 << n);
}

bool IsFlagBitSet(std::int16_t word, int n, int mode)
{
    const int b = BitValue(std::abs(n));
    // Bit 0 is masked off, so word 5 still counts as holding bit 2 alone: 5 becomes 4.
    const int w = word & ~1;
    const bool only = w == b;
    const bool set = (w & b) != 0;
    if (mode == -1) {
        return only;
    }
    if (mode == 0) {
        return set;
    }
    return only || set;
}

}  // namespace dovrane
