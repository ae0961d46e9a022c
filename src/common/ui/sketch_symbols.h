#pragma once

#include <QColor>
#include <QPointF>

namespace platform {
class SketchCanvas;
}

namespace common {

// The ground symbol of the input sketches: three groups of six short strokes, s twips a symbol unit.
void DrawFixedSymbol(platform::SketchCanvas& canvas, QPointF at, double s, const QColor& colour);

}  // namespace common
