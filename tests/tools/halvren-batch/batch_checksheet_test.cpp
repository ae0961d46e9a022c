#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

ToolRun Start(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

ToolRun Batch(const QStringList& args)
{
    return Start(QStringLiteral(SUITE_BIN_DIR "/halvren-batch"), args);
}

QString Example(const char* name)
{
    return QStringLiteral(SUITE_BIN_DIR "/examples/") + QLatin1String(name);
}

TEST(BatchCheckSheetTest, ExamplesGiveSheetsThatASpreadsheetEngineRecomputesToTheResults)
{
    for (const char* example : {"oval.hvd", "circle.hvd"}) {
        SCOPED_TRACE(example);
        QTemporaryDir dir;
        const QString sheet = dir.filePath(QStringLiteral("sheet.xlsx"));
        const ToolRun written = Batch({QStringLiteral("checksheet"), Example(example), QStringLiteral("--xlsx"), sheet});
        ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
        const ToolRun calc = Batch({QStringLiteral("calc"), Example(example)});
        ASSERT_EQ(calc.exitCode, 0) << calc.err.toStdString();
        const QString results = dir.filePath(QStringLiteral("results.json"));
        QFile f(results);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(calc.out);
        f.close();

        const ToolRun check = Start(QStringLiteral("/usr/bin/python3"),
                                {QStringLiteral(SUITE_SOURCE_DIR "/tests/halvren/checksheet/sheet_tool.py"),
                                 QStringLiteral("check"), sheet, dir.path(), results});
        ASSERT_EQ(check.exitCode, 0) << check.err.toStdString();
        const QJsonObject r = QJsonDocument::fromJson(check.out).object();
        EXPECT_GT(r[QStringLiteral("compared")].toInt(), 30);
        EXPECT_TRUE(r[QStringLiteral("mismatches")].toArray().isEmpty()) << check.out.toStdString();
    }
}

TEST(BatchCheckSheetTest, AFailedWriteExitsNonZeroWithOneMessageAndNoFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("無い/sheet.xlsx"));
    const ToolRun run = Batch({QStringLiteral("checksheet"), Example("circle.hvd"), QStringLiteral("--xlsx"), target});
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_TRUE(run.err.contains(QStringLiteral("チェックシートを出力できませんでした。\nパスが見つかりません。")))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    const ToolRun usage = Batch({QStringLiteral("checksheet"), Example("circle.hvd")});
    EXPECT_EQ(usage.exitCode, 1);
    EXPECT_TRUE(usage.err.contains(QStringLiteral("checksheet ファイル --xlsx 出力")));
}

}  // namespace
