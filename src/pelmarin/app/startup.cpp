#include "pelmarin/app/startup.h"

#include "common/ui/program_icon.h"
#include "common/ui/program_start.h"
#include "pelmarin/app/frm_main.h"
#include "pelmarin/data/program_values.h"
#include "pelmarin/data/project.h"
#include "platform/files/temp_files.h"
#include "platform/settings/app_settings.h"

#include <QApplication>
#include <QScreen>

namespace pelmarin {

int Main(const QStringList& arguments, ShellServices services)
{
    common::ProgramStart start({kProgramName,
                                kProgramTitle,
                                kProgramMajor,
                                kProgramMinor,
                                kProgramRevision,
                                {},
                                common::ProgramIcon(common::ProgramPicture::BracedShaft)});
    if (!start.Begin())
        return start.ExitCode();
    ProgramEnvironment environment = ProgramEnvironment::ForProgram();
    platform::AppSettings settings(kRegistryBase);
    platform::PrivateTempFolder tempFolder;
    Project project(environment, tempFolder);
    frmMain main(environment, project, settings, tempFolder, services);
    const QScreen* screen = QGuiApplication::primaryScreen();
    main.SetLowColorDisplay(screen && screen->depth() <= 8);
    // The whole rest of the command line names the data file, blanks included.
    main.Form_Load(arguments.mid(1).join(QLatin1Char(' ')));
    start.EndSplash();
    main.ShowMain();
    return QApplication::exec();
}

}  // namespace pelmarin
