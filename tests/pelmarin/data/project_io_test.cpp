/*
 * Checks that a project survives the way from memory to file and back, and that a failed open or
 * save leaves things as they were. Opening a file makes a working copy, loads the records and
 * returns notes on what could not be taken over; saving brings the records into the user's file.
 * Filled() supplies the values for the round trip, while Dump and ControlValue read a file
 * directly, past the project. Failures are expected as VbError, whose number and description are
 * turned into the user's message.
 */
#include "pelmarin_fixture.h"

#include "common/data/data_file.h"
#include "pelmarin/data/option_settings.h"
#include "platform/vb/vb_error.h"
#include "support/damaged_row.h"

#include <QFileInfo>

#include <functional>

namespace pelmarin::testing {
namespace {

// Every stored field with a value of its own; nothing that the loader would mark empty.
ProjectRecords Filled()
{
    ProjectRecords r;
    ShaftDrawingData& s = r.data;
    s.TITL = QStringLiteral("往復 工事");
    s.Type = 1;
    s.Yaita = 2;
    s.Haba = 6.5;
    s.Naga = 12.25;
    s.Dpth = 9.75;
    s.KsCnT = 0.15;
    s.KsIsT = 0.25;
    s.KsIsKd = 2;
    s.TpSpc = -0.2;
    s.GLHig = 15.5;
    s.KiriSpn = 2.5;
    s.TateKiriCount = 4;
    s.TateSpan[1] = 1.5;
    // A blank span, a span of 0 and a text that is no number are three different values and must
    // come back as such.
    s.TateSpan[2] = BlankOrValue::Blank();
    s.TateSpan[3] = 0.0;
    s.TateSpan[4] = BlankOrValue(QStringLiteral("1.2.3"));
    s.YokoKiriCount = 2;
    s.YokoSpan[1] = 0.0;
    s.YokoSpan[2] = 3.125;
    s.DanCount = 8;
    // Most members carry the stage number in a size, so stages stored in the wrong order show up:
    // stage 3 has 203 and 83 in DanHr. Stage 4 alone has a blank depth.
    for (int i = 1; i <= 8; ++i) {
        s.DanDepth[i] = i == 4 ? BlankOrValue::Blank() : BlankOrValue(0.5 * i);
        s.DanHr[i] = Member("H", 200 + i, 201, 80 + i, 120, 1);
        s.DanKrT[i] = Member("H", 300, 300 + i, 100, 150 + i, 2);
        s.DanKrY[i] = Member("H", 350, 350, 120 + i, 190, 1);
        s.DanHiTn[i] = Member("H", 250 + i, 250, 90, 140, 1);
        s.DanHiT[i] = Member("", -999, 0, 0, 0, 0);
        s.DanHiY[i] = Member("H", -1, 0, 0, 0, 1);
    }
    s.KjnPt = 2;
    s.Hiuchi[1] = {true, 1.25, 1.5};
    s.Hiuchi[2] = {false, 0.75, 0.5};
    s.Hiuchi[3] = {true, 2.0, 2.25};
    // Different patterns keep the two rows of flags apart: 0, 3, 6 and 9 are set here, the odd
    // ones in YokoUmu.
    for (int n = 0; n <= 9; ++n) {
        s.TateUmu[n] = n % 3 == 0;
    }
    for (int n = 0; n <= 7; ++n) {
        s.YokoUmu[n] = n % 2 == 1;
    }
    s.YtNm = QStringLiteral("Ⅳw");
    s.YtL = 4.5;
    s.CnrTp = 1;
    s.CnrLU = 5;
    s.CnrRU = 7;
    s.CnrRD = 4;
    s.CnrLD = 1;
    s.ChkF = true;
    s.OY = Member("H", 300, 300, 100, 150, 1);
    s.OySpn = 1.2;
    s.YkYtL = 1100;
    s.YkYtB = 150;
    s.YkYtT = 35;
    s.FkUmu = true;
    s.FkKUType = 1;
    s.FkSizeH = 11.5;
    s.FkSizeV = 7.5;
    s.FkSG_Hoko = 2;
    s.FkCenter = false;
    s.FkShiftH = -0.5;
    s.FkShiftV = 0.75;
    s.FkSG = Member("H", 400, 400, 130, 210, 1);
    s.FkKUH = Member("H", 294, 200, 80, 120, 1);
    s.FkKUC = {150, 75, 65, 100};
    s.FkTUK = Member("", -999, 0, 0, 0, 1);
    s.FkTTZ = {200, 80, 75, 110};
    s.FkAG1 = {100, 75, 70};
    s.FkAG2 = {-999, 0, 0};
    s.FkKUNaga = 2;
    s.FkKsKind = 3;
    s.FkKsW = 1.5;
    s.FkKsCnT = 0.1;
    s.FkKsIsT = 0.2;
    s.FkKsIsKd = 2;
    s.FkKetaCount = 10;
    for (int n = 1; n <= 10; ++n) {
        s.FkKetaSpan[n] = n == 7 ? BlankOrValue::Blank() : BlankOrValue(n % 2 ? 3.0 : 2.0);
        for (int k = 1; k <= kDeckPositions; ++k) {
            // Gives codes from 1 to 250, which fit a byte and are never 0. Row 1 starts with (31 +
            // 7) % 250 + 1 = 39, and row 8 wraps round: 255 % 250 + 1 = 6. Neighbours in a row
            // differ, so a shifted column is noticed.
            s.FkBanShu[n][k] = std::uint8_t((n * 31 + k * 7) % 250 + 1);
        }
    }

    r.options.Color = true;
    r.options.YaitaNoCut = true;
    drawing::DrawingOptionValues& o = r.options.drawing;
    o.DrawingPaper = {QStringLiteral("A2"), 594, 420, 25, 10, 10, 10};
    o.StampH = 45;
    o.StampW = 160;
    o.ScaleMain = 250;
    o.FrameLine = false;
    o.SunpoType = 2;
    // Text heights are stored in tenths, so these have one decimal at most; 0.1 is stored as 1.
    o.MjhMainTitle = 2.5;
    o.MjhSubTitle = 3.5;
    o.MjhBuzai = 0.1;
    o.MjhSunpo = 30;

    for (int n = 1; n <= kPlotPartCount; ++n) {
        // Part 2, for example, gets a set flag, 21 and 40.5.
        r.plotPositions[n] = {n % 2 == 0, 10.5 * n, 20.25 * n};
    }

    ControlData& c = r.control;
    c.LastInputData = QStringLiteral("HeiHari");
    c.ImportFile = QStringLiteral("/home/user/山留/発進立坑.qd2");
    c.InportDate = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    c.ImpTitle = QStringLiteral("発進立坑");
    c.ImpType = 2;
    c.ImpKind = 3;
    c.ImpKijun = 4;
    c.ImpDepth = 7.25;
    c.ImpDansu = 3;
    c.ImpFErr = 1;
    c.ImpWErr = 2;
    c.CalcData = QDateTime(QDate(2025, 12, 24), QTime(18, 30, 0));
    return r;
}

// Every row of every table, as text, one entry per value.
QStringList Dump(const QString& path)
{
    // Opened read-only, so that looking at a file cannot change it. Entries have the form
    // table[row].column=value with rows counted from 1. A null and an empty text both come out
    // with nothing after the equals sign.
    platform::Database db = platform::Database::Open(path, Password(), platform::Database::ReadOnly);
    QStringList out;
    for (const QString& table : db.Tables()) {
        int n = 0;
        for (const platform::DbRecord& r : db.ReadRows(table)) {
            ++n;
            for (int i = 0; i < r.Count(); ++i) {
                out.append(QStringLiteral("%1[%2].%3=%4").arg(table).arg(n).arg(r.Names()[i], r.Value(i).toString()));
            }
        }
    }
    return out;
}

QVariant ControlValue(const QString& path, const char* column)
{
    platform::Database db = platform::Database::Open(path, Password(), platform::Database::ReadOnly);
    return db.ReadRows(common::kControlTable).value(0).Value(QString::fromLatin1(column));
}

using ProjectIo = PelmarinFixture;

TEST_F(ProjectIo, EveryFieldSurvivesSaveAsAndReopen)
{
    project->OpenDataFile(project->CreateNewDataFile(env->TemplatePath()), true);
    // The template provides the tables; the records are replaced as a whole, so that nothing of
    // its contents remains in them.
    project->records = Filled();
    const QString target = dir.filePath(QStringLiteral("round.ksd"));
    project->SaveAs(target);

    // Read by a second Project, so no value can come from the memory of the first.
    Project reopened(*env, *temp);
    const QStringList notes = reopened.OpenDataFile(target, false);
    EXPECT_TRUE(notes.isEmpty()) << notes.join(QLatin1Char('\n')).toStdString();
    ProjectRecords expected = Filled();
    // Saving puts in the program's version number, which Filled() does not set.
    expected.control.Version = ProgramVersionNumber();
    const ProjectRecords& got = reopened.records;
    // These single comparisons come before those of the whole records, as they name the strut or
    // stage that went wrong.
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(got.data.TateSpan[j], expected.data.TateSpan[j]) << "vertical strut " << j;
    }
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(got.data.DanDepth[i], expected.data.DanDepth[i]) << "stage " << i;
        EXPECT_EQ(got.data.DanKrT[i], expected.data.DanKrT[i]) << "stage " << i;
        EXPECT_EQ(got.data.DanHiY[i], expected.data.DanHiY[i]) << "stage " << i;
    }
    EXPECT_EQ(got.data.FkBanShu, expected.data.FkBanShu);
    EXPECT_EQ(got.data.TateUmu, expected.data.TateUmu);
    EXPECT_EQ(got.data.YokoUmu, expected.data.YokoUmu);
    EXPECT_EQ(got.data, expected.data);
    EXPECT_EQ(got.options, expected.options);
    EXPECT_EQ(got.plotPositions, expected.plotPositions);
    EXPECT_EQ(got.control, expected.control);
    EXPECT_EQ(reopened.values.ShapeType, 1);
    EXPECT_EQ(reopened.values.ProjectTitle, expected.data.TITL);
    platform::Database db = platform::Database::Open(target, Password(), platform::Database::ReadOnly);
    // Looks at the stored number itself: 2.5 is kept as 25.
    EXPECT_EQ(db.ReadRows(kOptionTable).value(0).Value(QStringLiteral("MjhMainTitle")).toInt(), 25);
}

