/*
 * Covers a data file's way from the version check through opening and schema upgrade to the values
 * the program works with. Many tests prepare a template through a database handle of their own,
 * release it, and then open the path through the fixture, which fills the shared project and
 * notes. Opening works on a copy, so the chosen file, the working copy and the program values are
 * checked separately. The settings and change flag tests at the end open no project.
 */
#include "dovrane_fixture.h"

#include "dovrane/data/data_file.h"
#include "dovrane/data/input_tables.h"
#include "platform/settings/app_settings.h"
#include "platform/vb/vb_error.h"
#include "support/settings_root.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace dovrane {
namespace {

using testing::DovraneFixture;
using testing::Password;

// Hashes the whole content, so a change of a single byte shows, while a new file time does not.
QByteArray Digest(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Adds nothing to the fixture; the derived class gives these tests a suite name of their own.
class VersionTest : public DovraneFixture {};

TEST_F(VersionTest, VersionWindowOfRelease249)
{
    struct Case {
        std::optional<int> version;  // empty: 制御データ without its row
        VersionCheck expected;
        const char* message;
    };
    // The cases close in on both ends of the accepted range: 150 is refused and 200 taken, 20499
    // is taken and 20500 counts as newer. A missing row is treated like version 0.
    const Case cases[] = {
        {std::nullopt, kVersionInitial,
         "このデータは、初期バージョンにより登録されています。|このバージョンを扱うことはできません"},
        {0, kVersionInitial,
         "このデータは、初期バージョンにより登録されています。|このバージョンを扱うことはできません"},
        {150, kVersionInitial,
         "このデータは、初期バージョンにより登録されています。|このバージョンを扱うことはできません"},
        {200, kVersionAccepted, ""},
        {5000, kVersionAccepted, ""},
        {10001, kVersionAccepted, ""},
        {20409, kVersionAccepted, ""},
        {20499, kVersionAccepted, ""},
        {20500, kVersionNewer,
         "このデータは、上位バージョンにより登録されています。|このバージョンで扱うことはできません"},
    };
    for (const Case& c : cases) {
        const QString path = Template(QStringLiteral("v.qd2"));
        {
            // The inner block ends the life of this handle, so the change is written and the file
            // released before the check opens the same path.
            platform::Database db = OpenFile(path);
            if (c.version) {
                db.Execute(QStringLiteral("UPDATE \"制御データ\" SET Version = ?"), {*c.version});
            } else {
                db.DeleteAllRows(common::kControlTable);
            }
        }
        // -1 in the trace stands for the case without a row.
        SCOPED_TRACE(c.version.value_or(-1));
        const VersionVerdict verdict = CheckDataFileVersion(path, Password());
        EXPECT_EQ(verdict.check, c.expected);
        EXPECT_EQ(verdict.message, QString::fromUtf8(c.message));
        // A refused file is not opened and changes nothing.
        EXPECT_EQ(Open(path, false), c.expected);
        EXPECT_EQ(project->IsOpen(), c.expected == kVersionAccepted);
        // Keeps the rounds apart: 20500 follows the accepted 20499 and must find no project open.
        project->Db().Close();
    }
}

TEST_F(VersionTest, AVersionThatCannotBeReadIsRefused)
{
    const QString path = Template();
    // The handle is a temporary that is gone at the end of the statement. SQLite keeps the text as
    // it is, since it cannot be converted to a number.
    OpenFile(path).Execute(QStringLiteral("UPDATE \"制御データ\" SET Version = 'x2.4'"));
    const VersionVerdict verdict = CheckDataFileVersion(path, Password());
    EXPECT_EQ(verdict.check, kVersionUnreadable);
    // The message has to name the field that could not be read.
    EXPECT_TRUE(verdict.message.contains(QStringLiteral("Version"))) << verdict.message.toStdString();
    EXPECT_TRUE(verdict.message.endsWith(QStringLiteral("|このバージョンで扱うことはできません")));
}

TEST_F(VersionTest, StoredValuesThatCannotBeTakenAreNoted)
{
    const QString path = Template();
    // One bad value and one good value in the same row, to show that the bad one does not spoil
    // its neighbour.
    OpenFile(path).ExecuteScript(QStringLiteral("UPDATE \"構造条件データ\" SET Depth = 'abc', SuiiH = 5;"));
    ASSERT_EQ(Open(path, false), kVersionAccepted);
    // The program value falls back to 20, and the open leaves one note about it.
    EXPECT_EQ(project->values.ExcavationDepth, 20);
    EXPECT_EQ(notes.size(), 1) << notes.join(QLatin1Char('\n')).toStdString();

    // The open has already added its note, so the list is emptied to count only those of the
    // direct read.
    notes.clear();
    const StructureData s = ReadStructureData(project->Db(), notes);
    // The record reports the bad value as absent; the fallback to 20 belongs to the program
    // values.
    EXPECT_EQ(s.Depth, std::nullopt);
    EXPECT_EQ(s.SuiiH, std::optional<double>(5));
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes.first().contains(QStringLiteral("構造条件データ"))) << notes.first().toStdString();
    // The error number selects the text: an unrecognised format says the file is not readable as
    // such data, the other number only that it cannot be opened.
    EXPECT_EQ(OpenFailureMessage(QStringLiteral("/data/a.qd2"), platform::kDbUnrecognisedFormat),
              QStringLiteral("/data/a.qd2||は山留データとして読み込めません。"));
    EXPECT_EQ(OpenFailureMessage(QStringLiteral("/data/a.qd2"), 3051),
              QStringLiteral("/data/a.qd2||を開くことができません。"));
}

TEST_F(VersionTest, OpenNeverChangesTheChosenFile)
{
    // The template has no password: the check and the open leave it so; the working copy is keyed.
    const QString path = Template();
    // Taken before the open, because the comparison needs the untouched content.
    const QByteArray before = Digest(path);
    ASSERT_EQ(Open(path, false), kVersionAccepted);
    EXPECT_EQ(Digest(path), before);
    // The chosen file and the working copy differ in encryption on purpose, so the copy is not
    // byte for byte the same as a template without a password.
    EXPECT_FALSE(platform::Database::Open(path).IsEncrypted());
    EXPECT_TRUE(project->Db().IsEncrypted());
    EXPECT_NE(project->WorkingCopyPath(), path);
    EXPECT_TRUE(project->WorkingCopyPath().startsWith(temp->Path()));
    EXPECT_TRUE(QFileInfo(project->WorkingCopyPath()).fileName().startsWith(QStringLiteral("&QD")));
}

TEST_F(VersionTest, FailedOpenKeepsThePreviousProject)
{
    const QString good = Example(QStringLiteral("braced_sheet_pile.qd2"));
    ASSERT_EQ(Open(good, false), kVersionAccepted);
    const QString working = project->WorkingCopyPath();
    // A pending change serves as a mark: if a failed open reset the project, this flag would be
    // lost.
    project->flags[kAreaKouzo] = true;

    const QString damaged = dir.filePath(QStringLiteral("damaged.qd2"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 4096 bytes of the same letter contain no database header, so the file exists but cannot
        // be recognised.
        f.write(QByteArray(4096, 'x'));
    }
    // Caught by hand instead of with EXPECT_THROW, because the error number is checked as well.
    try {
        Open(damaged, false);
        ADD_FAILURE() << "a damaged file opened";
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), platform::kDbUnrecognisedFormat);
    }
    EXPECT_THROW(Open(dir.filePath(QStringLiteral("missing.qd2")), false), platform::VbError);

