#pragma once

#include "dovrane/calc/calc_run.h"

namespace dovrane {

// Kh (kN/m³) of the ground over [top, top + length]; eo receives the deformation modulus used.
double CalcSubgradeReaction(const CalcRun& run, double top, double length, double eta, double& eo, bool useEoType);

}  // namespace dovrane
