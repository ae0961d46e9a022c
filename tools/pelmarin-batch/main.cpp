// Runs the jobs of Pelmarin without a window: "check FILE" opens the file as the program does and runs the
// checks that come before a drawing, in the same order; "draw FILE" also writes the drawing.
#include "batch_application.h"
#include "batch_outputs.h"
#include "batch_project.h"
#include "draw_command.h"
#include "pelmarin/data/program_values.h"
#include "platform/files/temp_files.h"
#include "platform/vb/vb_error.h"

#include <cstdio>
#include <cstring>

namespace {

using namespace pelmarin;

const char* const kUsage =
    "使い方: pelmarin-batch check ファイル\n"
    "        pelmarin-batch draw ファイル [--dxf 出力] [--zep 出力] [--png 出力]\n";

int RunCheckCommand(const QStringList& args)
{
    if (args.size() != 1) {
        std::fputs(kUsage, stderr);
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
    const struct {
        const char* name;
        int (*run)(const QStringList&);
        bool paints;
    } commands[] = {
        {"check", RunCheckCommand, false},
        {"draw", RunDrawCommand, true},
    };
    bool paints = false;
    for (const auto& command : commands)
        paints = paints || (argc > 1 && std::strcmp(argv[1], command.name) == 0 && command.paints);
    const auto app = MakeBatchApplication(argc, argv, paints);
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (const auto& command : commands) {
        if (args.isEmpty() || args[0] != QLatin1String(command.name))
            continue;
        try {
            return command.run(args.mid(1));
        } catch (const platform::VbError& e) {
            PrintBatchError(QStringLiteral("エラー %1: %2").arg(e.number()).arg(e.description()));
            return 3;
        }
    }
    std::fputs(kUsage, stderr);
    return 1;
}
