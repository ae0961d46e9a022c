#include "halvren/app/startup.h"

#include "common/core/single_instance.h"
#include "common/ui/frm_splash.h"
#include "halvren/app/frm_main.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "platform/db/database.h"
#include "platform/files/temp_files.h"
#include "platform/fonts/font_registry.h"
#include "platform/settings/app_settings.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/key_state.h"
#include "platform/widgets/qt_translations.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTime>

#include <memory>

namespace halvren {

int Main(const QStringList& arguments, ShellServices services)
{
    QApplication::setApplicationName(kProgramName);
    platform::InstallJapaneseQtTexts(*qApp);
    try {
        platform::EnsureSqlCipher();
    } catch (const platform::VbError& e) {
        QMessageBox::critical(nullptr, kProgramTitle, e.description());
        return 1;
    }
    platform::RegisterReportFonts();
    ProgramEnvironment environment = ProgramEnvironment::ForProgram();
    platform::AppSettings settings(kRegistryBase);

    QString lockFolder;
    try {
        lockFolder = platform::UserTempFolder();
    } catch (const platform::VbError& e) {
        QMessageBox::critical(nullptr, kProgramTitle, e.description());
        return 1;
    }
    common::SingleInstanceLock lock(kProgramName, lockFolder);
    if (lock.AnotherCopyRunning()) {
        const auto answer = QMessageBox::question(
            nullptr, kProgramTitle,
            kProgramTitle + QStringLiteral(" は既に起動しています。") + QLatin1Char('\n') + QStringLiteral("別ウィンドウで起動しますか。"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return 0;
    }

    const int t0 = QTime::currentTime().msecsSinceStartOfDay();
    std::unique_ptr<common::frmSplash> splash;
    if (!platform::IsShiftDown()) {
        splash = std::make_unique<common::frmSplash>(kProgramName, kProgramTitle, kProgramMajor, kProgramMinor,
                                                     kProgramRevision);
        splash->show();
        QApplication::processEvents();
    }

    platform::PrivateTempFolder tempFolder;
    Project project(environment);
    frmMain main(environment, project, settings, tempFolder, services);
    main.State().developerBuild = QFileInfo(QCoreApplication::applicationFilePath()).fileName().contains(QLatin1String("_DEV"));
    main.State().printer = report::CaptureDefaultPrinter();
    // The whole rest of the command line names the data file, blanks included.
    main.Form_Load(arguments.mid(1).join(QLatin1Char(' ')));
    const QScreen* screen = QGuiApplication::primaryScreen();
    main.SetLowColorDisplay(screen && screen->depth() <= 8);
    BuildFontList(environment.FontList);

    common::WaitSplashTime(t0);
    splash.reset();
    main.ShowMain();
    return QApplication::exec();
}

} // namespace halvren
