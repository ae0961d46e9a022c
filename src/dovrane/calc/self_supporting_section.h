#pragma once

#include "dovrane/calc/calc_run.h"

#include <cstdint>

namespace dovrane {

// The first candidate from `candidate` (1-based, in and out) whose stresses pass under the cantilever's
// maximum moment and shear; the last one tried stays chosen, flagged, when none does.
void SelectSelfStandingSection(CalcRun& run, std::int16_t& candidate);

// The top displacement δ1 + δ2 + δ3 against the allowable; with option HeniChng the wall ranks up until
// it is allowable.
void CalcSelfStandingDisplacement(CalcRun& run, std::int16_t& candidate);

// Fields 17–24 of the displacement result.
enum SelfStandingDisplacementField : std::size_t {
    kSelfLoad = 0,
    kSelfHeight,
    kSelfDelta,
    kSelfDelta1,
    kSelfDelta2,
    kSelfDelta3,
    kSelfAllowable,
    kSelfTriangleLoad,
};

}  // namespace dovrane
