/*
 * Reads single columns of a stored row as optionals or trimmed text and builds the stored form of
 * a text; the field-list templates call one reader per member, chosen by its type.
 */
#include "common/data/record_fields.h"

#include "common/data/field_io.h"

namespace common {

std::optional<double> OptionalNumber(const field_io::StoredRow& row, const QString& column)
{
    return field_io::Number(row, column);
}

std::optional<std::int16_t> OptionalWhole(const field_io::StoredRow& row, const QString& column)
{
    // The limits are those of std::int16_t, so the cast below cannot change the value.
    const auto v = field_io::Whole(row, column, -32768, 32767);
    return v ? std::optional<std::int16_t>(static_cast<std::int16_t>(*v)) : std::nullopt;
}

std::optional<bool> OptionalFlag(const field_io::StoredRow& row, const QString& column)
{
    const auto n = field_io::Number(row, column);
    return n ? std::optional<bool>(*n != 0) : std::nullopt;
}

QString TrimTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' '))) {
        text.chop(1);
    }
    return text;
}

QString StoredText(const field_io::StoredRow& row, const QString& column)
{
    QString text;
    field_io::Read(row, column, text);
    return TrimTrailingBlanks(text);
}

QString TextToStore(const QString& text, bool trimFirst)
{
    // An empty text becomes one blank, which StoredText reads back as empty.
    return (trimFirst ? TrimTrailingBlanks(text) : text) + QLatin1Char(' ');
}

}  // namespace common
