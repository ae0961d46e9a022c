/*
 * Exports the results of a run as a spreadsheet in the user's temporary folder and asks the
 * desktop to open it. An export error ends the work with a message before anything is opened; a
 * failed opening still leaves the file, so that message gives its path.
 */
#include "halvren/forms/calc_status_services.h"

#include "common/core/msg_box_style.h"
#include "halvren/app/frm_main.h"
#include "halvren/checksheet/check_sheet.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "platform/files/paths.h"
#include "platform/files/temp_files.h"
#include "platform/vb/vb_error.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QUrl>

namespace halvren {

void CalcStatusServices::ExportCheckSheet(frmMain& main, const PlateCalcResults& results, double steelAllowable)
{
    Project& project = main.CurrentProject();
    const QString name = platform::SafeFileName(project.current.ReportTitle, QStringLiteral("チェックシート"));
    // Declared outside the try block because the opening step and its message need it afterwards.
    QString path;
    // Override cursors stack in Qt, so each way out of the export must restore this one once, and
    // before a message box appears.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The user's private folder, not the session's: the spreadsheet program may still show the sheet after
        // this program has ended and removed its session files.
        path = QDir(platform::UserTempFolder()).filePath(name + QStringLiteral(".xlsx"));
        ExportCalcSheet({project.shaft, project.options, results, steelAllowable}, path,
                        main.Environment().checkSheetPassword);
    } catch (const platform::VbError& e) {
        QGuiApplication::restoreOverrideCursor();
        main.MsgBox(CheckSheetFailureMessage(e), common::kMsgCritical, main.ProgramTitle());
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        main.MsgBox(
            QStringLiteral(
                "チェックシートを開くプログラムが見つかりません。|チェックシートは次のファイルに出力しました。|") +
                QDir::toNativeSeparators(path),
            common::kMsgInformation, main.ProgramTitle());
    }
}

}  // namespace halvren
