// Damaged and hostile inputs, each through the batch tool's two commands and through the program's own
// open and its check before a calculation: both commands refuse exactly the projects the program refuses,
// with the same window named, the input never changes and no output holds a number that is none.

#include "calc_json.h"
#include "dovrane/app/shell_fixture.h"
#include "dovrane/check/input_check.h"
#include "dovrane/forms/input_forms.h"
#include "platform/db/database.h"
#include "support/damaged_row.h"
#include "support/pipe_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include <cmath>
#include <functional>
#include <limits>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace dovrane::testing {
namespace {

struct BatchRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

BatchRun Batch(const QStringList& args)
{
    QProcess p;
    p.start(BinPath(QStringLiteral("dovrane-batch")), args);
    p.waitForFinished(180000);
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

bool NamesAWindow(const QString& line)
{
    return line.contains(QStringLiteral("の入力：")) || line.startsWith(QStringLiteral("ｵﾌﾟｼｮﾝ："));
}

// The window a refusal names: the text before "：" on its first line.
QString NamedWindow(const QString& err)
{
    for (const QString& line : err.split(u'\n'))
        if (NamesAWindow(line))
            return line.section(QStringLiteral("："), 0, 0);
    return {};
}

using Damage = std::function<void(const QString& path)>;

Damage Sql(const char* sql)
{
    return [sql](const QString& path) {
        platform::Database db = platform::Database::Open(path, QString::fromLatin1(kDefaultDataFilePassword),
                                                         platform::Database::Exclusive);
        db.ExecuteScript(QString::fromUtf8(sql));
    };
}

// Overwrites bytes in the middle of the page that holds a table's rows.
Damage DamagePageOf(const char* table)
{
    return [table](const QString& path) {
        qint64 page = 0;
        qint64 pageSize = 0;
        {
            platform::Database db = platform::Database::Open(path, QString::fromLatin1(kDefaultDataFilePassword),
                                                             platform::Database::ReadOnly);
            page = db.QueryValue(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?1"),
                                 {QString::fromUtf8(table)})
                       .toLongLong();
            pageSize = db.QueryValue(QStringLiteral("PRAGMA page_size"), {}).toLongLong();
        }
        ASSERT_GT(page, 1);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek((page - 1) * pageSize + 300);
        f.write(QByteArray(64, '\x5a'));
    };
}

// Bends the cell pointer of a table's first row inside the encryption.
Damage DamageRowOf(const char* table)
{
    return [table](const QString& path) {
        suite_testing::DamageRowInside(path, QString::fromLatin1(kDefaultDataFilePassword), QString::fromUtf8(table));
    };
}

// The shell answers a question as its default would and counts the runs its check lets through.
class CountingTools : public ToolWindows {
public:
    bool ShowCalcWindow(frmMain&) override
    {
        ++runs;
        return false;
    }
    void ShowOptions(frmMain&) override {}
    int runs = 0;
};

enum class Stage { None, Open, Check, Run };

class BatchHostileInputTest : public ShellFixture {
protected:
    // What the program does with the file: refused at open (the message shown), refused by the check
    // before the calculation (the window named), or calculated.
    struct ShellVerdict {
        Stage stage = Stage::None;
        QString text;
    };
    ShellVerdict OpenAndCheckAsTheProgram(const QString& path)
    {
        prompts.clear();
        answers.clear();
        for (int i = 0; i < 8; ++i)
            answers << common::kMsgYes;
        ShellServices services;
        services.forms = &realForms;
        services.tools = &countingTools;
        countingTools.runs = 0;
        main.reset();
        project =
            std::make_unique<Project>(QString::fromLatin1(kDefaultDataFilePassword), QStringLiteral("山田"), *temp);
        main = std::make_unique<frmMain>(*project, *settings, *temp, programFolder, Answering(services));
        main->Form_Load(path);
        if (!project->IsOpen())
            return {Stage::Open, prompts.join(u'\n')};
        const QStringList openNotes = prompts;
        main->mnuToolCalculate_Click();
        ShellVerdict v;
        if (countingTools.runs > 0) {
            v.stage = Stage::None;
        } else {
            // Refused on the stored tables the message names the window; refused by a window, that window
            // is the active one, shown again with its tip.
            const QString shown = prompts.mid(openNotes.size()).join(u'\n');
            common::InputFormBase* active = main->ActiveInputForm();
            v = {Stage::Check, !NamedWindow(shown).isEmpty() ? NamedWindow(shown)
                               : active                      ? active->windowTitle()
                                                             : QString()};
        }
        main.reset();
        return v;
    }

    InputForms realForms;
    CountingTools countingTools;
};

TEST_F(BatchHostileInputTest, EachInputGivesItsStatusAndMessageThroughBothCommandsAndTheProgram)
{
    enum Exit { kOk = 0, kRefusedFile = 2, kRefusedProject = 4 };
    const struct Case {
        const char* name;
        Damage damage;
        int exit;
        Stage stage;
        const char* message;  // a part of what both commands print (and the program shows, when refused at open)
        const char* example = "braced_sheet_pile.qd2";
    } cases[] = {
        {"read-only input", [](const QString& path) { QFile::setPermissions(path, QFile::ReadOwner); }, kOk,
         Stage::None, ""},
        {"damaged soil page", DamagePageOf("土層データ"), kRefusedFile, Stage::Open, "として読み込めません。"},
        {"damaged strut page", DamagePageOf("切梁位置データ"), kRefusedFile, Stage::Open, "として読み込めません。"},
        {"damaged stability page", DamagePageOf("安定条件データ"), kRefusedFile, Stage::Open, "として読み込めません。"},
        {"damaged member page", DamagePageOf("部材データ"), kRefusedFile, Stage::Open, "として読み込めません。"},
        // A row whose page decrypts but whose cell pointer is bent reads back as Nulls: refused at open too.
        {"damaged stability row", DamageRowOf("安定条件データ"), kRefusedFile, Stage::Open, "として読み込めません。"},
        {"damaged support row", DamageRowOf("支保工データ"), kRefusedFile, Stage::Open, "として読み込めません。"},
        {"not a data file",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(4096, 'x'));
         },
         kRefusedFile, Stage::Open, "は山留データとして読み込めません。"},
        {"keyed with another password",
         [](const QString& path) {
             QFile::remove(path);
             platform::Database db = platform::Database::Open(
                 path, QStringLiteral("ANOTHER9"), platform::Database::Create | platform::Database::Exclusive);
             db.ExecuteScript(QStringLiteral("CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1);"));
         },
         kRefusedFile, Stage::Open, "パスワードが正しくありません。"},
        {"method 9", Sql("UPDATE \"初期データ\" SET Type = 9"), kRefusedFile, Stage::Open,
         "表「初期データ」の項目 Type の値（9）は読み込めません。"},
        {"standard 7", Sql("UPDATE \"初期データ\" SET KIJUN = 7"), kRefusedFile, Stage::Open,
         "表「初期データ」の項目 KIJUN の値（7）は読み込めません。"},
        {"surcharge kind 5", Sql("UPDATE \"構造条件データ\" SET JousaiType = 5"), kRefusedFile, Stage::Open,
         "表「構造条件データ」の項目 JousaiType の値（5）は読み込めません。"},
        // 0 is refused where it has no reading: an SMW wall calculates with its auger fields.
        {"surcharge kind 0", Sql("UPDATE \"構造条件データ\" SET JousaiType = 0"), kRefusedFile, Stage::Open,
         "表「構造条件データ」の項目 JousaiType の値（0）は読み込めません。"},
        {"SMW core placement 0", Sql("UPDATE \"矢板諸元データ\" SET SMWWari = 0"), kRefusedFile, Stage::Open,
         "表「矢板諸元データ」の項目 SMWWari の値（0）は読み込めません。", "braced_smw.qd2"},
        {"ground class 3", Sql("UPDATE \"矢板諸元データ\" SET DrJbn = 3"), kRefusedFile, Stage::Open,
         "表「矢板諸元データ」の項目 DrJbn の値（3）は読み込めません。"},
        {"empty option table", Sql("DELETE FROM \"オプション設定\""), kRefusedFile, Stage::Open,
         "表「オプション設定」にデータがありません。"},
        {"wale span empty", Sql("UPDATE \"支保工データ\" SET HrL1 = NULL"), kRefusedProject, Stage::Check,
         "支保工条件の入力：腹起し Case1 支間距離 L\n数値が入力されていません。"},
        {"strut span infinite", Sql("UPDATE \"支保工データ\" SET KrLi1 = 9e999"), kRefusedProject, Stage::Check,
         "支保工条件の入力：切梁 Case1 切梁支間長さ Ｌi\n"},
        {"brace length empty", Sql("UPDATE \"支保工データ\" SET HiL = NULL"), kRefusedProject, Stage::Check,
         "支保工条件の入力：火打ち 火打長 Ｌ\n数値が入力されていません。"},
        {"strut depth negative", Sql("UPDATE \"切梁位置データ\" SET Depth = -1 WHERE rowid = 1"), kRefusedProject,
         Stage::Check, "切梁位置の入力：1段目 切梁位置"},
        {"strut depth 0", Sql("UPDATE \"切梁位置データ\" SET Depth = 0 WHERE rowid = 1"), kRefusedProject, Stage::Check,
         "切梁位置の入力：1段目 切梁位置"},
        {"strut depths descending", Sql("UPDATE \"切梁位置データ\" SET Depth = 5 WHERE rowid = 1"), kRefusedProject,
         Stage::Check, "切梁位置の入力：2段目 間隔"},
        {"strut row repeated", Sql("INSERT INTO \"切梁位置データ\" (Depth, Space) VALUES (3.8, 0.5)"), kRefusedProject,
         Stage::Check, "切梁位置の入力：3段目 間隔"},
        {"nine strut levels",
         Sql("DELETE FROM \"切梁位置データ\"; INSERT INTO \"切梁位置データ\" (Depth, Space) VALUES (0.5, 0.1), "
             "(1, 0.1), (1.5, 0.1), (2, 0.1), (2.5, 0.1), (3, 0.1), (3.5, 0.1), (4, 0.1), (4.5, 0.1)"),
         kRefusedProject, Stage::Check, "切梁位置の入力：9段目\n切梁は8段までしか入力できません。"},
        {"minimum embedment 1000 m",
         Sql("UPDATE \"構造条件データ\" SET MinNeire = 1000; "
             "UPDATE \"オプション設定\" SET NirInp = 1"),
         kRefusedProject, Stage::Check, "構造載荷条件の入力：最小根入れ長 ℓmin\n数値の許容範囲を外れています。"},
        // Without the option the box is hidden, but a stored minimum is still calculated with.
        {"minimum embedment 1000 m, option off",
         Sql("UPDATE \"構造条件データ\" SET MinNeire = 1000; "
             "UPDATE \"オプション設定\" SET NirInp = 0"),
         kRefusedProject, Stage::Check, "構造載荷条件の入力：最小根入れ長 ℓmin\n数値の許容範囲を外れています。"},
        {"heaving factor 1e308", Sql("UPDATE \"安定条件データ\" SET HvFs = 1e308"), kRefusedProject, Stage::Check,
         "安定条件の入力：ヒービング 安全率 Ｆs\n数値の許容範囲を外れています。"},
        {"cohesion 1e308", Sql("UPDATE \"土層データ\" SET SAdhesive = 1e308 WHERE rowid = 3"), kRefusedProject,
         Stage::Check, "土層条件の入力：主働側 3 行目 粘着力Ｃ\n数値の許容範囲を外れています。"},
        {"thickness 1e308", Sql("UPDATE \"土層データ\" SET Thickness = 1e308 WHERE rowid = 3"), kRefusedProject,
         Stage::Check, "土層条件の入力：主働側 3 行目 層厚\n数値の許容範囲を外れています。"},
        // Their sum is beyond any number: no depth, and the first of them named.
        {"every thickness 1e308", Sql("UPDATE \"土層データ\" SET Thickness = 1e308"), kRefusedProject, Stage::Check,
         "土層条件の入力：主働側 1 行目 層厚\n数値の許容範囲を外れています。"},
        {"every self-supporting thickness 1e308", Sql("UPDATE \"土層データ\" SET Thickness = 1e308"), kRefusedProject,
         Stage::Check, "土層条件の入力：主働側 1 行目 層厚\n数値の許容範囲を外れています。", "self_supporting.qd2"},
        {"self-supporting thickness 1e308", Sql("UPDATE \"土層データ\" SET Thickness = 1e308 WHERE rowid = 2"),
         kRefusedProject, Stage::Check, "土層条件の入力：主働側 2 行目 層厚\n数値の許容範囲を外れています。",
         "self_supporting.qd2"},
        {"friction angle 90", Sql("UPDATE \"土層データ\" SET SfrictAng = 90 WHERE rowid = 2"), kRefusedProject,
         Stage::Check, "土層条件の入力：主働側 2 行目 内部摩擦角φ\n数値の許容範囲を外れています。"},
        {"friction angle -30", Sql("UPDATE \"土層データ\" SET SfrictAng = -30 WHERE rowid = 2"), kRefusedProject,
         Stage::Check, "土層条件の入力：主働側 2 行目 内部摩擦角φ"},
        {"layer thickness empty", Sql("UPDATE \"土層データ\" SET Thickness = NULL WHERE rowid = 2"), kRefusedProject,
         Stage::Check, "土層条件の入力：主働側 2 行目 層厚"},
        {"1000 soil layers",
         Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 997) "
             "INSERT INTO \"土層データ\" SELECT t.* FROM \"土層データ\" t, n WHERE t.rowid = 3"),
         kRefusedProject, Stage::Check, "土層条件の入力：16 行目\n土層は15層までしか入力できません。"},
        {"no soil layers", Sql("DELETE FROM \"土層データ\""), kRefusedProject, Stage::Check,
         "土層条件の入力：主働側 1 行目 層厚\nデータが入力されていません。"},
        {"excavation below the soil", Sql("UPDATE \"構造条件データ\" SET Depth = 17.5"), kRefusedProject, Stage::Check,
         "土層条件の入力：主働側 3 行目 層深さ\n床付けより下の土層データが\n有りません。"},
        // The check passes it and the program runs it; the run ends with fatal messages, a failed run.
        {"no passive resistance", Sql("UPDATE \"土層データ\" SET JfrictAng = 0, JAdhesive = 0 WHERE rowid = 3"),
         kRefusedProject, Stage::None, "致命的ｴﾗｰ ： 2段目切梁の釣合計算で土層が不足します。"},
        // The member window lists only the members of its category: one the member database lacks, or one of
        // another family, is no chosen member.
        {"member not in the database", Sql("UPDATE \"部材データ\" SET DdSelNmb = '19999 '"), kRefusedProject,
         Stage::Check, "部材選択の入力：鋼　矢　板\n選択された部材が有りません"},
        {"member of another family", Sql("UPDATE \"部材データ\" SET DdSelNmb = '20014;abc '"), kRefusedProject,
         Stage::Check, "部材選択の入力：鋼　矢　板\n選択された部材が有りません"},
        {"lease strut that only the new-steel list has",
         Sql("UPDATE \"部材データ\" SET KrBuzai = 2, KrSelNmb = '20003 '"), kRefusedProject, Stage::Check,
         "部材選択の入力：切梁\n選択された部材が有りません"},
        // The wall window asks about stepwise displacements with Kh typed in only when the user has just made
        // that combination; stored, it was accepted when it was stored and is calculated without a question.
        {"stepwise displacement with Kh typed in",
         Sql("UPDATE \"矢板諸元データ\" SET ChikHeni = 1, KhKind = 1, Kh = 30000"), kOk, Stage::None, ""},
        // An apparent earth-pressure coefficient of 0 designs for no earth pressure where a layer calls for it.
        {"sand coefficient 0 under the civil engineers' standard",
         Sql("UPDATE \"初期データ\" SET KIJUN = 4; UPDATE \"矢板諸元データ\" SET DbK0 = 0"), kRefusedProject,
         Stage::Check, "矢板諸元の入力：見掛け土圧係数 Ｋ 砂\n数値の許容範囲を外れています。", "braced_smw.qd2"},
        {"soft clay coefficient 0 with no soft clay",
         Sql("UPDATE \"初期データ\" SET KIJUN = 4; UPDATE \"矢板諸元データ\" SET DbK2 = 0"), kOk, Stage::None, "",
         "braced_smw.qd2"},
        {"sand coefficient 0 under another standard", Sql("UPDATE \"矢板諸元データ\" SET DbK0 = 0"), kOk, Stage::None,
         ""},
        // The unit weights follow the conversion factor: only 0 (no old units) or gravity on earth is taken.
        {"conversion factor 9.08", Sql("UPDATE \"オプション設定\" SET SICnvrt = 9.08"), kRefusedProject, Stage::Check,
         "ｵﾌﾟｼｮﾝ：換算係数\n換算係数が許容範囲を外れています。"},
        {"conversion factor 0", Sql("UPDATE \"オプション設定\" SET SICnvrt = 0"), kOk, Stage::None, ""},
        // 0 where the template stores it reads as the first choice, as the window shows it.
        {"ground class 0", Sql("UPDATE \"矢板諸元データ\" SET DrJbn = 0"), kOk, Stage::None, ""},
        {"standard 0", Sql("UPDATE \"初期データ\" SET KIJUN = 0"), kOk, Stage::None, ""},
        // A Kh method other than the two reads as Kh typed in, which this file leaves empty.
        {"Kh method 0", Sql("UPDATE \"矢板諸元データ\" SET KhKind = 0"), kRefusedProject, Stage::Check,
         "矢板諸元の入力：地盤反力係数 Kh\n数値が入力されていません。"},
        // A sheet-pile wall's auger fields are written only with an auger chosen: 0 there is as good as Null.
        {"auger fields 0 on sheet piles",
         Sql("UPDATE \"矢板諸元データ\" SET SMWSakkouKei = 0, SMWWari = 0, SMWJiban = 0, SMWSounyu = 0"), kOk,
         Stage::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseDir(dir.filePath(QStringLiteral("case-XXXXXX")));
        const QString input = caseDir.filePath(QStringLiteral("input.qd2"));
        ASSERT_TRUE(QFile::copy(BinPath(QStringLiteral("examples/") + QString::fromLatin1(c.example)), input));
        QFile::setPermissions(input, QFile::ReadOwner | QFile::WriteOwner);
        c.damage(input);
        QFile before(input);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        const QByteArray original = before.readAll();
        before.close();

        const BatchRun calc = Batch({QStringLiteral("calc"), input});
        const QString pdf = caseDir.filePath(QStringLiteral("report.pdf"));
        const QString dump = caseDir.filePath(QStringLiteral("report.txt"));
        const BatchRun report =
            Batch({QStringLiteral("report"), input, QStringLiteral("--pdf"), pdf, QStringLiteral("--dump"), dump});
        EXPECT_EQ(calc.exitCode, c.exit) << calc.err.toStdString();
        EXPECT_EQ(report.exitCode, c.exit) << report.err.toStdString();
        EXPECT_TRUE(calc.err.contains(QString::fromUtf8(c.message))) << calc.err.toStdString();
        EXPECT_TRUE(report.err.contains(QString::fromUtf8(c.message))) << report.err.toStdString();
        EXPECT_FALSE(calc.err.contains(QStringLiteral("session-"))) << "the private copy is never named";
        EXPECT_EQ(QFile::exists(pdf), c.exit == kOk);
        EXPECT_FALSE(calc.out.contains("null")) << "no number that is none reaches the results";
        if (c.exit == kOk) {
            QFile text(dump);
            ASSERT_TRUE(text.open(QIODevice::ReadOnly));
            const QByteArray printed = text.readAll();
            EXPECT_FALSE(printed.contains("nan") || printed.contains("inf")) << "nor the report";
        }

        const ShellVerdict shell = OpenAndCheckAsTheProgram(input);
        EXPECT_EQ(shell.stage, c.stage) << shell.text.toStdString();
        EXPECT_FALSE(prompts.join(u'\n').contains(QStringLiteral("変位の逐次計算")))
            << "the check never asks about what is stored";
        if (c.stage == Stage::Open) {
            const QString firstLine = QString::fromUtf8(c.message).section(u'\n', 0, 0);
            EXPECT_TRUE(shell.text.contains(firstLine)) << shell.text.toStdString();
        }
        if (c.stage == Stage::Check) {
            // The window the program names is the one the batch names.
            EXPECT_EQ(shell.text, NamedWindow(calc.err)) << calc.err.toStdString();
        }

        QFile after(input);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), original) << "the input never changes";
    }
}

