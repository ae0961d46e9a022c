#pragma once

#include "platform/canvas/display_list.h"

#include <QImage>
#include <QPainter>
#include <functional>

namespace platform {

// Sees each text item of a page in drawing order; an item it takes is left out of the painting (a writer
// that puts the text on the page by itself).
using TakeText = std::function<bool(const TextItem&)>;

// Draws one page (0-based) of a document onto any painter; scale is device units per twip, offset
// in device units. The painter's state is given back.
void RenderPage(const CanvasDocument& doc, int pageIndex, QPainter& painter, double scale, QPointF offset = QPointF(),
                const TakeText& takeText = {});

// The page as a white image at the given resolution.
QImage RenderPageImage(const CanvasDocument& doc, int pageIndex, double dpi);

}  // namespace platform
