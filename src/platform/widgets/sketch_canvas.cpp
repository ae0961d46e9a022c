/*
 * Records shapes in twips and replays them on each repaint. The drawing methods only append a
 * primitive and request an update; paintEvent walks the list in the order of the calls, so later
 * shapes cover earlier ones. Conversion to pixels waits until then, with the origin and resolution
 * of that moment. Mouse presses take the opposite way, from pixels to twips, before they are
 * signalled.
 */
#include "platform/widgets/sketch_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace platform {

SketchCanvas::SketchCanvas(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void SketchCanvas::Clear()
{
    primitives_.clear();
    update();
}

// Applies to shapes already recorded as well, since they are stored without the origin. It
// requests no repaint; Clear and the drawing methods do.
void SketchCanvas::SetOrigin(QPointF origin)
{
    origin_ = origin;
}

double SketchCanvas::TwipsPerPixel() const
{
    // 15 twips at 96 dpi, 10 at 144.
    return 1440.0 / std::max(1, logicalDpiX());
}
double SketchCanvas::WidthTwips() const
{
    return width() * TwipsPerPixel();
}
double SketchCanvas::HeightTwips() const
{
    return height() * TwipsPerPixel();
}
double SketchCanvas::LineGap() const
{
    // The small subtraction keeps a rounding error from lifting a whole result to the next twip:
    // 96 dpi gives 30, while 110 dpi gives 26.18 and so 27.
    return std::ceil(TwipsPerPixel() * 2 - 1e-9);
}

void SketchCanvas::Line(QPointF a, QPointF b, const QColor& pen, double width, Qt::PenStyle style)
{
    SketchPrimitive s;
    s.kind = SketchPrimitive::Kind::Line;
    s.points = {a, b};
    s.pen = pen;
    s.penWidth = width;
    s.penStyle = style;
    primitives_.push_back(s);
    update();
}

void SketchCanvas::Rect(QPointF a, QPointF b, const QColor& pen, const QColor& fill, Qt::BrushStyle brush, double width,
                        Qt::PenStyle style)
{
    SketchPrimitive s;
    s.kind = SketchPrimitive::Kind::Rect;
    s.points = {a, b};
    s.pen = pen;
    s.penWidth = width;
    s.penStyle = style;
    s.fill = fill;
    // Without a valid fill colour the pattern asked for is dropped.
    s.brush = fill.isValid() ? brush : Qt::NoBrush;
    primitives_.push_back(s);
    update();
}

void SketchCanvas::Arc(QPointF centre, double radius, double startDeg, double endDeg, const QColor& pen)
{
    SketchPrimitive s;
    s.kind = SketchPrimitive::Kind::Arc;
    s.points = {centre};
    s.radius = radius;
    s.startDeg = startDeg;
    s.endDeg = endDeg;
    s.pen = pen;
    primitives_.push_back(s);
    update();
}

void SketchCanvas::Polygon(const QVector<QPointF>& points, const QColor& pen, const QColor& fill)
{
    SketchPrimitive s;
    s.kind = SketchPrimitive::Kind::Polygon;
    s.points = points;
    s.pen = pen;
    s.fill = fill;
    s.brush = fill.isValid() ? Qt::SolidPattern : Qt::NoBrush;
    primitives_.push_back(s);
    update();
}

void SketchCanvas::Text(QPointF centre, const QString& text, const QColor& pen, double height, double angleDeg,
                        const QColor& fill)
{
    SketchPrimitive s;
    s.kind = SketchPrimitive::Kind::Text;
    s.points = {centre};
    s.text = text;
    // The text height travels in radius, which paintEvent reads back for the font size.
    s.radius = height;
    s.angleDeg = angleDeg;
    s.pen = pen;
    s.fill = fill;
    s.brush = fill.isValid() ? Qt::SolidPattern : Qt::NoBrush;
    primitives_.push_back(s);
    update();
}

static QFont TextFont(const QFont& base, double heightPixels)
{
    QFont f = base;
    // Qt refuses a pixel size of zero or less, so very small texts get one pixel.
    f.setPixelSize(std::max(1, qRound(heightPixels)));
    return f;
}

QSizeF SketchCanvas::TextSize(const QString& text, double height) const
{
    // Measured with the font size paintEvent uses, then turned back into twips: a height of 240 at
    // 96 dpi is measured at 16 pixels.
    const QFontMetricsF m(TextFont(font(), height / TwipsPerPixel()));
    return QSizeF(m.horizontalAdvance(text), m.height()) * TwipsPerPixel();
}

// With the origin at (1500, 1500) and 96 dpi, the point (0, 300) lands on pixel (100, 120);
// ToTwips is the exact reverse.
QPointF SketchCanvas::ToPixels(QPointF twips) const
{
    return (twips + origin_) / TwipsPerPixel();
}

QPointF SketchCanvas::ToTwips(QPointF pixels) const
{
    return pixels * TwipsPerPixel() - origin_;
}

void SketchCanvas::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const SketchPrimitive& s : primitives_) {
        // Width 0 is Qt's cosmetic pen, one pixel wide under any transform; widths below 2 use it.
        QPen pen(s.pen, s.penWidth < 2 ? 0 : s.penWidth, s.penStyle);
        painter.setPen(pen);
        painter.setBrush(s.fill.isValid() ? QBrush(s.fill, s.brush) : QBrush(Qt::NoBrush));
        switch (s.kind) {
        case SketchPrimitive::Kind::Line: painter.drawLine(ToPixels(s.points[0]), ToPixels(s.points[1])); break;
        case SketchPrimitive::Kind::Rect:
            // The corners may come in any order.
            painter.drawRect(QRectF(ToPixels(s.points[0]), ToPixels(s.points[1])).normalized());
            break;
        case SketchPrimitive::Kind::Arc: {
            const double r = s.radius / TwipsPerPixel();
            const QPointF c = ToPixels(s.points[0]);
            // An arc from 270 to 90 degrees has a span of -180, which becomes 180 across 3
            // o'clock; equal angles give the full circle. Qt takes both angles in sixteenths of a
            // degree.
            double span = s.endDeg - s.startDeg;
            if (span <= 0)
                span += 360;
            painter.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), qRound(s.startDeg * 16), qRound(span * 16));
            break;
        }
        case SketchPrimitive::Kind::Polygon: {
            QPolygonF polygon;
            for (const QPointF& p : s.points)
                polygon << ToPixels(p);
            painter.drawPolygon(polygon);
            break;
        }
        case SketchPrimitive::Kind::Text: {
            // Moves the painter's origin to the text's centre, so that the text turns about it;
            // restore keeps the shift and rotation from the shapes that follow. The angle is
            // negated because QPainter turns clockwise.
            painter.save();
            painter.translate(ToPixels(s.points[0]));
            painter.rotate(-s.angleDeg);
            painter.setFont(TextFont(font(), s.radius / TwipsPerPixel()));
            const QSizeF size = QFontMetricsF(painter.font()).size(0, s.text);
            const QRectF box(-size.width() / 2, -size.height() / 2, size.width(), size.height());
            if (s.fill.isValid())
                painter.fillRect(box, s.fill);
            painter.drawText(box, Qt::AlignCenter, s.text);
            painter.restore();
            break;
        }
        }
    }
}

void SketchCanvas::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // Sent for every mouse button and before Pressed, so handlers of Clicked run first.
    emit Clicked();
    emit Pressed(ToTwips(event->position()), event->button(), event->globalPosition().toPoint());
}

}  // namespace platform
