/*
 * Holds zoom, scroll, page and view size in one mapping, and turns it into a picture of the sheet,
 * scroll bar positions and mouse positions in page units. The zoom and scroll setters change the
 * mapping and end in ViewMoved, which marks the kept picture stale, moves the bars and emits
 * ViewChanged; resizing and the user's scrolling do the like on their own paths. The sheet is
 * drawn only when a paint or ViewImage finds that picture stale. The overlays go over it in
 * paintEvent, so changing them leaves the picture valid.
 */
#include "drawing/ui/drawing_control.h"

#include "drawing/core/plot_sub.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace drawing {

namespace {

const QColor kOutsidePage(128, 128, 128);
const QColor kBandBox(0, 0, 128);
const QColor kBandReference(192, 0, 0);

}  // namespace

// Mouse tracking makes moves arrive with no button held. The opaque attribute stops Qt erasing the
// viewport first, so paintEvent must cover all of it, which the viewport-sized picture does.
// Presses on the scroll bars go to the bars themselves, hence the event filter.
DrawingControl::DrawingControl(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("drwMainPlot"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    map_.page = QSizeF(pageMm_.width() * kBrt, pageMm_.height() * kBrt);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        bar->installEventFilter(this);
}

void DrawingControl::SetPageSize(QSizeF paperMm)
{
    pageMm_ = paperMm;
    map_.page = QSizeF(paperMm.width() * kBrt, paperMm.height() * kBrt);
    SetDrawArea();
}

// Keeps only the address of the plot, so the plot must live until Clear or the next Show. After a
// change to the plot, Show must be called again, or the kept picture stays on screen.
void DrawingControl::Show(const PlotSub& plot, const ShowSettings& settings)
{
    plot_ = &plot;
    settings_ = settings;
    viewValid_ = false;
    viewport()->update();
}

void DrawingControl::Clear()
{
    plot_ = nullptr;
    viewValid_ = false;
    viewport()->update();
}

void DrawingControl::SetDrawArea()
{
    wholePage_ = true;
    map_.zoom = map_.WholePageZoom();
    map_.scroll = QPointF();
    ViewMoved();
}

void DrawingControl::SetViewArea(QPointF a, QPointF b)
{
    map_.ZoomToWindowRect(a, b);
    ViewMoved();
}

void DrawingControl::SetZoom(double percent)
{
    ZoomAround(percent, QPointF(map_.view.width() / 2.0, map_.view.height() / 2.0));
}

void DrawingControl::ZoomAround(double percent, QPointF centreWindow)
{
    map_.ZoomAround(percent, centreWindow);
    ViewMoved();
}

// Any code other than the page-width one gives the whole page.
void DrawingControl::FitZoom(int code)
{
    if (code == kZoomPageWidth) {
        map_.zoom = map_.PageWidthZoom();
        map_.scroll = QPointF();
        ViewMoved();
    } else {
        SetDrawArea();
    }
}

void DrawingControl::SetScroll(QPointF windowUnits)
{
    map_.scroll = windowUnits;
    map_.ClampScroll();
    ViewMoved();
}

void DrawingControl::SetZoomRectangle(std::optional<QRectF> windowRect)
{
    zoomRect_ = windowRect;
    viewport()->update();
}

void DrawingControl::SetDragBand(std::optional<DragBand> band)
{
    band_ = band;
    viewport()->update();
}

void DrawingControl::ViewMoved()
{
    // The flag can only be dropped here, never set. The exact comparison holds after SetDrawArea
    // because both sides come from the same calculation.
    wholePage_ = wholePage_ && map_.zoom == map_.WholePageZoom();
    map_.ClampScroll();
    viewValid_ = false;
    SyncScrollBars();
    viewport()->update();
    emit ViewChanged();
}

void DrawingControl::SyncScrollBars()
{
    // setRange and setValue can call scrollContentsBy, which would write the rounded pixel
    // position back into the mapping and end the whole-page state. The flag makes it return at
    // once.
    syncing_ = true;
    const QPointF max = ViewMapping::WindowToPixel(map_.MaxScroll());
    const QPointF at = ViewMapping::WindowToPixel(map_.scroll);
    const QSize viewPixels = viewport()->size();
    // Rounded up so that the last part of a pixel can be reached: a maximum of 100.3 gives a range
    // of 0 to 101.
    horizontalScrollBar()->setRange(0, static_cast<int>(std::ceil(max.x())));
    horizontalScrollBar()->setPageStep(viewPixels.width());
    horizontalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(at.x())));
    verticalScrollBar()->setRange(0, static_cast<int>(std::ceil(max.y())));
    verticalScrollBar()->setPageStep(viewPixels.height());
    verticalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setValue(static_cast<int>(std::lround(at.y())));
    syncing_ = false;
}

void DrawingControl::scrollContentsBy(int, int)
{
    if (syncing_)
        return;
    map_.scroll = ViewMapping::PixelToWindow(QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value()));
    map_.ClampScroll();
    // Once the user has scrolled, a later resize keeps the zoom instead of fitting the page again.
    wholePage_ = false;
    viewValid_ = false;
    viewport()->update();
    emit ViewChanged();
}

void DrawingControl::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    const QPointF view = ViewMapping::PixelToWindow(QPointF(viewport()->width(), viewport()->height()));
    // The view size has to be set before the whole-page zoom is worked out from it.
    map_.view = QSizeF(view.x(), view.y());
    if (wholePage_)
        map_.zoom = map_.WholePageZoom();
    map_.ClampScroll();
    viewValid_ = false;
    SyncScrollBars();
    emit ViewChanged();
}