TEST(BatchResultGuardTest, TheFirstNumberThatIsNoneIsFoundWhereverItIs)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FirstNonFiniteValue(QJsonObject{{QStringLiteral("a"), 1.5}, {QStringLiteral("b"), QJsonArray{1, 2}}}),
              QString());
    EXPECT_EQ(FirstNonFiniteValue(QJsonObject{{QStringLiteral("Moment"), QJsonArray{1.0, 2.0, nan}}}),
              QStringLiteral("Moment[2]"));
    EXPECT_EQ(FirstNonFiniteValue(QJsonObject{
                  {QStringLiteral("Results"),
                   QJsonObject{{QStringLiteral("Stages"), QJsonArray{QJsonObject{{QStringLiteral("Delta"), -inf}}}}}}}),
              QStringLiteral("Results.Stages[0].Delta"));
}

// A path longer than the database engine takes is read through the private copy.
TEST(BatchLongPathTest, BothBatchToolsCalculateAFileWhosePathIsLong)
{
    QTemporaryDir dir;
    QString folder = dir.path();
    while (QFile::encodeName(folder).size() < 520)
        folder += QStringLiteral("/山留め計算の長いフォルダ名");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& [program, example] :
         {std::pair{"dovrane-batch", "braced_sheet_pile.qd2"}, std::pair{"halvren-batch", "circle.hvd"}}) {
        const QString path = folder + u'/' + QLatin1String(example);
        ASSERT_TRUE(QFile::copy(BinPath(QStringLiteral("examples/") + QLatin1String(example)), path));
        QProcess p;
        p.start(BinPath(QLatin1String(program)), {QStringLiteral("calc"), path});
        p.waitForFinished(180000);
        EXPECT_EQ(p.exitCode(), 0) << program << p.readAllStandardError().toStdString();
    }
}

