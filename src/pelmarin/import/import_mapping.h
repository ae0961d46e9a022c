#pragma once

// Taking an earth-retaining calculation into the shaft project: the import information, the copy of the
// values into a new record, and the members the table database does not hold.

#include "pelmarin/data/input_ranges.h"
#include "pelmarin/data/records.h"
#include "pelmarin/data/table_database.h"
#include "pelmarin/data/validators.h"
#include "pelmarin/import/dovrane_results.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace pelmarin {

class Project;

// The member lists the look-ups search.
struct ImportLists {
    CheckCatalogue catalogue;  // what the drawing's check reads
    MemberList soldierPiles;
    MemberList shoring;

    // Reads the three lists; failures throw VbError.
    static ImportLists Read(const TableDatabase& tables);
};

// The control record with its import information replaced by what the file gives (the rest kept).
ControlData WithImportInformation(const ControlData& control, const DovraneResults& r, const QString& path,
                                  const QDateTime& now);
// The control record with every import value cleared.
ControlData WithoutImportInformation(const ControlData& control);

// "● インポートされた" + member + "部材は仮設立坑図では扱えません。|".
QString FormatUnmatchedMember(const QString& member);

struct ImportedProject {
    ShaftDrawingData data;
    QStringList unmatched;  // FormatUnmatchedMember lines, in order
    QStringList
        needsChange;  // values a calculation gives that the drawing's ranges refuse, one line each ("|" ends it)
};

// The project record with the calculation's values copied in; fields the calculation does not give keep
// their values. Members are copied whether the lists hold them or not; those they do not are listed. The
// lagging thickness is the thickest board of the calculation.
// A value outside what a calculation gives (the earth-retaining program's own input bounds for the values
// it copies, a positive length for the ones it computes, levels going down within the depth) is no result
// but a damaged file: VbError naming the result table, the field and the bound that refused it, and nothing
// is imported. Whatever else the drawing's check would refuse in the project so made is named in
// needsChange: values beyond the drawing's ranges, every level below the depth and every stage member
// missing (the calculation's or the ones the project kept), members beyond the sizes of the lists, and the
// first other fault of the check (a kept value the new ones no longer agree with).
ImportedProject MapDovraneResults(const ShaftDrawingData& current, const DovraneResults& r, const ImportLists& lists,
                                  const InputRanges& ranges);

// Replaces the project's record and import information at once, publishes the values and raises the
// change flags of the initial data, the section levels, the members and the import information.
void ApplyImport(Project& project, const ImportedProject& imported, const ControlData& control);

// The summary texts of the import dialog; an unknown code gives "".
QString ImportTypeLabel(int type);
QString ImportKindLabel(int kind);
QString ImportKijunLabel(int kijun);

}  // namespace pelmarin
