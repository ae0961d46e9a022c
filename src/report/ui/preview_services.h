#pragma once

#include "report/core/docx_export.h"
#include "report/core/report_writer.h"
#include "report/ui/printer_defaults.h"

#include <QPointer>
#include <QString>

#include <memory>

class QMdiArea;
class QMdiSubWindow;

namespace report {

class ReportHost;
class frmPrintOut;

// The preview of a program's report in its MDI main window, and the print and export commands on it. The
// preview lives in the program's MDI area; it is loaded hidden before a run, the report written into its printer control, and shown on request;
// switching printing off unloads it.
class PreviewServices {
public:
    PreviewServices() = default;
    PreviewServices(const PreviewServices&) = delete;
    PreviewServices& operator=(const PreviewServices&) = delete;
    ~PreviewServices();

    // The preview that holds the report (null while there is none).
    frmPrintOut* PreviewWindow() const;
    // Loads a fresh, hidden preview for the next report.
    frmPrintOut& NewPreview(ReportHost& host, QMdiArea& area);
    // A fresh writer for the report of the preview (loaded when there is none), its prompts on the host's
    // message box. The program sets its options, then SetPaper.
    ReportWriter& NewWriter(ReportHost& host, QMdiArea& area);
    static void SetPaper(ReportWriter& w, const PrinterDefaults& printer);
    // After the writer ran: the outline, the title and the printer the report was laid out for go into the
    // preview. False when the preview went away while the report was written.
    bool Publish(const PrinterDefaults& printer);

    void ShowPreview(ReportHost& host, QMdiArea& area);
    // True when a preview was there to close.
    bool ClosePreview();
    void HidePreview();
    // The whole report at once, without a dialog.
    void PrintAll(const QString& jobName);
    void ShowPrintDialog(ReportHost& host);
    // kind 1 PDF, 2 word-processor document; rememberedPath is the kind's last export.
    void ExportReport(ReportHost& host, int kind, QString& rememberedPath, const QString& currentFilePath,
                      const DocxPageSetup& wordSetup);

private:
    ReportHost* host_ = nullptr;
    QPointer<QMdiSubWindow> previewWindow_;
    QPointer<frmPrintOut> preview_;
    std::unique_ptr<ReportWriter> writer_;
};

}  // namespace report
