#pragma once

#include "dovrane/calc/calc_readers.h"
#include "dovrane/calc/run_calculation.h"

namespace dovrane {

class Project;

// A whole run on the open project: the old result tables are deleted, the input tables and the member
// database read (memberDatabase: its path) and the calculation run. Stored values the tables could not
// take are added to notes. A member choice the readers cannot use ends the run with its message; a
// database failure with the unexpected-error text. Never throws.
CalcOutcome RunProjectCalculation(Project& project, const QString& memberDatabase, const CalcQuestion& ask,
                                  QStringList& notes, CalcInput& in, CalcResults& results, CalcMessageSink& messages,
                                  CalcMemory& memory, platform::JobContext& job = platform::JobContext::None(),
                                  const std::function<void(const QString&, std::int16_t)>& progress = {});

}  // namespace dovrane
