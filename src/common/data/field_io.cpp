/*
 * Turns stored variants into typed fields and back. Each numeric read passes through Parse, which
 * sorts a value into absent, number or refused; Take reports the refused ones to the row's note
 * list, and the whole-number readers add rounding and bounds before the field is assigned. Fields
 * are written only on success, so the caller's earlier value serves as the default. Rows come from
 * RowsOf, which ties each one to the caller's note list; that list must therefore outlive the
 * rows.
 */
#include "common/data/field_io.h"

#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <QMetaType>

#include <cmath>

namespace common::field_io {

namespace {

// Absent and Refused both leave a field unchanged, but only Refused produces a note, so the two
// must stay apart.
enum class Stored {
    Absent,  // missing column, Null or empty text
    Number,
    Refused,  // present but not a finite number
};

struct Parsed {
    Stored kind = Stored::Absent;
    double value = 0;
};

// Numbers and booleans convert directly, and text goes through CDbl, whose error becomes Refused
// instead of ending the load. Blank text counts as absent, while infinities, NaN and other variant
// types such as byte arrays are refused.
Parsed Parse(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) {
        return {};
    }
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
    case QMetaType::Bool: {
        const double d = v.toDouble();
        return std::isfinite(d) ? Parsed{Stored::Number, d} : Parsed{Stored::Refused, 0};
    }
    case QMetaType::QString: {
        const QString text = v.toString();
        if (text.trimmed().isEmpty()) {
            return {};
        }
        try {
            const double d = platform::CDbl(text);
            return std::isfinite(d) ? Parsed{Stored::Number, d} : Parsed{Stored::Refused, 0};
        } catch (const platform::VbError&) {
            return {Stored::Refused, 0};
        }
    }
    default: return {Stored::Refused, 0};
    }
}

std::optional<QVariant> ValueOf(const platform::DbRecord& row, const QString& name)
{
    if (!row.Contains(name)) {
        return std::nullopt;
    }
    return row.Value(name);
}

// The row's note is written here, so callers that get nothing back must not report the same value
// again.
std::optional<double> Take(const StoredRow& row, const QString& column, const QVariant& v)
{
    const Parsed p = Parse(v);
    if (p.kind == Stored::Refused) {
        row.Refuse(column, v);
    }
    return p.kind == Stored::Number ? std::optional<double>(p.value) : std::nullopt;
}

// Keeps notes short: a text of 25 characters shows its first 20 and an ellipsis, and binary data
// shows only its size in bytes.
QString Shown(const QVariant& v)
{
    constexpr int kShownLength = 20;
    if (v.typeId() == QMetaType::Double) {
        return QString::number(v.toDouble());
    }
    if (v.typeId() == QMetaType::QByteArray) {
        return QStringLiteral("%1 バイトのデータ").arg(v.toByteArray().size());
    }
    const QString text = v.toString();
    return text.size() > kShownLength ? text.left(kShownLength) + QStringLiteral("…") : text;
}

// Rounds first and checks the bounds afterwards: for a 16-bit field 32767.4 becomes 32767 and is
// taken, while 32768 is refused and noted. The bounds must lie within the 32-bit range, since the
// cast relies on them.
std::optional<std::int32_t> WholeOf(const StoredRow& row, const QString& column, const QVariant& v, double lo,
                                    double hi)
{
    const std::optional<double> n = Take(row, column, v);
    if (!n) {
        return std::nullopt;
    }
    const double whole = platform::Round(*n);
    if (whole < lo || whole > hi) {
        row.Refuse(column, v);
        return std::nullopt;
    }
    return static_cast<std::int32_t>(whole);
}

template <class Int>
void ReadWhole(const StoredRow& row, const QString& column, const QVariant& v, Int& out, double lo, double hi)
{
    if (const auto whole = WholeOf(row, column, v, lo, hi)) {
        out = static_cast<Int>(*whole);
    }
}

// A missing column becomes an invalid variant, which Parse treats like Null, so neither leaves a
// note.
QVariant At(const platform::DbRecord& row, const QString& name)
{
    return row.Contains(name) ? row.Value(name) : QVariant();
}

}  // namespace

// A default-constructed row has no note list, so a refusal on it passes silently.
void StoredRow::Refuse(const QString& column, const QVariant& value) const
{
    if (notes_) {
        notes_->append(QStringLiteral("表「%1」の項目 %2 の値（%3）は読み込めません。この項目は読み込まれていません。")
                           .arg(table_, column, Shown(value)));
    }
}

// Works on a bare record without a note list, so a refused value looks the same as a missing one
// here.
std::optional<double> Number(const platform::DbRecord& row, const QString& name)
{
    const Parsed p = Parse(At(row, name));
    return p.kind == Stored::Number ? std::optional<double>(p.value) : std::nullopt;
}

bool IsNullOrMissing(const platform::DbRecord& row, const QString& name)
{
    const auto v = ValueOf(row, name);
    return !v || v->isNull();
}

void Read(const platform::DbRecord& row, const QString& name, QString& out)
{
    const auto v = ValueOf(row, name);
    if (!v || v->isNull()) {
        return;
    }
    // A number stored in a text field goes through CStr, so that it reads as the engine's own
    // number text and not in Qt's format.
    if (v->typeId() == QMetaType::Double) {
        out = platform::CStr(v->toDouble());
    } else {
        out = v->toString();
    }
}

