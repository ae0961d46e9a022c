#include "common/core/recent_files.h"

#include <QDir>
#include <QStringList>

namespace common {

RecentFileList AddRecentFile(const RecentFileList& list, const QString& path)
{
    RecentFileList result;
    result[0] = path;
    size_t next = 1;
    for (const QString& entry : list) {
        if (next >= result.size())
            break;
        if (entry == path)
            continue;
        result[next++] = entry;
    }
    return result;
}

QString ShortenPathForMenu(const QString& path, const QString& baseFolder, int maxLength)
{
    QString shown = QDir::fromNativeSeparators(path);
    if (!baseFolder.isEmpty()) {
        QString base = QDir::fromNativeSeparators(baseFolder);
        if (!base.endsWith(QLatin1Char('/')))
            base += QLatin1Char('/');
        if (shown.startsWith(base))
            shown = shown.mid(base.size());
    }
    if (shown.size() <= maxLength)
        return QDir::toNativeSeparators(shown);

    const QString ellipsis = QStringLiteral(".../");
    const QStringList parts = shown.split(QLatin1Char('/'));
    QString tail = parts.back();
    if (ellipsis.size() + tail.size() > maxLength)
        return QStringLiteral("...") + tail.right(maxLength - 3);
    for (int i = static_cast<int>(parts.size()) - 2; i >= 0; --i) {
        const QString longer = parts[i] + QLatin1Char('/') + tail;
        if (ellipsis.size() + longer.size() > maxLength)
            break;
        tail = longer;
    }
    return QDir::toNativeSeparators(ellipsis + tail);
}

QString RecentFileCaption(int number, const QString& path, const QString& baseFolder)
{
    return QStringLiteral("&%1 %2").arg(number).arg(ShortenPathForMenu(path, baseFolder));
}

} // namespace common
