/*
 * Links the main window to the shared preview object, adding the project's options, file and paths
 * to the calls. A run fills the preview through WriteReport, and the other calls then show, print,
 * export or close that same preview. Page setup changes the project's options through callbacks
 * that run while its dialog is open.
 */
#include "dovrane/forms/report_services.h"

#include "common/ui/user_dialogs.h"
#include "dovrane/app/frm_main.h"
#include "dovrane/app/user_template.h"
#include "dovrane/data/project.h"
#include "dovrane/report/calc_report.h"
#include "platform/fonts/font_registry.h"
#include "platform/vb/vb_error.h"
#include "report/core/page_setup_check.h"
#include "report/ui/frm_page_setup.h"
#include "report/ui/frm_print_out.h"
#include "report/ui/report_export.h"

#include <QDir>

namespace dovrane {

// The MDI area is dereferenced here, so it has to exist before a preview is asked for.
void ReportServices::NewPreview(frmMain& main)
{
    preview_.NewPreview(main, *main.MdiArea());
}

bool ReportServices::WriteReport(frmMain& main, const CalcInput& in, const CalcResults& results,
                                 report::ReportProgress& progress)
{
    const OptionSettings& options = main.CurrentProject().options;
    // The writer is made first because PreviewWindow is null while there is no preview, and its
    // printer is needed for the run below.
    report::ReportWriter& w = preview_.NewWriter(main, *main.MdiArea());
    SetReportOptions(w, options);
    report::PreviewServices::SetPaper(w, main.Printer());
    const bool finished =
        RunCalcReport(w, preview_.PreviewWindow()->ReportPrinter(), CalcReportInput{in, results, options}, progress);
    // Publish stands on the left of && so that it also runs after a cancelled report; the other
    // way round, a false from the run would skip it.
    return preview_.Publish(main.Printer()) && finished;
}

void ReportServices::ShowPreview(frmMain& main)
{
    preview_.ShowPreview(main, *main.MdiArea());
}
bool ReportServices::ClosePreview()
{
    return preview_.ClosePreview();
}
void ReportServices::PrintAll(const QString& jobName)
{
    preview_.PrintAll(jobName);
}
void ReportServices::ShowPrintDialog(frmMain& main)
{
    preview_.ShowPrintDialog(main);
}

void ReportServices::ShowPageSetup(frmMain& main)
{
    Project& project = main.CurrentProject();
    // The dialog gets a copy, so the project's page values change only through the stored
    // callback.
    common::PageSetupValues values = project.options.page;
    report::PageSetupProgram program;
    program.fonts = platform::BuildFontList();
    // The font list is captured by value, which lets the check keep its own list apart from the
    // program structure.
    program.check = [fonts = program.fonts](const common::PageSetupValues& v, QString& message) {
        return report::CheckPageSetup(v, fonts, kFirstPageSetupItem, true, message);
    };
    program.controlOf = [](int item) { return report::PageSetupControlOf(item, kFirstPageSetupItem); };
    // The options go into the open file at once, and the results of the old page layout are gone.
    program.stored = [&main, &project](const common::PageSetupValues& v) {
        project.options.page = v;
        // With no open file the new page values stay in memory only, and there are no tables to
        // write or clear.
        if (!project.IsOpen())
            return;
        // Result tables are cleared only after the options were written. If the write throws, the
        // clearing is skipped and the message appears, but project.options already holds the new
        // page.
        try {
            WriteOptionSettings(QString(), &project.Db(), project.options);
            project.ClearResultTables();
        } catch (const platform::VbError& e) {
            main.MsgBox(e.description(), common::kMsgCritical, main.ProgramTitle());
        }
    };
    program.optionsModified = &project.flags[kAreaOptions];
    // New files start from the user's own template; the dialog needs an existing file to stand for it.
    program.templatePath = NewFileTemplate(main.ProgramFolder());
    // Both arguments are ignored: the template is written from project.options.
    program.writeTemplate = [&main, &project](const QString&, const common::PageSetupValues&) {
        return WriteUserTemplate(main.ProgramFolder(), project.options) == TemplateWrite::Written;
    };
    // The callbacks hold references to main and the project, which stay valid because exec returns
    // before this function ends.
    report::frmPageSetup dialog(main, values, program, &main);
    dialog.exec();
}

void ReportServices::ExportReport(frmMain& main, int kind)
{
    const Project& project = main.CurrentProject();
    // A reference, so a path stored by the export goes straight back into the state, separately
    // for Word and PDF.
    QString& remembered =
        kind == report::kExportWord ? main.State().lastWordExportPath : main.State().lastPdfExportPath;
    preview_.ExportReport(main, kind, remembered, project.IsUntitled() ? QString() : project.FilePath(),
                          report::DocxPageSetupOf(project.options.page));
}

}  // namespace dovrane
