#pragma once

#include <QString>

namespace common {

// Why an open file asks to be saved before it is left, in the order the question names them.
enum class SaveReason { Edited, ResultsSaved, Upgraded };

// The first reason that applies: edits, then stored results, else the upgrade of the file's tables.
SaveReason SaveReasonOf(bool edited, bool resultsSaved);

// "ﾌｧｲﾙ ‘name’ の内容が変更されています。||変更を保存しますか？" and its two other reasons; the name is the
// file's name without folder and extension.
QString SaveChangesPrompt(const QString& filePath, SaveReason reason);

}  // namespace common
