/*
 * Checks the life of the private temporary folders: the user's folder, the session folders and the
 * files in them. A PrivateTempFolder makes its folder when constructed, hands out new files, and
 * removes folder and files when destroyed. Starting one also clears what killed sessions left
 * behind, so the order in which folders are created and aged matters.
 */
#include "platform/files/temp_files.h"
#include "platform/vb/vb_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <ctime>

using namespace platform;

namespace {

// Returns just the permission bits, or -1 when the path cannot be read, which equals none of the
// expected modes.
int ModeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

TEST(TempFiles, TheUsersFolderIsPrivate)
{
    const QString folder = UserTempFolder();
    EXPECT_EQ(ModeOf(folder), 0700);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // Asking again for the existing folder must bring the loosened mode 0755 back to 0700.
    EXPECT_EQ(UserTempFolder(), folder);
    EXPECT_EQ(ModeOf(folder), 0700);
}

TEST(TempFiles, TheSessionFolderIsPrivateAndGoesWithItsOwner)
{
    QString path, file;
    {
        PrivateTempFolder session;
        path = session.Path();
        EXPECT_TRUE(path.startsWith(UserTempFolder() + u'/'));
        EXPECT_EQ(ModeOf(path), 0700);
        file = session.NewTempFile(QStringLiteral("&HV"));
        EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("&HV")));
        EXPECT_TRUE(QFileInfo::exists(file));
        EXPECT_EQ(QFileInfo(file).size(), 0);
        // The mask 0077 covers group and others; the owner's bits are left open.
        EXPECT_EQ(ModeOf(file) & 0077, 0);
    }
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(TempFiles, TheFolderOfAKilledSessionGoesWhenTheNextOneStarts)
{
    QTemporaryDir parent;
    // Sets both times of a path back by 3600 seconds, so the test need not wait.
    const auto makeOld = [](const QString& path) {
        const time_t hourAgo = ::time(nullptr) - 3600;
        const utimbuf times{hourAgo, hourAgo};
        ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0) << path.toStdString();
    };
    // A killed session: its folder with a working copy, claimed by nobody.
    const QString killed = parent.filePath(QStringLiteral("session-Ab12Cd"));
    ASSERT_TRUE(QDir().mkpath(killed));
    // The unnamed QFile is destroyed at the end of the statement, which closes it and leaves an
    // empty file.
    QFile(killed + QStringLiteral("/&HVwork")).open(QIODevice::WriteOnly);
    QFile(killed + QStringLiteral("/.session")).open(QIODevice::WriteOnly);
    makeOld(killed + QStringLiteral("/.session"));
    // A folder without a claim, an hour old: perhaps a running copy of an older version.
    const QString unclaimed = parent.filePath(QStringLiteral("session-Ef34Gh"));
    ASSERT_TRUE(QDir().mkpath(unclaimed));
    makeOld(unclaimed);
    // A session that still runs, an hour old.
    PrivateTempFolder running(parent.path());
    // Aged after construction, claim and folder look as old as the killed session's claim, so age
    // alone cannot decide what is removed.
    makeOld(running.Path() + QStringLiteral("/.session"));
    makeOld(running.Path());

    PrivateTempFolder next(parent.path());
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_TRUE(QFileInfo::exists(unclaimed));
    EXPECT_TRUE(QFileInfo::exists(running.Path()));
    EXPECT_TRUE(QFileInfo::exists(next.Path()));
}

TEST(TempFiles, NewFilesAreUniqueAndKeepTheirSuffix)
{
    PrivateTempFolder session;
    const QString a = session.NewTempFile(QStringLiteral("&hv"), QStringLiteral(".avi"));
    const QString b = session.NewTempFile(QStringLiteral("&hv"), QStringLiteral(".avi"));
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.endsWith(QStringLiteral(".avi")));
}

TEST(TempFiles, AFolderThatCannotBeMadeRaises75)
{
    try {
        // The kernel provides /proc and lets nobody create folders there, not even root.
        PrivateTempFolder session(QStringLiteral("/proc/no-such-folder"));
        FAIL() << "made " << session.Path().toStdString();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), kErrPathFileAccess);
    }
}

}  // namespace
