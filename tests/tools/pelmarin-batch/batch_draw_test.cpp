// pelmarin-batch draw: the examples' sheets as DXF, ZEP-compatible file and PNG; a failing input is refused
// before anything is written.

#include "platform/db/database.h"
#include "support/built_files.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using suite_testing::BinPath;

struct DrawRun {
    int code = -1;
    QString out;
    QString err;
};

// Puts "draw" before the arguments, waits for the end and returns the exit code with both streams
// decoded from UTF-8.
DrawRun Draw(const QStringList& args)
{
    QProcess p;
    p.start(BinPath(QStringLiteral("pelmarin-batch")), QStringList{QStringLiteral("draw")} + args);
    // ASSERT cannot be used in a function that returns a value, so a run beyond 60 seconds is
    // recorded and the reading goes on. Waiting before reading does not stall the program on a
    // full pipe, because QProcess collects both streams meanwhile.
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QString DrawExample(const char* name)
{
    return suite_testing::ExampleCopy(QStringLiteral("%1.ksd").arg(QString::fromLatin1(name)));
}

// A copy of the closed sheet-pile example in the folder, changed by the SQL.
QString ChangedExample(const QTemporaryDir& dir, const QString& name, const QString& sql)
{
    const QString copy = suite_testing::CopyOfBuiltFile(DrawExample("closed_sheet_pile"), QDir(dir.path()), name);
    // db ends with the function, so the caller can hand the path to the batch without a connection
    // from here still open on it.
    platform::Database db = platform::Database::Open(copy, QStringLiteral("728PKSZ"));
    db.ExecuteScript(sql);
    return copy;
}

TEST(PelmarinBatchDraw, WritesTheFilesAskedFor)
{
    QTemporaryDir dir;
    for (const char* name : {"closed_sheet_pile", "closed_soldier_pile", "continuous_sheet_pile"}) {
        const QString dxf = dir.filePath(QStringLiteral("%1.dxf").arg(QLatin1String(name)));
        const QString zep = dir.filePath(QStringLiteral("%1.jpm").arg(QLatin1String(name)));
        const QString png = dir.filePath(QStringLiteral("%1.png").arg(QLatin1String(name)));
        // One command asks for all three formats, so they come from the same run and share its
        // exit code.
        const DrawRun r = Draw({DrawExample(name), QStringLiteral("--dxf"), dxf, QStringLiteral("--zep"), zep,
                                QStringLiteral("--png"), png});
        EXPECT_EQ(r.code, 0) << name << ": " << r.out.toStdString() << r.err.toStdString();
        // QFileInfo gives size 0 for a file that does not exist, so this one comparison catches a
        // missing output as well as a nearly empty one.
        for (const QString& file : {dxf, zep, png})
            EXPECT_GT(QFileInfo(file).size(), 1000) << file.toStdString();
    }
}

TEST(PelmarinBatchDraw, AFailingInputIsCode4AndWritesNothing)
{
    QTemporaryDir dir;
    const QString copy =
        ChangedExample(dir, QStringLiteral("damaged.ksd"), QStringLiteral("UPDATE 矢板データ SET CnrRD = 5;"));
    const QString dxf = dir.filePath(QStringLiteral("out.dxf"));
    const DrawRun r = Draw({copy, QStringLiteral("--dxf"), dxf});
    EXPECT_EQ(r.code, 4);
    // The reason is expected on standard output, where the check command puts its failure lines
    // too.
    EXPECT_TRUE(r.out.contains(QStringLiteral("右下端部のタイプが不正です。"))) << r.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dxf));
}

