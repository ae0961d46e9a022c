/*
 * Connects the drawing window to the main window's project. Open stores the main window in frm_,
 * and the hooks that build the sheet, describe its source, place parts or print then read through
 * that pointer, so they must not run before Open. Nothing is copied here: positions and the export
 * path are read and written in the main window's own objects.
 */
#include "pelmarin/app/plot_window_services.h"

#include "pelmarin/app/frm_main.h"
#include "pelmarin/data/project.h"
#include "pelmarin/drawings/make_drawing.h"
#include "report/ui/print_job.h"

namespace pelmarin {

drawing::PlotWindowProfile PlotWindowServices::Profile()
{
    drawing::PlotWindowProfile profile;
    profile.partBoxes = {{QStringLiteral("タイトル"), 2}, {QStringLiteral("平面図"), 3},
                         {QStringLiteral("断面①"), 4},    {QStringLiteral("断面②"), 5},
                         {QStringLiteral("覆工平面"), 6}, {QStringLiteral("部材表"), 7}};
    // The input windows are reached over the drawing only through the input toolbar.
    profile.menusOffWhileShown = {QStringLiteral("mnuData")};
    profile.coordDialogClearsStatus = false;
    return profile;
}

bool PlotWindowServices::PartBoxEnabledFor(const Project& project, int kind)
{
    // A continuous shape turns off kinds 4 and 6, which are 断面① and 覆工平面 in Profile's list; the
    // other kinds are always enabled.
    const bool shaft = project.values.ShapeType != kShapeContinuous;
    if (kind == 4)
        return shaft;
    if (kind == 6)
        return shaft && project.records.data.FkUmu;
    return true;
}

void PlotWindowServices::Open(frmMain& main)
{
    // Set before OpenOn, because the hooks dereference frm_ without a check.
    frm_ = &main;
    OpenOn(main.DrawingShell());
}

void PlotWindowServices::BuildSheet(drawing::PlotSub& plot)
{
    MakeDrawing(frm_->CurrentProject(), plot, DrawingDisplay{LowColorDisplay(), GridShade()});
}

drawing::DrawingSource PlotWindowServices::Source() const
{
    const Project& project = frm_->CurrentProject();
    const OptionSettings& options = project.records.options;
    return {&frm_->Settings(),           frm_->Environment().programFolder, project.DataFilePath(),
            project.values.ProjectTitle, options.drawing.DrawingPaper,      options.Color};
}

QString& PlotWindowServices::LastExportPath(bool dxf)
{
    return frm_->LastExportPath(dxf);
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
    // SetPartPosition only stores the place; the flag of the positions area is raised here, so
    // moving a part takes both calls.
    frm_->CurrentProject().flags[kAreaPlotPositions] = true;
}

bool PlotWindowServices::PartBoxEnabled(int kind) const
{
    return PartBoxEnabledFor(frm_->CurrentProject(), kind);
}

void PlotWindowServices::PrintSheet(const std::function<bool(QPrinter&)>& paint)
{
    report::PrintStraight(frm_->Printers().Devices(), frm_->Dialogs(), frm_, frm_->Printers().Current(), PrintJobName(),
                          paint);
}

}  // namespace pelmarin
