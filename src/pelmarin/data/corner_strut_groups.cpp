/*
 * Narrows three flags in steps: the shape and strut counts first decide which corner-strut kinds
 * can exist, then, if placement is asked for, each must also be in use and placed somewhere. Flags
 * are only ever turned off, so a kind ruled out early stays out.
 */
#include "pelmarin/data/corner_strut_groups.h"

#include <algorithm>

namespace pelmarin {

BoundedArray<bool, 1, 3> GetBeamGroupsPresent(const ShaftDrawingData& s, const PublishedValues& values,
                                              bool withPlacement)
{
    BoundedArray<bool, 1, 3> flags;
    flags.Fill(s.DanCount > 0);
    if (values.ShapeType == kShapeContinuous) {
        flags[1] = false;
        flags[3] = false;
        if (s.KiriSpn <= 0) {
            flags[2] = false;
        }
    } else {
        if (s.TateKiriCount == 0) {
            flags[2] = false;
        }
        if (s.YokoKiriCount == 0) {
            flags[3] = false;
        }
    }
    if (!withPlacement) {
        return flags;
    }
    flags[1] = flags[1] && s.Hiuchi[1].Umu && (s.TateUmu[0] || s.TateUmu[9]);
    // The limit of 8 keeps the loop off TateUmu[9], which belongs to kind 1 together with
    // TateUmu[0].
    const int vertical = std::clamp<int>(s.TateKiriCount, 0, 8);
    const int horizontal = std::clamp<int>(s.YokoKiriCount, 0, 8);
    bool placed2 = false;
    if (values.ShapeType == kShapeContinuous) {
        placed2 = s.Hiuchi[2].Szh > 0 && s.Hiuchi[2].SzV > 0;
    } else {
        for (int j = 1; j <= vertical; ++j) {
            placed2 = placed2 || s.TateUmu[j];
        }
    }
    flags[2] = flags[2] && s.Hiuchi[2].Umu && placed2;
    bool placed3 = false;
    // Horizontal struts count from 0 and vertical ones from 1: two of each read YokoUmu[0..1] and
    // TateUmu[1..2].
    for (int j = 0; j <= horizontal - 1; ++j) {
        placed3 = placed3 || s.YokoUmu[j];
    }
    flags[3] = flags[3] && s.Hiuchi[3].Umu && placed3;
    return flags;
}

}  // namespace pelmarin
