#pragma once

#include "dovrane/calc/calc_run.h"

namespace dovrane {

// The heaving check on the run's pressure table (the last stage, or the self-supporting wall): writes the
// heaving result and, under method 2 of the braced method, may move the last stage's virtual support.
void CheckHeaving(CalcRun& run);

// Safety factor of the slip circle of radius r centred at the lowest strut level.
double CalcHeavingFs(const CalcRun& run, double r);

// Evaluations of one circle search at most; the search narrows tenfold per restart, so a sound search
// ends far below this.
inline constexpr int kMaxHeavingCircles = 100000;

}  // namespace dovrane
