#pragma once

#include "dovrane/calc/calc_run.h"

#include <cstdint>

namespace dovrane {

// The balance of stage `stage` (1-based) about its lowest strut: pressure table, moment sums, balance
// depth, required embedment and virtual support. `insufficient` is set when the soil layers end first.
void CalcBracedStageEmbedment(CalcRun& run, std::int16_t stage, bool& insufficient);

// Inserts a row boundary into the run's pressure table at depth y.
void SplitPressureRowAt(CalcRun& run, double y);

struct VirtualSupport {
    double Depth = 0;
    QString Note;
};

// The computed virtual-support depth hk0 below the excavation level under the limits of the standard and
// the wall kind.
VirtualSupport LimitVirtualSupport(const CalcInput& in, const OptionSettings& options, double hk0, double dMin,
                                   double dReq);

// Warnings on the embedment of the last two stages.
void CheckBracedEmbedmentLimits(CalcRun& run);

// Rows of the stage table: built from the depth list, the soil and the candidate's widths (exposed for
// the design pressure, the self-supporting wall, which passes stage 0, and the tests).
void BuildStagePressureTable(CalcRun& run, std::int16_t stage, double excavation);

}  // namespace dovrane
