#pragma once

// Where a text stands on a sheet: the box it covers as GPMoji places it, and whether a place is still
// clear of the texts a part has already written. A view keeps its own placement where it fits and
// moves a text only where it would cover another.

#include "drawing/core/plot_sub.h"

#include <QLineF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace drawing {

// The box a text covers (drawing mm, the caller's coordinates): its cells along the base line and its
// height, turned by the angle, after the alignment code has moved it, as GPMoji places it.
QRectF TextBox(const PlotSub& plot, double x, double y, const QString& text, double size, double angle, double pitch,
               int alignment);
// The box of a recorded text, in its segment's stored coordinates.
QRectF TextBox(const PlotSegment& segment, const PlotPrimitive& text);

// Boxes that share more than a hairline; boxes that merely touch do not hide each other.
bool BoxesOverlap(const QRectF& a, const QRectF& b);

// Whether a line the current segment holds runs through the box (the caller's coordinates), more than
// along an edge or through a corner.
bool LineCrossesText(const PlotSub& plot, const QRectF& box);
// The part of a line inside a box is longer than a hairline.
bool LineCrossesBox(const QLineF& line, const QRectF& box);

// Whether the box (the caller's coordinates) is clear of every text the current segment holds.
bool TextPlaceFree(const PlotSub& plot, const QRectF& box);

// The start nearest to x of a line of text `length` long whose box spans y0..y1 (the caller's
// coordinates), such that it covers no barrier (areas a text may not cover, such as a wall) and no text
// of the current segment: x itself when that is clear, else a start just past a text or a barrier, only
// at or after x for a positive direction, at or before it for a negative one; nothing when no such
// start is clear.
std::optional<double> NearestClearStart(const PlotSub& plot, double x, double y0, double y1, double length,
                                        const std::vector<QRectF>& barriers, int direction = 0);

}  // namespace drawing