std::optional<double> Number(const StoredRow& row, const QString& name)
{
    return Take(row, name, At(row.Record(), name));
}

std::optional<std::int32_t> Whole(const StoredRow& row, const QString& name, double lo, double hi)
{
    return WholeOf(row, name, At(row.Record(), name), lo, hi);
}

void Read(const StoredRow& row, const QString& name, double& out)
{
    if (const auto n = Number(row, name)) {
        out = *n;
    }
}

void Read(const StoredRow& row, const QString& name, std::int16_t& out)
{
    ReadWhole(row, name, At(row.Record(), name), out, -32768, 32767);
}

void Read(const StoredRow& row, const QString& name, std::int32_t& out)
{
    ReadWhole(row, name, At(row.Record(), name), out, -2147483648.0, 2147483647.0);
}

// The column is found by its place in the record, counted from 0. A position outside the record
// leaves the field unchanged without a note.
void ReadByte(const StoredRow& row, int position, std::uint8_t& out)
{
    const platform::DbRecord& r = row.Record();
    if (position < 0 || position >= r.Count()) {
        return;
    }
    ReadWhole(row, r.Names()[position], r.Value(position), out, 0, 255);
}

void ReadByte(const StoredRow& row, const QString& name, std::uint8_t& out)
{
    ReadWhole(row, name, At(row.Record(), name), out, 0, 255);
}

void Read(const StoredRow& row, const QString& name, bool& out)
{
    // Any number other than zero is true, so both 1 and -1 read as true.
    if (const auto n = Number(row, name)) {
        out = *n != 0;
    }
}

void Read(const StoredRow& row, const QString& name, QString& out)
{
    Read(row.Record(), name, out);
}

QList<StoredRow> RowsOf(platform::Database& db, const QString& table, QStringList& notes)
{
    QList<platform::DbRecord> records;
    try {
        records = db.ReadRows(table);
    } catch (const platform::VbError& e) {
        // Only a missing table is taken as having no rows; every other error is passed on, so that
        // damage is not mistaken for an empty table.
        if (e.number() != platform::kDbTableNotFound) {
            throw;
        }
    }
    QList<StoredRow> rows;
    rows.reserve(records.size());
    for (platform::DbRecord& r : records) {
        rows.append(StoredRow(std::move(r), table, &notes));
    }
    return rows;
}

// Ignores further rows without a note, unlike SingleRow.
StoredRow FirstRow(platform::Database& db, const QString& table, QStringList& notes)
{
    QList<StoredRow> rows = RowsOf(db, table, notes);
    return rows.isEmpty() ? StoredRow{} : rows.first();
}

StoredRow SingleRow(platform::Database& db, const QString& table, QStringList& notes)
{
    QList<StoredRow> rows = RowsOf(db, table, notes);
    return CappedCount(rows, 1, table, notes) == 0 ? StoredRow{} : rows.first();
}

// With 12 rows and a capacity of 10 it returns 10 and notes that the rows from 11 on were not
// read. Callers must loop to the returned count, not to the size of the list.
int CappedCount(const QList<StoredRow>& rows, int capacity, const QString& table, QStringList& notes)
{
    const int count = static_cast<int>(rows.size());
    if (count <= capacity) {
        return count;
    }
    notes.append(
        QStringLiteral("表「%1」に %2 行ありますが、読み込めるのは %3 行までです。%4 行目以降は読み込まれていません。")
            .arg(table)
            .arg(count)
            .arg(capacity)
            .arg(capacity + 1));
    return capacity;
}

// The old rows go first, so an empty list leaves the table empty.
void RewriteRows(platform::Database& db, const QString& table, const QList<platform::DbRecord>& rows)
{
    db.DeleteAllRows(table);
    for (const platform::DbRecord& r : rows) {
        db.InsertRow(table, r);
    }
}

// The order of the suffixes is a contract: ReadMember and WriteMember pick the columns by index,
// and a sixth name means that the count is stored.
QStringList MemberColumnNames(const QString& prefix, bool withCount)
{
    QStringList names;
    for (const char* suffix : {"_Tp", "_H", "_B", "_Wt", "_FT"}) {
        names.append(prefix + QLatin1StringView(suffix));
    }
    if (withCount) {
        names.append(prefix + QStringLiteral("_Nh"));
    }
    return names;
}

void ReadMember(const StoredRow& row, const QStringList& columns, MemberSpec& out)
{
    Read(row, columns.value(0), out.Kind);
    Read(row, columns.value(1), out.H);
    Read(row, columns.value(2), out.B);
    Read(row, columns.value(3), out.Tw);
    Read(row, columns.value(4), out.Tf);
    if (columns.size() > 5) {
        Read(row, columns[5], out.Count);
    } else {
        // The count is set even if the member held another one before, unlike the fields above,
        // which keep their value when a column is missing.
        out.Count = 1;
    }
}

// Without a sixth column the count is not stored, and reading the member back gives 1.
void WriteMember(platform::DbRecord& row, const QStringList& columns, const MemberSpec& m)
{
    row.Set(columns.value(0), m.Kind);
    row.Set(columns.value(1), int(m.H));
    row.Set(columns.value(2), int(m.B));
    row.Set(columns.value(3), int(m.Tw));
    row.Set(columns.value(4), int(m.Tf));
    if (columns.size() > 5) {
        row.Set(columns[5], int(m.Count));
    }
}

}  // namespace common::field_io
