#include "dovrane/app/user_template.h"

#include "dovrane/data/program_values.h"
#include "platform/settings/app_settings.h"

#include <QDir>
#include <QFileInfo>

namespace dovrane {

QString UserTemplatePath()
{
    return QDir(platform::AppSettings::Root()).filePath(kProgramName + QLatin1Char('/') + kBlankTemplateFileName);
}

QString NewFileTemplate(const QString& programFolder)
{
    for (const QString& path : {UserTemplatePath(), QDir(programFolder).filePath(kBlankTemplateFileName)}) {
        const QFileInfo info(path);
        if (info.isFile())
            return path;
    }
    return {};
}

} // namespace dovrane
