/*
 * Takes a project file from opening to calculated results, with the state held in a BatchRun.
 * OpenAndCheck fills run.project and must return 0 before Calculate uses it. Both print the reason
 * for a stop and return an exit code: 2 when the file cannot be taken, 4 when the input or the
 * calculation fails.
 */
#include "batch_run.h"

#include "calc_json.h"
#include "dovrane/check/input_check.h"
#include "dovrane/data/data_file.h"
#include "platform/vb/vb_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace dovrane {

namespace {

// The folder comes from the application object, so one must exist before this is called.
QString MemberDatabasePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(kMemberDatabaseFileName);
}

}  // namespace

int OpenAndCheck(const QString& file, BatchRun& run)
{
    if (!QFileInfo::exists(file)) {
        PrintBatchError(QStringLiteral("ファイルが見つかりません。: %1").arg(file));
        return 2;
    }
    QStringList notes;
    try {
        const VersionVerdict verdict = run.project.OpenDataFile(file, false, notes);
        if (verdict.check != kVersionAccepted) {
            PrintBatchError(verdict.message);
            return 2;
        }
    } catch (const platform::VbError& e) {
        // The bar puts the description on a line of its own.
        PrintBatchError(OpenFailureMessage(file, e.number()) + u'|' + e.description());
        return 2;
    }
    // Values the windows could not take are not calculated on.
    if (!notes.isEmpty()) {
        PrintBatchError(notes.join(u'|'));
        return 2;
    }
    const InputFault fault = CheckProjectInput(InputCheckSubjectOf(run.project, MemberDatabasePath()));
    if (!fault.Passed()) {
        PrintBatchError(InputFaultText(fault));
        return 4;
    }
    return 0;
}

int Calculate(BatchRun& run, QJsonObject& json)
{
    QStringList notes;
    // A stored minimum embedment stays as the engineer left it.
    run.outcome = RunProjectCalculation(
        run.project, MemberDatabasePath(), [](const QString&) { return QuestionAnswer::No; }, notes, run.in,
        run.results, run.messages, run.memory);
    // Unlike the notes from opening the file, these are only printed and do not stop the run.
    for (const QString& note : notes)
        PrintBatchError(note);
    json = DovraneCalcToJson(run.in, run.results, run.messages, run.outcome);
    // JSON has no form for infinity or NaN, so this test comes before the other outcomes and
    // empties the object. The later failures leave it filled for the caller.
    const QString broken = FirstNonFiniteValue(json);
    if (!broken.isEmpty()) {
        json = {};
        PrintBatchError(QStringLiteral("計算結果 %1 が数値になりません。|入力値を見直して下さい。").arg(broken));
        return 4;
    }
    if (!run.outcome.Completed) {
        const auto& m = run.messages.Messages();
        // Without an error text of its own, a stopped calculation is explained by its last
        // message.
        PrintBatchError(run.outcome.ErrorText.isEmpty() && !m.empty() ? m.back().Line : run.outcome.ErrorText);
        return 4;
    }
    // A calculation that ran to its end can still hold fatal messages. Only those are printed, and
    // one is enough for code 4.
    if (run.messages.GetFatalErrorCount() > 0) {
        for (const CalcMessage& m : run.messages.Messages())
            if (m.Code == kMsgFatal)
                PrintBatchError(m.Line);
        return 4;
    }
    return 0;
}

}  // namespace dovrane
