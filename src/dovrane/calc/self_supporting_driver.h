#pragma once

#include "dovrane/calc/calc_run.h"

namespace dovrane {

// The cantilever calculation: candidate search (embedment, section forces, heaving, selection,
// displacement), the checks of the chosen wall, boiling, the wall length, lagging or soil cement.
void RunSelfStandingCalculation(CalcRun& run);

// The working widths of wall candidate `candidate` (1-based) in the self-supporting method.
CandidateWidths SelfStandingCandidateWidths(const CalcInput& in, std::int16_t candidate);

}  // namespace dovrane
