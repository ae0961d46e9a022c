#pragma once

#include "dovrane/data/data_file.h"
#include "dovrane/data/option_settings.h"
#include "dovrane/data/records.h"
#include "dovrane/data/result_tables.h"
#include "platform/db/database.h"

#include <QString>

namespace platform {
class PrivateTempFolder;
}

namespace dovrane {

// The open project: the working copy that every input window and the calculation read and write, the
// chosen file, the change flags and the values kept from the file. Owned by the shell. The chosen file
// is only read (by the version check and the copy) until a save replaces it.
class Project {
public:
    // password: the data-file password setting; writer: "organisation  user" for 制御データ.
    Project(QString password, QString writer, platform::PrivateTempFolder& tempFolder);
    ~Project();
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    bool IsOpen() const { return db_.IsOpen(); }
    platform::Database& Db() { return db_; }
    const QString& FilePath() const { return filePath_; }
    const QString& WorkingCopyPath() const { return workingCopyPath_; }
    bool IsUntitled() const { return untitled_; }

    ChangeFlags flags;
    ProgramValues values;
    OptionSettings options;

    // Copies the template to NewData.qd2 in the session's private folder (a leftover copy is replaced)
    // and proves it readable; returns its path. Failures throw VbError.
    QString CreateNewDataFile(const QString& templatePath) const;

    // Opens a data file on a fresh working copy. Unless isNew the version is checked first; a refused
    // version, and stored values that cannot be read one way (RefusedStoredValues), are returned with
    // nothing changed. Any failure to read, copy or open throws VbError naming the chosen file and leaves
    // the previous project open and intact. On success: the schema is upgraded (the flag tells),
    // the program values and options are read (values that cannot be taken go to notes), the change
    // flags cleared but for the upgrade.
    VersionVerdict OpenDataFile(const QString& path, bool isNew, QStringList& notes);
    // Starts the costly part of opening path (its key) on a worker thread; returns at once.
    void PrepareOpen(const QString& path) const { platform::Database::PrepareKey(path, password_); }

    // Copies the working copy over the chosen file (atomically) and clears the flags. An untitled file
    // cannot be saved in place (VbError 75: Save As is needed).
    void Save();
    // Copies the working copy to target. An untitled project takes the new name (its NewData.qd2 is
    // deleted); a titled one is opened again from the saved file. Failures throw VbError and keep the
    // working copy open with its flags.
    void SaveAs(const QString& target);
    // Copies the working copy to target and goes on with the project as it was (a batch run's output,
    // which may be a device or a pipe). Failures throw VbError.
    void WriteCopyTo(const QString& target);

    void StampControlData(const QString& lastInputData);

    // Deletes the result tables and clears the results-saved flag.
    void ClearResultTables();
    // Stores the results and raises the results-saved flag; a failure throws and leaves the flag down.
    void SaveCalcResults(const CalcResultRecord& results);

private:
    void SaveWorkCopy(const QString& target);

    QString password_;
    QString writer_;
    platform::PrivateTempFolder& tempFolder_;
    platform::Database db_;
    QString filePath_;
    QString workingCopyPath_;
    bool untitled_ = false;
};

}  // namespace dovrane
