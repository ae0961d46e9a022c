#pragma once

#include <QString>

namespace platform {

// Half-width characters to full-width, as the runtime's wide conversion does: ASCII to the full-width
// forms, the blank to the ideographic space, half-width katakana to katakana with a following ﾞ or ﾟ
// joined (ｶﾞ → ガ, ﾊﾟ → パ, ｳﾞ → ヴ). Other characters stay.
QString ToWide(const QString& text);

// The reverse: full-width ASCII forms, the ideographic space and katakana that have a half-width form
// (voiced ones split into two characters: ガ → ｶﾞ). Hiragana, kanji and katakana without a half-width
// form (ヰ ヱ ヮ ヵ ヶ) stay.
QString ToNarrow(const QString& text);

}  // namespace platform
