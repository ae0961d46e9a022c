// Runs the Dovrane calculation without a window: dovrane-batch calc FILE [--save-results OUT] prints the
// result records as JSON and writes a copy of the project with its result tables; dovrane-batch report
// FILE --pdf OUT [--docx OUT] [--dump OUT] (through the module) writes the calculation report. FILE is only
// read: the calculation works on a private working copy.
#include "batch_module.h"
#include "batch_run.h"
#include "dovrane/calc/result_record.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>

#include <cstdio>
#include <cstring>

namespace {

using namespace dovrane;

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

int RunCalcCommand(const QStringList& args)
{
    const bool save = args.size() == 3 && args[1] == QLatin1String("--save-results");
    if (args.size() != 1 && !save) {
        std::fputs(kBatchUsage, stderr);
        return 1;
    }
    return RunCalc(args[0], save ? args[2] : QString());
}

}  // namespace

int main(int argc, char* argv[])
{
    // The report runs in the module, which starts its own application.
    if (argc > 1 && std::strcmp(argv[1], "report") == 0)
        return RunBatchModule(BATCH_MODULE_FILE, argc, argv);
    const QCoreApplication app(argc, argv);
    PrepareBatchKey(argc, argv, DataFilePassword(platform::AppSettings(kRegistryBase)));
    const BatchCommand commands[] = {{"calc", RunCalcCommand}};
    return RunBatchCommand(commands, QCoreApplication::arguments().mid(1), kBatchUsage);
}
