/*
 * Keeps the open project in memory and moves it between the user's file and a private working
 * copy. Opening copies the chosen file, loads the copy and replaces the project's state only once
 * both have succeeded. Saving fills a staging copy first, writes that to the target and then makes
 * it the new working copy.
 */
#include "pelmarin/data/project.h"

#include "common/data/data_file.h"
#include "pelmarin/data/program_values.h"
#include "platform/files/atomic_file.h"
#include "platform/files/program_files.h"
#include "platform/files/temp_files.h"
#include "platform/settings/app_settings.h"
#include "platform/vb/vb_error.h"

#include <QDir>
#include <QFile>

namespace pelmarin {

// The tables path is built from the member programFolder, which is declared first and so already
// set; the parameter has been moved from by then.
ProgramEnvironment::ProgramEnvironment(QString programFolderPath)
    : programFolder(std::move(programFolderPath)), dataFilePassword(QString::fromLatin1(kDefaultDataFilePassword)),
      tables(QDir(programFolder).filePath(kTableDatabaseFileName)), ranges(BuildNumberRangeTable())
{}

ProgramEnvironment ProgramEnvironment::ForProgram()
{
    ProgramEnvironment env(platform::ProgramFolder());
    const platform::AppSettings settings(kRegistryBase);
    env.dataFilePassword = settings.DataFilePassword(QString::fromLatin1(kDefaultDataFilePassword));
    env.writer = platform::RegisteredOrganization() + QStringLiteral("  ") + platform::RegisteredUserName();
    return env;
}

QString ProgramEnvironment::TemplatePath() const
{
    return QDir(programFolder).filePath(kBlankTemplateFileName);
}

Project::Project(ProgramEnvironment& environment, platform::PrivateTempFolder& tempFolder)
    : env_(environment), tempFolder_(tempFolder)
{}

Project::~Project()
{
    if (!workCopyPath_.isEmpty()) {
        QFile::remove(workCopyPath_);
    }
}

QString Project::CreateNewDataFile(const QString& templatePath) const
{
    const QString target = common::CopyTemplateAsNewDataFile(templatePath, tempFolder_.Path(), kNewDataFileName);
    platform::Database db = common::OpenProjectDatabase(target, env_.dataFilePassword, true, true);
    db.Close();
    return target;
}

QStringList Project::OpenDataFile(const QString& path, bool asNew)
{
    // The new working copy is made and read beside the open one, so a failure leaves that one alone.
    const QString working = tempFolder_.NewTempFile(kWorkCopyPrefix, QStringLiteral(".ksd"));
    ProjectRecords loaded;
    QStringList notes;
    try {
        // Closed at once, because LoadDataFile opens the working file itself.
        common::OpenWorkingCopy(path, working, env_.dataFilePassword).Close();
        notes = LoadDataFile(working, env_, loaded);
    } catch (const platform::VbError& e) {
        QFile::remove(working);
        throw common::NamingChosenFile(e, working, path);
    } catch (...) {
        QFile::remove(working);
        throw;
    }
    // Nothing of the open project has been touched up to here; from this point the new one takes
    // its place.
    if (!workCopyPath_.isEmpty()) {
        QFile::remove(workCopyPath_);
    }
    workCopyPath_ = working;
    dataFilePath_ = path;
    newFileFlag_ = asNew;
    records = std::move(loaded);
    flags.ClearModifiedFlags();
    PublishValues();
    // A file without an import path leaves the path of the earlier project in force.
    if (!records.control.ImportFile.isEmpty()) {
        lastImportPath_ = records.control.ImportFile;
    }
    return notes;
}

void Project::WriteTo(const QString& target)
{
    // The records go into a copy of the working copy; only when the user's file has it too does the copy
    // become the working copy.
    const QString staging = tempFolder_.NewTempFile(kWorkCopyPrefix, QStringLiteral(".ksd"));
    try {
        // Skipping the disk sync costs nothing here: the staging file is disposable and the target
        // has not been touched yet.
        platform::CopyFileAtomically(workCopyPath_, staging, platform::DiskSync::Skip);
        SaveDataFile(staging, env_, records, newFileFlag_);
        platform::CopyFileAtomically(staging, target);
    } catch (...) {
        QFile::remove(staging);
        throw;
    }
    QFile::remove(workCopyPath_);
    workCopyPath_ = staging;
}

void Project::Save()
{
    if (newFileFlag_) {
        throw platform::VbError{75, QStringLiteral("名前を付けて保存して下さい。")};
    }
    WriteTo(dataFilePath_);
    flags.ClearModifiedFlags();
}

void Project::SaveAs(const QString& target)
{
    // WriteTo deletes the old working copy as its last step, so a save onto that path would delete
    // the file just written. The paths are cleaned and compared without case, so another spelling
    // of the same path is caught too.
    if (QDir::cleanPath(target).compare(QDir::cleanPath(workCopyPath_), Qt::CaseInsensitive) == 0) {
        throw platform::VbError{75, kSaveOverWorkCopyMessage};
    }
    WriteTo(target);
    flags.ClearModifiedFlags();
    // The flag is still set while WriteTo runs, so this first save is stamped as that of a new
    // file. Only afterwards is the temporary file dropped and the new name taken.
    if (newFileFlag_) {
        QFile::remove(dataFilePath_);
        newFileFlag_ = false;
        dataFilePath_ = target;
    } else {
        // Opening replaces path, working copy and records together, so the project continues with
        // what the saved file really holds.
        OpenDataFile(target, false);
    }
}

}  // namespace pelmarin
