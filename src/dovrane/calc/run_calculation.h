#pragma once

#include "dovrane/calc/calc_run.h"

#include <QString>

namespace dovrane {

struct CalcOutcome {
    bool Completed = false;
    bool CalcCancelFlag = false;
    bool CalcErrorFlag = false;
    int ErrorNumber = 0;
    QString ErrorText;  // the unexpected-error message ("|" breaks the line); empty when none is shown
};

// A run ended by error `number`: the message already in the list for kErrCalcStopped, else the
// unexpected-error text.
CalcOutcome FailedOutcome(int number, const QString& description);

// Drops the SMW core candidates that the insertable-core table does not list.
void FilterSmwCandidates(CalcInput& in, CalcMessageSink& messages);

// One calculation run over input already read: resets the result records and the messages, filters the
// SMW candidates, sets the switches of the run and runs the driver of the method. Never throws.
CalcOutcome RunCalculation(CalcInput& in, const OptionSettings& options, CalcResults& results,
                           CalcMessageSink& messages, CalcMemory& memory,
                           platform::JobContext& job = platform::JobContext::None(),
                           const std::function<void(const QString&, std::int16_t)>& progress = {});

// Whether the run applies the minimum active pressure (0.3γh) of its standard.
bool MinActivePressureRule(const CalcInput& in, const OptionSettings& options);

}  // namespace dovrane
