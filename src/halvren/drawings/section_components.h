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
// F and e: concrete and stone thickness (drawing mm); yf the foundation top; xc and xs the leader x of the
// concrete and the stone labels.
void DrawFoundationDimensions(const Sheet& sheet, double x, double h, const SectionFrame& p, double F, double e,
                              double yf, double xc, double xs);
void DrawPlateDimensions(const Sheet& sheet, double x, double xs, const SectionFrame& p);

// Stone label text of a stone kind.
QString StoneName(int kind);

}  // namespace halvren
