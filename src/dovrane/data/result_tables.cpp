/*
 * Turns a finished calculation into rows for up to three result tables, and stores or drops those
 * tables. ResultRows decides which tables get rows, and both the number check and the insertion go
 * through it, so they see the same fields. SaveCalcResults checks first, then creates, empties and
 * fills the tables in one transaction. It repeats the conditions on method and wall kind that
 * ResultRows uses, so the two must change together.
 */
#include "dovrane/data/result_tables.h"

#include "platform/db/database.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <cmath>
#include <vector>

namespace dovrane {

namespace {

namespace col = dovrane::result_columns;

// An existing table is kept with the columns it has. A column added to the lists below therefore
// does not reach a file that already holds the table.
void CreateTable(platform::Database& db, const QString& table, const QString& columns)
{
    if (db.HasTable(table)) {
        return;
    }
    db.Execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(platform::QuoteIdentifier(table), columns));
}

// The name goes into the SQL unquoted, so it must be a plain identifier that needs no quoting.
QString Column(QLatin1StringView name, const char* type)
{
    return QString(name) + QLatin1Char(' ') + QLatin1StringView(type);
}

// A member's columns: h and b in whole millimetres, the thicknesses with their decimals (6.5), the count.
QString MemberColumns(const col::MemberColumns& c)
{
    QStringList columns{Column(c.h, "INTEGER"), Column(c.b, "INTEGER"), Column(c.wt, "REAL"), Column(c.ft, "REAL")};
    // An empty count name means the table has no such column, as for kPile. SetMember makes the
    // same test, so the row and the table agree.
    if (!c.n.isEmpty()) {
        columns << Column(c.n, "INTEGER");
    }
    return columns.join(QStringLiteral(", "));
}

void SetMember(platform::DbRecord& row, const col::MemberColumns& c, const ResultMember& m)
{
    row.Set(c.h, ResultMillimetres(m.h));
    row.Set(c.b, ResultMillimetres(m.b));
    row.Set(c.wt, m.WT);
    row.Set(c.ft, m.FT);
    if (!c.n.isEmpty()) {
        row.Set(c.n, int(m.count));
    }
}

// Weighs count against size: two members of 300 × 300 give 180000 and beat one of 400 × 400 with
// 160000.
double Footprint(const ResultMember& m)
{
    return m.count * m.h * m.b;
}

// The wale stored for a level: case 1's, or case 2's when both cases are checked and found and case 2's
// members are the larger by count × h × b.
std::optional<ResultMember> StoredWale(const CalcResultRecord& r, const ResultLevel& level)
{
    // Without a case 1 member nothing is stored, even if case 2 found one. On equal footprints the
    // strict comparison below keeps case 1.
    if (r.waleCases < 1 || !level.wale[0]) {
        return std::nullopt;
    }
    if (r.waleCases == 2 && level.wale[1] && Footprint(*level.wale[1]) > Footprint(*level.wale[0])) {
        return level.wale[1];
    }
    return level.wale[0];
}

platform::DbRecord Table1Row(const CalcResultRecord& r)
{
    // The embedment is not handed over but derived: a 17.5 m wall in a 10 m excavation stores 7.5.
    platform::DbRecord row{
        {col::kDate, r.date.toString(Qt::ISODate)}, {col::kDepth, r.depth}, {col::kNeire, r.wallLength - r.depth}};
    if (r.wallKind == 1) {
        row.Set(col::kYaita, r.sheetPileName);
        row.Set(col::kYtW, int(r.sheetPileW));
        row.Set(col::kYtH, int(r.sheetPileH));
    } else {
        // Soldier-pile and SMW walls both come here. If no section was found its fields stay out
        // of the row, while the spacing is still written.
        if (r.pile) {
            SetMember(row, col::kPile, *r.pile);
        }
        row.Set(col::kOySpn, r.pileSpacing);
    }
    // The self-supporting method stores 0 in these four fields, whatever the record holds for
    // levels and cases.
    const bool braced = r.calcMethod == 1;
    row.Set(col::kNDan, braced ? int(r.levels.size()) : 0);
    row.Set(col::kNHrCs, braced ? int(r.waleCases) : 0);
    row.Set(col::kNKrCs, braced ? int(r.strutCases) : 0);
    row.Set(col::kNHiCs, braced && r.cornerBraces ? 1 : 0);
    // Needs all three conditions. Design standard 2 with a sheet pile and water above the bottom
    // stores the sides even if the plan shape was not considered; a soldier-pile wall stores 0 for
    // both in every case.
    const bool plan = (r.planShapeConsidered || r.designStandard == 2) && r.wallKind != 2 && r.waterAboveBottom;
    row.Set(col::kBreadth, plan ? r.planBreadth : 0.0);
    row.Set(col::kLength, plan ? r.planLength : 0.0);
    if (r.wallKind == 2) {
        row.Set(col::kNYkYt, int(r.lagging.size()));
    }
    row.Set(col::kErrFt, int(r.fatalCount));
    row.Set(col::kErrWn, int(r.warningCount));
    return row;
}

platform::DbRecord Table2Row(const CalcResultRecord& r, const ResultLevel& level)
{
    platform::DbRecord row{{col::kDanH, level.DanH}, {col::kKasoH, level.KasoH}};
    if (const auto wale = StoredWale(r, level)) {
        SetMember(row, col::kWale, *wale);
    }
    // Unlike the wale, both strut cases are stored, each in its own columns. Case 2 is stored only
    // beside a case 1 strut.
    if (r.strutCases >= 1 && level.strut[0]) {
        SetMember(row, col::kStrut1, *level.strut[0]);
        if (r.strutCases == 2 && level.strut[1]) {
            SetMember(row, col::kStrut2, *level.strut[1]);
        }
    }
    if (r.cornerBraces && level.cornerBrace) {
        SetMember(row, col::kCornerBrace, *level.cornerBrace);
    }
    row.Set(col::kR, level.R);
    return row;
}

}  // namespace

