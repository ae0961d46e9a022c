#include "common/data/data_file.h"
#include "common/data/field_io.h"
#include "pelmarin/data/option_settings.h"
#include "pelmarin/data/program_values.h"
#include "pelmarin/data/project.h"
#include "platform/db/database.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <algorithm>

namespace pelmarin {

namespace fio = common::field_io;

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
const QString kPlotTable = QStringLiteral("作図位置");

QString N(const char* name)
{
    return QString::fromLatin1(name);
}

// The six members of a stage row in column order after Depth.
BoundedArray<MemberSpec, 1, kMaxStages> ShaftDrawingData::*const kStageMembers[6] = {
    &ShaftDrawingData::DanHr,   &ShaftDrawingData::DanKrT, &ShaftDrawingData::DanKrY,
    &ShaftDrawingData::DanHiTn, &ShaftDrawingData::DanHiT, &ShaftDrawingData::DanHiY,
};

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
    if (!r.Contains(name)) {
        return;
    }
    const QVariant v = r.Value(name);
    if (v.isNull()) {
        out = BlankOrValue::Blank();
    } else if (const auto n = fio::Number(r, name)) {
        out = zeroIsEmpty && *n == 0 ? BlankOrValue::Blank() : BlankOrValue(*n);
    } else {
        out = BlankOrValue(v.toString());
    }
}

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
    text = (text + QString(Hi + 1, QLatin1Char('1'))).left(Hi + 1);
    for (int n = 0; n <= Hi; ++n) {
        flags[n] = text[n] == QLatin1Char('1');
    }
}

template <int Hi>
QString FlagText(const BoundedArray<bool, 0, Hi>& flags)
{
    QString text;
    for (bool f : flags) {
        text += f ? QLatin1Char('1') : QLatin1Char('0');
    }
    return text;
}

// A member from its six columns: letter, H, B, web, flange, count.
void ReadMemberColumns(const fio::StoredRow& row, const QStringList& columns, MemberSpec& m)
{
    fio::Read(row, columns[0], m.Kind);
    fio::Read(row, columns[1], m.H);
    fio::Read(row, columns[2], m.B);
    fio::Read(row, columns[3], m.Tw);
    fio::Read(row, columns[4], m.Tf);
    fio::Read(row, columns[5], m.Count);
}

void SetMemberColumns(platform::DbRecord& row, const QStringList& columns, const MemberSpec& m)
{
    row.Set(columns[0], m.Kind);
    row.Set(columns[1], int(m.H));
    row.Set(columns[2], int(m.B));
    row.Set(columns[3], int(m.Tw));
    row.Set(columns[4], int(m.Tf));
    row.Set(columns[5], int(m.Count));
}

QStringList MemberColumns(const QString& prefix, bool upperThickness)
{
    const QString wt = upperThickness ? N("_WT") : N("_Wt");
    return {prefix + N("_Tp"), prefix + N("_H"), prefix + N("_B"), prefix + wt, prefix + N("_FT"), prefix + N("_Nh")};
}

void ReadChannel(const fio::StoredRow& row, const QString& prefix, ChannelSpec& c)
{
    fio::Read(row, prefix + N("_H"), c.H);
    fio::Read(row, prefix + N("_B"), c.B);
    fio::Read(row, prefix + N("_WT"), c.WT);
    fio::Read(row, prefix + N("_FT"), c.FT);
}

void SetChannel(platform::DbRecord& row, const QString& prefix, const ChannelSpec& c)
{
    row.Set(prefix + N("_H"), int(c.H));
    row.Set(prefix + N("_B"), int(c.B));
    row.Set(prefix + N("_WT"), int(c.WT));
    row.Set(prefix + N("_FT"), int(c.FT));
}

void ReadAngle(const fio::StoredRow& row, const QString& prefix, AngleSpec& a)
{
    fio::Read(row, prefix + N("_H"), a.H);
    fio::Read(row, prefix + N("_B"), a.B);
    fio::Read(row, prefix + N("_T"), a.T);
}

