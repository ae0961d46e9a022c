/*
 * Tests how steel section tables are loaded from a database into lists, and the look-ups that go
 * between an entry's index, its name and its sizes. Four of the five tests run on a small database
 * that the fixture writes, so the expected indexes follow from the order of its inserts; the last
 * reads the built table database. Lists count from 1, which leaves 0 and negative results free for
 * no member, blank input and no match. Heights and widths are whole millimetres, thicknesses whole
 * tenths, so 6.5 mm is 65.
 */
#include "pelmarin/data/member_names.h"
#include "pelmarin/data/program_values.h"
#include "pelmarin/data/table_database.h"
#include "platform/db/database.h"
#include "platform/vb/vb_error.h"
#include "support/built_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pelmarin {
namespace {

// A catalogue of twelve single and five double shoring sections, two channels and two angles.
class Catalogue : public ::testing::Test {
protected:
    // The first H section and the first angle get a lower-case type, so that loading has something
    // to upper-case. The deck girder table gets columns but no rows, and no sheet-pile table is
    // made: the failure test needs one empty and one missing table.
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // a directory.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("table.db"));
        platform::Database db = platform::Database::Open(path, {}, platform::Database::Create);
        db.ExecuteScript(QStringLiteral(
            "CREATE TABLE \"支保H鋼 クエリー\" (h INTEGER, b INTEGER, wt REAL, ft REAL, KIND TEXT, Type TEXT);"
            "INSERT INTO \"支保H鋼 クエリー\" VALUES (150,150,7,10,'','h'),(175,175,7.5,11,'','H'),"
            "(200,200,8,12,'R','H'),(250,250,9,14,'R','H'),(300,300,10,15,'R','H'),(350,350,12,19,'R','H'),"
            "(400,400,13,21,'R','H'),(194,150,6,9,'','H'),(244,175,7,11,'','H'),(294,200,8,12,'','H'),"
            "(340,250,9,14,'','H'),(125,125,6.5,9,'','H');"
            "CREATE TABLE \"支保2H鋼 クエリー\" (h INTEGER, b INTEGER, wt REAL, ft REAL, KIND TEXT, Type TEXT);"
            "INSERT INTO \"支保2H鋼 クエリー\" VALUES (200,200,8,12,'R','H'),(250,250,9,14,'R','H'),"
            "(300,300,10,15,'R','H'),(350,350,12,19,'R','H'),(400,400,13,21,'R','H');"
            "CREATE TABLE \"溝形鋼\" (Type TEXT, h INTEGER, b INTEGER, wt REAL, ft REAL);"
            "INSERT INTO \"溝形鋼\" VALUES ('[',125,65,6,8),('[',150,75,6.5,10);"
            "CREATE TABLE \"不等辺山形鋼\" (Type TEXT, h INTEGER, b INTEGER, t REAL);"
            "INSERT INTO \"不等辺山形鋼\" VALUES ('l',100,75,7),('L',125,75,12.5);"
            "CREATE TABLE \"覆工主桁クエリー\" (h INTEGER, b INTEGER, wt REAL, ft REAL, KIND TEXT, Type TEXT);"));
        db.Close();
    }

    // Removes the directory and the database in it when the fixture is destroyed, after each test.
    QTemporaryDir dir;
    QString path;
};

TEST_F(Catalogue, ShoringListHasTheSinglesThenTheDoubles)
{
    MemberList list;
    TableDatabase(path).LoadShoringSections(list);
    // 12 singles and 5 doubles. Fatal, because the names below are read by index.
    ASSERT_EQ(list.Count(), 17);
    EXPECT_EQ(common::GetMemberName(5, list, false), QStringLiteral("H-300"));
    // Entry 13 is the first double, 12 + 1. With true the name carries all four sizes, with false
    // only the height.
    EXPECT_EQ(common::GetMemberName(13, list, true), QStringLiteral("2H-200･200･8･12"));
    EXPECT_EQ(common::GetMemberName(15, list, true), QStringLiteral("2H-300･300･10･15"));
    EXPECT_EQ(common::GetMemberName(1, list, false), QStringLiteral("H-150"));
    EXPECT_EQ(list(1).Type, QStringLiteral("H"));  // the entry is stored back upper-cased
    // One past the last entry gives an empty name, not an error.
    EXPECT_EQ(common::GetMemberName(18, list, false), QString());
}

