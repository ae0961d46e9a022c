#include "dovrane/app/user_template.h"

#include "dovrane/data/option_settings.h"
#include "dovrane/data/program_values.h"
#include "platform/settings/app_settings.h"
#include "platform/vb/vb_error.h"

#include <QDir>
#include <QFile>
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

TemplateWrite WriteUserTemplate(const QString& programFolder, const OptionSettings& options)
{
    const QString source = NewFileTemplate(programFolder);
    if (source.isEmpty())
        return TemplateWrite::NoSource;
    const QString target = UserTemplatePath();
    const QString staging = target + QStringLiteral(".new");
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(staging);
    bool written = QFile::copy(source, staging);
    if (written) {
        QFile::setPermissions(staging, QFile::ReadOwner | QFile::WriteOwner);
        try {
            WriteOptionSettings(staging, nullptr, options);
        } catch (const platform::VbError&) {
            written = false;
        }
    }
    if (written) {
        QFile::remove(target);
        written = QFile::rename(staging, target);
    }
    if (!written)
        QFile::remove(staging);
    return written ? TemplateWrite::Written : TemplateWrite::Failed;
}

}  // namespace dovrane
