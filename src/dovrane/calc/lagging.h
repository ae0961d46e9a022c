#pragma once

#include "dovrane/calc/calc_run.h"

namespace dovrane {

// Board thickness zones of a soldier-pile wall from the diagram in memory; b in mm, pileSpacing in m.
void DesignLagging(CalcRun& run, double b, double pileSpacing, double sigmaA, double tauA);

}  // namespace dovrane
