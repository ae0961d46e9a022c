#pragma once

#include "dovrane/calc/calc_run.h"

namespace dovrane {

// The diagram points of the cantilever from its pressure table, down to the balance point (standards 3–5)
// or the excavation level.
void BuildSelfStandingDiagram(CalcRun& run);

struct ShearMoment {
    double S = 0;
    double M = 0;
};

// Shear and moment of the diagram at depth y: acting pressures less resisting ones from the top down.
ShearMoment ShearMomentAtDepth(const CalcRun& run, double y);

// Section forces: Chang's beam under standards 1, 6 and 2, the cantilever fixed at the balance point
// otherwise. A shear that never changes sign stops the run with its message.
void CalcSelfStandingForces(CalcRun& run);

}  // namespace dovrane