    // Both failures must leave path, working copy and flags as they were. The read further down
    // shows that the earlier database still answers.
    EXPECT_EQ(project->FilePath(), good);
    EXPECT_EQ(project->WorkingCopyPath(), working);
    EXPECT_TRUE(project->flags[kAreaKouzo]);
    EXPECT_EQ(ReadInitialData(project->Db(), notes).KIJUN, std::optional<std::int16_t>(2));
    // Just the first project's working copy may remain; a copy left behind by a failed open would
    // raise the count.
    EXPECT_EQ(QDir(temp->Path()).entryList(QDir::Files).size(), 1);
}

TEST_F(VersionTest, NewDataFileLivesInThePrivateFolder)
{
    const QString path = project->CreateNewDataFile(testing::BinPath(kBlankTemplateFileName));
    // The file name is fixed, so it is the folder that keeps the new files of two running programs
    // apart.
    EXPECT_EQ(QFileInfo(path).fileName(), kNewDataFileName);
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(temp->Path()).absoluteFilePath());
    // Neither the group nor other users may have read permission on the folder.
    EXPECT_EQ(QFileInfo(temp->Path()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    // A second copy of the program has its own folder and its own new file.
    platform::PrivateTempFolder otherFolder(dir.path());
    Project other(Password(), testing::kWriter, otherFolder);
    EXPECT_NE(other.CreateNewDataFile(testing::BinPath(kBlankTemplateFileName)), path);

    // Passing true opens the file as a new one without a name of its own. Save then has no chosen
    // file to write to and throws.
    ASSERT_EQ(Open(path, true), kVersionAccepted);
    EXPECT_TRUE(project->IsUntitled());
    EXPECT_THROW(project->Save(), platform::VbError);
}

class UpgradeTest : public DovraneFixture {};

// Each entry is table and field joined by a dot. The upgrade test splits them to drop the fields,
// so neither part may contain a dot itself.
const QStringList kUpgradeFields = {
    QStringLiteral("オプション設定.HeniChng"),
    QStringLiteral("オプション設定.CalRound"),
    QStringLiteral("オプション設定.NoHeadTitle"),
    QStringLiteral("オプション設定.NoKenmei"),
    QStringLiteral("オプション設定.TitleNoBG"),
    QStringLiteral("オプション設定.NoHatch"),
    QStringLiteral("オプション設定.NnckRnd"),
    QStringLiteral("オプション設定.CalChukibo"),
    QStringLiteral("オプション設定.GesKaso"),
    QStringLiteral("オプション設定.GesMinPa"),
    QStringLiteral("オプション設定.HRSndnChng"),
    QStringLiteral("オプション設定.CalHKind"),
    QStringLiteral("オプション設定.BetaIKd"),
    QStringLiteral("制御データ.Author"),
    QStringLiteral("制御データ.Writer"),
    QStringLiteral("制御データ.WriteDate"),
    QStringLiteral("制御データ.Note"),
    QStringLiteral("矢板諸元データ.DbDoatsu"),
    QStringLiteral("安定条件データ.KijoOn"),
};

// Lists the columns of all tables in the form used by kUpgradeFields, so that two states of a file
// can be compared by name.
QStringList AllColumns(platform::Database& db)
{
    QStringList columns;
    for (const QString& table : db.Tables()) {
        for (const platform::DbColumn& c : db.Columns(table)) {
            columns << table + QLatin1Char('.') + c.name;
        }
    }
    return columns;
}

TEST_F(UpgradeTest, AddsExactlyTheNineteenFieldsWithTheirDefaults)
{
    const QString path = Template(QStringLiteral("old.qd2"));
    QStringList current;
    {
        platform::Database db = OpenFile(path);
        // Recorded before the fields are dropped: this is the state the upgrade has to bring back.
        current = AllColumns(db);
        for (const QString& f : kUpgradeFields) {
            const QStringList parts = f.split(QLatin1Char('.'));
            // Removing the fields from a current template stands in for a file written before they
            // existed. A name that is not there fails at once, so the list cannot drift from the
            // template unnoticed.
            ASSERT_TRUE(db.DropColumn(parts[0], parts[1])) << f.toStdString();
        }
    }
    ASSERT_EQ(Open(path, false), kVersionAccepted);
    // The upgrade is kept apart from the user's changes: no data counts as modified, yet the file
    // still needs a save to keep the new fields.
    EXPECT_TRUE(project->flags.SchemaUpgraded);
    EXPECT_FALSE(project->flags.IsDataModified());
    EXPECT_TRUE(project->flags.NeedsSave());

    const QStringList upgraded = AllColumns(project->Db());
    QStringList added;
    // The two loops look in both directions, first for columns that were not there before and then
    // for columns that did not come back.
    for (const QString& c : upgraded) {
        if (!current.contains(c)) {
            ADD_FAILURE() << "unexpected column " << c.toStdString();
        }
    }
    for (const QString& c : current) {
        if (!upgraded.contains(c)) {
            ADD_FAILURE() << "missing column " << c.toStdString();
        }
    }
    const platform::DbRecord options = project->Db().ReadRows(kOptionTable).first();
    // The defaults differ by field: 1 for CalHKind, 0 for HeniChng, while NoKenmei stays Null.
    EXPECT_EQ(options.Value(QStringLiteral("CalHKind")).toInt(), 1);
    EXPECT_EQ(options.Value(QStringLiteral("HeniChng")).toInt(), 0);
    EXPECT_TRUE(options.Value(QStringLiteral("NoKenmei")).isNull());
    EXPECT_EQ(project->Db().FindColumn(kOptionTable, QStringLiteral("CalHKind"))->declaredType,
              QStringLiteral("INTEGER"));
    // The record reads the upgraded file with its defaults.
    EXPECT_FALSE(project->options.HeniChng);
    EXPECT_FALSE(project->options.BetaIKd);
    EXPECT_FALSE(project->options.HRSndnChng);
    EXPECT_EQ(project->options.CalHKind, 1);

    // Upgrading again adds nothing.
    EXPECT_FALSE(UpgradeDataFileSchema(project->Db()));
}

TEST_F(UpgradeTest, LeavesAFieldOfAnotherTypeAlone)
{
    const QString path = Template(QStringLiteral("typed.qd2"));
    {
        platform::Database db = OpenFile(path);
        ASSERT_TRUE(db.DropColumn(kOptionTable, QStringLiteral("HeniChng")));
        // The field exists under the right name but as text. The upgrade must accept it by name
        // and neither replace it nor convert its content.
        db.Execute(QStringLiteral("ALTER TABLE \"オプション設定\" ADD COLUMN HeniChng TEXT"));
        db.Execute(QStringLiteral("UPDATE \"オプション設定\" SET HeniChng = 'はい'"));
    }
    ASSERT_EQ(Open(path, false), kVersionAccepted);
    EXPECT_FALSE(project->flags.SchemaUpgraded);
    EXPECT_EQ(project->Db().FindColumn(kOptionTable, QStringLiteral("HeniChng"))->declaredType, QStringLiteral("TEXT"));
    EXPECT_EQ(project->Db().ReadRows(kOptionTable).first().Value(QStringLiteral("HeniChng")).toString(),
              QStringLiteral("はい"));
    // The option record cannot take the text as a yes or no and ends up with false, although the
    // table still holds it.
    EXPECT_FALSE(project->options.HeniChng);
}

TEST_F(DovraneFixture, ProgramValuesAtOpen)
{
    struct Case {
        const char* sql;
        // Each case brings its own condition, since the cases look at different fields of the
        // values.
        std::function<bool(const ProgramValues&)> holds;
        const char* what;
    };
    // A depth that is Null, negative or over 20 is replaced by 20, while 12.5 is kept. Null water
    // values read as false, 0 and 9. With calculation method 2 all three support flags are off,
    // whatever the support table says.
    const Case cases[] = {
        {"UPDATE \"初期データ\" SET Type = 0, kind = 0",
         [](const ProgramValues& v) { return v.CalcMethod == 1 && v.WallKind == 1; },
         "option groups of the template's 0 read as 1"},
        {"UPDATE \"初期データ\" SET Type = 2, kind = 3, KIJUN = 6, Title = '件名  '",
         [](const ProgramValues& v) {
             // The two blanks after the stored title are gone in the program value.
             return v.CalcMethod == 2 && v.WallKind == 3 && v.DesignStandard == 6 &&
                    v.ReportTitle == QStringLiteral("件名");
         },
         "stored choices and a trimmed title"},
        {"UPDATE \"構造条件データ\" SET Depth = NULL", [](const ProgramValues& v) { return v.ExcavationDepth == 20; },
         "Null depth"},
        {"UPDATE \"構造条件データ\" SET Depth = -1", [](const ProgramValues& v) { return v.ExcavationDepth == 20; },
         "negative depth"},
        {"UPDATE \"構造条件データ\" SET Depth = 25", [](const ProgramValues& v) { return v.ExcavationDepth == 20; },
         "depth over 20"},
        {"UPDATE \"構造条件データ\" SET Depth = 12.5", [](const ProgramValues& v) { return v.ExcavationDepth == 12.5; },
         "a depth in range"},
        {"UPDATE \"構造条件データ\" SET SuiiFlag = NULL, SuiiH = NULL, SuiGamma1 = NULL",
         [](const ProgramValues& v) { return !v.SuiiFlag && v.SuiiH == 0 && v.SuiGamma1 == 9; }, "Null water values"},
        {"UPDATE \"矢板諸元データ\" SET KhKind = NULL", [](const ProgramValues& v) { return v.KhKind == 1; },
         "Null KhKind"},
        {"UPDATE \"矢板諸元データ\" SET KhKind = 2", [](const ProgramValues& v) { return v.KhKind == 2; }, "KhKind 2"},
        {"UPDATE \"支保工データ\" SET Hrcase1 = 1, Krcase1 = NULL, Hiuchi = 1",
         [](const ProgramValues& v) { return v.HasWales && !v.HasStruts && v.HasCornerBraces; }, "support flags"},
        {"UPDATE \"初期データ\" SET Type = 2; UPDATE \"支保工データ\" SET Hrcase1 = 1, Krcase1 = 1, Hiuchi = 1",
         [](const ProgramValues& v) { return !v.HasWales && !v.HasStruts && !v.HasCornerBraces; },
         "no supports when self-supporting"},
    };
    for (const Case& c : cases) {
        // Every round asks for the template again under the same name and changes only that, so no
        // case builds on the one before.
        const QString path = Template(QStringLiteral("values.qd2"));
        {
            platform::Database db = OpenFile(path);
            db.ExecuteScript(QString::fromUtf8(c.sql));
        }
        ASSERT_EQ(Open(path, false), kVersionAccepted) << c.what;
        EXPECT_TRUE(c.holds(project->values)) << c.what;
        // The values are only read: the tables keep what they hold.
        if (QByteArray(c.sql).contains("Depth = 25")) {
            // The 25 is still in the table, although the program works with 20.
            EXPECT_EQ(ReadStructureData(project->Db(), notes).Depth, std::optional<double>(25));
        }
    }
}

TEST_F(DovraneFixture, PasswordAndResultSaveSettings)
{
    {
        // Not used by name again: it acts through its lifetime and is therefore set up before the
        // settings object.
        const suite_testing::SettingsRoot root(dir.filePath(QStringLiteral("settings")));
        platform::AppSettings settings(kRegistryBase);
        // With nothing stored yet, the default password is the one the test files use, and saving
        // of results is on.
        EXPECT_EQ(DataFilePassword(settings), Password());
        EXPECT_TRUE(ResultsSaveEnabled(settings));
        // The stored word works the other way round: "TRUE" switches saving off. The comparison is
        // exact, so "true" and an empty text leave it on.
        const std::pair<const char*, bool> cases[] = {{"TRUE", false}, {"FALSE", true}, {"true", true}, {"", true}};
        for (const auto& [value, enabled] : cases) {
            ASSERT_TRUE(settings.SetText(platform::AppSettings::kSettings, QStringLiteral("ResultSave"),
                                         QString::fromLatin1(value)));
            EXPECT_EQ(ResultsSaveEnabled(settings), enabled) << value;
        }
        // The setting is what opens the files, for Dovrane and for the import alike.
        ASSERT_TRUE(settings.SetText(platform::AppSettings::kSettings, QStringLiteral("DataFilePassword"),
                                     QStringLiteral("123ABCD")));
        // Read through a new settings object, so the value has to come from the store and not from
        // the object that wrote it.
        EXPECT_EQ(DataFilePassword(platform::AppSettings(kRegistryBase)), QStringLiteral("123ABCD"));
    }
}

TEST(ChangeFlagsTest, EveryAreaAndTwoMarkers)
{
    ChangeFlags flags;
    // With the two markers set and no area touched, the file needs a save but its data does not
    // count as modified.
    flags.SchemaUpgraded = true;
    flags.ResultsSaved = true;
    EXPECT_FALSE(flags.IsDataModified());
    EXPECT_TRUE(flags.NeedsSave());
    for (int area = 0; area < kChangeAreaCount; ++area) {
        // A new object for each area, so an area that is not looked at cannot hide behind one set
        // earlier.
        ChangeFlags one;
        one[area] = true;
        EXPECT_TRUE(one.IsDataModified()) << area;
    }
    flags[kAreaOptions] = true;
    // The count is one past the last valid area, and the index is checked rather than written
    // through.
    EXPECT_THROW(flags[kChangeAreaCount] = true, std::out_of_range);
    flags.ClearModifiedFlags();
    // Equality with a new object shows that clearing resets the two markers as well as the areas.
    EXPECT_EQ(flags, ChangeFlags{});
}

}  // namespace
}  // namespace dovrane
