/*
 * Turns numbers into text, either by a pattern or in the plain string form. Format picks a section
 * of the pattern by the sign of the value, and FormatSection scales and rounds the magnitude
 * before laying its digits over the section's tokens. Parsed patterns are kept in a cache per
 * thread. CStr and the two Append functions bypass patterns and write the digits of a Decimal
 * directly. Each public function refuses a value that is not finite before making digits of it,
 * because ToDecimal would turn it into zero.
 */
#include "platform/vb/format.h"

#include "platform/vb/decimal.h"
#include "platform/vb/numbers.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

using detail::Decimal;
using detail::TieRule;

namespace {

enum class Kind { Literal, Zero, Hash, Point, Comma, Percent, Exponent };

// One element of a parsed section. Neighbouring literal characters share a token, while each digit
// placeholder has its own, so placeholders can be counted and matched to digits one by one.
struct Token {
    Kind kind;
    QString text;  // literal text, or the exponent mark ("E+", "e-" …)
};

bool IsDigitToken(const Token& t)
{
    return t.kind == Kind::Zero || t.kind == Kind::Hash;
}

// Cuts the pattern at semicolons that are neither escaped nor quoted. Backslashes and quotes are
// copied through unchanged, since Tokenise still needs them to tell literal text from
// placeholders. There is always at least one section, even for an empty pattern.
std::vector<QString> SplitSections(const QString& pattern)
{
    std::vector<QString> sections(1);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        QChar c = pattern[i];
        if (c == u'\\' && i + 1 < pattern.size()) {
            sections.back() += c;
            sections.back() += pattern[++i];
        } else if (c == u'"') {
            qsizetype end = pattern.indexOf(u'"', i + 1);
            // A quote that is never closed runs to the end of the pattern, so semicolons after it
            // do not split.
            if (end < 0)
                end = pattern.size() - 1;
            sections.back() += pattern.mid(i, end - i + 1);
            i = end;
        } else if (c == u';') {
            sections.emplace_back();
        } else {
            sections.back() += c;
        }
    }
    return sections;
}

std::vector<Token> Tokenise(const QString& section)
{
    std::vector<Token> tokens;
    auto literal = [&tokens](const QString& text) {
        if (!tokens.empty() && tokens.back().kind == Kind::Literal)
            tokens.back().text += text;
        else
            tokens.push_back({Kind::Literal, text});
    };
    bool seenPoint = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        QChar c = section[i];
        if (c == u'\\') {
            // A backslash at the very end has nothing to escape and prints nothing.
            if (i + 1 < section.size())
                literal(QString(section[++i]));
        } else if (c == u'"') {
            qsizetype end = section.indexOf(u'"', i + 1);
            if (end < 0)
                end = section.size();
            literal(section.mid(i + 1, end - i - 1));
            i = end;
        } else if (c == u'0') {
            tokens.push_back({Kind::Zero, {}});
        } else if (c == u'#') {
            // Zero and Hash stay apart because only a Zero forces a digit to appear; both count as
            // places when rounding.
            tokens.push_back({Kind::Hash, {}});
        } else if (c == u'.' && !seenPoint) {
            // Only the first point is the decimal point; later ones fall through to the literal
            // branch.
            seenPoint = true;
            tokens.push_back({Kind::Point, {}});
        } else if (c == u',') {
            tokens.push_back({Kind::Comma, {}});
        } else if (c == u'%') {
            tokens.push_back({Kind::Percent, {}});
        } else if ((c == u'E' || c == u'e') && i + 2 < section.size() &&
                   (section[i + 1] == u'+' || section[i + 1] == u'-') &&
                   (section[i + 2] == u'0' || section[i + 2] == u'#')) {
            // E or e is an exponent mark only with a sign and a placeholder after it; otherwise it
            // is an ordinary letter. The token keeps both characters, as the letter's case and the
            // kind of sign decide the output. The placeholders that follow become tokens of their
            // own.
            tokens.push_back({Kind::Exponent, section.mid(i, 2)});
            ++i;
        } else {
            literal(QString(c));
        }
    }
    return tokens;
}

