/*
 * Runs TableDatabase against a real catalogue file: it reads the delivered rows, makes the readers
 * fail on damaged or emptied tables, and records new sizes and ring patterns. Tests that alter the
 * catalogue do so over a connection of their own inside an inner block, so it is gone before the
 * reader runs. Lengths are metres in the shaft record and whole millimetres in the catalogue, and
 * many expectations check that conversion. The last two tests reach the same recording by saving a
 * project.
 */
#include "data_fixture.h"

#include "platform/files/unprivileged.h"
#include "platform/vb/vb_error.h"

#include <QCoreApplication>

#include <functional>

#include <sys/stat.h>

namespace halvren {
namespace {

using testing::DataFixture;

// Compares the doubles exactly, which suits catalogue values that are written as short decimals. A
// section whose Type is not H does not count, even if its sizes match.
bool Contains(const MemberList& list, int h, int b, double wt, double ft)
{
    return std::any_of(list.begin(), list.end(), [&](const MemberSection& m) {
        return m.h == h && m.b == b && m.wt == wt && m.ft == ft && m.Type == QLatin1String("H");
    });
}

// Builds the smallest record the size and pattern methods need. Only ring 0 is filled, with its
// plates counted from 1 and made of curved pitches alone; plates = 0 leaves a shaft with a
// diameter and no ring.
ShaftInputData CircularShaft(double diameter, int plates, int pitches)
{
    ShaftInputData s;
    s.Type = 2;
    s.Tnki = diameter;
    s.RingLayoutCount[0] = std::int16_t(plates);
    for (int j = 1; j <= plates; ++j) {
        s.RingLayout[0][j].Curve = std::uint8_t(pitches);
    }
    return s;
}

ShaftInputData OvalShaft(double shortDiameter, double longDiameter)
{
    ShaftInputData s;
    s.Type = 1;
    s.Tnki = shortDiameter;
    s.Chki = longDiameter;
    return s;
}

TEST_F(DataFixture, CatalogueReadersGiveTheDeliveredRows)
{
    const TableDatabase& t = env->tableDatabase;
    const AllowableStresses stresses = t.ReadAllowableStress();
    EXPECT_EQ(stresses.HBeam, 210);
    EXPECT_EQ(stresses.Plate, 210);
    EXPECT_EQ(stresses.Concrete, 4.5);

    PlateList plates;
    EXPECT_EQ(t.ReadPlateTable(plates), 7);
    EXPECT_EQ(plates(1).Thickness, 2.7);
    EXPECT_EQ(plates(1).Breadth - plates(1).BoltEdge, 26.25);

    PaperSizeList papers;
    t.LoadPaperSizes(papers);
    ASSERT_EQ(papers.Count(), 5);
    EXPECT_EQ(papers(2), (PaperSize{QStringLiteral("A1"), 841, 594, 25, 20, 20, 20}));

    MemberList lease;
    t.LoadHBeamMembers(lease, 2);
    ASSERT_EQ(lease.Count(), 5);
    EXPECT_EQ(lease(3).h, 300);
    EXPECT_EQ(lease(3).wt, 10);
    EXPECT_EQ(lease(3).KIND, QStringLiteral("R"));
    EXPECT_EQ(lease(3).zy, 1360);

    MemberList raw;
    t.LoadHBeamMembers(raw, 1);
    // Handed a list that the first reader has already filled; the checks below look at what the
    // second call leaves. No member in it may have a KIND, unlike the lease list above, where the
    // third has R.
    t.LoadVerticalBeamMembers(raw, 0);
    EXPECT_EQ(raw(1).h, 150);
    for (const MemberSection& m : raw) {
        EXPECT_TRUE(m.KIND.isEmpty());
    }
    MemberList list;
    t.LoadReinforcementMembers(list);
    EXPECT_TRUE(Contains(list, 125, 125, 6.5, 9));
    t.LoadDeckGirderMembers(list);
    EXPECT_TRUE(Contains(list, 588, 300, 12, 20));
    t.LoadDeckBeamMembers(list);
    EXPECT_GT(list.Count(), 0);
}

TEST_F(DataFixture, DeckPlateTableIsIndexedByTheirIds)
{
    {
        platform::Database cat = OpenCatalogue();
        // Id 5 leaves a gap after the delivered rows. The returned number and the count are
        // therefore 5, the highest id, and entries 3 and 4 are default ones. The first field of
        // entry 5 is 3, so it must not be taken for the id.
        cat.InsertRow(QStringLiteral("覆工板"), platform::DbRecord{{QStringLiteral("FkID"), 5},
                                                                   {QStringLiteral("Length"), 1500},
                                                                   {QStringLiteral("Breadth"), 750},
                                                                   {QStringLiteral("Thickness"), 100}});
    }
    DeckPlateTable table;
    EXPECT_EQ(env->tableDatabase.LoadDeckPlateTable(table), 5);
    ASSERT_EQ(table.Count(), 5);
    EXPECT_EQ(table(1), (DeckPlateSpec{1, 3000, 1000, 200}));
    EXPECT_EQ(table(3), DeckPlateSpec{});
    EXPECT_EQ(table(4), DeckPlateSpec{});
    EXPECT_EQ(table(5), (DeckPlateSpec{3, 1500, 750, 100}));
}

TEST_F(DataFixture, SizeListIsInMetresAscending)
{
    {
        platform::Database cat = OpenCatalogue();
        // Added after the delivered rows, so finding 1.75 in second place shows that the reader
        // sorts and does not keep the order of entry. 1750 mm comes back as 1.75 m.
        cat.InsertRow(QStringLiteral("円形半径"), platform::DbRecord{{QStringLiteral("Size"), 1750}});
    }
    SizeList sizes;
    env->tableDatabase.LoadSizeList(false, sizes);
    ASSERT_GE(sizes.Count(), 3);
    EXPECT_EQ(sizes(1), 1.5);
    EXPECT_EQ(sizes(2), 1.75);
    for (int i = 2; i <= sizes.Count(); ++i) {
        EXPECT_LT(sizes(i - 1), sizes(i));
    }
    // The flag picks the table: false reads 円形半径 and true reads 小判型短径. The 1.75 added above went
    // into the first one only.
    env->tableDatabase.LoadSizeList(true, sizes);
    EXPECT_EQ(sizes(1), 1.5);
}

TEST_F(DataFixture, ReaderFailuresCarryTheirReason)
{
    {
        platform::Database cat = OpenCatalogue();
        // The row has a thickness and nothing else. The reader must raise an error instead of
        // passing on a half-filled plate.
        cat.InsertRow(QStringLiteral("プレート"), platform::DbRecord{{QStringLiteral("Thickness"), 8}});
    }
    PlateList plates;
    EXPECT_THROW(env->tableDatabase.ReadPlateTable(plates), platform::VbError);
    QFile::remove(CataloguePath());
    EXPECT_THROW(env->tableDatabase.ReadAllowableStress(), platform::VbError);
}

// An emptied catalogue table, the table or query the failure names, and the reader that must refuse it.
struct EmptyCatalogueCase {
    const char* table;
    // Differs from table where the reader goes through a query: emptying H形鋼ﾘｰｽ makes H鋼ﾘｰｽ用クエリー
    // come up empty, and the message names the query.
    const char* named;
    std::function<void(const TableDatabase&)> read;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const EmptyCatalogueCase& c)
{
    return os << c.table;
}

class EmptyCatalogue : public DataFixture, public ::testing::WithParamInterface<EmptyCatalogueCase> {};

TEST_P(EmptyCatalogue, ReaderFailsInsteadOfReturningNothing)
{
    const QString table = QString::fromUtf8(GetParam().table);
    {
        // The table is emptied after SetUp has built the TableDatabase, so the readers have to
        // look at the file when they are called and not at rows kept from earlier.
        platform::Database cat = OpenCatalogue();
        cat.DeleteAllRows(table);
    }
    // A plain try block in place of EXPECT_THROW, because the number and the text of the error are
    // checked as well.
    try {
        GetParam().read(env->tableDatabase);
        ADD_FAILURE() << "no failure for an empty " << table.toStdString();
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), platform::kDbNoCurrentRecord);
        EXPECT_TRUE(e.description().contains(QString::fromUtf8(GetParam().named))) << e.description().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, EmptyCatalogue,
                         ::testing::Values(EmptyCatalogueCase{"許容応力度", "許容応力度",
                                                              [](const TableDatabase& t) { t.ReadAllowableStress(); }},
                                           EmptyCatalogueCase{"プレート", "プレート",
                                                              [](const TableDatabase& t) {
                                                                  PlateList l;
                                                                  t.ReadPlateTable(l);
                                                              }},
                                           EmptyCatalogueCase{"覆工板", "覆工板",
                                                              [](const TableDatabase& t) {
                                                                  DeckPlateTable l;
                                                                  t.LoadDeckPlateTable(l);
                                                              }},
                                           EmptyCatalogueCase{"用紙サイズ", "用紙サイズ",
                                                              [](const TableDatabase& t) {
                                                                  PaperSizeList l;
                                                                  t.LoadPaperSizes(l);
                                                              }},
                                           EmptyCatalogueCase{"円形半径", "円形半径",
                                                              [](const TableDatabase& t) {
                                                                  SizeList l;
                                                                  t.LoadSizeList(false, l);
                                                              }},
                                           EmptyCatalogueCase{"小判型短径", "小判型短径",
                                                              [](const TableDatabase& t) {
                                                                  SizeList l;
                                                                  t.LoadSizeList(true, l);
                                                              }},
                                           EmptyCatalogueCase{"H形鋼ﾘｰｽ", "H鋼ﾘｰｽ用クエリー",
                                                              [](const TableDatabase& t) {
                                                                  MemberList l;
                                                                  t.LoadHBeamMembers(l, 2);
                                                              }},
                                           EmptyCatalogueCase{"H形鋼", "覆工受桁クエリー", [](const TableDatabase& t) {
                                                                  MemberList l;
                                                                  t.LoadDeckBeamMembers(l);
                                                              }}));

TEST_F(DataFixture, ShortDiameterIsRecordedOnce)
{
    const TableDatabase& t = env->tableDatabase;
    // 3.55 m must be stored as 3550 mm. Recording it twice leaves one row, and as the shaft is
    // circular the row goes to 円形半径, with nothing in 小判型短径.
    const ShaftInputData circle = CircularShaft(3.55, 0, 0);
    const platform::DbRecord key{{QStringLiteral("Size"), 3550}};
    t.AddShortDiameterSize(circle);
    t.AddShortDiameterSize(circle);
    platform::Database cat = OpenCatalogue();
    EXPECT_EQ(cat.CountRows(QStringLiteral("円形半径"), key), 1);
    EXPECT_EQ(cat.CountRows(QStringLiteral("小判型短径"), key), 0);
}

TEST_F(DataFixture, LongDiametersAreRecordedUpToTwentyPerShortDiameter)
{
    const TableDatabase& t = env->tableDatabase;
    t.AddLongDiameterSize(OvalShaft(3.0, 4.57));
    t.AddLongDiameterSize(OvalShaft(3.0, 4.57));
    // A circular shaft has no long diameter, so this call must add nothing. With the repeated 4.57
    // above it, the count for 3000 stays at 1.
    t.AddLongDiameterSize(CircularShaft(3.0, 0, 0));
    // Opens the catalogue anew on every call, so it counts what is stored at that moment.
    auto count = [&](int tankei) {
        platform::Database cat = OpenCatalogue();
        return cat.CountRows(QStringLiteral("小判型長径"), platform::DbRecord{{QStringLiteral("Tankei"), tankei}});
    };
    EXPECT_EQ(count(3000), 1);
    // The loop offers 24 lengths, from 3.314 to 6.925 m. n = 10 gives 3.0 + 1.57 = 4.57 again, so
    // 24 different lengths have been offered in all, and the limit keeps 20 of them.
    for (int n = 2; n <= 25; ++n) {
        t.AddLongDiameterSize(OvalShaft(3.0, 3.0 + n * 0.157));
    }
    EXPECT_EQ(count(3000), 20);
}

TEST_F(DataFixture, RingPatternIsStoredOnlyWhenTheRingCloses)
{
    const TableDatabase& t = env->tableDatabase;
    // Seven plates of ten pitches make 70, which closes a ring of 3.5 m. The stored text holds the
    // curved count and then the straight count of each plate, hence 10;0; seven times.
    ShaftInputData circle = CircularShaft(3.5, 7, 10);
    t.AddShortDiameterSize(circle);
    t.StoreRingPattern(circle);
    EXPECT_EQ(t.LoadCircularPattern(3500), QStringLiteral("10;0;10;0;10;0;10;0;10;0;10;0;10;0;"));

    // One pitch fewer leaves the ring open, so the call must neither store the new layout nor
    // erase the pattern that is already there.
    circle.RingLayout[0][7].Curve = 9;
    t.StoreRingPattern(circle);
    EXPECT_EQ(t.LoadCircularPattern(3500), QStringLiteral("10;0;10;0;10;0;10;0;10;0;10;0;10;0;"));

    ShaftInputData oval = OvalShaft(3.0, 4.57);
    oval.RingLayoutCount[0] = 8;
    oval.RingLayoutCount[1] = 8;
    for (int ring = 0; ring <= 1; ++ring) {
        for (int j = 1; j <= 8; ++j) {
            // Plates 1 and 5 are straight and the other six curved. Six times ten curved pitches
            // go round a circle of 3.0 m, and ten straight pitches of 0.157 m give 1.57 = 4.57 -
            // 3.0 on each side, so the ring closes. PlatePitches takes the straight count first
            // while the text puts the curved one first: {10, 0} is stored as 0;10;.
            oval.RingLayout[ring][j] = j % 4 == 1 ? PlatePitches{10, 0} : PlatePitches{0, 10};
        }
    }
    t.AddLongDiameterSize(oval);
    t.StoreRingPattern(oval);
    const auto sizes = t.LoadOvalSizes();
    ASSERT_EQ(sizes.Count(), 1);
    EXPECT_EQ(sizes(1).PatternA, QStringLiteral("0;10;10;0;10;0;10;0;0;10;10;0;10;0;10;0;"));
    EXPECT_EQ(sizes(1).PatternB, sizes(1).PatternA);
}

TEST_F(DataFixture, SaveRecordsTheSizesOfTheProject)
{
    project->LoadDataFile(Example(QStringLiteral("oval.hvd")));
    // The test calls none of the Add or Store methods itself; the row for the long diameter of
    // 4570 mm and its patterns have to come from working with the project.
    project->SaveDataFile(dir.filePath(QStringLiteral("oval.hvd")));
    const auto sizes = env->tableDatabase.LoadOvalSizes();
    ASSERT_EQ(sizes.Count(), 1);
    EXPECT_EQ(sizes(1).Choukei, 4570);
    EXPECT_FALSE(sizes(1).PatternB.isEmpty());
}

// As an ordinary user whose program folder is read-only, the save goes through and the sizes land in a
// per-user copy that the readers use from then on.
TEST_F(DataFixture, ReadOnlyProgramFolderKeepsAPerUserCatalogue)
{
    const QString data = Example(QStringLiteral("circle.hvd"));
    // The process id keeps test runs side by side apart. Removing the folder first clears what an
    // earlier process with the same id may have left.
    const QString base = QStringLiteral("/tmp/halvren-readonly-%1").arg(QCoreApplication::applicationPid());
    QDir(base).removeRecursively();
    const QString program = base + QStringLiteral("/program");
    QDir().mkpath(program);
    QFile::copy(CataloguePath(), program + QStringLiteral("/HalvTable.db"));
    const QString work = base + QStringLiteral("/circle.hvd");
    // The modes set after this copy let everyone write to the base folder and the data file, so
    // the user can save and get a folder of their own. The program folder and its catalogue are
    // read-only.
    QFile::copy(data, work);
    ::chmod(QFile::encodeName(base).constData(), 0777);
    ::chmod(QFile::encodeName(work).constData(), 0666);
    ::chmod(QFile::encodeName(program).constData(), 0555);
    ::chmod(QFile::encodeName(program + QStringLiteral("/HalvTable.db")).constData(), 0444);

    // The outcome comes back as a number: 0 when the new size is found, 1 for a VbError, 2 when
    // the readers do not use the per-user copy, and 3 when the size is missing from the list.
    const int result = RunAsOrdinaryUser([&] {
        try {
            ProgramEnvironment e(program);
            e.tableDatabase = TableDatabase(program, base + QStringLiteral("/user"));
            Project p(e);
            p.LoadDataFile(work);
            p.shaft.Tnki = 3.55;
            p.SaveDataFile(work);
            SizeList sizes;
            e.tableDatabase.LoadSizeList(false, sizes);
            if (e.tableDatabase.ReadPath() != e.tableDatabase.UserCopyPath()) {
                return 2;
            }
            for (double s : sizes) {
                // An exact comparison, so 3550 mm has to be converted to the same double as the
                // literal 3.55.
                if (s == 3.55) {
                    return 0;
                }
            }
            return 3;
        } catch (const platform::VbError&) {
            return 1;
        }
    });
    EXPECT_EQ(result, 0);
    platform::Database original = platform::Database::Open(program + QStringLiteral("/HalvTable.db"));
    EXPECT_EQ(original.CountRows(QStringLiteral("円形半径"), platform::DbRecord{{QStringLiteral("Size"), 3550}}), 0);
    // Closed before its folder is removed. The write permission restored next is needed too, since
    // an ordinary user cannot delete entries from a folder with mode 0555.
    original.Close();
    ::chmod(QFile::encodeName(program).constData(), 0755);
    QDir(base).removeRecursively();
}

}  // namespace
}  // namespace halvren
