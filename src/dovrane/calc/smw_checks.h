#pragma once

#include "dovrane/calc/calc_run.h"

#include <cstdint>

namespace dovrane {

// Whether the core of candidate `candidate` (1-based) can be inserted to the wall length; writes the
// insertable length and the core weight into the embedment result.
bool CheckInsertableCore(CalcRun& run, std::int16_t candidate);

// Shear and compression of the soil cement between the cores; b, h, d, s in mm, a in m.
void CheckSoilCement(CalcRun& run, double b, double h, double d, double s, double a, std::int16_t arrangement,
                     double sigmaA, double tauA);

}  // namespace dovrane
