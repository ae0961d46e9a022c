#pragma once

#include "drawing/core/plot_sub.h"
#include "drawing/ui/export_commands.h"
#include "drawing/ui/frm_plot.h"
#include "drawing/ui/plot_host.h"
#include "halvren/app/shell_services.h"

#include <QPointer>

class QMdiSubWindow;

namespace halvren {

// Drawing mode of the main window: the drawing window over the sheet of the open project, and the
// drawing exports. Holds the program's one drawing model.
class PlotWindowServices : public DrawingWindow, public drawing::PlotHost {
public:
    PlotWindowServices() = default;
    ~PlotWindowServices() override;

    ShellServices Register(ShellServices services = {});

    // The window while drawing mode is on; null otherwise.
    drawing::frmPlot* Window() const { return window_.data(); }
    static drawing::PlotWindowProfile Profile();

    // DrawingWindow
    void Open(frmMain& main) override;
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

    // drawing::PlotHost
    common::MdiMainWindow& MainWindow() override;
    QComboBox* ZoomBox() override;
    QAction* ZoomBoxAction() override;
    drawing::PlotSub& Plot() override { return plot_; }
    drawing::SheetLayout Sheet() const override;
    drawing::PartPlace PartPosition(int kind) const override;
    void SetPartPosition(int kind, const drawing::PartPlace& place) override;
    void PositionsModified() override;
    bool PartBoxEnabled(int kind) const override;
    bool ColourPrinting() const override;
    QSizeF GridSteps() const override;
    std::unique_ptr<QPrinter> MakePrinter() override;

private:
    drawing::ExportContext MakeExportContext() const;

    frmMain* main_ = nullptr;
    drawing::PlotSub plot_;
    QSizeF area_;
    QPointer<QMdiSubWindow> subWindow_;
    QPointer<drawing::frmPlot> window_;
    bool dxfExported_ = false;
    bool zepExported_ = false;
};

}  // namespace halvren
