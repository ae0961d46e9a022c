/*
 * Draws the calculation's result pictures and its running animation with QPainter, without image
 * files. ResultPicture paints a coloured disc and a white sign on a transparent pixmap, placed in
 * fractions of the size. CalcAnimation lets a timer advance a frame number and repaints a ring of
 * twelve plates from it; Play and Stop start and stop the timer and show or hide the widget.
 */
#include "common/ui/calc_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace common {

QPixmap ResultPicture(int id, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, size - 2, size - 2);
    const double s = size;
    // Red is the default, so kPictureFatal and every unknown id get the red disc and, further
    // down, the cross.
    QColor edge(170, 0, 0);
    QColor fill(220, 40, 40);
    if (id == kPictureAllPass) {
        edge = QColor(0, 110, 0);
        fill = QColor(40, 170, 60);
    } else if (id == kPictureWarning) {
        edge = QColor(160, 110, 0);
        fill = QColor(245, 190, 30);
    } else if (id == kPictureNote) {
        edge = QColor(0, 60, 150);
        fill = QColor(50, 110, 210);
    }
    p.setPen(QPen(edge, 1.5));
    p.setBrush(fill);
    p.drawEllipse(r);
    p.setPen(QPen(Qt::white, size / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (id == kPictureAllPass) {
        QPainterPath tick;
        tick.moveTo(0.27 * s, 0.52 * s);
        tick.lineTo(0.44 * s, 0.69 * s);
        tick.lineTo(0.74 * s, 0.33 * s);
        p.drawPath(tick);
    } else if (id == kPictureWarning || id == kPictureNote) {
        // "!" for warnings, "i" for notes: a stroke and a dot, the dot above for "i".
        const bool note = id == kPictureNote;
        p.drawLine(QPointF(0.5 * s, note ? 0.45 * s : 0.24 * s), QPointF(0.5 * s, note ? 0.76 * s : 0.56 * s));
        p.drawPoint(QPointF(0.5 * s, note ? 0.27 * s : 0.74 * s));
    } else {
        p.drawLine(QPointF(0.32 * s, 0.32 * s), QPointF(0.68 * s, 0.68 * s));
        p.drawLine(QPointF(0.68 * s, 0.32 * s), QPointF(0.32 * s, 0.68 * s));
    }
    return pixmap;
}

CalcAnimation::CalcAnimation(QWidget* parent) : QWidget(parent)
{
    timer_.setInterval(120);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Thirteen frames, 0 to 12: from no plate set to all twelve, then empty again.
        frame_ = (frame_ + 1) % 13;
        update();
    });
}

void CalcAnimation::Play(bool lowColor)
{
    lowColor_ = lowColor;
    frame_ = 0;
    timer_.start();
    show();
}

void CalcAnimation::Stop()
{
    timer_.stop();
    hide();
}

void CalcAnimation::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, !lowColor_);
    const double size = std::min(width(), height()) - 4;
    const QRectF ring((width() - size) / 2, (height() - size) / 2, size, size);
    const QRectF inner = ring.adjusted(size * 0.18, size * 0.18, -size * 0.18, -size * 0.18);
    // Twelve plates; the frame counts how many are set.
    for (int i = 0; i < 12; ++i) {
        QPainterPath segment;
        // Qt counts angles counter-clockwise from three o'clock, so plate 0 starts at the top and
        // the next ones follow clockwise: plate 3 starts at 0. Each spans 28 of its 30 degrees,
        // which leaves a gap of 2.
        const double start = 90 - i * 30;
        segment.arcMoveTo(ring, start);
        segment.arcTo(ring, start, -28);
        // The inner arc runs back the other way, so the path closes into a plate.
        segment.arcTo(inner, start - 28, 28);
        segment.closeSubpath();
        const bool set = i < frame_;
        QColor fill = set ? QColor(70, 110, 170) : QColor(220, 220, 220);
        // Only the plate set last is highlighted; frame 0 has none.
        if (set && !lowColor_ && i == frame_ - 1)
            fill = QColor(250, 180, 40);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(fill);
        p.drawPath(segment);
    }
}

}  // namespace common
