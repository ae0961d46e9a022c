/*
 * Shows the canvas document in a scroll area, as one zoomed page, two pages, or a thumbnail grid
 * starting at the current page. Layout() is the one place that decides where pages stand:
 * paintEvent draws the rectangles it returns and PageAt() tests points against the same ones. It
 * works from page_, zoom_, viewMode_, the viewport size and the scroll bar values. The setters
 * that change this state then call UpdateScrollBars() and ask for a repaint. Scrolling exists in
 * the one-page view alone; the other views derive their scale from the viewport.
 */
#include "report/ui/preview_view.h"

#include "platform/canvas/page_renderer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr int kGap = 10;           // pixels around and between pages
constexpr int kThumbnailRows = 2;  // rows of the thumbnail view
constexpr int kMinThumbnailPx = 60;

}  // namespace

PreviewView::PreviewView(QWidget* parent) : QAbstractScrollArea(parent)
{
    viewport()->setAutoFillBackground(true);
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    viewport()->setPalette(p);
    setFocusPolicy(Qt::StrongFocus);
}

double PreviewView::ScaleAt(int zoom) const
{
    // Page sizes are in twips, 1440 to the inch. At 96 dpi a zoom of 100 gives 1/15 pixel per
    // twip, a zoom of 50 gives 1/30.
    return logicalDpiX() / 1440.0 * zoom / 100.0;
}

QSizeF PreviewView::PagePixels(double scale) const
{
    return {Document().pageWidth * scale, Document().pageHeight * scale};
}

int PreviewView::FitZoom() const
{
    const QSize view = viewport()->size();
    const QSizeF page = PagePixels(ScaleAt(100));
    // An empty page size would divide by zero below.
    if (page.width() <= 0 || page.height() <= 0)
        return 10;
    // The room leaves the gaps and what taking the zoom up to a whole number adds, so that no scroll bar appears.
    const double slack = 2.0 * kGap + 6;
    const double fit = std::min((view.width() - slack) / page.width(), (view.height() - slack) / page.height());
    // Rounds up, so a fit of 0.573 becomes 58. The tiny subtraction keeps a fit that is a whole
    // percentage but for floating-point error from going up one more.
    return std::max(10, static_cast<int>(std::ceil(fit * 100 - 1e-9)));
}

int PreviewView::FitWidthZoom() const
{
    const QSizeF page = PagePixels(ScaleAt(100));
    if (page.width() <= 0)
        return 10;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Starts from the widget's width, not the viewport's, and takes the bar off whether or not it
    // is showing, so the result does not change when the bar appears.
    const double room = width() - 2.0 * frameWidth() - bar - 2.0 * kGap - 2;
    return std::max(10, static_cast<int>(std::floor(room / page.width() * 100)));
}

void PreviewView::SetPreviewPage(int page)
{
    // An empty document counts as one page here: std::clamp needs an upper bound not below the
    // lower one, and page_ stays at least 1.
    const int count = std::max(1, PageCount());
    page_ = std::clamp(page, 1, count);
    UpdateScrollBars();
    viewport()->update();
}

void PreviewView::SetZoom(int zoom)
{
    // The fit zoom wins over both ends: with a fit of 58 a request for 20 gives 58, and a fit
    // above kMaxZoom becomes the upper limit itself. zoomChanged goes out even when the value
    // stays the same.
    zoom_ = std::clamp(std::max(zoom, FitZoom()), 1, kMaxZoom > FitZoom() ? kMaxZoom : FitZoom());
    UpdateScrollBars();
    viewport()->update();
    emit zoomChanged(zoom_);
}

void PreviewView::SetViewMode(int mode)
{
    viewMode_ = mode;
    UpdateScrollBars();
    viewport()->update();
}

