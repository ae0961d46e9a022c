#pragma once

namespace drawing {
class PlotSub;
}

namespace halvren {

class Project;

// Builds the sheet of the open project into plot for the drawing window of 作図開始. lowColorDisplay is
// the display flag of start-up, gridShade the setting GridShade. Failures throw platform::VbError.
void BuildDrawingSheet(const Project& project, drawing::PlotSub& plot, bool lowColorDisplay, int gridShade);

}  // namespace halvren
