#pragma once

#include "common/data/data_file.h"
#include "halvren/data/records.h"
#include "halvren/data/table_database.h"

#include <QString>

namespace platform {
class Database;
}

namespace halvren {

using common::FieldType;
using common::OpenProjectDatabase;

inline const QString kOptionTable = QStringLiteral("オプション設定");

// Reads the version a file was saved by (Version of 制御データ, 0 when the table has no row) through a
// read-only handle. True when the file must not be opened; message then says why ("|" breaks lines).
// A file that cannot be read throws VbError.
bool CheckDataFileVersion(const QString& path, const QString& password, QString& message);

// The message of a data file that cannot be opened: path, then why by the engine's error number; a table,
// column or row the file lacks is named from the error's description.
QString OpenFailureMessage(const QString& path, int errorNumber, const QString& description = {});

// Brings the option and control tables of an older file up to the current columns.
void UpgradeDataFileSchema(platform::Database& db);

// Deletes the column when present; true when deleted.
bool DropTableField(platform::Database& db, const QString& table, const QString& column);

// Reads the option row with the defaults of a value that is missing or out of bounds; every option on
// its own, a refused value noted. The paper falls back on the "A1" row of the catalogue.
void ReadOptionSettings(platform::Database& db, OptionSettings& options, const TableDatabase& tables,
                        QStringList& notes);

// The option row as the save writes it.
platform::DbRecord OptionSettingsRow(const OptionSettings& options);

// Writes every option into the single row of オプション設定. With db null the file at path is opened
// (exclusive, read-write) and closed again. Failures throw VbError.
void WriteOptionSettings(const QString& path, const QString& password, platform::Database* db,
                         const OptionSettings& options);

}  // namespace halvren
