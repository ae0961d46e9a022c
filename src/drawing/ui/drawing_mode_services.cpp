/*
 * Runs the drawing window for drawing mode and collects what the DXF and ZEP exports need. OpenOn
 * keeps the shell, replaces a window that is still open and has the sheet built into plot_, which
 * the window and the exports then share. Later commands go to the window through a QPointer, so
 * they do nothing once it has been destroyed. Project data is fetched anew through Source() where
 * it is needed, while area_ keeps the value from the last opening. The host methods that go
 * through shell_ need OpenOn to have run first.
 */
#include "drawing/ui/drawing_mode_services.h"

#include "common/core/shell_settings.h"
#include "common/ui/mdi_main_window.h"
#include "drawing/ui/export_commands.h"
#include "platform/vb/numbers.h"

#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace drawing {

// A 420 x 297 paper with margins of 10 on every side gives 400 x 277.
QSizeF DrawingArea(const common::PaperSize& paper)
{
    return {paper.Width - paper.LeftMargin - paper.RightMargin, paper.Height - paper.TopMargin - paper.BottomMargin};
}

DrawingModeServices::~DrawingModeServices()
{
    // The main window may have destroyed the sub-window already; the QPointer is then null and the
    // delete does nothing.
    delete subWindow_.data();
}

// ---- drawing mode ----------------------------------------------------------------------------------------

void DrawingModeServices::OpenOn(DrawingModeShell& shell)
{
    // Set before frmPlot is constructed: the window receives this object as its host, and
    // MainWindow(), ZoomBox() and ZoomBoxAction() dereference shell_.
    shell_ = &shell;
    common::MdiMainWindow& main = shell.Main();
    Close();
    auto* window = new frmPlot(*this, WindowProfile());
    QMdiSubWindow* sub = main.MdiArea()->addSubWindow(window, Qt::FramelessWindowHint);
    // Closing the sub-window deletes it together with the frmPlot inside it. Both QPointers then
    // turn null, which is what the window_ tests in the commands rely on.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    subWindow_ = sub;
    window_ = window;
    sub->show();
    window->FormResize();
    area_ = DrawingArea(Source().paper);
    // May throw with the window already on screen. subWindow_ and window_ are set by then, so a
    // following Close() can still remove it.
    BuildSheet(plot_);
    window->RedrawPlot(true, true, true);
    window->PictureShow();
}

void DrawingModeServices::Close()
{
    // Unload comes first, while the window still exists. If it already destroys the sub-window,
    // subWindow_ is null here and the delete does nothing.
    if (window_)
        window_->Unload();
    delete subWindow_.data();
}

bool DrawingModeServices::IsActive() const
{
    if (!window_ || !shell_)
        return false;
    const QMdiSubWindow* active = shell_->Main().MdiArea()->activeSubWindow();
    // Qt reports no active sub-window when, for instance, a window outside the MDI area is active.
    // The drawing then still counts as active, provided no input form is open that could claim the
    // command instead.
    return active == subWindow_ || (active == nullptr && shell_->Main().InputForms().empty());
}

common::MdiMainWindow& DrawingModeServices::MainWindow()
{
    return shell_->Main();
}

QComboBox* DrawingModeServices::ZoomBox()
{
    return shell_->ZoomBox();
}

QAction* DrawingModeServices::ZoomBoxAction()
{
    return shell_->ZoomBoxAction();
}

void DrawingModeServices::AllModeOff(bool movF)
{
    if (window_)
        window_->AllModeOff(movF);
}

void DrawingModeServices::ZoomOff()
{
    if (window_)
        window_->ZoomOff();
}

void DrawingModeServices::ZoomInOut(int direction)
{
    if (window_)
        window_->ZoomInOut(direction);
}

void DrawingModeServices::ZoomStart()
{
    if (window_)
        window_->ZoomStart();
}

bool DrawingModeServices::ZoomSpecify(int value)
{
    // Without a window the answer is false, the same as for a refused value.
    return window_ && window_->ZoomSpecify(value);
}

void DrawingModeServices::PlotDragMoveUndo()
{
    if (window_)
        window_->PlotDragMoveUndo();
}

