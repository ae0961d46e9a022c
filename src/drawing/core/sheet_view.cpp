#include "drawing/core/sheet_view.h"

#include "drawing/core/annotation_draw.h"

namespace drawing {

void ResetViewAttributes(PlotSub& plot)
{
    plot.SetMojiColorNmb(11);
    plot.SetPenNmb(1);
    plot.SetLayer(1);
    plot.SetPenStyle(kStyleSolid);
}

void ViewTitle(PlotSub& plot, double x, double y, double halfLength, const QString& title, double textSize,
               double pitch, bool upperFirst)
{
    plot.SetLayer(3);
    plot.SetMojiColorNmb(12);
    const double first = upperFirst ? y : y - 1;
    const double second = upperFirst ? y - 1 : y;
    DrawStroke(plot, x - halfLength, first, x + halfLength, first);
    DrawStroke(plot, x + halfLength, second, x - halfLength, second);
    WriteText(plot, x, y + 1, title, textSize, 0, pitch, 1);
    ResetViewAttributes(plot);
}

double TitlePitch(int characters, double size)
{
    return characters <= 10 ? 0.15 * size : characters <= 16 ? 0.05 * size : 0.0;
}

double TitleHalfWidth(const QString& title, double size)
{
    const int n = static_cast<int>(title.size());
    return (size * n + TitlePitch(n, size) * (n - 1)) / 2;
}

void DrawSheetTitle(PlotSub& plot, const QString& title, double size, int scaleN, double scaleSize,
                    bool centreUnderShortTitle)
{
    const int n = static_cast<int>(title.size());
    const double pitch = TitlePitch(n, size);
    const double h = TitleHalfWidth(title, size);
    plot.SetPenNmb(7);
    plot.SetLayer(3);
    plot.SetMojiColorNmb(9);
    WriteText(plot, -h, 1, title, size, 0, pitch, 0);
    DrawStroke(plot, -h - 1, 0, h + 1, 0);
    const QString scale = QStringLiteral("S=1:%1").arg(scaleN);
    if (centreUnderShortTitle && 2 * h <= scale.size() * scaleSize)
        WriteText(plot, 0, -1, scale, scaleSize, 0, 0.1, 21);
    else
        WriteText(plot, h, -1, scale, scaleSize, 0, 0.1, 22);
    ResetViewAttributes(plot);
}

void AddPartSegment(PlotSub& plot, int part, bool shown, double xOrigin, double yOrigin, double shiftX, double shiftY)
{
    plot.GpAddSegment(part, shown, shiftX, shiftY, xOrigin, yOrigin, true);
}

}  // namespace drawing
