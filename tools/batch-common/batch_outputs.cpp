/*
 * Connects the report library to a run without windows. WriteReportOutputs builds each document in
 * memory and stops at the first failure, before the joint write at the end. BatchProgress and
 * SetBatchPrompts send what would be shown in a window to the error output.
 */
#include "batch_outputs.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/document_dump.h"
#include "report/core/export_result.h"
#include "report/core/pdf_export.h"

#include <utility>
#include <vector>

namespace {

// Hands the success flag back, so a caller can print and decide in one condition.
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
    // The PDF entry is made without a test for an empty path, unlike the other two.
    std::vector<std::pair<QString, QByteArray>> files(1, {pdf, {}});
    if (!Report(report::MakePdf(doc, pdf, title, files.back().second)))
        return false;
    if (!docx.isEmpty()) {
        files.emplace_back(docx, QByteArray());
        // The bytes go straight into the entry just added; back() is taken anew because growing
        // the vector may move its elements.
        if (!Report(report::MakeWord(doc, docx, docxSetup, files.back().second)))
            return false;
    }
    if (!dump.isEmpty())
        files.emplace_back(dump, platform::DumpDocument(doc).toUtf8());
    return Report(report::WriteExports(files));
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
    // Copies the handler set above, so it must follow that assignment.
    writer.prompts.showNote = writer.prompts.showError;
    writer.prompts.askYesNo = [](const QString& caption, const QString& message) {
        // The answer is printed below the question, so the output shows what the run went on with.
        PrintBatchError(caption + QStringLiteral(": ") + message + QStringLiteral("|→ はい"));
        return true;
    };
}