void SetAngle(platform::DbRecord& row, const QString& prefix, const AngleSpec& a)
{
    row.Set(prefix + N("_H"), int(a.H));
    row.Set(prefix + N("_B"), int(a.B));
    row.Set(prefix + N("_T"), int(a.T));
}

QDateTime ReadDate(const fio::StoredRow& row, const QString& name)
{
    QString text;
    fio::Read(row, name, text);
    return QDateTime::fromString(text, Qt::ISODate);
}

QVariant DateToStore(const QDateTime& date)
{
    return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant();
}

void LoadInitialData(platform::Database& db, ShaftDrawingData& s, QStringList& notes)
{
    s.GLHig = kNoGroundLevel;
    const fio::StoredRow r = fio::FirstRow(db, kInitialTable, notes);
    if (r.IsEmpty()) {
        return;
    }
    fio::Read(r, N("TITL"), s.TITL);
    fio::Read(r, N("Type"), s.Type);
    fio::Read(r, N("Yaita"), s.Yaita);
    fio::Read(r, N("Haba"), s.Haba);
    fio::Read(r, N("Naga"), s.Naga);
    fio::Read(r, N("Dpth"), s.Dpth);
    fio::Read(r, N("KsCnT"), s.KsCnT);
    fio::Read(r, N("KsIsT"), s.KsIsT);
    fio::Read(r, N("KsIsKd"), s.KsIsKd);
    fio::Read(r, N("TpSpc"), s.TpSpc);
    fio::Read(r, N("GLHig"), s.GLHig);
    fio::Read(r, N("KiriSpn"), s.KiriSpn);
    MarkEmptyWhenZero(s, s.KsCnT, 7);
    MarkEmptyWhenZero(s, s.KsIsT, 8);
    MarkEmptyWhenZero(s, s.TpSpc, 10);
    MarkEmptyWhenZero(s, s.GLHig, 11);
    MarkEmptyWhenZero(s, s.KiriSpn, 14);
}

void LoadStruts(platform::Database& db, const QString& table, std::int16_t& count,
                BoundedArray<BlankOrValue, 1, kMaxStruts>& spans, QStringList& notes)
{
    const QList<fio::StoredRow> rows = fio::RowsOf(db, table, notes);
    count = static_cast<std::int16_t>(fio::CappedCount(rows, kMaxStruts, table, notes));
    for (int j = 1; j <= count; ++j) {
        ReadPosition(rows[j - 1], N("Span"), spans[j], false);
    }
}

void LoadCornerStruts(platform::Database& db, ShaftDrawingData& s, QStringList& notes)
{
    const fio::StoredRow r = fio::FirstRow(db, kCornerTable, notes);
    if (r.IsEmpty()) {
        return;
    }
    fio::Read(r, N("KjnPt"), s.KjnPt);
    for (int k = 1; k <= 3; ++k) {
        fio::Read(r, N("Umu") + QString::number(k), s.Hiuchi[k].Umu);
        fio::Read(r, N("Szh") + QString::number(k), s.Hiuchi[k].Szh);
        fio::Read(r, N("SzV") + QString::number(k), s.Hiuchi[k].SzV);
        MarkEmptyWhenZero(s, s.Hiuchi[k].Szh, 15 + 3 * k);
        MarkEmptyWhenZero(s, s.Hiuchi[k].SzV, 16 + 3 * k);
    }
    ReadFlagText(r, N("TateUmu"), s.TateUmu);
    ReadFlagText(r, N("YokoUmu"), s.YokoUmu);
}

platform::DbRecord WallRow(const ShaftDrawingData& s)
{
    platform::DbRecord row{{N("YtNm"), s.YtNm},        {N("YtL"), s.YtL},          {N("CnrTp"), int(s.CnrTp)},
                           {N("CnrLU"), int(s.CnrLU)}, {N("CnrRU"), int(s.CnrRU)}, {N("CnrRD"), int(s.CnrRD)},
                           {N("CnrLD"), int(s.CnrLD)}, {N("ChkF"), s.ChkF}};
    SetMemberColumns(row, MemberColumns(N("OY"), false), s.OY);
    row.Set(N("OySpn"), s.OySpn);
    row.Set(N("YkYtL"), int(s.YkYtL));
    row.Set(N("YkYtB"), int(s.YkYtB));
    row.Set(N("YkYtT"), int(s.YkYtT));
    return row;
}

