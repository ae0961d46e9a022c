/*
 * Carries out the File menu's commands, using the window for dialogs and for opening, and the
 * program's hooks for what depends on the kind of data file. New, Open and OpenRecent first pass
 * AskSaveChanges, which may run Save, and then hand a path to the window. Save turns into SaveAs
 * for an untitled file or, where the program wants it and the user agrees, a read-only one.
 * saveCancelled_ is reset at each save and set only when the user backs out, which tells that case
 * from a failed save.
 */
#include "common/ui/file_commands.h"

#include "common/core/msg_box_style.h"
#include "common/core/shell_settings.h"
#include "common/ui/mdi_main_window.h"
#include "common/ui/user_dialogs.h"
#include "platform/vb/vb_error.h"

#include <QDir>
#include <QFileInfo>

namespace common {

FileCommands::FileCommands(MdiMainWindow& window, DataFileHooks& program, const platform::AppSettings& settings,
                           RecentFileList& recent, bool& saveCancelled)
    : window_(window), program_(program), settings_(settings), recent_(recent), saveCancelled_(saveCancelled)
{}

QString FileCommands::DefaultPath() const
{
    return GetAppSetting(settings_, QStringLiteral("DefaultPath"), QString());
}

void FileCommands::AddRecentFile(const QString& path)
{
    // The qualification is needed: the member of the same name hides the free function.
    recent_ = common::AddRecentFile(recent_, path);
    window_.RefreshRecentFileMenu(recent_, DefaultPath());
}

bool FileCommands::AskSaveChanges()
{
    // The input forms are asked before NeedsSave, and a form that refuses stops the command before
    // any question about saving is put.
    window_.EndDrawingSubModes();
    if (!window_.CanCloseAllInputForms())
        return false;
    return !program_.NeedsSave() ||
           window_.ConfirmLeave(program_.DataFilePath(), program_.LeaveReason(), [this] { return Save(); });
}

bool FileCommands::ConfirmClose()
{
    // Success is judged by NeedsSave after the save, not by the result of Save as in
    // AskSaveChanges.
    return !program_.NeedsSave() || window_.ConfirmLeave(program_.DataFilePath(), program_.LeaveReason(), [this] {
        Save();
        return !program_.NeedsSave();
    });
}

bool FileCommands::New()
{
    if (!AskSaveChanges())
        return false;
    const BlankTemplate blank = program_.BlankDataFile();
    if (blank.path.isEmpty()) {
        window_.Dialogs().MsgBox(blank.missingName + QStringLiteral(" が有りません。|") +
                                     QDir::toNativeSeparators(blank.folder) + QStringLiteral(" に") + blank.fileName +
                                     QStringLiteral("をコピーして下さい。|今回は新規作成できません。"),
                                 kMsgCritical, window_.ProgramTitle(), &window_);
        return false;
    }
    QString path;
    QString trace;
    // Only VbError becomes a message; trace, which CreateNewDataFile may have filled before it
    // threw, goes in front of the text.
    try {
        path = program_.CreateNewDataFile(blank.path, trace);
    } catch (const platform::VbError& e) {
        window_.Dialogs().MsgBox(trace + QStringLiteral("新規ﾌｧｲﾙが作成できません。 Error (%1)").arg(e.number()),
                                 kMsgCritical, window_.ProgramTitle(), &window_);
        return false;
    }
    if (!window_.OpenDataFile(path, true)) {
        program_.NewFileNotOpened(path);
        return false;
    }
    program_.NewFileOpened();
    return true;
}

bool FileCommands::Open()
{
    if (!AskSaveChanges())
        return false;
    platform::FileDialogRequest request = program_.OpenFileRequest();
    // A set DefaultPath overrides the program's own start folder; an empty one leaves it.
    if (const QString folder = DefaultPath(); !folder.isEmpty())
        request.initDir = folder;
    const QString path = window_.Dialogs().FileDialog(&window_, request);
    if (path.isEmpty())
        return false;
    program_.OpenFileChosen();
    return window_.OpenDataFile(path, false);
}

bool FileCommands::OpenRecent(int index)
{
    // The range is tested before the cast, as a negative index would become a huge one.
    if (index < 0 || index >= kRecentFileCount)
        return false;
    const QString path = recent_[static_cast<std::size_t>(index)];
    if (path.isEmpty() || !AskSaveChanges())
        return false;
    return window_.OpenDataFile(path, false);
}

bool FileCommands::Save()
{
    saveCancelled_ = false;
    if (!window_.CanCloseAllInputForms())
        return false;
    if (program_.IsUntitled())
        return SaveAs();
    const QFileInfo file(program_.DataFilePath());
    // A file that no longer exists is not counted as read-only and goes on to SaveDataFile.
    if (program_.SavesReadOnlyFileAs() && file.exists() && !file.isWritable()) {
        if (window_.Dialogs().MsgBox(QStringLiteral("ﾌｧｲﾙ ‘") + file.completeBaseName() +
                                         QStringLiteral("’ は読み取り専用です。||名前を付けて保存しますか？"),
                                     kMsgYesNo | kMsgExclamation, window_.ProgramTitle(), &window_) == kMsgYes)
            return SaveAs();
        saveCancelled_ = true;
        return false;
    }
    return program_.SaveDataFile();
}

bool FileCommands::SaveAs()
{
    saveCancelled_ = false;
    if (!window_.CanCloseAllInputForms())
        return false;
    SaveAsRequest request = program_.SaveAsNaming();
    // These three are set after SaveAsNaming, so whatever it put in them is replaced.
    request.currentPath = program_.DataFilePath();
    request.untitled = program_.IsUntitled();
    request.defaultFolder = DefaultPath();
    const QString name = ChooseSaveAsName(window_.Dialogs(), &window_, request);
    if (name.isEmpty()) {
        saveCancelled_ = true;
        return false;
    }
    return program_.SaveDataFileAs(name);
}

}  // namespace common
