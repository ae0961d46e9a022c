/*
 * Picks the minimum embedment from the method, wall kind and standard, unless the user gave a
 * value; combinations without a case yield 0. IsShoukibo tests the same depth limit of 3 as the
 * braced rule of standard 2, and RunCalculation uses it to switch the displacement calculation
 * off.
 */
#include "dovrane/calc/min_embedment.h"

namespace dovrane {

double GetSaishouNeire(std::int16_t method, std::int16_t wallKind, std::int16_t standard, double h, double user)
{
    if (user != kNoUserMinimum) {
        return user;
    }
    const bool pile = wallKind == kWallSoldierPile;
    if (method == kMethodBraced) {
        const double full = pile ? 1.5 : 3.0;
        switch (standard) {
        case 1:
        case 4:
        case 5:
        case 6: return full;
        // A depth of exactly 3 still takes the shallow rule and gives 1.5 for either wall kind.
        case 2: return h <= 3 ? h / 2 : full;
        case 3: return h >= 3 ? full : 0.0;
        default: return 0;
        }
    }
    if (method == kMethodSelfStanding) {
        switch (standard) {
        case 1: return pile ? h / 2 : h;
        case 2:
        case 6: return h < 3 ? h : 3.0;
        case 3:
        case 5: return pile ? 1.5 : 3.0;
        default: return 0;
        }
    }
    return 0;
}

double GetSaishouNeire(const CalcInput& in, double h, double user)
{
    return GetSaishouNeire(in.CalcMethod, in.WallKind, in.DesignStandard, h, user);
}

bool IsShoukibo(const CalcInput& in, const OptionSettings& options)
{
    return in.DesignStandard == 2 && in.CalcMethod == kMethodBraced && in.Structure.Depth <= 3 && !options.CalChukibo;
}

}  // namespace dovrane
