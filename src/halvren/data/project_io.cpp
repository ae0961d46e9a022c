/*
 * Moves a project between the in-memory records and its data file. A load clears the records,
 * opens and upgrades the file, checks its layout, then fills shaft, options, plot positions and
 * control data, gathering notes in one list. A save writes the same parts inside one transaction
 * and, after closing the file, passes the shaft to the table database. The field lists and row
 * builders serve both the save and the layout check, so a column added there is also demanded on
 * opening. List rows are written without a number, so order alone ties each to its array element.
 */
#include "halvren/data/data_file.h"
#include "common/data/field_name.h"
#include "common/data/record_fields.h"
#include "halvren/data/field_io.h"
#include "halvren/data/project.h"
#include "platform/db/database.h"
#include "platform/vb/vb_error.h"

#include <QDateTime>

#include <algorithm>

namespace halvren {

namespace fio = field_io;
using common::field_io::CappedCount;

using common::FieldName;

namespace {

const QString kInitialTable = QStringLiteral("初期データ");
const QString kLoadTable = QStringLiteral("荷重データ");
const QString kPlateTable = QStringLiteral("プレートデータ");
const QString kZoneTable = QStringLiteral("プレート種別");
const QString kRingTables[2] = {QStringLiteral("Aプレート割付"), QStringLiteral("Bプレート割付")};
const QString kBracingTable = QStringLiteral("支保工データ");
const QString kLevelTable = QStringLiteral("支保工段データ");
const QString kDeckTable = QStringLiteral("覆工データ");
const QString kSpanTable = QStringLiteral("覆工主桁間隔");
const QString kDeckPlateTable = QStringLiteral("覆工板種別");

// Only sets a flag, never clears one, so LoadShaft clears the flags first. The save writes no
// blank marker for these inputs, so a stored 0 comes back as blank: HariL = 0 sets EmptyFlags[5].
void MarkBlankWhenZero(ShaftInputData& s, double value, int row)
{
    if (value == 0) {
        s.EmptyFlags[row] = true;
    }
}

using Field = common::StoredField<ShaftInputData>;
using S = ShaftInputData;

// One list drives reading, writing and the required columns. A new entry also needs its column in
// older files by the time UpgradeDataFileSchema has run, or the layout check meets a missing
// column.
const QList<Field> kInitialFields = {
    {"TITL", &S::TITL},     {"Type", &S::Type},   {"Tnki", &S::Tnki},   {"HariL", &S::HariL}, {"Chki", &S::Chki},
    {"NTBr", &S::NTBr},     {"TBIch", &S::TBIch}, {"Dpth", &S::Dpth},   {"KsCnT", &S::KsCnT}, {"KsIsT", &S::KsIsT},
    {"KsIsKd", &S::KsIsKd}, {"TpSpc", &S::TpSpc}, {"GLHig", &S::GLHig},
};

const QList<Field> kLoadFields = {
    {"Gamma", &S::Gamma}, {"DoatK", &S::DoatK}, {"JosiW", &S::JosiW},   {"OndoN", &S::OndoN}, {"SuiiF", &S::SuiiF},
    {"SuiiH", &S::SuiiH}, {"SuiGm", &S::SuiGm}, {"ConSjF", &S::ConSjF}, {"sgca", &S::sgca},   {"Lambda", &S::Lambda},
};

const QList<Field> kPlateFields = {
    {"RngShift", &S::RngShift},
    {"PtTekkyo", &S::PtTekkyo},
    {"PtEndOmit", &S::PtEndOmit},
    {"HkyEndOmit", &S::HkyEndOmit},
};

// The deck row without its member columns.
const QList<Field> kDeckFields = {
    {"FkUmu", &S::FkUmu},       {"FkSizeH", &S::FkSizeH},   {"FkSizeV", &S::FkSizeV},     {"FkCenter", &S::FkCenter},
    {"FkShiftH", &S::FkShiftH}, {"FkShiftV", &S::FkShiftV}, {"FkSG_Hoko", &S::FkSG_Hoko}, {"FkKsKind", &S::FkKsKind},
    {"FkKsW", &S::FkKsW},       {"FkKsCnT", &S::FkKsCnT},   {"FkKsIsT", &S::FkKsIsT},     {"FkKsIsKd", &S::FkKsIsKd},
};

// Expects a freshly reset record: a table without a row leaves its fields as they were, and
// elements beyond a loaded count are not touched. Spans must be read before the deck plates, whose
// loop is bounded by SpanCount.
void LoadShaft(platform::Database& db, ShaftInputData& s, const TableDatabase& tables, QStringList& notes)
{
    for (int row = 1; row <= kEmptyFlagsUpper - 1; ++row) {
        s.EmptyFlags[row] = false;
    }

    if (const fio::StoredRow r = fio::FirstRow(db, kInitialTable, notes); !r.IsEmpty()) {
        common::ReadStoredFields(r, kInitialFields, s);
        MarkBlankWhenZero(s, s.HariL, 5);
        MarkBlankWhenZero(s, s.KsCnT, 9);
        MarkBlankWhenZero(s, s.KsIsT, 10);
        MarkBlankWhenZero(s, s.TpSpc, 12);
        MarkBlankWhenZero(s, s.GLHig, 13);
    }

    if (const fio::StoredRow r = fio::FirstRow(db, kLoadTable, notes); !r.IsEmpty()) {
        common::ReadStoredFields(r, kLoadFields, s);
        MarkBlankWhenZero(s, s.JosiW, 16);
        MarkBlankWhenZero(s, s.OndoN, 17);
        // A stored value of 0 or less is replaced by the catalogue's concrete stress. That is
        // itself 0 when the catalogue column is null, and sgca then ends up 0.
        if (s.sgca <= 0) {
            try {
                s.sgca = tables.ReadAllowableStress().Concrete;
            } catch (const platform::VbError&) {
                // no catalogue: the value stays and the load check asks for it
            }
        }
        // Kept only when positive: 0 becomes 1. Without a load row this step is not reached.
        if (s.Lambda <= 0) {
            s.Lambda = 1;
        }
    }

    if (const fio::StoredRow r = fio::FirstRow(db, kPlateTable, notes); !r.IsEmpty()) {
        common::ReadStoredFields(r, kPlateFields, s);
    }

    {
        const QList<fio::StoredRow> rows = fio::RowsOf(db, kZoneTable, notes);
        // Element n takes row n - 1, as the arrays start at 1 and the row list at 0. The capped
        // count is the one stored, so later loops stay inside the arrays.
        const int count = CappedCount(rows, kMaxPlateZones, kZoneTable, notes);
        s.PlateZoneCount = static_cast<std::int16_t>(count);
        for (int n = 1; n <= count; ++n) {
            const fio::StoredRow& r = rows[n - 1];
            fio::Read(r, FieldName("PtLoc"), s.PtLoc[n]);
            fio::Read(r, FieldName("Pich"), s.Pich[n]);
            fio::Read(r, FieldName("ptt"), s.ptt[n]);
            MemberSpec& m = s.Hky[n];
            fio::Read(r, FieldName("Hky_tp"), m.Kind);
            fio::Read(r, FieldName("Hky_H"), m.H);
            fio::Read(r, FieldName("Hky_b"), m.B);
            fio::Read(r, FieldName("Hky_wt"), m.Tw);
            fio::Read(r, FieldName("Hky_ft"), m.Tf);
            // ZoneRow writes no count, so it is set here instead of read.
            m.Count = 1;
        }
    }

    for (int ring = 0; ring <= 1; ++ring) {
        const QList<fio::StoredRow> rows = fio::RowsOf(db, kRingTables[ring], notes);
        const int count = CappedCount(rows, kMaxRingPlates, kRingTables[ring], notes);
        s.RingLayoutCount[ring] = static_cast<std::int16_t>(count);
        for (int j = 1; j <= count; ++j) {
            fio::ReadByte(rows[j - 1], FieldName("Straight"), s.RingLayout[ring][j].Straight);
            fio::ReadByte(rows[j - 1], FieldName("Curve"), s.RingLayout[ring][j].Curve);
        }
    }

    if (const fio::StoredRow r = fio::FirstRow(db, kBracingTable, notes); !r.IsEmpty()) {
        fio::ReadMember(r, FieldName("TB"), s.TB);
        fio::Read(r, FieldName("HKBzKd"), s.HKBzKd);
    }

    {
        const QList<fio::StoredRow> rows = fio::RowsOf(db, kLevelTable, notes);
        const int count = CappedCount(rows, kMaxLevels, kLevelTable, notes);
        s.LevelCount = static_cast<std::int16_t>(count);
        for (int n = 1; n <= count; ++n) {
            const fio::StoredRow& r = rows[n - 1];
            fio::Read(r, FieldName("Depth"), s.Depth[n]);
            fio::ReadMember(r, FieldName("HR"), s.HR[n]);
            fio::ReadMember(r, FieldName("KR"), s.KR[n]);
        }
    }

    if (const fio::StoredRow r = fio::FirstRow(db, kDeckTable, notes); !r.IsEmpty()) {
        common::ReadStoredFields(r, kDeckFields, s);
        fio::ReadMember(r, FieldName("FkSG"), s.FkSG);
        fio::ReadMember(r, FieldName("FkUG"), s.FkUG);
        MarkBlankWhenZero(s, s.FkKsCnT, 45);
        MarkBlankWhenZero(s, s.FkKsIsT, 46);
    }

    {
        const QList<fio::StoredRow> rows = fio::RowsOf(db, kSpanTable, notes);
        const int count = CappedCount(rows, kMaxSpans, kSpanTable, notes);
        s.SpanCount = static_cast<std::int16_t>(count);
        for (int n = 1; n <= count; ++n) {
            fio::Read(rows[n - 1], FieldName("Span"), s.Span[n]);
        }
    }

    {
        const QList<fio::StoredRow> rows = fio::RowsOf(db, kDeckPlateTable, notes);
        // Row n belongs to span n, so rows beyond SpanCount are ignored. With 4 spans and 2 plate
        // rows, only spans 1 and 2 are filled; spans 3 and 4 keep their zeros, and a 0 in the
        // first slot means an empty list.
        const int count = std::min<int>(s.SpanCount, static_cast<int>(rows.size()));
        for (int n = 1; n <= count; ++n) {
            for (int slot = 1; slot <= kDeckSlots; ++slot) {
                // Read by column position, not by name: slot 1 is column 0, slot 10 is column 9.
                // The column order in the table therefore matters.
                fio::ReadByte(rows[n - 1], slot - 1, s.DeckPlates[n][slot]);
            }
        }
    }
}

platform::DbRecord Row(std::initializer_list<std::pair<QString, QVariant>> values)
{
    return platform::DbRecord(values);
}

platform::DbRecord FieldsRow(const QList<Field>& fields, const ShaftInputData& s)
{
    platform::DbRecord row;
    common::SetStoredFields(row, fields, s);
    return row;
}

platform::DbRecord BracingRow(const ShaftInputData& s)
{
    platform::DbRecord row;
    fio::WriteMember(row, FieldName("TB"), s.TB, true);
    row.Set(FieldName("HKBzKd"), int(s.HKBzKd));
    return row;
}

platform::DbRecord DeckRow(const ShaftInputData& s)
{
    platform::DbRecord row = FieldsRow(kDeckFields, s);
    fio::WriteMember(row, FieldName("FkSG"), s.FkSG, true);
    fio::WriteMember(row, FieldName("FkUG"), s.FkUG, true);
    return row;
}

// n is the array index, from 1, and is not written: the order in which SaveShaft appends the rows
// decides which zone each becomes on the next load.
platform::DbRecord ZoneRow(const ShaftInputData& s, int n)
{
    const MemberSpec& m = s.Hky[n];
    return Row({{FieldName("PtLoc"), s.PtLoc[n].Value()},
                {FieldName("ptt"), s.ptt[n]},
                {FieldName("Hky_tp"), m.Kind},
                {FieldName("Hky_H"), int(m.H)},
                {FieldName("Hky_b"), int(m.B)},
                {FieldName("Hky_wt"), int(m.Tw)},
                {FieldName("Hky_ft"), int(m.Tf)},
                {FieldName("Pich"), s.Pich[n].Value()}});
}

platform::DbRecord RingPlateRow(const PlatePitches& p)
{
    return Row({{FieldName("Straight"), int(p.Straight)}, {FieldName("Curve"), int(p.Curve)}});
}

platform::DbRecord LevelRow(const ShaftInputData& s, int n)
{
    platform::DbRecord row = Row({{FieldName("Depth"), s.Depth[n].Value()}});
    fio::WriteMember(row, FieldName("HR"), s.HR[n], true);
    fio::WriteMember(row, FieldName("KR"), s.KR[n], true);
    return row;
}

platform::DbRecord SpanRow(const ShaftInputData& s, int n)
{
    return Row({{FieldName("Span"), s.Span[n].Value()}});
}

// What the save writes, which a file must hold to be opened: the deck plates are written by position, and
// the option and control rows are edited in place.
common::StoredLayout StoredTables()
{
    // A blank record is enough because only column names are taken, and index 1 is the first valid
    // one in these arrays. The row builders must therefore set the same columns whatever the
    // values are.
    const ShaftInputData blank;
    return {{
                {kInitialTable, FieldsRow(kInitialFields, blank).Names()},
                {kLoadTable, FieldsRow(kLoadFields, blank).Names()},
                {kPlateTable, FieldsRow(kPlateFields, blank).Names()},
                {kZoneTable, ZoneRow(blank, 1).Names()},
                {kRingTables[0], RingPlateRow({}).Names()},
                {kRingTables[1], RingPlateRow({}).Names()},
                {kBracingTable, BracingRow(blank).Names()},
                {kLevelTable, LevelRow(blank, 1).Names()},
                {kDeckTable, DeckRow(blank).Names()},
                {kSpanTable, SpanRow(blank, 1).Names()},
                {kOptionTable, OptionSettingsRow(OptionSettings{}).Names()},
                {common::field_io::kPlotPositionTable, {FieldName("flg"), FieldName("XOgn"), FieldName("YOgn")}},
                {common::kControlTable, {FieldName("LastInputData"), FieldName("Version")}},
            },
            {{kDeckPlateTable, kDeckSlots}},
            {kOptionTable, common::kControlTable}};
}

void SaveShaft(platform::Database& db, const ShaftInputData& s)
{
    for (const auto& [table, fields] : {std::pair{kInitialTable, &kInitialFields}, std::pair{kLoadTable, &kLoadFields},
                                        std::pair{kPlateTable, &kPlateFields}}) {
        db.WriteSingleRow(table, FieldsRow(*fields, s));
    }
    db.WriteSingleRow(kBracingTable, BracingRow(s));
    db.WriteSingleRow(kDeckTable, DeckRow(s));

    QList<platform::DbRecord> zones;
    // The count is a plain field, so it is clamped to the array bounds: 9 writes 8 zones, -1
    // writes none. The ring, level and span counts are treated the same way.
    for (int n = 1; n <= std::clamp<int>(s.PlateZoneCount, 0, kMaxPlateZones); ++n) {
        zones.append(ZoneRow(s, n));
    }
    fio::RewriteRows(db, kZoneTable, zones);

    for (int ring = 0; ring <= 1; ++ring) {
        QList<platform::DbRecord> plates;
        for (int j = 1; j <= std::clamp<int>(s.RingLayoutCount[ring], 0, kMaxRingPlates); ++j) {
            plates.append(RingPlateRow(s.RingLayout[ring][j]));
        }
        fio::RewriteRows(db, kRingTables[ring], plates);
    }

    QList<platform::DbRecord> levels;
    for (int n = 1; n <= std::clamp<int>(s.LevelCount, 0, kMaxLevels); ++n) {
        levels.append(LevelRow(s, n));
    }
    fio::RewriteRows(db, kLevelTable, levels);

    const int spans = std::clamp<int>(s.SpanCount, 0, kMaxSpans);
    QList<platform::DbRecord> spanRows;
    QList<platform::DbRecord> plateRows;
    // Slots have no fixed column names, so the names are taken from the table itself; the slot
    // loop ends at 10 or at the last column, whichever comes first.
    const QList<platform::DbColumn> slotColumns = db.Columns(kDeckPlateTable);
    for (int n = 1; n <= spans; ++n) {
        spanRows.append(SpanRow(s, n));
        // One plate row per span, even when all its slots are 0, keeps both lists equally long,
        // which the pairing by position in LoadShaft relies on.
        platform::DbRecord r;
        for (int slot = 1; slot <= kDeckSlots && slot <= slotColumns.size(); ++slot) {
            r.Set(slotColumns[slot - 1].name, int(s.DeckPlates[n][slot]));
        }
        plateRows.append(r);
    }
    fio::RewriteRows(db, kSpanTable, spanRows);
    fio::RewriteRows(db, kDeckPlateTable, plateRows);
}

}  // namespace

// Clearing comes first, so a failed load leaves cleared or partly filled records, not the earlier
// project. The members current, SiFactor and ReportBothUnits are not refreshed here:
// CopyCurrentValues and CopyOptionGlobals have to follow.
QStringList Project::LoadDataFile(const QString& path)
{
    ResetProjectRecords();
    platform::Database db = OpenProjectDatabase(path, env_.dataFilePassword, true, false);
    // The upgrade must precede the check, because the check demands the columns that the present
    // save writes, and an older file can gain missing ones only here. Both run before the first
    // read.
    UpgradeDataFileSchema(db);
    common::RequireStoredLayout(db, StoredTables());

    QStringList notes;
    LoadShaft(db, shaft, env_.tableDatabase, notes);
    ReadOptionSettings(db, options, env_.tableDatabase, notes);

    fio::ReadPlotPositions(db, plotPositions, notes);

    if (const fio::StoredRow r = fio::FirstRow(db, common::kControlTable, notes); !r.IsEmpty()) {
        fio::Read(r, FieldName("LastInputData"), control.LastInputData);
        fio::Read(r, FieldName("Version"), control.Version);
    }
    db.Close();
    return notes;
}

// Writes the records as they stand and leaves the change flags and IsNewFile alone, so the caller
// has to update those after a successful return.
void Project::SaveDataFile(const QString& path)
{
    platform::Database db = OpenProjectDatabase(path, env_.dataFilePassword, true, false);
    try {
        db.AddPassword(env_.dataFilePassword);
    } catch (const platform::VbError&) {
        // a file that already has its password keeps it
    }
    {
        // One transaction: a failed save leaves the working copy as it was.
        platform::Transaction transaction(db);
        SaveShaft(db, shaft);
        WriteOptionSettings(path, env_.dataFilePassword, &db, options);

        fio::WritePlotPositions(db, plotPositions);

        // Stamped before the commit, so the control row is stored only together with the data it
        // describes.
        common::StampControlData(
            db, {control.LastInputData, ProgramVersionNumber(), env_.writer, IsNewFile, QDateTime::currentDateTime()});
        transaction.Commit();
    }
    db.Close();

    // Reached only after commit and close: an exception from here on leaves the data file already
    // saved. The order matters too, since StoreRingPattern only updates rows and counts on the
    // size rows that the two calls before it add.
    env_.tableDatabase.AddShortDiameterSize(shaft);
    env_.tableDatabase.AddLongDiameterSize(shaft);
    env_.tableDatabase.StoreRingPattern(shaft);
}

}  // namespace halvren
