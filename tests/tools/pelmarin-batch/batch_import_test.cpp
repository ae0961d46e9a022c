// The import across the two programs: the earth-retaining batch calculates an example and keeps its
// results, the shaft-drawing batch takes them into a new project.
#include "common/qstring_print.h"
#include "platform/db/database.h"
#include "support/batch_run.h"
#include "support/damaged_row.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using suite_testing::BatchRun;
using suite_testing::BinPath;
using suite_testing::RunBuilt;

// The two programs key their files differently. A helper that opens a file needs the constant of
// the program it belongs to: this one for projects, the next for calculations and their results.
const QString kShaftPassword = QStringLiteral("728PKSZ");
const QString kCalcPassword = QStringLiteral("417QDWK");

// Carries the chain the tests share: Calculated makes a result file, NewProject an empty drawing
// project, Import joins them into a third file, and FirstRow and Rows read the tables of either
// kind. GoogleTest builds a new fixture for each test, so dir is never shared between tests.
class PelmarinBatchImport : public ::testing::Test {
protected:
    // The example calculated with its results kept, in the test's folder.
    QString Calculated(const QString& example)
    {
        // The calculation reads a copy and writes its results to a second file,
        // "<example>_results.qd2". The input named here is thus not the file to import; the
        // returned path is.
        const QString input = suite_testing::CopyOfExample(example + QStringLiteral(".qd2"), QDir(dir.path()));
        const QString out = dir.filePath(example + QStringLiteral("_results.qd2"));
        const BatchRun run = RunBuilt(QStringLiteral("dovrane-batch"),
                                      {QStringLiteral("calc"), input, QStringLiteral("--save-results"), out});
        // The function returns a value, so it cannot stop the test. After a failed calculation the
        // path is still returned and the import that follows will fail as well.
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return out;
    }

    QString NewProject()
    {
        // Every call gives the same path, new.ksd in the test's folder. Two results of this
        // function must therefore not be used as two different projects.
        return suite_testing::CopyOfBuiltFile(BinPath(QStringLiteral("blank.ksdb")), QDir(dir.path()),
                                              QStringLiteral("new.ksd"));
    }

    BatchRun Import(const QString& calc, const QString& project, const QString& out)
    {
        // The order counts: the calculation comes first, then the project that takes it in, and
        // the result goes to a file of its own.
        return RunBuilt(QStringLiteral("pelmarin-batch"),
                        {QStringLiteral("import"), calc, project, QStringLiteral("--out"), out});
    }

    static platform::DbRecord FirstRow(const QString& path, const QString& password, const QString& table)
    {
        platform::Database db = platform::Database::Open(path, password);
        const QList<platform::DbRecord> rows = db.ReadRows(table);
        // value(0) gives an empty record for a table without rows, where at(0) would stop the
        // program. A missing row then shows up as a failed comparison.
        return rows.value(0);
    }

    static QList<platform::DbRecord> Rows(const QString& path, const QString& password, const QString& table)
    {
        // Opens the file anew for each call and closes it on return, so the rows are those on disk
        // at that time and no connection is open when the next program starts.
        platform::Database db = platform::Database::Open(path, password);
        return db.ReadRows(table);
    }

    QTemporaryDir dir;
};

double Number(const platform::DbRecord& r, const char* column)
{
    return r.Value(QString::fromLatin1(column)).toDouble();
}

QString Text(const platform::DbRecord& r, const char* column)
{
    return r.Value(QString::fromLatin1(column)).toString();
}

