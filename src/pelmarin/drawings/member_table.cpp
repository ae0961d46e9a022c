#include "pelmarin/drawings/sheet.h"

namespace pelmarin {

void DrawMemberTable(const Sheet& sheet)
{
    (void)sheet;
}

}  // namespace pelmarin