TEST_F(ProjectIo, SecondSaveChangesOnlyTheWriteDateAndAuthorIsTheFirstWriter)
{
    project->OpenDataFile(project->CreateNewDataFile(env->TemplatePath()), true);
    project->records = Filled();
    const QString target = dir.filePath(QStringLiteral("twice.ksd"));
    project->SaveAs(target);
    EXPECT_EQ(ControlValue(target, "Author").toString(), env->writer);
    EXPECT_EQ(ControlValue(target, "Writer").toString(), env->writer);
    EXPECT_FALSE(project->IsNewFile());

    // Saving again with nothing changed must leave every value as it was but for the write date.
    // Equal sizes are asserted first, so that the same index can stand for the same entry in both
    // lists.
    const QStringList first = Dump(target);
    project->Save();
    QStringList second = Dump(target);
    ASSERT_EQ(first.size(), second.size());
    for (qsizetype i = 0; i < first.size(); ++i) {
        if (!first[i].contains(QStringLiteral(".WriteDate="))) {
            EXPECT_EQ(second[i], first[i]);
        }
    }

    // A later writer replaces Writer but not Author, which keeps the name from the first save.
    env->writer = QStringLiteral("別会社  佐藤");
    project->Save();
    EXPECT_EQ(ControlValue(target, "Writer").toString(), env->writer);
    EXPECT_EQ(ControlValue(target, "Author").toString(), QStringLiteral("測量設計  山田"));
}

