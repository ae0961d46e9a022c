// Damaged and hostile inputs, each through the batch tool's two commands and through the program's own
// open: the exit status and the message each gives. calc and report refuse exactly the same projects;
// draw and the program's 作図開始 refuse the same drawings, naming the part.

#include "halvren/app/plot_window_services.h"
#include "halvren/app/shell_fixture.h"
#include "halvren/data/data_file.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "platform/db/database.h"
#include "platform/files/atomic_file.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/window_services.h"
#include "support/batch_run.h"
#include "support/damaged_row.h"
#include "support/program_folder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using suite_testing::BatchRun;
using suite_testing::ExampleCopy;

BatchRun Batch(const QStringList& args)
{
    return suite_testing::RunBuilt(QStringLiteral("halvren-batch"), args);
}

QString Password()
{
    return QString::fromLatin1(halvren::kDefaultDataFilePassword);
}

using Damage = std::function<void(const QString& path)>;

// Returns a step that runs the script on a file later, when its case is reached. The closure keeps
// the pointer and not the text, so sql must outlive it, as a string literal does. The database
// object is local to the call and gone before the commands open the file.
Damage Sql(const char* sql)
{
    return [sql](const QString& path) {
        platform::Database db = platform::Database::Open(path, Password(), platform::Database::Exclusive);
        db.ExecuteScript(QString::fromUtf8(sql));
    };
}

// Works like Sql and keeps both pointers in the same way. The table name may be Japanese and is
// read as UTF-8; the column name is read as Latin-1, so it should be plain ASCII.
Damage DropColumn(const char* table, const char* column)
{
    return [table, column](const QString& path) {
        platform::Database db = platform::Database::Open(path, Password(), platform::Database::Exclusive);
        db.DropColumn(QString::fromUtf8(table), QString::fromLatin1(column));
    };
}

// Overwrites bytes in the middle of the page that holds a table's rows.
Damage DamagePageOf(const char* table)
{
    return [table](const QString& path) {
        qint64 page = 0;
        {
            // Only looks up the page number. The inner scope ends the use of the database before
            // the file is changed as raw bytes.
            platform::Database db = platform::Database::Open(path, Password(), platform::Database::ReadOnly);
            page = db.QueryValue(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?1"),
                                 {QString::fromUtf8(table)})
                       .toLongLong();
        }
        // Page 1 of an SQLite file holds its header and schema, and 0 would mean that the table
        // was not found. A failed ASSERT leaves only this lambda; the test goes on with the
        // failure recorded.
        ASSERT_GT(page, 1);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        constexpr qint64 kPageSize = 1024;
        // Pages count from 1, so page 5 starts at 4 * 1024 = 4096 and the write begins at 4396.
        // The 64 bytes cover offsets 300 to 363 of the page, past the header at its start and
        // inside its 1024 bytes.
        f.seek((page - 1) * kPageSize + 300);
        f.write(QByteArray(64, '\x5a'));
    };
}

// A copy of an example that the test may change: input.hvd in folder.
QString InputCopy(const QTemporaryDir& folder, const char* example)
{
    const QString input = folder.filePath(QStringLiteral("input.hvd"));
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(QFile::copy(QStringLiteral(SUITE_BIN_DIR "/examples/") + QLatin1String(example), input));
    QFile::setPermissions(input, QFile::ReadOwner | QFile::WriteOwner);
    return input;
}

