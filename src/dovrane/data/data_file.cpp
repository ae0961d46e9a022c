/*
 * Judges whether a data file can be used, adds columns it lacks, and reads and stamps its shared
 * values. The two version entry points differ in how they get the number and meet in JudgeVersion.
 * JudgeOpenedDataFile looks at stored codes only once the version has passed or its check is
 * switched off. RefusedStoredValues and ReadProgramValues must stay in step: where both handle a
 * code, a 0 that the first lets through is read as 1 by the second. Problems met while reading
 * collect in a list of notes handed from call to call.
 */
#include "dovrane/data/data_file.h"

#include "common/data/data_file.h"
#include "common/data/field_io.h"
#include "common/data/record_fields.h"
#include "dovrane/data/input_tables.h"
#include "dovrane/data/option_settings.h"
#include "dovrane/data/program_values.h"
#include "platform/db/database.h"

namespace dovrane {

namespace fio = common::field_io;

namespace {

// table refers to a string held elsewhere, so that string must outlive the entry; the entries here
// use named table constants.
struct UpgradeField {
    const QString& table;
    const char* column;
    common::FieldType type;
    QVariant defaultValue;
};

}  // namespace

namespace {

VersionVerdict JudgeVersion(std::int32_t version, const QStringList& notes)
{
    // Notes come before the number, because a version that could not be read leaves a number that
    // means nothing. Only the first note reaches the message.
    if (!notes.isEmpty()) {
        return {kVersionUnreadable, notes.first() + QStringLiteral("|このバージョンで扱うことはできません")};
    }
    switch (common::JudgeVersion(version, kVersionWindow)) {
    case common::VersionVerdict::Newer:
        return {kVersionNewer, QStringLiteral("このデータは、上位バージョンにより登録されています。|"
                                              "このバージョンで扱うことはできません")};
    case common::VersionVerdict::Older:
        return {kVersionInitial, QStringLiteral("このデータは、初期バージョンにより登録されています。|"
                                                "このバージョンを扱うことはできません")};
    case common::VersionVerdict::Accepted: break;
    }
    return {};
}

}  // namespace

VersionVerdict CheckDataFileVersion(const QString& path, const QString& password)
{
    QStringList notes;
    const std::int32_t version = common::ReadDataFileVersion(path, password, notes);
    return JudgeVersion(version, notes);
}

VersionVerdict JudgeDataFileVersion(platform::Database& db)
{
    QStringList notes;
    // Without a control row the version stays 0 and is judged like a stored 0.
    std::int32_t version = 0;
    const fio::StoredRow row = fio::FirstRow(db, common::kControlTable, notes);
    if (!row.IsEmpty())
        fio::Read(row, QStringLiteral("Version"), version);
    return JudgeVersion(version, notes);
}

QStringList RefusedStoredValues(platform::Database& db)
{
    QStringList notes;
    const InputTables tables = ReadInputTables(db, notes);
    // The tables are read for the wall kind and for any exception a read raises; their notes are
    // dropped so that the list returned holds only the refusals gathered below.
    notes.clear();
    // The values each code takes. 0 is taken where it has a reading: as 1 where a fresh template stores it,
    // and as not written in the auger fields of a wall that is no SMW wall (they are written only with an
    // auger chosen); elsewhere it is out of range. Every whole KhKind has one: other than 1 or 2, it is 1.
    const int auger = tables.initial.kind == std::int16_t{3} ? 1 : 0;
    // Both ends are accepted values.
    struct Code {
        const char* column;
        int lowest;
        int highest;
    };
    const struct {
        const QString& table;
        std::initializer_list<Code> codes;
    } coded[] = {
        {kInitialTable, {{"Type", 0, 2}, {"kind", 0, 3}, {"KIJUN", 0, 6}}},
        {kStructureTable, {{"JousaiType", 1, 4}}},
        {kWallSpecTable,
         {{"GsJbn", 0, 3},
          {"DrJbn", 0, 2},
          {"DbSui", 0, 2},
          {"KhKind", -32768, 32767},
          {"SMWWari", auger, 2},
          {"SMWJiban", auger, 2},
          {"SMWSounyu", auger, 2}}},
        {kStabilityTable, {{"HEAV", 0, 3}, {"HvNenCKd", 0, 2}, {"BoilID", 0, 4}}},
        {kOptionTable, {{"YtRound", 0, 5}, {"EoType", 1, 3}, {"CalHKind", 1, 2}}},
    };
    for (const auto& t : coded) {
        const fio::StoredRow row = fio::FirstRow(db, t.table, notes);
        // Only the option table is refused for having no row; the other tables go on to the code
        // checks with an empty row.
        if (row.IsEmpty() && t.table == kOptionTable) {
            notes << QStringLiteral("表「%1」にデータがありません。").arg(t.table);
            continue;
        }
        for (const Code& code : t.codes)
            fio::Whole(row, QString::fromLatin1(code.column), code.lowest, code.highest);
    }
    return notes;
}

VersionVerdict JudgeOpenedDataFile(platform::Database& db, bool checkVersion)
{
    if (checkVersion) {
        // A refused version returns at once, so its message is not mixed with those about stored
        // values.
        if (VersionVerdict verdict = JudgeDataFileVersion(db); verdict.check != kVersionAccepted)
            return verdict;
    }
    const QStringList refused = RefusedStoredValues(db);
    if (!refused.isEmpty())
        return {kValuesRefused, refused.join(u'|')};
    return {};
}

QString OpenFailureMessage(const QString& path, int errorNumber)
{
    return common::OpenFailureMessage(path, errorNumber, QStringLiteral("山留データ"));
}

bool UpgradeDataFileSchema(platform::Database& db)
{
    using common::FieldType;
    // no is a False default; none is an invalid QVariant, which carries no default value.
    const QVariant no(false);
    const QVariant none;
    const UpgradeField fields[] = {
        {kOptionTable, "HeniChng", FieldType::YesNo, no},
        {kOptionTable, "CalRound", FieldType::YesNo, no},
        {kOptionTable, "NoHeadTitle", FieldType::YesNo, none},
        {kOptionTable, "NoKenmei", FieldType::YesNo, none},
        {kOptionTable, "TitleNoBG", FieldType::YesNo, no},
        {kOptionTable, "NoHatch", FieldType::YesNo, no},
        {kOptionTable, "NnckRnd", FieldType::YesNo, no},
        {kOptionTable, "CalChukibo", FieldType::YesNo, no},
        {kOptionTable, "GesKaso", FieldType::YesNo, no},
        {kOptionTable, "GesMinPa", FieldType::YesNo, no},
        {kOptionTable, "HRSndnChng", FieldType::YesNo, no},
        {kOptionTable, "CalHKind", FieldType::Integer, QVariant(1)},
        {kOptionTable, "BetaIKd", FieldType::YesNo, no},
        {common::kControlTable, "Author", FieldType::Memo, none},
        {common::kControlTable, "Writer", FieldType::Memo, none},
        {common::kControlTable, "WriteDate", FieldType::Date, none},
        {common::kControlTable, "Note", FieldType::Memo, none},
        {kWallSpecTable, "DbDoatsu", FieldType::YesNo, no},
        {kStabilityTable, "KijoOn", FieldType::YesNo, no},
    };
    bool upgraded = false;
    // One transaction spans all the columns, and an exception leaves the function before Commit is
    // reached.
    platform::Transaction transaction(db);
    for (const UpgradeField& f : fields) {
        // The |= evaluates the call even when upgraded is already true; a short-circuit || would
        // stop after the first column added.
        upgraded |= common::EnsureTableField(db, f.table, QString::fromLatin1(f.column), f.type,
                                             common::OtherType::Keep, f.defaultValue);
    }
    transaction.Commit();
    return upgraded;
}

ControlData ReadControlData(platform::Database& db, QStringList& notes)
{
    ControlData c;
    const fio::StoredRow row = fio::FirstRow(db, common::kControlTable, notes);
    fio::Read(row, QStringLiteral("lastInputData"), c.lastInputData);
    fio::Read(row, QStringLiteral("Version"), c.Version);
    fio::Read(row, QStringLiteral("Writer"), c.Writer);
    fio::Read(row, QStringLiteral("Author"), c.Author);
    fio::Read(row, QStringLiteral("WriteDate"), c.WriteDate);
    fio::Read(row, QStringLiteral("Note"), c.Note);
    return c;
}

void StampControlData(platform::Database& db, const QString& lastInputData, const QString& writer, bool untitled)
{
    // The moment is taken here, at the call, and the version is that of the running program.
    common::StampControlData(db,
                             {lastInputData, ProgramVersionNumber(), writer, untitled, QDateTime::currentDateTime()});
}

namespace {

// An option group: 0 (a fresh template), Null or a value outside 1..count reads as 1.
std::int16_t Choice(const fio::StoredRow& row, const char* column, int count)
{
    // A stored 5 with a count of 3 gives 1, not 3: values out of range are replaced, not clamped.
    const auto v = common::OptionalWhole(row, QString::fromLatin1(column));
    return v && *v >= 1 && *v <= count ? *v : 1;
}

bool Flag(const fio::StoredRow& row, const char* column)
{
    return common::OptionalFlag(row, QString::fromLatin1(column)).value_or(false);
}

}  // namespace

ProgramValues ReadProgramValues(platform::Database& db, QStringList& notes)
{
    ProgramValues v;
    const fio::StoredRow initial = fio::FirstRow(db, kInitialTable, notes);
    v.CalcMethod = Choice(initial, "Type", 2);
    v.WallKind = Choice(initial, "kind", 3);
    v.DesignStandard = Choice(initial, "KIJUN", 6);
    v.ReportTitle = common::StoredText(initial, QStringLiteral("Title"));

    const fio::StoredRow structure = fio::FirstRow(db, kStructureTable, notes);
    const auto depth = fio::Number(structure, QStringLiteral("Depth"));
    // Depths of 0 to 20 are kept as they are. Everything else becomes 20, so -1 gives 20 rather
    // than 0, and so does a missing depth.
    v.ExcavationDepth = depth && *depth >= 0 && *depth <= 20 ? *depth : 20;
    v.SuiiFlag = Flag(structure, "SuiiFlag");
    v.SuiiH = fio::Number(structure, QStringLiteral("SuiiH")).value_or(0);
    v.SuiGamma1 = fio::Number(structure, QStringLiteral("SuiGamma1")).value_or(9);

    v.KhKind = Choice(fio::FirstRow(db, kWallSpecTable, notes), "KhKind", 2);

    // Method 2 skips the support table, so its three flags keep the initial values of
    // ProgramValues.
    if (v.CalcMethod != 2) {
        const fio::StoredRow support = fio::FirstRow(db, kSupportTable, notes);
        v.HasWales = Flag(support, "Hrcase1");
        v.HasStruts = Flag(support, "Krcase1");
        v.HasCornerBraces = Flag(support, "Hiuchi");
    }
    return v;
}

}  // namespace dovrane
