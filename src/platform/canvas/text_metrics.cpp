#include "platform/canvas/text_metrics.h"

#include "platform/fonts/font_registry.h"
#include "platform/fonts/symbol_glyphs.h"

#include <memory>
#include <utility>
#include <vector>

namespace platform {
const FontMetricsTw& MetricsFor(const FontSpec& font)
{
    // A report uses a handful of fonts, asked for thousands of times in a row: the last one is checked
    // first, the others in a short list.
    static std::vector<std::pair<FontSpec, std::unique_ptr<FontMetricsTw>>> cache;
    static std::size_t last = 0;
    if (last < cache.size() && cache[last].first == font)
        return *cache[last].second;
    for (std::size_t i = 0; i < cache.size(); ++i) {
        if (cache[i].first == font) {
            last = i;
            return *cache[i].second;
        }
    }
    QFont qf = MakeTwipsFont(font.name, font.size, font.bold, font.italic, font.underline, font.strikeOut);
    QFontMetricsF fm(qf);
    cache.emplace_back(
        font, std::make_unique<FontMetricsTw>(FontMetricsTw{qf, fm, fm.ascent(), fm.ascent() + fm.descent(), {}}));
    last = cache.size() - 1;
    return *cache[last].second;
}

double FontMetricsTw::Advance(const QString& text) const
{
    if (const auto it = advances.constFind(text); it != advances.constEnd())
        return it.value();
    // Bounded: a long report does not keep every text it ever measured.
    if (advances.size() >= 8192)
        advances.clear();
    const double width = metrics.horizontalAdvance(text);
    advances.insert(text, width);
    return width;
}

double MeasureText(const FontSpec& font, const QString& text)
{
    if (text.isEmpty())
        return 0;
    return MetricsFor(font).Advance(ExpandSymbolChars(text));
}

}  // namespace platform
