#pragma once

// The Dovrane data file as a whole: the version check, the schema upgrade, the control stamp and the
// values the program keeps from the file at open.

#include "dovrane/data/records.h"

#include <QString>
#include <QStringList>

namespace platform {
class Database;
}

namespace dovrane {

// The answer of the version check: 0 accepted, 1 written by a newer version, 2 by the initial version,
// 3 a stored version that cannot be read.
enum VersionCheck {
    kVersionAccepted = 0,
    kVersionNewer = 1,
    kVersionInitial = 2,
    kVersionUnreadable = 3,
    kValuesRefused = 4,  // the version passes but stored values cannot be read (RefusedStoredValues)
};

struct VersionVerdict {
    VersionCheck check = kVersionAccepted;
    QString message;  // why the file is refused ("|" breaks lines); empty when accepted
};

// Reads the version of the file read-only (0 when 制御データ has no row). Failures to open throw VbError.
VersionVerdict CheckDataFileVersion(const QString& path, const QString& password);
// The same judgement on a file already open.
VersionVerdict JudgeDataFileVersion(platform::Database& db);

// The stored values that would be read one way by the windows and another by the calculation, one message
// each: a code outside its choices that has no reading (0 reads as the first choice where a fresh template
// stores it, as not written in the auger fields of a wall that is no SMW wall; any whole KhKind other than
// 1 or 2 reads as 1) and an option table without its row. Every input table is read,
// so that a damaged page of any of them throws VbError here rather than when a window or the calculation
// reads it.
QStringList RefusedStoredValues(platform::Database& db);

// What the open refuses of a file it has opened: the version (unless checkVersion is off, for a new
// project), then the stored values (RefusedStoredValues). Whoever reads a data file as this program would
// judges it here, so that it refuses what the program refuses.
VersionVerdict JudgeOpenedDataFile(platform::Database& db, bool checkVersion);

// The message of a file that cannot be opened as a Dovrane project, by the engine's error number.
QString OpenFailureMessage(const QString& path, int errorNumber);

// Adds the columns that older files lack, each with its default; a column present with another type is
// left alone. True when a column was added (the file was upgraded).
bool UpgradeDataFileSchema(platform::Database& db);

ControlData ReadControlData(platform::Database& db, QStringList& notes);

// Stamps 制御データ when an input window becomes active: lastInputData, this program's version, the
// writer, the author while the file is untitled, and the moment.
void StampControlData(platform::Database& db, const QString& lastInputData, const QString& writer, bool untitled);

// The program-wide values of 初期データ, 構造条件データ, 矢板諸元データ and 支保工データ with the defaults
// the program uses for missing or unusable values. The tables are only read.
ProgramValues ReadProgramValues(platform::Database& db, QStringList& notes);

}  // namespace dovrane
