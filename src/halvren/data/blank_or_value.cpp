/*
 * Holds an input that is blank, a number or typed text. Value() turns each state into a number,
 * and Text() turns it into what is shown.
 */
#include "halvren/data/blank_or_value.h"

namespace halvren {

namespace {

// The number a text begins with, as the file stores typed text (no number gives 0).
double LeadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    int end = 0;
    double best = 0;
    // Each longer prefix is tried and the last that parses wins, since a failure may be followed
    // by a success: "1e5 m" parses at "1", fails at "1e" and parses again at "1e5", giving 100000.
    for (int i = 1; i <= trimmed.size(); ++i) {
        bool ok = false;
        const double v = trimmed.left(i).toDouble(&ok);
        if (ok) {
            best = v;
            end = i;
        }
    }
    return end > 0 ? best : 0;
}

}  // namespace

BlankOrValue::BlankOrValue(const QString& text)
{
    // Text of spaces alone is not stored; other text keeps its outer spaces.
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
        bool ok = false;
        text->trimmed().toDouble(&ok);
        return ok;
    }
    return false;
}

double BlankOrValue::Value() const
{
    if (const auto* number = std::get_if<double>(&value_)) {
        return *number;
    }
    if (const auto* text = std::get_if<QString>(&value_)) {
        return LeadingNumber(*text);
    }
    return 0;
}

QString BlankOrValue::Text() const
{
    if (const auto* number = std::get_if<double>(&value_)) {
        return QString::number(*number, 'g', 15);
    }
    if (const auto* text = std::get_if<QString>(&value_)) {
        return *text;
    }
    return {};
}

}  // namespace halvren
