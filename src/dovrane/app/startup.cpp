/*
 * Carries one run of the program from start to exit code. When the start sequence refuses, it
 * returns before any settings, temporary folder or project exist. Otherwise each object is built
 * from earlier ones, so the declaration order matters, and destruction runs the other way, window
 * first.
 */
#include "dovrane/app/startup.h"

#include "common/ui/program_icon.h"
#include "common/ui/program_start.h"
#include "dovrane/app/frm_main.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "platform/files/temp_files.h"
#include "platform/settings/app_settings.h"
#include "platform/widgets/key_state.h"
#include "report/ui/printer_defaults.h"

#include <QCoreApplication>

namespace dovrane {

int Main(const QStringList& arguments, ShellServices services)
{
    common::ProgramStart start(
        {kProgram, QStringLiteral("（慣用法）"), common::ProgramIcon(common::ProgramPicture::RetainingWall)});
    // Sampled before Begin, so that letting go of Ctrl during the start sequence does not lose
    // trace mode.
    const bool trace = platform::IsCtrlDown();
    if (!start.Begin())
        return start.ExitCode();
    platform::AppSettings settings(kRegistryBase);
    platform::PrivateTempFolder tempFolder;
    Project project(DataFilePassword(settings),
                    platform::RegisteredUserName() + QStringLiteral("  ") + platform::RegisteredOrganization(),
                    tempFolder);
    frmMain main(project, settings, tempFolder, QCoreApplication::applicationDirPath(), services);
    main.State().traceMode = trace;
    main.Printer() = report::CaptureDefaultPrinter();
    return start.Run(main, arguments);
}

}  // namespace dovrane
