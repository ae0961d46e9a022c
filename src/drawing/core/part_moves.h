#pragma once

#include <QPointF>

namespace drawing {

// A part's new origin when its reference point (origin + shift) is put on the grid of this step:
// step × round((origin + shift) / step) − shift, halves to even.
double SnapOrigin(double origin, double shift, double step);

// A drag offset held to one axis (Shift): the smaller of |dx| and |dy| becomes 0; on a tie dx does.
QPointF ConstrainOffset(QPointF offset);

// A drop point held to one axis through the grab point: it keeps the grab point's y when |dx| > |dy|,
// otherwise its x.
QPointF ConstrainToAxis(QPointF grab, QPointF point);

}  // namespace drawing
