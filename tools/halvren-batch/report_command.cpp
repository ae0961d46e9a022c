#include "report_command.h"

#include "batch_project.h"
#include "halvren/calc/execute_calc.h"
#include "halvren/data/validators.h"
#include "halvren/report/calc_report.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/document_dump.h"
#include "platform/files/atomic_file.h"
#include "platform/fonts/font_registry.h"
#include "platform/vb/format.h"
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
        PrintBatchError(title + QStringLiteral(": ") + QString(message).replace(QLatin1Char('|'), QLatin1Char('\n')));
    }
};

QString RangeMessage(const ProgramEnvironment& environment, int item)
{
    if (item < 1 || item > kInputRangeRows) return QStringLiteral("入力値が範囲外です。");
    const NumberRange& r = environment.ranges[item];
    auto bound = [](double v) { return v == kNoBound ? QString() : platform::CStr(v); };
    return QStringLiteral("%1 の入力値が範囲外です。(%2 ～ %3)").arg(r.Name, bound(r.Min), bound(r.Max));
}

}  // namespace

bool ValidateForCalculation(Project& project)
{
    QString message;
    int row = 0;
    int col = 0;
    int item = CheckInitialData(project, project.shaft, message, true);
    if (item == 0) item = CheckLoadData(project, project.shaft, message, true);
    if (item == 0) item = CheckPlateData(project, project.shaft, message, row, col);
    if (item == 0 && project.shaft.Type == 1) item = CheckBracingData(project, project.shaft, message, row, col, false);
    if (item == 0) return true;
    if (message == kRangeMessage) message = RangeMessage(project.Environment(), item);
    PrintBatchError(QString(message).replace(QLatin1Char('|'), QLatin1Char('\n')));
    return false;
}

namespace {

bool Report(const report::ExportResult& result)
{
    if (!result.ok) PrintBatchError(QString(result.message).replace(QLatin1Char('|'), QLatin1Char('\n')));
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
    platform::RegisterReportFonts();

    ProgramEnvironment environment(QCoreApplication::applicationDirPath());
    Project project(environment);
    QTemporaryDir work;
    if (const int code = OpenBatchProject(args[0], environment, project, work)) return code;
    if (!ValidateForCalculation(project)) return 4;

    const CalcCatalogue catalogue = LoadCalcCatalogue(environment.tableDatabase, project.shaft.HKBzKd);
    PlateCalcResults results;
    ExecuteCalc(kCheckMode, project.shaft, project.options, catalogue, results);

    platform::ReportCanvas canvas;
    report::ReportWriter writer;
    writer.options = ReportOptionsFrom(project.options);
    BatchProgress progress;
    const CalcReportInput input{project.shaft, project.options, results, catalogue.PlateAllowable,
                                catalogue.SteelAllowable};
    if (!RunCalcReport(writer, canvas, input, progress)) return 3;

    const platform::CanvasDocument& doc = canvas.Document();
    bool ok = Report(report::ExportPdf(doc, pdf, writer.ReportTitle));
    if (!docx.isEmpty()) {
        report::DocxPageSetup setup;
        setup.topMm = project.options.PRTopMgn;
        setup.bottomMm = project.options.PRBtmMgn;
        setup.leftMm = project.options.PRLftMgn;
        setup.rightMm = project.options.PRRgtMgn;
        ok = Report(report::ExportWord(doc, docx, setup)) && ok;
    }
    if (!dump.isEmpty()) platform::WriteFileAtomically(dump, platform::DumpDocument(doc).toUtf8());
    return ok ? 0 : 5;
}
