#include "halvren/app/plot_window_services.h"

#include "halvren/app/drawing_sheet.h"
#include "halvren/app/frm_main.h"
#include "halvren/app/shell_settings.h"
#include "halvren/data/project.h"
#include "platform/vb/numbers.h"
#include "report/ui/print_devices.h"

#include <QPrinter>

namespace halvren {

ShellServices PlotWindowServices::Register(ShellServices services)
{
    services.drawing = this;
    return services;
}

drawing::PlotWindowProfile PlotWindowServices::Profile()
{
    drawing::PlotWindowProfile profile;
    profile.partBoxes = {{QStringLiteral("タイトル"), 2}, {QStringLiteral("平面図"), 3},
                         {QStringLiteral("断面①"), 4},    {QStringLiteral("断面②"), 5},
                         {QStringLiteral("ｾｸｼｮﾝ図"), 6},  {QStringLiteral("覆工平面"), 7},
                         {QStringLiteral("部材表"), 8}};
    profile.menusOffWhileShown = {QStringLiteral("mnuFilePrinterSetup")};
    profile.coordDialogClearsStatus = true;
    return profile;
}

void PlotWindowServices::Open(frmMain& main)
{
    frm_ = &main;
    OpenOn(main);
}

void PlotWindowServices::BuildSheet(drawing::PlotSub& plot)
{
    const int shade = platform::CInt(platform::Val(
        GetAppSetting(frm_->Settings(), QStringLiteral("GridShade"), GridShadeDefault(frm_->LowColorDisplay()))));
    BuildDrawingSheet(frm_->CurrentProject(), plot, frm_->LowColorDisplay(), shade);
}

common::PaperSize PlotWindowServices::DrawingPaper() const
{
    return frm_->CurrentProject().options.DrawingPaper;
}

QString PlotWindowServices::Setting(const QString& name, const QString& fallback) const
{
    return GetAppSetting(frm_->Settings(), name, fallback);
}

QString& PlotWindowServices::LastExportPath(bool dxf)
{
    return dxf ? frm_->State().lastDxfExportPath : frm_->State().lastZepExportPath;
}

QString PlotWindowServices::DataFilePath() const
{
    return frm_->CurrentProject().CurrentFilePath;
}

QString PlotWindowServices::ProgramFolder() const
{
    return frm_->Environment().programFolder;
}

QString PlotWindowServices::ProjectTitle() const
{
    return frm_->CurrentProject().current.ReportTitle;
}

bool PlotWindowServices::NoInputWindowOpen() const
{
    return frm_->InputForms().empty();
}

QComboBox* PlotWindowServices::ZoomBox()
{
    return frm_->cboZoom();
}

QAction* PlotWindowServices::ZoomBoxAction()
{
    return frm_->cboZoomAction();
}

drawing::PartPlace PlotWindowServices::PartPosition(int kind) const
{
    return drawing::PartPlaceIn(frm_->CurrentProject().plotPositions, kind);
}

void PlotWindowServices::SetPartPosition(int kind, const drawing::PartPlace& place)
{
    drawing::SetPartPlaceIn(frm_->CurrentProject().plotPositions, kind, place);
}

void PlotWindowServices::PositionsModified()
{
    frm_->CurrentProject().flags[kAreaPlotPositions] = true;
}

bool PlotWindowServices::PartBoxEnabled(int kind) const
{
    const Project& project = frm_->CurrentProject();
    if (kind == 7)
        return project.options.FukkoDraw == 1 && project.shaft.FkUmu;
    if (kind == 8)
        return project.current.ShaftShape == 1;
    return true;
}

bool PlotWindowServices::ColourPrinting() const
{
    return frm_->CurrentProject().options.page.Color;
}

std::unique_ptr<QPrinter> PlotWindowServices::MakePrinter()
{
    return frm_->Printers().MakePrinter(frm_->Printer());
}

}  // namespace halvren
