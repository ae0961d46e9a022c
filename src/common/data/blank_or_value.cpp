/*
 * Answers questions about an input by looking at which of the three kinds the variant holds. The
 * kind counts in comparisons too: the number 5 and the text "5" are not equal.
 */
#include "common/data/blank_or_value.h"

#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

namespace common {

BlankOrValue::BlankOrValue(const QString& text)
{
    // Text of blanks alone stays blank; other text is kept untrimmed, just as typed.
    if (!text.trimmed().isEmpty()) {
        value_ = text;
    }
}

bool BlankOrValue::IsBlank() const
{
    return std::holds_alternative<std::monostate>(value_);
}

bool BlankOrValue::IsNumeric() const
{
    if (std::holds_alternative<double>(value_)) {
        return true;
    }
    if (const auto* text = std::get_if<QString>(&value_)) {
        return platform::IsNumeric(*text);
    }
    return false;
}

double BlankOrValue::Value() const
{
    if (const auto* number = std::get_if<double>(&value_)) {
        return *number;
    }
    if (const auto* text = std::get_if<QString>(&value_)) {
        return platform::Val(*text);
    }
    // Blank and a real 0 give the same value here; only IsBlank tells them apart.
    return 0;
}

QString BlankOrValue::Text() const
{
    if (const auto* number = std::get_if<double>(&value_)) {
        return platform::CStr(*number);
    }
    if (const auto* text = std::get_if<QString>(&value_)) {
        return *text;
    }
    return {};
}

}  // namespace common
