#pragma once

#include "halvren/data/records.h"

#include <QLineF>

#include <vector>

namespace halvren {

// The joints of a ring of plates along the shaft outline, for the ring preview. Positions are arc lengths in
// m, clockwise from the start point: the top of a circle, or the left end of an oval's top side.

// Whether both rings close the outline: each plate has 1 to 10 spans and each ring adds up to the perimeter
// 2(L - D) + πD within 1e-6 m.
bool RingSketchValid(double shortDiameter, double longDiameter, const std::vector<PlatePitches>& ringA,
                     const std::vector<PlatePitches>& ringB);

// The length of a plate: 0.157 m per straight span, π/20 m per curved span.
double PlateRunLength(const PlatePitches& plate);

// The joint of plate 1's start, then the joint after each plate. A circular ring starts at start (negative:
// counter-clockwise of the top); an oval ring's plate 1 reaches back over the start point by its curved spans.
std::vector<double> RingJointPositions(const std::vector<PlatePitches>& plates, double start, bool oval);

// The joint at position f as a line across the band between radii inner and outer (drawing units, k units
// per metre, origin at the shaft centre, y downward): radial on the half circles, vertical on the sides.
// Positions are placed on their segment after rounding to three decimals.
QLineF RingJointLine(double f, double shortDiameter, double longDiameter, double k, double inner, double outer);

}  // namespace halvren
