/*
 * Keeps one project open by working on a private copy of the chosen file. OpenDataFile builds the
 * new state in locals and swaps it in at the end, so a refusal or failure leaves the previous
 * project as it was. Every save goes through SaveWorkCopy, which closes the copy, writes it to the
 * target and opens it again. The change flags are cleared only after that has returned.
 */
#include "dovrane/data/project.h"

#include "common/data/data_file.h"
#include "dovrane/data/program_values.h"
#include "platform/files/atomic_file.h"
#include "platform/files/temp_files.h"
#include "platform/vb/vb_error.h"

#include <QFile>

namespace dovrane {

// The temp folder is held by reference, so it must outlive the project.
Project::Project(QString password, QString writer, platform::PrivateTempFolder& tempFolder)
    : password_(std::move(password)), writer_(std::move(writer)), tempFolder_(tempFolder)
{}

Project::~Project()
{
    // Closed before the removal, because Windows does not delete a database file that is still
    // open.
    db_.Close();
    if (!workingCopyPath_.isEmpty()) {
        QFile::remove(workingCopyPath_);
    }
}

QString Project::CreateNewDataFile(const QString& templatePath) const
{
    const QString target = common::CopyTemplateAsNewDataFile(templatePath, tempFolder_.Path(), kNewDataFileName);
    QFile check(target);
    if (!check.open(QIODevice::ReadOnly)) {
        throw platform::VbError{53, QStringLiteral("ファイルが見つかりません。")};
    }
    return target;
}

VersionVerdict Project::OpenDataFile(const QString& path, bool isNew, QStringList& notes)
{
    // The chosen file is read only through its copy, whose short private path the engine always takes.
    const QString working = tempFolder_.NewTempFile(kWorkingCopyPrefix, QStringLiteral(".qd2"));
    platform::Database db;
    ProgramValues newValues;
    // Starts from the current options, so a setting that LoadOptionSettings leaves alone keeps its
    // present value.
    OptionSettings newOptions = options;
    bool upgraded = false;
    QStringList newNotes;
    VersionVerdict verdict;
    try {
        db = common::OpenWorkingCopy(path, working, password_);
        verdict = JudgeOpenedDataFile(db, !isNew);
        if (verdict.check == kVersionAccepted) {
            // Runs before the reads, which therefore see the upgraded schema. Only the working
            // copy is altered.
            upgraded = UpgradeDataFileSchema(db);
            newValues = ReadProgramValues(db, newNotes);
            LoadOptionSettings(db, newOptions, newNotes);
        }
    } catch (const platform::VbError& e) {
        db.Close();
        QFile::remove(working);
        throw common::NamingChosenFile(e, working, path);
    } catch (...) {
        db.Close();
        QFile::remove(working);
        throw;
    }
    if (verdict.check != kVersionAccepted) {
        db.Close();
        QFile::remove(working);
        return verdict;
    }

    // Nothing before this point has touched the members. The old copy is closed and deleted first,
    // while workingCopyPath_ still names it.
    db_.Close();
    if (!workingCopyPath_.isEmpty()) {
        QFile::remove(workingCopyPath_);
    }
    db_ = std::move(db);
    workingCopyPath_ = working;
    filePath_ = path;
    untitled_ = isNew;
    values = newValues;
    options = newOptions;
    flags.ClearModifiedFlags();
    // Set after the clearing, so the upgrade still counts as a change to be saved.
    flags.SchemaUpgraded = upgraded;
    notes = newNotes;
    return {};
}

void Project::SaveWorkCopy(const QString& target)
{
    // The file is copied as a whole, so the database is closed first and opened again on both ways
    // out.
    db_.Close();
    try {
        platform::CopyFileAtomically(workingCopyPath_, target);
    } catch (...) {
        db_ = common::OpenProjectDatabase(workingCopyPath_, password_, true, false);
        throw;
    }
    db_ = common::OpenProjectDatabase(workingCopyPath_, password_, true, false);
}

void Project::WriteCopyTo(const QString& target)
{
    SaveWorkCopy(target);
}

void Project::Save()
{
    if (untitled_) {
        throw platform::VbError{75, QStringLiteral("名前を付けて保存して下さい。")};
    }
    SaveWorkCopy(filePath_);
    flags.ClearModifiedFlags();
}

void Project::SaveAs(const QString& target)
{
    // Skips copying the working copy onto itself. Case is ignored, as in Windows paths.
    if (target.compare(workingCopyPath_, Qt::CaseInsensitive) != 0) {
        SaveWorkCopy(target);
    }
    flags.ClearModifiedFlags();
    if (untitled_) {
        QFile::remove(filePath_);
        untitled_ = false;
        filePath_ = target;
    } else {
        QStringList notes;
        OpenDataFile(target, false, notes);
    }
}

void Project::StampControlData(const QString& lastInputData)
{
    dovrane::StampControlData(db_, lastInputData, writer_, untitled_);
}

void Project::ClearResultTables()
{
    // Qualified, because inside the class the plain name finds this member and hides the free
    // function.
    dovrane::ClearResultTables(db_);
    flags.ResultsSaved = false;
}

void Project::SaveCalcResults(const CalcResultRecord& results)
{
    dovrane::SaveCalcResults(db_, results);
    flags.ResultsSaved = true;
}

}  // namespace dovrane
