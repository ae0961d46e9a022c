#include "halvren/drawings/sheet.h"

namespace halvren {

void DrawTitle(const Sheet& sheet, const QString& title)
{
    if (title.isEmpty())
        return;
    drawing::PlotSub& plot = sheet.plot;
    const double s = sheet.v.TextSize1;
    const int n = static_cast<int>(title.size());
    const double pitch = n <= 10 ? 0.15 * s : n <= 16 ? 0.05 * s : 0.0;
    const double h = (s * n + pitch * (n - 1)) / 2;
    sheet.AddPartSegment(2, h, 0);
    plot.SetPenNmb(7);
    plot.SetLayer(3);
    plot.SetMojiColorNmb(9);
    sheet.Text(-h, 1, title, s, 0, pitch, 0);
    sheet.Line(-h - 1, 0, h + 1, 0);
    sheet.Text(h, -1, QStringLiteral("S=1:%1").arg(sheet.o.ScaleMain), sheet.v.TextSize3, 0, 0.1, 22);
    sheet.ResetAttributes();
}

}  // namespace halvren
