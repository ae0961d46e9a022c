#pragma once

#include <QString>

namespace platform {

// The suite's symbol fonts put unit symbols on the user-defined characters U+E020 to U+E07E. They are
// drawn as what they mean, in the font of the text around them.
bool IsUserDefinedChar(QChar c);

// The text a user-defined character stands for ("ℓ", "m²", ...); "〓" for a code without a meaning.
QString SymbolGlyphText(QChar c);

// The text with every user-defined character replaced by its meaning.
QString ExpandSymbolChars(const QString& text);

}  // namespace platform
