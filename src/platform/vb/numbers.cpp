/*
 * Supplies rounding, conversion from text, and arithmetic that raises numbered errors where plain
 * floating point would yield infinity or NaN. Most results go through CheckedFinite for that
 * purpose. Text is scanned by ReadRadix and ReadDecimal, which IsNumeric uses to judge a whole
 * string and Val to read as much of the start as makes a number. CInt and CLng build on Round and
 * so share its treatment of ties.
 */
#include "platform/vb/numbers.h"

#include "platform/vb/vb_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

double Round(double value, int decimals)
{
    // The upper limit matches the table below; 1e22 is also the largest power of ten that a double
    // holds exactly.
    if (decimals < 0 || decimals > 22)
        RaiseVbError(kErrInvalidCall);
    CheckedFinite(value);
    // Far from a tie the scaled product decides as the exact value does, and much faster; drawings round
    // every coordinate.
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double scale = kPow10[decimals];
    const double scaled = value * scale;
    // Below 1e9 the error of the product is far smaller than the 1e-5 margin, so it cannot move a
    // value across the tie. Within the margin the slow path decides: 2.5 to no decimals gives 2,
    // and 2.675, stored slightly below that, gives 2.67.
    if (std::fabs(scaled) < 1e9) {
        const double fraction = scaled - std::floor(scaled);
        if (std::fabs(fraction - 0.5) > 1e-5)
            return std::round(scaled) / scale;
    }
    // Near a tie: the exact binary value correctly rounded to the decimals, exact halves to even.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    double rounded = value;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}

namespace {

template <typename T>
T RoundToInteger(double value)
{
    if (!std::isfinite(value))
        RaiseVbError(kErrOverflow);
    // Rounding precedes the range check, so for 16 bits 32767.4 is accepted as 32767, while
    // 32767.5 goes to the even 32768 and overflows. The check must precede the cast, which is
    // undefined for a value that does not fit.
    double rounded = Round(value, 0);
    if (rounded < static_cast<double>(std::numeric_limits<T>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<T>::max()))
        RaiseVbError(kErrOverflow);
    return static_cast<T>(rounded);
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar(0x3000);
}

// Reads "&H…" / "&O…" at `pos`; the runtime gives 16-bit values for up to four hex digits, 32-bit beyond.
bool ReadRadix(const QString& text, qsizetype& pos, double& result)
{
    if (pos + 1 >= text.size() || text[pos] != u'&')
        return false;
    QChar kind = text[pos + 1].toUpper();
    int radix = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
    if (radix == 0)
        return false;
    qsizetype p = pos + 2;
    std::uint64_t magnitude = 0;
    int digits = 0;
    for (; p < text.size(); ++p) {
        if (IsBlank(text[p]))
            continue;
        int d = text[p].isDigit() && text[p].unicode() < 128 ? text[p].unicode() - u'0'
                : (radix == 16 && QStringLiteral("abcdef").contains(text[p].toLower()))
                    ? text[p].toLower().unicode() - u'a' + 10
                    : -1;
        if (d < 0 || d >= radix)
            break;
        magnitude = magnitude * static_cast<unsigned>(radix) + static_cast<unsigned>(d);
        ++digits;
        // Checked after every digit, so the 64-bit magnitude cannot wrap however long the text is.
        if (magnitude > 0xFFFFFFFFull)
            RaiseVbError(kErrOverflow);
    }
    // Short forms wrap as signed 16-bit numbers: &HFFFF is -1, but &H0FFFF has five digits and is
    // 65535. Octal goes by magnitude alone, so &O177777 is -1 too.
    if (magnitude <= 0xFFFF && (radix == 16 ? digits <= 4 : magnitude <= 0xFFFF))
        result = static_cast<std::int16_t>(static_cast<std::uint16_t>(magnitude));
    else
        result = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    pos = p;
    return true;
}

// Collects the characters of a decimal number from `pos`: sign, digits, point, exponent.
// With `skipBlanks` blanks inside the number are ignored, as Val does.
std::string ReadDecimal(const QString& text, qsizetype& pos, bool skipBlanks)
{
    std::string out;
    // Gives a null character at the end of the text, which matches none of the tests below and so
    // ends each loop without a separate bounds check.
    auto next = [&]() -> QChar {
        while (skipBlanks && pos < text.size() && IsBlank(text[pos]))
            ++pos;
        return pos < text.size() ? text[pos] : QChar();
    };
    auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    QChar c = next();
    if (c == u'+' || c == u'-') {
        out.push_back(static_cast<char>(c.unicode()));
        ++pos;
    }
    bool anyDigit = false;
    bool point = false;
    for (c = next(); isDigit(c) || (c == u'.' && !point); c = next()) {
        if (c == u'.')
            point = true;
        else
            anyDigit = true;
        out.push_back(static_cast<char>(c.unicode()));
        ++pos;
    }
    if (!anyDigit)
        return {};
    // Remembers where the mantissa ended. If no digit follows the exponent letter, the position
    // goes back: "12E" yields "12" with E unread, so Val gives 12 and IsNumeric says no.
    qsizetype save = pos;
    c = next();
    if (c == u'e' || c == u'E' || c == u'd' || c == u'D') {
        ++pos;
        // The letter d is rewritten as e, the form strtod understands: "12D3" becomes "12e3".
        std::string exponent = "e";
        c = next();
        if (c == u'+' || c == u'-') {
            exponent.push_back(static_cast<char>(c.unicode()));
            ++pos;
        }
        bool expDigits = false;
        for (c = next(); isDigit(c); c = next()) {
            exponent.push_back(static_cast<char>(c.unicode()));
            expDigits = true;
            ++pos;
        }
        if (expDigits)
            out += exponent;
        else
            pos = save;
    }
    return out;
}

double ParsedNumber(const std::string& digits)
{
    double value = std::strtod(digits.c_str(), nullptr);
    // strtod returns infinity for a number that is too large, which raises an overflow here.
    return CheckedFinite(value);
}

}  // namespace

std::int16_t CInt(double value)
{
    return RoundToInteger<std::int16_t>(value);
}

std::int32_t CLng(double value)
{
    return RoundToInteger<std::int32_t>(value);
}

bool IsNumeric(const QString& text)
{
    qsizetype pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    double radixValue = 0;
    bool ok = false;
    // ReadRadix raises an error when the digits exceed 32 bits; for this question that simply
    // means no.
    try {
        if (ReadRadix(text, pos, radixValue))
            ok = true;
        else
            ok = !ReadDecimal(text, pos, false).empty();
    } catch (const VbError&) {
        return false;
    }
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    // Everything up to the trailing blanks must have been read, so "12abc" fails. The size of a
    // decimal is not tested: "1e999" passes here and overflows in CDbl.
    return ok && pos == text.size();
}

double CDbl(const QString& text)
{
    if (!IsNumeric(text))
        RaiseVbError(kErrTypeMismatch);
    // Val ignores whatever follows the number, so the check above is what makes CDbl strict.
    return Val(text);
}

double Int(double value)
{
    // Rounds towards minus infinity, so -2.5 gives -3 where Fix gives -2.
    return std::floor(value);
}

double Fix(double value)
{
    return std::trunc(value);
}

double Val(const QString& text)
{
    qsizetype pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    double radixValue = 0;
    if (ReadRadix(text, pos, radixValue))
        return radixValue;
    // Blanks inside the number are skipped, so "1 2 3" reads as 123. Text that does not start with
    // a number gives 0 instead of an error.
    std::string digits = ReadDecimal(text, pos, true);
    return digits.empty() ? 0.0 : ParsedNumber(digits);
}

double CheckedFinite(double value)
{
    if (!std::isfinite(value))
        RaiseVbError(kErrOverflow);
    return value;
}

double CheckedDivide(double numerator, double denominator)
{
    // Zero or NaN over zero counts as an overflow; any other numerator over zero is a division by
    // zero.
    if (denominator == 0.0)
        RaiseVbError(numerator == 0.0 || std::isnan(numerator) ? kErrOverflow : kErrDivisionByZero);
    return CheckedFinite(numerator / denominator);
}

double RealMod(double value, double divisor)
{
    if (divisor == 0.0)
        RaiseVbError(kErrDivisionByZero);
    // Works on reals without rounding them first, and the result takes the sign of the value: -7
    // by 3 gives -1, 7.5 by 2 gives 1.5.
    return CheckedFinite(std::fmod(CheckedFinite(value), divisor));
}

double Sqr(double value)
{
    // NaN passes this comparison and is caught as an overflow by CheckedFinite.
    if (value < 0.0)
        RaiseVbError(kErrInvalidCall);
    return CheckedFinite(std::sqrt(value));
}

double Log(double value)
{
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(value > 0.0))
        RaiseVbError(kErrInvalidCall);
    return CheckedFinite(std::log(value));
}

