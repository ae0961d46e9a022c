// Runs the jobs of Pelmarin without a window: "check FILE" opens the file as the program does and runs the
// checks that come before a drawing, in the same order; "draw FILE" also writes the drawing (through the
// module); "import QD2 KSD --out OUT" takes an earth-retaining calculation into the project and saves it
// under a new name.
#include "batch_arguments.h"
#include "batch_module.h"
#include "batch_project.h"
#include "batch_usage.h"
#include "import_command.h"
#include "pelmarin/data/program_values.h"
#include "platform/files/temp_files.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

using namespace pelmarin;

int RunCheckCommand(const QStringList& args)
{
    if (args.size() != 1) {
        std::fputs(kBatchUsage, stderr);
        return 1;
    }
    ProgramEnvironment env(QCoreApplication::applicationDirPath());
    platform::PrivateTempFolder work;
    Project project(env, work);
    CheckCatalogue catalogue;
    if (const int code = OpenBatchProject(args[0], project, catalogue))
        return code;
    return CheckBatchProject(project, catalogue);
}

}  // namespace

int main(int argc, char** argv)
{
    // The drawing runs in the module, which starts its own application.
    if (argc > 1 && std::strcmp(argv[1], "draw") == 0)
        return RunBatchModule(BATCH_MODULE_FILE, argc, argv);
    // The import names two files and starts both keys itself.
    if (argc > 1 && std::strcmp(argv[1], "check") == 0)
        PrepareBatchKey(argc, argv, QString::fromLatin1(pelmarin::kDefaultDataFilePassword));
    const QCoreApplication app(argc, argv);
    const BatchCommand commands[] = {
        {"check", RunCheckCommand},
        {"import", RunImportCommand},
    };
    return RunBatchCommand(commands, QCoreApplication::arguments().mid(1), kBatchUsage);
}
