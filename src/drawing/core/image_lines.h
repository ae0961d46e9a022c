#pragma once

#include <QImage>
#include <QLineF>
#include <QRgb>

#include <vector>

class QPainter;

namespace drawing {

// One-pixel lines written straight into an image, solid or in Qt's dash patterns (dash 4 on 2 off,
// dot 1 on 2 off and their combinations), each line starting its pattern afresh: Qt's own stroker
// takes several times longer for patterned lines and for lines rising to the right, which make up
// most of a redraw of a dense sheet. Lines are clipped to the image and include both end pixels; a
// point lights the pixel whose square holds it, as Qt's aliased drawing does.
void DrawPixelLines(QImage& image, const QLineF* pixelLines, std::size_t count, QRgb colour, Qt::PenStyle style);
inline void DrawPixelLines(QImage& image, const std::vector<QLineF>& pixelLines, QRgb colour, Qt::PenStyle style)
{
    DrawPixelLines(image, pixelLines.data(), pixelLines.size(), colour, style);
}

// The image a painter draws on when its lines may go straight into it: a one-pixel opaque pen in one
// of those styles, no antialiasing, no clip, plain source-over painting, a transform without
// rotation, and a 32-bit image. Null otherwise.
QImage* DirectLineTarget(QPainter& painter);
// The same without looking at the painter's pen, for lines that bring their own one-pixel opaque pen.
QImage* DirectImageTarget(QPainter& painter);

}  // namespace drawing
