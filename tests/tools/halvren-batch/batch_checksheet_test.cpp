/*
 * Checks that the spreadsheets written by halvren-batch checksheet agree with the results of its
 * calc command. Each example goes through both commands, the JSON of calc is saved next to the
 * sheet, and a Python tool compares the two. A second test covers an output that cannot be written
 * and a missing output option.
 */
#include "support/batch_run.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using suite_testing::BatchRun;
using suite_testing::ExampleCopy;

BatchRun Batch(const QStringList& args)
{
    return suite_testing::RunBuilt(QStringLiteral("halvren-batch"), args);
}

TEST(BatchCheckSheetTest, ExamplesGiveSheetsThatASpreadsheetEngineRecomputesToTheResults)
{
    for (const char* example : {"oval.hvd", "circle.hvd"}) {
        SCOPED_TRACE(example);
        QTemporaryDir dir;
        const QString sheet = dir.filePath(QStringLiteral("sheet.xlsx"));
        const BatchRun written = Batch(
            {QStringLiteral("checksheet"), ExampleCopy(QString::fromLatin1(example)), QStringLiteral("--xlsx"), sheet});
        ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
        const BatchRun calc = Batch({QStringLiteral("calc"), ExampleCopy(QString::fromLatin1(example))});
        ASSERT_EQ(calc.exitCode, 0) << calc.err.toStdString();
        const QString results = dir.filePath(QStringLiteral("results.json"));
        QFile f(results);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(calc.out);
        // The Python process reads this file, so the close has to flush the buffered bytes first.
        f.close();

        const BatchRun check =
            suite_testing::RunProgram(QStringLiteral("/usr/bin/python3"),
                                      {QStringLiteral(SUITE_SOURCE_DIR "/tests/halvren/checksheet/sheet_tool.py"),
                                       QStringLiteral("check"), sheet, dir.path(), results});
        ASSERT_EQ(check.exitCode, 0) << check.err.toStdString();
        const QJsonObject r = QJsonDocument::fromJson(check.out).object();
        // Guards the next check: an empty list of mismatches proves little if few values were
        // compared. Output that is not JSON reads as 0 here and fails too.
        EXPECT_GT(r[QStringLiteral("compared")].toInt(), 30);
        EXPECT_TRUE(r[QStringLiteral("mismatches")].toArray().isEmpty()) << check.out.toStdString();
    }
}

TEST(BatchCheckSheetTest, AFailedWriteExitsNonZeroWithOneMessageAndNoFile)
{
    QTemporaryDir dir;
    // The folder in this path does not exist, so the write must fail.
    const QString target = dir.filePath(QStringLiteral("無い/sheet.xlsx"));
    const BatchRun run = Batch(
        {QStringLiteral("checksheet"), ExampleCopy(QStringLiteral("circle.hvd")), QStringLiteral("--xlsx"), target});
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_TRUE(run.err.contains(QStringLiteral("チェックシートを出力できませんでした。\nパスが見つかりません。")))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(target));
    // The missing folder must not be created to make the write succeed.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // Without --xlsx the arguments are refused with the usage line and status 1, unlike the 5 of a
    // failed write.
    const BatchRun usage = Batch({QStringLiteral("checksheet"), ExampleCopy(QStringLiteral("circle.hvd"))});
    EXPECT_EQ(usage.exitCode, 1);
    EXPECT_TRUE(usage.err.contains(QStringLiteral("checksheet ファイル --xlsx 出力")));
}

}  // namespace
