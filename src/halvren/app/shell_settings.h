#pragma once

#include <QRect>
#include <QString>

namespace platform {
class AppSettings;
}

namespace halvren {

// A value under "Settings", or the default when it is missing.
QString GetAppSetting(const platform::AppSettings& settings, const QString& name, const QString& defaultValue);
void SaveAppSetting(platform::AppSettings& settings, const QString& name, const QString& value);

// Default of GridShade: "3" on a display of 8 bits per pixel or fewer, else "1".
QString GridShadeDefault(bool lowColorDisplay);
// GridMode is on only for "True" in any letter case.
bool IsGridModeOn(const QString& value);

// The main window's placement in twips and its state (0 normal, 2 maximised).
struct MainPlacement {
    QRect twips{500, 10, 11000, 8400};
    int windowState = 0;
};
MainPlacement ReadMainPlacement(const platform::AppSettings& settings);
// A normal window writes its placement and state, a maximised one only its state, a minimised one nothing.
void WriteMainPlacement(platform::AppSettings& settings, const QRect& twips, bool maximized, bool minimized);

} // namespace halvren
