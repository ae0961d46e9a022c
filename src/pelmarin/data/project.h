#pragma once

#include "pelmarin/data/input_ranges.h"
#include "pelmarin/data/records.h"
#include "pelmarin/data/table_database.h"

#include <QString>
#include <QStringList>

namespace platform {
class PrivateTempFolder;
}

namespace pelmarin {

// Program-wide values fixed at start, shared by every open project.
struct ProgramEnvironment {
    QString programFolder;
    QString dataFilePassword;
    TableDatabase tables;
    InputRanges ranges;
    // "organisation  user" as written into the file's Writer and Author
    QString writer;

    // The folder that holds PelmarinTable.db and blank.ksdb; the default password.
    explicit ProgramEnvironment(QString programFolderPath);

    // The environment of the running program: its folder, the password setting and the registered user.
    static ProgramEnvironment ForProgram();
    QString TemplatePath() const;
};

// Everything one data file holds.
struct ProjectRecords {
    ShaftDrawingData data;
    OptionSettings options;
    PlotPositions plotPositions;
    ControlData control;

    bool operator==(const ProjectRecords&) const = default;
};

// Reads a data file into records (after resetting them). Values that cannot be taken and counts beyond
// the record's arrays are noted; failures to open throw VbError.
QStringList LoadDataFile(const QString& path, const ProgramEnvironment& env, ProjectRecords& records);
// Writes the records into a data file in one transaction. isNewFile: the first writer becomes the
// author. Failures throw VbError and leave the file as it was.
void SaveDataFile(const QString& path, const ProgramEnvironment& env, const ProjectRecords& records, bool isNewFile);

// The open project: its records, change flags and published values, the chosen file and its working
// copy. The chosen file is only read until a save replaces it.
class Project {
public:
    Project(ProgramEnvironment& environment, platform::PrivateTempFolder& tempFolder);
    ~Project();
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    ProgramEnvironment& Environment() { return env_; }
    const ProgramEnvironment& Environment() const { return env_; }

    ProjectRecords records;
    ChangeFlags flags;
    PublishedValues values;

    bool IsOpen() const { return !workCopyPath_.isEmpty(); }
    const QString& DataFilePath() const { return dataFilePath_; }
    const QString& WorkCopyPath() const { return workCopyPath_; }
    bool IsNewFile() const { return newFileFlag_; }
    const QString& LastImportPath() const { return lastImportPath_; }
    // The import's file choice replaces it after every file it accepts.
    void SetLastImportPath(const QString& path) { lastImportPath_ = path; }

    bool IsDataModified() const { return flags.IsDataModified(); }
    void ClearModifiedFlags() { flags.ClearModifiedFlags(); }
    // Copies the record's key values into the published values.
    void PublishValues() { values = PublishedValues::Of(records.data); }

    // Copies the template to NewData.ksd in the run's private folder (a leftover copy is replaced) and
    // proves it readable; returns its path. Failures throw VbError.
    QString CreateNewDataFile(const QString& templatePath) const;

    // Opens a data file on a fresh working copy and loads it into fresh records. Any failure throws
    // VbError and leaves the open project as it was. On success the records, the working copy and the
    // paths are replaced, the values published and the flags cleared; notes of the load are returned.
    QStringList OpenDataFile(const QString& path, bool asNew);

    // Writes the records into the working copy and copies it over the chosen file. A failure throws and
    // leaves the chosen file, the working copy and the flags as they were. A new project needs SaveAs.
    void Save();
    // Saves under a new name. A new project takes the name (its NewData.ksd is deleted); an existing one
    // is opened again from the saved file. The working copy's own name is refused (VbError 75).
    void SaveAs(const QString& target);
    // Writes the records into a copy at target as a save does, the project staying on its own file (what
    // the batch writes: a device or a pipe at target is written through).
    void WriteCopyTo(const QString& target) { WriteTo(target); }

private:
    void WriteTo(const QString& target);

    ProgramEnvironment& env_;
    platform::PrivateTempFolder& tempFolder_;
    QString dataFilePath_;
    QString workCopyPath_;
    bool newFileFlag_ = false;
    QString lastImportPath_;
};

// The message when a Save As names the working copy itself.
inline const QString kSaveOverWorkCopyMessage =
    QStringLiteral("作業用ファイルと同じ名前では保存できません。|別の名前を指定して下さい。");

}  // namespace pelmarin
