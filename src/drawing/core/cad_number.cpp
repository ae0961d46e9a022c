/*
 * Rounds and prints doubles by working on their 15 significant decimal digits instead of on binary
 * values. ToDecimal15 splits a value into sign, digits and point position, RoundDecimals cuts and
 * carries within the digits, and WriteDigits lays them out as plain text. Round5 parses the
 * rounded digits back into a double, while the two append functions add text to the caller's
 * buffer. Non-finite values are handed to the platform functions before any digits are taken.
 */
#include "drawing/core/cad_number.h"

#include "platform/vb/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace drawing {

namespace {

// value = 0.d1 d2 … dn × 10^pointPos; no leading or trailing zero digits; n = 0 for zero.
struct Decimal15 {
    bool negative = false;
    char digits[20] = {};
    int count = 0;
    int pointPos = 0;
};

Decimal15 ToDecimal15(double value)
{
    Decimal15 d;
    d.negative = std::signbit(value);
    if (value == 0.0)
        return d;
    char buf[48];
    // Precision 14 gives one digit before the point and 14 after it, 15 in all. 110 becomes
    // 1.10000000000000e+02, stored as digits "11" with pointPos 3.
    const auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const char* p = buf;
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            d.digits[d.count++] = *p;
    }
    int exponent = 0;
    if (p < result.ptr) {
        ++p;
        const bool negativeExponent = *p == '-';
        // from_chars does not accept a leading plus sign, so the sign is read by hand.
        if (*p == '-' || *p == '+')
            ++p;
        std::from_chars(p, result.ptr, exponent);
        if (negativeExponent)
            exponent = -exponent;
    }
    d.pointPos = exponent + 1;
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

// Keeps `decimals` places; ties to even or away from zero.
void RoundDecimals(Decimal15& d, int decimals, bool halfEven)
{
    // Number of leading digits that survive. It is negative when the value is below a tenth of the
    // last kept place, which can only round to zero.
    const int keep = d.pointPos + decimals;
    if (d.count == 0 || keep >= d.count)
        return;
    if (keep < 0) {
        d.count = 0;
        d.pointPos = 0;
        return;
    }
    bool up = false;
    const char first = d.digits[keep];
    if (first > '5') {
        up = true;
    } else if (first == '5') {
        const bool exactHalf = keep + 1 == d.count;
        // For ties to even at 5 places, 0.000015 goes up to 0.00002 because 1 is odd, and 0.000025
        // goes down to 0.00002. With no digit kept, the digit before counts as an even zero.
        up = !exactHalf || !halfEven || (keep > 0 && (d.digits[keep - 1] - '0') % 2 == 1);
    }
    d.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        // The carry ran past the first digit: 9.9996 at 3 places becomes digit "1" with pointPos
        // 2, which is 10.
        if (i < 0) {
            d.digits[0] = '1';
            d.count = 1;
            d.pointPos += 1;
        } else {
            d.digits[i] += 1;
        }
    }
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 0)
        d.pointPos = 0;
}

// Writes the digits into p; returns the end.
char* WriteDigits(char* p, const Decimal15& d, int fractionPlaces, bool trimFraction)
{
    if (d.pointPos <= 0) {
        *p++ = '0';
    } else {
        for (int i = 0; i < d.pointPos; ++i)
            *p++ = i < d.count ? d.digits[i] : '0';
    }
    const int available = d.count - d.pointPos;
    const int places = trimFraction ? std::max(available, 0) : fractionPlaces;
    if (places <= 0)
        return p;
    *p++ = '.';
    for (int k = 0; k < places; ++k) {
        // A negative index stands for a zero between the point and the first digit: 0.05 has digit
        // "5" and pointPos -1, so k = 0 writes 0 and k = 1 writes 5.
        const int i = d.pointPos + k;
        *p++ = i >= 0 && i < d.count ? d.digits[i] : '0';
    }
    return p;
}

// Large enough for any double in plain form (up to 309 integer digits and 340 fraction digits).
constexpr int kTextSize = 720;

}  // namespace

double Round5(double value)
{
    if (!std::isfinite(value))
        return platform::Round(value, 5);
    Decimal15 d = ToDecimal15(value);
    RoundDecimals(d, 5, true);
    if (d.count == 0)
        return d.negative ? -0.0 : 0.0;
    // Parsing "0.234568e1" yields the double nearest to 2.34568, which scaling by powers of ten
    // would not ensure.
    char buf[48];
    char* p = buf;
    *p++ = '0';
    *p++ = '.';
    for (int i = 0; i < d.count; ++i)
        *p++ = d.digits[i];
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof buf, d.pointPos).ptr;
    double result = 0.0;
    std::from_chars(buf, p, result);
    return d.negative ? -result : result;
}

void AppendFixed3(QByteArray& out, double value)
{
    if (!std::isfinite(value))
        platform::CheckedFinite(value);
    Decimal15 d = ToDecimal15(value);
    RoundDecimals(d, 3, false);
    char buf[kTextSize];
    char* p = buf;
    // The sign comes from the value before rounding, so -0.0001 prints as "-0.000", while negative
    // zero gets no sign.
    if (d.negative && value != 0.0)
        *p++ = '-';
    p = WriteDigits(p, d, 3, false);
    out.append(buf, p - buf);
}

void AppendPlain(QByteArray& out, double value)
{
    if (!std::isfinite(value))
        platform::CheckedFinite(value);
    const Decimal15 d = ToDecimal15(value);
    if (d.count == 0) {
        out += '0';
        return;
    }
    char buf[kTextSize];
    char* p = buf;
    if (d.negative)
        *p++ = '-';
    p = WriteDigits(p, d, 0, true);
    out.append(buf, p - buf);
}

}  // namespace drawing
