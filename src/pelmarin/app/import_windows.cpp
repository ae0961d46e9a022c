/*
 * Takes a Dovrane results file from choice to copy into the project, and shows the information
 * kept from the last import. Import gets a path from ChooseDovrFile, reads and maps the file into
 * local objects, and shows a summary; ApplyImport runs only once the user has confirmed there. A
 * read error or a cancelled summary therefore ends the import before that copy, though the chosen
 * path is already remembered. ShowImportInfo opens the same form on the stored record and can
 * clear it.
 */
#include "pelmarin/app/import_windows.h"

#include "common/core/shell_settings.h"
#include "common/ui/user_dialogs.h"
#include "pelmarin/app/frm_import_form1.h"
#include "pelmarin/app/frm_main.h"
#include "pelmarin/data/project.h"
#include "pelmarin/import/dovrane_results.h"
#include "pelmarin/import/import_mapping.h"
#include "platform/db/database.h"
#include "platform/vb/vb_error.h"

#include <QDateTime>
#include <QFileInfo>
#include <QThread>

#include <optional>

namespace pelmarin {

namespace {

// The summary is shown after a short pause, as the program always did.
void PauseBeforeSummary()
{
    QThread::msleep(500);
}

void ShowImportError(frmMain& main, const platform::VbError& e)
{
    main.Dialogs().MsgBox(ImportErrorMessage(e.number(), e.description()), common::kMsgOkCancel | common::kMsgCritical,
                          main.ProgramTitle(), &main);
}

}  // namespace

QString DovraneImportWindows::ChooseDovrFile(frmMain& main)
{
    const Project& project = main.CurrentProject();
    const DovraneFileChoiceStart start =
        DovraneFileChoiceStartOf(project.LastImportPath(), project.DataFilePath(),
                                 common::GetAppSetting(main.Settings(), QStringLiteral("DefaultDovrPath"), QString()),
                                 main.Environment().programFolder);
    platform::FileDialogRequest request;
    request.filter = QStringLiteral("山留計算２ﾌｧｲﾙ(*.qd2)|*.qd2|旧 山留計算ﾌｧｲﾙ(*.qdd)|*.qdd");
    request.flags = 4100;
    request.fileName = start.fileName;
    request.initDir = start.folder;
    // The name is completed here as well, so that the key is prepared for the same path that is
    // checked below and read by Import.
    request.picked = [](const QString& picked) {
        platform::Database::PrepareKey(CompleteDovraneFileName(picked), DovraneFilePassword());
    };
    const QString chosen = main.Dialogs().FileDialog(&main, request);
    if (chosen.isEmpty()) {
        return {};
    }
    const QString path = CompleteDovraneFileName(chosen);
    // Also refuses a folder, since isFile is true only for an existing file.
    if (!QFileInfo(path).isFile()) {
        main.Dialogs().MsgBox(QStringLiteral("ファイルが見つかりません。"), common::kMsgOkCancel | common::kMsgCritical,
                              main.ProgramTitle(), &main);
        return {};
    }
    // Remembered before the file is read, so the next choice can start from it even when reading
    // fails or the summary is cancelled.
    main.CurrentProject().SetLastImportPath(path);
    return path;
}

void DovraneImportWindows::Import(frmMain& main)
{
    const QString path = ChooseDovrFile(main);
    if (path.isEmpty()) {
        return;
    }
    Project& project = main.CurrentProject();
    // These three live outside the try block because the summary and the copy use them after it.
    std::optional<DovraneResults> results;
    ImportedProject imported;
    ControlData information;
    try {
        results = ReadDovraneFile(path, DovraneFilePassword());
        // A file without results is no error: it gets its own message, and the project is left as
        // it is.
        if (!results) {
            main.Dialogs().MsgBox(kNoResultsMessage, common::kMsgExclamation, kNoResultsTitle, &main);
            return;
        }
        imported = MapDovraneResults(project.records.data, *results, ImportLists::Read(main.Environment().tables),
                                     main.Environment().ranges);
        information = WithImportInformation(project.records.control, *results, path, QDateTime::currentDateTime());
    } catch (const platform::VbError& e) {
        ShowImportError(main, e);
        return;
    }

    frmImportForm1 summary(information, false, main.Dialogs(), &main, imported.needsChange);
    PauseBeforeSummary();
    summary.exec();
    if (!summary.Imported()) {
        return;
    }
    // The user chose ｲﾝﾎﾟｰﾄ knowing it replaces the project's values: the open windows close without a
    // question and their pending edits go.
    main.CloseAllInputWindow(false);
    // The drawing was built from the values about to be replaced, so the plot command runs before
    // ApplyImport.
    if (main.PlotMode()) {
        main.mnuToolPlot_Click();
    }
    ApplyImport(project, imported, information);
    main.EnableDataMenus();
    main.InputToolbarButtonEnabled();
    // The import stands by now; this only reports what found no match. The entries are joined with
    // nothing between them, so any line break must come from the entries themselves.
    if (!imported.unmatched.isEmpty()) {
        main.Dialogs().MsgBox(imported.unmatched.join(QString()), common::kMsgExclamation,
                              QStringLiteral("山留計算結果ｲﾝﾎﾟｰﾄ"), &main);
    }
}

void DovraneImportWindows::ShowImportInfo(frmMain& main)
{
    Project& project = main.CurrentProject();
    frmImportForm1 information(project.records.control, true, main.Dialogs(), &main);
    PauseBeforeSummary();
    information.exec();
    if (information.Cleared()) {
        project.records.control = WithoutImportInformation(project.records.control);
        project.flags[kAreaImport] = true;
    }
}

}  // namespace pelmarin
