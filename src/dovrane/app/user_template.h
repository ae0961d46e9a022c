#pragma once

#include <QString>

namespace dovrane {

// The user's own blank template, written by the options window's 現在の設定を既定値とする: the program
// folder need not be writable.
QString UserTemplatePath();
// The template New copies: the user's own when there is one, else blank.qddb of the program folder; empty
// when neither exists.
QString NewFileTemplate(const QString& programFolder);

} // namespace dovrane
