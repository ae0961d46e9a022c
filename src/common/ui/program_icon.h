#pragma once

#include <QIcon>

namespace common {

// The programs' own icons, drawn here so that no artwork is needed: every window and dialog of a program
// carries its icon instead of Qt's.
enum class ProgramPicture {
    LinedShaft,     // a shaft lined with corrugated ring plates, in the ground
    RetainingWall,  // a sheet-pile wall with two levels of struts beside an excavation
    BracedShaft,    // a rectangular shaft seen from above: sheet-pile sides, wales, struts and corner braces
};

QIcon ProgramIcon(ProgramPicture picture);

}  // namespace common