void LoadWall(platform::Database& db, ShaftDrawingData& s, QStringList& notes)
{
    if (!db.HasTable(kWallTable)) {
        return;
    }
    const fio::StoredRow r = fio::FirstRow(db, kWallTable, notes);
    if (r.IsEmpty()) {
        // The working copy always holds the row the forms edit.
        db.InsertRow(kWallTable, platform::DbRecord{{N("YtNm"), QString()}});
        return;
    }
    fio::Read(r, N("YtNm"), s.YtNm);
    fio::Read(r, N("YtL"), s.YtL);
    fio::Read(r, N("CnrTp"), s.CnrTp);
    fio::Read(r, N("CnrLU"), s.CnrLU);
    fio::Read(r, N("CnrRU"), s.CnrRU);
    fio::Read(r, N("CnrRD"), s.CnrRD);
    fio::Read(r, N("CnrLD"), s.CnrLD);
    fio::Read(r, N("ChkF"), s.ChkF);
    ReadMemberColumns(r, MemberColumns(N("OY"), false), s.OY);
    fio::Read(r, N("OySpn"), s.OySpn);
    fio::Read(r, N("YkYtL"), s.YkYtL);
    fio::Read(r, N("YkYtB"), s.YkYtB);
    fio::Read(r, N("YkYtT"), s.YkYtT);
}

void LoadStages(platform::Database& db, ShaftDrawingData& s, QStringList& notes)
{
    const QList<fio::StoredRow> rows = fio::RowsOf(db, kStageTable, notes);
    s.DanCount = static_cast<std::int16_t>(fio::CappedCount(rows, kMaxStages, kStageTable, notes));
    for (int i = 1; i <= s.DanCount; ++i) {
        const fio::StoredRow& r = rows[i - 1];
        ReadPosition(r, N("Depth"), s.DanDepth[i], true);
        // The member columns are addressed by their place after Depth.
        const QStringList names = r.Record().Names();
        for (int g = 0; g < 6; ++g) {
            const int first = 1 + 6 * g;
            if (first + 5 < names.size()) {
                ReadMemberColumns(r, names.mid(first, 6), (s.*kStageMembers[g])[i]);
            }
        }
    }
}