QByteArray Contents(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// What the program's own open says: refused (with the message shown) or loaded.
struct Opened {
    bool refused = false;
    QString message;
};

// Goes through three steps: the version check on the file itself, a copy to a working file, and
// the load of that copy. Each may refuse, by its return value or by a VbError, and both ways end
// up in Opened. Other exceptions pass through and fail the test.
Opened OpenAsTheProgramDoes(const QString& path, const QString& workDir)
{
    const suite_testing::ProgramFolder program({halvren::kTableDatabaseFileName});
    halvren::ProgramEnvironment environment(program.programFolder);
    halvren::Project project(environment);
    try {
        QString message;
        if (halvren::CheckDataFileVersion(path, environment.dataFilePassword, message))
            return {true, message};
        const QString working = workDir + QStringLiteral("/working.hvd");
        // Only the copy is loaded, so whatever the load does to its file leaves the input as it
        // was.
        platform::CopyFileAtomically(path, working);
        const QStringList notes = project.LoadDataFile(working);
        return {!notes.isEmpty(), notes.join(u'|')};
    } catch (const platform::VbError& e) {
        // The message can have '|' between its lines where the expected texts have a line feed, as
        // in the one with エラー 3078.
        return {true, halvren::OpenFailureMessage(path, e.number(), e.description()).replace(u'|', u'\n')};
    }
}

// Runs each case through calc, report and the program's open and compares all three with one
// expected status and message. A file that cannot be read is refused by all of them; a project
// with bad values still opens in the program and is refused only by the commands.
TEST(BatchHostileInputTest, EachInputGivesItsStatusAndMessageThroughBothCommandsAndTheOpen)
{
    // The exit statuses that these cases expect: success, bad arguments, a file that cannot be
    // read, a project that loads but has unacceptable values, and an output that cannot be
    // written.
    enum Exit { kOk = 0, kRefusedArguments = 1, kRefusedFile = 2, kRefusedProject = 4, kExportFailed = 5 };
    // Where the report goes: a new file, the input itself, a link to the input, or a folder that
    // does not exist.
    enum class Pdf { Fresh, Input, LinkToInput, InMissingFolder };
    const struct Case {
        const char* name;
        const char* example;
        Damage damage;
        int exit;
        const char* message;  // a part of the message on the error output of both commands
        Pdf pdf = Pdf::Fresh;
        // Needed where only the output is at fault: calc is given no output path and ends with 0,
        // while report ends with 1 or 5.
        int reportExit = -1;          // the report's own status where it differs (its arguments)
        const char* reportNote = "";  // a part of what only the report prints
    } cases[] = {
        {"damaged table page", "oval.hvd", DamagePageOf("荷重データ"), kRefusedFile,
         "はﾗｲﾅｰﾌﾟﾚｰﾄﾃﾞｰﾀとして読み込めません。"},
        {"not a data file", "oval.hvd",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(4096, 'x'));
         },
         kRefusedFile, "はﾗｲﾅｰﾌﾟﾚｰﾄﾃﾞｰﾀとして読み込めません。"},
        // What the save writes must be there: read as zeros, it would shift the drawing without a word.
        {"missing table", "oval.hvd", Sql("DROP TABLE \"初期データ\""), kRefusedFile,
         "を開くことができません。\nエラー 3078: テーブルまたはクエリ '初期データ' が見つかりません。"},
        {"missing bottom margin", "oval.hvd", DropColumn("オプション設定", "PSBtmMgn"), kRefusedFile,
         "を開くことができません。\nエラー 3265: テーブル 'オプション設定' に列 'PSBtmMgn' がありません。"},
        {"row damaged inside its page", "oval.hvd",
         [](const QString& path) {
             suite_testing::DamageRowInside(path, Password(), QStringLiteral("オプション設定"));
         },
         kRefusedFile, "はﾗｲﾅｰﾌﾟﾚｰﾄﾃﾞｰﾀとして読み込めません。"},
        {"read-only input", "circle.hvd",
         [](const QString& path) { QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup); }, kOk, ""},
        {"shape 0", "oval.hvd", Sql("UPDATE \"初期データ\" SET Type = 0"), kRefusedProject,
         "形状が選択されていません。"},
        {"negative unit weight", "oval.hvd", Sql("UPDATE \"荷重データ\" SET Gamma = -18"), kRefusedProject,
         "Gamma の入力値が範囲外です。"},
        {"negative depth", "circle.hvd", Sql("UPDATE \"初期データ\" SET Dpth = -5"), kRefusedProject,
         "Depth の入力値が範囲外です。"},
        {"negative diameter", "circle.hvd", Sql("UPDATE \"初期データ\" SET Tnki = -3"), kRefusedProject,
         "Tankei の入力値が範囲外です。"},
        {"tiny diameter", "circle.hvd", Sql("UPDATE \"初期データ\" SET Tnki = 1e-300"), kRefusedProject,
         "Tankei の入力値が範囲外です。"},
        {"infinite stored value", "circle.hvd", Sql("UPDATE \"初期データ\" SET Tnki = 9e999"), kRefusedFile,
         "表「初期データ」の項目 Tnki の値（inf）は読み込めません。"},
        {"overflowing whole number", "oval.hvd", Sql("UPDATE \"初期データ\" SET NTBr = 70000"), kRefusedFile,
         "表「初期データ」の項目 NTBr の値（70000）は読み込めません。"},
        {"text for a number", "oval.hvd", Sql("UPDATE \"荷重データ\" SET Gamma = 'abc'"), kRefusedFile,
         "表「荷重データ」の項目 Gamma の値（abc）は読み込めません。"},
        {"overflowing version", "oval.hvd", Sql("UPDATE \"制御データ\" SET Version = 1e308"), kRefusedFile,
         "表「制御データ」の項目 Version の値（1e+308）は読み込めません。"},
        {"unknown plate thickness", "circle.hvd",
         Sql("UPDATE \"プレート種別\" SET ptt = 3.3 WHERE rowid = (SELECT max(rowid) FROM \"プレート種別\")"),
         kRefusedProject, "プレート種別 2 行目のプレート厚 3.3 mm は"},
        // The water and earth pressures follow the conversion factor: only 0 (no old units) or gravity on earth.
        {"conversion factor 9.08", "oval.hvd", Sql("UPDATE \"オプション設定\" SET SICnvrt = 9.08"), kRefusedProject,
         "換算係数が許容範囲を外れています。"},
        {"conversion factor -9.8", "oval.hvd", Sql("UPDATE \"オプション設定\" SET SICnvrt = -9.8"), kRefusedProject,
         "換算係数が許容範囲を外れています。"},
        {"conversion factor 0", "oval.hvd", Sql("UPDATE \"オプション設定\" SET SICnvrt = 0"), kOk, ""},
        {"missing header font", "oval.hvd", Sql("UPDATE \"オプション設定\" SET PNFontName = 'HG丸ｺﾞｼｯｸM-PRO'"), kOk, "",
         Pdf::Fresh, -1,
         "ページ番号で指定されているフォント「HG丸ｺﾞｼｯｸM-PRO」は\n現在環境で使用できません。\n「ＭＳ "
         "Ｐゴシック」で印刷します。"},
        {"huge margins", "oval.hvd", Sql("UPDATE \"オプション設定\" SET PRTopMgn = 300, PRLftMgn = 600"), kOk, "",
         Pdf::Fresh, -1,
         "ﾍﾟｰｼﾞ設定の上余白（300）は、数値の許容範囲を外れています。\n 5 ≦ V ≦ 30 \n上余白は 24 で印刷します。"},
        {"output folder missing", "circle.hvd", [](const QString&) {}, kOk, "", Pdf::InMissingFolder, kExportFailed,
         "に出力できません。\nパスが見つかりません。"},
        {"output is the input", "circle.hvd", [](const QString&) {}, kOk, "", Pdf::Input, kRefusedArguments,
         "は入力ファイルと同じです。"},
        {"output is a link to the input", "circle.hvd", [](const QString&) {}, kOk, "", Pdf::LinkToInput,
         kRefusedArguments, "は入力ファイルと同じです。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString input = InputCopy(dir, c.example);
        c.damage(input);
        // Taken after the damage: the comparison at the end is with the damaged file, not with the
        // example.
        const QByteArray original = Contents(input);

        const BatchRun calc = Batch({QStringLiteral("calc"), input});
        QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        if (c.pdf == Pdf::Input)
            pdf = input;
        if (c.pdf == Pdf::LinkToInput) {
            // The link bears another name than the input, so comparing the path strings alone
            // would not reveal that they are one file.
            ASSERT_TRUE(QFile::link(input, pdf));
        }
        if (c.pdf == Pdf::InMissingFolder)
            pdf = dir.filePath(QStringLiteral("無い/report.pdf"));
        const BatchRun report = Batch({QStringLiteral("report"), input, QStringLiteral("--pdf"), pdf});
        // With the output equal to the input, calc must give 0 and report 1; with shape 0, both
        // must give 4.
        const int reportExit = c.reportExit < 0 ? c.exit : c.reportExit;
        EXPECT_EQ(calc.exitCode, c.exit) << calc.err.toStdString();
        EXPECT_EQ(report.exitCode, reportExit) << report.err.toStdString();
        EXPECT_TRUE(calc.err.contains(QString::fromUtf8(c.message))) << calc.err.toStdString();
        EXPECT_TRUE(report.err.contains(QString::fromUtf8(c.message))) << report.err.toStdString();
        EXPECT_TRUE(report.err.contains(QString::fromUtf8(c.reportNote))) << report.err.toStdString();
        // The other kinds are left out because the path then leads to the input, which exists
        // although the report was refused, or into a missing folder.
        if (c.pdf == Pdf::Fresh) {
            EXPECT_EQ(QFile::exists(pdf), reportExit == kOk);
        }

        const Opened opened = OpenAsTheProgramDoes(input, dir.path());
        // Status 4 is no refusal here: a project with a negative depth, for instance, must load
        // without a note.
        EXPECT_EQ(opened.refused, c.exit == kRefusedFile) << opened.message.toStdString();
        if (c.exit == kRefusedFile) {
            EXPECT_TRUE(opened.message.contains(QString::fromUtf8(c.message))) << opened.message.toStdString();
        }

        EXPECT_EQ(Contents(input), original) << "the input never changes";
    }
}

