#pragma once

// Reading single fields of data-file rows. A missing column or a Null leaves the field as it was. A value
// that is stored but cannot be taken (text where a number belongs, a number that is not finite or does
// not fit the field) is refused: the field keeps its value and a note names the table and the column, so
// one bad value never stops a load and never passes as a number.

#include "common/core/member_records.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace common::field_io {

// One row of a named table, with the notes that refused values go to.
class StoredRow {
public:
    StoredRow() = default;
    StoredRow(platform::DbRecord record, QString table, QStringList* notes)
        : record_(std::move(record)), table_(std::move(table)), notes_(notes)
    {}

    bool IsEmpty() const { return record_.IsEmpty(); }
    const platform::DbRecord& Record() const { return record_; }
    // Notes that the value of column could not be taken.
    void Refuse(const QString& column, const QVariant& value) const;

private:
    platform::DbRecord record_;
    QString table_;
    QStringList* notes_ = nullptr;
};

// The numeric value of a column, or nothing when it is missing, Null, not a number or not finite.
std::optional<double> Number(const platform::DbRecord& row, const QString& name);
// True when the column exists and holds Null, or does not exist.
bool IsNullOrMissing(const platform::DbRecord& row, const QString& name);
void Read(const platform::DbRecord& row, const QString& name, QString& out);

std::optional<double> Number(const StoredRow& row, const QString& name);
// A whole number (rounded as the engine stores it) within the bounds; a value outside them is refused.
std::optional<std::int32_t> Whole(const StoredRow& row, const QString& name, double lo, double hi);
void Read(const StoredRow& row, const QString& name, double& out);
void Read(const StoredRow& row, const QString& name, std::int16_t& out);
void Read(const StoredRow& row, const QString& name, std::int32_t& out);
void Read(const StoredRow& row, const QString& name, bool& out);
void Read(const StoredRow& row, const QString& name, QString& out);
void ReadByte(const StoredRow& row, int position, std::uint8_t& out);
void ReadByte(const StoredRow& row, const QString& name, std::uint8_t& out);

// All rows of a table in row order. A missing table has no rows (its fields keep their values); any other
// failure to read it is a damaged file and throws VbError.
QList<StoredRow> RowsOf(platform::Database& db, const QString& table, QStringList& notes);
// The first row of a table, or an empty row when the table is missing or empty.
StoredRow FirstRow(platform::Database& db, const QString& table, QStringList& notes);
// The row of a single-row table, or an empty row when it has none; rows beyond the first are left unread
// and noted as CappedCount notes them.
StoredRow SingleRow(platform::Database& db, const QString& table, QStringList& notes);
// How many of the rows a record with room for `capacity` takes; the rows beyond are left unread and noted.
int CappedCount(const QList<StoredRow>& rows, int capacity, const QString& table, QStringList& notes);

// Replaces every row of a list table by the given rows, in order.
void RewriteRows(platform::Database& db, const QString& table, const QList<platform::DbRecord>& rows);

// The table 作図位置 of the drawing programs: one row per part of the sheet (flg, XOgn, YOgn), read into
// the positions 1..n that the record has room for.
inline const QString kPlotPositionTable = QStringLiteral("作図位置");

template <class Positions>
void ReadPlotPositions(platform::Database& db, Positions& positions, QStringList& notes)
{
    const QList<StoredRow> rows = RowsOf(db, kPlotPositionTable, notes);
    const int count = CappedCount(rows, Positions::kSize, kPlotPositionTable, notes);
    for (int n = 0; n < count; ++n) {
        auto& p = positions[Positions::kLower + n];
        Read(rows[n], QStringLiteral("flg"), p.flg);
        Read(rows[n], QStringLiteral("XOgn"), p.XOgn);
        Read(rows[n], QStringLiteral("YOgn"), p.YOgn);
    }
}

template <class Positions>
void WritePlotPositions(platform::Database& db, const Positions& positions)
{
    QList<platform::DbRecord> rows;
    for (const auto& p : positions) {
        rows.append(platform::DbRecord{
            {QStringLiteral("flg"), p.flg}, {QStringLiteral("XOgn"), p.XOgn}, {QStringLiteral("YOgn"), p.YOgn}});
    }
    RewriteRows(db, kPlotPositionTable, rows);
}

// The columns of a member group: prefix + _Tp, _H, _B, _Wt, _FT and, where the count is kept, _Nh.
QStringList MemberColumnNames(const QString& prefix, bool withCount);
// A member from its group's columns in that order (any case); without a count column the count is 1.
void ReadMember(const StoredRow& row, const QStringList& columns, MemberSpec& out);
void WriteMember(platform::DbRecord& row, const QStringList& columns, const MemberSpec& m);

}  // namespace common::field_io