void LoadDeck(platform::Database& db, ShaftDrawingData& s, QStringList& notes)
{
    if (const fio::StoredRow r = fio::FirstRow(db, kDeckTable, notes); !r.IsEmpty()) {
        fio::Read(r, N("FkUmu"), s.FkUmu);
        fio::Read(r, N("FkKUType"), s.FkKUType);
        fio::Read(r, N("FkSizeH"), s.FkSizeH);
        fio::Read(r, N("FkSizeV"), s.FkSizeV);
        fio::Read(r, N("FkSG_Hoko"), s.FkSG_Hoko);
        fio::Read(r, N("FkCenter"), s.FkCenter);
        fio::Read(r, N("FkShiftH"), s.FkShiftH);
        fio::Read(r, N("FkShiftV"), s.FkShiftV);
        for (auto [prefix, member] :
             {std::pair{N("FkSG"), &s.FkSG}, std::pair{N("FkKUH"), &s.FkKUH}, std::pair{N("FkTUK"), &s.FkTUK}}) {
            ReadMemberColumns(r, MemberColumns(prefix, true), *member);
            member->Count = 1;
        }
        ReadChannel(r, N("FkKUC"), s.FkKUC);
        ReadChannel(r, N("FkTTZ"), s.FkTTZ);
        ReadAngle(r, N("FkAG1"), s.FkAG1);
        ReadAngle(r, N("FkAG2"), s.FkAG2);
        fio::Read(r, N("FkKUNaga"), s.FkKUNaga);
        fio::Read(r, N("FkKsKind"), s.FkKsKind);
        fio::Read(r, N("FkKsW"), s.FkKsW);
        fio::Read(r, N("FkKsCnT"), s.FkKsCnT);
        fio::Read(r, N("FkKsIsT"), s.FkKsIsT);
        fio::Read(r, N("FkKsIsKd"), s.FkKsIsKd);
        MarkEmptyWhenZero(s, s.FkKsCnT, 54);
        MarkEmptyWhenZero(s, s.FkKsIsT, 55);
    }

    const QList<fio::StoredRow> spacings = fio::RowsOf(db, kSpacingTable, notes);
    s.FkKetaCount = static_cast<std::int16_t>(fio::CappedCount(spacings, kMaxGirderSpacings, kSpacingTable, notes));
    for (int n = 1; n <= s.FkKetaCount; ++n) {
        ReadPosition(spacings[n - 1], N("Span"), s.FkKetaSpan[n], true);
    }
    const QList<fio::StoredRow> plates = fio::RowsOf(db, kPlateTable, notes);
    if (!plates.isEmpty() && plates.first().Record().Count() > kDeckPositions) {
        notes.append(QStringLiteral("表「%1」に %2 列ありますが、読み込めるのは %3 列までです。")
                         .arg(kPlateTable)
                         .arg(plates.first().Record().Count())
                         .arg(kDeckPositions));
    }
    const int rows = std::min<int>(s.FkKetaCount, int(plates.size()));
    for (int n = 1; n <= rows; ++n) {
        for (int k = 0; k < kDeckPositions; ++k) {
            fio::ReadByte(plates[n - 1], k, s.FkBanShu[n][k + 1]);
        }
    }
}

void LoadPlotPositions(platform::Database& db, PlotPositions& positions, QStringList& notes)
{
    const QList<fio::StoredRow> rows = fio::RowsOf(db, kPlotTable, notes);
    const int count = fio::CappedCount(rows, kPlotPartCount, kPlotTable, notes);
    for (int n = 1; n <= count; ++n) {
        fio::Read(rows[n - 1], N("flg"), positions[n].flg);
        fio::Read(rows[n - 1], N("XOgn"), positions[n].XOgn);
        fio::Read(rows[n - 1], N("YOgn"), positions[n].YOgn);
    }
}

void LoadControl(platform::Database& db, ControlData& c, QStringList& notes)
{
    const fio::StoredRow r = fio::FirstRow(db, common::kControlTable, notes);
    if (r.IsEmpty()) {
        return;
    }
    fio::Read(r, N("LastInputData"), c.LastInputData);
    fio::Read(r, N("Version"), c.Version);
    fio::Read(r, N("ImportFile"), c.ImportFile);
    c.InportDate = ReadDate(r, N("InportDate"));
    fio::Read(r, N("ImpTitle"), c.ImpTitle);
    fio::Read(r, N("ImpType"), c.ImpType);
    fio::Read(r, N("ImpKind"), c.ImpKind);
    fio::Read(r, N("ImpKijun"), c.ImpKijun);
    fio::Read(r, N("ImpDepth"), c.ImpDepth);
    fio::Read(r, N("ImpDansu"), c.ImpDansu);
    fio::Read(r, N("ImpFErr"), c.ImpFErr);
    fio::Read(r, N("ImpWErr"), c.ImpWErr);
    c.CalcData = ReadDate(r, N("CalcData"));
}

// Files of older versions lack the columns of the control stamp.
void UpgradeDataFileSchema(platform::Database& db)
{
    if (!db.HasTable(common::kControlTable)) {
        return;
    }
    using common::FieldType;
    const std::pair<const char*, FieldType> columns[] = {{"Author", FieldType::Memo},
                                                         {"Writer", FieldType::Memo},
                                                         {"WriteDate", FieldType::Date},
                                                         {"Note", FieldType::Memo}};
    for (const auto& [name, type] : columns) {
        common::EnsureTableField(db, common::kControlTable, N(name), type, common::OtherType::Replace);
    }
}

