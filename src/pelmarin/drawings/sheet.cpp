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

bool HasMember(const MemberSpec& m)
{
    return m.H != kNoMember && m.H != 0;
}

double MemberDepth(const MemberSpec& m, double scale)
{
    return m.H == kNoMember ? 0.0 : m.H * scale;
}

double MemberWidth(const MemberSpec& m, double scale)
{
    return m.H == kNoMember ? 0.0 : m.B * scale;
}

}  // namespace pelmarin
