/*
 * Runs the check command of the built pelmarin-batch and judges it by exit code and text: 0 for
 * the three example projects, 4 for a project with a failing item, 2 for an input that cannot be
 * read. A failing project is an example copied into a temporary folder and changed there by SQL,
 * so the example itself is left alone. The failing item is looked for on standard output, the
 * message about an unreadable file on standard error.
 */
#include "platform/db/database.h"
#include "support/batch_run.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using suite_testing::BatchRun;

BatchRun Check(const QString& file)
{
    return suite_testing::RunBuilt(QStringLiteral("pelmarin-batch"), {QStringLiteral("check"), file});
}

QString Example(const char* name)
{
    return suite_testing::ExampleCopy(QStringLiteral("%1.ksd").arg(QString::fromLatin1(name)));
}

TEST(PelmarinBatchCheck, TheExamplesPass)
{
    for (const char* name : {"closed_sheet_pile", "closed_soldier_pile", "continuous_sheet_pile"}) {
        const BatchRun r = Check(Example(name));
        EXPECT_EQ(r.exitCode, 0) << name << ": " << r.out.toStdString() << r.err.toStdString();
    }
}

TEST(PelmarinBatchCheck, ADamagedCopyNamesTheFirstFailure)
{
    struct Case {
        const char* sql;
        // All of standard output, not a part of it: form, item, row, column and message, divided
        // by tabs. Dpth = 31 is one above the limit of 30 and gives item 6, row 0, column 0.
        const char* line;
    };
    const Case cases[] = {
        {"UPDATE 初期データ SET Type = 0;", "frmInpShoki\t項目 2\t行 0\t列 0\t形状が選択されていません。\n"},
        {"UPDATE 初期データ SET Dpth = 31;",
         "frmInpShoki\t項目 6\t行 0\t列 0\tDepth の入力値が範囲外です。(1 ～ 30)\n"},
        {"UPDATE 矢板データ SET CnrRD = 5;", "frmInpBuzai\t項目 29\t行 3\t列 0\t右下端部のタイプが不正です。\n"},
        {"UPDATE オプション設定 SET ScaleMain = 0;", "frmOptions\t項目 5\t行 0\t列 0\t入力値が範囲外です。\n"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const QString copy = suite_testing::CopyOfBuiltFile(Example("closed_sheet_pile"), QDir(dir.path()),
                                                            QStringLiteral("damaged.ksd"));
        {
            // The inner block ends the life of db before the batch opens the same file.
            platform::Database db = platform::Database::Open(copy, QStringLiteral("728PKSZ"));
            db.ExecuteScript(QString::fromUtf8(c.sql));
        }
        const BatchRun r = Check(copy);
        EXPECT_EQ(r.exitCode, 4);
        EXPECT_EQ(QString::fromUtf8(r.out), QString::fromUtf8(c.line));
    }
}

TEST(PelmarinBatchCheck, AFileItCannotReadIsCode2)
{
    QTemporaryDir dir;
    const QString junk = dir.filePath(QStringLiteral("junk.ksd"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2048, '\x7f'));
    // Closing writes out what the buffer still holds, so the batch meets all 2048 bytes.
    f.close();
    BatchRun r = Check(junk);
    EXPECT_EQ(r.exitCode, 2);
    // An encrypted file and a damaged one look alike to the engine: either message names the file.
    EXPECT_TRUE(r.err.startsWith(junk + QLatin1Char('\n'))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("は仮設立坑図データとして読み込めません。")) ||
                r.err.contains(QStringLiteral("を開くことができません。")))
        << r.err.toStdString();
    r = Check(dir.filePath(QStringLiteral("missing.ksd")));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("を開くことができません。"))) << r.err.toStdString();
}

}  // namespace
