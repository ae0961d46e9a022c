// Runs the Dovrane calculation without a window: dovrane-batch calc FILE [--save-results OUT] prints the
// result records as JSON and writes a copy of the project with its result tables. FILE is only read: the
// calculation works on a private working copy.
#include "calc_json.h"
#include "dovrane/calc/result_record.h"
#include "dovrane/calc/project_calculation.h"
#include "dovrane/data/data_file.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "platform/files/paths.h"
#include "platform/files/temp_files.h"
#include "platform/settings/app_settings.h"
#include "platform/vb/vb_error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <cstdio>

namespace {

using namespace dovrane;

const char* const kUsage = "使い方: dovrane-batch calc ファイル [--save-results 出力]\n";

void PrintError(const QString& text)
{
    std::fputs(QString(text).replace(QLatin1Char('|'), QLatin1Char('\n')).toUtf8().constData(), stderr);
    std::fputs("\n", stderr);
}

int RunCalc(const QString& file, const QString& saveTo)
{
    if (!QFileInfo::exists(file)) {
        PrintError(QStringLiteral("ファイルが見つかりません。: %1").arg(file));
        return 2;
    }
    if (!saveTo.isEmpty() && platform::IsSameFile(saveTo, file)) {
        PrintError(QStringLiteral("出力先 %1 は入力ファイルと同じです。").arg(saveTo));
        return 2;
    }
    const platform::AppSettings settings(kRegistryBase);
    platform::PrivateTempFolder temp;
    Project project(DataFilePassword(settings), QString(), temp);
    QStringList notes;
    const VersionVerdict verdict = project.OpenDataFile(file, false, notes);
    if (verdict.check != kVersionAccepted) {
        PrintError(verdict.message);
        return 2;
    }
    CalcMessageSink messages;
    CalcResults results;
    CalcMemory memory;
    CalcInput in;
    // A stored minimum embedment stays as the engineer left it.
    const CalcOutcome outcome = RunProjectCalculation(
        project, QDir(QCoreApplication::applicationDirPath()).filePath(kMemberDatabaseFileName),
        [](const QString&) { return QuestionAnswer::No; }, notes, in, results, messages, memory);
    for (const QString& note : notes) {
        PrintError(note);
    }
    const QByteArray text = QJsonDocument(DovraneCalcToJson(in, results, messages, outcome)).toJson();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    if (!outcome.Completed) {
        PrintError(outcome.ErrorText.isEmpty() && !messages.Messages().empty() ? messages.Messages().back().Line
                                                                                : outcome.ErrorText);
        return 4;
    }
    if (!saveTo.isEmpty()) {
        project.SaveCalcResults(MakeCalcResultRecord(in, results, messages, QDateTime::currentDateTime()));
        project.SaveAs(saveTo);
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const bool save = args.size() == 4 && args[2] == QLatin1String("--save-results");
    if ((args.size() != 2 && !save) || args[0] != QLatin1String("calc")) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    try {
        return RunCalc(args[1], save ? args[3] : QString());
    } catch (const platform::VbError& e) {
        PrintError(QStringLiteral("エラー %1: %2").arg(e.number()).arg(e.description()));
        return 3;
    }
}
