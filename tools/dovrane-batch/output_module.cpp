// The command of dovrane-batch that writes documents: report.
#include "batch_application.h"
#include "batch_module.h"
#include "batch_outputs.h"
#include "batch_run.h"
#include "dovrane/report/calc_report.h"
#include "platform/canvas/canvas.h"
#include "platform/fonts/font_registry.h"
#include "report/core/docx_export.h"

namespace {

using namespace dovrane;

int RunReport(const QStringList& args)
{
    QHash<QString, QString> outputs;
    if (!ParseBatchOutputs(args, {QStringLiteral("--pdf"), QStringLiteral("--docx"), QStringLiteral("--dump")}, true,
                           kBatchUsage, outputs))
        return 1;
    // The outputs are checked before the project is opened, so a refused output costs no
    // calculation. args[0] can be read here because the parse above has accepted the arguments.
    if (!CheckBatchOutputs(args[0], outputs))
        return 1;
    platform::RegisterReportFonts();
    BatchRun run;
    if (const int code = OpenAndCheck(args[0], run))
        return code;
    // Calculate fills this object, but the report does not use it: it is drawn from run.in and
    // run.results.
    QJsonObject json;
    if (const int code = Calculate(run, json))
        return code;
    const OptionSettings& options = run.project.options;
    platform::ReportCanvas canvas;
    report::ReportWriter writer;
    SetBatchPrompts(writer);
    writer.prompts.programTitle = QStringLiteral("Dovrane");
    SetReportOptions(writer, options);
    BatchProgress progress;
    if (!RunCalcReport(writer, canvas, CalcReportInput{run.in, run.results, options}, progress))
        return 3;
    // value() gives a default-constructed string for an option that was not given. Exit code 5
    // stands for a failed write, 3 above for a report that did not finish.
    const bool ok = WriteReportOutputs(canvas.Document(), writer.ReportTitle, outputs.value(QStringLiteral("--pdf")),
                                       outputs.value(QStringLiteral("--docx")), report::DocxPageSetupOf(options.page),
                                       outputs.value(QStringLiteral("--dump")));
    return ok ? 0 : 5;
}

}  // namespace

int RunBatchModuleCommand(int argc, char** argv)
{
    // The application object has to exist before QCoreApplication::arguments() is called and lives
    // until the command returns. mid(1) drops the program name, leaving report as the first
    // argument.
    const auto app = MakeBatchApplication(argc, argv, true);
    PrepareBatchKey(argc, argv, DataFilePassword(platform::AppSettings(kRegistryBase)));
    const BatchCommand commands[] = {{"report", RunReport}};
    return RunBatchCommand(commands, QCoreApplication::arguments().mid(1), kBatchUsage);
}
