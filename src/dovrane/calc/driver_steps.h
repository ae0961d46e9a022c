#pragma once

#include "dovrane/calc/calc_run.h"

#include <cstdint>

namespace dovrane {

// Steps the braced and the self-supporting drivers share.

// The lateral-pressure table of a heavy vehicle or a fill strip.
void BuildSurchargeTables(CalcRun& run);

// The checks of an SMW wall in every candidate pass: boiling, the wall length and whether the core of
// `candidate` can be inserted. Other walls are always insertable.
bool CheckSmwPass(CalcRun& run, std::int16_t candidate);

// The outcome of the candidate search: a core that cannot be inserted adds to a stress failure (it never
// clears one), then the section messages.
void SettleChosenSection(CalcRun& run, std::int16_t candidate);

// Lagging boards of a soldier-pile wall or the soil cement of an SMW wall.
void DesignWallInfill(CalcRun& run, std::int16_t candidate, std::int16_t percent);

}  // namespace dovrane
