#include "batch_outputs.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/document_dump.h"
#include "platform/files/atomic_file.h"
#include "report/core/export_result.h"
#include "report/core/pdf_export.h"

namespace {

bool Report(const report::ExportResult& result)
{
    if (!result.ok)
        PrintBatchError(result.message);
    return result.ok;
}

}  // namespace

bool WriteReportOutputs(const platform::CanvasDocument& doc, const QString& title, const QString& pdf,
                        const QString& docx, const report::DocxPageSetup& docxSetup, const QString& dump)
{
    bool ok = Report(report::ExportPdf(doc, pdf, title));
    if (!docx.isEmpty())
        ok = Report(report::ExportWord(doc, docx, docxSetup)) && ok;
    if (!dump.isEmpty())
        ok = Report(report::WriteExport(QString(), dump, platform::DumpDocument(doc).toUtf8())) && ok;
    return ok;
}

void BatchProgress::ShowErrorMessage(const QString& title, const QString& message)
{
    PrintBatchError(title + QStringLiteral(": ") + message);
}

void SetBatchPrompts(report::ReportWriter& writer)
{
    writer.prompts.showError = [](const QString& caption, const QString& message) {
        PrintBatchError(caption + QStringLiteral(": ") + message);
    };
    writer.prompts.showNote = writer.prompts.showError;
    writer.prompts.askYesNo = [](const QString& caption, const QString& message) {
        PrintBatchError(caption + QStringLiteral(": ") + message + QStringLiteral("|→ はい"));
        return true;
    };
}
