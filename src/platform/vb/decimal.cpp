#include "platform/vb/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform::detail {

namespace {

// Each leading zero removed lowers pointPos by one, which keeps the value: "007" with pointPos 3
// becomes "7" with pointPos 1. Trailing zeros carry no weight and simply go. The sign is left
// alone, so a negative zero survives.
void Normalise(Decimal& d)
{
    std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.pointPos = 0;
        return;
    }
    d.digits.erase(0, first);
    d.pointPos -= static_cast<int>(first);
    std::size_t last = d.digits.find_last_not_of('0');
    d.digits.erase(last + 1);
}

// Keeps `keep` leading digits of the mantissa, rounding the rest away.
Decimal RoundKeeping(const Decimal& value, int keep, TieRule rule)
{
    if (value.IsZero() || keep >= static_cast<int>(value.digits.size()))
        return value;
    Decimal result = value;
    // With a negative count the value is below a tenth of the rounding unit, so it becomes zero
    // under either rule: 0.004 to one decimal has pointPos -2 and keep -1.
    if (keep < 0) {
        result.digits.clear();
        Normalise(result);
        return result;
    }
    const std::string rest = value.digits.substr(static_cast<std::size_t>(keep));
    std::string head = value.digits.substr(0, static_cast<std::size_t>(keep));
    bool up = false;
    if (rest[0] > '5') {
        up = true;
    } else if (rest[0] == '5') {
        // A tie needs a 5 followed by nothing but zeros. Under HalfEven an empty head counts as an
        // even zero, so 0.5 goes to 0 while 1.5 goes to 2.
        bool exactHalf = rest.find_first_not_of('0', 1) == std::string::npos;
        if (!exactHalf || rule == TieRule::HalfAwayFromZero)
            up = true;
        else
            up = !head.empty() && ((head.back() - '0') % 2 == 1);
    }
    if (up) {
        int i = static_cast<int>(head.size()) - 1;
        while (i >= 0 && head[static_cast<std::size_t>(i)] == '9') {
            head[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // The carry ran through every kept digit, or none was kept. For 9.96 to one decimal, "99"
        // becomes "00", then "100" with pointPos 2, which is 10.
        if (i < 0) {
            head.insert(head.begin(), '1');
            result.pointPos += 1;
        } else {
            head[static_cast<std::size_t>(i)] += 1;
        }
    }
    result.digits = head;
    Normalise(result);
    if (result.IsZero())
        result.negative = value.negative;
    return result;
}

}  // namespace

Decimal ToDecimal(double value, int significantDigits)
{
    Decimal d;
    // Infinities and NaN also come back as zero, so callers that must reject them have to check
    // beforehand.
    if (value == 0.0 || !std::isfinite(value)) {
        d.negative = std::signbit(value);
        return d;
    }
    // to_chars gives the same correctly rounded digits as printf's %e, without its locale and parsing cost.
    char buf[64];
    const auto written =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significantDigits - 1);
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    d.digits.reserve(static_cast<std::size_t>(significantDigits));
    for (; p < written.ptr && *p != 'e'; ++p) {
        if (*p != '.')
            d.digits.push_back(*p);
    }
    int exponent = 0;
    if (p < written.ptr) {
        ++p;
        const bool negativeExponent = *p == '-';
        // from_chars does not accept a leading plus, so the sign is stepped over and applied by
        // hand.
        if (*p == '-' || *p == '+')
            ++p;
        std::from_chars(p, written.ptr, exponent);
        if (negativeExponent)
            exponent = -exponent;
    }
    // The printed form has one digit before the point and this one has none, hence the extra one:
    // 12.5 prints as 1.25e+01 and is kept as "125" with pointPos 2.
    d.pointPos = exponent + 1;
    Normalise(d);
    return d;
}

Decimal RoundDecimal(const Decimal& value, int decimals, TieRule rule)
{
    // pointPos digits stand before the point, so 2.675 to two decimals keeps 1 + 2 = 3 digits, and
    // 1234 to -2 decimals keeps 4 - 2 = 2, giving 1200.
    return RoundKeeping(value, value.pointPos + decimals, rule);
}

Decimal RoundSignificant(const Decimal& value, int significantDigits, TieRule rule)
{
    return RoundKeeping(value, significantDigits, rule);
}

double ToDouble(const Decimal& value)
{
    if (value.IsZero())
        return value.negative ? -0.0 : 0.0;
    std::string text;
    text.reserve(value.digits.size() + 16);
    text += value.negative ? "-0." : "0.";
    text += value.digits;
    text += 'e';
    char exponent[16];
    text.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, value.pointPos).ptr);
    double result = 0.0;
    if (std::from_chars(text.data(), text.data() + text.size(), result).ec != std::errc())
        result = std::strtod(text.c_str(), nullptr);  // beyond the range: strtod's infinity or zero
    return result;
}

std::string IntegerDigits(const Decimal& value)
{
    if (value.IsZero() || value.pointPos <= 0)
        return {};
    const auto size = static_cast<int>(value.digits.size());
    // Zeros that Normalise stripped are put back: 1200 is stored as "12" with pointPos 4.
    if (value.pointPos >= size)
        return value.digits + std::string(static_cast<std::size_t>(value.pointPos - size), '0');
    return value.digits.substr(0, static_cast<std::size_t>(value.pointPos));
}

std::string FractionDigits(const Decimal& value, int count)
{
    std::string fraction;
    if (!value.IsZero()) {
        // A negative pointPos stands for zeros right after the point: 0.005 is "5" with pointPos
        // -2, giving "00" and then "5".
        if (value.pointPos < 0)
            fraction.assign(static_cast<std::size_t>(-value.pointPos), '0');
        if (value.pointPos < static_cast<int>(value.digits.size()))
            fraction += value.digits.substr(static_cast<std::size_t>(std::max(value.pointPos, 0)));
    }
    // Pads with zeros or cuts off without rounding, so the value has to be rounded to `count`
    // decimals beforehand.
    fraction.resize(static_cast<std::size_t>(count), '0');
    return fraction;
}

}  // namespace platform::detail
