// Runs the main jobs of Halvren without a window: calc here, report, draw and checksheet through the module
// (the usage text lists their options).
#include "batch_module.h"
#include "batch_project.h"
#include "batch_usage.h"
#include "calc_json.h"
#include "halvren/calc/execute_calc.h"
#include "halvren/data/data_file.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"

#include <QJsonDocument>

#include <cstdio>
#include <cstring>

namespace {

using namespace halvren;

void PrintError(const QString& text)
{
    PrintBatchError(text);
}

// Gives the member's name as it stands in the shortfall message.
QString MemberName(SelectionShortfall::Member member)
{
    switch (member) {
    case SelectionShortfall::Member::VerticalBeam: return QStringLiteral("縦梁");
    case SelectionShortfall::Member::Wale: return QStringLiteral("腹起し");
    case SelectionShortfall::Member::Strut: return QStringLiteral("切梁");
    }
    // Reached only by a value outside the cases above. As the switch has no default, a compiler
    // that checks enum switches can point out an enumerator added later.
    return {};
}

// Calculates the file and writes the results as JSON on the standard output. A shortfall does not
// stop the run: it is reported, the results are still written and the code is 0.
int RunCalc(const QString& file, std::int16_t mode)
{
    BatchCalculation run;
    if (const int code = OpenAndCalculate(file, run, mode))
        return code;
    for (const SelectionShortfall& s : run.outcome.shortfalls) {
        // Level 2 puts "2段目の" before the member's name; level 0 leaves the prefix empty.
        const QString where = s.level > 0 ? QStringLiteral("%1段目の").arg(s.level) : QString();
        PrintError(QStringLiteral("%1%2は、使用できる部材がありません。最後の部材を選択しました。")
                       .arg(where, MemberName(s.member)));
    }
    const QJsonObject json = CalcResultsToJson(run.results, run.project.shaft.PlateZoneCount, run.catalogue);
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
    // toJson gives UTF-8, and the bytes go out by length, without conversion to the local
    // encoding.
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    return 0;
}

int RunCalcCommand(const QStringList& args)
{
    if (args.isEmpty()) {
        std::fputs(kBatchUsage, stderr);
        return 1;
    }
    std::int16_t mode = kCheckMode;
    // Starts at 1, as args[0] is the file. "--mode -1" chooses selection and "--mode 0" checking,
    // and the last one given wins. A missing or different value falls through to the usage text
    // and code 1.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--mode") && i + 1 < args.size() &&
            (args[i + 1] == QLatin1String("0") || args[i + 1] == QLatin1String("-1"))) {
            mode = args[i + 1] == QLatin1String("-1") ? kSelectionMode : kCheckMode;
            // Steps over the value just read, which the next turn would otherwise refuse as an
            // unknown argument.
            ++i;
        } else {
            std::fputs(kBatchUsage, stderr);
            return 1;
        }
    }
    return RunCalc(args[0], mode);
}

}  // namespace

int main(int argc, char* argv[])
{
    // The commands that paint or write documents run in the module, which starts its own application.
    for (const char* name : {"report", "draw", "checksheet"}) {
        // argc is tested first, because without a command argv[1] is null and strcmp must not read
        // it.
        if (argc > 1 && std::strcmp(argv[1], name) == 0)
            return RunBatchModule(BATCH_MODULE_FILE, argc, argv);
    }
    PrepareBatchKey(argc, argv, QString::fromLatin1(halvren::kDefaultDataFilePassword));
    const QCoreApplication app(argc, argv);
    const BatchCommand commands[] = {{"calc", RunCalcCommand}};
    // mid(1) drops the program name, so the command's name comes first.
    return RunBatchCommand(commands, QCoreApplication::arguments().mid(1), kBatchUsage);
}
