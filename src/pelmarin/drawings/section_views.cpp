#include "pelmarin/drawings/sheet.h"

namespace pelmarin {

void DrawSectionA(const Sheet& sheet)
{
    (void)sheet;
}

void DrawSectionB(const Sheet& sheet)
{
    (void)sheet;
}

}  // namespace pelmarin
