#include "platform/widgets/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace platform {

namespace {
std::function<QString(const FileDialogRequest&)> gFileHook;
std::function<QString(const QString&)> gFolderHook;
} // namespace

QStringList ConvertFileFilter(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that already shows its patterns is a whole Qt filter; adding them again would
        // show them twice.
        const QString shown = QLatin1Char('(') + patterns + QLatin1Char(')');
        if (QString(description).remove(QLatin1Char(' ')).endsWith(QString(shown).remove(QLatin1Char(' '))))
            result << description;
        else
            result << QStringLiteral("%1 %2").arg(description, shown);
    }
    return result;
}

QString ShowFileDialog(QWidget* owner, const FileDialogRequest& request)
{
    if (gFileHook) {
        const QString path = gFileHook(request);
        if (request.picked && !path.isEmpty())
            request.picked(path);
        return path;
    }
    QFileDialog dialog(owner, request.title);
    if (request.picked)
        QObject::connect(&dialog, &QFileDialog::currentChanged, &dialog, request.picked);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(ConvertFileFilter(request.filter));
    if (!request.defaultExt.isEmpty())
        dialog.setDefaultSuffix(request.defaultExt);
    if (request.save && !(request.flags & kFileDialogOverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.initDir.isEmpty())
        dialog.setDirectory(request.initDir);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

QString ShowFolderDialog(QWidget* owner, const QString& start, const QString& title)
{
    if (gFolderHook)
        return gFolderHook(start);
    return QFileDialog::getExistingDirectory(owner, title, start);
}

QString FolderAccessProblem(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return QStringLiteral("フォルダ %1 が見つかりません。").arg(folder);
    if (!info.isDir())
        return QStringLiteral("%1 はフォルダではありません。").arg(folder);
    if (!info.isWritable())
        return QStringLiteral("フォルダ %1 に書き込めません。").arg(folder);
    return {};
}

void SetFileDialogHookForTest(std::function<QString(const FileDialogRequest&)> hook) { gFileHook = std::move(hook); }
void SetFolderDialogHookForTest(std::function<QString(const QString&)> hook) { gFolderHook = std::move(hook); }

} // namespace platform
