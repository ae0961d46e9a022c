/*
 * Sets up the environment, settings, temporary folder and project, builds the main window on them
 * and runs it. The window is declared last, so it is destroyed before the objects it was given.
 */
#include "halvren/app/startup.h"

#include "common/ui/program_icon.h"
#include "common/ui/program_start.h"
#include "halvren/app/frm_main.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "platform/files/temp_files.h"
#include "platform/settings/app_settings.h"

#include <QApplication>
#include <QFileInfo>

namespace halvren {

int Main(const QStringList& arguments, ShellServices services)
{
    common::ProgramStart start({kProgram, {}, common::ProgramIcon(common::ProgramPicture::LinedShaft)});
    // When Begin refuses the start, its exit code is returned before any project or window exists.
    if (!start.Begin())
        return start.ExitCode();
    ProgramEnvironment environment = ProgramEnvironment::ForProgram();
    platform::AppSettings settings(kRegistryBase);

    platform::PrivateTempFolder tempFolder;
    Project project(environment);
    frmMain main(environment, project, settings, tempFolder, services);
    // The match is case-sensitive: "halvren_DEV.exe" counts, "halvren_dev.exe" does not.
    main.State().developerBuild =
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().contains(QLatin1String("_DEV"));
    main.Printer() = report::CaptureDefaultPrinter();
    BuildFontList(environment.FontList);
    return start.Run(main, arguments);
}

}  // namespace halvren
