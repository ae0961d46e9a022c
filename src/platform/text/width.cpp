/*
 * Converts text between half-width and full-width characters, one UTF-16 unit at a time. One table
 * of katakana, punctuation and voicing marks serves both directions: ToWide indexes it by code,
 * and ToNarrow inverts it into a lookup table on first use. The small predicates decide which kana
 * can carry a voicing mark, so joining and splitting follow the same rule. Units outside the
 * handled ranges, surrogates among them, are copied unchanged.
 */
#include "platform/text/width.h"

#include <array>

namespace platform {

namespace {

constexpr char16_t kHalfFirst = 0xFF61;
constexpr char16_t kHalfVoiced = 0xFF9E;      // ﾞ
constexpr char16_t kHalfSemiVoiced = 0xFF9F;  // ﾟ

// Full-width forms of U+FF61 … U+FF9F in order.
constexpr std::array<char16_t, 63> kWideOfHalf = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5,
    0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3,
    0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC,
    0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4,
    0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C,
};

bool TakesSemiVoicedMark(char16_t kana);

// カ…チ sit on odd codes with the voiced form next; ツ テ ト on even ones; ウ becomes ヴ.
bool TakesVoicedMark(char16_t kana)
{
    const bool kaToChi = kana >= 0x30AB && kana <= 0x30C1 && kana % 2 == 1;
    const bool tsuToTo = kana == 0x30C4 || kana == 0x30C6 || kana == 0x30C8;
    return kaToChi || tsuToTo || kana == 0x30A6 || TakesSemiVoicedMark(kana);
}

// ハ ヒ フ ヘ ホ lie three codes apart, each followed by its voiced and then its semi-voiced form, so
// only the codes 0x30CF + 3n pass.
bool TakesSemiVoicedMark(char16_t kana)
{
    return kana >= 0x30CF && kana <= 0x30DB && (kana - 0x30CF) % 3 == 0;
}

// Meant for kana that TakesVoicedMark accepts. The voiced form is the next code, カ 0x30AB to ガ
// 0x30AC, except for ウ, whose next code is the small ェ.
char16_t Voiced(char16_t kana)
{
    return kana == 0x30A6 ? char16_t{0x30F4} : static_cast<char16_t>(kana + 1);
}

}  // namespace

QString ToWide(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (c == u' ') {
            out += QChar(0x3000);
        } else if (c > 0x20 && c < 0x7F) {
            out += QChar(static_cast<char16_t>(c - 0x21 + 0xFF01));
        } else if (c >= kHalfFirst && c <= kHalfSemiVoiced) {
            char16_t wide = kWideOfHalf[c - kHalfFirst];
            char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : char16_t{0};
            // A mark that joins is consumed by the extra ++i. One that cannot join is left for the
            // next turn, where the table turns it into a standalone ゛ or ゜.
            if (next == kHalfVoiced && TakesVoicedMark(wide)) {
                wide = Voiced(wide);
                ++i;
            } else if (next == kHalfSemiVoiced && TakesSemiVoicedMark(wide)) {
                wide = static_cast<char16_t>(wide + 2);
                ++i;
            }
            out += QChar(wide);
        } else {
            out += QChar(c);
        }
    }
    return out;
}

QString ToNarrow(const QString& text)
{
    static const auto narrowOf = [] {
        // The low byte is enough as an index because every table entry lies in 0x30xx; a 0 left in
        // a slot means there is no half-width form.
        std::array<char16_t, 0x100> table{};  // katakana block U+3000 … U+30FF
        for (std::size_t i = 0; i < kWideOfHalf.size(); ++i)
            table[kWideOfHalf[i] & 0xFF] = static_cast<char16_t>(kHalfFirst + i);
        return table;
    }();
    QString out;
    out.reserve(text.size());
    for (QChar qc : text) {
        char16_t c = qc.unicode();
        if (c == 0x3000) {
            out += u' ';
        } else if (c >= 0xFF01 && c <= 0xFF5E) {
            out += QChar(static_cast<char16_t>(c - 0xFF01 + 0x21));
        } else if (c >= 0x3000 && c <= 0x30FF && narrowOf[c & 0xFF] != 0) {
            out += QChar(narrowOf[c & 0xFF]);
        } else if (c >= 0x3000 && c <= 0x30FF && c != 0x30F4 && narrowOf[(c - 1) & 0xFF] != 0 &&
                   TakesVoicedMark(static_cast<char16_t>(c - 1))) {
            // The test on the base matters: 『 follows 」, which has a half-width form, yet must not
            // be split.
            out += QChar(narrowOf[(c - 1) & 0xFF]);
            out += QChar(kHalfVoiced);
        } else if (c == 0x30F4) {
            out += QChar(narrowOf[0xA6]);
            out += QChar(kHalfVoiced);
        } else if (c >= 0x3000 && c <= 0x30FF && narrowOf[(c - 2) & 0xFF] != 0 &&
                   TakesSemiVoicedMark(static_cast<char16_t>(c - 2))) {
            out += QChar(narrowOf[(c - 2) & 0xFF]);
            out += QChar(kHalfSemiVoiced);
        } else {
            out += qc;
        }
    }
    return out;
}

}  // namespace platform
