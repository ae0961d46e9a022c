#pragma once

#include "dovrane/calc/calc_run.h"

#include <cstdint>

namespace dovrane {

// Standards 1, 6 and 2 take the embedment from β (π/β, 2.5/β); the others balance the rotating moments.
bool UsesBetaRule(const CalcInput& in);

// The embedment of self-supporting wall candidate `candidate` (1-based) with the run's candidate widths:
// β, the pressure table, the resultants above the excavation level (entries 1 and 3) and below the
// balance point (entry 2), the stage result and the maximum pressures. A search that runs out of soil or
// does not converge stops the run with its message.
void CalcSelfStandingEmbedment(CalcRun& run, std::int16_t candidate);

}  // namespace dovrane
