/*
 * Loads a data file into ProjectRecords and writes it back, table by table. Loading resets the
 * records, adds stamp columns, checks the layout and then runs one loader per group of tables,
 * with a shared list of notes collecting what could not be taken. Saving builds rows with
 * functions that also tell the layout check which columns are needed, and writes them in one
 * transaction. Several tables are addressed by column position or row order, so loader and saver
 * must agree on both. Boxes left empty have no mark of their own in many columns, and zero stands
 * for them.
 */
#include "common/data/data_file.h"
#include "common/data/field_name.h"
#include "common/data/field_io.h"
#include "common/data/record_fields.h"
#include "pelmarin/data/input_ranges.h"
#include "pelmarin/data/option_settings.h"
#include "pelmarin/data/program_values.h"
#include "pelmarin/data/project.h"
#include "platform/db/database.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <algorithm>

namespace pelmarin {

namespace fio = common::field_io;

using common::FieldName;

namespace {

const QString kInitialTable = QStringLiteral("初期データ");
const QString kTateTable = QStringLiteral("平面縦切梁データ");
const QString kYokoTable = QStringLiteral("平面横切梁データ");
const QString kCornerTable = QStringLiteral("火打データ");
const QString kWallTable = QStringLiteral("矢板データ");
const QString kStageTable = QStringLiteral("支保工段データ");
const QString kDeckTable = QStringLiteral("覆工データ");
const QString kSpacingTable = QStringLiteral("覆工主桁間隔");
const QString kPlateTable = QStringLiteral("覆工板種別");

// The six members of a stage row in column order after Depth.
BoundedArray<MemberSpec, 1, kMaxStages> ShaftDrawingData::*const kStageMembers[6] = {
    &ShaftDrawingData::DanHr,   &ShaftDrawingData::DanKrT, &ShaftDrawingData::DanKrY,
    &ShaftDrawingData::DanHiTn, &ShaftDrawingData::DanHiT, &ShaftDrawingData::DanHiY,
};

using Field = common::StoredField<ShaftDrawingData>;
using D = ShaftDrawingData;

// The list serves loading, saving and the layout check alike, so a column added here becomes one
// that files are checked for.
const QList<Field> kInitialFields = {
    {"TITL", &D::TITL},     {"Type", &D::Type},   {"Yaita", &D::Yaita}, {"Haba", &D::Haba},
    {"Naga", &D::Naga},     {"Dpth", &D::Dpth},   {"KsCnT", &D::KsCnT}, {"KsIsT", &D::KsIsT},
    {"KsIsKd", &D::KsIsKd}, {"TpSpc", &D::TpSpc}, {"GLHig", &D::GLHig}, {"KiriSpn", &D::KiriSpn},
};

// The wall row without the soldier pile's member columns.
const QList<Field> kWallFields = {
    {"YtNm", &D::YtNm},   {"YtL", &D::YtL},     {"CnrTp", &D::CnrTp}, {"CnrLU", &D::CnrLU},
    {"CnrRU", &D::CnrRU}, {"CnrRD", &D::CnrRD}, {"CnrLD", &D::CnrLD}, {"ChkF", &D::ChkF},
    {"OySpn", &D::OySpn}, {"YkYtL", &D::YkYtL}, {"YkYtB", &D::YkYtB}, {"YkYtT", &D::YkYtT},
};

// The deck row without its member, channel and angle columns.
const QList<Field> kDeckFields = {
    {"FkUmu", &D::FkUmu},         {"FkKUType", &D::FkKUType}, {"FkSizeH", &D::FkSizeH},   {"FkSizeV", &D::FkSizeV},
    {"FkSG_Hoko", &D::FkSG_Hoko}, {"FkCenter", &D::FkCenter}, {"FkShiftH", &D::FkShiftH}, {"FkShiftV", &D::FkShiftV},
    {"FkKUNaga", &D::FkKUNaga},   {"FkKsKind", &D::FkKsKind}, {"FkKsW", &D::FkKsW},       {"FkKsCnT", &D::FkKsCnT},
    {"FkKsIsT", &D::FkKsIsT},     {"FkKsIsKd", &D::FkKsIsKd},
};

// The import information of the control row (ImpBreadth and ImpLength are not stored).
const QList<common::StoredField<ControlData>> kImportFields = {
    {"ImportFile", &ControlData::ImportFile}, {"InportDate", &ControlData::InportDate},
    {"ImpTitle", &ControlData::ImpTitle},     {"ImpType", &ControlData::ImpType},
    {"ImpKind", &ControlData::ImpKind},       {"ImpKijun", &ControlData::ImpKijun},
    {"ImpDepth", &ControlData::ImpDepth},     {"ImpDansu", &ControlData::ImpDansu},
    {"ImpFErr", &ControlData::ImpFErr},       {"ImpWErr", &ControlData::ImpWErr},
    {"CalcData", &ControlData::CalcData},
};

// The file does not tell an entered 0 from a box left empty, so after loading a 0 counts as empty
// for the range checks. The flag is only set here, never cleared; that relies on records that were
// reset before the load.
void MarkEmptyWhenZero(ShaftDrawingData& s, double value, int row)
{
    if (value == 0) {
        s.EmptyFlags[row] = true;
    }
}

// A stored position: Null (and, where zeroIsEmpty, 0) is an unentered one; a text that is not a number
// stays the text the user typed.
void ReadPosition(const fio::StoredRow& row, const QString& name, BlankOrValue& out, bool zeroIsEmpty)
{
    const platform::DbRecord& r = row.Record();
    // A missing column leaves the position as it was, without a note.
    if (!r.Contains(name)) {
        return;
    }
    const QVariant v = r.Value(name);
    if (v.isNull()) {
        out = BlankOrValue::Blank();
    } else if (const auto n = fio::Number(r, name)) {
        // A stored 0 stays 0 for a strut span, which passes false, but becomes blank for a stage
        // depth or a girder spacing, which pass true.
        out = zeroIsEmpty && *n == 0 ? BlankOrValue::Blank() : BlankOrValue(*n);
    } else {
        out = BlankOrValue(v.toString());
    }
}

// The counterpart of ReadPosition; emptyAsZero must match the zeroIsEmpty used for the same
// column. Strut spans store a blank as Null and keep a typed text, while depths and girder
// spacings store a blank as 0 and a text by its Value().
QVariant PositionToStore(const BlankOrValue& v, bool emptyAsZero)
{
    if (v.IsBlank()) {
        return emptyAsZero ? QVariant(0.0) : QVariant();
    }
    if (v.IsNumeric()) {
        return v.Value();
    }
    return emptyAsZero ? QVariant(v.Value()) : QVariant(v.Text());
}

// "1"/"0" flags stored as text; a short text counts the missing places as set.
template <int Hi>
void ReadFlagText(const fio::StoredRow& row, const QString& name, BoundedArray<bool, 0, Hi>& flags)
{
    QString text;
    fio::Read(row, name, text);
    // Padding with ones and then cutting gives exactly Hi + 1 characters, so the loop cannot run
    // past the end. With Hi = 3, "01" becomes "011111" and then "0111": flag 0 is off and flags 1
    // to 3 are on. An empty text turns every flag on, and a longer one loses its tail.
    text = (text + QString(Hi + 1, QLatin1Char('1'))).left(Hi + 1);
    for (int n = 0; n <= Hi; ++n) {
        flags[n] = text[n] == QLatin1Char('1');
    }
}

// Writes one character per flag, starting with flag 0, so ReadFlagText gets the same flags back
// without padding.
template <int Hi>
QString FlagText(const BoundedArray<bool, 0, Hi>& flags)
{
    QString text;
    for (bool f : flags) {
        text += f ? QLatin1Char('1') : QLatin1Char('0');
    }
    return text;
}

// The size columns of a channel or an angle: prefix + suffix, whole numbers.
template <class Sizes>
struct SizeColumn {
    // Joined to the prefix of the section: "FkKUC" and "_WT" name the column FkKUC_WT.
    const char* suffix;
    std::int16_t Sizes::*field;
};

// Reading and writing both walk these tables, so a size listed here is handled in both directions.
const SizeColumn<ChannelSpec> kChannelColumns[] = {
    {"_H", &ChannelSpec::H}, {"_B", &ChannelSpec::B}, {"_WT", &ChannelSpec::WT}, {"_FT", &ChannelSpec::FT}};
const SizeColumn<AngleSpec> kAngleColumns[] = {{"_H", &AngleSpec::H}, {"_B", &AngleSpec::B}, {"_T", &AngleSpec::T}};

template <class Sizes, std::size_t N>
void ReadSizes(const fio::StoredRow& row, const QString& prefix, const SizeColumn<Sizes> (&columns)[N], Sizes& out)
{
    for (const SizeColumn<Sizes>& c : columns) {
        fio::Read(row, prefix + QLatin1StringView(c.suffix), out.*c.field);
    }
}

template <class Sizes, std::size_t N>
void SetSizes(platform::DbRecord& row, const QString& prefix, const SizeColumn<Sizes> (&columns)[N], const Sizes& in)
{
    for (const SizeColumn<Sizes>& c : columns) {
        row.Set(prefix + QLatin1StringView(c.suffix), int(in.*c.field));
    }
}

void LoadInitialData(platform::Database& db, ShaftDrawingData& s, QStringList& notes)
{
    // Set before the row is looked for, so a file without the row ends up with no ground level
    // instead of the value the reset gave.
    s.GLHig = kNoGroundLevel;
    const fio::StoredRow r = fio::SingleRow(db, kInitialTable, notes);
    if (r.IsEmpty()) {
        return;
    }
    common::ReadStoredFields(r, kInitialFields, s);
    // The marks look at the values just read and therefore have to follow the reading.
    MarkEmptyWhenZero(s, s.KsCnT, kRowKisoCon);
    MarkEmptyWhenZero(s, s.KsIsT, kRowKisoIshi);
    MarkEmptyWhenZero(s, s.TpSpc, kRowTopSpace);
    MarkEmptyWhenZero(s, s.GLHig, kRowGLHeight);
    MarkEmptyWhenZero(s, s.KiriSpn, kRowKiriSpn);
}

void LoadStruts(platform::Database& db, const QString& table, std::int16_t& count,
                BoundedArray<BlankOrValue, 1, kMaxStruts>& spans, QStringList& notes)
{
    const QList<fio::StoredRow> rows = fio::RowsOf(db, table, notes);
    // Capping the count before the loop keeps the index within spans, which runs from 1 to
    // kMaxStruts. The count is taken from the number of rows; no column stores it.
    count = static_cast<std::int16_t>(fio::CappedCount(rows, kMaxStruts, table, notes));
    for (int j = 1; j <= count; ++j) {
        ReadPosition(rows[j - 1], FieldName("Span"), spans[j], false);
    }
}

void LoadCornerStruts(platform::Database& db, ShaftDrawingData& s, QStringList& notes)
{
    const fio::StoredRow r = fio::SingleRow(db, kCornerTable, notes);
    if (r.IsEmpty()) {
        return;
    }
    fio::Read(r, FieldName("KjnPt"), s.KjnPt);
    for (int k = 1; k <= 3; ++k) {
        fio::Read(r, FieldName("Umu") + QString::number(k), s.Hiuchi[k].Umu);
        fio::Read(r, FieldName("Szh") + QString::number(k), s.Hiuchi[k].Szh);
        fio::Read(r, FieldName("SzV") + QString::number(k), s.Hiuchi[k].SzV);
        // Kinds 1, 2 and 3 give rows 18, 21 and 24 for the horizontal size, and 19, 22 and 25 for
        // the vertical one.
        MarkEmptyWhenZero(s, s.Hiuchi[k].Szh, HiuchiSizeRow(k));
        MarkEmptyWhenZero(s, s.Hiuchi[k].SzV, HiuchiSizeRow(k) + 1);
    }
    ReadFlagText(r, FieldName("TateUmu"), s.TateUmu);
    ReadFlagText(r, FieldName("YokoUmu"), s.YokoUmu);
}

// StoredTables calls this and the other row builders with blank records, just for the column
// names. A builder must therefore set its columns whatever the values are; one set only for some
// values could drop out of the layout check.
platform::DbRecord InitialRow(const ShaftDrawingData& s)
{
    platform::DbRecord row;
    common::SetStoredFields(row, kInitialFields, s);
    return row;
}

platform::DbRecord CornerRow(const ShaftDrawingData& s)
{
    // The column names repeat those in LoadCornerStruts, number suffix included, and have to be
    // changed in both places.
    platform::DbRecord row{{FieldName("KjnPt"), int(s.KjnPt)}};
    for (int k = 1; k <= 3; ++k) {
        row.Set(FieldName("Umu") + QString::number(k), s.Hiuchi[k].Umu);
        row.Set(FieldName("Szh") + QString::number(k), s.Hiuchi[k].Szh);
        row.Set(FieldName("SzV") + QString::number(k), s.Hiuchi[k].SzV);
    }
    row.Set(FieldName("TateUmu"), FlagText(s.TateUmu));
    row.Set(FieldName("YokoUmu"), FlagText(s.YokoUmu));
    return row;
}

platform::DbRecord DeckRow(const ShaftDrawingData& s)
{
    platform::DbRecord row;
    common::SetStoredFields(row, kDeckFields, s);
    fio::WriteMember(row, fio::MemberColumnNames(FieldName("FkSG"), true), s.FkSG);
    fio::WriteMember(row, fio::MemberColumnNames(FieldName("FkKUH"), true), s.FkKUH);
    SetSizes(row, FieldName("FkKUC"), kChannelColumns, s.FkKUC);
    fio::WriteMember(row, fio::MemberColumnNames(FieldName("FkTUK"), true), s.FkTUK);
    SetSizes(row, FieldName("FkTTZ"), kChannelColumns, s.FkTTZ);
    SetSizes(row, FieldName("FkAG1"), kAngleColumns, s.FkAG1);
    SetSizes(row, FieldName("FkAG2"), kAngleColumns, s.FkAG2);
    return row;
}

// Holds import columns only. SaveDataFile writes this row after the control stamp, and a stamp
// column added here would overwrite the stamp.
platform::DbRecord ImportRow(const ControlData& c)
{
    platform::DbRecord row;
    common::SetStoredFields(row, kImportFields, c);
    return row;
}

platform::DbRecord WallRow(const ShaftDrawingData& s)
{
    platform::DbRecord row;
    common::SetStoredFields(row, kWallFields, s);
    fio::WriteMember(row, fio::MemberColumnNames(FieldName("OY"), true), s.OY);
    return row;
}

void LoadWall(platform::Database& db, ShaftDrawingData& s, QStringList& notes)
{
    const fio::StoredRow r = fio::SingleRow(db, kWallTable, notes);
    if (r.IsEmpty()) {
        // The working copy always holds the row the forms edit.
        db.InsertRow(kWallTable, platform::DbRecord{{FieldName("YtNm"), QString()}});
        return;
    }
    common::ReadStoredFields(r, kWallFields, s);
    fio::ReadMember(r, fio::MemberColumnNames(FieldName("OY"), true), s.OY);
}

void LoadStages(platform::Database& db, ShaftDrawingData& s, QStringList& notes)
{
    const QList<fio::StoredRow> rows = fio::RowsOf(db, kStageTable, notes);
    // As with the struts, the number of rows is the number of stages, limited to what the arrays
    // hold.
    s.DanCount = static_cast<std::int16_t>(fio::CappedCount(rows, kMaxStages, kStageTable, notes));
    for (int i = 1; i <= s.DanCount; ++i) {
        const fio::StoredRow& r = rows[i - 1];
        ReadPosition(r, FieldName("Depth"), s.DanDepth[i], true);
        // The member columns are addressed by their place after Depth.
        const QStringList names = r.Record().Names();
        for (int g = 0; g < 6; ++g) {
            // Column 0 is Depth and each member takes six columns: g = 0 starts at 1, g = 2 at 13,
            // and g = 5 at 31, ending at 36.
            const int first = 1 + 6 * g;
            // A member whose six columns are not all there is passed over and keeps its reset
            // value.
            if (first + 5 < names.size()) {
                fio::ReadMember(r, names.mid(first, 6), (s.*kStageMembers[g])[i]);
            }
        }
    }
}

void LoadDeck(platform::Database& db, ShaftDrawingData& s, QStringList& notes)
{
    // Only the deck's own values depend on this row; spacings and plates are read below even when
    // it is missing.
    if (const fio::StoredRow r = fio::SingleRow(db, kDeckTable, notes); !r.IsEmpty()) {
        common::ReadStoredFields(r, kDeckFields, s);
        for (auto [prefix, member] : {std::pair{FieldName("FkSG"), &s.FkSG}, std::pair{FieldName("FkKUH"), &s.FkKUH},
                                      std::pair{FieldName("FkTUK"), &s.FkTUK}}) {
            fio::ReadMember(r, fio::MemberColumnNames(prefix, false), *member);
        }
        ReadSizes(r, FieldName("FkKUC"), kChannelColumns, s.FkKUC);
        ReadSizes(r, FieldName("FkTTZ"), kChannelColumns, s.FkTTZ);
        ReadSizes(r, FieldName("FkAG1"), kAngleColumns, s.FkAG1);
        ReadSizes(r, FieldName("FkAG2"), kAngleColumns, s.FkAG2);
        // Just these two deck sizes are marked here; a zero in another deck column stays a plain
        // zero.
        MarkEmptyWhenZero(s, s.FkKsCnT, kRowFkKisoCon);
        MarkEmptyWhenZero(s, s.FkKsIsT, kRowFkKisoIshi);
    }

    const QList<fio::StoredRow> spacings = fio::RowsOf(db, kSpacingTable, notes);
    s.FkKetaCount = static_cast<std::int16_t>(fio::CappedCount(spacings, kMaxGirderSpacings, kSpacingTable, notes));
    for (int n = 1; n <= s.FkKetaCount; ++n) {
        ReadPosition(spacings[n - 1], FieldName("Span"), s.FkKetaSpan[n], true);
    }
    const QList<fio::StoredRow> plates = fio::RowsOf(db, kPlateTable, notes);
    // The first row is enough for the test, since the rows of a table share their columns. Extra
    // columns are noted and left unread; the load goes on.
    if (!plates.isEmpty() && plates.first().Record().Count() > kDeckPositions) {
        notes.append(QStringLiteral("表「%1」に %2 列ありますが、読み込めるのは %3 列までです。")
                         .arg(kPlateTable)
                         .arg(plates.first().Record().Count())
                         .arg(kDeckPositions));
    }
    // Plate rows belong to spacings by their order alone. With 5 spacings and 3 plate rows, rows 1
    // to 3 are filled and 4 and 5 keep their reset kinds; plate rows beyond the spacings are
    // ignored.
    const int rows = std::min<int>(s.FkKetaCount, int(plates.size()));
    for (int n = 1; n <= rows; ++n) {
        for (int k = 0; k < kDeckPositions; ++k) {
            // Columns are taken by place from 0, while the positions in FkBanShu start at 1.
            fio::ReadByte(plates[n - 1], k, s.FkBanShu[n][k + 1]);
        }
    }
}

void LoadControl(platform::Database& db, ControlData& c, QStringList& notes)
{
    const fio::StoredRow r = fio::SingleRow(db, common::kControlTable, notes);
    if (r.IsEmpty()) {
        return;
    }
    fio::Read(r, FieldName("LastInputData"), c.LastInputData);
    // Read for the record only: a save stamps the program's own version number, not this one.
    fio::Read(r, FieldName("Version"), c.Version);
    common::ReadStoredFields(r, kImportFields, c);
}

// Files of older versions lack the columns of the control stamp.
void UpgradeDataFileSchema(platform::Database& db)
{
    // Without the table there is nothing to extend; the layout check that follows in LoadDataFile
    // asks for the table itself.
    if (!db.HasTable(common::kControlTable)) {
        return;
    }
    using common::FieldType;
    const std::pair<const char*, FieldType> columns[] = {{"Author", FieldType::Memo},
                                                         {"Writer", FieldType::Memo},
                                                         {"WriteDate", FieldType::Date},
                                                         {"Note", FieldType::Memo}};
    for (const auto& [name, type] : columns) {
        common::EnsureTableField(db, common::kControlTable, FieldName(name), type, common::OtherType::Replace);
    }
}

// What the saver writes: tables read by position need their number of columns, and the saver edits the
// option and control rows in place.
common::StoredLayout StoredTables()
{
    // Blank records are enough, as only the column names of the rows built from them are used.
    const ProjectRecords blank;
    const QStringList span{FieldName("Span")};
    // For the stage table just Depth is asked for by name; its members are found by place, so the
    // count of 1 + 6 * 6 = 37 columns stands in for their names. The plate table is listed by its
    // column count alone for the same reason.
    return {{
                {kInitialTable, InitialRow(blank.data).Names()},
                {kTateTable, span},
                {kYokoTable, span},
                {kCornerTable, CornerRow(blank.data).Names()},
                {kWallTable, WallRow(blank.data).Names()},
                {kStageTable, {FieldName("Depth")}},
                {kDeckTable, DeckRow(blank.data).Names()},
                {kSpacingTable, span},
                {kOptionTable, OptionSettingsRow(blank.options).Names()},
                {fio::kPlotPositionTable, {FieldName("flg"), FieldName("XOgn"), FieldName("YOgn")}},
                {common::kControlTable,
                 ImportRow(blank.control).Names() + QStringList{FieldName("LastInputData"), FieldName("Version")}},
            },
            {{kStageTable, 1 + 6 * 6}, {kPlateTable, kDeckPositions}},
            {kOptionTable, common::kControlTable}};
}

QList<platform::DbRecord> SpanRows(const BoundedArray<BlankOrValue, 1, kMaxStruts>& spans, int count)
{
    QList<platform::DbRecord> rows;
    // A negative count gives no rows, and one above kMaxStruts stops at the end of the array.
    for (int j = 1; j <= std::clamp(count, 0, kMaxStruts); ++j) {
        // A blank span still gets its row, with Null in it, because loading takes the strut count
        // from the number of rows.
        rows.append(platform::DbRecord{{FieldName("Span"), PositionToStore(spans[j], false)}});
    }
    return rows;
}

// Writes the drawing data over several tables without a transaction of its own; SaveDataFile holds
// one around the call, so that a failure halfway does not leave tables that disagree.
void SaveRecord(platform::Database& db, const ShaftDrawingData& s)
{
    db.WriteSingleRow(kInitialTable, InitialRow(s));
    fio::RewriteRows(db, kTateTable, SpanRows(s.TateSpan, s.TateKiriCount));
    fio::RewriteRows(db, kYokoTable, SpanRows(s.YokoSpan, s.YokoKiriCount));
    db.WriteSingleRow(kCornerTable, CornerRow(s));

    db.WriteSingleRow(kWallTable, WallRow(s));

    QList<platform::DbRecord> stages;
    // Names are taken from the file's own columns, since the loader goes by place and the file may
    // name them in its own way.
    const QList<platform::DbColumn> stageColumns = db.Columns(kStageTable);
    for (int i = 1; i <= std::clamp<int>(s.DanCount, 0, kMaxStages); ++i) {
        platform::DbRecord r{{stageColumns.value(0).name, PositionToStore(s.DanDepth[i], true)}};
        for (int g = 0; g < 6; ++g) {
            QStringList names;
            for (int k = 1; k <= 6; ++k) {
                // Gives the same places as the loader: for g = 2, k runs over columns 13 to 18.
                names.append(stageColumns.value(6 * g + k).name);
            }
            // value() returns a default column for an index past the end, and its name is empty. A
            // member with such a gap is not written, just as LoadStages does not read it.
            if (!names.contains(QString())) {
                fio::WriteMember(r, names, (s.*kStageMembers[g])[i]);
            }
        }
        stages.append(r);
    }
    fio::RewriteRows(db, kStageTable, stages);

    db.WriteSingleRow(kDeckTable, DeckRow(s));

    QList<platform::DbRecord> spacingRows;
    QList<platform::DbRecord> plateRows;
    const QList<platform::DbColumn> plateColumns = db.Columns(kPlateTable);
    // One loop fills both lists, so that row n of the plates belongs to row n of the spacings,
    // which is how LoadDeck pairs them.
    for (int n = 1; n <= std::clamp<int>(s.FkKetaCount, 0, kMaxGirderSpacings); ++n) {
        spacingRows.append(platform::DbRecord{{FieldName("Span"), PositionToStore(s.FkKetaSpan[n], true)}});
        platform::DbRecord r;
        // A table with fewer columns than deck positions takes as many as it has.
        for (int k = 0; k < kDeckPositions && k < plateColumns.size(); ++k) {
            r.Set(plateColumns[k].name, int(s.FkBanShu[n][k + 1]));
        }
        plateRows.append(r);
    }
    fio::RewriteRows(db, kSpacingTable, spacingRows);
    fio::RewriteRows(db, kPlateTable, plateRows);
}

}  // namespace

QStringList LoadDataFile(const QString& path, const ProgramEnvironment& env, ProjectRecords& records)
{
    // The reset comes first, so it also happens when opening fails: a caller that wants to keep
    // its records must pass a separate object, as Project::OpenDataFile does. The loaders count on
    // it, since they leave a value alone when its row is missing.
    records = ProjectRecords{};
    // Loading may change the file: the schema step can add columns and LoadWall can insert a row.
    // That is why a project hands in its working copy and not the chosen file.
    platform::Database db = common::OpenProjectDatabase(path, env.dataFilePassword, true, false);
    UpgradeDataFileSchema(db);
    // Has to come before the loaders, because some of them pass over missing columns without a
    // note.
    common::RequireStoredLayout(db, StoredTables());

    QStringList notes;
    ShaftDrawingData& s = records.data;
    LoadInitialData(db, s, notes);
    LoadStruts(db, kTateTable, s.TateKiriCount, s.TateSpan, notes);
    LoadStruts(db, kYokoTable, s.YokoKiriCount, s.YokoSpan, notes);
    LoadCornerStruts(db, s, notes);
    LoadWall(db, s, notes);
    LoadStages(db, s, notes);
    LoadDeck(db, s, notes);
    ReadOptionSettings(db, records.options, env.tables.Path(), notes);
    fio::ReadPlotPositions(db, records.plotPositions, notes);
    LoadControl(db, records.control, notes);
    db.Close();
    return notes;
}

void SaveDataFile(const QString& path, const ProgramEnvironment& env, const ProjectRecords& records, bool isNewFile)
{
    platform::Database db = common::OpenProjectDatabase(path, env.dataFilePassword, true, false);
    try {
        // Kept in its own try block ahead of the transaction, so a refusal here does not stop the
        // save.
        db.AddPassword(env.dataFilePassword);
    } catch (const platform::VbError&) {
        // a file that already has its password keeps it
    }
    {
        // The block ends the transaction's life before the database is closed. An exception from
        // one of the writes leaves it without reaching Commit, so the file keeps its earlier
        // content.
        platform::Transaction transaction(db);
        SaveRecord(db, records.data);
        // Passing the open database makes the options part of this transaction; with null the
        // function would open the same file a second time.
        WriteOptionSettings(path, env.dataFilePassword, &db, records.options);

        fio::WritePlotPositions(db, records.plotPositions);

        // The stamp takes LastInputData from the records but version, writer and time from the
        // running program. The import columns then go into the same row in place, leaving the
        // stamp's columns as they are.
        common::StampControlData(db, {records.control.LastInputData, ProgramVersionNumber(), env.writer, isNewFile,
                                      QDateTime::currentDateTime()});
        db.UpdateFirstRow(common::kControlTable, ImportRow(records.control));
        transaction.Commit();
    }
    db.Close();
}

}  // namespace pelmarin
