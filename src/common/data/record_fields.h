#pragma once

// A record's stored fields described once, as (column, member) pairs, so that one routine reads a row
// into the record and one writes it back. A Null (or missing) column reads as an empty optional and an
// empty optional writes Null, so Null survives a read and a write. Texts follow the rule of the input
// tables: stored with one blank appended (never an empty string), read with trailing blanks removed.

#include "common/data/field_io.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <variant>

namespace common {

template <class R>
struct RecordField {
    using Number = std::optional<double> R::*;
    using Whole = std::optional<std::int16_t> R::*;
    using Flag = std::optional<bool> R::*;
    using Text = QString R::*;

    QString column;
    std::variant<Number, Whole, Flag, Text> member;
    // Texts only: trailing blanks are removed before the one blank is appended.
    bool trimBeforeStore = false;
};

// A refused value (see field_io) reads as empty and is noted.
std::optional<double> OptionalNumber(const field_io::StoredRow& row, const QString& column);
std::optional<std::int16_t> OptionalWhole(const field_io::StoredRow& row, const QString& column);
std::optional<bool> OptionalFlag(const field_io::StoredRow& row, const QString& column);
// The stored text without its trailing blanks; Null reads as empty.
QString StoredText(const field_io::StoredRow& row, const QString& column);
// The value a text is stored as: the text (trailing blanks removed first when asked) and one blank.
QString TextToStore(const QString& text, bool trimFirst);
QString TrimTrailingBlanks(QString text);

template <class T>
QVariant OptionalValue(const std::optional<T>& v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}

template <class R>
void ReadFields(const field_io::StoredRow& row, const QList<RecordField<R>>& fields, R& record)
{
    for (const RecordField<R>& f : fields) {
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (std::is_same_v<M, typename RecordField<R>::Number>) {
                    record.*member = OptionalNumber(row, f.column);
                } else if constexpr (std::is_same_v<M, typename RecordField<R>::Whole>) {
                    record.*member = OptionalWhole(row, f.column);
                } else if constexpr (std::is_same_v<M, typename RecordField<R>::Flag>) {
                    record.*member = OptionalFlag(row, f.column);
                } else {
                    record.*member = StoredText(row, f.column);
                }
            },
            f.member);
    }
}

template <class R>
platform::DbRecord FieldValues(const QList<RecordField<R>>& fields, const R& record)
{
    platform::DbRecord row;
    for (const RecordField<R>& f : fields) {
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (std::is_same_v<M, typename RecordField<R>::Text>) {
                    row.Set(f.column, TextToStore(record.*member, f.trimBeforeStore));
                } else if constexpr (std::is_same_v<M, typename RecordField<R>::Whole>) {
                    const auto& v = record.*member;
                    row.Set(f.column, v ? QVariant(int(*v)) : QVariant());
                } else {
                    row.Set(f.column, OptionalValue(record.*member));
                }
            },
            f.member);
    }
    return row;
}

// The same for records of plain members: a missing column or Null leaves the member as it was, texts are
// stored as they are, dates as ISO text (an invalid date as Null).
template <class R>
struct StoredField {
    const char* column;
    std::variant<double R::*, std::int16_t R::*, bool R::*, QString R::*, QDateTime R::*> member;
};

template <class R>
void ReadStoredFields(const field_io::StoredRow& row, const QList<StoredField<R>>& fields, R& record)
{
    for (const StoredField<R>& f : fields) {
        const QString column = QString::fromLatin1(f.column);
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), QDateTime R::*>) {
                    QString text;
                    field_io::Read(row, column, text);
                    record.*member = QDateTime::fromString(text, Qt::ISODate);
                } else {
                    field_io::Read(row, column, record.*member);
                }
            },
            f.member);
    }
}

template <class R>
void SetStoredFields(platform::DbRecord& row, const QList<StoredField<R>>& fields, const R& record)
{
    for (const StoredField<R>& f : fields) {
        const QString column = QString::fromLatin1(f.column);
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (std::is_same_v<M, QDateTime R::*>) {
                    const QDateTime& date = record.*member;
                    row.Set(column, date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant());
                } else if constexpr (std::is_same_v<M, std::int16_t R::*>) {
                    row.Set(column, int(record.*member));
                } else {
                    row.Set(column, record.*member);
                }
            },
            f.member);
    }
}

}  // namespace common
