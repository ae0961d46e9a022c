#pragma once

#include "drawing/core/plot_renderer.h"
#include "drawing/core/view_mapping.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QRectF>

#include <optional>

class QPainter;

namespace drawing {

class PlotSub;

// The outline of a part being dragged: its box and its reference point, in page units.
struct DragBand {
    QRectF box;
    QPointF reference;
};

// The drawing control: shows the sheet of a PlotSub on a paper page, zooms and scrolls it, reports the
// mouse in page units, pans with the mouse while asked to, and draws the zoom rectangle and the drag
// band over the sheet. The sheet is rendered once per view and kept, so the overlays repaint without
// drawing the sheet again.
class DrawingControl : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit DrawingControl(QWidget* parent = nullptr);

    // The paper (mm); the view becomes the whole page.
    void SetPageSize(QSizeF paperMm);
    QSizeF PageSizeMm() const { return pageMm_; }

    // Shows the sheet with these settings (the display list is the plot itself) and keeps them for
    // later repaints, printing and copying.
    void Show(const PlotSub& plot, const ShowSettings& settings);
    void Clear();
    const ShowSettings& Settings() const { return settings_; }
    bool HasPicture() const { return plot_ != nullptr; }

    // The whole page.
    void SetDrawArea();
    // Zooms to a rectangle given by two corners in window units.
    void SetViewArea(QPointF a, QPointF b);
    double Zoom() const { return map_.zoom; }
    // Sets the zoom keeping the view centre.
    void SetZoom(double percent);
    void ZoomAround(double percent, QPointF centreWindow);
    // 888888 page width, 999999 whole page.
    void FitZoom(int code);
    QPointF Scroll() const { return map_.scroll; }
    void SetScroll(QPointF windowUnits);
    const ViewMapping& Mapping() const { return map_; }
    // The client area in window units.
    QSizeF WindowSize() const { return map_.view; }

    // Mouse-panning: a left drag scrolls the view.
    void SetMousePanning(bool on) { panning_ = on; }
    bool MousePanning() const { return panning_; }

    // Overlays, in window units and page units; std::nullopt removes them.
    void SetZoomRectangle(std::optional<QRectF> windowRect);
    void SetDragBand(std::optional<DragBand> band);
    std::optional<QRectF> ZoomRectangle() const { return zoomRect_; }
    std::optional<DragBand> Band() const { return band_; }

    // The page drawn on a painter whose unit is the page unit (printer, picture); with a visible area
    // (page units) only what may reach it.
    void RenderPage(QPainter& painter, bool colour, const QRectF& visible = QRectF()) const;
    // The page as a picture at the given resolution.
    QImage PageImage(double pixelsPerMm) const;
    // The visible part of the view as it is on screen (sheet only, without overlays).
    const QImage& ViewImage();

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF page);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF page);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF page);
    void DoubleClick(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF page);
    // The user took hold of a scroll bar.
    void ViewScrolled();
    void ViewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointF PageAt(QPointF pixel) const;
    void ViewMoved();
    void SyncScrollBars();
    void RenderView();

    const PlotSub* plot_ = nullptr;
    ShowSettings settings_;
    QSizeF pageMm_{420.0, 297.0};
    ViewMapping map_;
    QImage view_;
    bool viewValid_ = false;
    bool syncing_ = false;
    bool panning_ = false;
    // The view shows the whole page and keeps doing so when the control is resized.
    bool wholePage_ = true;
    std::optional<QPointF> panFrom_;
    std::optional<QRectF> zoomRect_;
    std::optional<DragBand> band_;
};

}  // namespace drawing
