#include "platform/files/atomic_file.h"

#include "platform/files/file_claims.h"
#include "platform/vb/vb_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

[[noreturn]] void RaiseNoPipeReader(const QString& path)
{
    throw VbError(kErrDeviceIo,
                  QStringLiteral("パイプを読み出すプログラムがありません。|") + QDir::toNativeSeparators(path));
}

[[noreturn]] void RaiseForErrno(int error, const QString& path)
{
    // A pipe whose reader left while it was written: the same as one that nobody read.
    if (error == EPIPE)
        RaiseNoPipeReader(path);
    if (error == ENAMETOOLONG)
        throw VbError(kErrBadFileName, QStringLiteral("ファイル名が長すぎます。|") + QDir::toNativeSeparators(path));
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

// The pending file's name marks it as the writer's own: hidden, after its target, with a marker no user gives
// a file and the writing process's id. ".plan.dxf.~vessor-4711-Ab12Cd"
const QString kPendingMarker = QStringLiteral(".~vessor-");

// The most bytes of the target's name that a pending name copies: with the dot, the marker, a process id of
// the nine digits the cleanup reads and "-XXXXXX", it stays within the 255 bytes a file name may have, so
// that any name the file system allows can be written. The cut is the same for every process, so the
// cleanup finds what any of them left.
constexpr qsizetype kPendingNameBytes = 255 - 1 - 9 - 9 - 7;

// "." + the target's name, cut to kPendingNameBytes at a character's start, + the marker.
QString PendingStem(const QFileInfo& target)
{
    QByteArray name = QFile::encodeName(target.fileName());
    if (name.size() > kPendingNameBytes) {
        qsizetype cut = kPendingNameBytes;
        while (cut > 0 && (name[cut] & 0xC0) == 0x80)
            --cut;
        name.truncate(cut);
    }
    return u'.' + QFile::decodeName(name) + kPendingMarker;
}

QByteArray PendingPattern(const QFileInfo& target)
{
    return QFile::encodeName(target.absolutePath() + u'/' + PendingStem(target)) + QByteArray::number(::getpid()) +
           "-XXXXXX";
}

// The file beside the target while it is written: claimed for as long as the writer works with it, and
// removed unless it was renamed into place.
class PendingFile {
public:
    PendingFile(QByteArray path, int fd) : path_(std::move(path)), fd_(fd) { ClaimFile(fd_); }
    ~PendingFile()
    {
        if (!path_.isEmpty())
            ::unlink(path_.constData());
        ::close(fd_);
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    void Release() { path_.clear(); }

private:
    QByteArray path_;
    int fd_;
};

bool ProcessIsGone(qint64 pid)
{
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// What a killed write of the target left: a pending file of this user's that no process claims, once the
// process named in it is gone (or after a minute, should another process have its id by now). A file that
// only looks like one, or of another user, stays: nothing is removed that the writer did not make.
void RemoveAbandonedPendingFiles(const QFileInfo& target)
{
    static const QRegularExpression rest(QStringLiteral("^([1-9][0-9]{0,8})-[A-Za-z0-9]{6}$"));
    const QString prefix = PendingStem(target);
    const QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QRegularExpressionMatch match =
            name.startsWith(prefix) ? rest.match(name.mid(prefix.size())) : QRegularExpressionMatch();
        const QString path = folder.filePath(name);
        struct stat info {};
        if (!match.hasMatch() || ::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid())
            continue;
        if (IsAbandoned(path, ProcessIsGone(match.captured(1).toLongLong()) ? 0 : 60))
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

// A reader that leaves mid-write would end the whole program with SIGPIPE. Held back on this thread while
// it writes, the write fails with EPIPE instead, and a signal it raised is taken off again.
class BrokenPipeHeld {
public:
    BrokenPipeHeld()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        alreadyPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~BrokenPipeHeld()
    {
        sigset_t pending;
        sigpending(&pending);
        if (!alreadyPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            sigtimedwait(&pipe_, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    BrokenPipeHeld(const BrokenPipeHeld&) = delete;
    BrokenPipeHeld& operator=(const BrokenPipeHeld&) = delete;

private:
    sigset_t pipe_{};
    sigset_t previous_{};
    bool alreadyPending_ = false;
};

// A device or pipe is written as it is: renaming over it would put a file where the node was.
bool WriteThroughNode(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    // Not waiting for a pipe's reader: a pipe that nobody reads fails at once instead of blocking the run.
    const QByteArray native = QFile::encodeName(path);
    int fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        struct stat node {};
        if (error == ENXIO && ::stat(native.constData(), &node) == 0 && S_ISFIFO(node.st_mode))
            RaiseNoPipeReader(path);
        RaiseForErrno(error, path);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile out;
    if (!out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        RaiseForErrno(EIO, path);
    }
    const BrokenPipeHeld held;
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
    // What the commit did to a file target: nothing yet, a file where there was none, the old file kept
    // under the pending name (and removed with it), or the old file gone.
    enum class Placed { No, Created, Swapped, Replaced } placed = Placed::No;

    bool Commit()
    {
        if (throughNode)
            return WriteThroughNode(finalPath, throughNode);
        const QByteArray target = QFile::encodeName(finalPath);
        if (::renameat2(AT_FDCWD, pending.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0) {
            placed = Placed::Swapped;
            // A folder put in the file's place during the run is not hidden under the pending name.
            struct stat replaced {};
            if (::lstat(pending.constData(), &replaced) != 0 || !S_ISREG(replaced.st_mode)) {
                Undo();
                throw VbError(kErrPathFileAccess,
                              QStringLiteral("通常のファイルではありません。|") + QDir::toNativeSeparators(finalPath));
            }
        } else {
            // No target to change places with, or a file system that cannot swap two names.
            const int swapError = errno;
            if (swapError != ENOENT && swapError != EINVAL && swapError != ENOSYS)
                RaiseForErrno(swapError, finalPath);
            if (::rename(pending.constData(), target.constData()) != 0)
                RaiseForErrno(errno, finalPath);
            guard->Release();
            placed = swapError == ENOENT ? Placed::Created : Placed::Replaced;
        }
        if (sync == DiskSync::Wait)
            SyncFolder(QFile::encodeName(QFileInfo(finalPath).absolutePath()));
        return true;
    }

    // Gives the target back what it held before the commit, where that is still there.
    void Undo()
    {
        const QByteArray target = QFile::encodeName(finalPath);
        if (placed == Placed::Swapped)
            ::renameat2(AT_FDCWD, pending.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE);
        else if (placed == Placed::Created)
            ::unlink(target.constData());
        placed = Placed::No;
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
    const int found = ::stat(QFile::encodeName(finalPath).constData(), &node);
    // A name the file system does not allow is refused before anything is written.
    if (found != 0 && errno == ENAMETOOLONG)
        RaiseForErrno(errno, finalPath);
    if (found == 0 && !S_ISREG(node.st_mode)) {
        if (S_ISCHR(node.st_mode) || S_ISFIFO(node.st_mode))
            return StagedFile{finalPath, {}, nullptr, write, sync};
        throw VbError(kErrPathFileAccess,
                      QStringLiteral("通常のファイルではありません。|") + QDir::toNativeSeparators(finalPath));
    }
    // A read-only file is the user's choice; it is not replaced behind their back.
    if (finalInfo.exists() && ::access(QFile::encodeName(finalPath).constData(), W_OK) != 0)
        RaiseForErrno(EACCES, finalPath);
    RemoveAbandonedPendingFiles(finalInfo);
    QByteArray pattern = PendingPattern(finalInfo);
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        RaiseForErrno(errno, finalPath);
    auto pending = std::make_unique<PendingFile>(pattern, fd);

    struct stat existing {};
    if (::stat(QFile::encodeName(finalPath).constData(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    QFile out;
    if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        RaiseForErrno(EIO, finalPath);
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
    // A device or a pipe takes what it is given for good: it goes first, while every file is still pending.
    std::stable_partition(staged.begin(), staged.end(), [](const StagedFile& file) { return bool(file.throughNode); });
    for (auto file = staged.begin(); file != staged.end(); ++file) {
        try {
            file->Commit();
        } catch (...) {
            while (file != staged.begin())
                (--file)->Undo();
            throw;
        }
    }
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
