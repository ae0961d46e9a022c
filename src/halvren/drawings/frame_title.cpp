/*
 * Draws the title at plot position 2, using the sheet's text sizes and main scale.
 */
#include "halvren/drawings/sheet.h"

namespace halvren {

void DrawTitle(const Sheet& sheet, const QString& title)
{
    drawing::DrawTitlePart(sheet.plot, sheet.positions[2], title, sheet.v.TextSize1, sheet.o.ScaleMain,
                           sheet.v.TextSize3, false);
}

}  // namespace halvren
