#pragma once

#include "common/core/recent_files.h"
#include "common/core/save_prompt.h"
#include "common/ui/save_as_name.h"
#include "platform/widgets/file_dialogs.h"

#include <QString>

namespace platform {
class AppSettings;
}

namespace common {

class MdiMainWindow;

// Where a program's blank data file is, for 新規作成.
struct BlankTemplate {
    QString path;         // empty when the file is missing
    QString folder;       // where the user is asked to copy it
    QString missingName;  // how the message names the missing file
    QString fileName;     // the file to copy there
};

// What the File commands ask of a program about its data file. The shared flow does the asking, the
// dialogs, the messages and the recent-file list; the program opens, makes and writes its own file.
class DataFileHooks {
public:
    virtual ~DataFileHooks() = default;

    // The open file as the question before leaving it names it.
    virtual QString DataFilePath() const = 0;
    // A new file not saved yet: 上書き保存 asks for a name.
    virtual bool IsUntitled() const = 0;
    // What is not in the file yet, and how the question names it.
    virtual bool NeedsSave() const = 0;
    virtual SaveReason LeaveReason() const { return SaveReason::Edited; }

    virtual BlankTemplate BlankDataFile() const = 0;
    // Makes a new data file from the blank one and returns its path; throws platform::VbError. trace: the
    // steps tried, said before the failure (programs that trace them).
    virtual QString CreateNewDataFile(const QString& blank, QString& trace) = 0;
    virtual void NewFileOpened() {}
    // The new file at path could not be opened.
    virtual void NewFileNotOpened(const QString& path) { (void)path; }

    // The dialog of 開く; the folder it starts in when the setting names none is the program's.
    virtual platform::FileDialogRequest OpenFileRequest() = 0;
    // The user chose a file in that dialog.
    virtual void OpenFileChosen() {}

    // A file the user may only read is saved under another name after asking.
    virtual bool SavesReadOnlyFileAs() const { return false; }
    // Writes the open file; says why and returns false when it could not.
    virtual bool SaveDataFile() = 0;
    // Save As: the filter, the extension and the title a new file is named after.
    virtual SaveAsRequest SaveAsNaming() const = 0;
    // Writes the file under name and shows it as the open file; says why and returns false when it could not.
    virtual bool SaveDataFileAs(const QString& name) = 0;
};

// The File commands of a main window: 新規作成, 開く, the recent files, 上書き保存, 名前を付けて保存 and
// the question before the open file is left. The recent-file list and the cancelled-save flag are the
// program's state; this flow keeps them.
class FileCommands {
public:
    FileCommands(MdiMainWindow& window, DataFileHooks& program, const platform::AppSettings& settings,
                 RecentFileList& recent, bool& saveCancelled);

    bool New();
    bool Open();
    bool OpenRecent(int index);
    bool Save();
    bool SaveAs();

    // Before another file replaces the open one: drawing sub-modes end, the input forms apply their edits
    // and the user is asked about what is not saved. False when the open file must stay.
    bool AskSaveChanges();
    // The same question when the program closes; true when it may close.
    bool ConfirmClose();

    // The setting "DefaultPath": where dialogs start and against which recent files are shown.
    QString DefaultPath() const;
    // Puts a file at the top of the recent files and its menu.
    void AddRecentFile(const QString& path);

private:
    MdiMainWindow& window_;
    DataFileHooks& program_;
    const platform::AppSettings& settings_;
    RecentFileList& recent_;
    bool& saveCancelled_;
};

}  // namespace common
