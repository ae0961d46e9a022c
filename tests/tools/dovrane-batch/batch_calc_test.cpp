#include "dovrane/data/program_values.h"
#include "dovrane/data/result_tables.h"
#include "platform/db/database.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct BatchRun
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

BatchRun Batch(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(SUITE_BIN_DIR "/dovrane-batch"), args);
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

QString Example(const char* name)
{
    return QStringLiteral(SUITE_BIN_DIR "/examples/") + QLatin1String(name);
}

QByteArray Hash(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST(DovraneBatchCalc, BracedExamplesCalculateStablyWithoutFatalMessages)
{
    for (const char* name : {"braced_sheet_pile.qd2", "braced_soldier_pile.qd2"}) {
        const QString file = Example(name);
        const QByteArray before = Hash(file);
        const BatchRun first = Batch({QStringLiteral("calc"), file});
        ASSERT_EQ(first.exitCode, 0) << name << first.err.toStdString();
        const BatchRun second = Batch({QStringLiteral("calc"), file});
        EXPECT_EQ(first.out, second.out) << name;
        EXPECT_EQ(Hash(file), before) << name;  // the file is only read

        const QJsonObject o = QJsonDocument::fromJson(first.out).object();
        ASSERT_FALSE(o.isEmpty());
        EXPECT_TRUE(o.value(QStringLiteral("Completed")).toBool());
        EXPECT_EQ(o.value(QStringLiteral("FatalCount")).toInt(), 0) << name;
        for (const QJsonValue m : o.value(QStringLiteral("Messages")).toArray()) {
            EXPECT_NE(m.toObject().value(QStringLiteral("code")).toInt(), 1024) << name;
        }
        const QJsonArray stages = o.value(QStringLiteral("StageResult")).toArray();
        ASSERT_FALSE(stages.isEmpty());
        for (const QJsonValue s : stages) {
            EXPECT_LT(s.toObject().value(QStringLiteral("BalanceDepth")).toDouble(), 98.9) << name;
        }
        EXPECT_EQ(o.value(QStringLiteral("StagePressure")).toArray().size(), stages.size());
        EXPECT_GT(o.value(QStringLiteral("EmbedmentResult")).toObject().value(QStringLiteral("WallLength")).toDouble(), 0);
        EXPECT_GT(o.value(QStringLiteral("ChosenCandidate")).toInt(), 0);
    }
}

TEST(DovraneBatchCalc, SavedCopyCarriesTheResultTables)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("saved.qd2"));
    const QString file = Example("braced_soldier_pile.qd2");
    const QByteArray before = Hash(file);
    const BatchRun run = Batch({QStringLiteral("calc"), file, QStringLiteral("--save-results"), out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Hash(file), before);
    const QJsonObject o = QJsonDocument::fromJson(run.out).object();

    platform::Database db = platform::Database::Open(out, QString::fromLatin1(dovrane::kDefaultDataFilePassword),
                                                     platform::Database::ReadOnly);
    const QList<platform::DbRecord> one = db.ReadRows(dovrane::kResultTable1);
    ASSERT_EQ(one.size(), 1);
    // Neire is the embedment: the wall length less the excavation depth.
    EXPECT_NEAR(one[0].Value(QStringLiteral("Neire")).toDouble(),
                o.value(QStringLiteral("EmbedmentResult")).toObject().value(QStringLiteral("WallLength")).toDouble() -
                    o.value(QStringLiteral("StructureConditions")).toObject().value(QStringLiteral("Depth")).toDouble(),
                1e-9);
    const QJsonArray stages = o.value(QStringLiteral("StageResult")).toArray();
    const QList<platform::DbRecord> levels = db.ReadRows(dovrane::kResultTable2);
    ASSERT_EQ(levels.size(), stages.size());
    EXPECT_DOUBLE_EQ(levels[0].Value(QStringLiteral("KasoH")).toDouble(),
                     stages[0].toObject().value(QStringLiteral("VirtualSupportDepth")).toDouble());
    EXPECT_EQ(db.ReadRows(dovrane::kResultTable3).size(), o.value(QStringLiteral("LaggingRow")).toArray().size());
}

TEST(DovraneBatchCalc, RefusalsAndUsage)
{
    EXPECT_EQ(Batch({QStringLiteral("calc")}).exitCode, 1);
    const BatchRun missing = Batch({QStringLiteral("calc"), Example("none.qd2")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("ファイルが見つかりません。")));
    const QString file = Example("braced_sheet_pile.qd2");
    const BatchRun same = Batch({QStringLiteral("calc"), file, QStringLiteral("--save-results"), file});
    EXPECT_EQ(same.exitCode, 2);
    EXPECT_TRUE(same.err.contains(QStringLiteral("は入力ファイルと同じです。")));
    // The self-supporting method is refused with its message and a non-zero status.
    const BatchRun self = Batch({QStringLiteral("calc"), Example("self_supporting.qd2")});
    EXPECT_NE(self.exitCode, 0);
    EXPECT_FALSE(self.err.isEmpty());
}

}  // namespace