// A case alters a copy of an example by SQL; check then gets the project loaded from it and the
// notes that loading returned.
struct LoaderCase {
    const char* name;
    const char* sql;
    std::function<void(const Project&, const QStringList& notes)> check;
};

TEST_F(ProjectIo, LoaderReadsWhatTheFileHolds)
{
    const LoaderCase cases[] = {
        {"a short TateUmu is padded with set flags", "UPDATE 火打データ SET TateUmu = '10', YokoUmu = NULL;",
         [](const Project& p, const QStringList&) {
             // The two characters give flags 0 and 1; the eight after them count as set, and a
             // NULL sets all eight of YokoUmu.
             EXPECT_TRUE(p.records.data.TateUmu[0]);
             EXPECT_FALSE(p.records.data.TateUmu[1]);
             for (int n = 2; n <= 9; ++n) {
                 EXPECT_TRUE(p.records.data.TateUmu[n]) << n;
             }
             for (int n = 0; n <= 7; ++n) {
                 EXPECT_TRUE(p.records.data.YokoUmu[n]) << n;
             }
         }},
        {"shape 0 is published as the closed shaft", "UPDATE 初期データ SET Type = 0;",
         [](const Project& p, const QStringList&) {
             // The record keeps the stored 0, while the published value becomes 1.
             EXPECT_EQ(p.records.data.Type, 0);
             EXPECT_EQ(p.values.ShapeType, 1);
         }},
        {"deck codes are kept as stored",
         "UPDATE 覆工板種別 SET Ban1 = 5, Ban2 = 105, Ban3 = 0, Ban4 = 7 WHERE rowid = 1;",
         [](const Project& p, const QStringList&) {
             const auto& row = p.records.data.FkBanShu[1];
             EXPECT_EQ(row[1], 5);
             EXPECT_EQ(row[2], 105);
             EXPECT_EQ(row[3], 0);
             EXPECT_EQ(row[4], 7);
         }},
        {"eight drawing parts load seven with a note", "INSERT INTO 作図位置 (flg, XOgn, YOgn) VALUES (1, 99, 99);",
         [](const Project& p, const QStringList& notes) {
             // The record takes seven parts, so the added row must not replace the last one, whose
             // x stays 620 and does not become 99.
             EXPECT_EQ(p.records.plotPositions[7].XOgn, 620);
             EXPECT_TRUE(notes.join(QString()).contains(QStringLiteral("作図位置")))
                 << notes.join(QString()).toStdString();
         }},
        {"zero inputs are marked empty",
         "UPDATE 初期データ SET KsCnT = 0, KsIsT = 0, TpSpc = 0, GLHig = 0, KiriSpn = 0;"
         "UPDATE 火打データ SET Szh1 = 0, SzV3 = 0; UPDATE 覆工データ SET FkKsCnT = 0, FkKsIsT = 0;",
         [](const Project& p, const QStringList&) {
             // All rows are checked, so a flag set by mistake fails as well. Twelve are expected:
             // five for the initial data, five for corner strut sizes and two for the deck.
             for (int row = 1; row <= kRangeRows; ++row) {
                 // the example leaves the kinds 2 and 3 of corner strut without sizes
                 const bool expected = row == 7 || row == 8 || row == 10 || row == 11 || row == 14 || row == 18 ||
                                       row == 21 || row == 22 || row == 24 || row == 25 || row == 54 || row == 55;
                 EXPECT_EQ(p.records.data.EmptyFlags[row], expected) << "row " << row;
             }
         }},
        {"a missing ground level stays not given", "UPDATE 初期データ SET GLHig = NULL;",
         [](const Project& p, const QStringList&) { EXPECT_EQ(p.records.data.GLHig, -999); }},
        {"more rows than the record holds are cut with a note",
         "INSERT INTO 平面縦切梁データ (Span) VALUES (1),(1),(1),(1),(1),(1),(1),(1);"
         "INSERT INTO 支保工段データ (Depth) VALUES (5),(5),(5),(5),(5),(5),(5);"
         "INSERT INTO 覆工主桁間隔 (Span) VALUES (1),(1),(1),(1),(1),(1),(1);",
         [](const Project& p, const QStringList& notes) {
             // The lists stop at their limits of 9, 8 and 10, and each gives one note for its
             // table, however many rows are over.
             EXPECT_EQ(p.records.data.TateKiriCount, 9);
             EXPECT_EQ(p.records.data.DanCount, 8);
             EXPECT_EQ(p.records.data.FkKetaCount, 10);
             EXPECT_EQ(notes.size(), 3) << notes.join(QLatin1Char('\n')).toStdString();
         }},
        {"a value of the wrong kind keeps the field and is noted", "UPDATE 初期データ SET Dpth = 'tief';",
         [](const Project& p, const QStringList& notes) {
             // The new project's depth starts at 0, and the text does not replace it.
             EXPECT_EQ(p.records.data.Dpth, 0);
             EXPECT_EQ(notes.size(), 1);
         }},
        {"a second row of a single-row table is noted as the lists' rows are",
         "INSERT INTO 初期データ (TITL, Dpth) VALUES ('二行目', 99);"
         "INSERT INTO 火打データ (KjnPt) VALUES (2); INSERT INTO 矢板データ (YtL) VALUES (99);",
         [](const Project& p, const QStringList& notes) {
             // Only the first row is used, so the 99 of the second must not appear; each of the
             // three tables has its own note.
             EXPECT_NE(p.records.data.Dpth, 99);
             EXPECT_NE(p.records.data.YtL, 99);
             ASSERT_EQ(notes.size(), 3) << notes.join(QLatin1Char('\n')).toStdString();
             for (const char* table : {"初期データ", "火打データ", "矢板データ"}) {
                 EXPECT_TRUE(notes.contains(QStringLiteral("表「%1」に 2 行ありますが、読み込めるのは 1 行までです。2 "
                                                           "行目以降は読み込まれていません。")
                                                .arg(QString::fromUtf8(table))))
                     << table;
             }
         }},
    };
    for (const LoaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy and a new Project for each case, so that no edit and no value passes to the
        // next.
        const QString path = Example("closed_sheet_pile");
        Execute(path, QString::fromUtf8(c.sql));
        Project p(*env, *temp);
        const QStringList notes = p.OpenDataFile(path, false);
        c.check(p, notes);
    }
}

