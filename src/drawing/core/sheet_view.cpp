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

void AddPartSegment(PlotSub& plot, int part, bool shown, double xOrigin, double yOrigin, double shiftX, double shiftY)
{
    plot.GpAddSegment(part, shown, shiftX, shiftY, xOrigin, yOrigin, true);
}

}  // namespace drawing
