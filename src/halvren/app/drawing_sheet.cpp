#include "halvren/app/drawing_sheet.h"

#include "drawing/core/plot_sub.h"
#include "halvren/data/project.h"

namespace halvren {

QSizeF DrawingArea(const Project& project)
{
    const PaperSize& paper = project.options.DrawingPaper;
    return {paper.Width - paper.LeftMargin - paper.RightMargin, paper.Height - paper.TopMargin - paper.BottomMargin};
}

// The sheet frame around the drawing area; the views of the shaft come with the drawing driver.
void BuildDrawingSheet(const Project& project, drawing::PlotSub& plot, bool lowColorDisplay, int gridShade)
{
    const QSizeF area = DrawingArea(project);
    plot.GpOpen(false, lowColorDisplay ? 1 : 0, gridShade);
    plot.GpAddSegment(1, true, 0.0, 0.0, 0.0, 0.0, false);
    plot.SetPenNmb(1);
    plot.GpLine(0.0, 0.0, 1);
    plot.GpLine(area.width(), 0.0, 2);
    plot.GpLine(area.width(), area.height(), 2);
    plot.GpLine(0.0, area.height(), 2);
    plot.GpLine(0.0, 0.0, 2);
    plot.GpClose();
}

}  // namespace halvren