// A table or column the saver writes, or a row it edits in place, that the file lacks; a row whose page
// decrypts but does not add up. Each refuses the open, naming what is wrong, and the open project stays.
TEST_F(ProjectIo, FilesLackingWhatIsStoredOrDamagedInsideAPageAreRefusedAtOpen)
{
    // These three build the edits for the table below. Each returned function keeps its arguments
    // by value, since it runs after the call that made it has ended.
    const auto drop = [](const char* table, const char* column) {
        return [=](const QString& path) {
            platform::Database db = platform::Database::Open(path, Password());
            db.DropColumn(QString::fromUtf8(table), QString::fromLatin1(column));
        };
    };
    const auto sql = [this](const char* script) {
        return [this, script](const QString& path) { Execute(path, QString::fromUtf8(script)); };
    };
    const auto damage = [](const char* table) {
        return [=](const QString& path) { suite_testing::DamageRowInside(path, Password(), QString::fromUtf8(table)); };
    };
    // A message that begins with a bar is the whole text after the path; the others get two bars
    // in front when compared. Only the lacking kind goes on with an error number and its
    // description.
    const QString lacking = QStringLiteral("を開くことができません。|エラー ");
    const QString damaged = QStringLiteral("||は仮設立坑図データとして読み込めません。");
    const struct {
        // A column lost from the plate or stage table is reported by count, as 29 of 30 or 36 of
        // 37, while for the deck and corner tables the message names the column.
        const char* name;
        std::function<void(const QString&)> edit;
        QString message;  // after the path
    } cases[] = {
        {"stage table", sql("DROP TABLE 支保工段データ;"),
         lacking + QStringLiteral("3078: テーブルまたはクエリ '支保工段データ' が見つかりません。")},
        {"deck table", sql("DROP TABLE 覆工データ;"),
         lacking + QStringLiteral("3078: テーブルまたはクエリ '覆工データ' が見つかりません。")},
        {"initial table", sql("DROP TABLE 初期データ;"),
         lacking + QStringLiteral("3078: テーブルまたはクエリ '初期データ' が見つかりません。")},
        {"deck column", drop("覆工データ", "FkUmu"),
         lacking + QStringLiteral("3265: テーブル '覆工データ' に列 'FkUmu' がありません。")},
        {"corner column", drop("火打データ", "TateUmu"),
         lacking + QStringLiteral("3265: テーブル '火打データ' に列 'TateUmu' がありません。")},
        {"first plate column", drop("覆工板種別", "Ban1"),
         lacking + QStringLiteral("3265: テーブル '覆工板種別' に列が 29 列しかありません（30 列必要です）。")},
        {"stage member column", drop("支保工段データ", "HY_Nh"),
         lacking + QStringLiteral("3265: テーブル '支保工段データ' に列が 36 列しかありません（37 列必要です）。")},
        {"control row", sql("DELETE FROM 制御データ;"),
         lacking + QStringLiteral("3021: 表「制御データ」にデータがありません。")},
        {"option row", sql("DELETE FROM オプション設定;"),
         lacking + QStringLiteral("3021: 表「オプション設定」にデータがありません。")},
        {"damaged deck row", damage("覆工データ"), damaged},
        {"damaged plate row", damage("覆工板種別"), damaged},
    };
    // Another file is open all the while; its records must be the same after every refused open.
    project->OpenDataFile(Example("closed_soldier_pile"), false);
    const ProjectRecords before = project->records;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Example("closed_sheet_pile");
        c.edit(path);
        try {
            project->OpenDataFile(path, false);
            // Reached only if the open did not throw. It records the failure without ending the
            // test, so the later cases still run.
            ADD_FAILURE() << "opened";
        } catch (const platform::VbError& e) {
            const QString message = common::OpenFailureMessage(path, e.number(), kDataFileKind, e.description());
            // The path belongs to this run's folder, so it is cut off before comparing.
            EXPECT_EQ(message.mid(path.size()),
                      c.message.startsWith(u'|') ? c.message : QStringLiteral("||") + c.message);
        }
        EXPECT_EQ(project->records, before);
    }
}