TEST_F(PelmarinBatchImport, TheExamplesArriveInANewProject)
{
    // The common end of a message; the case puts the name of the member before it.
    const QString stop = QStringLiteral("部材は仮設立坑図では扱えません。");
    // A new project has no width or length yet, and a sheet-pile result gives neither.
    const QString noWidth = QStringLiteral(
        "● 初期データの入力 の項目 4：掘削幅 の入力値が範囲外です。(1 ～ 40) 作図の前に変更して下さい。\n"
        "● 初期データの入力 の項目 5：掘削長 の入力値が範囲外です。(1 ～ 40) 作図の前に変更して下さい。\n");
    const struct {
        const char* example;
        // 1 for the two sheet-pile examples, 2 for the soldier piles, 3 for the SMW wall. It is
        // expected in the project as Yaita and again in the import information as ImpKind.
        int wall;
        const char* sheetPile;
        int levels;        // -1: the template's levels stay
        const char* pile;  // "h b tw tf", or "" for a sheet-pile wall
        int laggingLength;
        int laggingThickness;
        // The whole of standard output, so a hint too many fails the case as much as one that is
        // absent. The import still ends with 0: these are values to change before drawing, not
        // refusals.
        QString printed;
    } cases[] = {
        {"braced_sheet_pile", 1, "Ⅳ", 2, "", 0, 0, noWidth},
        // Its boards are thicker than the drawing takes: imported, and named.
        {"braced_soldier_pile", 2, "", 3, "300 300 100 150", 1350, 240,
         QStringLiteral("● 「計算結果３」の 1 行目の項目 T（横矢板サイズの厚さ 240）は仮設立坑図の範囲 30 ～ 200 "
                        "を外れています。作図の前に変更して下さい。\n") +
             noWidth +
             QStringLiteral("● 部材データの入力 の項目 34：横矢板サイズの幅 の入力値が範囲外です。(100 ～ 1000) "
                            "作図の前に変更して下さい。\n")},
        {"self_supporting", 1, "Ⅱ", -1, "", 0, 0, noWidth},
        // The drawing draws no SMW wall: named as its check names it.
        {"braced_smw", 3, "", 2, "390 300 100 160", 0, 0,
         QStringLiteral("● インポートされた親杭") + stop +
             "\n● 初期データの入力 の項目 3：矢板種別が選択されていません。作図の前に変更して下さい。\n"},
    };
    const QString blank = NewProject();
    // A self-supporting result brings no levels, and the project must then keep those it came
    // with. Their number is read from the blank project, so the test does not depend on what the
    // template holds.
    const int templateLevels = int(Rows(blank, kShaftPassword, QStringLiteral("支保工段データ")).size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        const QString calc = Calculated(QString::fromLatin1(c.example));
        const QString out = dir.filePath(QString::fromLatin1(c.example) + QStringLiteral(".ksd"));
        const BatchRun run = Import(calc, NewProject(), out);
        // Nothing below makes sense without the written project, so the case stops here on a
        // refusal.
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(QString::fromUtf8(run.out), c.printed);

        const platform::DbRecord result = FirstRow(calc, kCalcPassword, QStringLiteral("計算結果１"));
        const platform::DbRecord initial = FirstRow(out, kShaftPassword, QStringLiteral("初期データ"));
        const platform::DbRecord wall = FirstRow(out, kShaftPassword, QStringLiteral("矢板データ"));
        const platform::DbRecord calcInitial = FirstRow(calc, kCalcPassword, QStringLiteral("初期データ"));
        // The calculation's title is trimmed for the comparison: blanks around it are not expected
        // to arrive in the project.
        EXPECT_EQ(Text(initial, "TITL"), Text(calcInitial, "Title").trimmed());
        EXPECT_EQ(Number(initial, "Type"), 1);
        EXPECT_EQ(Number(initial, "Yaita"), c.wall);
        // Depth and embedment must arrive unchanged, so they are compared with the result file and
        // not with numbers written down here.
        EXPECT_EQ(Number(initial, "Dpth"), Number(result, "Depth"));
        EXPECT_EQ(Number(wall, "YtL"), Number(result, "Neire"));
        // The first character decides: a sheet-pile name means that the name is compared, an empty
        // one that the four section measures are.
        if (*c.sheetPile) {
            EXPECT_EQ(Text(wall, "YtNm"), QString::fromUtf8(c.sheetPile));
        } else {
            // arg prints a double such as 300.0 as "300", so four columns can be compared with one
            // text like "300 300 100 150", and a failure shows the whole section at once.
            EXPECT_EQ(QStringLiteral("%1 %2 %3 %4")
                          .arg(Number(wall, "OY_H"))
                          .arg(Number(wall, "OY_B"))
                          .arg(Number(wall, "OY_Wt"))
                          .arg(Number(wall, "OY_FT")),
                      QString::fromLatin1(c.pile));
            EXPECT_EQ(Number(wall, "OySpn"), Number(result, "OySpn"));
        }
        // Both are 0 for walls without lagging. For the soldier piles 240 is stored although the
        // drawing's range ends at 200: the import names the value but does not cut it down.
        EXPECT_EQ(Number(wall, "YkYtL"), c.laggingLength);
        EXPECT_EQ(Number(wall, "YkYtT"), c.laggingThickness);

        const QList<platform::DbRecord> levels = Rows(out, kShaftPassword, QStringLiteral("支保工段データ"));
        // ASSERT, because the loop below indexes the list up to c.levels.
        ASSERT_EQ(levels.size(), c.levels < 0 ? templateLevels : c.levels);
        if (c.levels > 0) {
            const QList<platform::DbRecord> calcLevels = Rows(calc, kCalcPassword, QStringLiteral("計算結果２"));
            for (int i = 0; i < c.levels; ++i) {
                // Compares the first column of each level with the calculated depth, row by row,
                // so the order of the levels is covered too.
                EXPECT_EQ(levels[i].Value(0).toDouble(), Number(calcLevels[i], "DanH")) << "level " << i + 1;
            }
        }

        const platform::DbRecord control = FirstRow(out, kShaftPassword, QStringLiteral("制御データ"));
        // The project keeps the path of the calculation as it was given to the import.
        EXPECT_EQ(Text(control, "ImportFile"), calc);
        EXPECT_EQ(Number(control, "ImpKind"), c.wall);
        // Counts imported levels, not the levels in the project: the self-supporting case keeps
        // those of the template and still stores 0.
        EXPECT_EQ(Number(control, "ImpDansu"), c.levels < 0 ? 0 : c.levels);
        // The value depends on when the test runs, so only its presence can be expected.
        EXPECT_FALSE(Text(control, "InportDate").isEmpty());
    }
}

