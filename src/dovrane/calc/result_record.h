#pragma once

#include "dovrane/calc/calc_input.h"
#include "dovrane/calc/calc_messages.h"
#include "dovrane/calc/calc_results.h"
#include "dovrane/data/result_tables.h"

#include <QDateTime>

namespace dovrane {

// What a finished run stores in the result tables. Support members the run has not designed stay empty.
CalcResultRecord MakeCalcResultRecord(const CalcInput& in, const CalcResults& r, const CalcMessageSink& messages,
                                      const QDateTime& when);

}  // namespace dovrane