TEST_F(ProjectIo, OlderFileGainsTheStampColumnsAndAnEmptyWallTableGainsItsRow)
{
    const QString path = Example("closed_soldier_pile");
    {
        platform::Database db = platform::Database::Open(path, Password());
        for (const char* column : {"Author", "Writer", "WriteDate", "Note"}) {
            db.DropColumn(common::kControlTable, QString::fromLatin1(column));
        }
        db.ExecuteScript(QStringLiteral("DELETE FROM 矢板データ;"));
    }
    project->OpenDataFile(path, false);
    // The missing columns and the wall row are looked for in the working copy, where opening has
    // added them; the user's file gets its stamps with the save that follows.
    platform::Database db = platform::Database::Open(project->WorkCopyPath(), Password());
    for (const char* column : {"Author", "Writer", "WriteDate", "Note"}) {
        EXPECT_TRUE(db.FindColumn(common::kControlTable, QString::fromLatin1(column))) << column;
    }
    EXPECT_EQ(db.CountRows(QStringLiteral("矢板データ")), 1);
    // Closed first, so this connection does not hold the working copy during the save.
    db.Close();
    project->Save();
    EXPECT_EQ(ControlValue(path, "Writer").toString(), env->writer);
    EXPECT_FALSE(ControlValue(path, "WriteDate").toString().isEmpty());
}

