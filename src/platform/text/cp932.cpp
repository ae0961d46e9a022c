/*
 * Converts between Unicode text and code page 932 bytes with two arrays of 65536 entries, one for
 * each direction. TableOf spreads the generated pairs over them at compile time, so a conversion
 * is a single index operation and 0 marks a missing entry. Encoding goes through Cp932Code, which
 * first unifies look-alike characters with Normalised; the length and double-byte queries use it
 * too and so follow what ToCp932 writes. Neither direction stops at input it cannot convert: a
 * substitute goes into the output and Note counts it.
 */
#include "platform/text/cp932.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The included tables are arrays of this type, so it has to be declared before them.
struct CodePair {
    std::uint16_t from;
    std::uint16_t to;
};

#include "cp932_tables.inc"

// A table over the whole BMP from the pairs it holds; 0 where there is none.
template <std::size_t N>
constexpr std::array<std::uint16_t, 0x10000> TableOf(const CodePair (&pairs)[N])
{
    std::array<std::uint16_t, 0x10000> table{};
    for (const CodePair& pair : pairs)
        table[pair.from] = pair.to;
    return table;
}

// Both directions, made by the compiler from glibc's converter's answers (make_cp932_tables): no run
// converts a character to build them, and the pages of a table are read only when a character needs them.
constexpr std::array<std::uint16_t, 0x10000> kEncode = TableOf(kEncodePairs);  // 0 = no form (U+0000 apart)
constexpr std::array<std::uint16_t, 0x10000> kDecode = TableOf(kDecodePairs);  // by code; 0 = not a character

char32_t Normalised(char32_t c)
{
    switch (c) {
    case 0x301C: return 0xFF5E;  // 〜 → ～
    case 0x2016: return 0x2225;  // ‖ → ∥
    case 0x2212: return 0xFF0D;  // − → －
    case 0x00A2: return 0xFFE0;  // ¢ → ￠
    case 0x00A3: return 0xFFE1;  // £ → ￡
    case 0x00AC: return 0xFFE2;  // ¬ → ￢
    case 0x2014: return 0x2015;  // — → ―
    default: return c;
    }
}

bool IsLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Trail bytes overlap ASCII: 表 is 0x95 0x5C, and 0x5C alone is a backslash. Bytes must therefore
// be read from the start, never searched one by one.
bool IsTrailByte(unsigned char b)
{
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// Calls f(codePoint, index) for each character; a lone surrogate counts as U+FFFD.
template <typename F>
void ForEachCodePoint(const QString& text, F f)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // The index passed on is that of the high half, counted in UTF-16 units.
            f(QChar::surrogateToUcs4(c, text[i + 1]), i);
            ++i;
        } else {
            f(c.isSurrogate() ? kReplacement : char32_t{c.unicode()}, i);
        }
    }
}

void Note(Cp932Report* report, qsizetype index)
{
    if (!report)
        return;
    // Only the first replacement sets the index. Nothing here resets the report, so one passed to
    // several calls adds up their counts.
    if (report->replaced++ == 0)
        report->firstIndex = index;
}

}  // namespace

int Cp932Code(char32_t character)
{
    // 0 means "no entry" in the table, so U+0000 has to be answered before the lookup.
    if (character == 0)
        return 0;
    if (character > 0xFFFF)
        return -1;
    // For example U+301C is normalised to U+FF5E, whose code is 0x8160.
    std::uint16_t code = kEncode[Normalised(character)];
    return code == 0 ? -1 : code;
}

QByteArray ToCp932(const QString& text, Cp932Report* report)
{
    QByteArray out;
    // A UTF-16 unit gives two bytes at most, so this is always enough.
    out.reserve(text.size() * 2);
    ForEachCodePoint(text, [&](char32_t c, qsizetype index) {
        int code = Cp932Code(c);
        if (code < 0) {
            Note(report, index);
            out.append('?');
        } else if (code < 0x100) {
            out.append(static_cast<char>(code));
        } else {
            out.append(static_cast<char>(code >> 8));
            out.append(static_cast<char>(code & 0xFF));
        }
    });
    return out;
}

QString FromCp932(const QByteArray& bytes, Cp932Report* report)
{
    QString out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0) {
            out.append(QChar(0));
            continue;
        }
        if (IsLeadByte(b)) {
            // A well-formed pair is consumed whole, even when it has no character. Otherwise only
            // the lead byte is replaced and the next byte is read on its own: 0x81 0x20 gives
            // U+FFFD and a space.
            if (i + 1 < bytes.size() && IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
                std::uint16_t u = kDecode[static_cast<std::size_t>(b << 8 | static_cast<unsigned char>(bytes[i + 1]))];
                if (u == 0)
                    Note(report, i);
                out.append(QChar(u == 0 ? static_cast<char16_t>(kReplacement) : u));
                ++i;
            } else {
                Note(report, i);
                out.append(QChar(static_cast<char16_t>(kReplacement)));
            }
            continue;
        }
        std::uint16_t u = kDecode[b];
        if (u == 0)
            Note(report, i);
        out.append(QChar(u == 0 ? static_cast<char16_t>(kReplacement) : u));
    }
    return out;
}

// Each replacement is one unit for one unit, so length and indexes stay the same; surrogate halves
// pass through unchanged.
QString NormaliseForCp932(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        c = QChar(static_cast<char16_t>(Normalised(c.unicode())));
    return out;
}

bool HasDoubleByteChar(const QString& text)
{
    bool found = false;
    ForEachCodePoint(text, [&found](char32_t c, qsizetype) { found = found || Cp932Code(c) >= 0x100; });
    return found;
}

int Cp932ByteLength(const QString& text)
{
    int length = 0;
    ForEachCodePoint(text,
                     [&length](char32_t c, qsizetype) { length += c < 0x80 ? 1 : (Cp932Code(c) >= 0x100 ? 2 : 1); });
    return length;
}

bool IsUserDefinedChar(char32_t character)
{
    // The range holds 1880 characters: ten lead bytes, 0xF0 to 0xF9, with 188 trail bytes each. An
    // overload for QChar in the symbol font code tests a narrower range, and the argument type
    // decides which one is called.
    return character >= 0xE000 && character <= 0xE757;
}

}  // namespace platform