TEST(BatchHostileInputTest, NoCommandWritesOverItsInputOrTwiceToOneFile)
{
    const struct {
        const char* name;
        QStringList options;  // "IN" is the input, "LINK" a link to it
        const char* message;
    } cases[] = {
        {"draw over the input", {"draw", "IN", "--dxf", "IN"}, "は入力ファイルと同じです。"},
        {"check sheet over a link to the input", {"checksheet", "IN", "--xlsx", "LINK"}, "は入力ファイルと同じです。"},
        {"report twice to one file", {"report", "IN", "--pdf", "out", "--docx", "out"}, "が重複しています。"},
        {"draw twice to one file", {"draw", "IN", "--zep", "out", "--png", "out"}, "が重複しています。"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString input = InputCopy(dir, "circle.hvd");
        const QString link = dir.filePath(QStringLiteral("link.hvd"));
        ASSERT_TRUE(QFile::link(input, link));
        QStringList args;
        // Replaces the placeholders with paths in the folder of this case. Both uses of out give
        // the same path, which makes the duplicate; anything else, such as --dxf, passes
        // unchanged.
        for (const QString& option : c.options)
            args << (option == QLatin1String("IN")     ? input
                     : option == QLatin1String("LINK") ? link
                     : option == QLatin1String("out")  ? dir.filePath(QStringLiteral("out"))
                                                       : option);
        const QByteArray original = [&] {
            QFile f(input);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        const BatchRun run = Batch(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        // With one file named twice, even the first of the two writes must not have happened.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out"))));
        QFile after(input);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), original);
    }
}

// Every output that cannot be written says which and why, the report's text dump as well.
TEST(BatchHostileInputTest, AnOutputThatCannotBeWrittenNamesItsPathAndCause)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("input.hvd"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SUITE_BIN_DIR "/examples/circle.hvd"), input));
    const QString missing = dir.filePath(QStringLiteral("無い/r.txt"));
    // The PDF path is good and only the dump goes to the missing folder, so one failed output is
    // enough for status 5.
    const BatchRun run = Batch({QStringLiteral("report"), input, QStringLiteral("--pdf"),
                                dir.filePath(QStringLiteral("r.pdf")), QStringLiteral("--dump"), missing});
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_TRUE(run.err.contains(missing + QStringLiteral(" に出力できません。\nパスが見つかりません。")))
        << run.err.toStdString();
    // A '|' between the parts of a message must have become a line break before it is printed.
    EXPECT_FALSE(run.err.contains(u'|')) << run.err.toStdString();
}

