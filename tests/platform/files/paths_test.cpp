/*
 * Feeds literal paths and titles to the path helpers and compares the text that comes back. No
 * test creates a file or folder, so the answers must follow from the text alone. Tables of cases
 * go through one loop, with the input printed on failure.
 */
#include "platform/files/paths.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct PartsCase {
    const char* path;
    const char* folder;
    const char* base;
    const char* extension;
};

TEST(Paths, PartsOfAPath)
{
    // The last dot starts the extension, so "archive.tar.gz" splits into "archive.tar" and "gz",
    // but a leading dot belongs to the base name.
    const PartsCase cases[] = {
        {"/data/立坑/A-1.hvd", "/data/立坑", "A-1", "hvd"},
        {"/data/archive.tar.gz", "/data", "archive.tar", "gz"},
        {"/data/noext", "/data", "noext", ""},
        {"/data/.hidden", "/data", ".hidden", ""},
        {"name.dxf", "", "name", "dxf"},
        {"/root.hvd", "/", "root", "hvd"},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(FolderOf(path), QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(BaseNameOf(path), QString::fromUtf8(c.base)) << c.path;
        EXPECT_EQ(ExtensionOf(path), QString::fromUtf8(c.extension)) << c.path;
    }
}

TEST(Paths, RelativeToABaseFolder)
{
    EXPECT_EQ(RelativePath(QStringLiteral("/data/p/a.hvd"), QStringLiteral("/data")), QStringLiteral("p/a.hvd"));
    EXPECT_EQ(RelativePath(QStringLiteral("/data/p/a.hvd"), QStringLiteral("/data/")), QStringLiteral("p/a.hvd"));
    // "/data" is a textual prefix of "/database" but not its folder, so the match must end at a
    // separator.
    EXPECT_EQ(RelativePath(QStringLiteral("/database/a.hvd"), QStringLiteral("/data")),
              QStringLiteral("/database/a.hvd"));
    EXPECT_EQ(RelativePath(QStringLiteral("/x/a.hvd"), QString()), QStringLiteral("/x/a.hvd"));
}

TEST(Paths, ShortenedForAMenu)
{
    const QString base = QStringLiteral("/home/u");
    EXPECT_EQ(ShortenedPath(QStringLiteral("/home/u/a.hvd"), base, 35), QStringLiteral("a.hvd"));
    // The result has 19 characters; keeping "2026/" as well would make 24, over the limit of 20.
    EXPECT_EQ(ShortenedPath(QStringLiteral("/srv/projects/2026/東京/第一工区/立坑A.hvd"), base, 20),
              QStringLiteral(".../東京/第一工区/立坑A.hvd"));
    const QString shortened = ShortenedPath(QStringLiteral("/srv/a-very-long-folder-name/x.hvd"), base, 12);
    EXPECT_EQ(shortened, QStringLiteral(".../x.hvd"));
}

TEST(Paths, SafeFileNameFromAProjectTitle)
{
    const std::pair<const char*, const char*> cases[] = {
        {"第１工区 立坑", "第１工区 立坑"},
        {"A/B\\C:D*E?F\"G<H>I|J", "A_B_C_D_E_F_G_H_I_J"},
        {"行1\n行2\t", "行1_行2_"},
        {"  ..title..  ", "title"},
        {"..", "NewData"},
        {"", "NewData"},
        {"/", "_"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(SafeFileName(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;
    // The limit counts UTF-8 bytes: 66 characters of 3 bytes make 198, and a 67th would reach 201.
    // The cut falls between whole characters.
    const QString longTitle = QString(100, QChar(0x7ACB)) + QStringLiteral("😀");
    const QString cut = SafeFileName(longTitle);
    EXPECT_LE(cut.toUtf8().size(), 200);
    EXPECT_EQ(cut, QString(66, QChar(0x7ACB)));
}

}  // namespace
