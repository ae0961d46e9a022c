#include "batch_outputs.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/document_dump.h"
#include "platform/files/atomic_file.h"
#include "platform/files/paths.h"
#include "platform/vb/vb_error.h"
#include "report/core/export_result.h"
#include "report/core/pdf_export.h"

#include <cstdio>

void PrintBatchError(const QString& text)
{
    std::fputs(QString(text).replace(QLatin1Char('|'), QLatin1Char('\n')).toUtf8().constData(), stderr);
    std::fputs("\n", stderr);
}

bool ParseBatchOutputs(const QStringList& args, const QStringList& options, bool firstRequired, const char* usage,
                       QHash<QString, QString>& outputs)
{
    bool ok = !args.isEmpty() && args.size() % 2 == 1;
    for (qsizetype i = 1; ok && i + 1 < args.size(); i += 2) {
        ok = options.contains(args[i]) && !outputs.contains(args[i]);
        outputs.insert(args[i], args[i + 1]);
    }
    if (firstRequired && outputs.value(options.first()).isEmpty())
        ok = false;
    if (!ok)
        std::fputs(usage, stderr);
    return ok;
}

bool CheckBatchOutputs(const QString& input, const QHash<QString, QString>& outputs)
{
    const QStringList paths = outputs.values();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (platform::IsSameFile(paths[i], input)) {
            PrintBatchError(QStringLiteral("出力先 %1 は入力ファイルと同じです。").arg(paths[i]));
            return false;
        }
        for (qsizetype j = 0; j < i; ++j) {
            if (platform::IsSameFile(paths[i], paths[j])) {
                PrintBatchError(QStringLiteral("出力先 %1 が重複しています。").arg(paths[i]));
                return false;
            }
        }
    }
    return true;
}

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
