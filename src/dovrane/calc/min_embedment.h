#pragma once

#include "dovrane/calc/calc_input.h"
#include "dovrane/data/option_settings.h"

#include <cstdint>

namespace dovrane {

// The standard minimum embedment below the excavation bottom for excavation depth h, or the user's value
// when it is not -999.
double GetSaishouNeire(std::int16_t method, std::int16_t wallKind, std::int16_t standard, double h, double user);
double GetSaishouNeire(const CalcInput& in, double h, double user);

// The small-scale excavation of the road standard.
bool IsShoukibo(const CalcInput& in, const OptionSettings& options);

}  // namespace dovrane
