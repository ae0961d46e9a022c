#pragma once

#include "platform/canvas/canvas_types.h"

#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <variant>
#include <vector>

namespace platform {

// A run of text on one line. topLeft is the corner of the text's box before rotation; the run is drawn
// turned by angle about that corner, its baseline ascent below it.
struct TextItem {
    QPointF topLeft;
    double ascent = 0;
    double width = 0;
    double height = 0;
    QString text;
    FontSpec font;
    QRgb color = qRgb(0, 0, 0);
    int angle = 0;  // tenths of a degree
};

struct LineItem {
    QPointF from;
    QPointF to;
    PenSpec pen;
};

struct PolygonItem {
    QPolygonF points;
    bool closed = false;
    PenSpec pen;
    BrushSpec brush;
};

struct RectItem {
    QRectF rect;
    PenSpec pen;
    BrushSpec brush;
};

// A circle, an arc or a pie: angles in degrees, counter-clockwise from three o'clock; span 360 is a
// whole circle.
struct EllipseItem {
    QRectF rect;
    double startDeg = 0;
    double spanDeg = 360;
    bool pie = false;
    PenSpec pen;
    BrushSpec brush;
};

struct PictureItem {
    QRectF rect;
    QImage image;
};

using DisplayItem = std::variant<TextItem, LineItem, PolygonItem, RectItem, EllipseItem, PictureItem>;

struct HeadingTag {
    int page = 0;  // 0-based
    double y = 0;
    QString text;
};

struct CanvasPage {
    std::vector<DisplayItem> items;
};

struct CanvasDocument {
    double pageWidth = 11906;  // twips (A4 portrait)
    double pageHeight = 16838;
    int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;  // as the document ended
    std::vector<CanvasPage> pages;
    std::vector<HeadingTag> tags;
};

}  // namespace platform
