#include "dovrane/data/result_tables.h"

#include "platform/db/database.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <cmath>

namespace dovrane {

namespace {

QString N(const char* name)
{
    return QString::fromLatin1(name);
}

void CreateTable(platform::Database& db, const QString& table, const char* columns)
{
    if (db.HasTable(table)) {
        return;
    }
    db.Execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(platform::QuoteIdentifier(table), N(columns)));
}

// The four sizes and the count of a member into the group's fields (prefix + H, B, Wt, ft, N).
void SetMember(platform::DbRecord& row, const char* prefix, const ResultMember& m)
{
    const QString p = N(prefix);
    row.Set(p + N("H"), ResultMillimetres(m.h));
    row.Set(p + N("B"), ResultMillimetres(m.b));
    row.Set(p + N("Wt"), ResultMillimetres(m.WT));
    row.Set(p + N("ft"), ResultMillimetres(m.FT));
    row.Set(p + N("N"), int(m.count));
}

double Footprint(const ResultMember& m)
{
    return m.count * m.h * m.b;
}

// The wale stored for a level: case 1's, or case 2's when both cases are checked and found and case 2's
// members are the larger by count × h × b.
std::optional<ResultMember> StoredWale(const CalcResultRecord& r, const ResultLevel& level)
{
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
    platform::DbRecord row{{N("Date"), r.date.toString(Qt::ISODate)},
                           {N("Depth"), r.depth},
                           {N("Neire"), r.wallLength - r.depth}};
    if (r.wallKind == 1) {
        row.Set(N("Yaita"), r.sheetPileName);
        row.Set(N("YtW"), int(r.sheetPileW));
        row.Set(N("YtH"), int(r.sheetPileH));
    } else {
        if (r.pile) {
            row.Set(N("OyH"), ResultMillimetres(r.pile->h));
            row.Set(N("OyB"), ResultMillimetres(r.pile->b));
            row.Set(N("OyWt"), ResultMillimetres(r.pile->WT));
            row.Set(N("Oyft"), ResultMillimetres(r.pile->FT));
        }
        row.Set(N("OySpn"), r.pileSpacing);
    }
    const bool braced = r.calcMethod == 1;
    row.Set(N("NDan"), braced ? int(r.levels.size()) : 0);
    row.Set(N("NHrCs"), braced ? int(r.waleCases) : 0);
    row.Set(N("NKrCs"), braced ? int(r.strutCases) : 0);
    row.Set(N("NHiCs"), braced && r.cornerBraces ? 1 : 0);
    const bool plan = (r.planShapeConsidered || r.designStandard == 2) && r.wallKind != 2 && r.waterAboveBottom;
    row.Set(N("Breadth"), plan ? r.planBreadth : 0.0);
    row.Set(N("Length"), plan ? r.planLength : 0.0);
    if (r.wallKind == 2) {
        row.Set(N("NYkYt"), int(r.lagging.size()));
    }
    row.Set(N("ErrFt"), int(r.fatalCount));
    row.Set(N("ErrWn"), int(r.warningCount));
    return row;
}

platform::DbRecord Table2Row(const CalcResultRecord& r, const ResultLevel& level)
{
    platform::DbRecord row{{N("DanH"), level.DanH}, {N("KasoH"), level.KasoH}};
    if (const auto wale = StoredWale(r, level)) {
        SetMember(row, "Hr", *wale);
    }
    if (r.strutCases >= 1 && level.strut[0]) {
        SetMember(row, "Kr1", *level.strut[0]);
        if (r.strutCases == 2 && level.strut[1]) {
            SetMember(row, "Kr2", *level.strut[1]);
        }
    }
    if (r.cornerBraces && level.cornerBrace) {
        SetMember(row, "Hi", *level.cornerBrace);
    }
    row.Set(N("R"), level.R);
    return row;
}

}  // namespace

std::int32_t ResultMillimetres(double mm)
{
    return platform::CLng(mm);
}

void CreateResultTable1(platform::Database& db)
{
    CreateTable(db, kResultTable1,
                "Date TEXT, Depth REAL, Neire REAL, Yaita TEXT, YtW INTEGER, YtH INTEGER, "
                "OyH INTEGER, OyB INTEGER, OyWt INTEGER, Oyft INTEGER, OySpn REAL, Breadth REAL, Length REAL, "
                "NDan INTEGER, NYkYt INTEGER, NHrCs INTEGER, NKrCs INTEGER, NHiCs INTEGER, "
                "ErrFt INTEGER, ErrWn INTEGER");
}

void CreateResultTable2(platform::Database& db)
{
    CreateTable(db, kResultTable2,
                "DanH REAL, KasoH REAL, "
                "HrH INTEGER, HrB INTEGER, HrWt INTEGER, Hrft INTEGER, HrN INTEGER, "
                "Kr1H INTEGER, Kr1B INTEGER, Kr1Wt INTEGER, Kr1ft INTEGER, Kr1N INTEGER, "
                "Kr2H INTEGER, Kr2B INTEGER, Kr2Wt INTEGER, Kr2ft INTEGER, Kr2N INTEGER, "
                "HiH INTEGER, HiB INTEGER, HiWt INTEGER, Hift INTEGER, HiN INTEGER, R REAL");
}

void CreateResultTable3(platform::Database& db)
{
    CreateTable(db, kResultTable3, "Loc REAL, T REAL");
}

namespace {

// A result that is no number is never stored: the table would hold it as Null, a value nobody computed.
void InsertFiniteRow(platform::Database& db, const QString& table, const platform::DbRecord& row)
{
    for (int i = 0; i < row.Count(); ++i) {
        const QVariant value = row.Value(i);
        if (value.typeId() == QMetaType::Double && !std::isfinite(value.toDouble()))
            throw platform::VbError(platform::kErrOverflow,
                                    QStringLiteral("計算結果「%1」の項目 %2 が数値になりません。").arg(table, row.Names()[i]));
    }
    db.InsertRow(table, row);
}

}  // namespace

void SaveCalcResults(platform::Database& db, const CalcResultRecord& r)
{
    platform::Transaction transaction(db);
    CreateResultTable1(db);
    db.DeleteAllRows(kResultTable1);
    InsertFiniteRow(db, kResultTable1, Table1Row(r));

    if (r.calcMethod == 1) {
        CreateResultTable2(db);
        db.DeleteAllRows(kResultTable2);
        for (const ResultLevel& level : r.levels) {
            InsertFiniteRow(db, kResultTable2, Table2Row(r, level));
        }
    }
    if (r.wallKind == 2) {
        CreateResultTable3(db);
        db.DeleteAllRows(kResultTable3);
        for (const ResultLagging& zone : r.lagging) {
            InsertFiniteRow(db, kResultTable3, platform::DbRecord{{N("Loc"), zone.Loc}, {N("T"), zone.T}});
        }
    }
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
                db.Execute(QStringLiteral("DROP TABLE %1").arg(platform::QuoteIdentifier(table)));
            }
        }
    }
    transaction.Commit();
}

}  // namespace dovrane
