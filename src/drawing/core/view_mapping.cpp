/*
 * Converts between page units and window units and works out zoom and scroll. Scale, centring
 * offset and scroll range are computed anew from page, view and zoom at each call, so a change of
 * any of these needs ClampScroll afterwards to bring the scroll back into range.
 */
#include "drawing/core/view_mapping.h"

#include "drawing/core/device_mapping.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>

namespace drawing {

double ViewMapping::WindowUnitsPerPageUnit() const
{
    return zoom / 100.0 * kWindowUnitsPerMm / kBrt;
}

QSizeF ViewMapping::ZoomedPage() const
{
    return page * WindowUnitsPerPageUnit();
}

QPointF ViewMapping::Offset() const
{
    const QSizeF z = ZoomedPage();
    // On each axis at most one of Offset and MaxScroll is above 0: a page is either centred or
    // scrolled.
    return {std::max(0.0, (view.width() - z.width()) / 2.0), std::max(0.0, (view.height() - z.height()) / 2.0)};
}

QPointF ViewMapping::MaxScroll() const
{
    const QSizeF z = ZoomedPage();
    return {std::max(0.0, z.width() - view.width()), std::max(0.0, z.height() - view.height())};
}

void ViewMapping::ClampScroll()
{
    const QPointF m = MaxScroll();
    scroll.setX(std::clamp(scroll.x(), 0.0, m.x()));
    scroll.setY(std::clamp(scroll.y(), 0.0, m.y()));
}

QPointF ViewMapping::PageToWindow(QPointF p) const
{
    return Offset() + p * WindowUnitsPerPageUnit() - scroll;
}

QPointF ViewMapping::WindowToPage(QPointF w) const
{
    return (w - Offset() + scroll) / WindowUnitsPerPageUnit();
}

double ViewMapping::WholePageZoom() const
{
    if (page.isEmpty() || view.isEmpty())
        return 100.0;
    const double perPercent = kWindowUnitsPerMm / kBrt / 100.0;
    return std::min(view.width() / (page.width() * perPercent), view.height() / (page.height() * perPercent));
}

double ViewMapping::PageWidthZoom() const
{
    if (page.isEmpty() || view.isEmpty())
        return 100.0;
    return view.width() / (page.width() * kWindowUnitsPerMm / kBrt / 100.0);
}

void ViewMapping::ZoomAround(double z, QPointF centre)
{
    const double z0 = zoom;
    const QPointF c(platform::Round(scroll.x() + centre.x()), platform::Round(scroll.y() + centre.y()));
    zoom = std::clamp(z, 1.0, kMaxZoom);
    const double ratio = zoom / z0;
    // The point lands in the middle of the view: scroll 1000, centre 500, zoom 100 to 200 and view
    // width 2000 give 1500 × 2 - 1000 = 2000.
    scroll = QPointF(std::max(platform::Round(c.x() * ratio - view.width() / 2.0), 0.0),
                     std::max(platform::Round(c.y() * ratio - view.height() / 2.0), 0.0));
    ClampScroll();
}

void ViewMapping::ZoomToWindowRect(QPointF a, QPointF b)
{
    const QRectF r = QRectF(a, b).normalized();
    // The 0.01 keeps a rectangle without width or height from dividing by zero; kMaxZoom then caps
    // the huge factor.
    const double factor = std::min(view.width() / (r.width() + 0.01), view.height() / (r.height() + 0.01));
    // Taken before zoom and scroll change, since WindowToPage depends on both.
    const QPointF centre = WindowToPage(r.center());
    zoom = std::clamp(zoom * factor, 1.0, kMaxZoom);
    scroll = QPointF();
    const QPointF w = PageToWindow(centre) - Offset();
    scroll = QPointF(std::max(w.x() - view.width() / 2.0, 0.0), std::max(w.y() - view.height() / 2.0, 0.0));
    ClampScroll();
}

double ZoomStepOut(double z)
{
    // 110 gives 88, then 80; 15 gives 12, then 10, the lowest step.
    const double out = std::max(z / 1.25, 10.0);
    return std::max(std::floor(out / 10.0) * 10.0, 10.0);
}

double ZoomStepIn(double z)
{
    // 100 gives 125, then 130.
    return std::ceil(z * 1.25 / 10.0) * 10.0;
}

}  // namespace drawing
