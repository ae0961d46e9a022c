/*
 * Replaces private-use symbol characters by ordinary text, for example U+E030 by "m²".
 * ExpandSymbolChars picks out the characters with IsUserDefinedChar and takes the text for each
 * from SymbolGlyphText, which searches a short table.
 */
#include "platform/fonts/symbol_glyphs.h"

namespace platform {
namespace {

struct Glyph {
    char16_t code;
    const char16_t* text;
};

// Span and unit symbols of the report texts: lengths, areas, volumes and moments of area.
const Glyph kGlyphs[] = {
    {0xE020, u"ℓ"},   {0xE021, u"ℓ"},   {0xE022, u"m"},   {0xE023, u"cm"},  {0xE024, u"mm"},  {0xE025, u"kN"},
    {0xE026, u"N"},   {0xE027, u"t"},   {0xE028, u"kgf"}, {0xE029, u"tf"},  {0xE030, u"m²"},  {0xE031, u"m³"},
    {0xE032, u"m⁴"},  {0xE033, u"cm²"}, {0xE034, u"cm³"}, {0xE035, u"cm⁴"}, {0xE036, u"mm²"}, {0xE037, u"mm³"},
    {0xE038, u"mm⁴"}, {0xE039, u"²"},   {0xE03A, u"³"},   {0xE03B, u"⁴"},
};

}  // namespace

bool IsUserDefinedChar(QChar c)
{
    return c.unicode() >= 0xE020 && c.unicode() <= 0xE07E;
}

QString SymbolGlyphText(QChar c)
{
    for (const Glyph& g : kGlyphs) {
        if (g.code == c.unicode())
            return QString::fromUtf16(g.text);
    }
    // The accepted range is wider than the table: U+E02A lies inside it, has no entry and ends up
    // here.
    return QStringLiteral("〓");
}

QString ExpandSymbolChars(const QString& text)
{
    bool any = false;
    for (QChar c : text) {
        if (IsUserDefinedChar(c)) {
            any = true;
            break;
        }
    }
    if (!any)
        return text;
    QString out;
    // A symbol can grow to three characters, as U+E028 does to "kgf", so the reserve is a first
    // guess and not a limit.
    out.reserve(text.size() + 4);
    for (QChar c : text) {
        if (IsUserDefinedChar(c))
            out += SymbolGlyphText(c);
        else
            out += c;
    }
    return out;
}

}  // namespace platform
