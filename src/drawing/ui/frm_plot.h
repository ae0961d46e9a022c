#pragma once

#include "drawing/core/device_mapping.h"
#include "drawing/ui/plot_host.h"

#include <QPointF>
#include <QWidget>

#include <chrono>
#include <vector>

class QCheckBox;
class QFrame;

namespace drawing {

class DrawingControl;
class WaitAnimation;

// The drawing window of drawing mode: the part boxes on the left, the drawing control on the right.
// Zoom, pan, part drags with grid snap and one-step undo, the coordinate dialog, printing and copying.
// Both programs use it; their part boxes and command differences come in the profile.
class frmPlot : public QWidget {
    Q_OBJECT
public:
    frmPlot(PlotHost& host, PlotWindowProfile profile, QWidget* parent = nullptr);
    ~frmPlot() override;

    void FormResize();
    void PictureShow();
    void ZoomStart();
    void ZoomFinish();
    void ZoomOff();
    void ZoomInOut(int kd);
    bool ZoomSpecify(int scl);
    void SetMoveMode(bool on);
    bool MoveMode() const { return moveMode_; }
    void AllModeOff(bool movF);
    void PlotCopy();
    void PlotPrint();
    int SelectPartNumber() const { return selectPartNumber_; }
    void SetDragMoveUndo(int nb, double x, double y);
    void PlotDragMoveUndo();

    void SetPlotCommandsVisible(bool visible, bool all);
    void SetPartBoxesEnabled();
    void ShowPartCoordDialog(QPointF page);
    // Redraws (show) or only refits the view; with area the view returns to the whole page.
    void RedrawPlot(bool show, bool withArea, bool colour);
    void UpdateZoomBox();
    // The window goes: modes off, the drawing commands hidden, the status text cleared.
    void Unload();

    DrawingControl* drwMainPlot() const { return control_; }
    QCheckBox* chkPart(int index) const;
    int ZoomRangeState() const { return zoomState_; }
    // The part being dragged; 0 when none.
    int DraggedPart() const { return dragPart_; }
    bool UndoAvailable() const { return undo_.available; }
    // The sheet position (mm, origin at the area's lower left) of a page point.
    QPointF SheetPosition(QPointF page) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ControlMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF page);
    void ControlMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF page);
    void ControlMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF page);
    void ControlDoubleClick(Qt::MouseButton button, QPointF page);
    void chkPart_Click(int index);
    void ControlGotFocus();
    void StartDrag(const SegmentHit& hit);
    void EndDrag();
    void DrawBand(QPointF offset);
    void DropPart();
    void ShowReadout(const QString& label, double x, double y);
    void MarkBox(int kind, bool marked);
    QPointF WindowPointOf(QPointF page) const;
    bool WholePageShown() const;
    void SetStatusText(const QString& text);
    void SetUndoMenu(bool on);

    PlotHost& host_;
    PlotWindowProfile profile_;
    QFrame* picMainPlot_;
    std::vector<QCheckBox*> boxes_;
    std::vector<QFrame*> lines_;
    DrawingControl* control_;
    WaitAnimation* aniPlot_;

    int zoomState_ = 0;
    QPointF zoomFirst_;
    bool moveMode_ = false;
    int dragPart_ = 0;
    SegmentHit dragHit_;
    PartPlace dragPlace_;
    QPointF grabPoint_;
    bool dropPending_ = false;
    QPointF lastDown_;
    std::chrono::steady_clock::time_point pickBlock_{};
    int selectPartNumber_ = 0;
    struct {
        int kind = 0;
        double x = 0.0;
        double y = 0.0;
        bool available = false;
    } undo_;
    bool loading_ = true;
};

}  // namespace drawing
