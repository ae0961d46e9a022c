/*
 * Builds the environment, settings, temporary folder and project before the main window that is
 * given them, so that they are destroyed after it.
 */
#include "pelmarin/app/startup.h"

#include "common/ui/program_icon.h"
#include "common/ui/program_start.h"
#include "pelmarin/app/frm_main.h"
#include "pelmarin/data/program_values.h"
#include "pelmarin/data/project.h"
#include "platform/files/temp_files.h"
#include "platform/settings/app_settings.h"
#include "report/ui/printer_defaults.h"

namespace pelmarin {

int Main(const QStringList& arguments, ShellServices services)
{
    common::ProgramStart start({kProgram, {}, common::ProgramIcon(common::ProgramPicture::BracedShaft)});
    // When Begin refuses, the program ends here, before any settings, temporary folder or project
    // exist.
    if (!start.Begin())
        return start.ExitCode();
    ProgramEnvironment environment = ProgramEnvironment::ForProgram();
    platform::AppSettings settings(kRegistryBase);
    platform::PrivateTempFolder tempFolder;
    Project project(environment, tempFolder);
    frmMain main(environment, project, settings, tempFolder, services);
    // Set before Run, so the window starts with the default printer.
    main.Printers().Current() = report::CaptureDefaultPrinter();
    return start.Run(main, arguments);
}

}  // namespace pelmarin
