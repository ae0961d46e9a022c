#include "report_command.h"

#include "batch_project.h"
#include "platform/files/temp_files.h"
#include "batch_validate.h"
#include "halvren/calc/execute_calc.h"
#include "halvren/report/calc_report.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/document_dump.h"
#include "platform/files/atomic_file.h"
#include "platform/files/paths.h"
#include "platform/fonts/font_registry.h"
#include "platform/vb/vb_error.h"
#include "report/core/docx_export.h"
#include "report/core/pdf_export.h"

#include <QCoreApplication>

#include <cstdio>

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
    if (args.isEmpty()) {
        std::fputs(kReportUsage, stderr);
        return 1;
    }
    QString pdf;
    QString docx;
    QString dump;
    for (qsizetype i = 1; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) {
            std::fputs(kReportUsage, stderr);
            return 1;
        }
        const QString& option = args[i];
        if (option == QLatin1String("--pdf")) pdf = args[i + 1];
        else if (option == QLatin1String("--docx")) docx = args[i + 1];
        else if (option == QLatin1String("--dump")) dump = args[i + 1];
        else {
            std::fputs(kReportUsage, stderr);
            return 1;
        }
    }
    if (pdf.isEmpty()) {
        std::fputs(kReportUsage, stderr);
        return 1;
    }
    // An output never replaces the project, nor another output of the same run, by any name or link.
    QStringList outputs{pdf, docx, dump};
    outputs.removeAll(QString());
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        if (platform::IsSameFile(outputs[i], args[0])) {
            PrintBatchError(QStringLiteral("出力先 %1 は入力ファイルと同じです。").arg(outputs[i]));
            return 1;
        }
        for (qsizetype j = 0; j < i; ++j) {
            if (platform::IsSameFile(outputs[i], outputs[j])) {
                PrintBatchError(QStringLiteral("出力先 %1 が重複しています。").arg(outputs[i]));
                return 1;
            }
        }
    }
    platform::RegisterReportFonts();

    ProgramEnvironment environment(QCoreApplication::applicationDirPath());
    Project project(environment);
    platform::PrivateTempFolder work;
    if (const int code = OpenBatchProject(args[0], environment, project, work)) return code;
    if (!ValidateBatchProject(project, 1)) return 4;

    const CalcCatalogue catalogue = LoadCalcCatalogue(environment.tableDatabase, project.shaft.HKBzKd);
    PlateCalcResults results;
    ExecuteCalc(kCheckMode, project.shaft, project.options, catalogue, results);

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
    SetReportOptions(writer, environment, project.options);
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
