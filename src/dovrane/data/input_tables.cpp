/*
 * Moves the eight input tables between a database and plain records. A fixed list per record type
 * pairs column names with struct members, and the same list drives reading and writing, so an
 * entry added to it is carried both ways. Single-row tables go through ReadSingle and
 * UpdateFirstRow, list tables through ReadList and WriteList, and the member table is handled
 * apart because its one row holds four groups of columns. Reading does not bring option codes into
 * range; ReadCodesAsShown does that as a separate step on tables already read.
 */
#include "dovrane/data/input_tables.h"

#include "common/data/record_fields.h"
#include "platform/db/database.h"
#include "platform/vb/vb_error.h"

namespace dovrane {

namespace {

template <class R>
using Fields = QList<common::RecordField<R>>;

// The member's own name becomes the column name, so renaming a struct member also changes the
// column that is read and written. DOVRANE_FIELD(R, Depth) pairs the column "Depth" with
// &R::Depth.
#define DOVRANE_FIELD(R, name)          \
    common::RecordField<R>              \
    {                                   \
        QStringLiteral(#name), &R::name \
    }
// Sets the third member of RecordField, which the plain form leaves at its default. InitialData's
// Memo is the one field here that uses it.
#define DOVRANE_MEMO(R, name)                 \
    common::RecordField<R>                    \
    {                                         \
        QStringLiteral(#name), &R::name, true \
    }

// The list is built on the first call and then shared, so the returned reference stays valid for
// later callers. The other field lists held in a static work the same way.
const Fields<InitialData>& InitialFields()
{
    using R = InitialData;
    static const Fields<R> fields{
        DOVRANE_FIELD(R, Title), DOVRANE_FIELD(R, Planner), DOVRANE_FIELD(R, InpDate), DOVRANE_FIELD(R, Type),
        DOVRANE_FIELD(R, kind),  DOVRANE_FIELD(R, KIJUN),   DOVRANE_MEMO(R, Memo),
    };
    return fields;
}

const Fields<StructureData>& StructureFields()
{
    using R = StructureData;
    static const Fields<R> fields{
        DOVRANE_FIELD(R, Depth),   DOVRANE_FIELD(R, MinNeire),  DOVRANE_FIELD(R, SuiiFlag),
        DOVRANE_FIELD(R, SuiiH),   DOVRANE_FIELD(R, SuiGamma1), DOVRANE_FIELD(R, JousaiType),
        DOVRANE_FIELD(R, JousaiW), DOVRANE_FIELD(R, JousaiT),   DOVRANE_FIELD(R, SecchiA),
        DOVRANE_FIELD(R, SecchiB), DOVRANE_FIELD(R, FukaW),     DOVRANE_FIELD(R, FukaL1),
        DOVRANE_FIELD(R, FukaL2),  DOVRANE_FIELD(R, FukaL3),    DOVRANE_FIELD(R, FukaL4),
    };
    return fields;
}

// The SMW fields come last: the window writes them only when an auger diameter is chosen.
const Fields<WallSpecData>& WallSpecFields()
{
    using R = WallSpecData;
    static const Fields<R> fields{
        DOVRANE_FIELD(R, Nchi),     DOVRANE_FIELD(R, GsJbn),        DOVRANE_FIELD(R, DrJbn),
        DOVRANE_FIELD(R, DbSui),    DOVRANE_FIELD(R, DbDoatsu),     DOVRANE_FIELD(R, DbK0),
        DOVRANE_FIELD(R, DbK1),     DOVRANE_FIELD(R, DbK2),         DOVRANE_FIELD(R, rz),
        DOVRANE_FIELD(R, Ri),       DOVRANE_FIELD(R, SgmU),         DOVRANE_FIELD(R, TauU),
        DOVRANE_FIELD(R, SgmS),     DOVRANE_FIELD(R, TauS),         DOVRANE_FIELD(R, Heni0),
        DOVRANE_FIELD(R, Heni1),    DOVRANE_FIELD(R, ChikHeni),     DOVRANE_FIELD(R, KhKind),
        DOVRANE_FIELD(R, Kh),       DOVRANE_FIELD(R, Eo),           DOVRANE_FIELD(R, BB),
        DOVRANE_FIELD(R, Alpha),    DOVRANE_FIELD(R, KuiPich),      DOVRANE_FIELD(R, ShdKHb),
        DOVRANE_FIELD(R, JudKHb),   DOVRANE_FIELD(R, SokTeiko),     DOVRANE_FIELD(R, YkyitSgm),
        DOVRANE_FIELD(R, YkyitTau), DOVRANE_FIELD(R, SMWSakkouKei), DOVRANE_FIELD(R, SMWWari),
        DOVRANE_FIELD(R, SMWJiban), DOVRANE_FIELD(R, SMWSounyu),    DOVRANE_FIELD(R, SoilSgm),
        DOVRANE_FIELD(R, SoilTau),
    };
    return fields;
}

// Describes one row of a list table: ReadSoilLayers applies it to each stored row and
// WriteSoilLayers to each entry it inserts.
const Fields<SoilLayerRow>& SoilLayerFields()
{
    using R = SoilLayerRow;
    static const Fields<R> fields{
        DOVRANE_FIELD(R, Thickness), DOVRANE_FIELD(R, SGamma),    DOVRANE_FIELD(R, SfrictAng),
        DOVRANE_FIELD(R, SAdhesive), DOVRANE_FIELD(R, SKindNumb), DOVRANE_FIELD(R, SNValue),
        DOVRANE_FIELD(R, JGamma),    DOVRANE_FIELD(R, JfrictAng), DOVRANE_FIELD(R, JAdhesive),
        DOVRANE_FIELD(R, JKindNumb), DOVRANE_FIELD(R, JNValue),   DOVRANE_FIELD(R, JEo),
    };
    return fields;
}

const Fields<SupportData>& SupportFields()
{
    using R = SupportData;
    static const Fields<R> fields{
        DOVRANE_FIELD(R, Hrcase1), DOVRANE_FIELD(R, Hrcase2), DOVRANE_FIELD(R, HrNF1), DOVRANE_FIELD(R, HrNF2),
        DOVRANE_FIELD(R, HrW1),    DOVRANE_FIELD(R, HrW2),    DOVRANE_FIELD(R, HrL1),  DOVRANE_FIELD(R, HrL2),
        DOVRANE_FIELD(R, Krcase1), DOVRANE_FIELD(R, Krcase2), DOVRANE_FIELD(R, KrLi1), DOVRANE_FIELD(R, KrLi2),
        DOVRANE_FIELD(R, KrLo1),   DOVRANE_FIELD(R, KrLo2),   DOVRANE_FIELD(R, KrW1),  DOVRANE_FIELD(R, KrW2),
        DOVRANE_FIELD(R, Hiuchi),  DOVRANE_FIELD(R, HiW),     DOVRANE_FIELD(R, HiL),   DOVRANE_FIELD(R, HiA),
    };
    return fields;
}

// StructureFields has a Depth column as well; the two do not clash because each list is used with
// its own table.
const Fields<StrutPositionRow>& StrutPositionFields()
{
    using R = StrutPositionRow;
    static const Fields<R> fields{DOVRANE_FIELD(R, Depth), DOVRANE_FIELD(R, Space)};
    return fields;
}

// A group's columns are its prefix and the field name; the wall group has no material.
Fields<MemberGroup> MemberGroupFields(const QString& prefix, bool withMaterial)
{
    using R = MemberGroup;
    Fields<R> fields;
    // Without this test the wall group would ask for a column DdBuzai. As the column is not
    // listed, Buzai of that group keeps its initial value on reading and is not written.
    if (withMaterial) {
        fields.append({prefix + QStringLiteral("Buzai"), &R::Buzai});
    }
    fields.append({prefix + QStringLiteral("SelType"), &R::SelType});
    fields.append({prefix + QStringLiteral("Kind1"), &R::Kind1});
    fields.append({prefix + QStringLiteral("Kind2"), &R::Kind2});
    fields.append({prefix + QStringLiteral("Kind3"), &R::Kind3});
    fields.append({prefix + QStringLiteral("DspKind"), &R::DspKind});
    fields.append({prefix + QStringLiteral("SelNmb"), &R::SelNmb});
    return fields;
}

struct MemberGroupColumns {
    // A pointer to the member of MemberData that holds the group. Applied as data.*(g.group), it
    // lets one loop serve the four groups.
    MemberGroup MemberData::*group;
    Fields<MemberGroup> fields;
};

// The prefixes must differ, since WriteMemberData puts the columns of the four groups into one
// record, where equal names would collide. With the prefix "Hr" the field Kind1 becomes the column
// HrKind1.
const QList<MemberGroupColumns>& MemberGroups()
{
    static const QList<MemberGroupColumns> groups{
        {&MemberData::Dd, MemberGroupFields(QStringLiteral("Dd"), false)},
        {&MemberData::Hr, MemberGroupFields(QStringLiteral("Hr"), true)},
        {&MemberData::Kr, MemberGroupFields(QStringLiteral("Kr"), true)},
        {&MemberData::Hi, MemberGroupFields(QStringLiteral("Hi"), true)},
    };
    return groups;
}

const Fields<StabilityData>& StabilityFields()
{
    using R = StabilityData;
    static const Fields<R> fields{
        DOVRANE_FIELD(R, HEAV),     DOVRANE_FIELD(R, HvFs),     DOVRANE_FIELD(R, HvA),    DOVRANE_FIELD(R, HvB),
        DOVRANE_FIELD(R, HvAntiF),  DOVRANE_FIELD(R, HvNenCKd), DOVRANE_FIELD(R, HvNenC), DOVRANE_FIELD(R, BoilID),
        DOVRANE_FIELD(R, BiFs),     DOVRANE_FIELD(R, BiGw),     DOVRANE_FIELD(R, BiH1),   DOVRANE_FIELD(R, BiG1),
        DOVRANE_FIELD(R, BiG2),     DOVRANE_FIELD(R, BiK1),     DOVRANE_FIELD(R, BiK2),   DOVRANE_FIELD(R, BiBreadth),
        DOVRANE_FIELD(R, BiLength), DOVRANE_FIELD(R, KijoOn),
    };
    return fields;
}

#undef DOVRANE_FIELD
#undef DOVRANE_MEMO

// The single row of a table; a table without its row fails as the engine did (no current record).
common::field_io::StoredRow SingleRow(platform::Database& db, const QString& table, QStringList& notes)
{
    const common::field_io::StoredRow row = common::field_io::FirstRow(db, table, notes);
    // Tables that must have their row come through here. An empty list table is valid and is read
    // by ReadList, which does not make this test.
    if (row.IsEmpty()) {
        throw platform::VbError{platform::kDbNoCurrentRecord,
                                QStringLiteral("表「%1」にデータがありません。").arg(table)};
    }
    return row;
}

// A missing row throws from SingleRow before a field is read, whereas a value that cannot be taken
// ends up in notes and the read goes on.
template <class R>
R ReadSingle(platform::Database& db, const QString& table, const Fields<R>& fields, QStringList& notes)
{
    R record;
    common::ReadFields(SingleRow(db, table, notes), fields, record);
    return record;
}

// Keeps the order in which RowsOf delivers the rows and sets no limit on their number, so a stored
// soil list longer than kMaxSoilLayers is read whole although the writer would cut it.
template <class R>
QList<R> ReadList(platform::Database& db, const QString& table, const Fields<R>& fields, QStringList& notes)
{
    QList<R> list;
    for (const common::field_io::StoredRow& row : common::field_io::RowsOf(db, table, notes)) {
        R record;
        common::ReadFields(row, fields, record);
        list.append(record);
    }
    return list;
}

template <class R>
void WriteList(platform::Database& db, const QString& table, const Fields<R>& fields, const QList<R>& rows)
{
    // Commit is reached after the last insert, so a throw on the way leaves both the deletion and
    // the inserts uncommitted.
    platform::Transaction transaction(db);
    // The old rows go first because inserting alone would add the new list to the old one. An
    // empty list therefore leaves the table empty.
    db.DeleteAllRows(table);
    for (const R& r : rows) {
        db.InsertRow(table, common::FieldValues(fields, r));
    }
    transaction.Commit();
}

}  // namespace

InitialData ReadInitialData(platform::Database& db, QStringList& notes)
{
    return ReadSingle(db, kInitialTable, InitialFields(), notes);
}

StructureData ReadStructureData(platform::Database& db, QStringList& notes)
{
    return ReadSingle(db, kStructureTable, StructureFields(), notes);
}

WallSpecData ReadWallSpecData(platform::Database& db, QStringList& notes)
{
    return ReadSingle(db, kWallSpecTable, WallSpecFields(), notes);
}

QList<SoilLayerRow> ReadSoilLayers(platform::Database& db, QStringList& notes)
{
    return ReadList(db, kSoilLayerTable, SoilLayerFields(), notes);
}

SupportData ReadSupportData(platform::Database& db, QStringList& notes)
{
    return ReadSingle(db, kSupportTable, SupportFields(), notes);
}

QList<StrutPositionRow> ReadStrutPositions(platform::Database& db, QStringList& notes)
{
    return ReadList(db, kStrutPositionTable, StrutPositionFields(), notes);
}

MemberData ReadMemberData(platform::Database& db, QStringList& notes)
{
    // The row is fetched once and each group picks its own prefixed columns out of it, so a
    // missing row fails before any group is filled.
    const common::field_io::StoredRow row = SingleRow(db, kMemberTable, notes);
    MemberData data;
    for (const MemberGroupColumns& g : MemberGroups()) {
        common::ReadFields(row, g.fields, data.*(g.group));
    }
    return data;
}

StabilityData ReadStabilityData(platform::Database& db, QStringList& notes)
{
    return ReadSingle(db, kStabilityTable, StabilityFields(), notes);
}

// The first reader to throw ends the whole read, so no partly filled InputTables is returned. The
// readers share one notes list, which gathers what was noted for the eight tables.
InputTables ReadInputTables(platform::Database& db, QStringList& notes)
{
    InputTables t;
    t.initial = ReadInitialData(db, notes);
    t.structure = ReadStructureData(db, notes);
    t.wall = ReadWallSpecData(db, notes);
    t.soilLayers = ReadSoilLayers(db, notes);
    t.support = ReadSupportData(db, notes);
    t.strutPositions = ReadStrutPositions(db, notes);
    t.members = ReadMemberData(db, notes);
    t.stability = ReadStabilityData(db, notes);
    return t;
}

// Works in place and replaces Null too, so that afterwards each code listed here holds a value
// from 1 to its count. Other fields stay as stored. Since the original codes are lost, writing the
// same tables back would store the replaced ones.
void ReadCodesAsShown(InputTables& t)
{
    // count is the number of choices and whenNull the choice taken for Null. For KhKind (2, 2)
    // Null gives 2, while 0 and 3 give 1; for JousaiType (4, 2) Null gives 2 and 5 gives 1. An
    // out-of-range code falls to 1, not to whenNull.
    const auto shown = [](OptWhole& code, int count, int whenNull = 1) {
        const int value = code.value_or(static_cast<std::int16_t>(whenNull));
        // The result lies between 1 and count, at most 6 below, so the narrowing cast loses
        // nothing.
        code = static_cast<std::int16_t>(value >= 1 && value <= count ? value : 1);
    };
    shown(t.initial.Type, 2);
    shown(t.initial.kind, 3);
    shown(t.initial.KIJUN, 6);
    shown(t.structure.JousaiType, 4, 2);
    shown(t.wall.GsJbn, 3);
    shown(t.wall.DrJbn, 2);
    shown(t.wall.DbSui, 2);
    shown(t.wall.KhKind, 2, 2);
    shown(t.wall.SMWWari, 2);
    shown(t.wall.SMWJiban, 2);
    shown(t.wall.SMWSounyu, 2);
    shown(t.stability.HEAV, 3);
    shown(t.stability.HvNenCKd, 2);
    shown(t.stability.BoilID, 4);
}

void WriteInitialData(platform::Database& db, const InitialData& r)
{
    db.UpdateFirstRow(kInitialTable, common::FieldValues(InitialFields(), r));
}

void WriteStructureData(platform::Database& db, const StructureData& r)
{
    db.UpdateFirstRow(kStructureTable, common::FieldValues(StructureFields(), r));
}

void WriteWallSpecData(platform::Database& db, const WallSpecData& r)
{
    db.UpdateFirstRow(kWallSpecTable, common::FieldValues(WallSpecFields(), r));
}

void WriteSoilLayers(platform::Database& db, const QList<SoilLayerRow>& rows)
{
    // mid passes a shorter list whole and drops entries past kMaxSoilLayers without an error, so a
    // caller that wants to report them must check the length first.
    WriteList(db, kSoilLayerTable, SoilLayerFields(), rows.mid(0, kMaxSoilLayers));
}

void WriteSupportData(platform::Database& db, const SupportData& r)
{
    db.UpdateFirstRow(kSupportTable, common::FieldValues(SupportFields(), r));
}

void WriteStrutPositions(platform::Database& db, const QList<StrutPositionRow>& rows)
{
    // No limit is applied here, unlike the soil layers: each entry becomes a row.
    WriteList(db, kStrutPositionTable, StrutPositionFields(), rows);
}

void WriteMemberData(platform::Database& db, const MemberData& r)
{
    // The columns of the four groups are gathered into one record so that the row is changed by a
    // single update, not group by group.
    platform::DbRecord row;
    for (const MemberGroupColumns& g : MemberGroups()) {
        const platform::DbRecord part = common::FieldValues(g.fields, r.*(g.group));
        for (int i = 0; i < part.Count(); ++i) {
            row.Set(part.Names()[i], part.Values()[i]);
        }
    }
    db.UpdateFirstRow(kMemberTable, row);
}

void WriteStabilityData(platform::Database& db, const StabilityData& r)
{
    db.UpdateFirstRow(kStabilityTable, common::FieldValues(StabilityFields(), r));
}

void WriteInputTables(platform::Database& db, const InputTables& t)
{
    // Commit comes after the last writer, so an exception from any of them skips it. The two list
    // writers open a Transaction of their own on the same database inside this one, so Transaction
    // has to allow nesting.
    platform::Transaction transaction(db);
    WriteInitialData(db, t.initial);
    WriteStructureData(db, t.structure);
    WriteWallSpecData(db, t.wall);
    WriteSoilLayers(db, t.soilLayers);
    WriteSupportData(db, t.support);
    WriteStrutPositions(db, t.strutPositions);
    WriteMemberData(db, t.members);
    WriteStabilityData(db, t.stability);
    transaction.Commit();
}

}  // namespace dovrane
