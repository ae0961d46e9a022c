/*
 * Locates the user's template, chooses the one a new file starts from, and replaces the user's
 * template through a staging file.
 */
#include "common/core/user_template.h"

#include "platform/settings/app_settings.h"
#include "platform/vb/vb_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace common {

QString UserTemplatePath(const QString& programName, const QString& templateFileName)
{
    return QDir(platform::AppSettings::Root()).filePath(programName + QLatin1Char('/') + templateFileName);
}

QString NewFileTemplate(const QString& userTemplate, const QString& programTemplate)
{
    // The order is the preference: the user's template wins, and an empty path or a folder is
    // passed over.
    for (const QString& path : {userTemplate, programTemplate})
        if (!path.isEmpty() && QFileInfo(path).isFile())
            return path;
    return {};
}

TemplateWrite WriteUserTemplate(const QString& source, const QString& target,
                                const std::function<void(const QString& staging)>& writeOptions)
{
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return TemplateWrite::NoSource;
    const QString staging = target + QStringLiteral(".new");
    QDir().mkpath(QFileInfo(target).path());
    // QFile::copy does not overwrite, so a staging file left from an earlier run would make the
    // copy fail.
    QFile::remove(staging);
    bool written = QFile::copy(source, staging);
    if (written) {
        // The copy takes over the source's permissions; a read-only source would otherwise keep
        // writeOptions from changing it.
        QFile::setPermissions(staging, QFile::ReadOwner | QFile::WriteOwner);
        try {
            writeOptions(staging);
        } catch (const platform::VbError&) {
            // Turns the error into a Failed result, and the target has not been touched at this
            // point.
            written = false;
        }
    }
    if (written) {
        // QFile::rename refuses an existing target, so the old template has to go first.
        QFile::remove(target);
        written = QFile::rename(staging, target);
    }
    if (!written)
        QFile::remove(staging);
    return written ? TemplateWrite::Written : TemplateWrite::Failed;
}

}  // namespace common
