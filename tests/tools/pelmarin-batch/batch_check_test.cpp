#include "platform/db/database.h"
#include "support/built_files.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using suite_testing::BinPath;

struct CheckRun {
    int code = -1;
    QString out;
    QString err;
};

CheckRun Check(const QString& file)
{
    QProcess p;
    p.start(BinPath(QStringLiteral("pelmarin-batch")), {QStringLiteral("check"), file});
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QString Example(const char* name)
{
    return suite_testing::ExampleCopy(QStringLiteral("%1.ksd").arg(QString::fromLatin1(name)));
}

TEST(PelmarinBatchCheck, TheExamplesPass)
{
    for (const char* name : {"closed_sheet_pile", "closed_soldier_pile", "continuous_sheet_pile"}) {
        const CheckRun r = Check(Example(name));
        EXPECT_EQ(r.code, 0) << name << ": " << r.out.toStdString() << r.err.toStdString();
    }
}

TEST(PelmarinBatchCheck, ADamagedCopyNamesTheFirstFailure)
{
    struct Case {
        const char* sql;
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
            platform::Database db = platform::Database::Open(copy, QStringLiteral("728PKSZ"));
            db.ExecuteScript(QString::fromUtf8(c.sql));
        }
        const CheckRun r = Check(copy);
        EXPECT_EQ(r.code, 4);
        EXPECT_EQ(r.out, QString::fromUtf8(c.line));
    }
}

TEST(PelmarinBatchCheck, AFileItCannotReadIsCode2)
{
    QTemporaryDir dir;
    const QString junk = dir.filePath(QStringLiteral("junk.ksd"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2048, '\x7f'));
    f.close();
    CheckRun r = Check(junk);
    EXPECT_EQ(r.code, 2);
    // An encrypted file and a damaged one look alike to the engine: either message names the file.
    EXPECT_TRUE(r.err.startsWith(junk + QLatin1Char('\n'))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("は仮設立坑図データとして読み込めません。")) ||
                r.err.contains(QStringLiteral("を開くことができません。")))
        << r.err.toStdString();
    r = Check(dir.filePath(QStringLiteral("missing.ksd")));
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("を開くことができません。"))) << r.err.toStdString();
}

}  // namespace
