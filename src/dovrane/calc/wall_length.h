#pragma once

#include "dovrane/calc/calc_run.h"

#include <cstdint>

namespace dovrane {

// The length rounded up to the step of the option YtRound.
double RoundUpToStep(double length, std::int16_t ytRound);

// The adopted wall length and the figure scales, into the embedment result.
void DecideWallLength(CalcRun& run);

}  // namespace dovrane
