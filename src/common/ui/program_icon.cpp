/*
 * Paints one of three pictures at seven pixel sizes and gathers them in one QIcon. The drawing
 * functions use fixed coordinates, and ProgramIcon scales the painter so that the same numbers
 * serve each size. Later shapes cover earlier ones, so the order of the calls within a drawing
 * function decides what is visible.
 */
#include "common/ui/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace common {

namespace {

const QColor kSoil(150, 105, 60);
const QColor kSky(214, 234, 248);
const QColor kSteel(40, 80, 170);
const QColor kStrut(230, 150, 20);

// The pictures are drawn on a 64 × 64 square.
void DrawRetainingWall(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 64, 64), kSky);
    p.fillRect(QRectF(34, 18, 30, 46), kSoil);
    p.fillRect(QRectF(0, 50, 34, 14), kSoil);
    // The wall: a sheet pile seen from above its top, as a zigzag down the cut.
    QPainterPath wall;
    wall.moveTo(33, 6);
    // y takes the values 10, 18 and so on up to 58, which gives seven teeth. Each goes out to x =
    // 29 and back to x = 33, and the last point is (33, 62).
    for (int y = 10; y <= 62; y += 8) {
        wall.lineTo(29, y);
        wall.lineTo(33, y + 4);
    }
    p.setPen(QPen(kSteel, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wall);
    // Two levels of struts with their wales.
    for (const double y : {24.0, 38.0}) {
        // At y = 24 the strut covers x 4 to 28 and y 21 to 27. The wale covers x 24 to 28 and y 18
        // to 30, and is drawn second so that it lies over the strut's end.
        p.fillRect(QRectF(4, y - 3, 24, 6), kStrut);
        p.fillRect(QRectF(24, y - 6, 4, 12), kStrut.darker(130));
    }
}

void DrawLinedShaft(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 64, 64), kSky);
    p.fillRect(QRectF(0, 16, 64, 48), kSoil);
    // Only the left edge, right edge and width of this rectangle are used; the heights are written
    // out in each call below.
    const QRectF shaft(14, 10, 36, 52);
    p.fillRect(QRectF(shaft.left(), 18, shaft.width(), 44), QColor(60, 60, 60));
    // The corrugated rings of the lining, one above the other.
    p.setPen(QPen(QColor(190, 200, 215), 3));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so this starts at 180 degrees and sweeps 180
    // more, the lower half of the ellipse. y runs 22, 30, 38, 46, 54: five rings.
    for (double y = 22; y <= 58; y += 8)
        p.drawArc(QRectF(shaft.left(), y - 4, shaft.width(), 8), 180 * 16, 180 * 16);
    p.setPen(QPen(kSteel, 4));
    p.drawLine(QPointF(shaft.left(), 12), QPointF(shaft.left(), 62));
    p.drawLine(QPointF(shaft.right(), 12), QPointF(shaft.right(), 62));
    // The mouth comes last because it spans y 8 to 20 and has to cover the upper ends of the side
    // lines, which start at y = 12.
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(QRectF(shaft.left(), 8, shaft.width(), 12));
}

void DrawBracedShaft(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 64, 64), kSoil);
    const QRectF shaft(8, 12, 48, 40);
    p.fillRect(shaft, QColor(60, 60, 60));
    // The sheet-pile sides: a zigzag along each side of the plan.
    QPainterPath wall;
    // Even points lie on the side and odd ones are pushed away by out. Along the top the points
    // are (8, 12), (14, 9), (20, 12) and so on. The step count has to be even for the line to end
    // on the corner.
    const auto zigzag = [&wall](QPointF from, QPointF to, QPointF out) {
        const int steps = 8;
        wall.moveTo(from);
        for (int i = 1; i <= steps; ++i) {
            const QPointF on = from + (to - from) * (double(i) / steps);
            wall.lineTo(i % 2 ? on + out : on);
        }
    };
    zigzag(shaft.topLeft(), shaft.topRight(), QPointF(0, -3));
    zigzag(shaft.topRight(), shaft.bottomRight(), QPointF(3, 0));
    zigzag(shaft.bottomRight(), shaft.bottomLeft(), QPointF(0, 3));
    zigzag(shaft.bottomLeft(), shaft.topLeft(), QPointF(-3, 0));
    p.setPen(QPen(kSteel, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wall);
    // Wales along the sides, struts across both ways, a brace in each corner.
    const QRectF wales = shaft.adjusted(3, 3, -3, -3);
    p.setPen(QPen(kStrut.darker(130), 3));
    p.drawRect(wales);
    p.setPen(QPen(kStrut, 3));
    p.drawLine(QPointF(wales.center().x(), wales.top()), QPointF(wales.center().x(), wales.bottom()));
    p.drawLine(QPointF(wales.left(), wales.center().y()), QPointF(wales.right(), wales.center().y()));
    // Distance of both brace ends from the corner. At the top left corner (11, 15) the brace runs
    // from (20, 15) to (11, 24).
    const double leg = 9;
    p.drawLine(wales.topLeft() + QPointF(leg, 0), wales.topLeft() + QPointF(0, leg));
    p.drawLine(wales.topRight() + QPointF(-leg, 0), wales.topRight() + QPointF(0, leg));
    p.drawLine(wales.bottomLeft() + QPointF(leg, 0), wales.bottomLeft() + QPointF(0, -leg));
    p.drawLine(wales.bottomRight() + QPointF(-leg, 0), wales.bottomRight() + QPointF(0, -leg));
}

}  // namespace

QIcon ProgramIcon(ProgramPicture picture)
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        // Sizes 16 and 24 are drawn without smoothing. At 16 the scale is 0.25, so a pen 4 units
        // wide becomes one pixel.
        p.setRenderHint(QPainter::Antialiasing, size >= 32);
        p.scale(size / 64.0, size / 64.0);
        switch (picture) {
        case ProgramPicture::RetainingWall: DrawRetainingWall(p); break;
        case ProgramPicture::BracedShaft: DrawBracedShaft(p); break;
        case ProgramPicture::LinedShaft: DrawLinedShaft(p); break;
        }
        // The painter is ended before the pixmap is copied into the icon, since a pixmap should
        // not be copied while it is being painted on.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace common
