/*
 * Loads the section tables of the member database into memory and answers whether a member ID
 * exists in them. ReadMemberCatalogue first reads the highest raw ID of each family, because
 * ReadTable checks every row against that bound. Each stage replaces the error text with its own
 * message but keeps the error number, so callers can still tell causes apart.
 */
#include "dovrane/data/member_catalogue.h"

#include "platform/db/database.h"
#include "platform/vb/vb_error.h"

namespace dovrane {

namespace {

// The highest raw ID of a family, from the last row of its query; a missing or empty query fails.
int MaxNumb(platform::Database& db, const QString& query, const QString& failure)
{
    try {
        const QList<platform::DbRecord> rows = db.ReadRows(query);
        bool ok = false;
        // ok stays false when there is no row, and also when the value is not a number, so both
        // cases reach the throw below.
        const int max = rows.isEmpty() ? 0 : rows.last().Value(QStringLiteral("MaxNumb")).toInt(&ok);
        if (ok && max > 0)
            return max;
        // Caught by the handler just below, which throws it again with the same number and text.
        throw platform::VbError(platform::kDbNoCurrentRecord, failure);
    } catch (const platform::VbError& e) {
        throw platform::VbError(e.number(), failure);
    }
}

QString Text(const platform::DbRecord& row, const char* name)
{
    return row.Value(QString::fromLatin1(name)).toString();
}

// A value that does not convert becomes 0 without an error; the ID is read with a check of its own
// in ReadTable.
int Whole(const platform::DbRecord& row, const char* name)
{
    return row.Value(QString::fromLatin1(name)).toInt();
}

QList<MemberRow> ReadTable(platform::Database& db, const QString& table, bool sheetPiles, int maxId)
{
    QList<MemberRow> rows;
    for (const platform::DbRecord& record : db.ReadRows(table)) {
        MemberRow row;
        bool ok = false;
        row.id = record.Value(QStringLiteral("ID")).toInt(&ok);
        // Raw IDs lie within the bound the database states: the lists are ordered and named by them.
        if (!ok || row.id < 1 || row.id > maxId)
            throw platform::VbError(platform::kDbUnrecognisedFormat);
        row.kind = Text(record, "kind");
        // The two families have different columns, so the fields of the other family keep their
        // defaults.
        if (sheetPiles) {
            row.name = Text(record, "Name");
            row.t = Whole(record, "T");
            row.w = Whole(record, "w");
        } else {
            row.type = Text(record, "Type");
            row.h = Whole(record, "h");
            row.b = Whole(record, "b");
        }
        rows << row;
    }
    return rows;
}

}  // namespace

const QStringList& MemberCatalogueSheetPileTables()
{
    static const QStringList tables{QStringLiteral("鋼矢板自立用"), QStringLiteral("鋼矢板普通用"),
                                    QStringLiteral("鋼矢板FSP"), QStringLiteral("鋼矢板NSP"),
                                    QStringLiteral("鋼矢板LSP")};
    return tables;
}

const QStringList& MemberCatalogueHBeamTables()
{
    static const QStringList tables{
        QStringLiteral("H鋼親杭"),         QStringLiteral("H鋼SMW"),          QStringLiteral("H鋼支保生材用"),
        QStringLiteral("H鋼支保リース用"), QStringLiteral("H鋼SMW広幅"),      QStringLiteral("H鋼SMW中幅"),
        QStringLiteral("H鋼SMW細幅"),      QStringLiteral("H鋼支保広幅生材"), QStringLiteral("H鋼支保広幅リース"),
        QStringLiteral("H鋼支保中幅"),     QStringLiteral("H鋼支保細幅")};
    return tables;
}

bool MemberCatalogue::HasMember(int id) const
{
    // Integer division strips the raw ID: 20015 gives base 20000 and raw 15. This holds for raw
    // IDs below 10000. An ID of exactly 10000 gives raw 0, which matches nothing because ReadTable
    // refuses IDs below 1.
    const int base = id / 10000 * 10000;
    if (base != kSheetPileIdBase && base != kHBeamIdBase)
        return false;
    const int raw = id - base;
    for (const QString& table :
         base == kSheetPileIdBase ? MemberCatalogueSheetPileTables() : MemberCatalogueHBeamTables())
        for (const MemberRow& row : tables.value(table))
            if (row.id == raw)
                return true;
    return false;
}

MemberCatalogue ReadMemberCatalogue(const QString& path)
{
    platform::Database db;
    try {
        db = platform::Database::Open(path, {}, platform::Database::ReadOnly);
    } catch (const platform::VbError& e) {
        // A lock held elsewhere gets its own message; any other failure to open is reported as the
        // member table being absent.
        throw platform::VbError(e.number(), e.number() == platform::kDbLockedElsewhere
                                                ? QStringLiteral("データテーブルが排他的に使用されています。")
                                                : QStringLiteral("部材テーブルが有りません。"));
    }
    MemberCatalogue c;
    // Both bounds must be known before the tables are read, as they are passed to ReadTable.
    c.maxSheetPileId = MaxNumb(db, QStringLiteral("鋼矢板最大ID"), QStringLiteral("鋼矢板テーブルが見つかりません。"));
    c.maxHBeamId = MaxNumb(db, QStringLiteral("H鋼最大ID"), QStringLiteral("H鋼材テーブルが見つかりません。"));
    try {
        for (const QString& table : MemberCatalogueSheetPileTables())
            c.tables.insert(table, ReadTable(db, table, true, c.maxSheetPileId));
        for (const QString& table : MemberCatalogueHBeamTables())
            c.tables.insert(table, ReadTable(db, table, false, c.maxHBeamId));
    } catch (const platform::VbError& e) {
        // One bad row or unreadable table fails the whole catalogue; the text no longer tells
        // which table it was.
        throw platform::VbError(e.number(), QStringLiteral("部材テーブルにエラーが有ります。"));
    }
    return c;
}

}  // namespace dovrane
