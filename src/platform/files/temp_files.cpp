#include "platform/files/temp_files.h"

#include "platform/files/file_claims.h"
#include "platform/vb/vb_error.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

[[noreturn]] void RaisePathError(const QString& path)
{
    throw VbError(kErrPathFileAccess, VbErrorText(kErrPathFileAccess) + u'|' + QDir::toNativeSeparators(path));
}

const QString kClaimFileName = QStringLiteral("/.session");
// A folder without a claim file may belong to a running copy of an older version: it goes after a day.
constexpr qint64 kUnclaimedSessionSeconds = 24 * 60 * 60;

// Session folders of runs that were killed: no process claims them any more.
void RemoveAbandonedSessions(const QString& base)
{
    const QDir folder(base);
    for (const QString& name :
         folder.entryList({QStringLiteral("session-??????")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = folder.filePath(name);
        const QString claim = path + kClaimFileName;
        const bool abandoned = QFile::exists(claim) ? IsAbandoned(claim) : IsAbandoned(path, kUnclaimedSessionSeconds);
        if (abandoned)
            QDir(path).removeRecursively();
    }
}

}  // namespace

QString UserTempFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/vessor-") +
                         QString::number(getuid());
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
    RemoveAbandonedSessions(base);
    dir_ = std::make_unique<QTemporaryDir>(base + QStringLiteral("/session-XXXXXX"));
    if (!dir_->isValid())
        RaisePathError(base);
    QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The session claims its folder through a lock file for as long as it runs.
    claim_ = ::open(QFile::encodeName(dir_->path() + kClaimFileName).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (claim_ >= 0)
        ClaimFile(claim_);
}

PrivateTempFolder::~PrivateTempFolder()
{
    if (claim_ >= 0)
        ::close(claim_);
}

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
