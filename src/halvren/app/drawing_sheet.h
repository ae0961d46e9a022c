#pragma once

#include <QSizeF>

namespace drawing {
class PlotSub;
}

namespace halvren {

class Project;

// The drawing area of the options: the paper less its margins (mm).
QSizeF DrawingArea(const Project& project);

// Builds the sheet of the open project into plot for the drawing window of 作図開始 and returns the
// drawing area. gridShade is the setting GridShade; lowColorDisplay the display flag of start-up.
QSizeF BuildDrawingSheet(const Project& project, drawing::PlotSub& plot, int gridShade, bool lowColorDisplay);

}  // namespace halvren
