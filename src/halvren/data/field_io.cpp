#include "halvren/data/field_io.h"

#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <QMetaType>

namespace halvren::field_io {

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

void Read(const platform::DbRecord& row, const QString& name, double& out)
{
    if (const auto n = Number(row, name)) {
        out = *n;
    }
}

namespace {

template <class Int>
void ReadWhole(std::optional<double> n, Int& out, double lo, double hi)
{
    if (!n) {
        return;
    }
    try {
        const std::int32_t whole = platform::CLng(*n);
        if (whole >= lo && whole <= hi) {
            out = static_cast<Int>(whole);
        }
    } catch (const platform::VbError&) {
        // out of range: the field keeps its value
    }
}

}  // namespace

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

void Read(const platform::DbRecord& row, const QString& name, BlankOrValue& out)
{
    const auto n = Number(row, name);
    if (!n) {
        return;
    }
    out = *n == 0 ? BlankOrValue::Blank() : BlankOrValue(*n);
}

void ReadMember(const platform::DbRecord& row, const QString& prefix, MemberSpec& out)
{
    Read(row, prefix + QStringLiteral("_Tp"), out.Kind);
    Read(row, prefix + QStringLiteral("_H"), out.H);
    Read(row, prefix + QStringLiteral("_B"), out.B);
    Read(row, prefix + QStringLiteral("_Wt"), out.Tw);
    Read(row, prefix + QStringLiteral("_FT"), out.Tf);
    out.Count = 1;
}

void WriteMember(platform::DbRecord& row, const QString& prefix, const MemberSpec& m, bool withCount)
{
    row.Set(prefix + QStringLiteral("_Tp"), m.Kind);
    row.Set(prefix + QStringLiteral("_H"), int(m.H));
    row.Set(prefix + QStringLiteral("_B"), int(m.B));
    row.Set(prefix + QStringLiteral("_Wt"), int(m.Tw));
    row.Set(prefix + QStringLiteral("_FT"), int(m.Tf));
    if (withCount) {
        row.Set(prefix + QStringLiteral("_Nh"), int(m.Count));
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

}  // namespace halvren::field_io
