#pragma once

#include <QIcon>

namespace common {

// The programs' own icons, drawn here so that no artwork is needed: every window and dialog of a program
// carries its icon instead of Qt's.
enum class ProgramPicture {
    LinedShaft,     // a shaft lined with corrugated ring plates, in the ground
    RetainingWall,  // a sheet-pile wall with two levels of struts beside an excavation
};

QIcon ProgramIcon(ProgramPicture picture);

}  // namespace common
