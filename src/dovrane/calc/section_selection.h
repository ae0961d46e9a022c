#pragma once

#include "dovrane/calc/calc_run.h"

#include <cstdint>

namespace dovrane {

// Accepts candidate `candidate` (1-based, in and out) or moves to the first later one that carries the
// section forces of the last two stages; the last candidate stays chosen when none does.
void SelectBracedSection(CalcRun& run, std::int16_t& candidate);

// The design standard's note or warning on the minimum section of candidate `candidate`; an empty text
// when the section is not below it. The report prints it where the calculation adds it.
CalcMessage MinimumSectionMessage(const CalcInput& in, std::int16_t candidate);

// Minimum-section notes and warnings of the design standards.
void CheckMinimumSection(CalcRun& run, std::int16_t candidate);

// The fatal message when no section was found, or the displacement warning.
void ReportSectionOutcome(CalcRun& run);

}  // namespace dovrane
