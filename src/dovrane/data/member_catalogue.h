#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace dovrane {

// A member ID is the row ID of the member database plus the offset of its family.
inline constexpr int kSheetPileIdBase = 10000;
inline constexpr int kHBeamIdBase = 20000;

// One row of a member table as the member lists need it: sheet piles use name, kind ("L" light gauge),
// t (tenths of a millimetre) and w; H sections use kind ("B" or "R" lease capable), type ("W", "M", "S"),
// h and b (mm).
struct MemberRow {
    int id = 0;  // without the family's offset
    QString name;
    QString kind;
    QString type;
    int t = 0;
    int w = 0;
    int h = 0;
    int b = 0;
};

// The tables and lists of the member database that the member window offers, read once.
struct MemberCatalogue {
    int maxSheetPileId = 0;
    int maxHBeamId = 0;
    QHash<QString, QList<MemberRow>> tables;

    // The rows of a table or list; none for a name that was not read.
    QList<MemberRow> Rows(const QString& table) const { return tables.value(table); }
    // Whether a member ID (with its offset) names a row of any table of its family.
    bool HasMember(int id) const;
};

// The tables and lists read, sheet-pile ones first.
const QStringList& MemberCatalogueSheetPileTables();
const QStringList& MemberCatalogueHBeamTables();

// Opens the member database shared and read-only, so that another program reading it at the same time
// does not stop this one, and reads the catalogue. Throws VbError whose text names the step that failed.
MemberCatalogue ReadMemberCatalogue(const QString& path);

}  // namespace dovrane