TEST_F(ProjectIo, FewerStagesSavedLeaveExactlyThatManyRows)
{
    const QString path = Example("closed_sheet_pile");
    project->OpenDataFile(path, false);
    project->records.data.DanCount = 5;
    project->Save();
    // The second save has to remove rows 4 and 5 of the first; writing over the first three alone
    // would leave five.
    project->records.data.DanCount = 3;
    project->Save();
    platform::Database db = platform::Database::Open(path, Password(), platform::Database::ReadOnly);
    EXPECT_EQ(db.CountRows(QStringLiteral("支保工段データ")), 3);
}

TEST_F(ProjectIo, FailedOpenLeavesTheOpenProjectAsItWas)
{
    project->OpenDataFile(Example("closed_sheet_pile"), false);
    // A set flag stands for unsaved work, which a failed open must not clear.
    project->flags[kAreaMembers] = true;
    const ProjectRecords before = project->records;
    const QString dataPath = project->DataFilePath();
    const QString workCopy = project->WorkCopyPath();

    const QString damaged = dir.filePath(QStringLiteral("damaged.ksd"));
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4096 bytes of x are no database, so this file exists but cannot be read; the second path in
    // the loop does not exist at all.
    f.write(QByteArray(4096, 'x'));
    f.close();
    for (const QString& path : {damaged, dir.filePath(QStringLiteral("missing.ksd"))}) {
        EXPECT_THROW(project->OpenDataFile(path, false), platform::VbError);
        EXPECT_EQ(project->records, before);
        EXPECT_EQ(project->DataFilePath(), dataPath);
        EXPECT_EQ(project->WorkCopyPath(), workCopy);
        EXPECT_TRUE(QFileInfo::exists(workCopy));
        EXPECT_TRUE(project->flags[kAreaMembers]);
    }
    // The loop has shown that this open throws; here only the wording counts. An unreadable file
    // is said not to load as drawing data, while for a file that was not found the message is that
    // it cannot be opened.
    try {
        project->OpenDataFile(damaged, false);
    } catch (const platform::VbError& e) {
        EXPECT_EQ(common::OpenFailureMessage(damaged, e.number(), kDataFileKind),
                  damaged + QStringLiteral("||は仮設立坑図データとして読み込めません。"));
    }
    EXPECT_EQ(common::OpenFailureMessage(QStringLiteral("/x/a.ksd"), platform::kDbFileNotFound, kDataFileKind),
              QStringLiteral("/x/a.ksd||を開くことができません。"));
}

