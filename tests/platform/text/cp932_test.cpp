/*
 * Checks the conversion between Unicode and code page 932 in both directions, first on chosen
 * characters and then on the whole range against the system's iconv. Characters with several
 * Unicode mappings are normalised to the Windows one before they are written. What cannot be
 * converted becomes a question mark or U+FFFD, and a Cp932Report counts the losses and notes the
 * first. The byte length must agree with the bytes really produced.
 */
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <iconv.h>

using namespace platform;

namespace {

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

struct CodeCase {
    const char* text;
    const char* bytes;
};

TEST(Cp932, RoundTripsTheCharactersReportsAndDrawingsUse)
{
    const CodeCase cases[] = {
        {"㎡", "8775"},        {"㎜", "876f"},       {"①", "8740"}, {"Ⅰ", "8754"},  {"～", "8160"},
        {"－", "817c"},        {"・", "8145"},       {"ｱ", "b1"},   {"髙", "fbfc"}, {"ﾗｲﾅｰﾌﾟﾚｰﾄ", "d7b2c5b0ccdfdab0c4"},
        {"A-1\\", "412d315c"}, {"深度", "905b9378"}, {"∥", "8161"}, {"￢", "81ca"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        Cp932Report report;
        EXPECT_EQ(ToCp932(text, &report).toHex(), QByteArray(c.bytes)) << c.text;
        EXPECT_EQ(report.replaced, 0) << c.text;
        EXPECT_EQ(FromCp932(Hex(c.bytes)), text) << c.text;
    }
}

TEST(Cp932, OtherMappingsOfTheSameCharactersAreWrittenTheWindowsWay)
{
    // These characters are written but do not come back: "〜" becomes 8160, which reads as "～".
    // They are therefore kept out of the round-trip table.
    const CodeCase cases[] = {
        {"〜", "8160"}, {"−", "817c"}, {"‖", "8161"}, {"¢", "8191"}, {"£", "8192"}, {"¬", "81ca"}, {"—", "815c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToCp932(QString::fromUtf8(c.text)).toHex(), QByteArray(c.bytes)) << c.text;
    EXPECT_EQ(NormaliseForCp932(QStringLiteral("1〜2−3")), QStringLiteral("1～2－3"));
}

TEST(Cp932, UserDefinedAreaMapsToTheEndUserCodes)
{
    EXPECT_EQ(ToCp932(QString(QChar(0xE000))).toHex(), QByteArray("f040"));
    // The area holds 1880 characters: ten lead bytes, F0 to F9, with 188 trail bytes each. U+E757
    // is the last, so its code ends in the highest trail byte, FC.
    EXPECT_EQ(ToCp932(QString(QChar(0xE757))).toHex(), QByteArray("f9fc"));
    // The symbols of the reports: U+E020 … U+E07E ⇔ 0xF060 … 0xF0BF (0xF07F is not a trail byte).
    for (char16_t u = 0xE020; u <= 0xE07E; ++u) {
        // U+E03E gives 0xF07E. U+E03F would give 0xF07F, so from there on the code is one higher,
        // 0xF080.
        int expected = 0xF060 + (u - 0xE020) + (u >= 0xE03F ? 1 : 0);
        ASSERT_EQ(Cp932Code(u), expected) << std::hex << int(u);
        ASSERT_EQ(FromCp932(ToCp932(QString(QChar(u)))), QString(QChar(u)));
        ASSERT_TRUE(IsUserDefinedChar(u));
    }
    EXPECT_EQ(Cp932Code(0xE07E), 0xF0BF);
    EXPECT_FALSE(IsUserDefinedChar(0xE758));
}

TEST(Cp932, CharactersWithoutAFormBecomeAQuestionMarkAndAreReported)
{
    Cp932Report report;
    QByteArray bytes = ToCp932(QStringLiteral("Ａ€Ｂ😀Ｃ"), &report);
    EXPECT_EQ(bytes.toHex(), QByteArray("8260") + "3f" + "8261" + "3f" + "8262");
    // The emoji takes two UTF-16 units but counts as one loss and gives one question mark.
    EXPECT_EQ(report.replaced, 2);
    EXPECT_EQ(report.firstIndex, 1);
}

TEST(Cp932, DamagedBytesDecodeToReplacementCharacters)
{
    Cp932Report report;
    // 82 is a lead byte that 20 cannot follow, so just the 82 is replaced and the 20 survives as a
    // space. A0 is no character by itself, and the final 81 lacks its trail byte: three losses.
    QString text = FromCp932(Hex("41"
                                 "82"
                                 "20"
                                 "a0"
                                 "8260"
                                 "81"),
                             &report);
    EXPECT_EQ(text, QStringLiteral("A\uFFFD \uFFFDＡ\uFFFD"));
    EXPECT_EQ(report.replaced, 3);
    EXPECT_EQ(report.firstIndex, 1);
}

// What glibc's converter makes of `in`: the bytes written, empty when it refuses.
QByteArray Converted(iconv_t converter, QByteArray in)
{
    char out[8];
    char* inPtr = in.data();
    char* outPtr = out;
    std::size_t inLeft = static_cast<std::size_t>(in.size());
    std::size_t outLeft = sizeof out;
    // A call without input returns the converter to its initial state, so one refused character
    // cannot affect the next.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        return {};
    return QByteArray(out, static_cast<qsizetype>(sizeof out - outLeft));
}

// The tables are compiled in; they must say for every character and every code what the converter says.
TEST(Cp932, EveryCharacterAndCodeIsTheSystemConvertersAnswer)
{
    // Naming the byte order keeps iconv from writing a byte order mark, which would spoil the
    // length checks below.
    iconv_t toCp = iconv_open("CP932", "UTF-16LE");
    iconv_t fromCp = iconv_open("UTF-16LE", "CP932");
    ASSERT_NE(toCp, reinterpret_cast<iconv_t>(-1));
    ASSERT_NE(fromCp, reinterpret_cast<iconv_t>(-1));
    for (char32_t u = 1; u < 0x10000; ++u) {
        const char16_t unit = static_cast<char16_t>(u);
        // Surrogates are not characters by themselves. Characters that normalisation changes are
        // skipped too, since the converter may answer differently for them.
        if (QChar::isSurrogate(u) || NormaliseForCp932(QString(QChar(unit))) != QString(QChar(unit)))
            continue;
        const QByteArray expected = Converted(toCp, QByteArray{} + char(unit & 0xFF) + char(unit >> 8));
        const auto byte = [&expected](int i) { return static_cast<unsigned char>(expected[i]); };
        // One byte is the code itself and two are joined, lead byte first: 87 and 40 give 0x8740.
        // An empty answer means no code, -1.
        const int code = expected.size() == 1 ? byte(0) : expected.size() == 2 ? byte(0) << 8 | byte(1) : -1;
        ASSERT_EQ(Cp932Code(u), code) << std::hex << int(u);
    }
    for (int code = 1; code < 0x10000; ++code) {
        const auto lead = static_cast<char>(code >> 8);
        const auto last = static_cast<char>(code & 0xFF);
        // Codes below 0x100 are passed as a single byte; a zero lead byte would be a character of
        // its own.
        const QByteArray bytes = code < 0x100 ? QByteArray(1, last) : QByteArray{} + lead + last;
        const QByteArray expected = Converted(fromCp, bytes);
        // One UTF-16 unit, or none for a code that is no character.
        const auto byte = [&expected](int i) { return static_cast<unsigned char>(expected[i]); };
        const QString text = QChar(expected.size() == 2 ? char16_t(byte(0) | byte(1) << 8) : u'\uFFFD');
        // A lead byte alone, or with a byte that cannot follow it, is not one character.
        if (FromCp932(bytes).size() == 1) {
            // A pair such as 0x4142 decodes to the two characters "AB" and is not compared.
            ASSERT_EQ(FromCp932(bytes), text) << std::hex << code;
        }
    }
    iconv_close(toCp);
    iconv_close(fromCp);
}

struct LengthCase {
    const char* text;
    int bytes;
    bool doubleByte;
};

TEST(Cp932, ByteLengthAndDoubleByteDetection)
{
    // Half-width kana take one byte and full-width characters two, so "φ12 ㎜" has 2+1+1+1+2 = 7.
    // The euro sign counts as its one-byte question mark, and the last text is U+E020 in UTF-8.
    const LengthCase cases[] = {
        {"", 0, false},      {"H-300", 5, false}, {"ｱｲｳ", 3, false},         {"ライナー", 8, true},
        {"φ12 ㎜", 7, true}, {"€", 1, false},     {"\xee\x80\xa0", 2, true},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(Cp932ByteLength(text), c.bytes) << c.text;
        EXPECT_EQ(Cp932ByteLength(text), ToCp932(text).size()) << c.text;
        EXPECT_EQ(HasDoubleByteChar(text), c.doubleByte) << c.text;
    }
}

}  // namespace
