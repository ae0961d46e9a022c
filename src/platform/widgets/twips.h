#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// Window geometry is given in twips; the screen works at 96 dpi, 15 twips a pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}
inline QSize TwipsToPixels(QSize s)
{
    return {TwipsToPixels(s.width()), TwipsToPixels(s.height())};
}
inline QPoint TwipsToPixels(QPoint p)
{
    return {TwipsToPixels(p.x()), TwipsToPixels(p.y())};
}
inline QRect TwipsToPixels(const QRect& r)
{
    return {TwipsToPixels(r.topLeft()), TwipsToPixels(r.size())};
}
// At the resolution of the screen a widget is on (a twip is 1/1440 inch).
inline int TwipsToPixels(int twips, int logicalDpi)
{
    return (twips * logicalDpi + 720) / 1440;
}

}  // namespace platform