double PreviewView::ThumbnailScale() const
{
    // Two rows need three gaps: above, between and below. A viewport 630 pixels high leaves (630 -
    // 30) / 2 = 300 pixels for each page. Below a height of 150 the minimum takes over and the
    // rows run past the bottom edge.
    const double byHeight =
        (viewport()->height() - (kThumbnailRows + 1.0) * kGap) / kThumbnailRows / Document().pageHeight;
    const double minimum = kMinThumbnailPx / Document().pageHeight;
    return std::max(byHeight, minimum);
}

int PreviewView::ThumbnailColumns() const
{
    const double w = Document().pageWidth * ThumbnailScale();
    // One gap stands at the left and each column brings its own: 1000 pixels with pages 212 wide
    // give 990 / 222, so 4 columns. The result is at least 1 because Layout() divides by it.
    return std::max(1, static_cast<int>((viewport()->width() - kGap) / (w + kGap)));
}

int PreviewView::ThumbnailRows() const
{
    return kThumbnailRows;
}

double PreviewView::TwoPageScale() const
{
    // Across there are three gaps (left, middle, right), down there are two.
    const double w = (viewport()->width() - 3.0 * kGap) / 2 / Document().pageWidth;
    const double h = (viewport()->height() - 2.0 * kGap) / Document().pageHeight;
    // A viewport smaller than its gaps would give a zero or negative scale; the lower bound keeps
    // it positive.
    return std::max(0.001, std::min(w, h));
}

int PreviewView::PagesInView() const
{
    switch (viewMode_) {
    case kViewTwoPage: return 2;
    case kViewThumbnail: return ThumbnailColumns() * ThumbnailRows();
    default: return 1;
    }
}

std::vector<PreviewView::Placed> PreviewView::Layout() const
{
    std::vector<Placed> placed;
    const int count = PageCount();
    if (count == 0)
        return placed;
    if (viewMode_ == kViewOnePage) {
        const QSizeF size = PagePixels(ScaleAt(zoom_));
        const double contentW = size.width() + 2 * kGap;
        // A page wider than the viewport follows the horizontal scroll bar. A narrower one is
        // centred, and its scroll range is then 0. Vertically the page is not centred: it starts
        // one gap from the top.
        double x = kGap - horizontalScrollBar()->value();
        if (contentW < viewport()->width())
            x = (viewport()->width() - size.width()) / 2;
        const double y = kGap - verticalScrollBar()->value();
        placed.push_back({page_, QRectF(QPointF(x, y), size)});
    } else if (viewMode_ == kViewTwoPage) {
        const QSizeF size = PagePixels(TwoPageScale());
        const double total = 2 * size.width() + kGap;
        const double x = (viewport()->width() - total) / 2;
        const double y = (viewport()->height() - size.height()) / 2;
        // When page_ is the last page only the left place is filled; x is worked out for two
        // pages, so the page does not move to the middle.
        for (int i = 0; i < 2 && page_ + i <= count; ++i)
            placed.push_back({page_ + i, QRectF(QPointF(x + i * (size.width() + kGap), y), size)});
    } else {
        const QSizeF size = PagePixels(ThumbnailScale());
        const int cols = ThumbnailColumns();
        const double total = cols * size.width() + (cols - 1) * kGap;
        // Centres the full set of columns, even when the last pages do not fill a row, and keeps
        // at least one gap at the left.
        const double x0 = std::max<double>(kGap, (viewport()->width() - total) / 2);
        for (int i = 0; i < PagesInView() && page_ + i <= count; ++i) {
            // Pages fill row by row: with 4 columns, i = 5 lands in row 1, column 1, both counted
            // from 0.
            const int r = i / cols, c = i % cols;
            placed.push_back(
                {page_ + i, QRectF(QPointF(x0 + c * (size.width() + kGap), kGap + r * (size.height() + kGap)), size)});
        }
    }
    return placed;
}

int PreviewView::PageAt(const QPoint& pos) const
{
    for (const Placed& p : Layout())
        if (p.rect.contains(pos))
            return p.page;
    return 0;
}

