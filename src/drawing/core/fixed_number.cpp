#include "drawing/core/fixed_number.h"

#include "platform/vb/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace drawing {

namespace {

// The significant digits of a positive finite value as printed with 15 significant digits, without
// trailing zeros; value = 0.digits × 10^pointPos.
struct Digits {
    char digits[24];
    int count = 0;
    int pointPos = 0;
};

// Reads "d.ddde±x" from to_chars. Returns the number of mantissa digits.
int ReadScientific(const char* begin, const char* end, Digits& d)
{
    int count = 0;
    const char* p = begin;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.' && count < static_cast<int>(sizeof d.digits))
            d.digits[count++] = *p;
        else if (*p != '.')
            ++count;
    }
    int exponent = 0;
    if (p < end) {
        ++p;
        const bool negative = *p == '-';
        if (*p == '-' || *p == '+')
            ++p;
        std::from_chars(p, end, exponent);
        if (negative)
            exponent = -exponent;
    }
    d.pointPos = exponent + 1;
    return count;
}

Digits FifteenDigits(double magnitude)
{
    Digits d;
    char buf[40];
    // The shortest form that reads back is the 15-digit one whenever it has 15 digits or fewer: no
    // other 15-digit decimal lies within half a unit of the last place. Longer ones are printed again.
    auto written = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    int count = ReadScientific(buf, written.ptr, d);
    if (count > 15) {
        written = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
        count = ReadScientific(buf, written.ptr, d);
    }
    while (count > 0 && d.digits[count - 1] == '0')
        --count;
    d.count = count;
    return d;
}

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// Writes n hundred-thousandths with `places` decimals, half away from zero.
char* WriteHundredThousandths(char* out, std::uint64_t n, int places)
{
    std::uint64_t units = n;
    int decimals = 5;
    if (places < 5) {
        const std::uint64_t step = kPowersOfTen[5 - places];
        units = n / step + (n % step * 2 >= step ? 1 : 0);
        decimals = places;
    }
    const std::uint64_t scale = kPowersOfTen[decimals];
    out = std::to_chars(out, out + 20, units / scale).ptr;
    if (places == 0)
        return out;
    *out++ = '.';
    std::uint64_t fraction = units % scale;
    for (int i = decimals - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    out += decimals;
    for (int i = decimals; i < places; ++i)
        *out++ = '0';
    return out;
}

}  // namespace

int FixedNumberRoom(double value, int places)
{
    const double magnitude = std::fabs(value);
    if (magnitude < 1e15)
        return 18 + places;
    // Up to 309 integer digits and the carry of rounding.
    return 312 + places;
}

char* WriteFixedNumber(char* out, double value, int places)
{
    platform::CheckedFinite(value);
    if (std::signbit(value) && value != 0.0)
        *out++ = '-';
    // The drawings round their coordinates to five decimals. When a value reads back from its
    // hundred-thousandths, that decimal is the one it prints as with 15 digits (see FifteenDigits), and
    // whole numbers do the rounding.
    const double magnitude = std::fabs(value);
    if (magnitude < 1e9) {
        const double scaled = std::nearbyint(magnitude * 1e5);
        if (scaled / 1e5 == magnitude)
            return WriteHundredThousandths(out, static_cast<std::uint64_t>(scaled), places);
    }
    Digits d;
    if (value != 0.0)
        d = FifteenDigits(magnitude);
    // Half away from zero: the first dropped digit alone decides.
    const int keep = d.pointPos + places;
    if (keep < 0) {
        d.count = 0;
    } else if (keep < d.count) {
        const bool up = d.digits[keep] >= '5';
        d.count = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d.digits[i] == '9')
                --i;
            if (i < 0) {
                d.digits[0] = '1';
                d.count = 1;
                d.pointPos += 1;
            } else {
                d.digits[i] += 1;
                d.count = i + 1;
            }
        }
    }
    if (d.count == 0)
        d.pointPos = 0;

    if (d.pointPos <= 0) {
        *out++ = '0';
    } else {
        const int lead = std::min(d.pointPos, d.count);
        std::memcpy(out, d.digits, static_cast<std::size_t>(lead));
        out += lead;
        for (int i = lead; i < d.pointPos; ++i)
            *out++ = '0';
    }
    if (places == 0)
        return out;
    *out++ = '.';
    for (int k = 0; k < places; ++k) {
        const int i = d.pointPos + k;
        *out++ = i >= 0 && i < d.count ? d.digits[i] : '0';
    }
    return out;
}

}  // namespace drawing
