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

// GridMode is on only for "True" in any letter case; it is written "True" or "Flase" (which reads as off).
bool IsGridModeOn(const QString& value);
QString GridModeText(bool on);
// Default of GridShade: "3" on a display of 8 bits per pixel or fewer, else "1".
QString GridShadeDefault(bool lowColorDisplay);

// The main window's placement in twips and its state (0 normal, 2 maximised).
struct MainPlacement {
    QRect twips;
    int windowState = 0;
    // The size came from the settings, not from the program's default.
    bool sizeStored = false;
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

}  // namespace common
