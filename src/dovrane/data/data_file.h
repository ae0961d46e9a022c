#pragma once

// The Dovrane data file as a whole: the version check, the schema upgrade, the control stamp and the
// values the program keeps from the file at open.

#include "dovrane/data/records.h"

#include <QString>

namespace platform {
class Database;
}

namespace dovrane {

// The answer of the version check: 0 accepted, 1 written by a newer version, 2 by the initial version.
enum VersionCheck
{
    kVersionAccepted = 0,
    kVersionNewer = 1,
    kVersionInitial = 2,
};

// Reads the version of the file read-only (0 when 制御データ has no row). Failures to open throw VbError.
VersionCheck CheckDataFileVersion(const QString& path, const QString& password);
// The refusal shown for a version that is not accepted ("|" breaks lines); empty when accepted.
QString VersionRefusalMessage(VersionCheck check);

// Adds the columns that older files lack, each with its default; a column present with another type is
// left alone. True when a column was added (the file was upgraded).
bool UpgradeDataFileSchema(platform::Database& db);

ControlData ReadControlData(platform::Database& db);

// Stamps 制御データ when an input window becomes active: lastInputData, this program's version, the
// writer, the author while the file is untitled, and the moment.
void StampControlData(platform::Database& db, const QString& lastInputData, const QString& writer,
                      bool untitled);

// The program-wide values of 初期データ, 構造条件データ, 矢板諸元データ and 支保工データ with the defaults
// the program uses for missing or unusable values. The tables are only read.
ProgramValues ReadProgramValues(platform::Database& db);

}  // namespace dovrane