// Parts placed where no sheet reaches, each through halvren-batch draw and the program's 作図開始 from its
// menu: a shown part beyond the bound is refused, named, with nothing written; a hidden part, and the
// frame, which stays at the paper's corner, are not judged.
class BatchPartPlaceTest : public halvren::testing::ShellFixture {
protected:
    // The program's answer: the drawing shown (empty), or the message that refused it.
    QString DrawAsTheProgram(const QString& path)
    {
        prompts.clear();
        // The window was built on the old project, so it must go before the next line replaces
        // that project.
        main.reset();
        project = std::make_unique<halvren::Project>(*env);
        main = std::make_unique<halvren::frmMain>(*env, *project, *settings, *temp, Answering(plotWindows.Register()));
        main->Form_Load();
        main->resize(1100, 760);
        main->show();
        EXPECT_TRUE(main->OpenDataFile(path, false));
        // Drops what the open itself said, so that only messages from drawing remain.
        prompts.clear();
        halvren::frmMain& w = *main;
        // Queues the click for the event loop instead of calling it here, so it runs inside the
        // wait below. With w as the context, it is dropped if the window goes first.
        QTimer::singleShot(0, &w, [&w] { w.Menu(QStringLiteral("mnuToolPlot"))->trigger(); });
        // Ends at the first message or once the drawing is shown, and after 100 rounds at the
        // latest, so a click that leads to neither does not keep the loop going.
        for (int i = 0; i < 100 && prompts.isEmpty() && !w.State().drawingMode; ++i)
            platform::WaitWithEvents(0.02);
        platform::WaitWithEvents(0.05);
        const QString said = prompts.join(u'\n');
        if (w.State().drawingMode) {
            EXPECT_TRUE(said.isEmpty()) << said.toStdString();
            // The same command leaves the drawing mode again, which the check below confirms.
            w.mnuToolPlot_Click();
        }
        EXPECT_FALSE(w.State().drawingMode);
        // The window must not outlive the call: plotWindows, a member of this class, is destroyed
        // before the members of the base fixture.
        main.reset();
        return said;
    }

