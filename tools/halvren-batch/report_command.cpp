/*
 * Calculates a project and writes its report as PDF and, if asked, in the other two formats.
 * RunCalcReport draws the whole report on one canvas through the writer, and WriteReportOutputs
 * then makes the files from that canvas's document.
 */
#include "report_command.h"

#include "batch_outputs.h"
#include "batch_project.h"
#include "halvren/report/calc_report.h"
#include "platform/canvas/canvas.h"
#include "platform/fonts/font_registry.h"
#include "report/core/docx_export.h"

#include <QCoreApplication>

namespace {

using namespace halvren;

const char* const kReportUsage = "使い方: halvren-batch report ファイル --pdf 出力 [--docx 出力] [--dump 出力]\n";

}  // namespace

int RunReportCommand(const QStringList& args)
{
    QHash<QString, QString> outputs;
    if (!ParseBatchOutputs(args, {QStringLiteral("--pdf"), QStringLiteral("--docx"), QStringLiteral("--dump")}, true,
                           kReportUsage, outputs))
        return 1;
    const QString pdf = outputs.value(QStringLiteral("--pdf"));
    // value() gives an empty string for an option that was not passed.
    const QString docx = outputs.value(QStringLiteral("--docx"));
    const QString dump = outputs.value(QStringLiteral("--dump"));
    if (!CheckBatchOutputs(args[0], outputs))
        return 1;
    platform::RegisterReportFonts();

    BatchCalculation run;
    if (const int code = OpenAndCalculate(args[0], run))
        return code;
    // These references point into run, which therefore has to stay alive until the outputs are
    // written.
    const Project& project = run.project;
    const CalcCatalogue& catalogue = run.catalogue;
    const PlateCalcResults& results = run.results;

    platform::ReportCanvas canvas;
    report::ReportWriter writer;
    // The writer gets its prompts and options before RunCalcReport starts to use it.
    SetBatchPrompts(writer);
    SetReportOptions(writer, run.environment, project.options);
    BatchProgress progress;
    // Filled by position, with the plate stress before the steel stress.
    const CalcReportInput input{project.shaft, project.options, results, catalogue.PlateAllowable,
                                catalogue.SteelAllowable};
    // A report that does not complete returns 3 before WriteReportOutputs is reached; a failed
    // write returns 5.
    if (!RunCalcReport(writer, canvas, input, progress))
        return 3;

    const bool ok = WriteReportOutputs(canvas.Document(), writer.ReportTitle, pdf, docx,
                                       report::DocxPageSetupOf(project.options.page), dump);
    return ok ? 0 : 5;
}
