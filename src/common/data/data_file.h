#pragma once

// What every program's data file shares: the column types, the keyed open, the schema upgrade by
// column, the version stored in 制御データ and its window, the control stamp and the working copy.

#include "common/core/program_description.h"
#include "platform/db/database.h"
#include "platform/vb/vb_error.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <utility>

namespace common {

// Column types of a data file as the programs read and write them.
enum class FieldType {
    YesNo,
    Byte,
    Integer,
    Long,
    Double,
    Text,
    Memo,
    Date,
};

// The declared column type that stores a field type.
QString DeclaredType(FieldType type);

inline const QString kControlTable = QStringLiteral("制御データ");

// Opens a data file (or a template) with the data-file password; a file without a password opens
// without it. Failures throw VbError.
platform::Database OpenProjectDatabase(const QString& path, const QString& password, bool exclusive, bool readOnly);

// What EnsureTableField does with a column of that name but another type.
enum class OtherType {
    Replace,  // the column is made again with the wanted type (its values are lost)
    Keep,     // the column stays as it is
};

// Makes sure the column exists; a new column takes the default (for the existing rows too). True when
// the column was created or replaced.
bool EnsureTableField(platform::Database& db, const QString& table, const QString& column, FieldType type,
                      OtherType otherType, const QVariant& defaultValue = {});

// The version a file was saved by: Version of 制御データ, 0 when the table has no row; a stored value that
// cannot be taken is noted. The file is opened read-only, so the check never changes the user's file; a
// file that cannot be read, or whose pages do not pass the integrity check, throws VbError.
std::int32_t ReadDataFileVersion(const QString& path, const QString& password, QStringList& notes);

// The message of a data file that cannot be opened: the path, then why by the engine's error number
// ("||は" + what the program calls its data + "として読み込めません。" for an unrecognised format). A table,
// column or row that the file lacks is named: the error's description follows as "|エラー n: …".
QString OpenFailureMessage(const QString& path, int errorNumber, const QString& dataName,
                           const QString& description = {});

// Major × 10000 + minor × 100 + revision.
constexpr std::int32_t VersionNumber(int major, int minor, int revision)
{
    return 10000 * major + 100 * minor + revision;
}
inline std::int32_t VersionNumber(const ProgramDescription& program)
{
    return VersionNumber(program.major, program.minor, program.revision);
}

// The versions a program opens: from `oldest` up to every revision of its own minor version.
struct VersionWindow {
    std::int32_t oldest = 0;
    std::int32_t newest = 0;

    static constexpr VersionWindow Of(std::int32_t oldest, int major, int minor)
    {
        return {oldest, VersionNumber(major, minor, 99)};
    }
};

enum class VersionVerdict {
    Accepted,
    Newer,  // written by a later version
    Older,  // written by a version too old to read
};

VersionVerdict JudgeVersion(std::int32_t version, const VersionWindow& window);

// The row of 制御データ written whenever the file is stamped.
struct ControlStamp {
    QString lastInputData;
    std::int32_t version = 0;
    QString writer;          // "organisation  user"
    bool setAuthor = false;  // the file is still untitled: its first writer is its author
    QDateTime writeDate;
};

// Writes the stamp into the single row of 制御データ (lastInputData, Version, Writer, Author when asked,
// WriteDate as ISO 8601 text). Failures throw VbError.
void StampControlData(platform::Database& db, const ControlStamp& stamp);

// What a program's save writes into its data file, which every file it opens must hold: a file without it
// would read as zeros and could not be saved.
struct StoredLayout {
    QList<std::pair<QString, QStringList>> columns;  // tables and the columns written by name
    QList<std::pair<QString, int>> positions;        // tables written by position, and how many columns
    QStringList editedRows;                          // single-row tables whose row is edited in place
};

// Throws VbError naming the first table, column or row the file lacks.
void RequireStoredLayout(platform::Database& db, const StoredLayout& layout);

// Copies a template to the file name in the folder (the run's private folder), replacing a copy left
// there; returns its path. A leftover that cannot be removed throws VbError 75, a failed copy VbError.
QString CopyTemplateAsNewDataFile(const QString& templatePath, const QString& folder, const QString& fileName);

// Copies the chosen file over the working copy and opens the copy (exclusive, read-write) after checking
// every page of it; a copy that has no password receives it. The chosen file itself is only read.
// Failures throw VbError.
platform::Database OpenWorkingCopy(const QString& chosenPath, const QString& workingPath, const QString& password);

// The error of reading a working copy as the user sees it: naming the file they chose, never the private
// copy it was read from.
platform::VbError NamingChosenFile(const platform::VbError& e, const QString& workingPath, const QString& chosenPath);

}  // namespace common
