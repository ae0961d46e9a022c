#pragma once

#include "common/core/shell_settings.h"

#include <QString>

namespace halvren {

using common::GetAppSetting;
using common::GridShadeDefault;
using common::IsGridModeOn;
using common::SaveAppSetting;

// The main window's placement when the settings hold none.
inline const common::MainPlacement kMainPlacementDefault{QRect(500, 10, 11000, 8400), 0};

}  // namespace halvren
