/*
 * Calculates a project and exports its check sheet. The arguments and output path are checked
 * before the project is opened, so a mistake there returns 1 without a calculation; a failure to
 * open or calculate passes its own code on.
 */
#include "checksheet_command.h"

#include "batch_project.h"
#include "halvren/checksheet/check_sheet.h"
#include "platform/vb/vb_error.h"

#include <QCoreApplication>

namespace {

const char* const kCheckSheetUsage = "使い方: halvren-batch checksheet ファイル --xlsx 出力\n";

}  // namespace

int RunCheckSheetCommand(const QStringList& args)
{
    using namespace halvren;
    QHash<QString, QString> outputs;
    if (!ParseBatchOutputs(args, {QStringLiteral("--xlsx")}, true, kCheckSheetUsage, outputs))
        return 1;
    const QString xlsx = outputs.value(QStringLiteral("--xlsx"));
    if (!CheckBatchOutputs(args[0], outputs))
        return 1;

    BatchCalculation run;
    if (const int code = OpenAndCalculate(args[0], run))
        return code;
    try {
        ExportCalcSheet({run.project.shaft, run.project.options, run.results, run.catalogue.SteelAllowable}, xlsx,
                        run.environment.checkSheetPassword);
    } catch (const platform::VbError& e) {
        // Bars in the message stand for line breaks. Only a VbError becomes exit code 5; another
        // exception type leaves this function.
        PrintBatchError(CheckSheetFailureMessage(e).replace(QLatin1Char('|'), QLatin1Char('\n')));
        return 5;
    }
    return 0;
}
