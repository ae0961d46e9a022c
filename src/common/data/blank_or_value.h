#pragma once

#include <QString>

#include <variant>

namespace common {

// An input that may be left blank: nothing, a number, or the text the user typed (which may not be a
// number at all). The file stores it as a number, blank as 0.
class BlankOrValue {
public:
    BlankOrValue() = default;
    BlankOrValue(double number) : value_(number) {}  // NOLINT: a number is the usual content
    explicit BlankOrValue(const QString& text);

    static BlankOrValue Blank() { return {}; }

    bool IsBlank() const;
    // A number, or a text that reads as one whole number.
    bool IsNumeric() const;
    // The number (a text gives the number it begins with; blank gives 0).
    double Value() const;
    // What the input shows: "" for blank, the typed text, or the number in plain form.
    QString Text() const;

    bool operator==(const BlankOrValue& other) const = default;

private:
    std::variant<std::monostate, double, QString> value_;
};

}  // namespace common
