#include "platform/files/atomic_file.h"

#include "platform/files/file_claims.h"
#include "platform/vb/vb_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

[[noreturn]] void RaiseForErrno(int error, const QString& path)
{
    int number = kErrDeviceIo;
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: number = kErrPermissionDenied; break;
    case ENOENT:
    case ENOTDIR: number = kErrPathNotFound; break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: number = kErrDiskFull; break;
    default: break;
    }
    throw VbError(number, VbErrorText(number) + u'|' + QDir::toNativeSeparators(path));
}

// Removes the file beside the target unless it was renamed into place.
class PendingFile {
public:
    explicit PendingFile(QByteArray path) : path_(std::move(path)) {}
    ~PendingFile()
    {
        if (!path_.isEmpty())
            ::unlink(path_.constData());
    }
    void Release() { path_.clear(); }

private:
    QByteArray path_;
};

// What a writer that was killed left beside the target: a hidden ".<name>.XXXXXX" that no process claims.
void RemoveAbandonedPendingFiles(const QFileInfo& target)
{
    const QString prefix = u'.' + target.fileName() + u'.';
    const QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden)) {
        const QString path = folder.filePath(name);
        if (IsAbandoned(path))
            QFile::remove(path);
    }
}

void SyncFolder(const QByteArray& folder)
{
    int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A device or pipe is written as it is: renaming over it would put a file where the node was.
bool WriteThroughNode(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        RaiseForErrno(errno, path);
    QFile out;
    if (!out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        RaiseForErrno(EIO, path);
    }
    errno = 0;
    if (!write(out))
        return false;
    if (!out.flush() || out.error() != QFileDevice::NoError)
        RaiseForErrno(errno ? errno : EIO, path);
    return true;
}

}  // namespace

namespace {

// A replacement written beside its target and not yet renamed over it; its file is removed unless the
// rename took place. A device or a pipe has no file beside it: it is written through when committed.
struct StagedFile {
    QString finalPath;
    QByteArray pending;
    std::unique_ptr<PendingFile> guard;
    std::function<bool(QIODevice&)> throughNode;
    DiskSync sync = DiskSync::Wait;

    bool Commit()
    {
        if (throughNode)
            return WriteThroughNode(finalPath, throughNode);
        if (::rename(pending.constData(), QFile::encodeName(finalPath).constData()) != 0)
            RaiseForErrno(errno, finalPath);
        guard->Release();
        if (sync == DiskSync::Wait)
            SyncFolder(QFile::encodeName(QFileInfo(finalPath).absolutePath()));
        return true;
    }
};

// Writes the content beside the target; nothing when write abandons it.
std::optional<StagedFile> Stage(const QString& target, const std::function<bool(QIODevice&)>& write, DiskSync sync)
{
    const QFileInfo info(target);
    const QString canonical = info.isSymLink() ? info.canonicalFilePath() : QString();
    const QString finalPath = canonical.isEmpty() ? info.absoluteFilePath() : canonical;
    const QFileInfo finalInfo(finalPath);
    struct stat node {};
    if (::stat(QFile::encodeName(finalPath).constData(), &node) == 0 && !S_ISREG(node.st_mode)) {
        if (S_ISCHR(node.st_mode) || S_ISFIFO(node.st_mode))
            return StagedFile{finalPath, {}, nullptr, write, sync};
        throw VbError(kErrPathFileAccess,
                      QStringLiteral("通常のファイルではありません。|") + QDir::toNativeSeparators(finalPath));
    }
    // A read-only file is the user's choice; it is not replaced behind their back.
    if (finalInfo.exists() && ::access(QFile::encodeName(finalPath).constData(), W_OK) != 0)
        RaiseForErrno(EACCES, finalPath);
    const QByteArray folder = QFile::encodeName(finalInfo.absolutePath());
    QByteArray pattern = folder + "/." + QFile::encodeName(finalInfo.fileName()) + ".XXXXXX";
    RemoveAbandonedPendingFiles(finalInfo);

    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        RaiseForErrno(errno, finalPath);
    ClaimFile(fd);
    auto pending = std::make_unique<PendingFile>(pattern);

    struct stat existing {};
    if (::stat(QFile::encodeName(finalPath).constData(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    QFile out;
    if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        RaiseForErrno(EIO, finalPath);
    }
    if (!write(out))
        return std::nullopt;
    if (!out.flush() || out.error() != QFileDevice::NoError)
        RaiseForErrno(errno ? errno : EIO, finalPath);
    if (sync == DiskSync::Wait && ::fsync(fd) != 0)
        RaiseForErrno(errno, finalPath);
    out.close();
    return StagedFile{finalPath, pattern, std::move(pending), {}, sync};
}

std::function<bool(QIODevice&)> Writing(const QByteArray& content, const QString& target)
{
    return [&content, target](QIODevice& out) {
        if (out.write(content) != content.size())
            RaiseForErrno(errno ? errno : EIO, target);
        return true;
    };
}

}  // namespace

bool ReplaceFile(const QString& target, const std::function<bool(QIODevice&)>& write, DiskSync sync)
{
    std::optional<StagedFile> staged = Stage(target, write, sync);
    return staged && staged->Commit();
}

void WriteFileAtomically(const QString& target, const QByteArray& content)
{
    ReplaceFile(target, Writing(content, target));
}

void WriteFilesAtomically(const std::vector<std::pair<QString, QByteArray>>& files)
{
    std::vector<StagedFile> staged;
    for (const auto& [target, content] : files)
        staged.push_back(*Stage(target, Writing(content, target), DiskSync::Wait));
    for (StagedFile& file : staged)
        file.Commit();
}

void CopyFileAtomically(const QString& source, const QString& target, DiskSync sync)
{
    // A pipe or a device has no end to copy up to: opening a pipe alone would wait for a writer for ever.
    struct stat node {};
    if (::stat(QFile::encodeName(source).constData(), &node) == 0 && !S_ISREG(node.st_mode))
        throw VbError(kErrPathFileAccess,
                      QStringLiteral("通常のファイルではありません。|") + QDir::toNativeSeparators(source));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw VbError(kErrFileNotFound, VbErrorText(kErrFileNotFound) + u'|' + QDir::toNativeSeparators(source));
    ReplaceFile(
        target,
        [&in, &target](QIODevice& out) {
            QByteArray block;
            while (!(block = in.read(1 << 20)).isEmpty())
                if (out.write(block) != block.size())
                    RaiseForErrno(errno ? errno : EIO, target);
            if (in.error() != QFileDevice::NoError)
                RaiseForErrno(EIO, target);
            return true;
        },
        sync);
}

}  // namespace platform
