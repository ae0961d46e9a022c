#pragma once

#include "dovrane/calc/calc_run.h"

#include <cstdint>

namespace dovrane {

// δ = δ1 + δ2 of the last stage; ranks the candidate up while δ reaches the allowable and HeniChng is on.
void CalcBracedDisplacement(CalcRun& run, std::int16_t stage, std::int16_t& candidate, double strutOneDepth);

// The displacement followed stage by stage.
void CalcSequentialDisplacement(CalcRun& run);

}  // namespace dovrane
