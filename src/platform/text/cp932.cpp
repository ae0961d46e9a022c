#include "platform/text/cp932.h"

#include <array>
#include <cerrno>
#include <iconv.h>
#include <memory>
#include <stdexcept>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Both directions for the whole BMP, filled once from glibc's "CP932" converter.
struct Tables {
    std::array<std::uint16_t, 0x10000> encode{};  // 0 = no form (U+0000 is handled apart)
    std::array<std::uint16_t, 0x10000> decode{};  // by code; 0 = not a character

    Tables()
    {
        iconv_t toCp = iconv_open("CP932", "UTF-16LE");
        iconv_t fromCp = iconv_open("UTF-16LE", "CP932");
        if (toCp == reinterpret_cast<iconv_t>(-1) || fromCp == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv lacks the CP932 converter");
        for (std::uint32_t u = 1; u < 0x10000; ++u) {
            if (u >= 0xD800 && u <= 0xDFFF)
                continue;
            char in[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
            char out[4];
            char* inPtr = in;
            char* outPtr = out;
            std::size_t inLeft = 2, outLeft = sizeof out;
            iconv(toCp, nullptr, nullptr, nullptr, nullptr);
            if (iconv(toCp, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
                continue;
            std::size_t n = sizeof out - outLeft;
            auto b0 = static_cast<unsigned char>(out[0]);
            if (n == 1)
                encode[u] = b0;
            else if (n == 2)
                encode[u] = static_cast<std::uint16_t>(b0 << 8 | static_cast<unsigned char>(out[1]));
        }
        for (std::uint32_t code = 1; code < 0x10000; ++code) {
            if (code >= 0x100 && (code & 0xFF) < 0x40)
                continue;
            char in[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
            char* inPtr = code < 0x100 ? in + 1 : in;
            std::size_t inLeft = code < 0x100 ? 1 : 2;
            char out[8];
            char* outPtr = out;
            std::size_t outLeft = sizeof out;
            iconv(fromCp, nullptr, nullptr, nullptr, nullptr);
            if (iconv(fromCp, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
                sizeof out - outLeft != 2)
                continue;
            decode[code] = static_cast<std::uint16_t>(static_cast<unsigned char>(out[0]) |
                                                      static_cast<unsigned char>(out[1]) << 8);
        }
        iconv_close(toCp);
        iconv_close(fromCp);
    }
};

const Tables& Cp932Tables()
{
    static const Tables tables;
    return tables;
}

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
    if (report->replaced++ == 0)
        report->firstIndex = index;
}

}  // namespace

int Cp932Code(char32_t character)
{
    if (character == 0)
        return 0;
    if (character > 0xFFFF)
        return -1;
    std::uint16_t code = Cp932Tables().encode[Normalised(character)];
    return code == 0 ? -1 : code;
}

QByteArray ToCp932(const QString& text, Cp932Report* report)
{
    QByteArray out;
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
    const Tables& tables = Cp932Tables();
    QString out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0) {
            out.append(QChar(0));
            continue;
        }
        if (IsLeadByte(b)) {
            if (i + 1 < bytes.size() && IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
                std::uint16_t u =
                    tables.decode[static_cast<std::size_t>(b << 8 | static_cast<unsigned char>(bytes[i + 1]))];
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
        std::uint16_t u = tables.decode[b];
        if (u == 0)
            Note(report, i);
        out.append(QChar(u == 0 ? static_cast<char16_t>(kReplacement) : u));
    }
    return out;
}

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
    return character >= 0xE000 && character <= 0xE757;
}

}  // namespace platform