QString Latin(const std::string& s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QString GroupThousands(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A comma goes wherever a multiple of three digits remains: for "1234567" before index 1
        // and index 4, giving "1,234,567".
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

// Formats a non-negative magnitude with one section; `negativeSign` is put in front of the result.
QString FormatSection(double magnitude, const std::vector<Token>& tokens, bool negativeSign)
{
    // Where the parts of the number are.
    const auto count = static_cast<int>(tokens.size());
    int pointAt = -1, exponentAt = -1;
    for (int i = 0; i < count; ++i) {
        if (tokens[static_cast<std::size_t>(i)].kind == Kind::Point && pointAt < 0)
            pointAt = i;
        if (tokens[static_cast<std::size_t>(i)].kind == Kind::Exponent && exponentAt < 0)
            exponentAt = i;
    }
    // The integer part ends at the point, or else at the exponent mark, or else at the end of the
    // section.
    const int intEnd = pointAt >= 0 ? pointAt : (exponentAt >= 0 ? exponentAt : count);
    const int fracEnd = exponentAt >= 0 ? exponentAt : count;

    int intPlaces = 0, minInt = 0, firstDigit = -1, lastIntDigit = -1;
    bool anyDigit = false;
    for (int i = 0; i < count; ++i) {
        const Token& t = tokens[static_cast<std::size_t>(i)];
        if (IsDigitToken(t))
            anyDigit = true;
        if (i < intEnd && IsDigitToken(t)) {
            if (firstDigit < 0)
                firstDigit = i;
            lastIntDigit = i;
            ++intPlaces;
            if (t.kind == Kind::Zero && minInt == 0)
                minInt = intPlaces;  // counted from here to the point
        }
    }
    // Turns the position of the first 0 into the least number of integer digits, as every place to
    // its right must be filled too. In "#,##0" the 0 is the fourth of four places, so 4 - 4 + 1 =
    // 1; in "0#0" it is the first of three, so 3.
    if (minInt > 0)
        minInt = intPlaces - minInt + 1;

    bool grouping = false;
    int scale = 0;
    bool percent = false;
    for (int i = 0; i < count; ++i) {
        const Token& t = tokens[static_cast<std::size_t>(i)];
        if (t.kind == Kind::Percent)
            percent = true;
        if (t.kind != Kind::Comma || i >= intEnd)
            continue;
        // A comma's place decides its meaning. In "#,##0" it lies between digits and asks for
        // grouping; in "0,.0" it follows the last integer digit, so 12345 is divided by 1000 and
        // shows as 12.3. Commas right of the point were skipped above.
        if (i > lastIntDigit)
            ++scale;  // a comma after the last integer digit divides by 1000
        else if (i > firstDigit && firstDigit >= 0)
            grouping = true;
    }

    int fracPlaces = 0, minFrac = 0;
    for (int i = intEnd + 1; i < fracEnd; ++i) {
        const Token& t = tokens[static_cast<std::size_t>(i)];
        if (IsDigitToken(t)) {
            ++fracPlaces;
            // Ends up as the place of the last 0, since every digit before it must be shown:
            // "0.0##" has three places and a minimum of one.
            if (t.kind == Kind::Zero)
                minFrac = fracPlaces;
        }
    }

    // Without a placeholder the number itself is not shown: only literals, percent signs and the
    // minus sign come out.
    if (!anyDigit) {
        QString out;
        for (const Token& t : tokens)
            if (t.kind == Kind::Literal)
                out += t.text;
            else if (t.kind == Kind::Percent)
                out += u'%';
        return (negativeSign ? QStringLiteral("-") : QString()) + out;
    }

    // The factor is applied once, however many percent signs the section has, and before rounding,
    // so that the placeholders round the value as shown.
    if (percent)
        magnitude *= 100.0;
    for (int i = 0; i < scale; ++i)
        magnitude /= 1000.0;

    Decimal number = detail::ToDecimal(magnitude);
    QString exponentText;
    if (exponentAt >= 0) {
        const int lead = std::max(intPlaces, 1);
        int exponent = 0;
        if (!number.IsZero()) {
            // Rounding has to come before the exponent is taken, because a carry can lengthen the
            // number. With "0.00E+00", 9.996 rounds to 10.0, pointPos becomes 2, and the result is
            // 1.00E+01 rather than 10.00E+00.
            number = detail::RoundSignificant(number, lead + fracPlaces, TieRule::HalfAwayFromZero);
            exponent = number.pointPos - lead;
            number.pointPos = lead;
        }
        int expZeros = 0;
        for (int i = exponentAt + 1; i < count && IsDigitToken(tokens[static_cast<std::size_t>(i)]); ++i)
            if (tokens[static_cast<std::size_t>(i)].kind == Kind::Zero)
                ++expZeros;
        const QString mark = tokens[static_cast<std::size_t>(exponentAt)].text;
        QString digits = QString::number(std::abs(exponent)).rightJustified(expZeros, u'0');
        // A negative exponent shows its minus under either mark; a plus appears only when the
        // pattern says E+ or e+.
        QString sign = exponent < 0 ? QStringLiteral("-") : (mark[1] == u'+' ? QStringLiteral("+") : QString());
        exponentText = QString(mark[0]) + sign + digits;
    } else {
        number = detail::RoundDecimal(number, fracPlaces, TieRule::HalfAwayFromZero);
    }

    QString intDigits = Latin(detail::IntegerDigits(number));
    // Zero and values below one have no integer digits, so "0.00" shows "0.50" and "#.00" shows
    // ".50". Padding comes before grouping so that the added zeros are grouped as well: 12 with
    // "0,000" gives "0,012".
    if (intDigits.size() < minInt)
        intDigits = intDigits.rightJustified(minInt, u'0');
    if (grouping)
        intDigits = GroupThousands(intDigits);
    QString fracDigits = Latin(detail::FractionDigits(number, fracPlaces));
    // Drops trailing zeros that only # places asked for: 1.5 with "0.0##" has the fraction "500",
    // which shrinks to "5".
    while (fracDigits.size() > minFrac && fracDigits.endsWith(u'0'))
        fracDigits.chop(1);

    // Integer part: digits fill the placeholders from the right, the leftmost one takes what is left.
    QString intText;
    qsizetype remaining = intDigits.size();
    for (int i = intEnd - 1; i >= 0; --i) {
        const Token& t = tokens[static_cast<std::size_t>(i)];
        if (t.kind == Kind::Literal) {
            intText.prepend(t.text);
        } else if (t.kind == Kind::Percent) {
            intText.prepend(u'%');
        } else if (IsDigitToken(t)) {
            // With grouping the whole digit string, commas included, goes in at the first
            // placeholder and the others write nothing. Without it each placeholder takes one
            // digit, so literals keep their place: 12345 with "000-00" gives "123-45", and 1234567
            // gives "12345-67".
            if (i == firstDigit || grouping) {
                if (i == firstDigit) {
                    intText.prepend(intDigits.left(remaining));
                    remaining = 0;
                }
            } else if (remaining > 0) {
                intText.prepend(intDigits[--remaining]);
            }
        }
    }

    QString out = intText;
    qsizetype fracUsed = 0;
    for (int i = intEnd; i < count; ++i) {
        const Token& t = tokens[static_cast<std::size_t>(i)];
        switch (t.kind) {
        // The point is written even if no fraction digit follows, so 5 with "0.##" gives "5.".
        case Kind::Point: out += u'.'; break;
        case Kind::Literal: out += t.text; break;
        case Kind::Percent: out += u'%'; break;
        case Kind::Comma: break;
        case Kind::Exponent: out += exponentText; break;
        case Kind::Zero:
        case Kind::Hash:
            // Placeholders after the exponent mark lie beyond fracEnd and write nothing, as
            // exponentText already holds their digits.
            if (i < fracEnd && fracUsed < fracDigits.size())
                out += fracDigits[fracUsed++];
            break;
        }
    }
    return (negativeSign ? QStringLiteral("-") : QString()) + out;
}

// Writes the digits of `d` in fixed-point form, without sign: `places` fraction digits, or with a
// negative `places` all the fraction digits it has. Returns the end.
char* WriteFixed(char* p, const Decimal& d, int places)
{
    const auto count = static_cast<int>(d.digits.size());
    // The caller provides the room and rounds beforehand: digits past `places` are cut off, not
    // rounded. A value below one gets a single 0 before the point.
    if (d.pointPos <= 0) {
        *p++ = '0';
    } else {
        for (int i = 0; i < d.pointPos; ++i)
            *p++ = i < count ? d.digits[static_cast<std::size_t>(i)] : '0';
    }
    if (places < 0)
        places = std::max(count - d.pointPos, 0);
    if (places == 0)
        return p;
    *p++ = '.';
    for (int k = 0; k < places; ++k) {
        // An index outside the stored digits means a zero: 0.005 has pointPos -2, so the indexes
        // -2, -1 and 0 give "005".
        const int i = d.pointPos + k;
        *p++ = i >= 0 && i < count ? d.digits[static_cast<std::size_t>(i)] : '0';
    }
    return p;
}

// Appends the sign (when asked) and the digits of `d` to `out`.
void AppendDecimal(QByteArray& out, const Decimal& d, bool negativeSign, int places)
{
    const auto count = static_cast<int>(d.digits.size());
    const int fraction = places < 0 ? std::max(count - d.pointPos, 0) : places;
    const qsizetype start = out.size();
    // Makes room for the longest case, with the sign and the point inside the 3, so WriteFixed can
    // use a bare pointer; the unused tail is cut off at the end.
    out.resize(start + 3 + std::max(d.pointPos, 1) + fraction);
    char* p = out.data() + start;
    if (negativeSign)
        *p++ = '-';
    p = WriteFixed(p, d, places);
    out.truncate(p - out.constData());
}

// `empty` is judged on the written text, not on the tokens. A section left blank makes Format fall
// back to the first one, whereas a section holding just a pair of quotes is used and prints
// nothing.
struct Section {
    bool empty = true;  // nothing written between the semicolons
    std::vector<Token> tokens;
};
using Sections = std::vector<Section>;

// Reports format thousands of values with a handful of patterns: each is read once per thread.
const Sections& ParsedSections(const QString& pattern)
{
    // Being per thread, the cache needs no lock. The returned reference points into it, so it must
    // be used before the next call, which may insert or clear entries.
    thread_local QHash<QString, Sections> cache;
    auto found = cache.constFind(pattern);
    if (found != cache.constEnd())
        return *found;
    // Keeps patterns built at run time from piling up: past 256 entries everything is dropped and
    // parsed again when needed.
    if (cache.size() > 256)
        cache.clear();
    Sections sections;
    for (const QString& section : SplitSections(pattern))
        sections.push_back({section.isEmpty(), Tokenise(section)});
    return *cache.insert(pattern, std::move(sections));
}

QString NamedPattern(const QString& pattern)
{
    // The case is ignored only when matching the names; any other pattern is returned as given,
    // since the case of its literals and exponent mark shows in the output.
    const QString name = pattern.toLower();
    if (name == QLatin1String("fixed"))
        return QStringLiteral("0.00");
    if (name == QLatin1String("standard"))
        return QStringLiteral("#,##0.00");
    if (name == QLatin1String("percent"))
        return QStringLiteral("0.00%");
    if (name == QLatin1String("scientific"))
        return QStringLiteral("0.00E+00");
    return pattern;
}

}  // namespace

QString CStr(double value)
{
    CheckedFinite(value);
    Decimal d = detail::ToDecimal(value);
    if (d.IsZero())
        return QStringLiteral("0");
    // Up to 15 integer digits and down to 0.0001 the number is written out. 1E+15 has pointPos 16
    // and 0.00001 has pointPos -4, so both get an exponent.
    if (d.pointPos > 15 || d.pointPos < -3) {
        QString sign = d.negative ? QStringLiteral("-") : QString();
        QString digits = Latin(d.digits);
        int exponent = d.pointPos - 1;
        QString mantissa = digits.left(1);
        if (digits.size() > 1)
            mantissa += u'.' + digits.mid(1);
        return sign + mantissa + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
               QString::number(std::abs(exponent)).rightJustified(2, u'0');
    }
    QByteArray text;
    AppendDecimal(text, d, d.negative, -1);
    return QString::fromLatin1(text);
}

void AppendPlain(QByteArray& out, double value)
{
    CheckedFinite(value);
    const Decimal d = detail::ToDecimal(value);
    if (d.IsZero())
        out += '0';
    else
        AppendDecimal(out, d, d.negative, -1);
}

void AppendFixed(QByteArray& out, double value, int places)
{
    CheckedFinite(value);
    const Decimal d = detail::RoundDecimal(detail::ToDecimal(value), places, TieRule::HalfAwayFromZero);
    // The sign comes from the value before rounding, so -0.001 with two places gives "-0.00" as
    // Format does, while a negative zero gets no sign.
    AppendDecimal(out, d, std::signbit(value) && value != 0.0, places);
}

QString Format(double value, const QString& pattern)
{
    if (pattern.isEmpty())
        return CStr(value);
    CheckedFinite(value);
    const Sections& sections = ParsedSections(NamedPattern(pattern));
    // The section is chosen by the value before rounding: 0.001 uses the first section even if it
    // then shows as 0.00. With "0;(0);none", -5 gives "(5)" and 0 gives "none".
    const bool negative = std::signbit(value) && value != 0.0;
    if (negative && sections.size() >= 2 && !sections[1].empty)
        return FormatSection(-value, sections[1].tokens, false);
    if (value == 0.0 && sections.size() >= 3 && !sections[2].empty)
        return FormatSection(0.0, sections[2].tokens, false);
    return FormatSection(std::fabs(value), sections[0].tokens, negative);
}

}  // namespace platform
