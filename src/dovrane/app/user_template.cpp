/*
 * Supplies this program's name and blank file name to the shared template routines.
 */
#include "dovrane/app/user_template.h"

#include "dovrane/data/option_settings.h"
#include "dovrane/data/program_values.h"

#include <QDir>

namespace dovrane {

QString UserTemplatePath()
{
    return common::UserTemplatePath(kProgram.name, kBlankTemplateFileName);
}

QString NewFileTemplate(const QString& programFolder)
{
    return common::NewFileTemplate(UserTemplatePath(), QDir(programFolder).filePath(kBlankTemplateFileName));
}

TemplateWrite WriteUserTemplate(const QString& programFolder, const OptionSettings& options)
{
    // The source is the user's own template once one exists, so a second save builds on the first;
    // the options are written into the staging file.
    return common::WriteUserTemplate(
        NewFileTemplate(programFolder), UserTemplatePath(),
        [&options](const QString& staging) { WriteOptionSettings(staging, nullptr, options); });
}

}  // namespace dovrane
