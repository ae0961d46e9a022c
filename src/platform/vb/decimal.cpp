#include "platform/vb/decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform::detail {

namespace {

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
    if (value == 0.0 || !std::isfinite(value)) {
        d.negative = std::signbit(value);
        return d;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, value);
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    while (*p && *p != 'e') {
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
        ++p;
    }
    int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    d.pointPos = exponent + 1;
    Normalise(d);
    return d;
}

Decimal RoundDecimal(const Decimal& value, int decimals, TieRule rule)
{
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
    std::string text = (value.negative ? "-0." : "0.") + value.digits + "e" + std::to_string(value.pointPos);
    return std::strtod(text.c_str(), nullptr);
}

std::string IntegerDigits(const Decimal& value)
{
    if (value.IsZero() || value.pointPos <= 0)
        return {};
    const auto size = static_cast<int>(value.digits.size());
    if (value.pointPos >= size)
        return value.digits + std::string(static_cast<std::size_t>(value.pointPos - size), '0');
    return value.digits.substr(0, static_cast<std::size_t>(value.pointPos));
}

std::string FractionDigits(const Decimal& value, int count)
{
    std::string fraction;
    if (!value.IsZero()) {
        if (value.pointPos < 0)
            fraction.assign(static_cast<std::size_t>(-value.pointPos), '0');
        if (value.pointPos < static_cast<int>(value.digits.size()))
            fraction += value.digits.substr(static_cast<std::size_t>(std::max(value.pointPos, 0)));
    }
    fraction.resize(static_cast<std::size_t>(count), '0');
    return fraction;
}

}  // namespace platform::detail
