#include "batch_project.h"

#include "batch_validate.h"

#include "halvren/data/data_file.h"
#include "halvren/data/validators.h"
#include "platform/files/atomic_file.h"
#include "platform/files/paths.h"
#include "platform/vb/format.h"
#include "platform/vb/vb_error.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

int OpenBatchProject(const QString& file, halvren::ProgramEnvironment& environment, halvren::Project& project,
                     platform::PrivateTempFolder& work)
{
    if (!QFileInfo::exists(file)) {
        PrintBatchError(QStringLiteral("ファイルが見つかりません。: %1").arg(file));
        return 2;
    }
    QStringList notes;
    const QString copy = work.Path() + QStringLiteral("/work.hvd");
    try {
        // Read through its copy, whose short private path the engine takes whatever the length of the file's.
        platform::CopyFileAtomically(file, copy, platform::DiskSync::Skip);
        QString message;
        if (halvren::CheckDataFileVersion(copy, environment.dataFilePassword, message)) {
            PrintBatchError(message);
            return 2;
        }
        notes = project.LoadDataFile(copy);
    } catch (const platform::VbError& e) {
        // The user hears of the file they named, not of the private copy it was read from: the program's
        // message, and the engine's cause where that message does not already give it.
        const QString cause = QString(e.description()).replace(QDir::toNativeSeparators(copy), file);
        const QString message = halvren::OpenFailureMessage(file, e.number(), cause);
        PrintBatchError(message.contains(cause) ? message : message + QLatin1Char('|') + cause);
        return 2;
    }
    // A record that does not hold what the file holds is not calculated.
    if (!notes.isEmpty()) {
        for (const QString& note : notes)
            PrintBatchError(note);
        return 2;
    }
    project.CopyCurrentValues();
    project.CopyOptionGlobals();
    return 0;
}

int OpenAndCalculate(const QString& file, BatchCalculation& run, std::int16_t mode)
{
    if (const int code = OpenBatchProject(file, run.environment, run.project, run.work))
        return code;
    if (!ValidateBatchProject(run.project, 1))
        return 4;
    run.catalogue = halvren::LoadCalcCatalogue(run.environment.tableDatabase, run.project.shaft.HKBzKd);
    run.outcome = halvren::ExecuteCalc(mode, run.project.shaft, run.project.options, run.catalogue, run.results);
    return 0;
}
