#include "pelmarin/drawings/sheet.h"

namespace pelmarin {

void DrawTitle(const Sheet& sheet, const QString& title)
{
    // A short title gets its scale text centred under it.
    drawing::DrawTitlePart(sheet.plot, sheet.positions[2], title, sheet.p.TextSize1, sheet.p.ScaleN, sheet.p.TextSize3,
                           true);
}

}  // namespace pelmarin
