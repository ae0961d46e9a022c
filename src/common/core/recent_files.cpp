/*
 * Builds the recent-file list anew with the latest path in front, and the menu text of an entry.
 */
#include "common/core/recent_files.h"

#include "platform/files/paths.h"

namespace common {

RecentFileList AddRecentFile(const RecentFileList& list, const QString& path)
{
    RecentFileList result;
    result[0] = path;
    size_t next = 1;
    for (const QString& entry : list) {
        if (next >= result.size())
            break;
        // Skipping the old occurrence moves a reopened file up: a, b, c, d with c added gives c,
        // a, b, d.
        if (entry == path)
            continue;
        result[next++] = entry;
    }
    return result;
}

QString RecentFileCaption(int number, const QString& path, const QString& baseFolder)
{
    return QStringLiteral("&%1 %2").arg(number).arg(platform::ShortenedPath(path, baseFolder, 35));
}

}  // namespace common