QByteArray Digest(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    // The digest covers the whole content, so a change of a single byte in an input is noticed.
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST_F(PelmarinBatchImport, RefusalsLeaveEveryFileAsItWas)
{
    const QString calc = Calculated(QStringLiteral("braced_sheet_pile"));
    const QString project = NewProject();
    const QString out = dir.filePath(QStringLiteral("out.ksd"));
    // The example before its calculation: Calculated writes the results to another file, so this
    // copy has none to import.
    const QString plain = suite_testing::CopyOfExample(QStringLiteral("braced_sheet_pile.qd2"), QDir(dir.path()));
    const QString tooMany = dir.filePath(QStringLiteral("too_many.qd2"));
    // The count is damaged in a separate copy, because calc itself has to stay good for the cases
    // that use it and for the digest.
    QFile::copy(calc, tooMany);
    {
        platform::Database db = platform::Database::Open(tooMany, kCalcPassword);
        // Only the stored number of levels is raised; no rows are added to go with it.
        db.Execute(QStringLiteral("UPDATE 計算結果１ SET NDan = 9"));
    }
    const struct {
        const char* name;
        QStringList args;
        // 4 when the calculation was read but cannot be imported, 2 when the paths themselves are
        // at fault: a missing file or an output that is one of the inputs.
        int code;
        QString message;
    } cases[] = {
        {"no results",
         {plain, project, QStringLiteral("--out"), out},
         4,
         QStringLiteral("山留計算の計算結果が登録されていません。")},
        {"nine levels",
         {tooMany, project, QStringLiteral("--out"), out},
         4,
         QStringLiteral("エラーが発生しました。インポートは行えません｡")},
        {"missing file",
         {dir.filePath(QStringLiteral("none")), project, QStringLiteral("--out"), out},
         2,
         QStringLiteral("ファイルが見つかりません。")},
        {"output over the project",
         {calc, project, QStringLiteral("--out"), project},
         2,
         QStringLiteral("入力ファイルと同じです")},
        {"output over the calculation",
         {calc, project, QStringLiteral("--out"), calc},
         2,
         QStringLiteral("入力ファイルと同じです")},
    };
    // Taken once before the loop. No case may change these files, so the same digests hold after
    // each of them.
    const QByteArray calcBefore = Digest(calc);
    const QByteArray projectBefore = Digest(project);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList args{QStringLiteral("import")};
        args += c.args;
        const BatchRun run = RunBuilt(QStringLiteral("pelmarin-batch"), args);
        EXPECT_EQ(run.exitCode, c.code);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        // Also holds for the two cases that name an input as output; there the digests below show
        // that the input was not written over.
        EXPECT_FALSE(QFile::exists(out));
        EXPECT_EQ(Digest(calc), calcBefore);
        EXPECT_EQ(Digest(project), projectBefore);
    }
}

