// Runs the Dovrane calculation without a window: dovrane-batch calc FILE [--save-results OUT] prints the
// result records as JSON and writes a copy of the project with its result tables; dovrane-batch report
// FILE --pdf OUT [--docx OUT] [--dump OUT] writes the calculation report. FILE is only read: the
// calculation works on a private working copy.
#include "batch_application.h"
#include "batch_outputs.h"
#include "calc_json.h"
#include "dovrane/calc/result_record.h"
#include "dovrane/calc/project_calculation.h"
#include "dovrane/data/data_file.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "dovrane/report/calc_report.h"
#include "platform/canvas/canvas.h"
#include "platform/fonts/font_registry.h"
#include "report/core/docx_export.h"
#include "platform/files/temp_files.h"
#include "platform/settings/app_settings.h"
#include "platform/vb/vb_error.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <cstdio>
#include <cstring>

namespace {

using namespace dovrane;

const char* const kUsage =
    "使い方: dovrane-batch calc ファイル [--save-results 出力]\n"
    "        dovrane-batch report ファイル --pdf 出力 [--docx 出力] [--dump 出力]\n";

void PrintError(const QString& text)
{
    PrintBatchError(text);
}

// A project opened and calculated as the program does it.
struct BatchRun {
    platform::AppSettings settings{kRegistryBase};
    platform::PrivateTempFolder temp;
    Project project{DataFilePassword(settings), QString(), temp};
    CalcMessageSink messages;
    CalcResults results;
    CalcMemory memory;
    CalcInput in;
    CalcOutcome outcome;
};

// Returns 0, or 2 after printing why the file cannot be read.
int OpenAndCalculate(const QString& file, BatchRun& run)
{
    if (!QFileInfo::exists(file)) {
        PrintError(QStringLiteral("ファイルが見つかりません。: %1").arg(file));
        return 2;
    }
    QStringList notes;
    const VersionVerdict verdict = run.project.OpenDataFile(file, false, notes);
    if (verdict.check != kVersionAccepted) {
        PrintError(verdict.message);
        return 2;
    }
    // A stored minimum embedment stays as the engineer left it.
    run.outcome = RunProjectCalculation(
        run.project, QDir(QCoreApplication::applicationDirPath()).filePath(kMemberDatabaseFileName),
        [](const QString&) { return QuestionAnswer::No; }, notes, run.in, run.results, run.messages, run.memory);
    for (const QString& note : notes) {
        PrintError(note);
    }
    return 0;
}

void PrintRunFailure(const BatchRun& run)
{
    const auto& m = run.messages.Messages();
    PrintError(run.outcome.ErrorText.isEmpty() && !m.empty() ? m.back().Line : run.outcome.ErrorText);
}

int RunCalc(const QString& file, const QString& saveTo)
{
    if (!saveTo.isEmpty() && !CheckBatchOutputs(file, {{QStringLiteral("--save-results"), saveTo}})) return 2;
    BatchRun run;
    if (const int code = OpenAndCalculate(file, run)) return code;
    const QByteArray text = QJsonDocument(DovraneCalcToJson(run.in, run.results, run.messages, run.outcome)).toJson();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    if (!run.outcome.Completed) {
        PrintRunFailure(run);
        return 4;
    }
    if (!saveTo.isEmpty()) {
        run.project.SaveCalcResults(MakeCalcResultRecord(run.in, run.results, run.messages, QDateTime::currentDateTime()));
        run.project.SaveAs(saveTo);
    }
    return 0;
}

int RunReport(const QStringList& args)
{
    QHash<QString, QString> outputs;
    if (!ParseBatchOutputs(args, {QStringLiteral("--pdf"), QStringLiteral("--docx"), QStringLiteral("--dump")}, true,
                           kUsage, outputs))
        return 1;
    if (!CheckBatchOutputs(args[0], outputs)) return 1;
    platform::RegisterReportFonts();
    BatchRun run;
    if (const int code = OpenAndCalculate(args[0], run)) return code;
    if (!run.outcome.Completed) {
        PrintRunFailure(run);
        return 4;
    }
    const OptionSettings& options = run.project.options;
    platform::ReportCanvas canvas;
    report::ReportWriter writer;
    SetBatchPrompts(writer);
    writer.prompts.programTitle = QStringLiteral("Dovrane");
    SetReportOptions(writer, options);
    BatchProgress progress;
    if (!RunCalcReport(writer, canvas, CalcReportInput{run.in, run.results, options}, progress)) return 3;
    const bool ok = WriteReportOutputs(canvas.Document(), writer.ReportTitle, outputs.value(QStringLiteral("--pdf")),
                                       outputs.value(QStringLiteral("--docx")), report::DocxPageSetupOf(options.page),
                                       outputs.value(QStringLiteral("--dump")));
    return ok ? 0 : 5;
}

}  // namespace

int main(int argc, char* argv[])
{
    const auto app = MakeBatchApplication(argc, argv, argc > 1 && std::strcmp(argv[1], "report") == 0);
    // The file's key takes the longest part of opening it: it is derived while the run gets ready.
    if (argc > 2)
        platform::Database::PrepareKey(QString::fromLocal8Bit(argv[2]), DataFilePassword(platform::AppSettings(kRegistryBase)));
    const QStringList args = QCoreApplication::arguments().mid(1);
    const bool report = !args.isEmpty() && args[0] == QLatin1String("report");
    const bool save = args.size() == 4 && args[2] == QLatin1String("--save-results");
    if (!report && ((args.size() != 2 && !save) || args.value(0) != QLatin1String("calc"))) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    try {
        if (report) return RunReport(args.mid(1));
        return RunCalc(args[1], save ? args[3] : QString());
    } catch (const platform::VbError& e) {
        PrintError(QStringLiteral("エラー %1: %2").arg(e.number()).arg(e.description()));
        return 3;
    }
}