TEST(PelmarinBatchDraw, SidesThatAreNotWholePilesAreWarnedOfButDrawn)
{
    // The warning says what the member table does with the U-pile count.
    const struct {
        const char* name;
        QString change;
        // Compared whole with standard error. In the first case the side of 10.040 falls 0.020
        // short of the 10.060 asked for; in the second both sides grow by 0.400, from 12.000×8.060
        // to 12.400×8.460.
        QString warning;
    } cases[] = {
        {"a side that is not whole: the count is left empty", QStringLiteral("UPDATE 初期データ SET Naga = 10.04;"),
         QStringLiteral("立坑寸法 6.000×10.040 は矢板幅の整数倍ではありません。\n"
                        "割り切るためには立坑寸法を 6.000×10.060 としなければなりません。\n"
                        "部材表のＵ型矢板の本数は空欄になります。\n")},
        {"whole sides whose corners do not close: the count is printed",
         QStringLiteral("UPDATE 初期データ SET Haba = 12.0, Naga = 8.06; UPDATE 覆工データ SET FkUmu = 0;"
                        "UPDATE 矢板データ SET CnrLU = 2, CnrRU = 2, CnrRD = 4, CnrLD = 4;"),
         QStringLiteral("立坑寸法 12.000×8.060 は矢板幅の整数倍ですが、コーナーで矢板の向きが合いません。\n"
                        "合わせるためには立坑寸法を 12.400×8.460 としなければなりません。\n"
                        "部材表のＵ型矢板の本数は現在の立坑寸法で数えます。\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString copy = ChangedExample(dir, QStringLiteral("short.ksd"), c.change);
        const QString png = dir.filePath(QStringLiteral("out.png"));
        const DrawRun drawn = Draw({copy, QStringLiteral("--png"), png});
        // A warning does not change the exit code: the drawing is made and the code stays 0.
        EXPECT_EQ(drawn.code, 0) << drawn.err.toStdString();
        EXPECT_EQ(drawn.err, c.warning);
        EXPECT_TRUE(drawn.out.isEmpty()) << drawn.out.toStdString();
        EXPECT_GT(QFileInfo(png).size(), 1000);

        // The check command must give the same warning, word for word, with code 0 and no failure
        // line, so that both commands judge a project alike.
        QProcess check;
        check.start(BinPath(QStringLiteral("pelmarin-batch")), {QStringLiteral("check"), copy});
        // ASSERT, because the exit code of a process that has not finished means nothing.
        ASSERT_TRUE(check.waitForFinished(60000));
        EXPECT_EQ(check.exitCode(), 0);
        EXPECT_EQ(QString::fromUtf8(check.readAllStandardError()), c.warning);
        EXPECT_TRUE(check.readAllStandardOutput().isEmpty());
    }

    // Whole piles draw without a word.
    QTemporaryDir dir;
    // The example without changes is the counterpart: it shows that the warning depends on the
    // sides and is not printed for all drawings.
    const DrawRun whole = Draw({DrawExample("closed_sheet_pile"), QStringLiteral("--png"), dir.filePath("out.png")});
    EXPECT_EQ(whole.code, 0);
    EXPECT_TRUE(whole.err.isEmpty()) << whole.err.toStdString();
}

TEST(PelmarinBatchDraw, WrongArgumentsShowTheUsage)
{
    // An option that draw does not take gives code 1, apart from the 4 of a failing project, and
    // the usage on standard error.
    const DrawRun r = Draw({DrawExample("closed_sheet_pile"), QStringLiteral("--pdf"), QStringLiteral("x.pdf")});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("pelmarin-batch draw"))) << r.err.toStdString();
}

// One output that cannot be written: none is, and every target keeps what it held.
TEST(PelmarinBatchDraw, AnOutputThatCannotBeWrittenLeavesTheOthersAsTheyWere)
{
    QTemporaryDir dir;
    const QString dxf = dir.filePath(QStringLiteral("sheet.dxf"));
    {
        // The DXF target exists beforehand with known content, the ZEP target does not exist, and
        // the PNG lies in a folder that is missing. One run thus shows both what happens to an old
        // file and whether a new one appears.
        QFile old(dxf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the drawing of yesterday");
    }
    const QString zep = dir.filePath(QStringLiteral("sheet.jpm"));
    // The target that fails is named last, so a program that finished its outputs one by one would
    // already have replaced the DXF.
    const DrawRun r = Draw({DrawExample("closed_sheet_pile"), QStringLiteral("--dxf"), dxf, QStringLiteral("--zep"),
                            zep, QStringLiteral("--png"), dir.filePath(QStringLiteral("no-such-folder/sheet.png"))});
    EXPECT_NE(r.code, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("no-such-folder"))) << r.err.toStdString();
    QFile old(dxf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the drawing of yesterday"));
    EXPECT_FALSE(QFile::exists(zep));
    // Hidden files are listed too, so a temporary file left beside a target would fail the
    // comparison.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("sheet.dxf")});
}

}  // namespace
