#include "pelmarin/drawings/sheet.h"

namespace pelmarin {

void DrawTitle(const Sheet& sheet, const QString& title)
{
    if (title.isEmpty())
        return;
    sheet.AddPartSegment(2, drawing::TitleHalfWidth(title, sheet.p.TextSize1), 0);
    drawing::DrawSheetTitle(sheet.plot, title, sheet.p.TextSize1, sheet.p.ScaleN, sheet.p.TextSize3, true);
}

}  // namespace pelmarin
