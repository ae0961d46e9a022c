#include "pelmarin/import/dovrane_results.h"

#include "common/data/data_file.h"
#include "common/data/field_io.h"
#include "common/data/record_fields.h"
#include "dovrane/data/data_file.h"
#include "dovrane/data/input_tables.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/result_columns.h"
#include "platform/db/database.h"
#include "platform/settings/app_settings.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelmarin {

namespace {

namespace col = dovrane::result_columns;
namespace fio = common::field_io;

// One row of a result table. Null and a missing column read as 0 (as the import always did); anything
// else that is not a finite number refuses the file, naming the table and the column.
class ResultRow {
public:
    // A row of nothing but Nulls is no result a calculation leaves (a damaged page reads back so).
    ResultRow(platform::DbRecord record, const QString& table, int row) : record_(std::move(record)), table_(table)
    {
        const QVariantList& values = record_.Values();
        if (std::all_of(values.begin(), values.end(), [](const QVariant& v) { return v.isNull(); })) {
            throw platform::VbError(platform::kDbUnrecognisedFormat,
                                    QStringLiteral("「%1」の %2 行目にデータがありません。").arg(table).arg(row));
        }
    }

    double Number(QLatin1StringView name) const
    {
        const QString column(name);
        if (fio::IsNullOrMissing(record_, column)) {
            return 0;
        }
        const auto n = fio::Number(record_, column);
        if (!n) {
            throw platform::VbError(platform::kErrTypeMismatch,
                                    QStringLiteral("「%1」の項目 %2 が数値ではありません。").arg(table_, column));
        }
        return *n;
    }

    // Rounded to a whole number, halves to even; one that does not fit the record refuses the file.
    std::int16_t Whole(QLatin1StringView name, double factor = 1) const
    {
        return ImportedWhole(Number(name) * factor, QStringLiteral("「%1」の項目 %2").arg(table_, QString(name)));
    }

    QString Text(QLatin1StringView name) const
    {
        QString text;
        fio::Read(record_, QString(name), text);
        return common::TrimTrailingBlanks(text);
    }

    QDateTime Date(QLatin1StringView name) const
    {
        const QString text = Text(name);
        if (text.isEmpty()) {
            return {};
        }
        const QDateTime date = QDateTime::fromString(text, Qt::ISODate);
        if (!date.isValid()) {
            throw platform::VbError(
                platform::kErrTypeMismatch,
                QStringLiteral("「%1」の項目 %2 が日付ではありません。").arg(table_, QString(name)));
        }
        return date;
    }

    // An H section: h and b in mm, the thicknesses in 0.1 mm, the count (1 where the table keeps none). A
    // member the calculation did not store (every column Null) is one not entered.
    MemberSpec Member(const col::MemberColumns& c) const
    {
        MemberSpec m;
        const QLatin1StringView sizes[] = {c.h, c.b, c.wt, c.ft};
        if (std::all_of(std::begin(sizes), std::end(sizes),
                        [&](QLatin1StringView name) { return fio::IsNullOrMissing(record_, QString(name)); })) {
            return m;
        }
        m.Kind = QStringLiteral("H");
        m.H = Size(c.h);
        m.B = Size(c.b);
        m.Tw = Size(c.wt, 10);
        m.Tf = Size(c.ft, 10);
        m.Count = c.n.isEmpty() ? std::int16_t(1) : Size(c.n);
        return m;
    }

private:
    // A size or count of a member: never below 0.
    std::int16_t Size(QLatin1StringView name, double factor = 1) const
    {
        const std::int16_t v = Whole(name, factor);
        if (v < 0) {
            throw platform::VbError(
                platform::kErrInvalidCall,
                QStringLiteral("「%1」の項目 %2 の値 %3 は扱えません。").arg(table_, QString(name)).arg(Number(name)));
        }
        return v;
    }

    platform::DbRecord record_;
    QString table_;
};

// The first `count` rows of a result table; fewer rows than that refuse the file.
QList<ResultRow> ResultRows(platform::Database& db, const QString& table, int count)
{
    if (count <= 0) {
        return {};
    }
    const QList<platform::DbRecord> records = db.ReadRows(table);
    if (records.size() < count) {
        throw platform::VbError(platform::kDbNoCurrentRecord,
                                QStringLiteral("「%1」に %2 行あるはずですが、%3 行しかありません。")
                                    .arg(table)
                                    .arg(count)
                                    .arg(records.size()));
    }
    QList<ResultRow> rows;
    for (int i = 0; i < count; ++i) {
        rows.append(ResultRow(records[i], table, i + 1));
    }
    return rows;
}

// The fields of 初期データ the import reads.
constexpr QLatin1StringView kTitle{"Title"};
constexpr QLatin1StringView kType{"Type"};
constexpr QLatin1StringView kKind{"KIND"};
constexpr QLatin1StringView kKijun{"KIJUN"};

// A code of 初期データ as the earth-retaining program calculated with it: 0 (and Null) as its first choice.
// A code outside the choices is kept as it is; the summary shows no label for it.
std::int16_t CodeAsCalculated(const ResultRow& row, QLatin1StringView name)
{
    const std::int16_t code = row.Whole(name);
    return code == 0 ? std::int16_t(1) : code;
}

void CheckCount(int count, int most, const QString& what)
{
    if (count < 0 || count > most) {
        throw platform::VbError(platform::kErrSubscript,
                                QStringLiteral("%1 %2 は扱えません（0 ～ %3）。").arg(what).arg(count).arg(most));
    }
}

}  // namespace

