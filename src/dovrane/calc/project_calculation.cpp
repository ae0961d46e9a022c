/*
 * Prepares and starts a calculation on an open project: old results are cleared, then the input
 * tables and member database are read into `in`, which goes to RunCalculation. Errors raised while
 * reading are turned into an outcome here, whereas RunCalculation handles its own and so stands
 * outside the try block.
 */
#include "dovrane/calc/project_calculation.h"

#include "dovrane/data/input_tables.h"
#include "dovrane/data/project.h"
#include "platform/db/database.h"
#include "platform/vb/vb_error.h"

namespace dovrane {

CalcOutcome RunProjectCalculation(Project& project, const QString& memberDatabase, const CalcQuestion& ask,
                                  QStringList& notes, CalcInput& in, CalcResults& results, CalcMessageSink& messages,
                                  CalcMemory& memory, platform::JobContext& job,
                                  const std::function<void(const QString&, std::int16_t)>& progress)
{
    CalcOutcome outcome;
    try {
        project.ClearResultTables();
        if (progress) {
            progress(QStringLiteral("データ調整中..."), 5);
        }
        platform::Database members =
            platform::Database::Open(memberDatabase, {}, platform::Database::Exclusive | platform::Database::ReadOnly);
        InputTables tables = ReadInputTables(project.Db(), notes);
        ReadCodesAsShown(tables);
        in = ReadCalcInput(tables, members, project.options, ask);
    } catch (const platform::VbError& e) {
        // RunCalculation, which otherwise resets the messages, is not reached on this path. The
        // reset has to come before the fatal message is added, or it would wipe it.
        messages.Reset();
        if (e.number() == platform::kErrUserCancel) {
            outcome.CalcCancelFlag = true;
        } else {
            // FailedOutcome leaves ErrorText empty for this number, so the description reaches the
            // user through the message list.
            if (e.number() == kErrCalcStopped) {
                messages.AddCalcMessage(e.description(), kMsgFatal);
            }
            outcome = FailedOutcome(e.number(), e.description());
        }
        return outcome;
    }
    return RunCalculation(in, project.options, results, messages, memory, job, progress);
}

}  // namespace dovrane
