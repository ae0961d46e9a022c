#pragma once

#include "drawing/core/plot_model.h"

#include <QPointF>
#include <QRectF>

#include <initializer_list>
#include <vector>

namespace drawing {

// A part's new origin when its reference point (origin + shift) is put on the grid of this step:
// step × round((origin + shift) / step) − shift, halves to even.
double SnapOrigin(double origin, double shift, double step);

// A drag offset held to one axis (Shift): the smaller of |dx| and |dy| becomes 0; on a tie dx does.
QPointF ConstrainOffset(QPointF offset);

// A drop point held to one axis through the grab point: it keeps the grab point's y when |dx| > |dy|,
// otherwise its x.
QPointF ConstrainToAxis(QPointF grab, QPointF point);

// The box a segment's part covers on the sheet (its stored box plus its origin).
QRectF SheetBox(const PlotSegment& segment);

// How far (whole mm along x, away from `fixed`) the part `moving`, drawn beside it, steps so that at every height
// they share its texts and upright lines stand at least `clearance` clear of fixed's; 0 where no text of either
// meets a text or an upright line of the other, so that parts that read apart keep their places.
double StepApart(const PlotSegment& fixed, const PlotSegment& moving, double clearance);

// Whether `box` on the sheet meets the box of a shown part other than the frame (part 1, which holds every part) and
// the parts `besides`.
bool MeetsOtherPart(const std::vector<PlotSegment>& segments, const QRectF& box, std::initializer_list<int> besides);

}  // namespace drawing
