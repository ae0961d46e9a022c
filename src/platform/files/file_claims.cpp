/*
 * Tells files in use from leftovers by an exclusive lock that the writer takes and the check tries
 * to take.
 */
#include "platform/files/file_claims.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

void ClaimFile(int fd)
{
    ::flock(fd, LOCK_EX | LOCK_NB);
}

bool IsAbandoned(const QString& path, qint64 minAgeSeconds)
{
    const QFileInfo info(path);
    if (!info.exists() || info.lastModified().secsTo(QDateTime::currentDateTime()) < minAgeSeconds)
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    // Success means nobody held the lock; closing the descriptor gives it up again.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

}  // namespace platform
