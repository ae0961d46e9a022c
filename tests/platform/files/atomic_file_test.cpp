#include "platform/files/atomic_file.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_error_testing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/qstring_print.h"
#include "platform/files/unprivileged.h"
#include "support/file_contents.h"
#include "support/pipe_reader.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

using namespace platform;

namespace {

using suite_testing::ReadAll;
using suite_testing::Write;

// The cause a VbError gives before the path it names; empty when nothing is raised.
QString RaisedCause(const std::function<void()>& f)
{
    try {
        f();
    } catch (const VbError& e) {
        return e.description().section(u'|', 0, 0);
    }
    return {};
}

class AtomicFileTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    QStringList Entries() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir dir_;
};

TEST_F(AtomicFileTest, ReplacesTheFileAndKeepsItsPermissions)
{
    const QString target = Path("計算書.hvd");
    Write(target, "old");
    ::chmod(QFile::encodeName(target).constData(), 0640);
    WriteFileAtomically(target, "new content");
    EXPECT_EQ(ReadAll(target), QByteArray("new content"));
    struct stat info {};
    ::stat(QFile::encodeName(target).constData(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("計算書.hvd")});
}

TEST_F(AtomicFileTest, CreatesAMissingFileWithTheUmasksMode)
{
    const mode_t before = ::umask(022);
    WriteFileAtomically(Path("new.dxf"), "0\r\nEOF\r\n");
    ::umask(before);
    EXPECT_EQ(ReadAll(Path("new.dxf")), QByteArray("0\r\nEOF\r\n"));
    struct stat info {};
    ::stat(QFile::encodeName(Path("new.dxf")).constData(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

mode_t NodeType(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// A device or pipe named as the output is written through and stays what it was; any other node that is
// no file is refused, never renamed over.
TEST_F(AtomicFileTest, ANodeThatIsNoFileIsWrittenThroughOrRefused)
{
    EXPECT_NO_THROW(WriteFileAtomically(QStringLiteral("/dev/null"), "discarded"));
    EXPECT_EQ(NodeType(QStringLiteral("/dev/null")), mode_t(S_IFCHR));
    EXPECT_EQ(VbErrorNumberOf([] { WriteFileAtomically(QStringLiteral("/dev/full"), QByteArray(1 << 16, 'x')); }),
              kErrDiskFull);
    EXPECT_EQ(NodeType(QStringLiteral("/dev/full")), mode_t(S_IFCHR));

    const QString fifo = Path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    {
        suite_testing::PipeReader reader(fifo);
        CopyFileAtomically(QStringLiteral("/proc/self/cmdline"), fifo);
        EXPECT_FALSE(reader.Received().isEmpty());
    }
    EXPECT_EQ(NodeType(fifo), mode_t(S_IFIFO));

    // A reader that goes away mid-write: the write fails with a message, the program goes on.
    const int early = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(early, 0);
    std::thread leaving([early] {
        pollfd ready{early, POLLIN, 0};
        char block[256];
        if (::poll(&ready, 1, -1) > 0)
            (void)::read(early, block, sizeof block);
        ::close(early);
    });
    EXPECT_EQ(RaisedCause([&] { WriteFileAtomically(fifo, QByteArray(1 << 20, 'x')); }),
              QStringLiteral("パイプを読み出すプログラムがありません。"));
    leaving.join();

    // A device node of the user's own making: only a privileged user can make one.
    const QString device = Path("null-device");
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        WriteFileAtomically(device, "discarded");
        EXPECT_EQ(NodeType(device), mode_t(S_IFCHR));
    }

    const QString socketPath = Path("socket");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(socketPath);
    ASSERT_LT(encoded.size(), qsizetype(sizeof address.sun_path));
    std::copy(encoded.begin(), encoded.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(VbErrorNumberOf([&] { WriteFileAtomically(socketPath, "x"); }), kErrPathFileAccess);
    EXPECT_EQ(VbErrorNumberOf([&] { WriteFileAtomically(dir_.path(), "x"); }), kErrPathFileAccess);
    EXPECT_EQ(NodeType(socketPath), mode_t(S_IFSOCK));
    ::close(sock);
}

// A device or a pipe among several targets is written while the files are still pending: when it fails,
// every file keeps what it held, and a pipe that nobody reads fails at once instead of waiting.
TEST_F(AtomicFileTest, SeveralTargetsWithADeviceOrAPipeAreAllReplacedOrNone)
{
    const QString fifo = Path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString node;
        int error;
    } cases[] = {{QStringLiteral("/dev/null"), 0}, {QStringLiteral("/dev/full"), kErrDiskFull}, {fifo, kErrDeviceIo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node.toStdString());
        Write(Path("a.dxf"), "old");
        Write(Path("c.png"), "old");
        const std::vector<std::pair<QString, QByteArray>> files{
            {Path("a.dxf"), "new"}, {c.node, QByteArray(1 << 16, 'x')}, {Path("c.png"), "new"}};
        EXPECT_EQ(VbErrorNumberOf([&] { WriteFilesAtomically(files); }), c.error);
        const QByteArray expected = c.error ? "old" : "new";
        EXPECT_EQ(ReadAll(Path("a.dxf")), expected);
        EXPECT_EQ(ReadAll(Path("c.png")), expected);
        EXPECT_EQ(Entries(), (QStringList{QStringLiteral("a.dxf"), QStringLiteral("c.png")}));
    }
    EXPECT_EQ(NodeType(fifo), mode_t(S_IFIFO));
}

// Every rename onto this path fails, as it does when the folder changes under a run (made read-only, a
// disk fault) after its other outputs were renamed.
QByteArray failingRenameTarget;

}  // namespace

extern "C" int renameat2(int oldFolder, const char* oldPath, int newFolder, const char* newPath,
                         unsigned flags) noexcept
{
    if (!failingRenameTarget.isEmpty() && failingRenameTarget == newPath) {
        errno = EIO;
        return -1;
    }
    return int(::syscall(SYS_renameat2, oldFolder, oldPath, newFolder, newPath, flags));
}

extern "C" int rename(const char* oldPath, const char* newPath) noexcept
{
    return renameat2(AT_FDCWD, oldPath, AT_FDCWD, newPath, 0);
}

namespace {

// A rename that fails after others of the same run took place: those are taken back, every output keeps
// what it held (a file the run would have made is not left), and no pending file remains.
TEST_F(AtomicFileTest, ARenameThatFailsAmongSeveralTakesTheOthersBack)
{
    const struct {
        const char* name;
        const char* failing;
        QStringList existing;  // the targets that hold an old content
    } cases[] = {
        {"the second of three", "b.docx", {"a.pdf", "b.docx", "c.txt"}},
        {"the last of three", "c.txt", {"a.pdf", "b.docx", "c.txt"}},
        {"after a file the run makes", "b.docx", {"b.docx", "c.txt"}},
        {"a file the run would make", "b.docx", {"a.pdf", "c.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& name : Entries())
            QFile::remove(dir_.filePath(name));
        for (const QString& name : c.existing)
            Write(dir_.filePath(name), "old " + name.toUtf8());
        const std::vector<std::pair<QString, QByteArray>> files{
            {Path("a.pdf"), "new"}, {Path("b.docx"), "new"}, {Path("c.txt"), "new"}};
        failingRenameTarget = QFile::encodeName(Path(c.failing));
        EXPECT_EQ(RaisedCause([&] { WriteFilesAtomically(files); }), VbErrorText(kErrDeviceIo));
        failingRenameTarget.clear();
        for (const QString& name : c.existing)
            EXPECT_EQ(ReadAll(dir_.filePath(name)), "old " + name.toUtf8()) << name.toStdString();
        EXPECT_EQ(Entries(), c.existing);
    }
    // Without a failure, the old contents go with the run.
    WriteFilesAtomically({{Path("a.pdf"), "new"}, {Path("b.docx"), "new"}, {Path("c.txt"), "new"}});
    EXPECT_EQ(ReadAll(Path("b.docx")), "new");
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("a.pdf"), QStringLiteral("b.docx"), QStringLiteral("c.txt")}));
}

// A write killed half-way, by the process `child`: its pending file stays behind, as a crash leaves it.
void KilledWrite(const QString& target, pid_t& child)
{
    child = ::fork();
    if (child == 0) {
        ReplaceFile(target, [](QIODevice& out) {
            out.write("half");
            ::raise(SIGKILL);
            return true;
        });
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// Every name the file system allows is written, up to its 255 bytes in any characters: the pending file
// copies less of a long name, and what a killed write of it left still goes with the next write. A longer
// name is refused as too long, with nothing written.
TEST_F(AtomicFileTest, EveryNameTheFileSystemAllowsIsWrittenAndALongerOneIsRefused)
{
    const struct {
        const char* name;
        QString file;
        bool allowed;
    } cases[] = {
        {"short", QStringLiteral("a.dxf"), true},
        {"229 bytes, copied whole", QString(225, u'p') + QStringLiteral(".pdf"), true},
        {"240 bytes", QString(236, u'a') + QStringLiteral(".pdf"), true},
        {"255 bytes", QString(251, u'b') + QStringLiteral(".pdf"), true},
        {"255 bytes of three-byte characters", QString(85, QChar(0x56F3)), true},
        {"256 bytes", QString(252, u'c') + QStringLiteral(".pdf"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = dir_.filePath(c.file);
        if (!c.allowed) {
            EXPECT_EQ(RaisedCause([&] { WriteFileAtomically(target, "new"); }),
                      QStringLiteral("ファイル名が長すぎます。"));
            EXPECT_EQ(VbErrorNumberOf([&] { WriteFileAtomically(target, "new"); }), kErrBadFileName);
            EXPECT_EQ(Entries(), QStringList());
            continue;
        }
        pid_t writer = 0;
        KilledWrite(target, writer);
        ASSERT_EQ(Entries().size(), 1);
        EXPECT_TRUE(Entries()[0].contains(QStringLiteral(".~vessor-"))) << Entries()[0].toStdString();
        WriteFileAtomically(target, "new");
        EXPECT_EQ(ReadAll(target), QByteArray("new"));
        EXPECT_EQ(Entries(), QStringList{c.file});
        QFile::remove(target);
    }
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileAndNoDebris)
{
    const QString target = Path("a.hvd");
    Write(target, "old");
    EXPECT_EQ(VbErrorNumberOf([&] {
                  ReplaceFile(target, [](QIODevice& out) {
                      out.write("half");
                      throw VbError(kErrUserCancel);
                      return true;
                  });
              }),
              kErrUserCancel);
    EXPECT_FALSE(ReplaceFile(target, [](QIODevice& out) { return out.write("x") < 0; }));
    EXPECT_EQ(ReadAll(target), QByteArray("old"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("a.hvd")});
}

// Each step of the scenarios below returns its own code so that a failure names the step.
TEST(AtomicFileUnprivileged, AnUnwritableFolderRaises70AndKeepsTheFile)
{
    EXPECT_EQ(RunAsOrdinaryUser([] {
                  QTemporaryDir dir(QStringLiteral("/tmp/atomic-XXXXXX"));
                  if (!dir.isValid())
                      return 1;
                  const QString target = dir.filePath(QStringLiteral("a.hvd"));
                  QFile f(target);
                  if (!f.open(QIODevice::WriteOnly) || f.write("old") != 3)
                      return 2;
                  f.close();
                  ::chmod(QFile::encodeName(dir.path()).constData(), 0500);
                  const int error = VbErrorNumberOf([&] { WriteFileAtomically(target, "new"); });
                  ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
                  if (error != kErrPermissionDenied)
                      return 3;
                  return ReadAll(target) == "old" && QDir(dir.path()).count() == 3 ? 0 : 4;
              }),
              0);
}

TEST_F(AtomicFileTest, AMissingFolderRaises76)
{
    EXPECT_EQ(VbErrorNumberOf([&] { WriteFileAtomically(Path("no/such/a.hvd"), "x"); }), kErrPathNotFound);
}

TEST(AtomicFileUnprivileged, AReadOnlyFileIsNotReplaced)
{
    EXPECT_EQ(RunAsOrdinaryUser([] {
                  QTemporaryDir dir(QStringLiteral("/tmp/atomic-XXXXXX"));
                  const QString target = dir.filePath(QStringLiteral("ro.hvd"));
                  QFile f(target);
                  if (!dir.isValid() || !f.open(QIODevice::WriteOnly) || f.write("old") != 3)
                      return 1;
                  f.close();
                  ::chmod(QFile::encodeName(target).constData(), 0444);
                  if (VbErrorNumberOf([&] { WriteFileAtomically(target, "new"); }) != kErrPermissionDenied)
                      return 2;
                  return ReadAll(target) == "old" ? 0 : 3;
              }),
              0);
}

// Sets a file's times an hour back, as a file left by an earlier run has them.
void MakeOld(const QString& path)
{
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(hourAgo, QFileDevice::FileModificationTime));
}

// The next write of a target removes what a killed write of it left, at once, and nothing else: every file
// beside it that this writer did not leave, or that a live process may still be writing, stays.
TEST_F(AtomicFileTest, AWriteRemovesOnlyWhatAKilledWriteOfItsTargetLeft)
{
    const QString target = Path("report.pdf");
    pid_t child = 0;
    KilledWrite(target, child);
    const QStringList left = Entries();
    ASSERT_EQ(left.size(), 1);
    ASSERT_TRUE(left[0].startsWith(QStringLiteral(".report.pdf.~vessor-"))) << left[0].toStdString();

    const QString pending = QStringLiteral(".report.pdf.~vessor-");
    const QString gone = QString::number(child);
    const QString alive = QString::number(::getpid());
    struct Case {
        QString name;
        bool old;      // last written an hour ago
        bool claimed;  // a process holds it
        bool removed;
    };
    const std::vector<Case> cases{
        {left[0], false, false, true},  // the killed write's, a moment ago
        {pending + gone + QStringLiteral("-Ab12Cd"), true, false, true},
        {pending + alive + QStringLiteral("-Ef34Gh"), true, false, true},    // its process id taken again since
        {pending + alive + QStringLiteral("-Ij56Kl"), false, false, false},  // made a moment ago, not claimed yet
        {pending + gone + QStringLiteral("-Mn78Op"), true, true, false},     // still written, from elsewhere
        {QStringLiteral(".report.pdf.backup"), true, false, false},          // the user's own files
        {QStringLiteral(".report.pdf.v2_old"), false, false, false},
        {QStringLiteral(".report.pdf.Ab12Cd"), true, false, false},
        {pending + gone + QStringLiteral("-Ab12Cd.bak"), true, false, false},
        {pending + QStringLiteral("x") + gone + QStringLiteral("-Ab12Cd"), true, false, false},
        {QStringLiteral(".other.pdf.~vessor-") + gone + QStringLiteral("-Qr90St"), true, false, false},
    };
    std::vector<int> held;
    for (const Case& c : cases) {
        const QString path = dir_.filePath(c.name);
        if (!QFile::exists(path))
            Write(path, "partial");
        if (c.old)
            MakeOld(path);
        if (c.claimed) {
            held.push_back(::open(QFile::encodeName(path).constData(), O_RDONLY));
            ASSERT_EQ(::flock(held.back(), LOCK_EX | LOCK_NB), 0);
        }
    }
    // A link of the pending name's shape leads to a file of the user's: neither goes.
    const QString linked = Path("user.txt");
    Write(linked, "user");
    ASSERT_TRUE(QFile::link(linked, dir_.filePath(pending + gone + QStringLiteral("-Uv12Wx"))));

    WriteFileAtomically(target, "new");
    EXPECT_EQ(ReadAll(target), "new");
    for (const Case& c : cases)
        EXPECT_EQ(QFile::exists(dir_.filePath(c.name)), !c.removed) << c.name.toStdString();
    EXPECT_TRUE(QFileInfo(dir_.filePath(pending + gone + QStringLiteral("-Uv12Wx"))).isSymLink());
    EXPECT_EQ(ReadAll(linked), "user");
    for (const int fd : held)
        ::close(fd);
}

TEST_F(AtomicFileTest, ASymbolicLinkKeepsPointingAtTheReplacedFile)
{
    const QString real = Path("real.hvd");
    const QString link = Path("link.hvd");
    Write(real, "old");
    ASSERT_TRUE(QFile::link(real, link));
    WriteFileAtomically(link, "new");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(real), QByteArray("new"));
}

// A working copy skips the wait for the disk and is replaced all the same.
TEST_F(AtomicFileTest, CopiesOverTheTargetOrRaises53ForAMissingSource)
{
    for (const DiskSync sync : {DiskSync::Wait, DiskSync::Skip}) {
        Write(Path("work"), QByteArray(3 << 20, 'w'));
        Write(Path("user.hvd"), "old");
        CopyFileAtomically(Path("work"), Path("user.hvd"), sync);
        EXPECT_EQ(ReadAll(Path("user.hvd")), QByteArray(3 << 20, 'w'));
        EXPECT_EQ(VbErrorNumberOf([&] { CopyFileAtomically(Path("none"), Path("user.hvd"), sync); }), kErrFileNotFound);
        EXPECT_EQ(ReadAll(Path("user.hvd")).size(), 3 << 20);
        EXPECT_EQ(Entries(), (QStringList{QStringLiteral("user.hvd"), QStringLiteral("work")}));
    }
}

}  // namespace
