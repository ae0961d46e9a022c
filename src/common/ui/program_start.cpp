/*
 * Takes a program from an existing QApplication to its event loop. Begin prepares the application,
 * and a false result means that Run must not follow and ExitCode holds the value to return.
 * Otherwise Run loads the main window while the splash is still up, then swaps the two and enters
 * the loop. startMsecs_ is set late in Begin and read by EndSplash.
 */
#include "common/ui/program_start.h"

#include "common/ui/mdi_main_window.h"

#include "platform/db/database.h"
#include "platform/files/temp_files.h"
#include "platform/fonts/font_registry.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/key_state.h"
#include "platform/widgets/qt_translations.h"
#include "platform/widgets/modal_windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QTime>

namespace common {

ProgramStart::ProgramStart(ProgramIdentity identity) : identity_(std::move(identity)) {}

ProgramStart::~ProgramStart() = default;

bool ProgramStart::Begin()
{
    QApplication::setApplicationName(identity_.name);
    QApplication::setWindowIcon(identity_.icon);
    platform::InstallJapaneseQtTexts(*qApp);
    platform::KeepModalWindowsRestored();
    QString lockFolder;
    // Only a VbError becomes a message and exit code 1; other exceptions pass through to the
    // caller.
    try {
        platform::EnsureSqlCipher();
        lockFolder = platform::UserTempFolder();
    } catch (const platform::VbError& e) {
        QMessageBox::critical(nullptr, identity_.title, e.description());
        exitCode_ = 1;
        return false;
    }
    platform::RegisterReportFonts();

    lock_ = std::make_unique<SingleInstanceLock>(identity_.name, lockFolder);
    if (lock_->AnotherCopyRunning()) {
        const auto answer =
            QMessageBox::question(nullptr, identity_.title,
                                  identity_.title + QStringLiteral(" は既に起動しています。") + QLatin1Char('\n') +
                                      QStringLiteral("別ウィンドウで起動しますか。"),
                                  QMessageBox::Yes | QMessageBox::No);
        // Declining is a normal end, so the exit code is 0.
        if (answer != QMessageBox::Yes) {
            exitCode_ = 0;
            return false;
        }
    }

    // The time spent answering the question does not count towards the splash time.
    startMsecs_ = QTime::currentTime().msecsSinceStartOfDay();
    if (!platform::IsShiftDown()) {
        splash_ = std::make_unique<frmSplash>(identity_.name, identity_.title, identity_.major, identity_.minor,
                                              identity_.revision, identity_.splashNote);
        splash_->show();
        // The event loop is not running yet, so pending events are processed once here to let the
        // splash paint.
        QApplication::processEvents();
    }
    return true;
}

void ProgramStart::EndSplash()
{
    WaitSplashTime(startMsecs_);
    splash_.reset();
}

int ProgramStart::Run(MdiMainWindow& main, const QStringList& arguments)
{
    // mid(1) drops the program's own path. The arguments "app", "My", "Plan.dat" give "My
    // Plan.dat", and a start without a file gives an empty string.
    main.Form_Load(arguments.mid(1).join(QLatin1Char(' ')));
    EndSplash();
    main.ShowMain();
    return QApplication::exec();
}

}  // namespace common