void DrawingModeServices::PlotCopy()
{
    if (window_)
        window_->PlotCopy();
}

void DrawingModeServices::PrintDrawing()
{
    if (window_)
        window_->PlotPrint();
}

void DrawingModeServices::FitToClient()
{
    if (window_)
        window_->FormResize();
}

void DrawingModeServices::Redraw()
{
    if (window_)
        window_->RedrawPlot(true, true, true);
}

// ---- exports ---------------------------------------------------------------------------------------------

ExportContext DrawingModeServices::MakeExportContext() const
{
    ExportContext context;
    common::MdiMainWindow& main = shell_->Main();
    context.mainWindow = &main;
    context.dialogs = &main.Dialogs();
    context.programTitle = main.ProgramTitle();
    // The context points at the one drawing model, so it must not outlive this object.
    context.plot = &plot_;
    context.profile = DrawingExportProfile();
    // Read once, so that the path, folder and title belong to the same state of the project.
    const DrawingSource source = Source();
    context.dataFilePath = source.dataFilePath;
    context.programFolder = source.programFolder;
    context.zepPageTitle = source.projectTitle;
    // The area measured in OpenOn, matching the sheet that was built then; Sheet() in contrast
    // reads the current paper each time.
    context.area = area_;
    return context;
}

void DrawingModeServices::Export(bool dxf)
{
    // MakeExportContext dereferences shell_, which stays null until the first OpenOn.
    if (!shell_)
        return;
    ExportContext context = MakeExportContext();
    context.defaultFolder =
        Setting(dxf ? QStringLiteral("DefaultDXFPath") : QStringLiteral("DefaultZEPPath"), QString());
    // Path and done flag are picked by kind, handed to the export in memory and written back after
    // it returns, so the two flags stay independent of each other.
    bool& exported = dxf ? dxfExported_ : zepExported_;
    QString& lastPath = LastExportPath(dxf);
    ExportMemory memory{lastPath, exported};
    if (dxf)
        ExportDXF(context, memory);
    else
        ExportZEP(context, memory);
    lastPath = memory.lastPath;
    exported = memory.done;
}

void DrawingModeServices::ExportDxf()
{
    Export(true);
}

void DrawingModeServices::ExportZep()
{
    Export(false);
}

// ---- what the drawing window reads -------------------------------------------------------------------------

SheetLayout DrawingModeServices::Sheet() const
{
    const common::PaperSize paper = Source().paper;
    const QSizeF area = DrawingArea(paper);
    return {paper.Width, paper.Height, paper.LeftMargin, paper.TopMargin, area.width(), area.height()};
}

QString DrawingModeServices::Setting(const QString& name, const QString& fallback) const
{
    // Source() must supply a settings pointer that is not null.
    return common::GetAppSetting(*Source().settings, name, fallback);
}

bool DrawingModeServices::LowColorDisplay() const
{
    return shell_->Main().LowColorDisplay();
}

int DrawingModeServices::GridShade() const
{
    // Settings are text, so the shade is parsed before it is made a whole number. The default
    // depends on LowColorDisplay(), so shell_ must be set.
    return platform::CInt(
        platform::Val(Setting(QStringLiteral("GridShade"), common::GridShadeDefault(LowColorDisplay()))));
}

bool DrawingModeServices::ColourPrinting() const
{
    return Source().colourPrinting;
}

QString DrawingModeServices::PrintJobName() const
{
    const DrawingSource source = Source();
    // Only the last suffix is dropped: "C:/work/house.v2.dat" gives "house.v2". A project without
    // a data file has an empty name and falls back to its title.
    const QString name = QFileInfo(source.dataFilePath).completeBaseName();
    return name.isEmpty() ? source.projectTitle : name;
}

QSizeF DrawingModeServices::GridSteps() const
{
    // Each step falls back on its own, so with only GridW stored as 25 the result is 25 x 10.
    const auto step = [this](const char* name) {
        return platform::Val(Setting(QString::fromLatin1(name), QStringLiteral("10")));
    };
    return {step("GridW"), step("GridH")};
}

}  // namespace drawing
