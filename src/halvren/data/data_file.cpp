/*
 * Decides from the stored version whether a data file may be opened, brings the columns of an
 * older file up to date, and moves the options between their table row and OptionSettings.
 * OptionSettingsRow is the counterpart of ReadOptionSettings and supplies the record that
 * WriteOptionSettings stores. That record contains columns such as CalRound and KrLPt5, which
 * UpgradeDataFileSchema adds to a file lacking them.
 */
#include "halvren/data/data_file.h"

#include "common/data/page_setup_fields.h"
#include "halvren/data/field_io.h"
#include "halvren/data/program_values.h"
#include "platform/db/database.h"
#include "platform/vb/numbers.h"

namespace halvren {

namespace fio = field_io;

bool CheckDataFileVersion(const QString& path, const QString& password, QString& message)
{
    message.clear();
    QStringList notes;
    const std::int32_t v = common::ReadDataFileVersion(path, password, notes);
    // A note from reading the version refuses the file before v is judged, because v then says
    // nothing reliable; only the first note is shown.
    if (!notes.isEmpty()) {
        message = notes.first() + QStringLiteral("|このバージョンで扱うことはできません。");
        return true;
    }
    // The lower bound 10500 is the Ver 1.5.0 named in the message for older files. The upper one
    // is built from the program's major and minor numbers alone, 1 and 6, so raising them in
    // kProgram also widens what is accepted.
    switch (common::JudgeVersion(v, common::VersionWindow::Of(10500, kProgram.major, kProgram.minor))) {
    case common::VersionVerdict::Newer:
        message = QStringLiteral(
            "このデータは、上位バージョンにより保存されています。|"
            "このバージョンで扱うことはできません。");
        break;
    case common::VersionVerdict::Older:
        message = QStringLiteral(
            "このデータは、かなり下位バージョンにより保存されています。|"
            "このバージョンで扱うことはできません。|"
            "一度 Ver 1.5.0以降で保存後、使用してください。");
        break;
    case common::VersionVerdict::Accepted: break;
    }
    // The message doubles as the verdict: it was cleared on entry, so it is empty here only for an
    // accepted version.
    return !message.isEmpty();
}

QString OpenFailureMessage(const QString& path, int errorNumber, const QString& description)
{
    return common::OpenFailureMessage(path, errorNumber, QStringLiteral("ﾗｲﾅｰﾌﾟﾚｰﾄﾃﾞｰﾀ"), description);
}

bool DropTableField(platform::Database& db, const QString& table, const QString& column)
{
    return db.DropColumn(table, column);
}

namespace {

bool EnsureTableField(platform::Database& db, const QString& table, const QString& column, FieldType type)
{
    return common::EnsureTableField(db, table, column, type, common::OtherType::Replace);
}

}  // namespace

void UpgradeDataFileSchema(platform::Database& db)
{
    for (const char* name : {"NoHeadTitle", "NoKenmei", "CalRound"}) {
        EnsureTableField(db, kOptionTable, QString::fromLatin1(name), FieldType::YesNo);
    }
    // CalFigure is neither read nor written by the option functions below, so dropping it loses
    // nothing they use.
    DropTableField(db, kOptionTable, QStringLiteral("CalFigure"));
    for (const char* name : {"TitleNoBG", "NoHatch", "KrLPt5"}) {
        EnsureTableField(db, kOptionTable, QString::fromLatin1(name), FieldType::YesNo);
    }
    EnsureTableField(db, common::kControlTable, QStringLiteral("Author"), FieldType::Memo);
    EnsureTableField(db, common::kControlTable, QStringLiteral("Writer"), FieldType::Memo);
    EnsureTableField(db, common::kControlTable, QStringLiteral("WriteDate"), FieldType::Date);
    EnsureTableField(db, common::kControlTable, QStringLiteral("Note"), FieldType::Memo);
}

void ReadOptionSettings(platform::Database& db, OptionSettings& o, const TableDatabase& tables, QStringList& notes)
{
    const fio::StoredRow row = fio::FirstRow(db, kOptionTable, notes);
    const auto name = [](const char* n) { return QString::fromLatin1(n); };

    common::ReadPageSetupFields(row, o.page);
    fio::Read(row, name("SgaDown"), o.SgaDown);
    fio::Read(row, name("CalPltOnly"), o.CalPltOnly);

    // The path of the table database goes along because the drawing paper is looked up in its
    // catalogue.
    drawing::ReadDrawingOptionFields(row, o, tables.ReadPath());
    fio::Read(row, name("ScaleSub"), o.ScaleSub);
    fio::Read(row, name("FukkoDraw"), o.FukkoDraw);
    fio::Read(row, name("PlateDrawType"), o.PlateDrawType);
    fio::Read(row, name("SectionArrange"), o.SectionArrange);
    fio::Read(row, name("CalRound"), o.CalRound);
    fio::Read(row, name("KrLPt5"), o.KrLPt5);
    fio::Read(row, name("BothUnit"), o.BothUnit);
    // Set right before the read so that 10 stands when the row has no usable factor, whatever the
    // caller's object held before.
    o.SICnvrt = 10;
    fio::Read(row, name("SICnvrt"), o.SICnvrt);
    fio::Read(row, name("ItalicOn"), o.ItalicOn);
    fio::Read(row, name("SmallOn"), o.SmallOn);
    fio::Read(row, name("ResultOff"), o.ResultOff);
}

platform::DbRecord OptionSettingsRow(const OptionSettings& o)
{
    // The column names must match those in ReadOptionSettings, or a saved option would not be
    // found again on loading. The int conversions give the record a plain number independent of
    // the field's own type.
    platform::DbRecord row{
        {QStringLiteral("SgaDown"), o.SgaDown},
        {QStringLiteral("CalPltOnly"), o.CalPltOnly},
        {QStringLiteral("ScaleSub"), int(o.ScaleSub)},
        {QStringLiteral("FukkoDraw"), int(o.FukkoDraw)},
        {QStringLiteral("PlateDrawType"), int(o.PlateDrawType)},
        {QStringLiteral("SectionArrange"), int(o.SectionArrange)},
        {QStringLiteral("CalRound"), o.CalRound},
        {QStringLiteral("KrLPt5"), o.KrLPt5},
        {QStringLiteral("BothUnit"), o.BothUnit},
        {QStringLiteral("SICnvrt"), o.SICnvrt},
        {QStringLiteral("ItalicOn"), o.ItalicOn},
        {QStringLiteral("SmallOn"), o.SmallOn},
        {QStringLiteral("ResultOff"), o.ResultOff},
    };
    // The drawing and page setup columns join the same record, so that a single row update stores
    // all options together.
    drawing::SetDrawingOptionFields(row, o);
    common::SetPageSetupFields(row, o.page);
    return row;
}

void WriteOptionSettings(const QString& path, const QString& password, platform::Database* db,
                         const OptionSettings& options)
{
    const platform::DbRecord row = OptionSettingsRow(options);
    // With the project already open, its own handle does the update and stays open for the caller.
    // Opening the path a second time would ask for exclusive access to a file that is in use.
    if (db) {
        db->UpdateFirstRow(kOptionTable, row);
        return;
    }
    platform::Database own = OpenProjectDatabase(path, password, true, false);
    own.UpdateFirstRow(kOptionTable, row);
    own.Close();
}

}  // namespace halvren
