#pragma once

#include "dovrane/calc/calc_run.h"

namespace dovrane {

// The heaving check on the run's pressure table (the last stage, or the self-supporting wall): writes the
// heaving result and, under method 2 of the braced method, may move the last stage's virtual support.
void CheckHeaving(CalcRun& run);

// With the stability-number check on, a number Nb at most this exempts the wall from the slip-circle check.
inline constexpr double kStabilityNumberLimit = 3.14;

// Whether the stability number exempted the wall from the slip-circle check (method 1): the one rule of
// the search, the wall length and the report.
bool StabilityNumberExempts(const HeavingInput& in, const HeavingResult& result);

// Safety factor of the slip circle of radius r centred at the lowest strut level.
double CalcHeavingFs(const CalcRun& run, double r);

// Evaluations of one circle search at most; the search narrows tenfold per restart, so a sound search
// ends far below this.
inline constexpr int kMaxHeavingCircles = 100000;

}  // namespace dovrane
