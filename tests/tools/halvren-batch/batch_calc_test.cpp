/*
 * Runs the calc command of the built halvren-batch as a child process and judges it from outside,
 * by its exit status, the JSON on standard output and the text on standard error. Most tests go
 * through Batch and parse the output into one object of named results. The concurrent test starts
 * its processes itself, because it needs several alive at once.
 */
#include "support/batch_run.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using suite_testing::BatchRun;
using suite_testing::ExampleCopy;

BatchRun Batch(const QStringList& args)
{
    return suite_testing::RunBuilt(QStringLiteral("halvren-batch"), args);
}

TEST(BatchCalcTest, OvalExampleInBothModes)
{
    // The mode is appended after the file: the first pass has no option, the second has --mode -1,
    // and both must meet the same expectations.
    for (const QStringList& mode : {QStringList{}, QStringList{QStringLiteral("--mode"), QStringLiteral("-1")}}) {
        const BatchRun run = Batch(QStringList{QStringLiteral("calc"), ExampleCopy(QStringLiteral("oval.hvd"))} + mode);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(run.out).object();
        // Text that is not JSON parses to a null document whose object is empty, so this stops on
        // broken output before the values are read.
        ASSERT_FALSE(o.isEmpty());
        const int slotCount = o.value(QStringLiteral("LevelSlotCount")).toInt();
        EXPECT_GT(slotCount, 0);
        // Levels has one entry more than there are slots: 3 slots give 4 levels.
        EXPECT_EQ(o.value(QStringLiteral("Levels")).toArray().size(), slotCount + 1);
        EXPECT_EQ(o.value(QStringLiteral("Diagram")).toArray().size(), o.value(QStringLiteral("DiagramCount")).toInt());
        EXPECT_FALSE(o.value(QStringLiteral("Rings")).toArray().isEmpty());
        EXPECT_GT(o.value(QStringLiteral("MaxReaction")).toDouble(), 0);
        EXPECT_GT(o.value(QStringLiteral("BeamStress")).toDouble(), 0);
        EXPECT_GT(o.value(QStringLiteral("BeamMember")).toObject().value(QStringLiteral("H")).toInt(), 0);
        EXPECT_GT(o.value(QStringLiteral("SteelAllowable")).toDouble(), 0);
        EXPECT_GT(o.value(QStringLiteral("PlateAllowable")).toDouble(), 0);
    }
}

TEST(BatchCalcTest, CircleExampleHasRingsOnly)
{
    const BatchRun run = Batch({QStringLiteral("calc"), ExampleCopy(QStringLiteral("circle.hvd"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(o.value(QStringLiteral("LevelSlotCount")).toInt(), 0);
    // The rule of the oval example with no slots: 0 + 1 = 1 level.
    EXPECT_EQ(o.value(QStringLiteral("Levels")).toArray().size(), 1);
    const QJsonArray rings = o.value(QStringLiteral("Rings")).toArray();
    ASSERT_FALSE(rings.isEmpty());
    for (const QJsonValue& ring : rings) {
        EXPECT_GT(ring.toObject().value(QStringLiteral("CriticalPressure")).toDouble(), 0);
    }
}

TEST(BatchCalcTest, TwelveRunsOnOneFileAtOnceAllSucceed)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shared.hvd"));
    ASSERT_TRUE(QFile::copy(ExampleCopy(QStringLiteral("oval.hvd")), file));
    constexpr int kRuns = 12;
    // QProcess can be neither copied nor moved, so the vector holds pointers. It is declared after
    // dir and destroyed first, which ends any process still running before the folder goes.
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int i = 0; i < kRuns; ++i) {
        runs.push_back(std::make_unique<QProcess>());
        runs.back()->start(QStringLiteral(SUITE_BIN_DIR "/halvren-batch"), {QStringLiteral("calc"), file});
    }
    // Waiting begins only after the last start; waiting in the first loop would run the processes
    // one after another.
    for (int i = 0; i < kRuns; ++i) {
        QProcess& p = *runs[size_t(i)];
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << "run " << i << " " << p.readAllStandardError().toStdString();
        EXPECT_FALSE(QJsonDocument::fromJson(p.readAllStandardOutput()).object().isEmpty()) << "run " << i;
    }
}

TEST(BatchCalcTest, BadInputFailsWithAMessage)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.hvd"));
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    // In turn: a file that does not exist, one that is not a data file, no file at all, and a good
    // file with a mode that is refused.
    for (const QStringList& args : {QStringList{QStringLiteral("calc"), dir.filePath(QStringLiteral("none.hvd"))},
                                    QStringList{QStringLiteral("calc"), damaged}, QStringList{QStringLiteral("calc")},
                                    QStringList{QStringLiteral("calc"), ExampleCopy(QStringLiteral("oval.hvd")),
                                                QStringLiteral("--mode"), QStringLiteral("2")}}) {
        const BatchRun run = Batch(args);
        EXPECT_NE(run.exitCode, 0) << args.join(u' ').toStdString();
        // Nothing may reach standard output on failure, so a reader of the JSON cannot mistake a
        // partial result for a whole one.
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
}

}  // namespace
