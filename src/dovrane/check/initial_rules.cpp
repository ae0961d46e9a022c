/*
 * Small rules for the initial conditions: reading and checking a typed date, the default designer,
 * trimming stored text, and which other windows must follow a change. They keep no state and
 * depend only on their arguments.
 */
#include "dovrane/check/initial_rules.h"

#include <QRegularExpression>

namespace dovrane {

// The pattern checks only the shape; QDate then rejects days such as 2023/2/30. The year is taken
// as typed, so 24/3/5 lies in the year 24.
QDate ParseInputDate(const QString& text)
{
    static const QRegularExpression kDate(
        QStringLiteral(R"(^\s*(\d{1,4})\s*[/\-.]\s*(\d{1,2})\s*[/\-.]\s*(\d{1,2})\s*$)"));
    const QRegularExpressionMatch m = kDate.match(text);
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

QString InputDateError(const QString& text, const QDate& today)
{
    // Empty text is no date either and gets the message.
    if (ParseInputDate(text).isValid())
        return {};
    return QStringLiteral("日付の書式が違います｡ 以下の形式で入力して下さい｡|     例: ") +
           today.toString(QStringLiteral("yyyy/MM/dd"));
}

QString DefaultPlanner(const QString& setting, const QString& organisation, const QString& user)
{
    if (!setting.isEmpty())
        return setting;
    return organisation + QStringLiteral("  ") + user;
}

InitialCascade CascadeForInitialStore(bool methodChanged, bool kindChanged, bool standardChanged)
{
    // A changed standard alone sets wallForm, stability, stabilityBoiling and soilGrid; with no
    // change every flag stays false.
    const bool any = methodChanged || kindChanged || standardChanged;
    InitialCascade c;
    c.structureWater = kindChanged;
    c.wallForm = any;
    c.stability = any;
    c.stabilityHeaving = kindChanged || methodChanged;
    c.stabilityBoiling = kindChanged || standardChanged;
    c.soilGrid = any;
    c.closeStrutAndSupport = kindChanged;
    c.supportStatus = kindChanged || methodChanged;
    return c;
}

QString ReadText(const QString& stored)
{
    // Leading blanks stay, and text made up of blanks becomes empty.
    qsizetype end = stored.size();
    while (end > 0 && stored.at(end - 1).isSpace())
        --end;
    return stored.left(end);
}

}  // namespace dovrane
