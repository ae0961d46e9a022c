#pragma once

#include <QColor>
#include <QPointF>
#include <QVector>
#include <QWidget>

namespace platform {

// One shape drawn on a sketch, in twips from the sketch's origin (y downward).
struct SketchPrimitive {
    enum class Kind { Line, Rect, Arc, Polygon, Text };
    Kind kind = Kind::Line;
    QVector<QPointF> points;  // Line: 2 ends; Rect: 2 corners; Polygon: corners; Arc: centre; Text: centre
    double radius = 0;        // Arc
    double startDeg = 0;      // Arc, counter-clockwise from 3 o'clock
    double endDeg = 0;
    QColor pen;
    double penWidth = 1;  // pixels
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor fill;                         // invalid: not filled
    Qt::BrushStyle brush = Qt::NoBrush;  // with fill: its pattern
    QString text;                        // Text: drawn centred on its point, radius is its height in twips
    double angleDeg = 0;                 // Text: counter-clockwise
};

// A live sketch of an input form: the form clears it, moves its origin and adds shapes in twips; the shapes
// are kept, painted at the screen's resolution and readable by tests.
class SketchCanvas : public QWidget {
    Q_OBJECT
public:
    explicit SketchCanvas(QWidget* parent = nullptr);

    void Clear();
    // Where twip (0, 0) of the shapes lies, in twips from the top-left corner.
    void SetOrigin(QPointF origin);
    QPointF Origin() const { return origin_; }

    double WidthTwips() const;
    double HeightTwips() const;
    double TwipsPerPixel() const;
    // Two screen pixels in twips, rounded up to a whole twip: the gap between double lines.
    double LineGap() const;

    void Line(QPointF a, QPointF b, const QColor& pen, double width = 1, Qt::PenStyle style = Qt::SolidLine);
    void Rect(QPointF a, QPointF b, const QColor& pen, const QColor& fill = QColor(),
              Qt::BrushStyle brush = Qt::SolidPattern, double width = 1, Qt::PenStyle style = Qt::SolidLine);
    void Arc(QPointF centre, double radius, double startDeg, double endDeg, const QColor& pen);
    void Polygon(const QVector<QPointF>& points, const QColor& pen, const QColor& fill = QColor());
    // Text centred on a point, height in twips; with fill, a box of that colour behind it.
    void Text(QPointF centre, const QString& text, const QColor& pen, double height, double angleDeg = 0,
              const QColor& fill = QColor());
    // The box a text of that height takes, in twips (unrotated).
    QSizeF TextSize(const QString& text, double height) const;
    // Where a point in pixels of the widget lies in twips from the origin.
    QPointF ToTwips(QPointF pixels) const;

    const QVector<SketchPrimitive>& Primitives() const { return primitives_; }

signals:
    void Clicked();
    // A mouse button went down at a point (twips from the origin).
    void Pressed(QPointF twips, Qt::MouseButton button, QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointF ToPixels(QPointF twips) const;

    QVector<SketchPrimitive> primitives_;
    QPointF origin_;
};

}  // namespace platform
