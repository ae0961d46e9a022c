#pragma once

#include "common/core/recent_files.h"

#include <QRect>
#include <QString>

namespace platform {
class AppSettings;
}

namespace common {

// A value under the program's "Settings" key, or the default when it is missing.
QString GetAppSetting(const platform::AppSettings& settings, const QString& name, const QString& defaultValue);
void SaveAppSetting(platform::AppSettings& settings, const QString& name, const QString& value);

// The main window's placement in twips and its state (0 normal, 2 maximised).
struct MainPlacement {
    QRect twips;
    int windowState = 0;
};
// Reads "MainLeft", "MainTop", "MainWidth", "MainHeight" and "WindowState", each with the program's default.
MainPlacement ReadMainPlacement(const platform::AppSettings& settings, const MainPlacement& defaults);
// A normal window writes its placement and state, a maximised one only its state, a minimised one nothing.
// Returns false when a value could not be written.
bool WriteMainPlacement(platform::AppSettings& settings, const QRect& twips, bool maximized, bool minimized);

// The four-entry recent-file list: values "File1" … "File4" under "Recent File List".
RecentFileList LoadRecentFiles(const platform::AppSettings& settings);
bool SaveRecentFiles(platform::AppSettings& settings, const RecentFileList& list);

// The path a command line names, made safe for use as a path: control characters are dropped and
// Windows separators become the native ones; surrounding quotes and blanks go.
QString SafeCommandLinePath(const QString& commandLine);

} // namespace common
