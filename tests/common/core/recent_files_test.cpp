/*
 * Checks the list of recently opened files and its numbered menu captions. The list has four
 * places with the newest path first; unused places stay empty, and a fifth path pushes out the
 * oldest.
 */
#include "common/core/recent_files.h"

#include "common/qstring_print.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(RecentFiles, NewestFirstWithoutRepeats)
{
    RecentFileList list;
    list = AddRecentFile(list, QStringLiteral("/d/a.hvd"));
    list = AddRecentFile(list, QStringLiteral("/d/b.hvd"));
    list = AddRecentFile(list, QStringLiteral("/d/A.hvd"));
    // This path is already listed, so it moves to the front instead of appearing twice. /d/A.hvd
    // differs in case and counts as another file.
    list = AddRecentFile(list, QStringLiteral("/d/a.hvd"));
    EXPECT_EQ(list, (RecentFileList{"/d/a.hvd", "/d/A.hvd", "/d/b.hvd", ""}));
    list = AddRecentFile(list, QStringLiteral("/d/c.hvd"));
    list = AddRecentFile(list, QStringLiteral("/d/e.hvd"));
    EXPECT_EQ(list, (RecentFileList{"/d/e.hvd", "/d/c.hvd", "/d/a.hvd", "/d/A.hvd"}));
}

TEST(RecentFiles, MenuCaptions)
{
    EXPECT_EQ(RecentFileCaption(1, QStringLiteral("/home/u/data/oval.hvd"), QStringLiteral("/home/u/data")),
              QStringLiteral("&1 oval.hvd"));
    EXPECT_EQ(RecentFileCaption(2, QStringLiteral("/home/u/x.hvd"), QStringLiteral("/home/u/data/")),
              QStringLiteral("&2 /home/u/x.hvd"));
}

}  // namespace
}  // namespace common