mode_t NodeType(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// An output named as a device or a pipe is written through it and stays what it was: it never becomes a
// file. New outputs take their mode from the umask.
TEST(BatchOutputNodeTest, OutputsGoThroughDevicesAndPipesOfBothProgramsAndNewFilesFollowTheUmask)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("results.pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    suite_testing::PipeReader reader(fifo);
    const BatchRun saved =
        Batch({QStringLiteral("calc"), suite_testing::ExampleCopy(QStringLiteral("braced_sheet_pile.qd2")),
               QStringLiteral("--save-results"), fifo});
    const QByteArray piped = reader.Received();
    EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    EXPECT_TRUE(piped.size() > 4096) << "the saved project went through the pipe";
    EXPECT_EQ(NodeType(fifo), mode_t(S_IFIFO));

    // Only a privileged user may make a device node; the node in the temporary folder is then used too.
    QString device = QStringLiteral("/dev/zero");
    const QString made = dir.filePath(QStringLiteral("null-device"));
    if (::mknod(QFile::encodeName(made).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        device = made;
    const mode_t before = ::umask(022);
    const QString docx = dir.filePath(QStringLiteral("report.docx"));
    const BatchRun report =
        Batch({QStringLiteral("report"), suite_testing::ExampleCopy(QStringLiteral("braced_sheet_pile.qd2")),
               QStringLiteral("--pdf"), QStringLiteral("/dev/null"), QStringLiteral("--dump"), device,
               QStringLiteral("--docx"), docx});
    EXPECT_EQ(report.exitCode, 0) << report.err.toStdString();
    QProcess halvren;
    halvren.start(BinPath(QStringLiteral("halvren-batch")),
                  {QStringLiteral("report"), suite_testing::ExampleCopy(QStringLiteral("circle.hvd")),
                   QStringLiteral("--pdf"), QStringLiteral("/dev/null")});
    halvren.waitForFinished(180000);
    ::umask(before);
    EXPECT_EQ(halvren.exitCode(), 0) << halvren.readAllStandardError().toStdString();
    for (const QString& node : {QStringLiteral("/dev/null"), device})
        EXPECT_EQ(NodeType(node), mode_t(S_IFCHR)) << node.toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(docx).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

}  // namespace
}  // namespace dovrane::testing
