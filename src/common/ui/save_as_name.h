#pragma once

#include <QString>

class QWidget;

namespace common {

class UserDialogs;

// What Save As offers: the data-file filter and extension, the open file, and where a new file starts.
struct SaveAsRequest {
    QString filter;           // "description|pattern"
    QString extension;        // without the dot
    QString currentPath{};    // the open file
    bool untitled = false;    // a new file not saved yet
    QString defaultFolder{};  // the setting "DefaultPath"
    QString projectTitle;     // suggested for a new file still named NewData
};

// Asks for the name to save under. The dialog starts in the default folder for a new file (the user's
// documents when that is not set or missing) and in the file's own folder otherwise, and asks before it overwrites. A name without the extension (in any letter
// case) gets it. Empty when the dialog was cancelled.
QString ChooseSaveAsName(UserDialogs& dialogs, QWidget* owner, const SaveAsRequest& request);

}  // namespace common