TEST_F(ProjectIo, FailedSaveKeepsTheFileTheWorkingCopyAndTheFlags)
{
    const QString path = Example("closed_sheet_pile");
    project->OpenDataFile(path, false);
    project->records.data.TITL = QStringLiteral("変更後");
    project->flags[kAreaInitialData] = true;
    // Kept as a dump, because the working copy must have the same contents after the failed save,
    // not merely exist.
    const QStringList workBefore = Dump(project->WorkCopyPath());

    // The user's file has become a folder: it cannot be replaced.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_THROW(project->Save(), platform::VbError);
    EXPECT_TRUE(QFileInfo(path).isDir());
    // The change still counts as unsaved after the failure.
    EXPECT_TRUE(project->flags[kAreaInitialData]);
    EXPECT_EQ(Dump(project->WorkCopyPath()), workBefore);

    // The target's folder does not exist; after the failure the project must still point to its
    // old path.
    EXPECT_THROW(project->SaveAs(dir.filePath(QStringLiteral("no/such/folder/x.ksd"))), platform::VbError);
    EXPECT_TRUE(project->flags[kAreaInitialData]);
    EXPECT_EQ(project->DataFilePath(), path);
}

TEST_F(ProjectIo, SaveAsUnderTheWorkingCopysNameIsRefused)
{
    project->OpenDataFile(Example("closed_sheet_pile"), false);
    project->flags[kAreaDeck] = true;
    try {
        project->SaveAs(project->WorkCopyPath());
        FAIL() << "saved over the working copy";
    } catch (const platform::VbError& e) {
        // The description tells this refusal from other failures. The flag, checked below, stays
        // set because nothing was saved.
        EXPECT_EQ(e.description(), kSaveOverWorkCopyMessage);
    }
    EXPECT_TRUE(project->flags[kAreaDeck]);
}

TEST_F(ProjectIo, NewFilesLiveInTheRunsPrivateFolder)
{
    const QString first = project->CreateNewDataFile(env->TemplatePath());
    EXPECT_EQ(QFileInfo(first).absolutePath(), QFileInfo(temp->Path()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(first).fileName(), kNewDataFileName);

    // Stands for a second run at the same time: its own private folder keeps the new file and the
    // working copy apart from those of the first, even under the same parent.
    platform::PrivateTempFolder otherRun(dir.path());
    Project other(*env, otherRun);
    const QString second = other.CreateNewDataFile(env->TemplatePath());
    EXPECT_NE(first, second);
    other.OpenDataFile(second, true);
    project->OpenDataFile(first, true);
    EXPECT_NE(other.WorkCopyPath(), project->WorkCopyPath());
    EXPECT_TRUE(project->IsNewFile());
    // A new file has no place chosen by the user yet, so a plain Save is refused; SaveAs gives it
    // one.
    EXPECT_THROW(project->Save(), platform::VbError);

    EXPECT_THROW(project->CreateNewDataFile(dir.filePath(QStringLiteral("none.ksdb"))), platform::VbError);
}

}  // namespace
}  // namespace pelmarin::testing
