/*
 * Splits and replaces text on top of QString, settling the empty arguments first.
 */
#include "platform/vb/texts.h"

#include <QStringList>

namespace platform {

OneBasedArray<QString> SplitText(const QString& text, const QString& separator)
{
    // Without this exit, split would return one empty part instead of none.
    if (text.isEmpty())
        return {};
    if (separator.isEmpty())
        return OneBasedArray<QString>({text});
    std::vector<QString> parts;
    // Empty parts keep their index: "a,,b" gives three parts.
    for (const QString& part : text.split(separator, Qt::KeepEmptyParts))
        parts.push_back(part);
    return OneBasedArray<QString>(std::move(parts));
}

QString ReplaceText(const QString& text, const QString& find, const QString& replacement)
{
    if (find.isEmpty())
        return text;
    QString result = text;
    return result.replace(find, replacement, Qt::CaseSensitive);
}

}  // namespace platform