double Power(double base, double exponent)
{
    double result = std::pow(base, exponent);
    // pow yields NaN for a negative base with a fractional exponent, such as -8 to the power 0.5.
    if (std::isnan(result))
        RaiseVbError(kErrInvalidCall);
    // Zero to a negative power comes out infinite, so this test has to stand before CheckedFinite,
    // which would report an overflow instead.
    if (base == 0.0 && exponent < 0.0)
        RaiseVbError(kErrInvalidCall);
    return CheckedFinite(result);
}

double PiTimes(double value)
{
    return kPi * value;
}

double DegToRad(double degrees)
{
    return degrees * kPi / 180.0;
}

double RadToDeg(double radians)
{
    return radians * 180.0 / kPi;
}

namespace {

// Values computed as ±1 come out a few ulps beyond it; those are taken as ±1.
double CheckedUnit(double value)
{
    constexpr double kTolerance = 1e-12;
    // The negated comparison refuses NaN as well. 1 + 1e-13 is let through and clamped to 1, since
    // asin and acos return NaN for anything beyond it.
    if (!(std::fabs(value) <= 1.0 + kTolerance))
        RaiseVbError(kErrInvalidCall);
    return std::clamp(value, -1.0, 1.0);
}

}  // namespace

double ArcSin(double value)
{
    return std::asin(CheckedUnit(value));
}

double ArcCos(double value)
{
    return std::acos(CheckedUnit(value));
}

double ArrayMax(const std::vector<double>& values)
{
    // An empty list has no element to point at, so dereferencing the result of max_element would
    // be undefined.
    if (values.empty())
        RaiseVbError(kErrSubscript);
    return *std::max_element(values.begin(), values.end());
}

double ArrayMin(const std::vector<double>& values)
{
    if (values.empty())
        RaiseVbError(kErrSubscript);
    return *std::min_element(values.begin(), values.end());
}

}  // namespace platform
