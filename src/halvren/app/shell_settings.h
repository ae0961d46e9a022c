#pragma once

#include "common/core/shell_settings.h"

#include <QString>

namespace halvren {

using common::GetAppSetting;
using common::SaveAppSetting;

// Default of GridShade: "3" on a display of 8 bits per pixel or fewer, else "1".
QString GridShadeDefault(bool lowColorDisplay);
// GridMode is on only for "True" in any letter case.
bool IsGridModeOn(const QString& value);

// The main window's placement when the settings hold none.
inline const common::MainPlacement kMainPlacementDefault{QRect(500, 10, 11000, 8400), 0};

}  // namespace halvren