void DrawingControl::RenderPage(QPainter& painter, bool colour, const QRectF& visible) const
{
    if (!plot_)
        return;
    // The colour choice goes into a copy, so a black-and-white print leaves the settings for the
    // screen as they were.
    ShowSettings s = settings_;
    s.colour = colour;
    s.windowTextColour = colour ? settings_.windowTextColour : QColor(Qt::black);
    PlotRenderer renderer(painter);
    renderer.SetVisibleArea(visible);
    renderer.Show(*plot_, s);
}

QImage DrawingControl::PageImage(double pixelsPerMm) const
{
    // At 4 pixels per mm a 420 × 297 page gives 1680 × 1188 pixels. The minimum of 1 avoids a null
    // image, which cannot be painted on.
    const QSize size(std::max(1, static_cast<int>(std::ceil(pageMm_.width() * pixelsPerMm))),
                     std::max(1, static_cast<int>(std::ceil(pageMm_.height() * pixelsPerMm))));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(pixelsPerMm / kBrt, pixelsPerMm / kBrt);
    RenderPage(painter, settings_.colour);
    return image;
}

const QImage& DrawingControl::ViewImage()
{
    if (!viewValid_)
        RenderView();
    return view_;
}

void DrawingControl::RenderView()
{
    const QSize size = viewport()->size().expandedTo(QSize(1, 1));
    if (view_.size() != size)
        view_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    view_.fill(kOutsidePage);
    QPainter painter(&view_);
    const QPointF topLeft = map_.PageToPixel(QPointF(0.0, 0.0));
    const QPointF bottomRight = map_.PageToPixel(QPointF(map_.page.width(), map_.page.height()));
    painter.fillRect(QRectF(topLeft, bottomRight), Qt::white);
    // The shift is in pixels, so it must come before the scale, which turns page units into
    // pixels.
    painter.translate(topLeft);
    const double scale = map_.WindowUnitsPerPageUnit() / kWindowUnitsPerPixel;
    painter.scale(scale, scale);
    // One pixel of slack round the view for pens and rounding.
    const QRectF visible(map_.PixelToPage(QPointF(-1.0, -1.0)),
                         map_.PixelToPage(QPointF(size.width() + 1.0, size.height() + 1.0)));
    RenderPage(painter, settings_.colour, visible);
    viewValid_ = true;
}

void DrawingControl::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.drawImage(0, 0, ViewImage());
    // The zoom rectangle is in window units and stays put when the sheet scrolls, while the band
    // is in page units and moves with it.
    if (zoomRect_) {
        // The focus-rectangle look: a dotted outline.
        const QRectF r(ViewMapping::WindowToPixel(zoomRect_->topLeft()),
                       ViewMapping::WindowToPixel(zoomRect_->bottomRight()));
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.normalized());
    }
    if (band_) {
        const QRectF box =
            QRectF(map_.PageToPixel(band_->box.topLeft()), map_.PageToPixel(band_->box.bottomRight())).normalized();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kBandBox, 1, Qt::DotLine));
        painter.drawRect(box);
        const QPointF p = map_.PageToPixel(band_->reference);
        // Rounding puts the mark on whole pixels: 100.4 becomes 100, with the circle's box from 97
        // to 104.
        const double px = std::round(p.x());
        const double py = std::round(p.y());
        painter.setPen(QPen(kBandReference, 1, Qt::SolidLine));
        painter.drawEllipse(QRectF(px - 3, py - 3, 7, 7));
        painter.drawLine(QPointF(px - 2, py), QPointF(px + 3, py));
        painter.drawLine(QPointF(px, py - 2), QPointF(px, py + 3));
    }
}

bool DrawingControl::eventFilter(QObject* watched, QEvent* event)
{
    // The press is only reported, before the bar handles it, and is then passed on.
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == horizontalScrollBar() || watched == verticalScrollBar()))
        emit ViewScrolled();
    return QAbstractScrollArea::eventFilter(watched, event);
}

QPointF DrawingControl::PageAt(QPointF pixel) const
{
    return map_.PixelToPage(pixel);
}

void DrawingControl::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    emit MouseDown(event->button(), event->modifiers(), PageAt(event->position()));
    // The press may have switched panning on.
    if (panning_ && event->button() == Qt::LeftButton)
        panFrom_ = event->position();
}

void DrawingControl::mouseMoveEvent(QMouseEvent* event)
{
    if (panning_ && panFrom_ && (event->buttons() & Qt::LeftButton)) {
        const QPointF delta = ViewMapping::PixelToWindow(event->position() - *panFrom_);
        // Each move counts from the previous one. Dragging 10 pixels right lowers the scroll by as
        // much, so the sheet follows the pointer.
        panFrom_ = event->position();
        SetScroll(map_.scroll - delta);
    }
    // Sent after the pan, so the page position belongs to the view as already scrolled.
    emit MouseMove(event->buttons(), event->modifiers(), PageAt(event->position()));
}

void DrawingControl::mouseReleaseEvent(QMouseEvent* event)
{
    panFrom_.reset();
    emit MouseUp(event->button(), event->modifiers(), PageAt(event->position()));
}

void DrawingControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit DoubleClick(event->button(), event->modifiers(), PageAt(event->position()));
}

}  // namespace drawing
