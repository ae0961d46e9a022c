#pragma once

#include "halvren/drawings/sheet.h"

#include <vector>

namespace halvren {

// The y of the ground line (first reference point) and of the excavation bottom (third and fourth).
struct SectionFrame {
    double groundY = 0;
    double bottomY = 0;
};

// Positions (m) of n vertical beams along a straight side of length a; B is the flange width in mm;
// mode 2 sets the outer faces on the ends.
std::vector<double> GetVerticalBeamPositions(double a, double flangeWidth, int n, int mode);

void DrawTopWidthDimension(const Sheet& sheet, double x1, double x2, const SectionFrame& p, double valueMm);
void DrawDepthDimensions(const Sheet& sheet, double x, double xs, const SectionFrame& p);
// The foundation's dimensions and labels beside the wall at wallX (drawing mm): concrete and stone the
// thicknesses of the base concrete and the stone, foundationTop the top of the foundation, concreteLabelX
// and stoneLabelX the x of the leaders of their labels; halfPlateDepth half the lining plate's depth.
void DrawFoundationDimensions(const Sheet& sheet, double wallX, double halfPlateDepth, const SectionFrame& frame,
                              double concrete, double stone, double foundationTop, double concreteLabelX,
                              double stoneLabelX);
void DrawPlateDimensions(const Sheet& sheet, double x, double xs, const SectionFrame& p);

// Stone label text of a stone kind.
QString StoneName(int kind);

}  // namespace halvren
