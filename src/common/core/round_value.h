#pragma once

#include <cstdint>

namespace common {

// The rounding of calculated values to the digits the report shows, so that a calculation continues with
// the printed numbers: n decimals (mode 0) or n significant digits (mode -1), halves to even on the binary
// value; unchanged when the option CalRound is off or n > 15.
double RoundValue(double x, std::int16_t n, std::int16_t mode, bool calRound);

}  // namespace common
