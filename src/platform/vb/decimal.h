#pragma once

#include <string>

namespace platform::detail {

// A double seen as the decimal number it prints as with 15 significant digits, the precision the
// runtime shows. Rounding on this form makes ties depend on the written value (2.5, 0.125, 2.675),
// not on the binary neighbour it happens to be stored as.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros; empty for zero
    int pointPos = 0;    // value = 0.digits × 10^pointPos

    bool IsZero() const { return digits.empty(); }
};

enum class TieRule { HalfEven, HalfAwayFromZero };

Decimal ToDecimal(double value, int significantDigits = 15);
// Rounded to the given number of decimals (may be negative: tens, hundreds …).
Decimal RoundDecimal(const Decimal& value, int decimals, TieRule rule);
// Rounded to the given number of significant digits.
Decimal RoundSignificant(const Decimal& value, int significantDigits, TieRule rule);
double ToDouble(const Decimal& value);

// Digits of the integer part ("" for 0) and exactly `count` digits of the fraction.
std::string IntegerDigits(const Decimal& value);
std::string FractionDigits(const Decimal& value, int count);

}  // namespace platform::detail
