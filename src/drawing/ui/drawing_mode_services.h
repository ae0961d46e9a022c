#pragma once

#include "common/core/paper_size.h"
#include "drawing/core/export_profile.h"
#include "drawing/core/plot_sub.h"
#include "drawing/ui/drawing_mode_shell.h"
#include "drawing/ui/drawing_mode_window.h"
#include "drawing/ui/export_commands.h"
#include "drawing/ui/frm_plot.h"
#include "drawing/ui/plot_host.h"

#include <QPointer>
#include <QSizeF>
#include <QString>

class QMdiSubWindow;

namespace common {
class MdiMainWindow;
}

namespace platform {
class AppSettings;
}

namespace drawing {

// The drawing area of a paper: the paper less its margins (mm).
QSizeF DrawingArea(const common::PaperSize& paper);

// What drawing mode reads of its program and the open project.
struct DrawingSource {
    const platform::AppSettings* settings = nullptr;  // the per-user settings ("GridW", "DefaultDXFPath" …)
    QString programFolder;
    QString dataFilePath;
    QString projectTitle;
    common::PaperSize paper;  // of the drawing options
    bool colourPrinting = false;
};

// Drawing mode of a drawing program's main window: the drawing window over the sheet of the open project,
// and the drawing exports. Holds the program's one drawing model. A program adds its hooks: building the
// sheet, the paper, the part positions and boxes, the export profile and what the exports remember.
class DrawingModeServices : public virtual DrawingModeWindow, public PlotHost {
public:
    DrawingModeServices() = default;
    ~DrawingModeServices() override;

    // The window while drawing mode is on; null otherwise.
    frmPlot* Window() const { return window_.data(); }

    // Shows the window over the client area of the shell's main window, builds the sheet and shows the
    // picture; a sheet that cannot be built throws platform::VbError.
    void OpenOn(DrawingModeShell& shell);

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
    common::MdiMainWindow& MainWindow() override;
    QComboBox* ZoomBox() override;
    QAction* ZoomBoxAction() override;
    PlotSub& Plot() override { return plot_; }
    SheetLayout Sheet() const override;
    QSizeF GridSteps() const override;
    bool ColourPrinting() const override;

protected:
    // The program's hooks.
    virtual PlotWindowProfile WindowProfile() const = 0;
    virtual void BuildSheet(PlotSub& plot) = 0;
    virtual ExportProfile DrawingExportProfile() const = 0;
    virtual DrawingSource Source() const = 0;
    // Where the last export of the kind went; the exports read and update it.
    virtual QString& LastExportPath(bool dxf) = 0;

    // The name a print of the sheet goes by: the data file's, else the project title.
    QString PrintJobName() const;
    // The grid shade of the settings (its default follows the display).
    int GridShade() const;
    bool LowColorDisplay() const;

    DrawingModeShell* shell_ = nullptr;

private:
    ExportContext MakeExportContext() const;
    QString Setting(const QString& name, const QString& fallback) const;
    void Export(bool dxf);

    PlotSub plot_;
    QSizeF area_;
    QPointer<QMdiSubWindow> subWindow_;
    QPointer<frmPlot> window_;
    bool dxfExported_ = false;
    bool zepExported_ = false;
};

}  // namespace drawing
