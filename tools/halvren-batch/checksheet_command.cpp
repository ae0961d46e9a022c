#include "checksheet_command.h"

#include "batch_project.h"
#include "platform/files/temp_files.h"
#include "batch_validate.h"
#include "halvren/calc/execute_calc.h"
#include "halvren/checksheet/check_sheet.h"
#include "platform/vb/vb_error.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const char* const kCheckSheetUsage = "使い方: halvren-batch checksheet ファイル --xlsx 出力\n";

}  // namespace

int RunCheckSheetCommand(const QStringList& args)
{
    using namespace halvren;
    if (args.size() != 3 || args[1] != QLatin1String("--xlsx")) {
        std::fputs(kCheckSheetUsage, stderr);
        return 1;
    }
    ProgramEnvironment environment(QCoreApplication::applicationDirPath());
    Project project(environment);
    platform::PrivateTempFolder work;
    if (const int code = OpenBatchProject(args[0], environment, project, work)) return code;
    if (!ValidateBatchProject(project, 1)) return 4;

    const CalcCatalogue catalogue = LoadCalcCatalogue(environment.tableDatabase, project.shaft.HKBzKd);
    PlateCalcResults results;
    ExecuteCalc(kCheckMode, project.shaft, project.options, catalogue, results);
    try {
        ExportCalcSheet({project.shaft, project.options, results, catalogue.SteelAllowable}, args[2],
                        environment.checkSheetPassword);
    } catch (const platform::VbError& e) {
        PrintBatchError(CheckSheetFailureMessage(e).replace(QLatin1Char('|'), QLatin1Char('\n')));
        return 5;
    }
    return 0;
}
