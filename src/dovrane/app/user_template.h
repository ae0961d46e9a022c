#pragma once

#include "common/core/user_template.h"

#include <QString>

namespace dovrane {

struct OptionSettings;

// The user's own blank template, written by the options window's 現在の設定を既定値とする: the program
// folder need not be writable.
QString UserTemplatePath();
// The template New copies: the user's own when there is one, else blank.qddb of the program folder; empty
// when neither exists.
QString NewFileTemplate(const QString& programFolder);

using common::TemplateWrite;
// The options as the defaults of new files: the template New copies goes to the user's own template with
// the options written into it; the old one stays until the new one is complete.
TemplateWrite WriteUserTemplate(const QString& programFolder, const OptionSettings& options);

}  // namespace dovrane
