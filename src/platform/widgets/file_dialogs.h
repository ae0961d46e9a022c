#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace platform {

// Dialog flag that asks before an existing file is overwritten.
inline constexpr int kFileDialogOverwritePrompt = 2;

struct FileDialogRequest {
    bool save = false;
    QString title;
    QString filter;  // "description|pattern|description|pattern", patterns joined by ";"
    int flags = 0;
    QString fileName;    // proposed name, with or without folder
    QString defaultExt;  // without the dot
    QString initDir;
    // Told of each file the user picks while the dialog is still open, so that its opening can start.
    std::function<void(const QString& path)> picked;
};

// The Qt name filters of an "a|b" filter text: "description (pattern)" each.
QStringList ConvertFileFilter(const QString& filter);

// The texts of the file dialog's size and type columns: sizes in bytes, KB, MB and GB (1024 each), types
// by their Japanese names (フォルダー, PDF 文書, ファイル where the type is not known).
QString FileSizeText(qint64 bytes);
QString FileTypeText(const QString& path);

// The real dialogs; windows reach them through their host's common::UserDialogs.
// Shows the file dialog; an empty result means that it was cancelled.
QString ShowFileDialog(QWidget* owner, const FileDialogRequest& request);
// Shows the folder dialog starting at start; "" when cancelled.
QString ShowFolderDialog(QWidget* owner, const QString& start, const QString& title = QString());

// Why a folder cannot be used for files: it is missing, no folder or not writable; "" when it can.
QString FolderAccessProblem(const QString& folder);

}  // namespace platform
