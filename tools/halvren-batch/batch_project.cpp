#include "batch_project.h"

#include "halvren/data/data_file.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

void PrintBatchError(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stderr);
    std::fputs("\n", stderr);
}

int OpenBatchProject(const QString& file, halvren::ProgramEnvironment& environment, halvren::Project& project,
                     QTemporaryDir& work)
{
    if (!QFileInfo::exists(file)) {
        PrintBatchError(QStringLiteral("ファイルが見つかりません。: %1").arg(file));
        return 2;
    }
    QString message;
    if (halvren::CheckDataFileVersion(file, environment.dataFilePassword, message)) {
        PrintBatchError(message.replace(QLatin1Char('|'), QLatin1Char('\n')));
        return 2;
    }
    const QString copy = work.filePath(QStringLiteral("work.hvd"));
    if (!work.isValid() || !QFile::copy(file, copy)) {
        PrintBatchError(QStringLiteral("作業ファイルを作成できません。"));
        return 2;
    }
    for (const QString& note : project.LoadDataFile(copy)) PrintBatchError(note);
    project.CopyCurrentValues();
    project.CopyOptionGlobals();
    return 0;
}
