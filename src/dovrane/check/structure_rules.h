#pragma once

#include <QString>

namespace dovrane {

// The water-level rule of the structure window: empty when the level hw below ground passes for the
// excavation depth h and the wall kind (2: soldier piles with lagging).
QString WaterLevelError(bool considered, double hw, double h, int wallKind);

}  // namespace dovrane