TEST_F(Catalogue, LookUpsMatchSizesCountAndNames)
{
    MemberList list;
    TableDatabase(path).LoadShoringSections(list);
    // The two specs differ only in their count, 1 or 2, which is what separates entry 5 from entry
    // 15 (12 singles and the third double).
    const MemberSpec single{QStringLiteral("H"), 300, 300, 100, 150, 1, false};
    const MemberSpec doubled{QStringLiteral("H"), 300, 300, 100, 150, 2, false};
    EXPECT_EQ(common::FindMemberIndex(single, list, kMemberMatch), 5);
    EXPECT_EQ(common::FindMemberIndex(doubled, list, kMemberMatch), 15);
    const MemberSpec thin{QStringLiteral("H"), 125, 125, 65, 90, 1, false};
    EXPECT_EQ(common::FindMemberIndex(thin, list, kMemberMatch), 12);
    // A height of -999 stands for no member and gives 0; 301, a height no row has, gives -1.
    EXPECT_EQ(common::FindMemberIndex(MemberSpec{{}, -999, 0, 0, 0, 0, false}, list, kMemberMatch), 0);
    EXPECT_EQ(common::FindMemberIndex(MemberSpec{{}, 301, 300, 100, 150, 1, false}, list, kMemberMatch), -1);

    EXPECT_EQ(common::FindMemberByName(QStringLiteral("2H-300･300･10･15"), list, true), 15);
    // A blank name gives -1 and an unlisted one -2, so callers can tell the two apart.
    EXPECT_EQ(common::FindMemberByName(QString(), list, true), -1);
    EXPECT_EQ(common::FindMemberByName(QStringLiteral("ZZ"), list, true), -2);

    MemberSpec spec;
    common::GetMemberSpec(15, list, spec, 1);
    EXPECT_EQ(spec, doubled);
    // Refilled so that the -1 has to come from the call. Index -2, the result for an unlisted
    // name, turns into height -1, which the project checks report as typed but not listed.
    spec = single;
    common::GetMemberSpec(-2, list, spec, 1);
    EXPECT_EQ(spec.H, -1);
    common::GetMemberSpec(0, list, spec, 1);
    EXPECT_EQ(spec.H, 0);
}

TEST_F(Catalogue, ChannelsAndAnglesKeepTenthsOfAMillimetre)
{
    ChannelList channels;
    AngleList angles;
    TableDatabase tables(path);
    tables.LoadChannelList(channels);
    tables.LoadAngleList(angles);
    EXPECT_EQ(FindChannelIndex({125, 65, 60, 80}, channels), 1);
    EXPECT_EQ(FindChannelIndex({150, 75, 65, 100}, channels), 2);
    EXPECT_EQ(FindChannelIndex({-999, 0, 0, 0}, channels), 0);
    // The 150 by 75 channel has a 6.5 mm web, so 60 misses it: thicknesses must match to the
    // tenth.
    EXPECT_EQ(FindChannelIndex({150, 75, 60, 100}, channels), -1);
    EXPECT_EQ(GetChannelName(2, channels, true), QStringLiteral("[-150･75･6.5･10"));
    EXPECT_EQ(FindChannelByName(QStringLiteral("[-125"), channels, false), 1);
    EXPECT_EQ(FindChannelByName(QStringLiteral("[-999"), channels, false), -2);

    EXPECT_EQ(GetAngleName(1, angles, false), QStringLiteral("L-100"));
    EXPECT_EQ(GetAngleName(2, angles, true), QStringLiteral("L-125･75･12.5"));
    EXPECT_EQ(FindAngleIndex({125, 75, 125}, angles), 2);
    EXPECT_EQ(FindAngleByName(QString(), angles, true), -1);
    AngleSpec a;
    GetAngleSpec(2, angles, a);
    EXPECT_EQ(a, (AngleSpec{125, 75, 125}));
    GetAngleSpec(-2, angles, a);
    EXPECT_EQ(a, (AngleSpec{-1, 0, 0}));
    ChannelSpec c;
    // Only two channels are loaded; an index past the end clears all four sizes.
    GetChannelSpec(5, channels, c);
    EXPECT_EQ(c, (ChannelSpec{0, 0, 0, 0}));
}

// The girder table has no rows, the sheet-pile table does not exist and none.db was never written.
// Each has to throw instead of returning an empty list.
TEST_F(Catalogue, AMissingOrEmptyTableIsAFailureNamingIt)
{
    TableDatabase tables(path);
    MemberList list;
    SheetPileList piles;
    EXPECT_THROW(tables.LoadDeckGirderMembers(list), platform::VbError);
    EXPECT_THROW(tables.LoadSheetPileList(piles), platform::VbError);
    EXPECT_THROW(TableDatabase(dir.filePath(QStringLiteral("none.db"))).LoadShoringSections(list), platform::VbError);
}

TEST(BuiltCatalogue, SheetPileNamesAreDovranesAndEveryListReads)
{
    const TableDatabase tables(suite_testing::BinPath(kTableDatabaseFileName));
    SheetPileList piles;
    tables.LoadSheetPileList(piles);
    EXPECT_EQ(FindSheetPileIndex(QStringLiteral("Ⅲ"), piles), 2);
    const int iv = FindSheetPileIndex(QStringLiteral("Ⅳ"), piles);
    // Fatal, because iv is used as an index next.
    ASSERT_GT(iv, 0);
    EXPECT_EQ(piles(iv).w, 400);
    EXPECT_EQ(piles(iv).h, 170);
    EXPECT_EQ(FindSheetPileIndex(QStringLiteral("IV"), piles), -1);

    MemberList list;
    for (const QString& query :
         {kSoldierPileQuery, kShoringSingleQuery, kShoringDoubleQuery, kDeckGirderQuery, kDeckBeamQuery}) {
        tables.LoadSectionList(list, query);
        EXPECT_GT(list.Count(), 0) << query.toStdString();
    }
    ChannelList channels;
    tables.LoadChannelList(channels);
    EXPECT_GT(FindChannelIndex({150, 75, 65, 100}, channels), 0);
    AngleList angles;
    tables.LoadAngleList(angles);
    for (const AngleRow& a : angles) {
        EXPECT_NE(a.h, a.b);  // unequal angles only
    }
}

}  // namespace
}  // namespace pelmarin
