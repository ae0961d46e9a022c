// The commands of halvren-batch that paint or write documents: report, draw and checksheet.
#include "batch_application.h"
#include "batch_arguments.h"
#include "batch_module.h"
#include "batch_project.h"
#include "batch_usage.h"
#include "checksheet_command.h"
#include "draw_command.h"
#include "report_command.h"

#include <cstring>

int RunBatchModuleCommand(int argc, char** argv)
{
    PrepareBatchKey(argc, argv, QString::fromLatin1(halvren::kDefaultDataFilePassword));
    // False for checksheet and also when no command is given, since argc is tested before argv[1]
    // is read.
    const bool paints = argc > 1 && std::strcmp(argv[1], "checksheet") != 0;
    // Must live until the command returns: arguments() below and applicationDirPath() in
    // RunDrawCommand need an existing application object.
    const auto app = MakeBatchApplication(argc, argv, paints);
    const BatchCommand commands[] = {
        {"report", RunReportCommand},
        {"draw", RunDrawCommand},
        {"checksheet", RunCheckSheetCommand},
    };
    return RunBatchCommand(commands, QCoreApplication::arguments().mid(1), kBatchUsage);
}
