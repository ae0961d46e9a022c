#pragma once

#include "common/core/paper_size.h"
#include "drawing/core/export_profile.h"
#include "drawing/core/plot_sub.h"
#include "drawing/ui/drawing_mode_window.h"
#include "drawing/ui/export_commands.h"
#include "drawing/ui/frm_plot.h"
#include "drawing/ui/plot_host.h"

#include <QPointer>
#include <QSizeF>
#include <QString>

#include <functional>

class QAction;
class QMdiSubWindow;
class QWidget;

namespace common {
class MdiMainWindow;
}

namespace drawing {

// The drawing area of a paper: the paper less its margins (mm).
QSizeF DrawingArea(const common::PaperSize& paper);

// Drawing mode of a drawing program's main window: the drawing window over the sheet of the open project,
// and the drawing exports. Holds the program's one drawing model. A program adds its hooks: building the
// sheet, the paper, the part positions and boxes, the export profile and what the exports remember.
class DrawingModeServices : public virtual DrawingModeWindow, public PlotHost {
public:
    DrawingModeServices() = default;
    ~DrawingModeServices() override;

    // The window while drawing mode is on; null otherwise.
    frmPlot* Window() const { return window_.data(); }

    // Shows the window over the main window's client area, builds the sheet and shows the picture; a sheet
    // that cannot be built throws platform::VbError.
    void OpenOn(common::MdiMainWindow& main);

    // DrawingModeWindow
    void Close() override;
    bool IsActive() const override;
    void AllModeOff(bool movF) override;
    void ZoomOff() override;
    void ZoomInOut(int direction) override;
    void ZoomStart() override;
    bool ZoomSpecify(int value) override;
    void PlotDragMoveUndo() override;
    void PlotCopy() override;
    void PrintDrawing() override;
    void ExportZep() override;
    void ExportDxf() override;
    void FitToClient() override;
    void Redraw() override;

    // PlotHost
    common::MdiMainWindow& MainWindow() override { return *main_; }
    PlotSub& Plot() override { return plot_; }
    SheetLayout Sheet() const override;
    QSizeF GridSteps() const override;

protected:
    // The program's hooks.
    virtual PlotWindowProfile WindowProfile() const = 0;
    virtual void BuildSheet(PlotSub& plot) = 0;
    virtual common::PaperSize DrawingPaper() const = 0;
    virtual ExportProfile DrawingExportProfile() const = 0;
    // A per-user setting of the program ("GridW", "DefaultDXFPath" …).
    virtual QString Setting(const QString& name, const QString& fallback) const = 0;
    // Where the last export of the kind went; the exports read and update it.
    virtual QString& LastExportPath(bool dxf) = 0;
    virtual QString DataFilePath() const = 0;
    virtual QString ProgramFolder() const = 0;
    virtual QString ProjectTitle() const = 0;
    // True while no input window is open.
    virtual bool NoInputWindowOpen() const = 0;

    common::MdiMainWindow* main_ = nullptr;

private:
    ExportContext MakeExportContext() const;
    void Export(bool dxf);

    PlotSub plot_;
    QSizeF area_;
    QPointer<QMdiSubWindow> subWindow_;
    QPointer<frmPlot> window_;
    bool dxfExported_ = false;
    bool zepExported_ = false;
};

// The 作図開始/作図終了 command of a drawing program's main window: leaves drawing mode when it is on;
// otherwise, with a file open and the input checked, closes the input windows and opens the drawing.
struct DrawingModeToggle {
    QAction* item = nullptr;    // the menu item, captioned 作図開始(&P) / 作図終了(&P)
    QAction* button = nullptr;  // the toolbar button, pressed while drawing mode is on
    bool* drawingMode = nullptr;
    bool fileOpen = false;
    // True when the input may be drawn; forced skips the checks (Shift+Ctrl).
    std::function<bool(bool forced)> checkBeforeDrawing;
    // Closes the input windows without asking; then the program's own preparations.
    std::function<void()> beforeOpening;
    // Open and close the drawing window; opening may throw platform::VbError.
    std::function<void()> open;
    std::function<void()> close;
    QWidget* messageParent = nullptr;
    QString messageTitle;
};
// dialogs: the keys held and the failure message.
void ToggleDrawingMode(const DrawingModeToggle& toggle, common::UserDialogs& dialogs);

}  // namespace drawing
