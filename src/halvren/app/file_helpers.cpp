/*
 * Turns a raw command line into a clean path with forward slashes.
 */
#include "halvren/app/file_helpers.h"

#include <QDir>

namespace halvren {

QString SafeCommandLinePath(const QString& commandLine)
{
    QString path;
    for (const QChar c : commandLine)
        if (!c.isNull() && c.category() != QChar::Other_Control)
            path += c;
    path = path.trimmed();
    // The length test keeps a lone quote from counting as both ends. "C:\data\a.hvd" in quotes
    // ends as C:/data/a.hvd.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2).trimmed();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path.isEmpty() ? QString() : QDir::cleanPath(path);
}

} // namespace halvren
