#include "pelmarin/drawings/sheet.h"

namespace pelmarin {

void DrawDeckPlan(const Sheet& sheet)
{
    (void)sheet;
}

}  // namespace pelmarin
