#pragma once

// Reading and writing single fields of data-file rows: a missing column, a Null or a value that does not
// convert leaves the field as it was, so one bad value never stops a load.

#include "halvren/data/blank_or_value.h"
#include "halvren/data/records.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace halvren::field_io {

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
// A stored 0 or Null is a blank input.
void Read(const platform::DbRecord& row, const QString& name, BlankOrValue& out);
void ReadByte(const platform::DbRecord& row, int position, std::uint8_t& out);
void ReadByte(const platform::DbRecord& row, const QString& name, std::uint8_t& out);

// A member from its column group prefix + _Tp/_H/_B/_Wt/_FT (any case); Count is always 1.
void ReadMember(const platform::DbRecord& row, const QString& prefix, MemberSpec& out);
void WriteMember(platform::DbRecord& row, const QString& prefix, const MemberSpec& m, bool withCount);

// All rows of a table, or nothing when the table cannot be read.
QList<platform::DbRecord> RowsOf(platform::Database& db, const QString& table, bool* readable = nullptr);

}  // namespace halvren::field_io
