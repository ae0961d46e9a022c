#include "batch_project.h"

#include "batch_validate.h"

#include "halvren/data/data_file.h"
#include "halvren/data/validators.h"
#include "platform/files/atomic_file.h"
#include "platform/files/paths.h"
#include "platform/vb/format.h"
#include "platform/vb/vb_error.h"

#include <QFileInfo>

#include <cstdio>

void PrintBatchError(const QString& text)
{
    std::fputs(QString(text).replace(QLatin1Char('|'), QLatin1Char('\n')).toUtf8().constData(), stderr);
    std::fputs("\n", stderr);
}

int OpenBatchProject(const QString& file, halvren::ProgramEnvironment& environment, halvren::Project& project,
                     platform::PrivateTempFolder& work)
{
    if (!QFileInfo::exists(file)) {
        PrintBatchError(QStringLiteral("ファイルが見つかりません。: %1").arg(file));
        return 2;
    }
    QStringList notes;
    try {
        QString message;
        if (halvren::CheckDataFileVersion(file, environment.dataFilePassword, message)) {
            PrintBatchError(message);
            return 2;
        }
        const QString copy = work.Path() + QStringLiteral("/work.hvd");
        platform::CopyFileAtomically(file, copy);
        notes = project.LoadDataFile(copy);
    } catch (const platform::VbError& e) {
        PrintBatchError(halvren::OpenFailureMessage(file, e.number()) + QLatin1Char('|') + e.description());
        return 2;
    }
    // A record that does not hold what the file holds is not calculated.
    if (!notes.isEmpty()) {
        for (const QString& note : notes) PrintBatchError(note);
        return 2;
    }
    project.CopyCurrentValues();
    project.CopyOptionGlobals();
    return 0;
}

bool ParseBatchOutputs(const QStringList& args, const QStringList& options, bool firstRequired, const char* usage,
                       QHash<QString, QString>& outputs)
{
    bool ok = !args.isEmpty() && args.size() % 2 == 1;
    for (qsizetype i = 1; ok && i + 1 < args.size(); i += 2) {
        ok = options.contains(args[i]) && !outputs.contains(args[i]);
        outputs.insert(args[i], args[i + 1]);
    }
    if (firstRequired && outputs.value(options.first()).isEmpty()) ok = false;
    if (!ok) std::fputs(usage, stderr);
    return ok;
}

bool CheckBatchOutputs(const QString& input, const QHash<QString, QString>& outputs)
{
    const QStringList paths = outputs.values();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (platform::IsSameFile(paths[i], input)) {
            PrintBatchError(QStringLiteral("出力先 %1 は入力ファイルと同じです。").arg(paths[i]));
            return false;
        }
        for (qsizetype j = 0; j < i; ++j) {
            if (platform::IsSameFile(paths[i], paths[j])) {
                PrintBatchError(QStringLiteral("出力先 %1 が重複しています。").arg(paths[i]));
                return false;
            }
        }
    }
    return true;
}

int OpenAndCalculate(const QString& file, BatchCalculation& run, std::int16_t mode)
{
    if (const int code = OpenBatchProject(file, run.environment, run.project, run.work)) return code;
    if (!ValidateBatchProject(run.project, 1)) return 4;
    run.catalogue = halvren::LoadCalcCatalogue(run.environment.tableDatabase, run.project.shaft.HKBzKd);
    run.outcome = halvren::ExecuteCalc(mode, run.project.shaft, run.project.options, run.catalogue, run.results);
    return 0;
}
