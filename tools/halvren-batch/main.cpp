// Runs the main jobs of Halvren without a window: calc, report and draw (the usage text lists their options).
#include "batch_application.h"
#include "batch_project.h"
#include "calc_json.h"
#include "checksheet_command.h"
#include "draw_command.h"
#include "report_command.h"
#include "halvren/calc/execute_calc.h"
#include "halvren/data/data_file.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "platform/db/database.h"
#include "platform/vb/vb_error.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace {

using namespace halvren;

const char* const kUsage =
    "使い方: halvren-batch calc ファイル [--mode -1]\n"
    "        halvren-batch report ファイル --pdf 出力 [--docx 出力] [--dump 出力]\n"
    "        halvren-batch draw ファイル [--dxf 出力] [--zep 出力] [--png 出力]\n"
    "        halvren-batch checksheet ファイル --xlsx 出力\n";

void PrintError(const QString& text)
{
    PrintBatchError(text);
}

QString MemberName(SelectionShortfall::Member member)
{
    switch (member) {
    case SelectionShortfall::Member::VerticalBeam: return QStringLiteral("縦梁");
    case SelectionShortfall::Member::Wale: return QStringLiteral("腹起し");
    case SelectionShortfall::Member::Strut: return QStringLiteral("切梁");
    }
    return {};
}

int RunCalc(const QString& file, std::int16_t mode)
{
    BatchCalculation run;
    if (const int code = OpenAndCalculate(file, run, mode))
        return code;
    for (const SelectionShortfall& s : run.outcome.shortfalls) {
        const QString where = s.level > 0 ? QStringLiteral("%1段目の").arg(s.level) : QString();
        PrintError(QStringLiteral("%1%2は、使用できる部材がありません。最後の部材を選択しました。")
                       .arg(where, MemberName(s.member)));
    }
    const QJsonObject json = CalcResultsToJson(run.results, run.project.shaft.PlateZoneCount, run.catalogue);
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    return 0;
}

int RunCalcCommand(const QStringList& args)
{
    if (args.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    std::int16_t mode = kCheckMode;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--mode") && i + 1 < args.size() &&
            (args[i + 1] == QLatin1String("0") || args[i + 1] == QLatin1String("-1"))) {
            mode = args[i + 1] == QLatin1String("-1") ? kSelectionMode : kCheckMode;
            ++i;
        } else {
            std::fputs(kUsage, stderr);
            return 1;
        }
    }
    return RunCalc(args[0], mode);
}

}  // namespace

int main(int argc, char* argv[])
{
    const struct {
        const char* name;
        int (*run)(const QStringList&);
        bool paints;
    } commands[] = {
        {"calc", RunCalcCommand, false},
        {"report", RunReportCommand, true},
        {"draw", RunDrawCommand, true},
        {"checksheet", RunCheckSheetCommand, false},
    };
    bool paints = false;
    for (const auto& command : commands)
        paints = paints || (argc > 1 && std::strcmp(argv[1], command.name) == 0 && command.paints);
    // The file's key takes the longest part of opening it: it is derived while the program starts.
    if (argc > 2)
        platform::Database::PrepareKey(QString::fromLocal8Bit(argv[2]), QString::fromLatin1(kDefaultDataFilePassword));
    const auto app = MakeBatchApplication(argc, argv, paints);
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (const auto& command : commands) {
        if (args.isEmpty() || args[0] != QLatin1String(command.name))
            continue;
        try {
            return command.run(args.mid(1));
        } catch (const platform::VbError& e) {
            PrintError(QStringLiteral("エラー %1: %2").arg(e.number()).arg(e.description()));
            return 3;
        }
    }
    std::fputs(kUsage, stderr);
    return 1;
}
