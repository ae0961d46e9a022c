/*
 * Connects the shared drawing window to the current project: it supplies the sheet, the part
 * positions, the part boxes and the export paths. Open stores the main window in frm_, and the
 * other non-static hooks reach the project and its settings through it, so Open has to come first.
 */
#include "halvren/app/plot_window_services.h"

#include "halvren/app/drawing_sheet.h"
#include "halvren/app/frm_main.h"
#include "halvren/app/shell_settings.h"
#include "halvren/data/project.h"
#include "report/ui/print_job.h"

namespace halvren {

drawing::PlotWindowProfile PlotWindowServices::Profile()
{
    drawing::PlotWindowProfile profile;
    // The numbers are the part kinds that PartBoxEnabled tests, so the two must change together.
    profile.partBoxes = {{QStringLiteral("タイトル"), 2}, {QStringLiteral("平面図"), 3},
                         {QStringLiteral("断面①"), 4},    {QStringLiteral("断面②"), 5},
                         {QStringLiteral("ｾｸｼｮﾝ図"), 6},  {QStringLiteral("覆工平面"), 7},
                         {QStringLiteral("部材表"), 8}};
    // The input windows stay reachable from the Data menu over the drawing; the printer is the drawing's.
    profile.menusOffWhileShown = {QStringLiteral("mnuFilePrinterSetup")};
    profile.coordDialogClearsStatus = true;
    return profile;
}

void PlotWindowServices::Open(frmMain& main)
{
    // Set before OpenOn, since building the sheet dereferences frm_.
    frm_ = &main;
    OpenOn(main.DrawingShell());
}

void PlotWindowServices::BuildSheet(drawing::PlotSub& plot)
{
    BuildDrawingSheet(frm_->CurrentProject(), plot, LowColorDisplay(), GridShade());
}

drawing::DrawingSource PlotWindowServices::Source() const
{
    const Project& project = frm_->CurrentProject();
    return {&frm_->Settings(),           frm_->Environment().programFolder, project.CurrentFilePath,
            project.current.ReportTitle, project.options.DrawingPaper,      project.options.page.Color};
}

// Returns a reference into the shell state, so a path assigned by the caller is remembered there,
// separately for DXF and ZEP.
QString& PlotWindowServices::LastExportPath(bool dxf)
{
    return dxf ? frm_->State().lastDxfExportPath : frm_->State().lastZepExportPath;
}

drawing::PartPlace PlotWindowServices::PartPosition(int kind) const
{
    return drawing::PartPlaceIn(frm_->CurrentProject().plotPositions, kind);
}

void PlotWindowServices::SetPartPosition(int kind, const drawing::PartPlace& place)
{
    drawing::SetPartPlaceIn(frm_->CurrentProject().plotPositions, kind, place);
}

// Marks the positions area as changed; SetPartPosition does not do this itself.
void PlotWindowServices::PositionsModified()
{
    frm_->CurrentProject().flags[kAreaPlotPositions] = true;
}

bool PlotWindowServices::PartBoxEnabled(int kind) const
{
    const Project& project = frm_->CurrentProject();
    // Kind 7 needs both FukkoDraw equal to 1 and FkUmu set; kind 8 needs ShaftShape 1. Other kinds
    // are always enabled.
    if (kind == 7)
        return project.options.FukkoDraw == 1 && project.shaft.FkUmu;
    if (kind == 8)
        return project.current.ShaftShape == 1;
    return true;
}

void PlotWindowServices::PrintSheet(const std::function<bool(QPrinter&)>& paint)
{
    report::PrintStraight(frm_->Printers(), frm_->Dialogs(), frm_, frm_->Printer(), PrintJobName(), paint);
}

}  // namespace halvren
