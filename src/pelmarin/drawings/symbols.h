#pragma once

// The symbols the views of the braced shaft place: steel members, corner struts, sheet piles and break
// lines. Paper mm; angles in degrees, a negative angle mirrors the symbol before turning it.

#include "drawing/core/plot_sub.h"
#include "pelmarin/data/records.h"
#include "pelmarin/drawings/plan_layout.h"

namespace pelmarin {

// A steel member at a point: kind 1 cross-section, 2 side view, 3 seen from above; code ones digit the
// anchor across, tens the anchor along, hundreds the open ends. single draws one member of a double one.
void DrawMemberOutline(drawing::PlotSub& plot, double x, double y, double length, int kind, int code,
                       const MemberSpec& m, double angle, double scale, bool single = false);

// One corner strut in plan at a point on the first member's line; the angle picks the quadrant.
// referenceMode 1: sizes from the member centre lines, 2: from the inner faces. endWall: the second
// member is the wall's wale (its depth stands in for its width). Sizes in paper mm.
void DrawCornerStrut(drawing::PlotSub& plot, double x, double y, double angle, bool endWall, int referenceMode,
                     const MemberSpec& first, const MemberSpec& second, const MemberSpec& strut, double alongFirst,
                     double alongSecond, double scale);

// A row of sheet piles as SheetPileRowPiles places them.
void DrawSheetPileRow(drawing::PlotSub& plot, double x1, double y1, double x2, double y2, double w, double h,
                      const PileCorners& corners, int sideCode, int cornerKind);
void DrawSheetPileSymbol(drawing::PlotSub& plot, double x, double y, double w, double h, double angle);
void DrawSheetPileCornerSymbol(drawing::PlotSub& plot, double x, double y, double w, double h, double angle);

// A break line `length` long with a zigzag `width` wide and `amplitude` high at `offset` from its middle;
// factor shares the amplitude between the two peaks. Drawn in pen 1.
void DrawBreakLine(drawing::PlotSub& plot, double x, double y, double length, double width, double amplitude,
                   double angle, double offset, double factor = 1.0);

}  // namespace pelmarin
