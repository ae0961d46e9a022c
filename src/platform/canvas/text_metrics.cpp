#include "platform/canvas/text_metrics.h"

#include "platform/fonts/font_registry.h"
#include "platform/fonts/symbol_glyphs.h"

#include <QHash>
#include <memory>

namespace platform {
namespace {

QString FontKey(const FontSpec& f)
{
    return QStringLiteral("%1|%2|%3%4%5%6")
        .arg(f.name)
        .arg(f.size, 0, 'f', 3)
        .arg(f.bold ? 'B' : '-')
        .arg(f.italic ? 'I' : '-')
        .arg(f.underline ? 'U' : '-')
        .arg(f.strikeOut ? 'S' : '-');
}

}  // namespace

const FontMetricsTw& MetricsFor(const FontSpec& font)
{
    static QHash<QString, std::shared_ptr<FontMetricsTw>> cache;
    const QString key = FontKey(font);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it.value();
    QFont qf = MakeTwipsFont(font.name, font.size, font.bold, font.italic, font.underline, font.strikeOut);
    QFontMetricsF fm(qf);
    auto entry = std::make_shared<FontMetricsTw>(FontMetricsTw{qf, fm, fm.ascent(), fm.ascent() + fm.descent()});
    cache.insert(key, entry);
    return *entry;
}

double MeasureText(const FontSpec& font, const QString& text)
{
    if (text.isEmpty())
        return 0;
    return MetricsFor(font).metrics.horizontalAdvance(ExpandSymbolChars(text));
}

}  // namespace platform
