#pragma once

#include <QColor>

#include <functional>

namespace platform {
class SketchCanvas;
}

namespace common {

// The section sketch of an initial-data form: ground line with its symbols, base stone and concrete, the two
// walls and the GL mark, centred and scaled to the canvas. Sizes in m; a wall reaches from the top
// clearance down to fitDepth, and wallExtraGaps line gaps below.
struct ShaftSection {
    double width = 0;
    double depth = 0;
    double fitDepth = 0;  // the depth the scale fits into the canvas (at least the excavation depth)
    double topSpace = 0;
    double stone = 0;
    double concrete = 0;
    bool groundLevel = false;
    double wallExtraGaps = 0;
    QColor wallColour;
};

// Where the sketch put things, in twips (origin at the top centre of the canvas).
struct ShaftSectionFrame {
    double s = 0;    // twips per metre
    double w = 0;    // half width
    double gap = 0;  // two pixels
    double y0 = 0;   // ground line
    double yTop = 0;
    double yBottom = 0;
    double yWallFoot = 0;
};

// A member size of the sketches: mm to m, 0.25 m where none is chosen.
inline double SketchMemberSize(int mm)
{
    return mm > 0 ? mm / 1000.0 : 0.25;
}

// The ground lines and symbols of the section sketches.
inline const QColor kSketchGround(160, 96, 0);

// Base stone (hatched) up from bottom and base concrete on it, between left and right, heights in twips.
// Concrete that would reach above the canvas is left out when clipTop is set.
void DrawBaseLayers(platform::SketchCanvas& c, double left, double right, double bottom, double stone, double concrete,
                    bool clipTop);

// beforeWalls draws what the walls are to cover (vertical beams of a lining).
ShaftSectionFrame DrawShaftSection(platform::SketchCanvas& c, const ShaftSection& in,
                                   const std::function<void(const ShaftSectionFrame&)>& beforeWalls = {});

}  // namespace common