void PreviewView::UpdateScrollBars()
{
    if (viewMode_ != kViewOnePage || PageCount() == 0) {
        // An empty range also pulls the value to 0, so leaving the one-page view gives up the
        // scroll position.
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
        return;
    }
    const QSizeF size = PagePixels(ScaleAt(zoom_));
    // Rounded up so that the last part of a pixel can still be reached. Changing a range may show
    // or hide a bar and so resize the viewport; resizeEvent then comes back here with the new
    // size.
    const int w = static_cast<int>(std::ceil(size.width() + 2 * kGap));
    const int h = static_cast<int>(std::ceil(size.height() + 2 * kGap));
    horizontalScrollBar()->setRange(0, std::max(0, w - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, h - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

int PreviewView::ScrollX() const
{
    return horizontalScrollBar()->value();
}
int PreviewView::ScrollY() const
{
    return verticalScrollBar()->value();
}

// The bars limit the values to their current ranges, so page, zoom and view mode must be set
// before a position is restored.
void PreviewView::SetScroll(int x, int y)
{
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

double PreviewView::VisibleTopTw() const
{
    if (viewMode_ != kViewOnePage)
        return 0;
    // The gap above the page is scrolled through first: at 1/15 pixel per twip a value of 110
    // means 100 pixels of page, or 1500 twips. Inside the gap the result is 0.
    return std::max(0.0, (verticalScrollBar()->value() - kGap) / ScaleAt(zoom_));
}

void PreviewView::ScrollToPageY(double yTw)
{
    // The reverse of VisibleTopTw(): 1500 twips at 1/15 pixel per twip give 100 + 10 = 110. The
    // scroll bar's range limits it near the end of the page.
    verticalScrollBar()->setValue(static_cast<int>(std::lround(yTw * ScaleAt(zoom_) + kGap)));
}

// For changes the view does not notice itself, such as pages written through Canvas(). page_ is
// left alone; SetPreviewPage() brings it into range.
void PreviewView::RefreshLayout()
{
    UpdateScrollBars();
    viewport()->update();
}

void PreviewView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Placed& p : Layout()) {
        const QRectF r = p.rect;
        // The shadow is drawn first, so the page covers all of it but a strip at the right and
        // bottom.
        painter.fillRect(r.translated(3, 3), QColor(64, 64, 64));
        painter.fillRect(r, Qt::white);
        // Taken back from the rectangle, so the same code serves all view modes.
        const double scale = r.width() / Document().pageWidth;
        painter.save();
        // Keeps drawing that runs over the page edge out of the gaps and neighbouring pages;
        // restore() lifts the clip before the frame is drawn outside the page.
        painter.setClipRect(r);
        platform::RenderPage(Document(), p.page - 1, painter, scale, r.topLeft());
        painter.restore();
        if (viewMode_ != kViewOnePage && p.page == page_ && viewMode_ == kViewThumbnail) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r.adjusted(-2, -2, 2, 2));
        }
    }
}

void PreviewView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The two-page and thumbnail scales follow the new size at the next Layout(); the one-page
    // zoom is kept and only its scroll ranges change.
    UpdateScrollBars();
}

void PreviewView::mousePressEvent(QMouseEvent* event)
{
    // Sent for a press anywhere in the viewport, before the page is looked up: a directly
    // connected slot that turns the page changes which page is then reported as clicked.
    emit pagePressed(event->button(), event->modifiers());
    const int page = PageAt(event->position().toPoint());
    if (page > 0)
        emit pageClicked(page, event->button(), event->modifiers());
}

void PreviewView::mouseReleaseEvent(QMouseEvent*)
{
    emit pageReleased();
}

void PreviewView::scrollContentsBy(int, int)
{
    // Layout() reads the scroll bars afresh, so a full repaint moves the page and the distances
    // are not needed.
    viewport()->update();
}

}  // namespace report
