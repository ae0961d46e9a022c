/*
 * Owns the course of a report from an empty preview to print and export. NewPreview loads a hidden
 * window into the MDI area, NewWriter supplies the writer, Publish copies the writer's results
 * into the preview, and ShowPreview brings it up. The window and the preview delete themselves on
 * close, so both are held as QPointers and tested before use. host_ remembers the last host passed
 * in, for ClosePreview to report to.
 */
#include "report/ui/preview_services.h"

#include "common/core/msg_box_style.h"
#include "report/ui/frm_print_out.h"
#include "report/ui/frm_printstart.h"
#include "report/ui/report_host.h"
#include "report/ui/report_export.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace report {

// Deletes the window without calling the host, unlike ClosePreview. The pointer is null if the
// window has already gone, and deleting null does nothing.
PreviewServices::~PreviewServices()
{
    delete previewWindow_.data();
}

frmPrintOut* PreviewServices::PreviewWindow() const
{
    return preview_.data();
}

// Closing the old preview also destroys the writer, so a reference from an earlier NewWriter is no
// longer valid after this call.
frmPrintOut& PreviewServices::NewPreview(ReportHost& host, QMdiArea& area)
{
    host_ = &host;
    ClosePreview();
    auto* preview = new frmPrintOut(host);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* window = area.addSubWindow(preview);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(preview->windowTitle());
    window->hide();
    previewWindow_ = window;
    preview_ = preview;
    return *preview;
}

ReportWriter& PreviewServices::NewWriter(ReportHost& host, QMdiArea& area)
{
    // Has to come before the writer is made, because NewPreview resets writer_ through
    // ClosePreview.
    if (!preview_)
        NewPreview(host, area);
    host_ = &host;
    writer_ = std::make_unique<ReportWriter>();
    ReportWriter& w = *writer_;
    w.prompts.programTitle = host.ProgramTitle();
    // The prompts hold the host by reference, so it must outlive the writer.
    w.prompts.showError = [&host](const QString& caption, const QString& message) {
        host.MsgBox(message, common::kMsgCritical, caption);
    };
    w.prompts.showNote = [&host](const QString& caption, const QString& message) {
        host.MsgBox(message, common::kMsgInformation, caption);
    };
    w.prompts.askYesNo = [&host](const QString& caption, const QString& message) {
        return host.MsgBox(message, common::kMsgYesNo | common::kMsgExclamation, caption) == common::kMsgYes;
    };
    return w;
}

void PreviewServices::SetPaper(ReportWriter& w, const PrinterDefaults& printer)
{
    PaperSizeTwips(printer.paperSize, printer.orientation, w.options.paperWidthTw, w.options.paperHeightTw);
}

bool PreviewServices::Publish(const PrinterDefaults& printer)
{
    if (!preview_ || !writer_)
        return false;
    // Cleared first so that publishing again does not append a second outline to the old one.
    preview_->ClearOutline();
    for (const OutlineRow& row : writer_->outline)
        preview_->AddOutlineRow(row.text, row.level, row.data);
    preview_->ReportTitle = writer_->ReportTitle;
    // Kept for the print dialog, which compares it with the printer set at that time.
    preview_->CalcTimePrinter = printer;
    return true;
}

void PreviewServices::ShowPreview(ReportHost& host, QMdiArea& area)
{
    host_ = &host;
    if (!preview_ || !previewWindow_)
        return;
    previewWindow_->showMaximized();
    preview_->show();
    area.setActiveSubWindow(previewWindow_);
    preview_->vsPrinter1()->setFocus();
    // Comes last, when the window is already shown, active and focused.
    preview_->FirstActivation();
}

bool PreviewServices::ClosePreview()
{
    // A preview closed while shown (a setting changed from its menus) gives the main window back its state.
    const bool loaded = !previewWindow_.isNull();
    // Must be read before the delete. The host is told only about a preview that was visible, so
    // replacing a hidden one leaves the status bar as it is.
    const bool shown = loaded && previewWindow_->isVisible();
    if (loaded)
        delete previewWindow_.data();
    if (shown && host_) {
        host_->PreviewClosed();
        host_->SetStatusText(QString());
    }
    previewWindow_.clear();
    preview_.clear();
    writer_.reset();
    return loaded;
}

void PreviewServices::HidePreview()
{
    // A shown preview closes as its 閉じる does, so that the main window gets its toolbars back.
    if (previewWindow_ && previewWindow_->isVisible() && preview_)
        preview_->HideWindow();
    else if (previewWindow_)
        previewWindow_->hide();
}

void PreviewServices::PrintAll(const QString& jobName)
{
    if (preview_)
        preview_->PrintAll(jobName);
}

void PreviewServices::ShowPrintDialog(ReportHost& host)
{
    host_ = &host;
    if (!preview_)
        return;
    frmPrintstart dialog(host, *preview_, host.MainWindow());
    dialog.exec();
}

void PreviewServices::ExportReport(ReportHost& host, int kind, QString& rememberedPath, const QString& currentFilePath,
                                   const DocxPageSetup& wordSetup)
{
    host_ = &host;
    // The namespace is needed here: the method's own name hides the free function that does the
    // export.
    if (preview_)
        report::ExportReport(host, *preview_, kind, rememberedPath, currentFilePath, wordSetup);
}

}  // namespace report
