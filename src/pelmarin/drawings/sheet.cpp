#include "pelmarin/drawings/sheet.h"

namespace pelmarin {

void Sheet::ViewTitle(double xc, double y, double half, double textDx, const QString& title, double size, double pitch,
                      bool upperFirst, bool pen3) const
{
    plot.SetLayer(3);
    plot.SetMojiColorNmb(12);
    const double first = upperFirst ? y : y - 1;
    const double second = upperFirst ? y - 1 : y;
    Line(xc - half, first, xc + half, first);
    Line(xc + half, second, xc - half, second);
    if (pen3)
        plot.SetPenNmb(3);
    Text(xc + textDx, y + 1, title, size, 0, pitch, 0);
    ResetAttributes();
}

}  // namespace pelmarin