TEST_F(PelmarinBatchImport, ANameWithoutExtensionFindsTheCalculation)
{
    const QString calc = Calculated(QStringLiteral("braced_sheet_pile"));
    const QString base = dir.filePath(QStringLiteral("named"));
    // Only named.qd2 exists; the import is given "named" without the extension.
    QFile::copy(calc, base + QStringLiteral(".qd2"));
    const QString out = dir.filePath(QStringLiteral("named.ksd"));
    const BatchRun run = Import(base, NewProject(), out);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The project must keep the name that was found, extension included, and not the shorter one
    // that was typed.
    EXPECT_EQ(Text(FirstRow(out, kShaftPassword, QStringLiteral("制御データ")), "ImportFile"),
              base + QStringLiteral(".qd2"));
}

// What a killed import left beside its output is cleared by the next import onto it, straight after; the
// user's own hidden file of the shape such files once had stays. An output that is a device is written
// through and named as the user named it.
TEST_F(PelmarinBatchImport, AKilledImportLeavesNothingBehindAndADeviceTakesTheProject)
{
    const QString calc = Calculated(QStringLiteral("braced_sheet_pile"));
    const QString out = dir.filePath(QStringLiteral("imported.ksd"));
    // The name of the output with a dot before it, then a mark with a process id and six
    // characters. The id decides that the writer is gone.
    const QString left =
        dir.filePath(QStringLiteral(".imported.ksd.~vessor-999999999-Ab12Cd"));  // no process has the id
    // Has the same beginning and the same six characters but lacks the mark and the id, so the
    // import must leave it alone.
    const QString users = dir.filePath(QStringLiteral(".imported.ksd.Ab12Cd"));
    for (const QString& path : {left, users}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half a project");
        file.flush();
        // Both files get the same content and the same age of 600 seconds, so only the name can
        // explain why one goes and the other stays. The flush comes first, because writing the
        // buffer later would set the time anew.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime));
    }
    BatchRun r = Import(calc, NewProject(), out);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(left));
    // The pattern begins with a dot, so the written imported.ksd itself is not in the list.
    // Exactly the user's file may be left.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral(".imported.ksd.*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral(".imported.ksd.Ab12Cd")});

    // A device cannot be replaced by a finished file put in its place, so the import has to write
    // into it. The texts looked for below would show an internal name instead of the path given.
    r = Import(calc, NewProject(), QStringLiteral("/dev/null"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("session-"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("&ks"))) << r.err.toStdString();
}

}  // namespace

