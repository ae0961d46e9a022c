/*
 * Checks what saving a calculation leaves in the project file. Each test with a project opens an
 * example first, hands a CalcResultRecord to SaveCalcResults and reads the raw rows back by column
 * name. The first table holds one row for the whole wall, the second one row per support level and
 * the third one row per lagging entry. A save that fails must throw, leave ResultsSaved down and
 * leave no first table behind.
 */
#include "dovrane_fixture.h"

#include "dovrane/data/result_tables.h"
#include "platform/vb/vb_error.h"

#include <QDateTime>

#include <cmath>
#include <functional>
#include <limits>

namespace dovrane {
namespace {

using testing::DovraneFixture;

// The import's view of a row: field names looked up without regard to case, Null read as "null".
QVariant Field(const platform::DbRecord& row, const char* name)
{
    // The tests spell the same column in more than one way, such as "Ndan" and "NDan" or "OyB" and
    // "Oyb", so they depend on this lookup ignoring case.
    return row.Value(QString::fromLatin1(name));
}

// The arguments follow the stored columns: height, breadth, web thickness, flange thickness, then
// the count, which is 1 unless given.
ResultMember H(double h, double b, double wt, double ft, std::int16_t n = 1)
{
    return {h, b, wt, ft, n};
}

// A braced soldier-pile wall with three levels and two wale and strut cases.
CalcResultRecord BracedSoldierPile()
{
    CalcResultRecord r;
    r.date = QDateTime(QDate(2026, 12, 14), QTime(10, 30));
    r.calcMethod = 1;
    r.wallKind = 2;
    r.designStandard = 2;
    // Depth and wall length together give the stored Neire: 11.5 - 7.0 = 4.5. The record has no
    // field for it.
    r.depth = 7.0;
    r.wallLength = 11.5;
    r.pile = H(300, 300, 10, 15);
    r.pileSpacing = 1.5;
    // The sides are filled in and the plan shape is switched on, so the zeros read back later come
    // from the kind of wall and not from missing input.
    r.planBreadth = 8;
    r.planLength = 12;
    r.planShapeConsidered = true;
    r.waterAboveBottom = true;
    r.waleCases = 2;
    r.strutCases = 2;
    r.cornerBraces = true;
    // Level 1: case 1's wale is the larger. Level 2: case 2's (2 × 300 × 300 > 1 × 350 × 350).
    // Level 3: no strut of case 1 was found, and no corner brace.
    r.levels = {
        {1.0,
         99,
         {H(300, 300, 10, 15, 2), H(250, 250, 9, 14)},
         {H(300, 300, 10, 15), H(250, 250, 9, 14)},
         H(300, 300, 10, 15),
         45.25},
        {3.2,
         8.4,
         {H(350, 350, 12, 19), H(300, 300, 10, 15, 2)},
         {H(350, 350, 12, 19), std::nullopt},
         H(300, 300, 10, 15),
         120.5},
        {5.4, 9.1, {H(400, 400, 13, 21), std::nullopt}, {std::nullopt, H(300, 300, 10, 15)}, std::nullopt, 150},
    };
    // Each pair is stored as Loc and t, so the second one comes back as 7.0 and 5.5.
    r.lagging = {{3.0, 4.0}, {7.0, 5.5}, {11.5, 6.0}};
    r.fatalCount = 0;
    r.warningCount = 2;
    return r;
}

TEST_F(DovraneFixture, BracedResultsReadBackAsTheImportReadsThem)
{
    ASSERT_EQ(Open(Example(QStringLiteral("braced_soldier_pile.qd2")), false), kVersionAccepted);
    project->SaveCalcResults(BracedSoldierPile());
    EXPECT_TRUE(project->flags.ResultsSaved);
    // Storing results is no edit of the input data, so the project must not count as modified.
    EXPECT_FALSE(project->flags.IsDataModified());

    platform::Database& db = project->Db();
    ASSERT_TRUE(db.HasTable(kResultTable1));
    const QList<platform::DbRecord> one = db.ReadRows(kResultTable1);
    ASSERT_EQ(one.size(), 1);
    const platform::DbRecord& r1 = one.first();
    EXPECT_EQ(QDateTime::fromString(Field(r1, "Date").toString(), Qt::ISODate),
              QDateTime(QDate(2026, 12, 14), QTime(10, 30)));
    EXPECT_DOUBLE_EQ(Field(r1, "Depth").toDouble(), 7.0);
    EXPECT_DOUBLE_EQ(Field(r1, "Neire").toDouble(), 4.5);
    // The sheet-pile columns are Null for a soldier-pile wall; the self-supporting sheet pile
    // below shows the reverse.
    EXPECT_TRUE(Field(r1, "Yaita").isNull());
    EXPECT_TRUE(Field(r1, "YtW").isNull());
    EXPECT_EQ(Field(r1, "OyH").toInt(), 300);
    EXPECT_EQ(Field(r1, "Oyb").toInt(), 300);
    EXPECT_EQ(Field(r1, "OyWt").toInt(), 10);
    EXPECT_EQ(Field(r1, "OyFt").toInt(), 15);
    EXPECT_DOUBLE_EQ(Field(r1, "OySpn").toDouble(), 1.5);
    // Ndan counts the support levels and NYkYt the lagging entries; both happen to be 3 here.
    EXPECT_EQ(Field(r1, "Ndan").toInt(), 3);
    EXPECT_EQ(Field(r1, "NYkYt").toInt(), 3);
    EXPECT_EQ(Field(r1, "NHrCs").toInt(), 2);
    EXPECT_EQ(Field(r1, "NKrCs").toInt(), 2);
    // One corner brace case is counted for the wall, although level 3 has no corner brace.
    EXPECT_EQ(Field(r1, "NHiCs").toInt(), 1);
    // A soldier-pile wall with lagging never gives the plan sides.
    EXPECT_DOUBLE_EQ(Field(r1, "Breadth").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Field(r1, "Length").toDouble(), 0);
    EXPECT_EQ(Field(r1, "ErrFt").toInt(), 0);
    EXPECT_EQ(Field(r1, "ErrWn").toInt(), 2);

    const QList<platform::DbRecord> two = db.ReadRows(kResultTable2);
    ASSERT_EQ(two.size(), 3);
    struct Expect {
        double DanH;
        int HrH, HrN, Kr1H;  // 0: Null
        int Kr2H, HiH;
        double R;
    };
    // Only one wale per level is stored, with its own count: level 2 gives 300 and 2 because 2 ×
    // 300 × 300 = 180000 exceeds 350 × 350 = 122500. Struts keep a column set per case. At level 3
    // both are expected Null, even though the record has a strut for case 2.
    const Expect expected[] = {
        {1.0, 300, 2, 300, 250, 300, 45.25},
        {3.2, 300, 2, 350, 0, 300, 120.5},
        {5.4, 400, 1, 0, 0, 0, 150},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const platform::DbRecord& r = two[i];
        const Expect& e = expected[i];
        EXPECT_DOUBLE_EQ(Field(r, "DanH").toDouble(), e.DanH);
        EXPECT_EQ(Field(r, "HrH").toInt(), e.HrH);
        EXPECT_EQ(Field(r, "HrN").toInt(), e.HrN);
        for (const auto& [name, value] :
             {std::pair{"Kr1H", e.Kr1H}, std::pair{"Kr2H", e.Kr2H}, std::pair{"HiH", e.HiH}}) {
            // toInt() gives 0 for Null as well as for a stored 0, so a missing member has to be
            // checked with isNull().
            if (value == 0) {
                EXPECT_TRUE(Field(r, name).isNull()) << name;
            } else {
                EXPECT_EQ(Field(r, name).toInt(), value) << name;
            }
        }
        EXPECT_DOUBLE_EQ(Field(r, "R").toDouble(), e.R);
    }
    // The flange must belong to the wale that was chosen: 15 from case 2, not 19 from case 1.
    EXPECT_EQ(Field(two[1], "HrFt").toInt(), 15);
    EXPECT_TRUE(Field(two[2], "Kr1Ft").isNull());
    EXPECT_DOUBLE_EQ(Field(two[0], "KasoH").toDouble(), 99);

    const QList<platform::DbRecord> three = db.ReadRows(kResultTable3);
    ASSERT_EQ(three.size(), 3);
    EXPECT_DOUBLE_EQ(Field(three[1], "Loc").toDouble(), 7.0);
    EXPECT_DOUBLE_EQ(Field(three[1], "t").toDouble(), 5.5);
}

TEST_F(DovraneFixture, SelfSupportingSheetPileWritesOnlyTheFirstTable)
{
    ASSERT_EQ(Open(Example(QStringLiteral("self_supporting.qd2")), false), kVersionAccepted);
    CalcResultRecord r;
    r.calcMethod = 2;
    r.wallKind = 1;
    r.designStandard = 2;
    r.depth = 3;
    r.wallLength = 9.5;
    r.sheetPileName = QStringLiteral("Ⅲ");
    r.sheetPileW = 400;
    r.sheetPileH = 125;
    r.planBreadth = 6;
    r.planLength = 10;
    r.waterAboveBottom = true;  // standard 2 considers the plan shape
    r.waleCases = 2;            // ignored when self-supporting
    project->SaveCalcResults(r);

    platform::Database& db = project->Db();
    EXPECT_FALSE(db.HasTable(kResultTable2));
    EXPECT_FALSE(db.HasTable(kResultTable3));
    const platform::DbRecord row = db.ReadRows(kResultTable1).first();
    EXPECT_EQ(Field(row, "Yaita").toString(), QStringLiteral("Ⅲ"));
    EXPECT_EQ(Field(row, "YtW").toInt(), 400);
    EXPECT_EQ(Field(row, "YtH").toInt(), 125);
    // Columns that do not apply to this wall are Null, including the lagging count.
    for (const char* name : {"OyH", "OyB", "OyWt", "Oyft", "OySpn", "NYkYt"}) {
        EXPECT_TRUE(Field(row, name).isNull()) << name;
    }
    // The level and case counts are stored as 0, not Null, and the two wale cases set above do not
    // show up.
    for (const char* name : {"NDan", "NHrCs", "NKrCs", "NHiCs"}) {
        EXPECT_EQ(Field(row, name).toInt(), 0) << name;
    }
    // Here the plan sides are stored as given, while the soldier-pile record with 8 and 12 stored
    // 0.
    EXPECT_DOUBLE_EQ(Field(row, "Breadth").toDouble(), 6);
    EXPECT_DOUBLE_EQ(Field(row, "Length").toDouble(), 10);

    // A second save replaces the row.
    r.depth = 3.5;
    project->SaveCalcResults(r);
    EXPECT_EQ(db.ReadRows(kResultTable1).size(), 1);
}

TEST(ResultMillimetresTest, HalvesGoToEven)
{
    // 6.5 and 8.5 tell this rule from rounding halves up, which would give 7 and 9. Values that
    // are no exact half go to the nearest whole number.
    const std::pair<double, int> cases[] = {{5.5, 6},   {6.5, 6},    {7.5, 8},   {8.5, 8},
                                            {11.0, 11}, {12.49, 12}, {14.51, 15}};
    for (const auto& [mm, stored] : cases) {
        EXPECT_EQ(ResultMillimetres(mm), stored) << mm;
    }
}

// The import multiplies the thicknesses by 10 and compares them with its own table: 6.5 must arrive as
// 6.5, not as a rounded 6.
TEST_F(DovraneFixture, HalfMillimetreThicknessesKeepTheirDecimals)
{
    ASSERT_EQ(Open(Example(QStringLiteral("braced_soldier_pile.qd2")), false), kVersionAccepted);
    CalcResultRecord r = BracedSoldierPile();
    // The web of 7.5 would become 8 under ResultMillimetres; the thickness columns must keep the
    // half.
    r.pile = H(175, 175, 7.5, 11);
    // A single level with one wale and one strut gives the second table one row, so first() below
    // is the row meant for either table.
    r.levels = {
        {1.0, 99, {H(250, 125, 6.5, 9.5), std::nullopt}, {H(300, 150, 6.5, 9, 2), std::nullopt}, std::nullopt, 10}};
    r.waleCases = 1;
    r.strutCases = 1;
    project->SaveCalcResults(r);

    struct Case {
        const QString* table;
        const char* column;
        double stored;
    };
    const Case cases[] = {
        {&kResultTable1, "OyH", 175},  {&kResultTable1, "OyB", 175},  {&kResultTable1, "OyWt", 7.5},
        {&kResultTable1, "OyFt", 11},  {&kResultTable2, "HrWt", 6.5}, {&kResultTable2, "HrFt", 9.5},
        {&kResultTable2, "Kr1H", 300}, {&kResultTable2, "Kr1B", 150}, {&kResultTable2, "Kr1Wt", 6.5},
        {&kResultTable2, "Kr1Ft", 9},  {&kResultTable2, "Kr1N", 2},
    };
    for (const Case& c : cases) {
        const platform::DbRecord row = project->Db().ReadRows(*c.table).first();
        EXPECT_DOUBLE_EQ(Field(row, c.column).toDouble(), c.stored) << c.column;
    }
}

TEST_F(DovraneFixture, AFailedSaveIsReportedAndLeavesTheFlagDown)
{
    ASSERT_EQ(Open(Example(QStringLiteral("braced_sheet_pile.qd2")), false), kVersionAccepted);
    CalcResultRecord r = BracedSoldierPile();
    r.wallKind = 1;
    // A table of that name without the result fields: the rows cannot be written.
    project->Db().Execute(QStringLiteral("CREATE TABLE \"計算結果２\" (x INTEGER)"));
    EXPECT_THROW(project->SaveCalcResults(r), platform::VbError);
    EXPECT_FALSE(project->flags.ResultsSaved);
    // The save is all or nothing: when the second table cannot be written, the first must not
    // remain, or the file would hold half a result.
    EXPECT_FALSE(project->Db().HasTable(kResultTable1));
}

TEST_F(DovraneFixture, AResultThatIsNoNumberIsNeverStored)
{
    ASSERT_EQ(Open(Example(QStringLiteral("braced_soldier_pile.qd2")), false), kVersionAccepted);
    // The three cases spoil one value for each result table, in the last two not even in the first
    // row. A bad number found late must still leave nothing stored.
    const struct {
        const char* what;
        std::function<void(CalcResultRecord&)> spoil;
    } cases[] = {
        {"wall length", [](CalcResultRecord& r) { r.wallLength = std::numeric_limits<double>::infinity(); }},
        {"level reaction", [](CalcResultRecord& r) { r.levels[1].R = std::nan(""); }},
        {"lagging thickness", [](CalcResultRecord& r) { r.lagging[2].T = -std::numeric_limits<double>::infinity(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a good record, so exactly one value is bad. The same project
        // serves all cases because a refused save leaves no first table.
        CalcResultRecord r = BracedSoldierPile();
        c.spoil(r);
        EXPECT_THROW(project->SaveCalcResults(r), platform::VbError);
        EXPECT_FALSE(project->flags.ResultsSaved);
        EXPECT_FALSE(project->Db().HasTable(kResultTable1));
    }
}

TEST_F(DovraneFixture, ClearResultTablesDeletesThemWhateverTheirCase)
{
    ASSERT_EQ(Open(Example(QStringLiteral("braced_soldier_pile.qd2")), false), kVersionAccepted);
    project->SaveCalcResults(BracedSoldierPile());
    project->ClearResultTables();
    EXPECT_FALSE(project->flags.ResultsSaved);
    for (const QString& t : {kResultTable1, kResultTable2, kResultTable3}) {
        EXPECT_FALSE(project->Db().HasTable(t)) << t.toStdString();
    }
    // Only the result tables may go; the input data stays in the file.
    EXPECT_TRUE(project->Db().HasTable(QStringLiteral("初期データ")));
    // Nothing to delete is no failure.
    project->ClearResultTables();

    // A database that was never opened is accepted too, and the call must simply return.
    platform::Database closed;
    ClearResultTables(closed);
}

}  // namespace
}  // namespace dovrane
