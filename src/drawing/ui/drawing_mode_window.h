#pragma once

namespace drawing {

// The commands a main window sends its drawing window while drawing mode is on.
class DrawingModeWindow {
public:
    virtual ~DrawingModeWindow() = default;
    virtual void Close() = 0;
    virtual bool IsActive() const = 0;
    virtual void AllModeOff(bool redraw) = 0;
    virtual void ZoomOff() = 0;
    virtual void ZoomInOut(int direction) = 0;
    virtual void ZoomStart() = 0;
    // False when the value is refused.
    virtual bool ZoomSpecify(int value) = 0;
    virtual void PlotDragMoveUndo() = 0;
    virtual void PlotCopy() = 0;
    virtual void PrintDrawing() = 0;
    virtual void ExportZep() = 0;
    virtual void ExportDxf() = 0;
    // Re-fits to the client area (at once) and redraws (after the re-layout timer).
    virtual void FitToClient() = 0;
    virtual void Redraw() = 0;
};

}  // namespace drawing