void RewriteList(platform::Database& db, const QString& table, const QList<platform::DbRecord>& rows)
{
    db.DeleteAllRows(table);
    for (const platform::DbRecord& r : rows) {
        db.InsertRow(table, r);
    }
}

QList<platform::DbRecord> SpanRows(const BoundedArray<BlankOrValue, 1, kMaxStruts>& spans, int count)
{
    QList<platform::DbRecord> rows;
    for (int j = 1; j <= std::clamp(count, 0, kMaxStruts); ++j) {
        rows.append(platform::DbRecord{{N("Span"), PositionToStore(spans[j], false)}});
    }
    return rows;
}

void SaveRecord(platform::Database& db, const ShaftDrawingData& s)
{
    db.WriteSingleRow(kInitialTable, platform::DbRecord{{N("TITL"), s.TITL},
                                                        {N("Type"), int(s.Type)},
                                                        {N("Yaita"), int(s.Yaita)},
                                                        {N("Haba"), s.Haba},
                                                        {N("Naga"), s.Naga},
                                                        {N("Dpth"), s.Dpth},
                                                        {N("KsCnT"), s.KsCnT},
                                                        {N("KsIsT"), s.KsIsT},
                                                        {N("KsIsKd"), int(s.KsIsKd)},
                                                        {N("TpSpc"), s.TpSpc},
                                                        {N("GLHig"), s.GLHig},
                                                        {N("KiriSpn"), s.KiriSpn}});
    RewriteList(db, kTateTable, SpanRows(s.TateSpan, s.TateKiriCount));
    RewriteList(db, kYokoTable, SpanRows(s.YokoSpan, s.YokoKiriCount));

    platform::DbRecord corner{{N("KjnPt"), int(s.KjnPt)}};
    for (int k = 1; k <= 3; ++k) {
        corner.Set(N("Umu") + QString::number(k), s.Hiuchi[k].Umu);
        corner.Set(N("Szh") + QString::number(k), s.Hiuchi[k].Szh);
        corner.Set(N("SzV") + QString::number(k), s.Hiuchi[k].SzV);
    }
    corner.Set(N("TateUmu"), FlagText(s.TateUmu));
    corner.Set(N("YokoUmu"), FlagText(s.YokoUmu));
    db.WriteSingleRow(kCornerTable, corner);

    db.WriteSingleRow(kWallTable, WallRow(s));

    QList<platform::DbRecord> stages;
    const QList<platform::DbColumn> stageColumns = db.Columns(kStageTable);
    for (int i = 1; i <= std::clamp<int>(s.DanCount, 0, kMaxStages); ++i) {
        platform::DbRecord r{{stageColumns.value(0).name, PositionToStore(s.DanDepth[i], true)}};
        for (int g = 0; g < 6; ++g) {
            QStringList names;
            for (int k = 1; k <= 6; ++k) {
                names.append(stageColumns.value(6 * g + k).name);
            }
            if (!names.contains(QString())) {
                SetMemberColumns(r, names, (s.*kStageMembers[g])[i]);
            }
        }
        stages.append(r);
    }
    RewriteList(db, kStageTable, stages);

    platform::DbRecord deck{
        {N("FkUmu"), s.FkUmu},       {N("FkKUType"), int(s.FkKUType)},   {N("FkSizeH"), s.FkSizeH},
        {N("FkSizeV"), s.FkSizeV},   {N("FkSG_Hoko"), int(s.FkSG_Hoko)}, {N("FkCenter"), s.FkCenter},
        {N("FkShiftH"), s.FkShiftH}, {N("FkShiftV"), s.FkShiftV}};
    SetMemberColumns(deck, MemberColumns(N("FkSG"), true), s.FkSG);
    SetMemberColumns(deck, MemberColumns(N("FkKUH"), true), s.FkKUH);
    SetChannel(deck, N("FkKUC"), s.FkKUC);
    SetMemberColumns(deck, MemberColumns(N("FkTUK"), true), s.FkTUK);
    SetChannel(deck, N("FkTTZ"), s.FkTTZ);
    SetAngle(deck, N("FkAG1"), s.FkAG1);
    SetAngle(deck, N("FkAG2"), s.FkAG2);
    deck.Set(N("FkKUNaga"), int(s.FkKUNaga));
    deck.Set(N("FkKsKind"), int(s.FkKsKind));
    deck.Set(N("FkKsW"), s.FkKsW);
    deck.Set(N("FkKsCnT"), s.FkKsCnT);
    deck.Set(N("FkKsIsT"), s.FkKsIsT);
    deck.Set(N("FkKsIsKd"), int(s.FkKsIsKd));
    db.WriteSingleRow(kDeckTable, deck);

    QList<platform::DbRecord> spacingRows;
    QList<platform::DbRecord> plateRows;
    const QList<platform::DbColumn> plateColumns = db.Columns(kPlateTable);
    for (int n = 1; n <= std::clamp<int>(s.FkKetaCount, 0, kMaxGirderSpacings); ++n) {
        spacingRows.append(platform::DbRecord{{N("Span"), PositionToStore(s.FkKetaSpan[n], true)}});
        platform::DbRecord r;
        for (int k = 0; k < kDeckPositions && k < plateColumns.size(); ++k) {
            r.Set(plateColumns[k].name, int(s.FkBanShu[n][k + 1]));
        }
        plateRows.append(r);
    }
    RewriteList(db, kSpacingTable, spacingRows);
    RewriteList(db, kPlateTable, plateRows);
}

}  // namespace

