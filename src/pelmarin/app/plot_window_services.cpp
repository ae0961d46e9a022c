#include "pelmarin/app/plot_window_services.h"

#include "common/core/shell_settings.h"
#include "pelmarin/app/frm_main.h"
#include "pelmarin/data/project.h"
#include "pelmarin/drawings/make_drawing.h"
#include "platform/vb/numbers.h"

#include <QPrinter>

namespace pelmarin {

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
                         {QStringLiteral("覆工平面"), 6}, {QStringLiteral("部材表"), 7}};
    profile.menusOffWhileShown = {QStringLiteral("mnuData")};
    profile.coordDialogClearsStatus = false;
    return profile;
}

bool PlotWindowServices::PartBoxEnabledFor(const Project& project, int kind)
{
    const bool shaft = project.values.ShapeType != kShapeContinuous;
    if (kind == 4)
        return shaft;
    if (kind == 6)
        return shaft && project.records.data.FkUmu;
    return true;
}

void PlotWindowServices::Open(frmMain& main)
{
    frm_ = &main;
    OpenOn(main);
}

void PlotWindowServices::BuildSheet(drawing::PlotSub& plot)
{
    DrawingDisplay display;
    display.lowColour = frm_->LowColorDisplay();
    display.gridShade = platform::CInt(platform::Val(common::GetAppSetting(
        frm_->Settings(), QStringLiteral("GridShade"), common::GridShadeDefault(display.lowColour))));
    MakeDrawing(frm_->CurrentProject(), plot, display);
}

common::PaperSize PlotWindowServices::DrawingPaper() const
{
    return frm_->CurrentProject().records.options.drawing.DrawingPaper;
}

QString PlotWindowServices::Setting(const QString& name, const QString& fallback) const
{
    return common::GetAppSetting(frm_->Settings(), name, fallback);
}

QString& PlotWindowServices::LastExportPath(bool dxf)
{
    return frm_->LastExportPath(dxf);
}

QString PlotWindowServices::DataFilePath() const
{
    return frm_->CurrentProject().DataFilePath();
}

QString PlotWindowServices::ProgramFolder() const
{
    return frm_->Environment().programFolder;
}

QString PlotWindowServices::ProjectTitle() const
{
    return frm_->CurrentProject().values.ProjectTitle;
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
    return drawing::PartPlaceIn(frm_->CurrentProject().records.plotPositions, kind);
}

void PlotWindowServices::SetPartPosition(int kind, const drawing::PartPlace& place)
{
    drawing::SetPartPlaceIn(frm_->CurrentProject().records.plotPositions, kind, place);
}

void PlotWindowServices::PositionsModified()
{
    frm_->CurrentProject().flags[kAreaPlotPositions] = true;
}

bool PlotWindowServices::PartBoxEnabled(int kind) const
{
    return PartBoxEnabledFor(frm_->CurrentProject(), kind);
}

bool PlotWindowServices::ColourPrinting() const
{
    return frm_->CurrentProject().records.options.Color;
}

std::unique_ptr<QPrinter> PlotWindowServices::MakePrinter()
{
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

}  // namespace pelmarin
