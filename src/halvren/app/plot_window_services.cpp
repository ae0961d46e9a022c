#include "halvren/app/plot_window_services.h"

#include "drawing/ui/frm_plot.h"
#include "halvren/app/drawing_sheet.h"
#include "halvren/app/frm_main.h"
#include "halvren/app/shell_settings.h"
#include "halvren/data/project.h"
#include "platform/vb/numbers.h"
#include "report/ui/printer_defaults.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>

namespace halvren {

PlotWindowServices::~PlotWindowServices()
{
    delete subWindow_.data();
}

ShellServices PlotWindowServices::Register(ShellServices services)
{
    services.drawing = this;
    return services;
}

drawing::PlotWindowProfile PlotWindowServices::Profile()
{
    drawing::PlotWindowProfile profile;
    profile.partBoxes = {{QStringLiteral("タイトル"), 2}, {QStringLiteral("平面図"), 3},  {QStringLiteral("断面①"), 4},
                         {QStringLiteral("断面②"), 5},   {QStringLiteral("ｾｸｼｮﾝ図"), 6}, {QStringLiteral("覆工平面"), 7},
                         {QStringLiteral("部材表"), 8}};
    profile.menusOffWhileShown = {QStringLiteral("mnuFilePrinterSetup")};
    profile.coordDialogClearsStatus = true;
    return profile;
}

// ---- drawing mode ----------------------------------------------------------------------------------------

void PlotWindowServices::Open(frmMain& main)
{
    main_ = &main;
    Close();
    auto* window = new drawing::frmPlot(*this, Profile());
    QMdiSubWindow* sub = main.MdiArea()->addSubWindow(window, Qt::FramelessWindowHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    subWindow_ = sub;
    window_ = window;
    sub->show();
    window->FormResize();
    const int shade = platform::CInt(
        platform::Val(GetAppSetting(main.Settings(), QStringLiteral("GridShade"), GridShadeDefault(main.LowColorDisplay()))));
    area_ = DrawingArea(main.CurrentProject());
    BuildDrawingSheet(main.CurrentProject(), plot_, main.LowColorDisplay(), shade);
    window->RedrawPlot(true, true, true);
    window->PictureShow();
}

void PlotWindowServices::Close()
{
    if (window_)
        window_->Unload();
    delete subWindow_.data();
}

bool PlotWindowServices::IsActive() const
{
    if (!window_ || !main_)
        return false;
    const QMdiSubWindow* active = main_->MdiArea()->activeSubWindow();
    return active == subWindow_ || (active == nullptr && main_->InputForms().empty());
}

void PlotWindowServices::AllModeOff(bool movF)
{
    if (window_)
        window_->AllModeOff(movF);
}

void PlotWindowServices::ZoomOff()
{
    if (window_)
        window_->ZoomOff();
}

void PlotWindowServices::ZoomInOut(int direction)
{
    if (window_)
        window_->ZoomInOut(direction);
}

void PlotWindowServices::ZoomStart()
{
    if (window_)
        window_->ZoomStart();
}

bool PlotWindowServices::ZoomSpecify(int value)
{
    return window_ && window_->ZoomSpecify(value);
}

void PlotWindowServices::PlotDragMoveUndo()
{
    if (window_)
        window_->PlotDragMoveUndo();
}

void PlotWindowServices::PlotCopy()
{
    if (window_)
        window_->PlotCopy();
}

void PlotWindowServices::PrintDrawing()
{
    if (window_)
        window_->PlotPrint();
}

void PlotWindowServices::FitToClient()
{
    if (window_)
        window_->FormResize();
}

void PlotWindowServices::Redraw()
{
    if (window_)
        window_->RedrawPlot(true, true, true);
}

// ---- exports ---------------------------------------------------------------------------------------------

drawing::ExportContext PlotWindowServices::MakeExportContext() const
{
    drawing::ExportContext context;
    context.mainWindow = main_;
    context.programTitle = main_->ProgramTitle();
    context.plot = &plot_;
    context.profile = drawing::ExportProfile::LiningPlate();
    context.dataFilePath = main_->CurrentProject().CurrentFilePath;
    context.programFolder = main_->Environment().programFolder;
    context.zepPageTitle = main_->CurrentProject().current.ReportTitle;
    context.area = area_;
    return context;
}

void PlotWindowServices::ExportDxf()
{
    if (!main_)
        return;
    drawing::ExportContext context = MakeExportContext();
    context.defaultFolder = GetAppSetting(main_->Settings(), QStringLiteral("DefaultDXFPath"), QString());
    drawing::ExportMemory memory{main_->State().lastDxfExportPath, dxfExported_};
    drawing::ExportDXF(context, memory);
    main_->State().lastDxfExportPath = memory.lastPath;
    dxfExported_ = memory.done;
}

void PlotWindowServices::ExportZep()
{
    if (!main_)
        return;
    drawing::ExportContext context = MakeExportContext();
    context.defaultFolder = GetAppSetting(main_->Settings(), QStringLiteral("DefaultZEPPath"), QString());
    drawing::ExportMemory memory{main_->State().lastZepExportPath, zepExported_};
    drawing::ExportZEP(context, memory);
    main_->State().lastZepExportPath = memory.lastPath;
    zepExported_ = memory.done;
}

// ---- what the drawing window reads -------------------------------------------------------------------------

common::MdiMainWindow& PlotWindowServices::MainWindow() { return *main_; }

QComboBox* PlotWindowServices::ZoomBox() { return main_->cboZoom(); }

QAction* PlotWindowServices::ZoomBoxAction() { return main_->cboZoomAction(); }

drawing::SheetLayout PlotWindowServices::Sheet() const
{
    const PaperSize& paper = main_->CurrentProject().options.DrawingPaper;
    const QSizeF area = DrawingArea(main_->CurrentProject());
    return {paper.Width, paper.Height, paper.LeftMargin, paper.TopMargin, area.width(), area.height()};
}

drawing::PartPlace PlotWindowServices::PartPosition(int kind) const
{
    const PlotPositions& positions = main_->CurrentProject().plotPositions;
    if (!PlotPositions::InRange(kind))
        return {};
    const PlotPosition& p = positions[kind];
    return {p.flg, p.XOgn, p.YOgn};
}

void PlotWindowServices::SetPartPosition(int kind, const drawing::PartPlace& place)
{
    PlotPositions& positions = main_->CurrentProject().plotPositions;
    if (PlotPositions::InRange(kind))
        positions[kind] = {place.flg, place.XOgn, place.YOgn};
}

void PlotWindowServices::PositionsModified()
{
    main_->CurrentProject().flags[kAreaPlotPositions] = true;
}

bool PlotWindowServices::PartBoxEnabled(int kind) const
{
    const Project& project = main_->CurrentProject();
    if (kind == 7)
        return project.options.FukkoDraw == 1 && project.shaft.FkUmu;
    if (kind == 8)
        return project.current.ShaftShape == 1;
    return true;
}

bool PlotWindowServices::ColourPrinting() const { return main_->CurrentProject().options.page.Color; }

QSizeF PlotWindowServices::GridSteps() const
{
    const auto step = [this](const char* name) {
        return platform::Val(GetAppSetting(main_->Settings(), QString::fromLatin1(name), QStringLiteral("10")));
    };
    return {step("GridW"), step("GridH")};
}

std::unique_ptr<QPrinter> PlotWindowServices::MakePrinter() { return report::MakePrinter(main_->Printer()); }

}  // namespace halvren
