// Runs the Dovrane calculation without a window: dovrane-batch calc FILE [--save-results OUT] prints the
// result records as JSON and writes a copy of the project with its result tables; dovrane-batch report
// FILE --pdf OUT [--docx OUT] [--dump OUT] writes the calculation report. FILE is only read: the
// calculation works on a private working copy.
#include "batch_application.h"
#include "batch_outputs.h"
#include "calc_json.h"
#include "dovrane/calc/result_record.h"
#include "dovrane/calc/project_calculation.h"
#include "dovrane/check/input_check.h"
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
#include <QJsonObject>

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

QString MemberDatabasePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(kMemberDatabaseFileName);
}

// Opens the file as the program does and checks it as 計算開始 does. Returns 0, or the exit code after
// printing why: 2 the file cannot be read as it is stored, 4 the input is refused.
int OpenAndCheck(const QString& file, BatchRun& run)
{
    if (!QFileInfo::exists(file)) {
        PrintError(QStringLiteral("ファイルが見つかりません。: %1").arg(file));
        return 2;
    }
    QStringList notes;
    try {
        const VersionVerdict verdict = run.project.OpenDataFile(file, false, notes);
        if (verdict.check != kVersionAccepted) {
            PrintError(verdict.message);
            return 2;
        }
    } catch (const platform::VbError& e) {
        PrintError(OpenFailureMessage(file, e.number()) + u'|' + e.description());
        return 2;
    }
    // Values the windows could not take are not calculated on.
    if (!notes.isEmpty()) {
        PrintError(notes.join(u'|'));
        return 2;
    }
    const InputFault fault = CheckProjectInput(InputCheckSubjectOf(run.project, MemberDatabasePath()));
    if (!fault.Passed()) {
        PrintError(InputFaultText(fault));
        return 4;
    }
    return 0;
}

// The calculation of a checked project. Returns 0, or 4 after printing why the run failed: an error that
// stopped it, fatal messages, or a result that is no number.
int Calculate(BatchRun& run, QJsonObject& json)
{
    QStringList notes;
    // A stored minimum embedment stays as the engineer left it.
    run.outcome = RunProjectCalculation(
        run.project, MemberDatabasePath(), [](const QString&) { return QuestionAnswer::No; }, notes, run.in,
        run.results, run.messages, run.memory);
    for (const QString& note : notes)
        PrintError(note);
    json = DovraneCalcToJson(run.in, run.results, run.messages, run.outcome);
    const QString broken = FirstNonFiniteValue(json);
    if (!broken.isEmpty()) {
        json = {};
        PrintError(QStringLiteral("計算結果 %1 が数値になりません。|入力値を見直して下さい。").arg(broken));
        return 4;
    }
    if (!run.outcome.Completed) {
        const auto& m = run.messages.Messages();
        PrintError(run.outcome.ErrorText.isEmpty() && !m.empty() ? m.back().Line : run.outcome.ErrorText);
        return 4;
    }
    if (run.messages.GetFatalErrorCount() > 0) {
        for (const CalcMessage& m : run.messages.Messages())
            if (m.Code == kMsgFatal)
                PrintError(m.Line);
        return 4;
    }
    return 0;
}

int RunCalc(const QString& file, const QString& saveTo)
{
    if (!saveTo.isEmpty() && !CheckBatchOutputs(file, {{QStringLiteral("--save-results"), saveTo}}))
        return 2;
    BatchRun run;
    if (const int code = OpenAndCheck(file, run))
        return code;
    QJsonObject json;
    const int code = Calculate(run, json);
    if (!json.isEmpty()) {
        const QByteArray text = QJsonDocument(json).toJson();
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    }
    if (code)
        return code;
    if (!saveTo.isEmpty()) {
        run.project.SaveCalcResults(
            MakeCalcResultRecord(run.in, run.results, run.messages, QDateTime::currentDateTime()));
        run.project.WriteCopyTo(saveTo);
    }
    return 0;
}

int RunReport(const QStringList& args)
{
    QHash<QString, QString> outputs;
    if (!ParseBatchOutputs(args, {QStringLiteral("--pdf"), QStringLiteral("--docx"), QStringLiteral("--dump")}, true,
                           kUsage, outputs))
        return 1;
    if (!CheckBatchOutputs(args[0], outputs))
        return 1;
    platform::RegisterReportFonts();
    BatchRun run;
    if (const int code = OpenAndCheck(args[0], run))
        return code;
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
        platform::Database::PrepareKey(QString::fromLocal8Bit(argv[2]),
                                       DataFilePassword(platform::AppSettings(kRegistryBase)));
    const QStringList args = QCoreApplication::arguments().mid(1);
    const bool report = !args.isEmpty() && args[0] == QLatin1String("report");
    const bool save = args.size() == 4 && args[2] == QLatin1String("--save-results");
    if (!report && ((args.size() != 2 && !save) || args.value(0) != QLatin1String("calc"))) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    try {
        if (report)
            return RunReport(args.mid(1));
        return RunCalc(args[1], save ? args[3] : QString());
    } catch (const platform::VbError& e) {
        PrintError(QStringLiteral("エラー %1: %2").arg(e.number()).arg(e.description()));
        return 3;
    }
}
