#include "halvren/forms/calc_status_services.h"

#include "common/ui/prg_msg_box.h"
#include "halvren/app/frm_main.h"
#include "halvren/data/data_file.h"
#include "halvren/data/project.h"
#include "halvren/data/validators.h"
#include "halvren/forms/calc_status_window.h"
#include "halvren/report/calc_report.h"
#include "report/ui/frm_page_setup.h"
#include "report/ui/frm_print_out.h"
#include "report/ui/frm_printer_setup.h"
#include "report/ui/frm_printstart.h"
#include "report/ui/report_export.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace halvren {

namespace {

report::PageSetupControl PageSetupControlOf(int item)
{
    using C = report::PageSetupControl;
    switch (item) {
    case 5: return C::TopMargin;
    case 6: return C::BottomMargin;
    case 7: return C::LeftMargin;
    case 8: return C::RightMargin;
    case 9: return C::PNLocate;
    case 10: return C::PNFontName;
    case 11: return C::PNFontSize;
    case 14: return C::PNFormat;
    case 15: return C::PNStartNumb;
    case 16: return C::HFLocate;
    case 17: return C::HFFontName;
    case 18: return C::HFFontSize;
    case 22: return C::USLocate;
    case 23: return C::USFontName;
    case 24: return C::USFontSize;
    default: return C::None;
    }
}

}  // namespace

CalcStatusServices::~CalcStatusServices() { delete previewWindow_.data(); }

ShellServices CalcStatusServices::Register(ShellServices services)
{
    services.calc = this;
    services.report = this;
    return services;
}

// ---- the run ----------------------------------------------------------------------------------------------

bool CalcStatusServices::ShowCalcWindow(frmMain& main, bool checkSheet)
{
    main_ = &main;
    NewPreview(main);
    frmCalcStatus window(*this, main, checkSheet);
    window.exec();
    return true;
}

report::frmPrintOut* CalcStatusServices::PreviewWindow() const { return preview_.data(); }

report::frmPrintOut& CalcStatusServices::NewPreview(frmMain& main)
{
    main_ = &main;
    ClosePreview();
    auto* preview = new report::frmPrintOut(main);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* window = main.MdiArea()->addSubWindow(preview);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(preview->windowTitle());
    window->hide();
    previewWindow_ = window;
    preview_ = preview;
    return *preview;
}

bool CalcStatusServices::WriteReport(frmMain& main, const PlateCalcResults& results, double plateAllowable,
                                     double steelAllowable, ReportProgress& progress)
{
    main_ = &main;
    report::frmPrintOut* preview = preview_ ? preview_.data() : &NewPreview(main);
    Project& project = main.CurrentProject();
    writer_ = std::make_unique<report::ReportWriter>();
    report::ReportWriter& w = *writer_;
    w.prompts.programTitle = main.ProgramTitle();
    w.prompts.showError = [&main](const QString& caption, const QString& message) {
        main.MsgBox(message, common::kMsgCritical, caption);
    };
    w.prompts.showNote = [&main](const QString& caption, const QString& message) {
        main.MsgBox(message, common::kMsgInformation, caption);
    };
    w.prompts.askYesNo = [&main](const QString& caption, const QString& message) {
        return main.MsgBox(message, common::kMsgYesNo | common::kMsgExclamation, caption) == common::kMsgYes;
    };
    SetReportOptions(w, project.Environment(), project.options);
    const report::PrinterDefaults& printer = main.Printer();
    report::PaperSizeTwips(printer.paperSize, printer.orientation, w.options.paperWidthTw, w.options.paperHeightTw);
    const CalcReportInput input{project.shaft, project.options, results, plateAllowable, steelAllowable};
    const bool finished = RunCalcReport(w, preview->ReportPrinter(), input, progress);
    if (!preview_)
        return false;
    preview->ClearOutline();
    for (const report::OutlineRow& row : w.outline)
        preview->AddOutlineRow(row.text, row.level, row.data);
    preview->ReportTitle = w.ReportTitle;
    preview->CalcTimePrinter = printer;
    return finished;
}

// ---- the preview and its commands -------------------------------------------------------------------------

void CalcStatusServices::ShowPreview(frmMain& main)
{
    main_ = &main;
    if (!preview_ || !previewWindow_)
        return;
    previewWindow_->showMaximized();
    preview_->show();
    main.MdiArea()->setActiveSubWindow(previewWindow_);
    preview_->vsPrinter1()->setFocus();
    preview_->FirstActivation();
}

void CalcStatusServices::ClosePreview()
{
    // A preview closed while shown (a setting changed from its menus) gives the main window back its state.
    const bool shown = previewWindow_ && previewWindow_->isVisible();
    if (previewWindow_)
        delete previewWindow_.data();
    if (shown && main_) {
        main_->PreviewClosed();
        main_->SetStatusText(QString());
    }
    previewWindow_.clear();
    preview_.clear();
    writer_.reset();
}

void CalcStatusServices::HidePreview()
{
    if (previewWindow_)
        previewWindow_->hide();
}

void CalcStatusServices::PrintAll(const QString& jobName)
{
    if (preview_)
        preview_->PrintAll(jobName);
}

void CalcStatusServices::ShowPrintDialog(frmMain& main)
{
    main_ = &main;
    if (!preview_)
        return;
    report::frmPrintstart dialog(main, *preview_, &main);
    dialog.exec();
}

void CalcStatusServices::ShowPageSetup(frmMain& main)
{
    main_ = &main;
    Project& project = main.CurrentProject();
    ProgramEnvironment& env = project.Environment();
    if (env.FontList.isEmpty())
        BuildFontList(env.FontList);
    report::PageSetupValues values = project.options.page;
    report::PageSetupProgram program;
    program.check = [&env, &project](const report::PageSetupValues& v, QString& message) {
        OptionSettings options = project.options;
        options.page = v;
        return CheckPageSetupData(env, options, message, true);
    };
    program.controlOf = PageSetupControlOf;
    program.stored = [&project](const report::PageSetupValues& v) { project.options.page = v; };
    program.optionsModified = &project.flags[kAreaOptions];
    program.fonts = env.FontList;
    program.templatePath = QDir(env.programFolder).filePath(kBlankTemplateFileName);
    program.writeTemplate = [&env, &project](const QString& path, const report::PageSetupValues&) {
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

void CalcStatusServices::ShowPrinterSetup(frmMain& main)
{
    main_ = &main;
    report::frmPrinterSetup(main).PrinterSetup(true);
}

void CalcStatusServices::ExportReport(frmMain& main, int kind)
{
    main_ = &main;
    if (!preview_)
        return;
    const report::DocxPageSetup page = report::DocxPageSetupOf(main.CurrentProject().options.page);
    QString& remembered = kind == report::kExportWord ? main.State().lastWordExportPath : main.State().lastPdfExportPath;
    report::ExportReport(main, *preview_, kind, remembered, main.CurrentProject().CurrentFilePath, page);
}

}  // namespace halvren
