#pragma once

#include "drawing/core/plot_model.h"

#include <QLineF>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace drawing {

// Device units per drawing millimetre of the drawing control (Brt).
constexpr int kBrt = 20;

// Sheet millimetres (y up, origin at the lower left of the drawing area) to the control's device
// units (1/20 mm from the top left of the paper, y down). The area and the margins are those of
// the last Show with a size.
class DeviceMapping {
public:
    double leftMargin = 0.0;
    double topMargin = 0.0;
    double areaWidth = 0.0;
    double areaHeight = 0.0;

    // A stored point of a segment placed at (originX, originY).
    std::int32_t DeviceX(double x, double originX) const;
    std::int32_t DeviceY(double y, double originY) const;

    // Without margins or origin.
    std::int32_t XG(double x) const;
    std::int32_t YG(double y) const;
    std::int32_t XK(double deviceX) const;
    std::int32_t YK(double deviceY) const;
};

// The colour table of the display; black outside 1..28.
QRgb ColorTable(int n);
// Colour number of a pen in colour mode; 0 (black) for an unknown pen.
int PenColorNumber(int pen);
// The control's pen style for a line style: the hidden style shows dashed.
int ScreenPenStyle(int style);
// Grid colour for the grid shade setting of GpOpen.
QRgb GridColorForShade(int grdShd);
// Grid colour in black display.
constexpr QRgb kBlackModeGridColor = 0xA0A0A0;

// Grid and area border in device units: the vertical lines, the horizontal lines, then the
// four sides of the border. left is the left margin, bottom the area height plus the top margin.
std::vector<QLineF> GridLines(double left, double bottom, double width, double height, double xPitch, double yPitch);

// Hit test result of SearchSegment; id -1 and zeros for a miss.
struct SegmentHit {
    int id = -1;
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
    double shiftX = 0.0;
    double shiftY = 0.0;
};

// The first visible, selectable segment whose box, mapped to device units with the given margins,
// holds the device point (x, y).
SegmentHit SearchSegment(const std::vector<PlotSegment>& segments, const DeviceMapping& mapping, std::int32_t x,
                         std::int32_t y, double xMgn, double yMgn);

}  // namespace drawing
