/*
 * Finds the horizontal subgrade reaction of a depth range, either as entered or from a deformation
 * modulus chosen by type, and rounds it to a whole number.
 */
#include "dovrane/calc/subgrade_reaction.h"

#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>

namespace dovrane {

double CalcSubgradeReaction(const CalcRun& run, double top, double length, double eta, double& eo, bool useEoType)
{
    const WallInput& wall = run.in.Wall;
    const std::vector<SoilLayer>& layers = run.in.SoilLayers;
    double kh = 0;
    if (wall.KhKind == 1) {
        // An entered Kh leaves eo untouched, so the caller's value remains in it.
        kh = wall.Kh;
    } else {
        const int type = useEoType ? run.opt.EoType : 1;
        if (type == 1) {
            eo = wall.Eo;
        } else if (type == 2) {
            // Type 2 takes the layer at the middle of the range. With no layers at all, types 2
            // and 3 keep the incoming eo and calculate with it.
            const double middle = top + length / 2;
            const auto it =
                std::find_if(layers.begin(), layers.end(), [&](const SoilLayer& l) { return l.BottomDepth >= middle; });
            // Below the deepest layer its Eo goes on.
            if (it != layers.end()) {
                eo = it->JEo;
            } else if (!layers.empty()) {
                eo = layers.back().JEo;
            }
        } else if (type == 3 && !layers.empty()) {
            // Type 3 averages the modulus by thickness: over 2 to 5, a layer of 1000 down to 3 and
            // one of 4000 down to 6 give (1000 + 8000) / 3 = 3000. A zero length becomes a tiny
            // one so the division still works.
            const double span = length == 0 ? 1e-7 : length;
            const double bottom = top + span;
            double sum = 0;
            double previous = 0;
            for (const SoilLayer& l : layers) {
                const double part = std::min(bottom, l.BottomDepth) - std::max(top, previous);
                if (part > 0) {
                    sum += l.JEo * part;
                }
                previous = l.BottomDepth;
            }
            // The part of the range beneath the deepest layer counts with that layer's modulus.
            const double below = bottom - std::max(top, previous);
            if (below > 0) {
                sum += layers.back().JEo * below;
            }
            eo = sum / span;
        }
        kh = eta * (1 / 0.3) * wall.Alpha * eo * platform::Power(wall.BB / 0.3, -0.75);
    }
    return run.RoundValue(kh, 0);
}

}  // namespace dovrane
