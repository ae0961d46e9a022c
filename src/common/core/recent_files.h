#pragma once

#include <QString>

#include <array>

namespace common {

inline constexpr int kRecentFileCount = 4;
using RecentFileList = std::array<QString, kRecentFileCount>;

// path first, then the old entries that differ from it exactly (letter case counts), cut to four.
RecentFileList AddRecentFile(const RecentFileList& list, const QString& path);

// "&" + number + " " + the path relative to the base folder, shortened to 35 characters.
QString RecentFileCaption(int number, const QString& path, const QString& baseFolder);

}  // namespace common
