#pragma once

#include <QString>

#include <array>

namespace common {

inline constexpr int kRecentFileCount = 4;
using RecentFileList = std::array<QString, kRecentFileCount>;

// path first, then the old entries that differ from it exactly (letter case counts), cut to four.
RecentFileList AddRecentFile(const RecentFileList& list, const QString& path);

// A path as the recent-file menu shows it: relative to the base folder when it lies inside it, and
// shortened to at most maxLength characters by leaving out leading folders.
QString ShortenPathForMenu(const QString& path, const QString& baseFolder, int maxLength = 35);

// "&" + number + " " + the shortened path.
QString RecentFileCaption(int number, const QString& path, const QString& baseFolder);

} // namespace common
