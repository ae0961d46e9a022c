// The command of pelmarin-batch that paints: draw.
#include "batch_application.h"
#include "batch_arguments.h"
#include "batch_module.h"
#include "batch_usage.h"
#include "draw_command.h"
#include "pelmarin/data/program_values.h"

// Prepares the key from the raw arguments, creates the application, then dispatches draw, the one
// command this table accepts.
int RunBatchModuleCommand(int argc, char** argv)
{
    PrepareBatchKey(argc, argv, QString::fromLatin1(pelmarin::kDefaultDataFilePassword));
    const auto app = MakeBatchApplication(argc, argv, true);
    const BatchCommand commands[] = {{"draw", RunDrawCommand}};
    // arguments() needs app to exist already; mid(1) drops the program name, so "draw" comes
    // first.
    return RunBatchCommand(commands, QCoreApplication::arguments().mid(1), kBatchUsage);
}
