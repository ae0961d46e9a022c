#pragma once

// The routines of the plan view that other views reuse or that its dimensions need.

#include "pelmarin/drawings/sheet.h"

namespace pelmarin {

// The wall of the plan: sheet piles (with the corner piles of T corners) or soldier piles with their
// lagging, through the hidden-line windows in force. Layer 4 while drawing, pen 1 and layer 1 after.
void DrawPlanWall(const Sheet& sheet);

// The plan's annotations on layer 2: width and length dimensions, the wall label, the soldier-pile
// spacing chains, the corner-strut dimensions and the section-cut marks.
void DrawPlanDimensions(const Sheet& sheet);

}  // namespace pelmarin
