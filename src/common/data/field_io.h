#pragma once

// Reading single fields of data-file rows: a missing column, a Null or a value that does not convert
// leaves the field as it was, so one bad value never stops a load.

#include "platform/db/database.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace common::field_io {

// The numeric value of a column, or nothing when it is missing, Null or not a number.
std::optional<double> Number(const platform::DbRecord& row, const QString& name);
std::optional<double> NumberAt(const platform::DbRecord& row, int position);
// True when the column exists and holds Null, or does not exist.
bool IsNullOrMissing(const platform::DbRecord& row, const QString& name);

void Read(const platform::DbRecord& row, const QString& name, double& out);
void Read(const platform::DbRecord& row, const QString& name, std::int16_t& out);
void Read(const platform::DbRecord& row, const QString& name, std::int32_t& out);
void Read(const platform::DbRecord& row, const QString& name, bool& out);
void Read(const platform::DbRecord& row, const QString& name, QString& out);
void ReadByte(const platform::DbRecord& row, int position, std::uint8_t& out);
void ReadByte(const platform::DbRecord& row, const QString& name, std::uint8_t& out);

// A whole number within the bounds, or nothing (Null, missing, not a number, out of bounds).
std::optional<std::int32_t> Whole(const platform::DbRecord& row, const QString& name, double lo, double hi);

// All rows of a table, or nothing when the table cannot be read.
QList<platform::DbRecord> RowsOf(platform::Database& db, const QString& table, bool* readable = nullptr);
// The first row of a table, or an empty record when it has none or cannot be read.
platform::DbRecord FirstRowOf(platform::Database& db, const QString& table);

}  // namespace common::field_io
