#include "platform/files/file_claims.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr qint64 kClaimGraceSeconds = 60;

}  // namespace

void ClaimFile(int fd)
{
    ::flock(fd, LOCK_EX | LOCK_NB);
}

bool IsAbandoned(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.lastModified().secsTo(QDateTime::currentDateTime()) < kClaimGraceSeconds)
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

}  // namespace platform
