/*
 * Fills a file dialog request from the open file, shows it through UserDialogs and completes the
 * name that comes back. The untitled flag decides the starting folder and whether the project
 * title may replace the suggested name.
 */
#include "common/ui/save_as_name.h"

#include "common/ui/user_dialogs.h"
#include "platform/files/paths.h"
#include "platform/widgets/file_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace common {

QString ChooseSaveAsName(UserDialogs& dialogs, QWidget* owner, const SaveAsRequest& request)
{
    platform::FileDialogRequest dialog;
    dialog.save = true;
    dialog.filter = request.filter;
    dialog.defaultExt = request.extension;
    dialog.flags = 4098;  // ask before overwriting, hide the read-only box
    // Only the last extension is dropped: "plan.v2.dat" suggests "plan.v2".
    dialog.fileName = QFileInfo(request.currentPath).completeBaseName();
    if (request.untitled) {
        // Never the folder the program was started from: the default folder, else the user's documents.
        dialog.initDir = request.defaultFolder;
        if (dialog.initDir.isEmpty() || !QFileInfo(dialog.initDir).isDir()) {
            dialog.initDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            if (!QFileInfo(dialog.initDir).isDir())
                dialog.initDir = QDir::homePath();
        }
        if (!request.projectTitle.isEmpty() && dialog.fileName == QLatin1String("NewData"))
            dialog.fileName = platform::SafeFileName(request.projectTitle);
    } else {
        dialog.initDir = QFileInfo(request.currentPath).path();
    }
    QString name = dialogs.FileDialog(owner, dialog);
    // An empty name means cancelled and has to stay empty. With the extension "dat", "plan"
    // becomes "plan.dat", "plan.DAT" stays as it is and "plan.txt" becomes "plan.txt.dat".
    if (!name.isEmpty() && !name.endsWith(QLatin1Char('.') + request.extension, Qt::CaseInsensitive))
        name += QLatin1Char('.') + request.extension;
    return name;
}

}  // namespace common
