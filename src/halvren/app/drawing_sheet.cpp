/*
 * Forwards the project and plot to MakeDrawing, packing the two display settings into a
 * DrawingDisplay in that member order.
 */
#include "halvren/app/drawing_sheet.h"

#include "drawing/core/plot_sub.h"
#include "halvren/data/project.h"
#include "halvren/drawings/make_drawing.h"

namespace halvren {

void BuildDrawingSheet(const Project& project, drawing::PlotSub& plot, bool lowColorDisplay, int gridShade)
{
    MakeDrawing(project, plot, DrawingDisplay{lowColorDisplay, gridShade});
}

}  // namespace halvren