QStringList LoadDataFile(const QString& path, const ProgramEnvironment& env, ProjectRecords& records)
{
    records = ProjectRecords{};
    platform::Database db = common::OpenProjectDatabase(path, env.dataFilePassword, true, false);
    UpgradeDataFileSchema(db);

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
    LoadPlotPositions(db, records.plotPositions, notes);
    LoadControl(db, records.control, notes);
    db.Close();
    return notes;
}

void SaveDataFile(const QString& path, const ProgramEnvironment& env, const ProjectRecords& records, bool isNewFile)
{
    platform::Database db = common::OpenProjectDatabase(path, env.dataFilePassword, true, false);
    try {
        db.AddPassword(env.dataFilePassword);
    } catch (const platform::VbError&) {
        // a file that already has its password keeps it
    }
    {
        platform::Transaction transaction(db);
        SaveRecord(db, records.data);
        WriteOptionSettings(path, env.dataFilePassword, &db, records.options);

        QList<platform::DbRecord> plots;
        for (const PlotPosition& p : records.plotPositions) {
            plots.append(platform::DbRecord{{N("flg"), p.flg}, {N("XOgn"), p.XOgn}, {N("YOgn"), p.YOgn}});
        }
        RewriteList(db, kPlotTable, plots);

        const ControlData& c = records.control;
        common::StampControlData(
            db, {c.LastInputData, ProgramVersionNumber(), env.writer, isNewFile, QDateTime::currentDateTime()});
        db.UpdateFirstRow(common::kControlTable, platform::DbRecord{{N("ImportFile"), c.ImportFile},
                                                                    {N("InportDate"), DateToStore(c.InportDate)},
                                                                    {N("ImpTitle"), c.ImpTitle},
                                                                    {N("ImpType"), int(c.ImpType)},
                                                                    {N("ImpKind"), int(c.ImpKind)},
                                                                    {N("ImpKijun"), int(c.ImpKijun)},
                                                                    {N("ImpDepth"), c.ImpDepth},
                                                                    {N("ImpDansu"), int(c.ImpDansu)},
                                                                    {N("ImpFErr"), int(c.ImpFErr)},
                                                                    {N("ImpWErr"), int(c.ImpWErr)},
                                                                    {N("CalcData"), DateToStore(c.CalcData)}});
        transaction.Commit();
    }
    db.Close();
}

}  // namespace pelmarin
