/*
 * Checks that a Halvren project survives the trip between a Project in memory and its encrypted
 * data file, and that damaged, old or foreign files are handled in a defined way. Most tests take
 * a path from the fixture (NewFromTemplate or Example), change the file directly through
 * platform::Database or the project in memory, then run LoadDataFile, SaveDataFile or
 * CheckDataFileVersion and compare fields, notes or messages. FillFullProject supplies the largest
 * project, and DumpTables turns a whole file into comparable text. Database handles are mostly
 * kept in inner blocks so that they are gone before the code under test opens the same file.
 */
#include "data_fixture.h"

#include "halvren/data/data_file.h"
#include "platform/files/unprivileged.h"
#include "platform/settings/app_settings.h"
#include "platform/vb/vb_error.h"
#include "support/settings_root.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QProcess>

#include <functional>
#include <optional>

#include <sys/stat.h>

namespace halvren {
namespace {

using testing::DataFixture;
using testing::Password;

// A project with every list at its maximum and no value that a load would turn into a blank.
void FillFullProject(Project& p)
{
    ShaftInputData& s = p.shaft;
    s.TITL = QStringLiteral("全項目 最大 ﾃｽﾄ");
    s.Type = 1;
    s.Tnki = 3.0;
    s.Chki = 4.57;
    s.HariL = 0.5;
    s.NTBr = 4;
    s.TBIch = 2;
    s.Dpth = 12.5;
    s.KsCnT = 0.3;
    s.KsIsT = 0.2;
    s.KsIsKd = 2;
    s.TpSpc = -0.25;
    s.GLHig = 12.345;
    s.Gamma = 18.5;
    s.DoatK = 0.45;
    s.JosiW = 10;
    s.OndoN = 150;
    s.SuiiF = true;
    s.SuiiH = 2.5;
    s.SuiGm = 9.81;
    s.ConSjF = true;
    s.sgca = 5.25;
    s.Lambda = 0.75;
    s.PtTekkyo = 1.5;
    s.RngShift = 7;
    s.PtEndOmit = true;
    s.HkyEndOmit = true;
    s.PlateZoneCount = kMaxPlateZones;
    // List elements are filled from index 1 up to and including the maximum; element 0 is left as
    // it was.
    for (int n = 1; n <= kMaxPlateZones; ++n) {
        s.PtLoc[n] = 1.5 * n;
        s.ptt[n] = 2.7 + 0.1 * n;
        s.Hky[n] = MemberSpec{QStringLiteral("H"), std::int16_t(100 + n), 100, 60, 80, 1, false};
        s.Pich[n] = 0.5 * n;
    }
    for (int ring = 0; ring <= 1; ++ring) {
        s.RingLayoutCount[ring] = kMaxRingPlates;
        for (int j = 1; j <= kMaxRingPlates; ++j) {
            // The two pitches add up to 10, and the ring number shifts the pattern so that the
            // rings differ at the same index. For j = 3 the pair is 3 and 7 on ring 0 but 4 and 6
            // on ring 1, so mixing up the two ring tables would fail the comparison.
            s.RingLayout[ring][j] = PlatePitches{std::uint8_t((j + ring) % 5), std::uint8_t(10 - (j + ring) % 5)};
        }
    }
    // TB and KR load with a Count of 1 whatever the file holds, so a spec with another count could
    // not come back equal.
    s.TB = MemberSpec{QStringLiteral("H"), 300, 300, 100, 150, 1, false};
    s.HKBzKd = 2;
    s.LevelCount = kMaxLevels;
    for (int n = 1; n <= kMaxLevels; ++n) {
        s.Depth[n] = 1.25 * n;
        s.HR[n] = MemberSpec{QStringLiteral("H"), std::int16_t(200 + n), 200, 80, 120, 1, false};
        s.KR[n] = MemberSpec{QStringLiteral("H"), std::int16_t(300 + n), 300, 100, 150, 1, false};
    }
    s.FkUmu = true;
    s.FkSizeH = 20;
    s.FkSizeV = 12.5;
    s.FkCenter = true;
    s.FkShiftH = -1.25;
    s.FkShiftV = 0.75;
    s.FkSG = MemberSpec{QStringLiteral("H"), 588, 300, 120, 200, 1, false};
    s.FkUG = MemberSpec{QStringLiteral("H"), 400, 400, 130, 210, 1, false};
    s.FkSG_Hoko = 2;
    s.FkKsKind = 3;
    s.FkKsW = 0.8;
    s.FkKsCnT = 0.15;
    s.FkKsIsT = 0.1;
    s.FkKsIsKd = 2;
    s.SpanCount = kMaxSpans;
    for (int n = 1; n <= kMaxSpans; ++n) {
        // Odd spans get 2.0 and even ones 1.0, so entries loaded one place off would compare
        // unequal.
        s.Span[n] = n % 2 ? 2.0 : 1.0;
        for (int slot = 1; slot <= kDeckSlots; ++slot) {
            // Every third slot gets 101 and the others switch between 1 and 2 depending on span
            // and slot. Span 1 starts 1, 2, 101 and span 2 starts 2, 1, 101, so neighbouring rows
            // can be told apart.
            s.DeckPlates[n][slot] = std::uint8_t(slot % 3 == 0 ? 101 : 1 + (n + slot) % 2);
        }
    }

    OptionSettings& o = p.options;
    o.page.Color = true;
    o.page.Border = 3;
    o.SgaDown = true;
    o.CalPltOnly = true;
    o.page.PRTopMgn = 20;
    o.page.PRBtmMgn = 15;
    o.page.PRLftMgn = 25;
    o.page.PRRgtMgn = 12;
    o.page.PNLocate = 6;
    o.page.PNFontName = QStringLiteral("ＭＳ 明朝");
    // Font sizes and the start number must be above zero here, because a load replaces a stored 0
    // with the default and the options would no longer compare equal.
    o.page.PNFontSize = 12;
    o.page.PNBold = true;
    o.page.PNFormat = QStringLiteral("P.#");
    o.page.PNStartNumb = 3;
    o.page.HFLocate = 2;
    o.page.HFFontName = QStringLiteral("Arial");
    o.page.HFFontSize = 9;
    o.page.HFItalic = true;
    o.page.UserHdrFtr = QStringLiteral("株式会社 テスト");
    o.page.USLocate = 1;
    o.page.USFontName = QStringLiteral("ＭＳ ゴシック");
    o.page.USFontSize = 16;
    o.page.USBold = true;
    o.page.USItalic = true;
    // Height and width both need a value: a paper stored with a zero height loads as the
    // catalogue's A1 sheet instead.
    o.DrawingPaper = PaperSize{QStringLiteral("A2"), 594, 420, 25, 10, 10, 10};
    o.StampH = 45;
    o.StampW = 160;
    o.ScaleMain = 60;
    o.ScaleSub = 25;
    o.FrameLine = true;
    o.FukkoDraw = 2;
    o.PlateDrawType = 2;
    o.SectionArrange = 3;
    o.SunpoType = 2;
    // Text heights are stored as whole tenths, so only values with one decimal come back
    // unchanged: 7.5 is written as 75 and read as 7.5.
    o.MjhMainTitle = 7.5;
    o.MjhSubTitle = 5;
    o.MjhBuzai = 3.5;
    o.MjhSunpo = 2.5;
    o.CalRound = true;
    o.KrLPt5 = true;
    o.BothUnit = true;
    o.SICnvrt = 9.807;
    o.ItalicOn = true;
    o.SmallOn = true;
    o.ResultOff = true;
    o.page.NoHeadTitle = true;
    o.page.NoKenmei = true;
    o.page.TitleNoBG = true;
    o.page.NoHatch = true;

    for (int n = 1; n <= kPlotPartCount; ++n) {
        // Odd parts have the flag set and even ones do not; part 2, for example, becomes false, 21
        // and -40.5. The opposite signs reveal swapped coordinates.
        p.plotPositions[n] = PlotPosition{n % 2 == 1, 10.5 * n, -20.25 * n};
    }
    // A save writes the running program's version whatever the record says, so the record must
    // already hold that number to be equal after the reload.
    p.control = ControlData{ProgramVersionNumber(), QStringLiteral("Fukko")};
}

// Every row of every table as text, without the write date.
QStringList DumpTables(platform::Database& db)
{
    // Each row becomes one string of the form table:name=value,name=value. Column names are part
    // of the text, so a changed column order or a renamed column counts as a difference, just like
    // a changed value.
    QStringList dump;
    for (const QString& table : db.Tables()) {
        for (const platform::DbRecord& r : db.ReadRows(table)) {
            QStringList cells;
            for (int i = 0; i < r.Count(); ++i) {
                // The write date differs from one save to the next and would make two dumps
                // unequal; the name is matched without regard to case.
                if (r.Names()[i].compare(QLatin1String("WriteDate"), Qt::CaseInsensitive) != 0) {
                    cells << r.Names()[i] + QLatin1Char('=') + r.Value(i).toString();
                }
            }
            dump << table + QLatin1Char(':') + cells.join(QLatin1Char(','));
        }
    }
    return dump;
}

TEST_F(DataFixture, FullProjectSurvivesSaveAndLoad)
{
    const QString path = NewFromTemplate();
    FillFullProject(*project);
    // The expected values are copied out first because the load writes into the same project
    // object.
    const ShaftInputData shaft = project->shaft;
    const OptionSettings options = project->options;
    const PlotPositions plots = project->plotPositions;
    const ControlData control = project->control;

    project->SaveDataFile(path);
    const QStringList notes = project->LoadDataFile(path);

    // A load adds a note for rows beyond a list's limit and for values it cannot read. Lists
    // filled exactly to their maximum must therefore give none.
    EXPECT_TRUE(notes.isEmpty());
    EXPECT_EQ(project->shaft, shaft);
    EXPECT_EQ(project->options, options);
    EXPECT_EQ(project->plotPositions, plots);
    EXPECT_EQ(project->control, control);
}

TEST_F(DataFixture, SecondSaveChangesOnlyTheWriteDate)
{
    const QString path = NewFromTemplate();
    FillFullProject(*project);
    project->SaveDataFile(path);
    // Loading between the two saves means the second one writes what was read back, so a value
    // that shifts slightly on the way through the file shows up in the dump.
    project->LoadDataFile(path);
    QStringList first;
    QString firstDate;
    {
        platform::Database db = OpenData(path);
        first = DumpTables(db);
        // The date is fetched on its own because DumpTables leaves it out.
        firstDate = db.QueryValue(QStringLiteral("SELECT WriteDate FROM \"制御データ\"")).toString();
    }
    project->SaveDataFile(path);
    platform::Database db = OpenData(path);
    EXPECT_EQ(DumpTables(db), first);
    // Text that is missing or not in ISO form gives an invalid QDateTime, so this also proves that
    // the save filled the column.
    EXPECT_TRUE(QDateTime::fromString(firstDate, Qt::ISODate).isValid()) << firstDate.toStdString();
}

TEST_F(DataFixture, SaveWritesVersionWriterAndAuthorOfNewFilesOnly)
{
    const QString path = NewFromTemplate();
    project->LoadDataFile(path);
    // A number other than the running version shows which of the two is written: the file must get
    // 10621 while the record stays at 10550.
    project->control.Version = 10550;
    // This flag decides whether the save also sets Author; Writer is set on both saves.
    project->IsNewFile = true;
    project->SaveDataFile(path);
    EXPECT_EQ(project->control.Version, 10550);  // the record keeps what was read
    {
        platform::Database db = OpenData(path);
        const platform::DbRecord c = db.ReadRows(QStringLiteral("制御データ")).first();
        EXPECT_EQ(c.Value(QStringLiteral("Version")).toInt(), 10621);
        EXPECT_EQ(c.Value(QStringLiteral("Writer")).toString(), env->writer);
        EXPECT_EQ(c.Value(QStringLiteral("Author")).toString(), env->writer);
    }
    // With another writer and the flag off, the second save must replace Writer but leave Author
    // as the first save set it.
    env->writer = QStringLiteral("別会社  鈴木");
    project->IsNewFile = false;
    project->SaveDataFile(path);
    platform::Database db = OpenData(path);
    const platform::DbRecord c = db.ReadRows(QStringLiteral("制御データ")).first();
    EXPECT_EQ(c.Value(QStringLiteral("Writer")).toString(), env->writer);
    EXPECT_EQ(c.Value(QStringLiteral("Author")).toString(), QStringLiteral("測量設計  山田"));
}

TEST_F(DataFixture, FailedSaveLeavesTheFileAsItWas)
{
    const QString path = NewFromTemplate();
    {
        platform::Database db = OpenData(path);
        // Without its control row the file cannot be saved, which makes SaveDataFile throw.
        db.DeleteAllRows(QStringLiteral("制御データ"));
    }
    FillFullProject(*project);
    EXPECT_THROW(project->SaveDataFile(path), platform::VbError);
    platform::Database db = OpenData(path);
    // The project in memory is full, so rows left behind by a half-finished save would make this
    // count greater than zero. The save has to take effect as a whole or not at all.
    EXPECT_EQ(db.CountRows(QStringLiteral("プレート種別")), 0);
}

struct VersionCase {
    int version;  // -1: no control row
    bool refused;
    // An empty text means that the check must leave the message empty; otherwise only the
    // beginning of the message is compared.
    const char* messageStart;
};

class VersionWindow : public DataFixture, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionWindow, AcceptsFilesOfTheRunningMajorAndMinorVersion)
{
    const VersionCase c = GetParam();
    const QString path = NewFromTemplate();
    {
        platform::Database db = OpenData(path);
        // A negative version stands for a file whose control table has no row, which the check
        // must refuse with a message instead of throwing.
        if (c.version < 0) {
            db.DeleteAllRows(QStringLiteral("制御データ"));
        } else {
            db.UpdateFirstRow(QStringLiteral("制御データ"), platform::DbRecord{{QStringLiteral("Version"), c.version}});
        }
    }
    QString message;
    // The return value is true when the file is refused, not when it is accepted.
    EXPECT_EQ(CheckDataFileVersion(path, Password(), message), c.refused);
    const QString expected = QString::fromUtf8(c.messageStart);
    // Accepted files need their own branch, since startsWith is true for an empty argument and
    // would let an unexpected message pass.
    if (expected.isEmpty()) {
        EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    } else {
        EXPECT_TRUE(message.startsWith(expected)) << message.toStdString();
    }
}

// The accepted numbers run from 10500 to 10699 with both ends included, so the cases sit on each
// edge and one step outside it. 10499 gets the text for files that are too old and 10700 the one
// for files that are too new. A missing control row is treated like a file that is too old.
INSTANTIATE_TEST_SUITE_P(
    Versions, VersionWindow,
    ::testing::Values(VersionCase{10500, false, ""}, VersionCase{10621, false, ""}, VersionCase{10699, false, ""},
                      VersionCase{10499, true,
                                  "このデータは、かなり下位バージョンにより保存されています。|"
                                  "このバージョンで扱うことはできません。|一度 Ver 1.5.0以降で保存後"},
                      VersionCase{10700, true,
                                  "このデータは、上位バージョンにより保存されています。|"
                                  "このバージョンで扱うことはできません。"},
                      VersionCase{-1, true, "このデータは、かなり下位バージョン"}));

TEST_F(DataFixture, TemplateOpensAndExamplesPassTheVersionCheck)
{
    for (const QString& path :
         {NewFromTemplate(), Example(QStringLiteral("oval.hvd")), Example(QStringLiteral("circle.hvd"))}) {
        QString message;
        EXPECT_FALSE(CheckDataFileVersion(path, Password(), message)) << path.toStdString();
    }
}

TEST_F(DataFixture, VersionCheckOnlyReadsSoAFileOthersReadStillOpens)
{
    const QString path = Example(QStringLiteral("oval.hvd"));
    // Another program reading the file (a read-only exclusive handle keeps writers out, not readers).
    platform::Database reader = OpenProjectDatabase(path, Password(), true, true);
    // The reader handle lives until the end of the test, so the check below runs while the file is
    // still held open.
    QString message;
    EXPECT_FALSE(CheckDataFileVersion(path, Password(), message)) << message.toStdString();
}

// A file the user may read but not write (a colleague's project, a copy from a CD) passes the version
// check: the check only reads. (The program then works on a copy of its own.)
TEST_F(DataFixture, AFileThatCannotBeWrittenPassesTheVersionCheck)
{
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const QString base = QStringLiteral("/tmp/halvren-readonly-data-%1").arg(QCoreApplication::applicationPid());
    // A directory left over from an earlier run has to go first, because QFile::copy does not
    // overwrite an existing file and the copy would fail.
    QDir(base).removeRecursively();
    QDir().mkpath(base);
    const QString file = base + QStringLiteral("/oval.hvd");
    ASSERT_TRUE(QFile::copy(Example(QStringLiteral("oval.hvd")), file));
    ::chmod(QFile::encodeName(base).constData(), 0755);
    ::chmod(QFile::encodeName(file).constData(), 0444);
    // The modes set above let any user enter the directory and read the file, but give nobody
    // write permission. The password is fetched here, so that the function run as the other user
    // only has to do the check.
    const QString password = Password();
    // Root ignores the permission bits, so the check must run as an ordinary user to mean
    // anything. The outcome comes back as a number: 0 for accepted, 2 for refused by version, 3
    // for a file that could not be opened or read.
    const int result = RunAsOrdinaryUser([&] {
        QString message;
        try {
            return CheckDataFileVersion(file, password, message) ? 2 : 0;
        } catch (const platform::VbError&) {
            return 3;
        }
    });
    // Cleaning up before the expectation removes the directory whatever the result was.
    QDir(base).removeRecursively();
    EXPECT_EQ(result, 0);
}

// Reads the files with the sqlcipher command line tool instead of platform::Database, so the
// format is checked independently of the program's own database code. The tool must be on the
// search path.
TEST(ExampleFiles, OpenInTheCipherShellWithThePassword)
{
    const QStringList tables = {"初期データ",    "荷重データ",     "プレートデータ", "プレート種別", "Aプレート割付",
                                "Bプレート割付", "支保工データ",   "支保工段データ", "覆工データ",   "覆工主桁間隔",
                                "覆工板種別",    "オプション設定", "作図位置",       "制御データ"};
    for (const QString& path :
         {suite_testing::ExampleCopy(QStringLiteral("oval.hvd")),
          suite_testing::ExampleCopy(QStringLiteral("circle.hvd")), testing::BinPath(kBlankTemplateFileName)}) {
        const std::string name = path.toStdString();
        QProcess shell;
        shell.start(QStringLiteral("sqlcipher"), {path});
        ASSERT_TRUE(shell.waitForStarted()) << "sqlcipher shell";
        shell.write("PRAGMA key = '604QEWD';\nSELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;\n");
        // Closing the input tells the shell that no more commands follow. Without it the shell
        // would go on waiting and waitForFinished would run into its time limit.
        shell.closeWriteChannel();
        ASSERT_TRUE(shell.waitForFinished());
        const QStringList listed =
            QString::fromUtf8(shell.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Only the presence of these tables is required; further tables in the file do no harm.
        for (const QString& table : tables) {
            EXPECT_TRUE(listed.contains(table)) << name << " " << table.toStdString();
        }

        // The second shell sends no key. An encrypted file then cannot list its schema, so a known
        // table name must not appear in the output.
        QProcess keyless;
        keyless.start(QStringLiteral("sqlcipher"), {path});
        keyless.write(".tables\n");
        keyless.closeWriteChannel();
        keyless.waitForFinished();
        EXPECT_FALSE(QString::fromUtf8(keyless.readAllStandardOutput()).contains(tables.first())) << name;
    }
}

TEST_F(DataFixture, PasswordIsASettingWithTheProgramDefault)
{
    // The settings root is held in an optional so that it can be ended halfway through the test,
    // as soon as the changed environment has been read.
    std::optional<suite_testing::SettingsRoot> root(std::in_place, dir.filePath(QStringLiteral("settings")));
    // Nothing has been stored under this root yet, so the default must come out.
    EXPECT_EQ(ProgramEnvironment::ForProgram().dataFilePassword, Password());
    {
        platform::AppSettings settings(kRegistryBase);
        ASSERT_TRUE(settings.SetText(platform::AppSettings::kSettings, QStringLiteral("DataFilePassword"),
                                     QStringLiteral("other-key")));
    }
    // The environment is built again after the setting was stored; its password is a plain member
    // filled in by ForProgram.
    ProgramEnvironment other = ProgramEnvironment::ForProgram();
    EXPECT_EQ(other.dataFilePassword, QStringLiteral("other-key"));
    root.reset();

    // A file saved under that setting opens with it and not with the default.
    other.tableDatabase = env->tableDatabase;
    // This project uses the password from the setting together with the fixture's table database,
    // which was copied into the environment above.
    Project p(other);
    const QString path = dir.filePath(QStringLiteral("plain.hvd"));
    {
        platform::Database plain = platform::Database::Open(path, QString(), platform::Database::Create);
        // The schema script comes first, so that the tables exist when the later scripts and the
        // update below work on them.
        for (const char* script : {"hvd_schema.sql", "blank.sql", "default_options.sql"}) {
            QFile sql(QStringLiteral(SUITE_SOURCE_DIR "/data/halvren/") + QString::fromLatin1(script));
            ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
            plain.ExecuteScript(QString::fromUtf8(sql.readAll()));
        }
        // A recognisable value in the control row; it is checked at the end to show that it was
        // read from the file that the save then put under the new password.
        plain.UpdateFirstRow(QStringLiteral("制御データ"),
                             platform::DbRecord{{QStringLiteral("LastInputData"), QStringLiteral("Kaju")}});
    }
    p.LoadDataFile(path);
    p.SaveDataFile(path);  // an old file without a password gets the one of the setting
    QString message;
    EXPECT_FALSE(CheckDataFileVersion(path, QStringLiteral("other-key"), message));
    // The wrong password is reported by an exception. The true return value is kept for files that
    // open but have an unsuitable version.
    EXPECT_THROW(CheckDataFileVersion(path, Password(), message), platform::VbError);
    EXPECT_EQ(p.control.LastInputData, QStringLiteral("Kaju"));
}

TEST_F(DataFixture, WrongPasswordDoesNotOpen)
{
    const QString path = NewFromTemplate();
    QString message;
    EXPECT_THROW(CheckDataFileVersion(path, QStringLiteral("other"), message), platform::VbError);
}

TEST_F(DataFixture, UpgradeAddsMissingOptionColumnsAndReplacesWrongTypes)
{
    const QString path = NewFromTemplate();
    const QString options = QStringLiteral("オプション設定");
    {
        platform::Database db = OpenData(path);
        // Taking these columns out gives the file the shape of an older one; the load has to put
        // them back.
        for (const char* c : {"NoHeadTitle", "NoKenmei", "CalRound", "TitleNoBG", "KrLPt5"}) {
            db.DropColumn(options, QString::fromLatin1(c));
        }
        db.DropColumn(QStringLiteral("制御データ"), QStringLiteral("Note"));
        // NoHatch is turned into a text column with a word in it. The load must make it an INTEGER
        // column again, and the word is not converted: the option ends up false.
        db.EnsureColumn(options, QStringLiteral("NoHatch"), QStringLiteral("TEXT"));
        db.UpdateFirstRow(options, platform::DbRecord{{QStringLiteral("NoHatch"), QStringLiteral("はい")}});
        // A column that the program no longer keeps; the load must remove it.
        db.EnsureColumn(options, QStringLiteral("CalFigure"), QStringLiteral("INTEGER"));
    }
    project->LoadDataFile(path);
    // A column that the load has just added reads as false.
    EXPECT_FALSE(project->options.CalRound);
    EXPECT_FALSE(project->options.page.NoHatch);

    platform::Database db = OpenData(path);
    for (const char* c : {"NoHeadTitle", "NoKenmei", "CalRound", "TitleNoBG", "NoHatch", "KrLPt5"}) {
        const auto column = db.FindColumn(options, QString::fromLatin1(c));
        ASSERT_TRUE(column.has_value()) << c;
        EXPECT_EQ(column->declaredType, QStringLiteral("INTEGER")) << c;
    }
    EXPECT_FALSE(db.FindColumn(options, QStringLiteral("CalFigure")).has_value());
    EXPECT_TRUE(db.FindColumn(QStringLiteral("制御データ"), QStringLiteral("Note")).has_value());
    db.Close();

    // Reading false would also succeed if the new column were ignored, so a true value is sent
    // through a save and a load as well.
    project->options.CalRound = true;
    project->SaveDataFile(path);
    project->LoadDataFile(path);
    EXPECT_TRUE(project->options.CalRound);
}

TEST_F(DataFixture, EnsureAndDropReportWhatTheyDid)
{
    const QString path = NewFromTemplate();
    platform::Database db = OpenData(path);
    const QString t = QStringLiteral("オプション設定");
    const auto replace = common::OtherType::Replace;
    // Column names match without regard to case, so calround finds the existing column. It already
    // has the right type, nothing changes, and the result is false.
    EXPECT_FALSE(common::EnsureTableField(db, t, QStringLiteral("calround"), FieldType::YesNo, replace));
    EXPECT_TRUE(common::EnsureTableField(db, t, QStringLiteral("Extra"), FieldType::Double, replace));
    // Halvren replaces a column of another type; Dovrane's upgrade keeps it.
    EXPECT_TRUE(common::EnsureTableField(db, t, QStringLiteral("Extra"), FieldType::Memo, replace));
    // The column is TEXT by now. With Keep, asking for another type changes nothing and returns
    // false, and the next line confirms that the type stayed.
    EXPECT_FALSE(common::EnsureTableField(db, t, QStringLiteral("Extra"), FieldType::Double, common::OtherType::Keep));
    EXPECT_EQ(db.FindColumn(t, QStringLiteral("Extra"))->declaredType, QStringLiteral("TEXT"));
    // Dropping ignores case too, and returns true only if there was a column to remove.
    EXPECT_TRUE(DropTableField(db, t, QStringLiteral("EXTRA")));
    EXPECT_FALSE(DropTableField(db, t, QStringLiteral("Extra")));
}

struct BlankCase {
    const char* table;
    const char* column;
    // Index into EmptyFlags, the flags that tell which rows of the range have no value.
    int row;
};

class ZeroMeansBlank : public DataFixture, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(ZeroMeansBlank, StoredZeroMarksTheRangeRowBlank)
{
    const BlankCase c = GetParam();
    const QString path = Example(QStringLiteral("oval.hvd"));
    project->LoadDataFile(path);
    // The flag has to be clear before the edit, otherwise the check at the end would prove nothing
    // about the stored zero.
    EXPECT_FALSE(project->shaft.EmptyFlags[c.row]);
    {
        platform::Database db = OpenData(path);
        db.UpdateFirstRow(QString::fromUtf8(c.table), platform::DbRecord{{QString::fromLatin1(c.column), 0}});
    }
    project->LoadDataFile(path);
    EXPECT_TRUE(project->shaft.EmptyFlags[c.row]);
}

// Fields from three tables share the one flag array, so each case pairs a column with its own
// index: HariL belongs to 5, for example, and FkKsIsT to 46.
INSTANTIATE_TEST_SUITE_P(Rows, ZeroMeansBlank,
                         ::testing::Values(BlankCase{"初期データ", "HariL", 5}, BlankCase{"初期データ", "KsCnT", 9},
                                           BlankCase{"初期データ", "KsIsT", 10}, BlankCase{"初期データ", "TpSpc", 12},
                                           BlankCase{"初期データ", "GLHig", 13}, BlankCase{"荷重データ", "JosiW", 16},
                                           BlankCase{"荷重データ", "OndoN", 17}, BlankCase{"覆工データ", "FkKsCnT", 45},
                                           BlankCase{"覆工データ", "FkKsIsT", 46}));

TEST_F(DataFixture, BlankListEntriesSaveAsZeroAndComeBackBlank)
{
    const QString path = Example(QStringLiteral("oval.hvd"));
    project->LoadDataFile(path);
    // The example has three plate zones, three levels and three spans, so the indexes used here
    // lie within the saved part of each list.
    project->shaft.PtLoc[2] = BlankOrValue::Blank();
    // Text without a leading number is saved as zero and so comes back blank, while 2.5m below
    // keeps its leading number and comes back as 2.5.
    project->shaft.Pich[1] = BlankOrValue(QStringLiteral("abc"));
    project->shaft.Depth[1] = BlankOrValue(QStringLiteral("2.5m"));
    project->shaft.Span[3] = BlankOrValue::Blank();
    project->SaveDataFile(path);
    project->LoadDataFile(path);
    EXPECT_TRUE(project->shaft.PtLoc[2].IsBlank());
    EXPECT_TRUE(project->shaft.Pich[1].IsBlank());
    EXPECT_EQ(project->shaft.Depth[1], BlankOrValue(2.5));
    EXPECT_TRUE(project->shaft.Span[3].IsBlank());
}

TEST_F(DataFixture, ConcreteAndLambdaFallBack)
{
    const QString path = Example(QStringLiteral("oval.hvd"));
    {
        platform::Database db = OpenData(path);
        // An empty sgca falls back to the Concrete value of the catalogue, here 4.5, and a Lambda
        // of -1 is replaced by 1.
        db.UpdateFirstRow(QStringLiteral("荷重データ"),
                          platform::DbRecord{{QStringLiteral("sgca"), QVariant()}, {QStringLiteral("Lambda"), -1}});
    }
    project->LoadDataFile(path);
    EXPECT_EQ(project->shaft.sgca, 4.5);
    EXPECT_EQ(project->shaft.Lambda, 1);

    {
        platform::Database cat = OpenCatalogue();
        // The data file still has no sgca. With the catalogue value gone as well, the load must
        // end at 0 instead of failing.
        cat.UpdateFirstRow(QStringLiteral("許容応力度"), platform::DbRecord{{QStringLiteral("Concrete"), QVariant()}});
    }
    project->LoadDataFile(path);
    EXPECT_EQ(project->shaft.sgca, 0);
}

TEST_F(DataFixture, MemberCountsAlwaysLoadAsOne)
{
    const QString path = Example(QStringLiteral("oval.hvd"));
    {
        platform::Database db = OpenData(path);
        // The empty condition selects every row, so the third level, checked below, is changed
        // too.
        db.UpdateRows(QStringLiteral("支保工段データ"), {}, platform::DbRecord{{QStringLiteral("KR_Nh"), 3}});
        db.UpdateFirstRow(QStringLiteral("支保工データ"), platform::DbRecord{{QStringLiteral("TB_Nh"), 2}});
    }
    project->LoadDataFile(path);
    EXPECT_EQ(project->shaft.TB.Count, 1);
    EXPECT_EQ(project->shaft.KR[3].Count, 1);
}

TEST_F(DataFixture, UnreadableValuesKeepTheirResetValueAndTheLoadGoesOn)
{
    const QString path = Example(QStringLiteral("oval.hvd"));
    {
        platform::Database db = OpenData(path);
        // One value is text where a number belongs, the other a number too large for its field.
        // Each is skipped with a note, which makes the two notes expected below.
        db.UpdateFirstRow(
            QStringLiteral("初期データ"),
            platform::DbRecord{{QStringLiteral("NTBr"), QStringLiteral("四")}, {QStringLiteral("TBIch"), 70000}});
    }
    EXPECT_EQ(project->LoadDataFile(path).size(), 2);
    EXPECT_EQ(project->shaft.NTBr, 0);
    EXPECT_EQ(project->shaft.TBIch, 0);
    // Tnki comes from the same row as the bad values and LevelCount from another table, which
    // shows that neither the row nor the rest of the load is given up.
    EXPECT_EQ(project->shaft.Tnki, 3.0);
    EXPECT_EQ(project->shaft.LevelCount, 3);
}

// A table or column the save writes, or a row it edits in place, that the file lacks would read as zeros
// (a missing bottom margin moves the drawing) and could not be saved: the open is refused, naming it.
TEST_F(DataFixture, FilesLackingWhatIsStoredAreRefusedAtOpen)
{
    // Builds an edit that is run later. The inner function captures by value because table and
    // column are parameters that no longer exist once drop has returned.
    const auto drop = [this](const char* table, const char* column) {
        return [=, this](const QString& path) {
            OpenData(path).DropColumn(QString::fromUtf8(table), QString::fromLatin1(column));
        };
    };
    const auto sql = [this](const char* script) {
        return [=, this](const QString& path) { OpenData(path).ExecuteScript(QString::fromUtf8(script)); };
    };
    // The start shared by the expected messages. The number after it tells the cases apart: 3265
    // for a missing column, 3078 for a missing table and 3021 for a table without its row.
    const QString lacking = QStringLiteral("||を開くことができません。|エラー ");
    // Most column cases must name the missing column. The deck slots are checked by number
    // instead, so dropping Slot10 is reported as 9 columns where 10 are needed.
    const struct {
        const char* name;
        std::function<void(const QString&)> edit;
        QString message;  // after the path
    } cases[] = {
        {"drawing's bottom margin", drop("オプション設定", "PSBtmMgn"),
         lacking + QStringLiteral("3265: テーブル 'オプション設定' に列 'PSBtmMgn' がありません。")},
        {"report's bottom margin", drop("オプション設定", "PRBtmMgn"),
         lacking + QStringLiteral("3265: テーブル 'オプション設定' に列 'PRBtmMgn' がありません。")},
        {"depth", drop("初期データ", "Dpth"),
         lacking + QStringLiteral("3265: テーブル '初期データ' に列 'Dpth' がありません。")},
        {"strut count", drop("支保工段データ", "KR_Nh"),
         lacking + QStringLiteral("3265: テーブル '支保工段データ' に列 'KR_Nh' がありません。")},
        {"ring plate", drop("Bプレート割付", "Curve"),
         lacking + QStringLiteral("3265: テーブル 'Bプレート割付' に列 'Curve' がありません。")},
        {"drawing position", drop("作図位置", "YOgn"),
         lacking + QStringLiteral("3265: テーブル '作図位置' に列 'YOgn' がありません。")},
        {"last deck slot", drop("覆工板種別", "Slot10"),
         lacking + QStringLiteral("3265: テーブル '覆工板種別' に列が 9 列しかありません（10 列必要です）。")},
        {"span table", sql("DROP TABLE \"覆工主桁間隔\";"),
         lacking + QStringLiteral("3078: テーブルまたはクエリ '覆工主桁間隔' が見つかりません。")},
        {"option row", sql("DELETE FROM \"オプション設定\";"),
         lacking + QStringLiteral("3021: 表「オプション設定」にデータがありません。")},
        {"control row", sql("DELETE FROM \"制御データ\";"),
         lacking + QStringLiteral("3021: 表「制御データ」にデータがありません。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The path is fetched anew for each case, since an edit has to start from an undamaged
        // example for its own message to appear.
        const QString path = Example(QStringLiteral("oval.hvd"));
        c.edit(path);
        try {
            project->LoadDataFile(path);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "opened";
        } catch (const platform::VbError& e) {
            EXPECT_EQ(OpenFailureMessage(path, e.number(), e.description()),
                      QDir::toNativeSeparators(path) + c.message);
        }
    }
}

TEST_F(DataFixture, ExtraRowsAreLeftUnreadAndNoted)
{
    const QString path = Example(QStringLiteral("oval.hvd"));
    {
        platform::Database db = OpenData(path);
        // The example has 3 levels, so 7 more make 10 rows, which is above the limit.
        for (int i = 0; i < 7; ++i) {
            db.InsertRow(QStringLiteral("支保工段データ"), platform::DbRecord{{QStringLiteral("Depth"), 9.9}});
        }
        // Ring A has 10 plates in the example; 25 more make 35 rows, of which 30 are read. These
        // are the numbers in the note below.
        for (int i = 0; i < 25; ++i) {
            db.InsertRow(QStringLiteral("Aプレート割付"), platform::DbRecord{{QStringLiteral("Curve"), 1}});
        }
        db.InsertRow(QStringLiteral("作図位置"), platform::DbRecord{{QStringLiteral("flg"), 1}});
    }
    const QStringList notes = project->LoadDataFile(path);
    EXPECT_EQ(project->shaft.LevelCount, kMaxLevels);
    // The third level still has its original depth and not the 9.9 of the added rows: the file's
    // own rows come first and the surplus at the end is dropped.
    EXPECT_EQ(project->shaft.Depth[3], BlankOrValue(9.35));
    EXPECT_EQ(project->shaft.RingLayoutCount[0], kMaxRingPlates);
    // One note for each table with too many rows. They follow the order in which the load goes
    // through the tables, so the ring plates come first although the levels were extended before
    // them.
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes[0], QStringLiteral("表「Aプレート割付」に 35 行ありますが、読み込めるのは 30 行までです。"
                                       "31 行目以降は読み込まれていません。"));
}

struct OptionCase {
    const char* column;
    QVariant stored;
    // Picks the loaded field out of the options. Whole numbers are cast to int so that both sides
    // of the comparison hold the same QVariant type.
    std::function<QVariant(const OptionSettings&)> field;
    QVariant loaded;
};

class OptionDefaults : public DataFixture, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionDefaults, LoadAppliesTheDefaultOfAMissingOrOutOfBoundValue)
{
    const OptionCase& c = GetParam();
    const QString path = NewFromTemplate();
    {
        platform::Database db = OpenData(path);
        db.UpdateFirstRow(QStringLiteral("オプション設定"),
                          platform::DbRecord{{QString::fromLatin1(c.column), c.stored}});
    }
    project->LoadDataFile(path);
    EXPECT_EQ(c.field(project->options), c.loaded) << c.column;
}

// A missing value and a zero are different things. PRTopMgn loads as 24 when it is null but stays
// 0 when 0 is stored, and SICnvrt behaves the same way with 10. Font sizes and the start number
// need at least 1, so there a 0 or a negative number also brings the default. The last case is no
// default but the scaling of text heights: a stored 35 becomes 3.5.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionDefaults,
    ::testing::Values(
        OptionCase{"PNFontSize", 0, [](const OptionSettings& o) { return QVariant(int(o.page.PNFontSize)); }, 10},
        OptionCase{"HFFontSize", 0, [](const OptionSettings& o) { return QVariant(int(o.page.HFFontSize)); }, 11},
        OptionCase{"USFontSize", -3, [](const OptionSettings& o) { return QVariant(int(o.page.USFontSize)); }, 8},
        OptionCase{"PNStartNumb", 0, [](const OptionSettings& o) { return QVariant(int(o.page.PNStartNumb)); }, 1},
        OptionCase{"PRTopMgn", QVariant(), [](const OptionSettings& o) { return QVariant(int(o.page.PRTopMgn)); }, 24},
        OptionCase{"PRBtmMgn", QVariant(), [](const OptionSettings& o) { return QVariant(int(o.page.PRBtmMgn)); }, 10},
        OptionCase{"PRLftMgn", QVariant(), [](const OptionSettings& o) { return QVariant(int(o.page.PRLftMgn)); }, 21},
        OptionCase{"PRRgtMgn", QVariant(), [](const OptionSettings& o) { return QVariant(int(o.page.PRRgtMgn)); }, 10},
        OptionCase{"PRTopMgn", 0, [](const OptionSettings& o) { return QVariant(int(o.page.PRTopMgn)); }, 0},
        OptionCase{"PNFontName", QVariant(), [](const OptionSettings& o) { return QVariant(o.page.PNFontName); },
                   QStringLiteral("ＭＳ Ｐゴシック")},
        OptionCase{"PNFormat", QVariant(), [](const OptionSettings& o) { return QVariant(o.page.PNFormat); },
                   QStringLiteral("- # -")},
        OptionCase{"UserHdrFtr", QVariant(), [](const OptionSettings& o) { return QVariant(o.page.UserHdrFtr); },
                   QString()},
        OptionCase{"SICnvrt", QVariant(), [](const OptionSettings& o) { return QVariant(o.SICnvrt); }, 10.0},
        OptionCase{"SICnvrt", 0, [](const OptionSettings& o) { return QVariant(o.SICnvrt); }, 0.0},
        OptionCase{"MjhBuzai", 35, [](const OptionSettings& o) { return QVariant(o.MjhBuzai); }, 3.5}));

TEST_F(DataFixture, PaperWithoutSizeLoadsTheA1Paper)
{
    const QString path = NewFromTemplate();
    {
        platform::Database db = OpenData(path);
        // One zero is enough to make the size unusable. The whole paper is then replaced, name and
        // margins included, and the stored A3 and width of 420 are not kept.
        db.UpdateFirstRow(QStringLiteral("オプション設定"),
                          platform::DbRecord{{QStringLiteral("PSName"), QStringLiteral("A3")},
                                             {QStringLiteral("PSHeight"), 0},
                                             {QStringLiteral("PSWidth"), 420}});
    }
    project->LoadDataFile(path);
    EXPECT_EQ(project->options.DrawingPaper, (PaperSize{QStringLiteral("A1"), 841, 594, 25, 20, 20, 20}));

    {
        platform::Database cat = OpenCatalogue();
        // The data file still holds the unusable size, so the next load needs a replacement again
        // and, without an A1 entry, must settle on A0.
        cat.Execute(QStringLiteral("DELETE FROM \"用紙サイズ\" WHERE Name = 'A1'"));
    }
    project->LoadDataFile(path);
    EXPECT_EQ(project->options.DrawingPaper.Name, QStringLiteral("A0"));
}

TEST_F(DataFixture, TextHeightsAreStoredAsTenthsRoundedHalfToEven)
{
    const QString path = NewFromTemplate();
    project->LoadDataFile(path);
    // 2.25 gives 22.5 tenths and 2.35 gives 23.5. Both lie halfway and go to the even neighbour,
    // 22 and 24; ordinary rounding up would store 23 for the first.
    project->options.MjhMainTitle = 2.25;
    project->options.MjhSubTitle = 2.35;
    // Writes the options straight into the file without saving the rest of the project.
    WriteOptionSettings(path, Password(), nullptr, project->options);
    platform::Database db = OpenData(path);
    const platform::DbRecord r = db.ReadRows(QStringLiteral("オプション設定")).first();
    EXPECT_EQ(r.Value(QStringLiteral("MjhMainTitle")).toInt(), 22);
    EXPECT_EQ(r.Value(QStringLiteral("MjhSubTitle")).toInt(), 24);
}

TEST_F(DataFixture, WriteOptionSettingsNeedsTheOptionRow)
{
    const QString path = NewFromTemplate();
    {
        platform::Database db = OpenData(path);
        db.DeleteAllRows(QStringLiteral("オプション設定"));
    }
    // The options are written into the existing row and none is inserted, so an empty table is an
    // error.
    EXPECT_THROW(WriteOptionSettings(path, Password(), nullptr, project->options), platform::VbError);
}

TEST_F(DataFixture, ExamplesLoadWithTheirLists)
{
    project->LoadDataFile(Example(QStringLiteral("oval.hvd")));
    const ShaftInputData& s = project->shaft;
    EXPECT_EQ(s.Type, 1);
    EXPECT_EQ(s.NTBr, 4);
    EXPECT_EQ(s.LevelCount, 3);
    EXPECT_EQ(s.PlateZoneCount, 3);
    // Index 0 is the A ring and index 1 the B ring, unlike the other lists here, whose entries
    // start at 1.
    EXPECT_EQ(s.RingLayoutCount[0], 10);
    EXPECT_EQ(s.RingLayoutCount[1], 12);
    EXPECT_TRUE(s.SuiiF);
    EXPECT_TRUE(s.FkUmu);
    EXPECT_EQ(s.SpanCount, 3);
    EXPECT_EQ(s.DeckPlates[2][6], 102);
    EXPECT_EQ(s.sgca, 4.5);
    EXPECT_EQ(project->control.LastInputData, QStringLiteral("Shoki"));

    // The same project object is loaded a second time. The level count must fall from 3 to 0, so
    // nothing of the first example may remain.
    project->LoadDataFile(Example(QStringLiteral("circle.hvd")));
    EXPECT_EQ(project->shaft.Type, 2);
    EXPECT_EQ(project->shaft.PlateZoneCount, 2);
    EXPECT_EQ(project->shaft.LevelCount, 0);
    EXPECT_TRUE(project->shaft.Pich[1].IsBlank());
}

}  // namespace
}  // namespace halvren
