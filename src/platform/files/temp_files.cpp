#include "platform/files/temp_files.h"

#include "platform/vb/vb_error.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

[[noreturn]] void RaisePathError(const QString& path)
{
    throw VbError(kErrPathFileAccess, VbErrorText(kErrPathFileAccess) + u'|' + QDir::toNativeSeparators(path));
}

}  // namespace

QString UserTempFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
                         QStringLiteral("/vessor-") + QString::number(getuid());
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        RaisePathError(path);
    struct stat info {};
    // lstat: a symbolic link planted by someone else must not redirect our files.
    if (lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        RaisePathError(path);
    if ((info.st_mode & 0777) != 0700 && chmod(native.constData(), 0700) != 0)
        RaisePathError(path);
    return path;
}

PrivateTempFolder::PrivateTempFolder(const QString& parent)
{
    const QString base = parent.isEmpty() ? UserTempFolder() : parent;
    dir_ = std::make_unique<QTemporaryDir>(base + QStringLiteral("/session-XXXXXX"));
    if (!dir_->isValid())
        RaisePathError(base);
    QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

PrivateTempFolder::~PrivateTempFolder() = default;

QString PrivateTempFolder::Path() const
{
    return dir_->path();
}

QString PrivateTempFolder::NewTempFile(const QString& prefix, const QString& suffix) const
{
    QTemporaryFile file(Path() + u'/' + prefix + QStringLiteral("XXXXXX") + suffix);
    file.setAutoRemove(false);
    if (!file.open())
        RaisePathError(Path());
    return file.fileName();
}

}  // namespace platform
