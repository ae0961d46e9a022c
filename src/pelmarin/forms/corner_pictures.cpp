#include "pelmarin/forms/corner_pictures.h"

#include <QPainter>

namespace pelmarin {

QPixmap CornerPicture(int corner, int type, int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::white);
    if (corner < 0 || corner > 3 || type < 1 || type > 8 || size < 8)
        return picture;
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double m = size * 0.18;
    const bool left = corner == 0 || corner == 3;
    const bool upper = corner == 0 || corner == 1;
    const QPointF at(left ? m : size - m, upper ? m : size - m);
    // Towards the inside of the shaft along each wall.
    const double ix = left ? 1 : -1;
    const double iy = upper ? 1 : -1;
    const double run = size - 2 * m;
    const QPen wall(QColor(144, 0, 0), std::max(2.0, size / 10.0));
    p.setPen(wall);
    p.drawLine(at, at + QPointF(ix * run, 0));
    p.drawLine(at, at + QPointF(0, iy * run));
    // The end pile: a cap over the first pile of its wall, on the shaft's outside or inside.
    const int side = (type - 1) % 4;  // 0 left, 1 top, 2 right, 3 bottom
    const bool horizontalWall = side == 1 || side == 3;
    const double out = type <= 4 ? -1 : 1;
    const double w = run * 0.45;
    const double d = m * 0.8;
    QPolygonF cap;
    if (horizontalWall) {
        const double y = at.y() + out * iy * d;
        cap << at << QPointF(at.x(), y) << QPointF(at.x() + ix * w, y) << QPointF(at.x() + ix * w, at.y());
    } else {
        const double x = at.x() + out * ix * d;
        cap << at << QPointF(x, at.y()) << QPointF(x, at.y() + iy * w) << QPointF(at.x(), at.y() + iy * w);
    }
    p.setPen(QPen(QColor(0, 0, 160), std::max(1.5, size / 14.0)));
    p.drawPolyline(cap);
    return picture;
}

}  // namespace pelmarin
