#pragma once

#include <QString>

#include <functional>

namespace common {

// The user's own blank template of a program, written by the options window's 現在の設定を既定値とする:
// the program folder need not be writable. It lives under the settings root: programName/templateFileName.
QString UserTemplatePath(const QString& programName, const QString& templateFileName);

// The template New copies: the user's own when there is one, else the program's; empty when neither exists.
QString NewFileTemplate(const QString& userTemplate, const QString& programTemplate);

enum class TemplateWrite { Written, NoSource, Failed };
// Copies source to a staging file beside target, lets writeOptions write the options into the staging file
// (it throws platform::VbError when it cannot) and only then replaces target: the old template stays
// until the new one is complete. NoSource when source is empty or missing.
TemplateWrite WriteUserTemplate(const QString& source, const QString& target,
                                const std::function<void(const QString& staging)>& writeOptions);

}  // namespace common