    halvren::PlotWindowServices plotWindows;
};

TEST_F(BatchPartPlaceTest, AShownPartTooFarFromThePaperIsRefusedNamedByBothAndNothingIsWritten)
{
    const struct Case {
        const char* name;
        const char* sql;
        const char* message;  // empty: drawn
    } cases[] = {
        {"plan 1e12 mm away", "UPDATE 作図位置 SET XOgn = 1e12 WHERE rowid = 3", "平面図 の作図位置（1000000000000,"},
        {"title 1e308 mm up", "UPDATE 作図位置 SET YOgn = 1e308 WHERE rowid = 2", "タイトル の作図位置"},
        {"member table 10,001 mm right", "UPDATE 作図位置 SET XOgn = 10001 WHERE rowid = 8", "部材表 の作図位置"},
        {"section diagram just beyond ten metres left", "UPDATE 作図位置 SET XOgn = -10000.5 WHERE rowid = 6",
         "ｾｸｼｮﾝ図 の作図位置"},
        {"second section ten metres down", "UPDATE 作図位置 SET YOgn = -10000 WHERE rowid = 5", ""},
        {"hidden plan 1e308 mm away", "UPDATE 作図位置 SET flg = 0, XOgn = 1e308 WHERE rowid = 3", ""},
        {"frame row 1e12 mm away", "UPDATE 作図位置 SET XOgn = 1e12, YOgn = -1e12 WHERE rowid = 1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseDir;
        const QString input = InputCopy(caseDir, "oval.hvd");
        Sql(c.sql)(input);
        const QByteArray original = Contents(input);

        const QString message = QString::fromUtf8(c.message);
        const bool drawn = message.isEmpty();
        const QStringList outputs{caseDir.filePath(QStringLiteral("sheet.dxf")),
                                  caseDir.filePath(QStringLiteral("sheet.jpl")),
                                  caseDir.filePath(QStringLiteral("sheet.png"))};
        const BatchRun draw = Batch({QStringLiteral("draw"), input, QStringLiteral("--dxf"), outputs[0],
                                     QStringLiteral("--zep"), outputs[1], QStringLiteral("--png"), outputs[2]});
        EXPECT_EQ(draw.exitCode, drawn ? 0 : 4) << draw.err.toStdString();
        EXPECT_TRUE(draw.err.contains(message)) << draw.err.toStdString();
        // A refusal has to come from the check of the positions, not from a runtime error during
        // drawing, and Qt must not have warned about its painter either.
        EXPECT_FALSE(draw.err.contains(QStringLiteral("エラー"))) << draw.err.toStdString();
        EXPECT_FALSE(draw.err.contains(QStringLiteral("QPainter"))) << draw.err.toStdString();
        for (const QString& output : outputs)
            EXPECT_EQ(QFile::exists(output), drawn) << output.toStdString();
        // Hidden files count too, so a leftover temporary file shows. When drawn, the input and
        // three outputs make 4; when refused, the input alone makes 1.
        EXPECT_EQ(QDir(caseDir.path()).entryList(QDir::Files | QDir::Hidden).size(), drawn ? 4 : 1)
            << "nothing but the outputs, and no file left pending";

        const QString said = DrawAsTheProgram(input);
        EXPECT_EQ(said.isEmpty(), drawn) << said.toStdString();
        EXPECT_TRUE(said.contains(message)) << said.toStdString();
        if (!drawn) {
            EXPECT_TRUE(said.contains(QStringLiteral("作図位置は用紙の隅から ±10000㎜ 以内です。")))
                << said.toStdString();
        }

        EXPECT_EQ(Contents(input), original) << "the input never changes";
    }
}

}  // namespace
