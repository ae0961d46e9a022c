/*
 * Connects the main window's commands to the run window, the report and its preview. One
 * PreviewServices member holds the preview that the methods share: a run makes a fresh one,
 * WriteReport fills and publishes it, and the show, hide, print and export commands act on it.
 * Page setup works on a copy of the project's page values until the dialog stores them.
 */
#include "halvren/forms/calc_status_services.h"

#include "common/ui/user_dialogs.h"
#include "halvren/app/frm_main.h"
#include "halvren/data/data_file.h"
#include "halvren/data/project.h"
#include "halvren/data/validators.h"
#include "halvren/forms/frm_calc_status.h"
#include "halvren/report/calc_report.h"
#include "report/ui/frm_page_setup.h"
#include "report/ui/frm_print_out.h"
#include "report/ui/frm_printer_setup.h"
#include "report/ui/report_export.h"

#include <QDir>

namespace halvren {

// Fills the two slots with this object and keeps the rest of the given set, so registrations can
// be chained. The object must outlive whoever uses the result.
ShellServices CalcStatusServices::Register(ShellServices services)
{
    services.calc = this;
    services.report = this;
    return services;
}

// ---- the run ----------------------------------------------------------------------------------------------

bool CalcStatusServices::ShowCalcWindow(frmMain& main, bool checkSheet)
{
    // The fresh preview comes first, so the run does not start with the report of an earlier one.
    NewPreview(main);
    frmCalcStatus window(*this, main, checkSheet);
    window.exec();
    return true;
}

report::frmPrintOut* CalcStatusServices::PreviewWindow() const
{
    return preview_.PreviewWindow();
}

report::frmPrintOut& CalcStatusServices::NewPreview(frmMain& main)
{
    return preview_.NewPreview(main, *main.MdiArea());
}

bool CalcStatusServices::WriteReport(frmMain& main, const PlateCalcResults& results, double plateAllowable,
                                     double steelAllowable, ReportProgress& progress)
{
    Project& project = main.CurrentProject();
    // The writer has to exist first: it gets its options and paper before the report runs, and the
    // preview window used below is expected to be there once it is made.
    report::ReportWriter& w = preview_.NewWriter(main, *main.MdiArea());
    SetReportOptions(w, project.Environment(), project.options);
    report::PreviewServices::SetPaper(w, main.Printer());
    const CalcReportInput input{project.shaft, project.options, results, plateAllowable, steelAllowable};
    const bool finished = RunCalcReport(w, preview_.PreviewWindow()->ReportPrinter(), input, progress);
    // Publish stands first so that it runs even after a cancelled report; swapping the operands
    // would skip it.
    return preview_.Publish(main.Printer()) && finished;
}

// ---- the preview and its commands -------------------------------------------------------------------------

void CalcStatusServices::ShowPreview(frmMain& main)
{
    preview_.ShowPreview(main, *main.MdiArea());
}
bool CalcStatusServices::ClosePreview()
{
    return preview_.ClosePreview();
}
void CalcStatusServices::HidePreview()
{
    preview_.HidePreview();
}
void CalcStatusServices::PrintAll(const QString& jobName)
{
    preview_.PrintAll(jobName);
}
void CalcStatusServices::ShowPrintDialog(frmMain& main)
{
    preview_.ShowPrintDialog(main);
}

void CalcStatusServices::ShowPageSetup(frmMain& main)
{
    Project& project = main.CurrentProject();
    ProgramEnvironment& env = project.Environment();
    // Built on first use and kept in the environment for later calls.
    if (env.FontList.isEmpty())
        BuildFontList(env.FontList);
    common::PageSetupValues values = project.options.page;
    report::PageSetupProgram program;
    // Checks a candidate against a copy of the options, so the check itself leaves the project
    // unchanged. The reference captures hold because exec returns before this method ends.
    program.check = [&env, &project](const common::PageSetupValues& v, QString& message) {
        OptionSettings options = project.options;
        options.page = v;
        return CheckPageSetupData(env, options, message, true);
    };
    program.controlOf = [](int item) { return report::PageSetupControlOf(item, kFirstPageSetupItem); };
    program.stored = [&project](const common::PageSetupValues& v) { project.options.page = v; };
    program.optionsModified = &project.flags[kAreaOptions];
    program.fonts = env.FontList;
    program.templatePath = QDir(env.programFolder).filePath(kBlankTemplateFileName);
    program.writeTemplate = [&env, &project](const QString& path, const common::PageSetupValues&) {
        try {
            WriteOptionSettings(path, env.dataFilePassword, nullptr, project.options);
            return true;
        } catch (const platform::VbError&) {
            return false;
        }
    };
    report::frmPageSetup dialog(main, values, program, &main);
    dialog.exec();
}

void CalcStatusServices::ExportReport(frmMain& main, int kind)
{
    // Word keeps its own remembered path; any other kind uses the PDF one.
    QString& remembered =
        kind == report::kExportWord ? main.State().lastWordExportPath : main.State().lastPdfExportPath;
    preview_.ExportReport(main, kind, remembered, main.CurrentProject().CurrentFilePath,
                          report::DocxPageSetupOf(main.CurrentProject().options.page));
}

}  // namespace halvren
