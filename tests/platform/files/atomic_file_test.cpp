#include "platform/files/atomic_file.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_error_testing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/files/unprivileged.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <thread>

using namespace platform;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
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
    QByteArray received;
    std::thread reader([&] {
        QFile in(fifo);
        if (in.open(QIODevice::ReadOnly))
            received = in.readAll();
    });
    CopyFileAtomically(QStringLiteral("/proc/self/cmdline"), fifo);
    reader.join();
    EXPECT_FALSE(received.isEmpty());
    EXPECT_EQ(NodeType(fifo), mode_t(S_IFIFO));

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

TEST_F(AtomicFileTest, AWriterKilledEarlierLeavesNothingOnceTheTargetIsWrittenAgain)
{
    const QString target = Path("report.pdf");
    const QString killed = Path(".report.pdf.Ab12Cd");   // left by a killed export an hour ago
    const QString running = Path(".report.pdf.Ef34Gh");  // another export still writing
    const QString recent = Path(".report.pdf.Ij56Kl");   // made a moment ago, not claimed yet
    const QString other = Path(".other.pdf.Mn78Op");     // beside another target
    for (const QString& p : {killed, running, recent, other})
        Write(p, "partial");
    for (const QString& p : {killed, running, other})
        MakeOld(p);
    const int held = ::open(QFile::encodeName(running).constData(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    WriteFileAtomically(target, "new");
    EXPECT_EQ(ReadAll(target), "new");
    EXPECT_FALSE(QFile::exists(killed));
    EXPECT_TRUE(QFile::exists(running));
    EXPECT_TRUE(QFile::exists(recent));
    EXPECT_TRUE(QFile::exists(other));
    ::close(held);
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