std::int32_t ResultMillimetres(double mm)
{
    // Halves go to the even neighbour: 350.5 gives 350 and 351.5 gives 352.
    return platform::CLng(mm);
}

void CreateResultTable1(platform::Database& db)
{
    // This order fixes only the layout of a new table. The rows are filled by column name, so each
    // name set in Table1Row must also appear here.
    const QStringList columns{
        Column(col::kDate, "TEXT"),     Column(col::kDepth, "REAL"),    Column(col::kNeire, "REAL"),
        Column(col::kYaita, "TEXT"),    Column(col::kYtW, "INTEGER"),   Column(col::kYtH, "INTEGER"),
        MemberColumns(col::kPile),      Column(col::kOySpn, "REAL"),    Column(col::kBreadth, "REAL"),
        Column(col::kLength, "REAL"),   Column(col::kNDan, "INTEGER"),  Column(col::kNYkYt, "INTEGER"),
        Column(col::kNHrCs, "INTEGER"), Column(col::kNKrCs, "INTEGER"), Column(col::kNHiCs, "INTEGER"),
        Column(col::kErrFt, "INTEGER"), Column(col::kErrWn, "INTEGER")};
    CreateTable(db, kResultTable1, columns.join(QStringLiteral(", ")));
}

void CreateResultTable2(platform::Database& db)
{
    const QStringList columns{Column(col::kDanH, "REAL"),  Column(col::kKasoH, "REAL"),
                              MemberColumns(col::kWale),   MemberColumns(col::kStrut1),
                              MemberColumns(col::kStrut2), MemberColumns(col::kCornerBrace),
                              Column(col::kR, "REAL")};
    CreateTable(db, kResultTable2, columns.join(QStringLiteral(", ")));
}

void CreateResultTable3(platform::Database& db)
{
    CreateTable(db, kResultTable3, Column(col::kLoc, "REAL") + QStringLiteral(", ") + Column(col::kT, "REAL"));
}

namespace {

struct ResultRow {
    // A reference, so it must name a string that outlives the rows, as the kResultTable constants
    // do.
    const QString& table;
    platform::DbRecord row;
};

// The rows the results are stored as: 計算結果１ always, 計算結果２ for the braced method, 計算結果３ for a
// soldier-pile wall with lagging.
std::vector<ResultRow> ResultRows(const CalcResultRecord& r)
{
    std::vector<ResultRow> rows{{kResultTable1, Table1Row(r)}};
    if (r.calcMethod == 1)
        for (const ResultLevel& level : r.levels)
            rows.push_back({kResultTable2, Table2Row(r, level)});
    if (r.wallKind == 2)
        for (const ResultLagging& zone : r.lagging)
            rows.push_back({kResultTable3, platform::DbRecord{{col::kLoc, zone.Loc}, {col::kT, zone.T}}});
    return rows;
}

}  // namespace

// Tests the rows as they would be stored, so a bad value in a field that is not stored goes
// unreported, such as a level's reaction under the self-supporting method.
void CheckCalcResultsAreNumbers(const CalcResultRecord& r)
{
    for (const ResultRow& result : ResultRows(r))
        for (int i = 0; i < result.row.Count(); ++i) {
            const QVariant value = result.row.Value(i);
            // Only doubles can be infinite or NaN; texts and whole numbers pass.
            if (value.typeId() == QMetaType::Double && !std::isfinite(value.toDouble()))
                throw platform::VbError(platform::kErrOverflow,
                                        QStringLiteral("計算結果「%1」の項目 %2 が数値になりません。")
                                            .arg(result.table, result.row.Names()[i]));
        }
}

void SaveCalcResults(platform::Database& db, const CalcResultRecord& r)
{
    // A result that is no number is never stored: the table would hold it as Null, a value nobody computed.
    CheckCalcResultsAreNumbers(r);
    platform::Transaction transaction(db);
    CreateResultTable1(db);
    // The create call leaves an existing table with its rows, so the rows of an earlier run are
    // removed here. The first table must hold a single row.
    db.DeleteAllRows(kResultTable1);
    if (r.calcMethod == 1) {
        CreateResultTable2(db);
        db.DeleteAllRows(kResultTable2);
    }
    if (r.wallKind == 2) {
        CreateResultTable3(db);
        db.DeleteAllRows(kResultTable3);
    }
    for (const ResultRow& result : ResultRows(r))
        db.InsertRow(result.table, result.row);
    transaction.Commit();
}

void ClearResultTables(platform::Database& db)
{
    if (!db.IsOpen()) {
        return;
    }
    platform::Transaction transaction(db);
    for (const QString& table : db.Tables()) {
        for (const QString& result : {kResultTable1, kResultTable2, kResultTable3}) {
            if (table.compare(result, Qt::CaseInsensitive) == 0) {
                // Drops the table under the name the database lists, which may differ in case from
                // the constant.
                db.Execute(QStringLiteral("DROP TABLE %1").arg(platform::QuoteIdentifier(table)));
            }
        }
    }
    transaction.Commit();
}

}  // namespace dovrane
