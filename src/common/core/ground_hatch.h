#pragma once

#include <QLineF>
#include <QPointF>

#include <vector>

namespace common {

// The ground hatch of the input sketches: count units of six short slanted strokes in a row from at, each
// unit given in units of `unit` (x to the right, y downwards), each next unit `step` units further right.
std::vector<QLineF> GroundHatchStrokes(QPointF at, double unit, int count, double step);

}  // namespace common
