#include "report_command.h"

#include "batch_project.h"
#include "halvren/report/calc_report.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/document_dump.h"
#include "platform/files/atomic_file.h"
#include "platform/fonts/font_registry.h"
#include "platform/vb/vb_error.h"
#include "report/core/docx_export.h"
#include "report/core/pdf_export.h"

#include <QCoreApplication>

namespace {

using namespace halvren;

const char* const kReportUsage = "使い方: halvren-batch report ファイル --pdf 出力 [--docx 出力] [--dump 出力]\n";

// The run window of a headless report: the error message goes to the error output.
class BatchProgress : public ReportProgress {
public:
    void ShowErrorMessage(const QString& title, const QString& message) override
    {
        PrintBatchError(title + QStringLiteral(": ") + message);
    }
};

bool Report(const report::ExportResult& result)
{
    if (!result.ok) PrintBatchError(result.message);
    return result.ok;
}

}  // namespace

int RunReportCommand(const QStringList& args)
{
    QHash<QString, QString> outputs;
    if (!ParseBatchOutputs(args, {QStringLiteral("--pdf"), QStringLiteral("--docx"), QStringLiteral("--dump")},
                           true, kReportUsage, outputs))
        return 1;
    const QString pdf = outputs.value(QStringLiteral("--pdf"));
    const QString docx = outputs.value(QStringLiteral("--docx"));
    const QString dump = outputs.value(QStringLiteral("--dump"));
    if (!CheckBatchOutputs(args[0], outputs)) return 1;
    platform::RegisterReportFonts();

    BatchCalculation run;
    if (const int code = OpenAndCalculate(args[0], run)) return code;
    const Project& project = run.project;
    const CalcCatalogue& catalogue = run.catalogue;
    const PlateCalcResults& results = run.results;

    platform::ReportCanvas canvas;
    report::ReportWriter writer;
    // Every message the program would show is printed; a question is answered as its default would be.
    writer.prompts.showError = [](const QString& caption, const QString& message) {
        PrintBatchError(caption + QStringLiteral(": ") + message);
    };
    writer.prompts.showNote = writer.prompts.showError;
    writer.prompts.askYesNo = [](const QString& caption, const QString& message) {
        PrintBatchError(caption + QStringLiteral(": ") + message + QStringLiteral("|→ はい"));
        return true;
    };
    SetReportOptions(writer, run.environment, project.options);
    BatchProgress progress;
    const CalcReportInput input{project.shaft, project.options, results, catalogue.PlateAllowable,
                                catalogue.SteelAllowable};
    if (!RunCalcReport(writer, canvas, input, progress)) return 3;

    const platform::CanvasDocument& doc = canvas.Document();
    bool ok = Report(report::ExportPdf(doc, pdf, writer.ReportTitle));
    if (!docx.isEmpty()) {
        const report::DocxPageSetup setup = report::DocxPageSetupOf(project.options.page);
        ok = Report(report::ExportWord(doc, docx, setup)) && ok;
    }
    if (!dump.isEmpty()) {
        try {
            platform::WriteFileAtomically(dump, platform::DumpDocument(doc).toUtf8());
        } catch (const platform::VbError& e) {
            PrintBatchError(e.description());
            ok = false;
        }
    }
    return ok ? 0 : 5;
}
