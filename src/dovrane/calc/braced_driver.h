#pragma once

#include "dovrane/calc/calc_run.h"

namespace dovrane {

// The conventional-method calculation: surcharge table, candidate search over every stage, the checks of
// the chosen wall, the reaction pass and the wall chapters' values.
void RunBracedCalculation(CalcRun& run);

// The working widths of wall candidate `candidate` (1-based) in the braced method.
CandidateWidths BracedCandidateWidths(const CalcInput& in, std::int16_t candidate);

}  // namespace dovrane
