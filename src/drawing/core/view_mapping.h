#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace drawing {

// Window units of the drawing control: twips of its client area, 15 to a screen pixel.
constexpr double kWindowUnitsPerPixel = 15.0;
// Twips per millimetre of paper at 100 %.
constexpr double kWindowUnitsPerMm = 1440.0 / 25.4;
// Zoom box codes: fit the page width, show the whole page.
constexpr int kZoomPageWidth = 888888;
constexpr int kZoomWholePage = 999999;
// Highest zoom the control takes; a zoom range of a few device units would otherwise make the zoomed
// page larger than the scroll range can hold.
constexpr double kMaxZoom = 10000.0;

// Where the drawing control shows the page. Page units are the control's device units (1/20 mm from
// the top left of the paper, y down); window units are twips from the top left of the client area;
// pixels are screen pixels of the client area. The zoom is a percentage of the real paper size and the
// scroll position is in window units of the zoomed page. A zoomed page smaller than the client area is
// centred in it.
struct ViewMapping {
    QSizeF page;  // page units
    QSizeF view;  // window units
    double zoom = 100.0;
    QPointF scroll;  // window units

    double WindowUnitsPerPageUnit() const;
    QSizeF ZoomedPage() const;
    QPointF Offset() const;
    QPointF MaxScroll() const;
    // Keeps the scroll position inside the zoomed page.
    void ClampScroll();

    QPointF PageToWindow(QPointF page) const;
    QPointF WindowToPage(QPointF window) const;
    QPointF PageToPixel(QPointF page) const { return WindowToPixel(PageToWindow(page)); }
    QPointF PixelToPage(QPointF pixel) const { return WindowToPage(PixelToWindow(pixel)); }
    static QPointF WindowToPixel(QPointF window) { return window / kWindowUnitsPerPixel; }
    static QPointF PixelToWindow(QPointF pixel) { return pixel * kWindowUnitsPerPixel; }

    // Zoom that shows the whole page, and zoom that fits the page width.
    double WholePageZoom() const;
    double PageWidthZoom() const;

    // Sets the zoom keeping the window point `centre` (window units, view-relative) where it is on the
    // zoomed page: scroll = round(centre on the page × z / z0 − view / 2), not below 0.
    void ZoomAround(double z, QPointF centre);
    // Zooms so that the window rectangle (two corners in any order) fills the view, centred on it.
    void ZoomToWindowRect(QPointF a, QPointF b);
};

// The next zoom step: out = int(max(z / 1.25, 10) / 10) × 10, in = ceiling(z × 1.25 / 10) × 10.
double ZoomStepOut(double z);
double ZoomStepIn(double z);

}  // namespace drawing
