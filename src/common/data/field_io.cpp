#include "common/data/field_io.h"

#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <QMetaType>

namespace common::field_io {

namespace {

std::optional<double> ToNumber(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) {
        return std::nullopt;
    }
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return v.toDouble();
    case QMetaType::QString: {
        const QString text = v.toString();
        if (!platform::IsNumeric(text)) {
            return std::nullopt;
        }
        return platform::CDbl(text);
    }
    default:
        return std::nullopt;
    }
}

std::optional<QVariant> ValueOf(const platform::DbRecord& row, const QString& name)
{
    if (!row.Contains(name)) {
        return std::nullopt;
    }
    return row.Value(name);
}

std::optional<std::int32_t> WholeOf(std::optional<double> n, double lo, double hi)
{
    if (!n) {
        return std::nullopt;
    }
    try {
        const std::int32_t whole = platform::CLng(*n);
        if (whole >= lo && whole <= hi) {
            return whole;
        }
    } catch (const platform::VbError&) {
        // beyond a long: no value
    }
    return std::nullopt;
}

template <class Int>
void ReadWhole(std::optional<double> n, Int& out, double lo, double hi)
{
    if (const auto whole = WholeOf(n, lo, hi)) {
        out = static_cast<Int>(*whole);
    }
}

}  // namespace

std::optional<double> Number(const platform::DbRecord& row, const QString& name)
{
    const auto v = ValueOf(row, name);
    return v ? ToNumber(*v) : std::nullopt;
}

std::optional<double> NumberAt(const platform::DbRecord& row, int position)
{
    if (position < 0 || position >= row.Count()) {
        return std::nullopt;
    }
    return ToNumber(row.Value(position));
}

bool IsNullOrMissing(const platform::DbRecord& row, const QString& name)
{
    const auto v = ValueOf(row, name);
    return !v || v->isNull();
}

std::optional<std::int32_t> Whole(const platform::DbRecord& row, const QString& name, double lo, double hi)
{
    return WholeOf(Number(row, name), lo, hi);
}

void Read(const platform::DbRecord& row, const QString& name, double& out)
{
    if (const auto n = Number(row, name)) {
        out = *n;
    }
}

void Read(const platform::DbRecord& row, const QString& name, std::int16_t& out)
{
    ReadWhole(Number(row, name), out, -32768, 32767);
}

void Read(const platform::DbRecord& row, const QString& name, std::int32_t& out)
{
    ReadWhole(Number(row, name), out, -2147483648.0, 2147483647.0);
}

void ReadByte(const platform::DbRecord& row, int position, std::uint8_t& out)
{
    ReadWhole(NumberAt(row, position), out, 0, 255);
}

void ReadByte(const platform::DbRecord& row, const QString& name, std::uint8_t& out)
{
    ReadWhole(Number(row, name), out, 0, 255);
}

void Read(const platform::DbRecord& row, const QString& name, bool& out)
{
    if (const auto n = Number(row, name)) {
        out = *n != 0;
    }
}

void Read(const platform::DbRecord& row, const QString& name, QString& out)
{
    const auto v = ValueOf(row, name);
    if (!v || v->isNull()) {
        return;
    }
    if (v->typeId() == QMetaType::Double) {
        out = platform::CStr(v->toDouble());
    } else {
        out = v->toString();
    }
}

QList<platform::DbRecord> RowsOf(platform::Database& db, const QString& table, bool* readable)
{
    try {
        QList<platform::DbRecord> rows = db.ReadRows(table);
        if (readable) {
            *readable = true;
        }
        return rows;
    } catch (const platform::VbError&) {
        if (readable) {
            *readable = false;
        }
        return {};
    }
}

platform::DbRecord FirstRowOf(platform::Database& db, const QString& table)
{
    const QList<platform::DbRecord> rows = RowsOf(db, table);
    return rows.isEmpty() ? platform::DbRecord{} : rows.first();
}

}  // namespace common::field_io
