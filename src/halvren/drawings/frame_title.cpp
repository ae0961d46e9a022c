#include "halvren/drawings/sheet.h"

namespace halvren {

void DrawTitle(const Sheet& sheet, const QString& title)
{
    if (title.isEmpty())
        return;
    sheet.AddPartSegment(2, drawing::TitleHalfWidth(title, sheet.v.TextSize1), 0);
    drawing::DrawSheetTitle(sheet.plot, title, sheet.v.TextSize1, sheet.o.ScaleMain, sheet.v.TextSize3, false);
}

}  // namespace halvren
