#pragma once

#include "dovrane/calc/calc_run.h"

#include <cstdint>

namespace dovrane {

// The simple beam of stage `stage` between its lowest strut and the virtual support: reactions, shear and
// moment of the diagram points, maximum moment (inserted as a point).
void CalcStageSectionForces(CalcRun& run, std::int16_t stage);

// Downward distribution of the final stage's acting pressure onto the strut levels.
void CalcStrutReactions(CalcRun& run);

}  // namespace dovrane
