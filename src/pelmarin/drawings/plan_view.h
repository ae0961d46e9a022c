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

// The two size dimensions of one corner strut whose members cross at (x, y): along the wale and along
// the strut (m), for corner-strut kind 1..3; position code 1..4 picks the quadrant they go into (1 right
// and down, 2 right and up, 3 left and down, 4 left and up).
void DrawCornerStrutDimensions(const Sheet& sheet, double x, double y, double alongWale, double alongStrut, int kind,
                               int code, const MemberSpec& first, const MemberSpec& second);

}  // namespace pelmarin
