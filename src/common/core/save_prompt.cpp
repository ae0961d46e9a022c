/*
 * Picks the one reason for asking to save and builds the question around it.
 */
#include "common/core/save_prompt.h"

#include <QFileInfo>

namespace common {

SaveReason SaveReasonOf(bool edited, bool resultsSaved)
{
    if (edited)
        return SaveReason::Edited;
    // Upgraded is what remains when neither flag is set, so call this only for a file that does
    // need saving.
    return resultsSaved ? SaveReason::ResultsSaved : SaveReason::Upgraded;
}

QString SaveChangesPrompt(const QString& filePath, SaveReason reason)
{
    QString why;
    switch (reason) {
    case SaveReason::Edited: why = QStringLiteral(" の内容が変更されています。"); break;
    case SaveReason::ResultsSaved: why = QStringLiteral(" の計算結果が更新されています。"); break;
    case SaveReason::Upgraded: why = QStringLiteral(" は内部でバージョンアップされました。"); break;
    }
    // completeBaseName drops only the last extension: "C:/work/a.b.ksd" is shown as "a.b".
    return QStringLiteral("ﾌｧｲﾙ ‘") + QFileInfo(filePath).completeBaseName() + QStringLiteral("’") + why +
           QStringLiteral("||変更を保存しますか？");
}

}  // namespace common
