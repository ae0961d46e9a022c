#include "batch_project.h"

#include "halvren/data/data_file.h"
#include "halvren/data/validators.h"
#include "platform/files/atomic_file.h"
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