std::int16_t ImportedWhole(double value, const QString& what)
{
    const double rounded = platform::Round(value);
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() && rounded <= std::numeric_limits<std::int16_t>::max())) {
        throw platform::VbError(platform::kErrOverflow,
                                QStringLiteral("%1 の値 %2 は扱えません。").arg(what).arg(value));
    }
    return static_cast<std::int16_t>(rounded);
}

QString DovraneFilePassword()
{
    return dovrane::DataFilePassword(platform::AppSettings(dovrane::kRegistryBase));
}

platform::Database OpenDovraneFile(const QString& path, const QString& password)
{
    platform::Database db = common::OpenProjectDatabase(path, password, true, true);
    db.CheckIntegrity();
    return db;
}

bool HasDovrResults(platform::Database& db)
{
    return db.HasTable(col::kTable1);
}

DovraneResults ReadDovraneResults(platform::Database& db)
{
    // A version the earth-retaining program cannot read is no calculation to take.
    if (const dovrane::VersionVerdict verdict = dovrane::JudgeDataFileVersion(db);
        verdict.check != dovrane::kVersionAccepted) {
        throw platform::VbError(platform::kDbUnrecognisedFormat, verdict.message);
    }
    DovraneResults r;
    {
        const ResultRow initial = ResultRows(db, dovrane::kInitialTable, 1).first();
        r.Title = initial.Text(kTitle);
        r.Type = CodeAsCalculated(initial, kType);
        r.KIND = CodeAsCalculated(initial, kKind);
        // The summary names no standard for 0 (nor Null), as for any other code outside the choices.
        r.KIJUN = initial.Whole(kKijun);
        // Any other wall kind would give the project a wall the drawing has none of.
        if (r.KIND < 1 || r.KIND > 3) {
            throw platform::VbError(platform::kErrInvalidCall,
                                    QStringLiteral("「%1」の項目 %2 の値 %3 は扱えません（1 ～ 3）。")
                                        .arg(dovrane::kInitialTable, QString(kKind))
                                        .arg(r.KIND));
        }
    }

    const QList<platform::DbRecord> first = db.ReadRows(col::kTable1);
    if (first.isEmpty()) {
        throw platform::VbError(platform::kDbNoCurrentRecord,
                                QStringLiteral("「%1」に行がありません。").arg(col::kTable1));
    }
    const ResultRow row(first.first(), col::kTable1, 1);
    r.Date = row.Date(col::kDate);
    r.Depth = row.Number(col::kDepth);
    r.Neire = row.Number(col::kNeire);
    if (r.KIND == 1) {
        r.Yaita = row.Text(col::kYaita);
        r.YtW = row.Whole(col::kYtW);
        r.YtH = row.Whole(col::kYtH);
    } else {
        r.pile = row.Member(col::kPile);
        r.Oyb = row.Number(col::kPile.b);
        r.OySpn = row.Number(col::kOySpn);
        r.NYkYt = row.Whole(col::kNYkYt);
        r.Breadth = row.Number(col::kBreadth);
        r.Length = row.Number(col::kLength);
    }
    if (r.Type == 1) {
        r.Ndan = row.Whole(col::kNDan);
        r.NHrCs = row.Whole(col::kNHrCs);
        r.NKrCs = row.Whole(col::kNKrCs);
        r.NHiCs = row.Whole(col::kNHiCs);
    }
    r.ErrFt = row.Whole(col::kErrFt);
    r.ErrWn = row.Whole(col::kErrWn);

    if (r.Type == 1) {
        CheckCount(r.Ndan, kMaxImportedLevels, QStringLiteral("切梁段数"));
        for (const ResultRow& level : ResultRows(db, col::kTable2, r.Ndan)) {
            r.levels.append(ImportedLevel{level.Number(col::kDanH), level.Member(col::kWale),
                                          level.Member(col::kStrut1), level.Member(col::kStrut2),
                                          level.Member(col::kCornerBrace)});
        }
    }
    if (r.KIND == 2) {
        CheckCount(r.NYkYt, std::numeric_limits<std::int16_t>::max(), QStringLiteral("横矢板の行数"));
        for (const ResultRow& zone : ResultRows(db, col::kTable3, r.NYkYt)) {
            r.lagging.append(ImportedLagging{zone.Number(col::kLoc), zone.Number(col::kT)});
        }
    }
    return r;
}

std::optional<DovraneResults> ReadDovraneFile(const QString& path, const QString& password)
{
    platform::Database db = OpenDovraneFile(path, password);
    if (!HasDovrResults(db)) {
        return std::nullopt;
    }
    return ReadDovraneResults(db);
}

QString ImportErrorMessage(int number, const QString& description)
{
    return QStringLiteral("エラーが発生しました。インポートは行えません｡") +
           QStringLiteral("|データを確認して見て下さい。| |Error ") + QString::number(number) + QStringLiteral(" : ") +
           description;
}

QString CompleteDovraneFileName(const QString& name)
{
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty()) {
        return name;
    }
    const QString qd2 = name + QStringLiteral(".qd2");
    return QFileInfo::exists(qd2) ? qd2 : name + QStringLiteral(".qdd");
}

DovraneFileChoiceStart DovraneFileChoiceStartOf(const QString& lastImportPath, const QString& projectPath,
                                                const QString& defaultDovrPath, const QString& programFolder)
{
    DovraneFileChoiceStart start;
    // The last imported file's name is offered whole; the project's without its own extension.
    start.fileName =
        lastImportPath.isEmpty() ? QFileInfo(projectPath).completeBaseName() : QFileInfo(lastImportPath).fileName();
    if (!lastImportPath.isEmpty()) {
        start.folder = QFileInfo(lastImportPath).absolutePath();
    } else if (!defaultDovrPath.isEmpty()) {
        start.folder = defaultDovrPath;
    } else {
        start.folder = programFolder;
    }
    return start;
}

}  // namespace pelmarin
