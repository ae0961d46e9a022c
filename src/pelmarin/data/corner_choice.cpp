/*
 * Picks four T-corner types by trying eight fixed combinations. CornerCandidates gives each one
 * sides built from the shaft's, and ChooseCornerTypes keeps those that FittedSides leaves
 * unchanged, then takes the nearest that covers the shaft.
 */
#include "pelmarin/data/corner_choice.h"

#include "pelmarin/data/corner_layout.h"
#include "pelmarin/data/records.h"

#include <cmath>
#include <limits>

namespace pelmarin {

namespace {

std::int32_t Even(std::int32_t n)
{
    return n % 2 == 0 ? n : n + 1;
}

std::int32_t Odd(std::int32_t n)
{
    return n % 2 != 0 ? n : n + 1;
}

}  // namespace

std::array<CornerChoice, 8> CornerCandidates(std::int32_t L, std::int32_t W, std::int32_t w, std::int32_t h)
{
    // For 5000 × 4000 mm with w 400 and h 170, nL is 13 and nW is 10, so l2 is 5600, l3 5200, w2
    // 4000 and w3 4400.
    const std::int32_t nW = CeilDiv(W, w);
    const std::int32_t nL = CeilDiv(L, w);
    const std::int32_t l2 = w * Even(nL);
    const std::int32_t w2 = w * Even(nW);
    const std::int32_t l3 = w * Odd(nL);
    const std::int32_t w3 = w * Odd(nW);
    // The last combination closes no side with whole piles whichever type its lower right corner takes;
    // 8 is the type the other combinations mostly give that corner.
    return {{
        {1, {6, 2, 8, 4}, l2, w2},
        {2, {2, 2, 8, 8}, l2 - 2 * h, w2},
        {3, {1, 7, 7, 1}, l2, w2 - 2 * h},
        {4, {2, 6, 4, 8}, l2 - 4 * h, w2},
        {5, {5, 3, 7, 1}, l2, w2 - 4 * h},
        {6, {6, 6, 8, 8}, l2 - 2 * h, w3},
        {7, {5, 7, 7, 5}, l3, w2 - 2 * h},
        {8, {2, 3, 8, 4}, l3 - 2 * h, w3 - 2 * h},
    }};
}

CornerChoice ChooseCornerTypes(std::int32_t L, std::int32_t W, std::int32_t w, std::int32_t h)
{
    const std::array<CornerChoice, 8> candidates = CornerCandidates(L, W, w, h);
    const CornerChoice* best = nullptr;
    double nearest = std::numeric_limits<double>::max();
    for (const CornerChoice& c : candidates) {
        // The fit is tested on the candidate's own sides, not the shaft's: any change means they
        // do not close with these types.
        const auto sides = FittedSides(kCornerT, c.types, c.length, c.width, w, h);
        if (!sides || (*sides)[0] != c.length || (*sides)[1] != c.width) {
            continue;
        }
        if (c.length == L && c.width == W) {
            return c;
        }
        if (c.length < L || c.width < W) {
            continue;
        }
        const double d = std::hypot(double(c.length - L), double(c.width - W));
        // In the example above, candidate 1 (5600 × 4000) is 600 mm away and candidate 2 (5260 ×
        // 4000) only 260, so 2 wins.
        if (d < nearest) {
            nearest = d;
            best = &c;
        }
    }
    // Candidate 1 still covers the shaft, since both its sides are rounded up to an even number of
    // widths.
    return best ? *best : candidates[0];
}

}  // namespace pelmarin
