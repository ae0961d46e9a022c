#pragma once

#include "platform/canvas/canvas.h"
#include "report/ui/preview_logic.h"

#include <QAbstractScrollArea>

namespace report {

// The page view of the preview: the report canvas it owns shown as one page at a zoom, two pages side
// by side, or thumbnails. Pages are numbered from 1; the zoom is a percentage of the real size.
class PreviewView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PreviewView(QWidget* parent = nullptr);

    // The document the report is written into.
    platform::ReportCanvas& Canvas() { return canvas_; }
    const platform::ReportCanvas& Canvas() const { return canvas_; }
    const platform::CanvasDocument& Document() const { return canvas_.Document(); }
    int PageCount() const { return canvas_.PageCount(); }

    int PreviewPage() const { return page_; }
    // Out-of-range pages are brought into the document's pages.
    void SetPreviewPage(int page);
    int Zoom() const { return zoom_; }
    // Zooms never fall below the fit zoom; zoomChanged tells the zoom that was set.
    void SetZoom(int zoom);
    int ViewMode() const { return viewMode_; }
    void SetViewMode(int mode);
    int PagesInView() const;
    // The zoom at which a whole page fits the view, up to the next whole number.
    int FitZoom() const;
    // The largest zoom at which the page's width fits beside the vertical scroll bar, so that a page taller
    // than the view scrolls down only.
    int FitWidthZoom() const;

    int ScrollX() const;
    int ScrollY() const;
    void SetScroll(int x, int y);
    // Top of the visible part of the page, twips from the page's top edge.
    double VisibleTopTw() const;
    // Scrolls the one-page view so that y (twips on the page) stands at the top.
    void ScrollToPageY(double yTw);

    // The page under a point of the viewport, 0 when none.
    int PageAt(const QPoint& viewportPos) const;

    // Pixels per twip at the given zoom on this screen.
    double ScaleAt(int zoom) const;
    void RefreshLayout();

signals:
    void zoomChanged(int zoom);
    void pageClicked(int page, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void pagePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void pageReleased();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Placed {
        int page;
        QRectF rect;  // in viewport pixels
    };
    std::vector<Placed> Layout() const;
    QSizeF PagePixels(double scale) const;
    double ThumbnailScale() const;
    int ThumbnailColumns() const;
    int ThumbnailRows() const;
    double TwoPageScale() const;
    void UpdateScrollBars();

    platform::ReportCanvas canvas_;
    int page_ = 1;
    int zoom_ = 100;
    int viewMode_ = kViewOnePage;
};

}  // namespace report
