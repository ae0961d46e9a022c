/*
 * Runs the file and folder dialogs and supplies the texts they show. ShowFileDialog translates a
 * request into QFileDialog settings, with ConvertFileFilter preparing the name filters, and puts a
 * proxy model over the dialog's file list. That proxy asks FileSizeText and FileTypeText for the
 * size and type columns and leaves the rest to Qt.
 */
#include "platform/widgets/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QTreeView>

namespace platform {

QStringList ConvertFileFilter(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Takes the parts in pairs, so a last description without a pattern is dropped.
    // "Text|*.txt;*.csv" becomes "Text (*.txt *.csv)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that already shows its patterns is a whole Qt filter; adding them again would
        // show them twice.
        const QString shown = QLatin1Char('(') + patterns + QLatin1Char(')');
        // Blanks are removed from both sides, so a description ending in "( *.txt *.csv )" still
        // matches the pattern "*.txt;*.csv".
        if (QString(description).remove(QLatin1Char(' ')).endsWith(QString(shown).remove(QLatin1Char(' '))))
            result << description;
        else
            result << QStringLiteral("%1 %2").arg(description, shown);
    }
    return result;
}

QString FileSizeText(qint64 bytes)
{
    const char* units[] = {"KB", "MB", "GB"};
    if (bytes < 1024)
        return QStringLiteral("%1 バイト").arg(bytes);
    double size = static_cast<double>(bytes);
    // Starts below the first unit because the first division already gives KB; the exit above
    // ensures that there is one. 1536 gives "1.5 KB" and 20480 gives "20 KB". The loop stops at
    // GB, so larger sizes only get a larger number.
    int unit = -1;
    while (size >= 1024 && unit < 2) {
        size /= 1024;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(QString::number(size, 'f', size < 10 ? 1 : 0), QLatin1String(units[unit]));
}

QString FileTypeText(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("フォルダー");
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    if (!type.isValid() || type.isDefault())
        return QStringLiteral("ファイル");
    // The type database names each type in many languages and answers in the default locale's: Japanese here.
    static QHash<QString, QString> names;
    // Names are kept by type, so the default locale is switched only once for each type.
    auto found = names.constFind(type.name());
    if (found != names.constEnd())
        return *found;
    // A default-constructed QLocale is the current default. It has to be put back after the lookup
    // because setDefault acts on the whole process.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    const QString name = type.comment();
    QLocale::setDefault(previous);
    names.insert(type.name(), name);
    return name;
}

namespace {

// The dialog's list with the size and type columns in Japanese.
class JapaneseFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Replaces only the display text of columns 1 and 2; other roles, such as icons, pass through.
    // The index belongs to this proxy and must be mapped before the file model can use it.
    QVariant data(const QModelIndex& index, int role) const override
    {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (files && role == Qt::DisplayRole && (index.column() == 1 || index.column() == 2)) {
            const QFileInfo info = files->fileInfo(mapToSource(index));
            if (index.column() == 1)
                return info.isDir() ? QString() : FileSizeText(info.size());
            return FileTypeText(info.filePath());
        }
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

QString ShowFileDialog(QWidget* owner, const FileDialogRequest& request)
{
    QFileDialog dialog(owner, request.title);
    // Calling an empty std::function would throw, so it is connected only when set.
    if (request.picked)
        QObject::connect(&dialog, &QFileDialog::currentChanged, &dialog, request.picked);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(ConvertFileFilter(request.filter));
    if (!request.defaultExt.isEmpty())
        dialog.setDefaultSuffix(request.defaultExt);
    // Qt asks before overwriting by default, so the question is switched off when the flag is
    // missing.
    if (request.save && !(request.flags & kFileDialogOverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.initDir.isEmpty())
        dialog.setDirectory(request.initDir);
    // Comes after setDirectory so that a proposed name with an absolute path can still move the
    // dialog to its own folder.
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // The proxy model and the tree view looked up below belong to Qt's own dialog; a native one
    // would ignore them.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setProxyModel(new JapaneseFileColumns(&dialog));
    // The detail columns wide enough for their Japanese texts.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const QFontMetrics metrics(details->font());
        details->header()->resizeSection(1, metrics.horizontalAdvance(QStringLiteral("9999 KB")) + 24);
        details->header()->resizeSection(
            2, metrics.horizontalAdvance(QStringLiteral("Microsoft Excel ワークシート")) + 24);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

QString ShowFolderDialog(QWidget* owner, const QString& start, const QString& title)
{
    return QFileDialog::getExistingDirectory(owner, title, start);
}

QString FolderAccessProblem(const QString& folder)
{
    const QFileInfo info(folder);
    // A missing path also fails the two tests below, so it is checked first to get the right
    // message.
    if (!info.exists())
        return QStringLiteral("フォルダ %1 が見つかりません。").arg(folder);
    if (!info.isDir())
        return QStringLiteral("%1 はフォルダではありません。").arg(folder);
    if (!info.isWritable())
        return QStringLiteral("フォルダ %1 に書き込めません。").arg(folder);
    return {};
}

}  // namespace platform
