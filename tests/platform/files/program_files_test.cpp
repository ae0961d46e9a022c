/*
 * Checks where a program finds a file it must be able to write: in its own folder when that is
 * writable, otherwise in a copy under the user's folder. Temporary folders stand for both places,
 * and taking away the write permission forces the second route. That case runs in a child process
 * without root rights, because root ignores the permission bits.
 */
#include "platform/files/program_files.h"
#include "platform/vb/vb_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/files/unprivileged.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

void WriteBytes(const QString& path, const QByteArray& content)
{
    QFile f(path);
    // A failed ASSERT leaves just this helper; the calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

TEST(ProgramFiles, ProgramFolderIsTheExecutablesFolder)
{
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath());
}

TEST(ProgramFiles, AWritableProgramFolderIsUsedInPlace)
{
    QTemporaryDir program, user;
    WriteBytes(program.filePath(QStringLiteral("HalvTable.db")), "catalogue");
    EXPECT_EQ(WritableProgramFile(QStringLiteral("HalvTable.db"), user.path(), program.path()),
              program.filePath(QStringLiteral("HalvTable.db")));
}

TEST(ProgramFiles, AReadOnlyProgramFolderGetsAUserCopyOnce)
{
    EXPECT_EQ(
        RunAsOrdinaryUser([] {
            // Both folders are created inside the child, after it has changed user, so the
            // ordinary user owns them and may change their modes.
            QTemporaryDir program(QStringLiteral("/tmp/program-XXXXXX"));
            QTemporaryDir user(QStringLiteral("/tmp/user-XXXXXX"));
            QFile f(program.filePath(QStringLiteral("HalvTable.db")));
            if (!program.isValid() || !user.isValid() || !f.open(QIODevice::WriteOnly) || f.write("catalogue") != 9)
                return 1;
            f.close();
            ::chmod(QFile::encodeName(program.path()).constData(), 0500);
            const QString userFolder = user.filePath(QStringLiteral("Vessor Products/Halvren"));
            const QString copy = WritableProgramFile(QStringLiteral("HalvTable.db"), userFolder, program.path());
            // A failed EXPECT in the child would not reach the parent's test result, so a distinct
            // number for the failing step travels back as the exit status.
            int result = 0;
            QFile c(copy);
            if (copy != userFolder + QStringLiteral("/HalvTable.db"))
                result = 2;
            else if (!c.open(QIODevice::ReadWrite) || c.readAll() != "catalogue" || c.write(" changed") != 8)
                result = 3;
            c.close();
            // The second call must find the copy and leave it alone. Copying again would restore
            // "catalogue" and lose the appended " changed".
            if (result == 0 && WritableProgramFile(QStringLiteral("HalvTable.db"), userFolder, program.path()) != copy)
                result = 4;
            if (result == 0 && c.open(QIODevice::ReadOnly) && c.readAll() != "catalogue changed")
                result = 5;
            ::chmod(QFile::encodeName(program.path()).constData(), 0700);
            return result;
        }),
        0);
}

TEST(ProgramFiles, AMissingProgramFileRaises53)
{
    QTemporaryDir program, user;
    ::chmod(QFile::encodeName(program.path()).constData(), 0500);
    try {
        WritableProgramFile(QStringLiteral("none.db"), user.path(), program.path());
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), kErrFileNotFound);
    }
    ::chmod(QFile::encodeName(program.path()).constData(), 0700);
}

}  // namespace
