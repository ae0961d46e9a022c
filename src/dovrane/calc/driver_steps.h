#pragma once

#include "dovrane/calc/calc_run.h"

#include <cstdint>

namespace dovrane {

// Steps the braced and the self-supporting drivers share.

// The lateral-pressure table of a heavy vehicle or a fill strip.
void BuildSurchargeTables(CalcRun& run);

// Closes a pass of the candidate search that began with `started` and that the section selection may have
// moved on to `candidate`: an SMW wall checks boiling, the wall length and whether the core can be inserted,
// and the pass is recorded. True when the search goes on from `started` (`candidate` is set back to it):
// the selection moved on or the core cannot be inserted, and a later candidate is left.
bool RetryCandidateSearch(CalcRun& run, std::int16_t started, std::int16_t& candidate);

// The outcome of the candidate search: a core that cannot be inserted adds to a stress failure (it never
// clears one), then the section messages.
void SettleChosenSection(CalcRun& run, std::int16_t candidate);

// Lagging boards of a soldier-pile wall or the soil cement of an SMW wall.
void DesignWallInfill(CalcRun& run, std::int16_t candidate, std::int16_t percent);

}  // namespace dovrane