namespace {

// Hostile earth-retaining result files through the import: every project the import writes passes the
// drawing's check, except for the values it names as needing a change, and every file it refuses leaves
// nothing written and the inputs as they were.
TEST_F(PelmarinBatchImport, HostileResultsAreRefusedOrImportedSoThatTheCheckKnowsNoSurprise)
{
    // Makes an edit out of a script. The inner lambda copies only the pointer, which is enough
    // because the scripts are string literals and live as long as the program.
    const auto sql = [](const char* script) {
        return [=](const QString& path) {
            platform::Database db = platform::Database::Open(path, kCalcPassword);
            db.ExecuteScript(QString::fromUtf8(script));
        };
    };
    // An edit that does nothing, for cases about the calculation as it comes out. The declared
    // type lets it stand in the table beside the lambdas.
    const std::function<void(const QString&)> asCalculated = [](const QString&) {};
    const QString refused = QStringLiteral("エラーが発生しました。インポートは行えません｡");
    // A fault the import named: where the check reports it, and the change a user makes for it.
    struct Named {
        // A part of the check's line. Where one item can fail in several rows it includes the row,
        // as in item 36 with row 2 and then row 3.
        const char* checkItem;
        const char* change;  // SQL on the written project
    };
    const struct Case {
        const char* name;
        const char* example;  // calculated earth-retaining example
        const char* project;  // shaft-drawing example imported into
        std::function<void(const QString&)> edit;
        // 0 or 4. It also decides which stream is searched and whether a written project is
        // examined afterwards.
        int exit;
        QString printed;     // a part of what the import prints (stderr when refused, else stdout)
        // The order is the order in which the check meets the faults. For the soldier piles it is
        // the lagging of 240, changed to 150, then the corner struts of level 2, then those of
        // level 3. For the self-supporting wall the level at 4.500 lies below the limit of 2.700
        // and is moved to 2.5.
        QList<Named> named;  // what the check of the written project refuses, in turn, until it passes
        // The default lets most rows leave it out. Calculation type 3 is stored as it is with 0
        // levels, while design standard 7 is kept and the 2 levels still arrive.
        QList<std::pair<const char*, int>> stored = {};  // import information the written project keeps
    } cases[] = {
        {"sheet pile as calculated", "braced_sheet_pile", "closed_sheet_pile", asCalculated, 0, QString(), {}},
        {"depth -5",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 計算結果１ SET Depth = -5"),
         4,
         QStringLiteral("「計算結果１」の項目 Depth の値 -5 は計算結果として扱えません。"),
         {}},
        {"depth missing",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 計算結果１ SET Depth = NULL"),
         4,
         QStringLiteral("「計算結果１」の項目 Depth の値 0 は"),
         {}},
        {"depth 1e308",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 計算結果１ SET Depth = 1e308"),
         4,
         QStringLiteral("山留計算の入力「床付け深さ H」の範囲は 0.1 ～ 20 です。"),
         {}},
        {"embedment -3",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 計算結果１ SET Neire = -3"),
         4,
         QStringLiteral("「計算結果１」の項目 Neire の値 -3"),
         {}},
        {"level depth -1",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 計算結果２ SET DanH = -1 WHERE rowid = 1"),
         4,
         QStringLiteral("「計算結果２」の 1 行目の項目 DanH の値 -1"),
         {}},
        {"levels rising",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 計算結果２ SET DanH = 99 WHERE rowid = 1"),
         4,
         QStringLiteral("「計算結果２」の 1 行目の項目 DanH の値 99"),
         {}},
        {"wale height 1e9",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 計算結果２ SET HrH = 1e9"),
         4,
         refused,
         {}},
        {"wale height -300",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 計算結果２ SET HrH = -300"),
         4,
         QStringLiteral("「計算結果２」の項目 HrH の値 -300 は扱えません。"),
         {}},
        {"nine levels",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 計算結果１ SET NDan = 9"),
         4,
         refused,
         {}},
        {"level row of Nulls",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 計算結果２ SET DanH = NULL, KasoH = NULL, HrH = NULL, HrB = NULL, HrWt = NULL, Hrft = NULL, "
             "HrN = NULL, Kr1H = NULL, Kr1B = NULL, Kr1Wt = NULL, Kr1ft = NULL, Kr1N = NULL, Kr2H = NULL, "
             "Kr2B = NULL, Kr2Wt = NULL, Kr2ft = NULL, Kr2N = NULL, HiH = NULL, HiB = NULL, HiWt = NULL, "
             "Hift = NULL, HiN = NULL, R = NULL WHERE rowid = 2"),
         4,
         QStringLiteral("「計算結果２」の 2 行目にデータがありません。"),
         {}},
        {"damaged result row",
         "braced_sheet_pile",
         "closed_sheet_pile",
         [](const QString& path) { suite_testing::DamageRowInside(path, kCalcPassword, QStringLiteral("計算結果１")); },
         4,
         refused,
         {}},
        {"failed calculation",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 計算結果１ SET ErrFt = 2, ErrWn = 1"),
         0,
         QStringLiteral("致命的ｴﾗｰ数 2\n警告ｴﾗｰ数 1\n"),
         {}},
        // The project draws corner struts at the vertical struts; the calculation has none, and more levels.
        {"soldier pile as calculated",
         "braced_soldier_pile",
         "closed_soldier_pile",
         asCalculated,
         0,
         QStringLiteral(
             "横矢板サイズの厚さ 240）は仮設立坑図の範囲 30 ～ 200 を外れています。作図の前に変更して下さい。\n"
             "● 2段目の縦切梁火打部材が入力されていません。作図の前に変更して下さい。\n"
             "● 3段目の縦切梁火打部材が入力されていません。作図の前に変更して下さい。\n"),
         {{"項目 35", "UPDATE 矢板データ SET YkYtT = 150"},
          {"項目 36\t行 2\t列 6",
           "UPDATE 支保工段データ SET HT_Tp = 'H', HT_H = 300, HT_B = 300, HT_Wt = 100, HT_FT = 150, HT_Nh = 1 "
           "WHERE rowid = 2"},
          {"項目 36\t行 3\t列 6",
           "UPDATE 支保工段データ SET HT_Tp = 'H', HT_H = 300, HT_B = 300, HT_Wt = 100, HT_FT = 150, HT_Nh = 1 "
           "WHERE rowid = 3"}}},
        // A self-supporting result keeps the project's levels, which now lie below the shallower bottom.
        {"self-supporting as calculated",
         "self_supporting",
         "closed_sheet_pile",
         asCalculated,
         0,
         QStringLiteral("● 2段目（インポート前の段）の位置 4.500：掘削深さを超えています。 Hm≦ 2.700 "
                        "作図の前に変更して下さい。\n"),
         {{"項目 15\t行 2", "UPDATE 支保工段データ SET Depth = 2.5 WHERE rowid = 2"}}},
        {"depth 25",
         "self_supporting",
         "closed_sheet_pile",
         sql("UPDATE 計算結果１ SET Depth = 25"),
         4,
         QStringLiteral("「計算結果１」の項目 Depth の値 25 は計算結果として扱えません。\n"
                        "山留計算の入力「床付け深さ H」の範囲は 0.1 ～ 20 です。"),
         {}},
        // Codes of the calculation: a standard or a type outside the choices is imported as it is, with no
        // label and, for a type other than braced, no levels; a wall kind the drawing has none of is refused.
        {"design standard 7",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 初期データ SET KIJUN = 7"),
         0,
         QString(),
         {},
         {{"ImpKijun", 7}, {"ImpDansu", 2}}},
        {"calculation type 3",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 初期データ SET Type = 3"),
         0,
         QString(),
         {},
         {{"ImpType", 3}, {"ImpDansu", 0}}},
        {"wall kind 9",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 初期データ SET kind = 9"),
         4,
         QStringLiteral("「初期データ」の項目 KIND の値 9 は扱えません（1 ～ 3）。"),
         {}},
        // What the import does not read is not judged.
        {"JousaiType 9",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 構造条件データ SET JousaiType = 9"),
         0,
         QString(),
         {}},
        {"EoType 0",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE オプション設定 SET EoType = 0"),
         0,
         QString(),
         {}},
        {"CalHKind 0",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE オプション設定 SET CalHKind = 0"),
         0,
         QString(),
         {}},
        {"HEAV -1",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 安定条件データ SET HEAV = -1"),
         0,
         QString(),
         {}},
        {"written by a newer version",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 制御データ SET Version = 99999"),
         4,
         QStringLiteral("このデータは、上位バージョンにより登録されています。"),
         {}},
        // A wale no list holds, far beyond the members the window offers: imported, and named.
        {"wale of 32767 mm",
         "braced_sheet_pile",
         "closed_sheet_pile",
         sql("UPDATE 計算結果２ SET HrH = 32767 WHERE rowid = 1"),
         0,
         QStringLiteral("● 1段目腹起しの部材の H 32767 は仮設立坑図の部材の範囲 "),
         {}},
        {"pile spacing 0",
         "braced_soldier_pile",
         "closed_soldier_pile",
         sql("UPDATE 計算結果１ SET OySpn = 0"),
         4,
         QStringLiteral("山留計算の入力「土留め杭ピッチ」の範囲は 0.1 ～ 20 です。"),
         {}},
        {"lagging -1 cm",
         "braced_soldier_pile",
         "closed_soldier_pile",
         sql("UPDATE 計算結果３ SET t = -1"),
         4,
         QStringLiteral("「計算結果３」の 1 行目の項目 T の値 -1 は計算結果として扱えません。"),
         {}},
        {"breadth 1e308",
         "braced_soldier_pile",
         "closed_soldier_pile",
         sql("UPDATE 計算結果１ SET Breadth = 1e308"),
         4,
         QStringLiteral("「計算結果１」の項目 Breadth の値"),
         {}},
    };
    // Each example is calculated only once and its results are kept by name. The cases edit
    // copies, so the calculated file serves the next case unchanged.
    QHash<QString, QString> calculated;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString example = QString::fromLatin1(c.example);
        if (!calculated.contains(example)) {
            calculated.insert(example, Calculated(example));
        }
        const QString calc = dir.filePath(QStringLiteral("hostile.qd2"));
        // QFile::copy refuses to write over an existing file, so the copy of the previous case has
        // to go first.
        QFile::remove(calc);
        ASSERT_TRUE(QFile::copy(calculated[example], calc));
        // The copy takes over the source's permissions; the edit needs to write.
        QFile::setPermissions(calc, QFile::ReadOwner | QFile::WriteOwner);
        c.edit(calc);
        const QString project =
            suite_testing::CopyOfExample(QString::fromLatin1(c.project) + QStringLiteral(".ksd"), QDir(dir.path()));
        const QString out = dir.filePath(QStringLiteral("imported.ksd"));
        // Without this, the project of an earlier accepted case would make a refused import look
        // as if it had written something.
        QFile::remove(out);
        // Taken after the edit, so that only what the import does can change them.
        const QByteArray calcBefore = Digest(calc);
        const QByteArray projectBefore = Digest(project);

        const BatchRun run = Import(calc, project, out);
        EXPECT_EQ(run.exitCode, c.exit) << run.err.toStdString();
        // Refusals are explained on standard error, the hints on an accepted import on standard
        // output.
        const QString printed = c.exit == 0 ? QString::fromUtf8(run.out) : run.err;
        EXPECT_TRUE(printed.contains(c.printed)) << printed.toStdString();
        EXPECT_EQ(Digest(calc), calcBefore);
        EXPECT_EQ(Digest(project), projectBefore);
        EXPECT_EQ(QFile::exists(out), c.exit == 0) << "a refused import writes nothing";
        // A refused import has no project to look into; the remaining steps are for written ones.
        if (c.exit != 0) {
            continue;
        }
        const platform::DbRecord control = FirstRow(out, kShaftPassword, QStringLiteral("制御データ"));
        for (const auto& [column, value] : c.stored) {
            EXPECT_EQ(Number(control, column), value) << column;
        }
        // Goes through the faults the import had named. In each round the check must still refuse
        // the project at the expected item, then the change a user would make is applied, and the
        // next round finds the next fault.
        for (const Named& named : c.named) {
            const BatchRun check = RunBuilt(QStringLiteral("pelmarin-batch"), {QStringLiteral("check"), out});
            EXPECT_EQ(check.exitCode, 4);
            EXPECT_TRUE(QString::fromUtf8(check.out).contains(QString::fromUtf8(named.checkItem)))
                << check.out.toStdString();
            // db ends with the round, so the following check opens a file that is no longer in use
            // here.
            platform::Database db = platform::Database::Open(out, kShaftPassword);
            db.Execute(QString::fromUtf8(named.change));
        }
        // After the listed changes nothing else may be wrong. With an empty list this is the first
        // check, so a fault that the import did not name shows up here.
        const BatchRun check = RunBuilt(QStringLiteral("pelmarin-batch"), {QStringLiteral("check"), out});
        EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();
    }
}

}  // namespace
