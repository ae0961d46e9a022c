#include "dovrane/data/program_values.h"
#include "dovrane/data/result_tables.h"
#include "platform/db/database.h"
#include "support/batch_run.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using suite_testing::BatchRun;
using suite_testing::ExampleCopy;

BatchRun Batch(const QStringList& args)
{
    return suite_testing::RunBuilt(QStringLiteral("dovrane-batch"), args);
}

QByteArray Hash(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST(DovraneBatchCalc, ExamplesCalculateStablyWithoutFatalMessages)
{
    for (const char* name :
         {"braced_sheet_pile.qd2", "braced_soldier_pile.qd2", "braced_stability.qd2", "self_supporting.qd2"}) {
        const QString file = ExampleCopy(QString::fromLatin1(name));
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
        // A loaded length lies within its row, whatever splits the balance search made.
        for (const QJsonValue stage : o.value(QStringLiteral("StagePressure")).toArray()) {
            for (const QJsonValue v : stage.toObject().value(QStringLiteral("PressureTable")).toArray()) {
                const QJsonObject row = v.toObject();
                const double loaded = row.value(QStringLiteral("ActiveLoadedLength")).toDouble();
                const double depth = row.value(QStringLiteral("BottomDepth")).toDouble();
                EXPECT_GE(loaded, 0) << name << " row to " << depth;
                EXPECT_LE(loaded, row.value(QStringLiteral("Thickness")).toDouble() + 1e-9)
                    << name << " row to " << depth;
            }
        }
        EXPECT_GT(o.value(QStringLiteral("EmbedmentResult")).toObject().value(QStringLiteral("WallLength")).toDouble(),
                  0);
        EXPECT_GT(o.value(QStringLiteral("ChosenCandidate")).toInt(), 0);
    }
}

QJsonObject CalcOf(const QString& file)
{
    const BatchRun run = Batch({QStringLiteral("calc"), file});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).object();
}

double Number(const QJsonObject& o, const char* name)
{
    return o.value(QLatin1String(name)).toDouble();
}

// Struts at 1.0 and 4.5 m, water at GL-2.5 m above every stage's excavation level: each trial of the balance
// search splits its row at the trial depth, and the minimum active pressure then reaches down to that depth
// only, not to the bottom of the row as it was built.
TEST(DovraneBatchCalc, BalanceSearchAppliesTheMinimumActivePressureDownToTheTrialDepth)
{
    const QJsonObject o = CalcOf(QStringLiteral(SUITE_TEST_DATA_DIR "/dovrane-batch/braced_min_active_split.qd2"));
    const QJsonArray stages = o.value(QStringLiteral("StageResult")).toArray();
    ASSERT_EQ(stages.size(), 2);
    struct Expected {
        const char* field;
        int stage;
        double value;
    };
    const Expected expected[] = {
        {"BalanceDepth", 0, 7.982},       {"ComputedSupportDepth", 0, 1.988}, {"VirtualSupportDepth", 0, 1.988},
        {"RequiredEmbedment", 0, 3.5784}, {"ComputedSupportDepth", 1, 3.402},
    };
    for (const Expected& e : expected) {
        EXPECT_NEAR(Number(stages[e.stage].toObject(), e.field), e.value, 1e-9) << e.field << " stage " << e.stage + 1;
    }
}

// The expressway standard's slip circle moves the virtual support of the last stage: its diagram, as the
// section-force and displacement chapters draw it, is the one computed after the move.
TEST(DovraneBatchCalc, LastStageDiagramFollowsTheMovedVirtualSupport)
{
    const QJsonObject o = CalcOf(QStringLiteral(SUITE_TEST_DATA_DIR "/dovrane-batch/braced_heaving_moves_support.qd2"));
    ASSERT_TRUE(o.value(QStringLiteral("HeavingResult")).toObject().value(QStringLiteral("SupportMoved")).toBool());
    const QJsonArray stages = o.value(QStringLiteral("StageResult")).toArray();
    const QJsonObject last = stages.last().toObject();
    const double support = Number(last, "StageExcavationDepth") + Number(last, "VirtualSupportDepth");
    const QJsonArray points = o.value(QStringLiteral("StagePressure"))
                                  .toArray()
                                  .last()
                                  .toObject()
                                  .value(QStringLiteral("DiagramPoint"))
                                  .toArray();
    ASSERT_FALSE(points.isEmpty());
    double deepest = 0;
    for (const QJsonValue v : points)
        deepest = std::max(deepest, Number(v.toObject(), "Depth"));
    EXPECT_NEAR(deepest, support, 1e-6);
    // The maximum moment the chapters print lies on that diagram.
    const double momentDepth =
        Number(o.value(QStringLiteral("SectionForces")).toArray().last().toObject(), "MaxMomentDepth");
    bool onDiagram = false;
    for (const QJsonValue v : points)
        onDiagram = onDiagram || std::abs(Number(v.toObject(), "Depth") - momentDepth) < 1e-6;
    EXPECT_TRUE(onDiagram) << momentDepth;
}

// A maximum moment exactly on a point of the diagram makes that point the maximum-moment point, which the
// figures label; no point is added.
TEST(DovraneBatchCalc, MaximumMomentOnADiagramPointMarksThatPoint)
{
    const QJsonObject o = CalcOf(QStringLiteral(SUITE_TEST_DATA_DIR "/dovrane-batch/braced_soldier_pile_light.qd2"));
    const QJsonObject forces = o.value(QStringLiteral("SectionForces")).toArray().at(1).toObject();
    ASSERT_NEAR(Number(forces, "MaxMomentDepth"), 5.0, 1e-9);
    int marked = 0;
    int atDepth = 0;
    for (const QJsonValue v : o.value(QStringLiteral("StagePressure"))
                                  .toArray()
                                  .at(1)
                                  .toObject()
                                  .value(QStringLiteral("DiagramPoint"))
                                  .toArray()) {
        const QJsonObject p = v.toObject();
        if (p.value(QStringLiteral("Kinds")).toInt() & 1024)
            ++marked;
        if (std::abs(Number(p, "Depth") - 5.0) < 1e-9) {
            ++atDepth;
            EXPECT_TRUE(p.value(QStringLiteral("Kinds")).toInt() & 1024);
            EXPECT_TRUE(p.value(QStringLiteral("Kinds")).toInt() & 1) << "still a grid point";
        }
    }
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(atDepth, 1);
}

TEST(DovraneBatchCalc, SavedCopyCarriesTheResultTables)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("saved.qd2"));
    const QString file = ExampleCopy(QStringLiteral("braced_soldier_pile.qd2"));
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
    // The struts of case 1 as the search chose them: the section's height and the count.
    const QJsonArray members =
        o.value(QStringLiteral("ReactionPass")).toObject().value(QStringLiteral("StageSupportMembers")).toArray();
    ASSERT_EQ(members.size(), levels.size());
    for (int k = 0; k < levels.size(); ++k) {
        const QJsonObject strut = members[k].toObject().value(QStringLiteral("Struts")).toArray()[0].toObject();
        const QString name = strut.value(QStringLiteral("Designations")).toArray()[2].toString();  // "H-" h, "R"
        EXPECT_TRUE(name.startsWith(QStringLiteral("H-") + levels[k].Value(QStringLiteral("Kr1H")).toString())) << k;
        EXPECT_EQ(levels[k].Value(QStringLiteral("Kr1N")).toInt(), strut.value(QStringLiteral("Count")).toInt());
    }
    EXPECT_EQ(db.ReadRows(dovrane::kResultTable3).size(), o.value(QStringLiteral("LaggingRow")).toArray().size());
}

// The braced examples store the apparent earth-pressure coefficients a new project shows: switched to the
// society of civil engineers' standard, which designs the section with them, each is designed for earth
// pressure, not for none. (The sheet-pile example's clay layer has no N value, which that standard asks for.)
TEST(DovraneBatchCalc, BracedExamplesUnderTheCivilEngineersStandardDesignForEarthPressure)
{
    for (const char* name : {"braced_soldier_pile.qd2", "braced_smw.qd2", "braced_stability.qd2"}) {
        const QString file = ExampleCopy(QString::fromLatin1(name));
        {
            platform::Database db = platform::Database::Open(
                file, QString::fromLatin1(dovrane::kDefaultDataFilePassword), platform::Database::Exclusive);
            db.ExecuteScript(QStringLiteral("UPDATE \"初期データ\" SET KIJUN = 4;"));
        }
        const QJsonObject o = CalcOf(file);
        EXPECT_EQ(o.value(QStringLiteral("DesignStandard")).toInt(), 4) << name;
        const QJsonArray extremes = o.value(QStringLiteral("PressureExtremes")).toArray();
        ASSERT_FALSE(extremes.isEmpty()) << name;
        for (const QJsonValue e : extremes)
            EXPECT_GE(e.toObject().value(QStringLiteral("K")).toDouble(), 0.25) << name;
    }
}

TEST(DovraneBatchCalc, RefusalsAndUsage)
{
    EXPECT_EQ(Batch({QStringLiteral("calc")}).exitCode, 1);
    const BatchRun missing =
        Batch({QStringLiteral("calc"), suite_testing::BinPath(QStringLiteral("examples/none.qd2"))});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("ファイルが見つかりません。")));
    const QString file = ExampleCopy(QStringLiteral("braced_sheet_pile.qd2"));
    const BatchRun same = Batch({QStringLiteral("calc"), file, QStringLiteral("--save-results"), file});
    EXPECT_EQ(same.exitCode, 2);
    EXPECT_TRUE(same.err.contains(QStringLiteral("は入力ファイルと同じです。")));
}

// What a stored code means when it is none of its choices: 0 in Type, kind and KIJUN is 1; a KhKind other
// than 1 or 2 is 1 (Null is 2, as the wall window shows it); the auger fields of a wall that is no SMW wall
// are written only with an auger chosen, so 0 there is as good as Null. Each file opens, calculates and
// gives exactly the results of its reading. An SMW wall calculates with those fields: 0 there is refused,
// naming the field.
TEST(DovraneBatchCalc, StoredCodesCalculateAsTheirReading)
{
    QTemporaryDir dir;
    const auto stored = [&dir](const char* example, const char* name, const char* sql) {
        const QString path = suite_testing::CopyOfExample(QString::fromLatin1(example), QDir(dir.path()));
        const QString file = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".qd2"));
        QFile::remove(file);
        EXPECT_TRUE(QFile::rename(path, file));
        platform::Database db = platform::Database::Open(file, QString::fromLatin1(dovrane::kDefaultDataFilePassword),
                                                         platform::Database::Exclusive);
        db.ExecuteScript(QString::fromUtf8(sql));
        return file;
    };
    const char* sheetPile = "braced_sheet_pile.qd2";
    const struct {
        const char* name;
        const char* stored;
        const char* reading;
        const char* example;
    } cases[] = {
        {"method 0", "UPDATE \"初期データ\" SET Type = 0", "UPDATE \"初期データ\" SET Type = 1", sheetPile},
        {"wall kind 0", "UPDATE \"初期データ\" SET kind = 0", "UPDATE \"初期データ\" SET kind = 1", sheetPile},
        {"standard 0", "UPDATE \"初期データ\" SET KIJUN = 0", "UPDATE \"初期データ\" SET KIJUN = 1", sheetPile},
        {"standard Null", "UPDATE \"初期データ\" SET KIJUN = NULL", "UPDATE \"初期データ\" SET KIJUN = 1", sheetPile},
        {"a fresh template's 0s", "UPDATE \"初期データ\" SET Type = 0, kind = 0, KIJUN = 0",
         "UPDATE \"初期データ\" SET Type = 1, kind = 1, KIJUN = 1", sheetPile},
        {"Kh method 0", "UPDATE \"矢板諸元データ\" SET KhKind = 0, Kh = 30000",
         "UPDATE \"矢板諸元データ\" SET KhKind = 1, Kh = 30000", sheetPile},
        {"Kh method 7", "UPDATE \"矢板諸元データ\" SET KhKind = 7, Kh = 30000",
         "UPDATE \"矢板諸元データ\" SET KhKind = 1, Kh = 30000", sheetPile},
        {"Kh method Null", "UPDATE \"矢板諸元データ\" SET KhKind = NULL, Kh = 30000",
         "UPDATE \"矢板諸元データ\" SET KhKind = 2, Kh = 30000", sheetPile},
        {"core placement 0", "UPDATE \"矢板諸元データ\" SET SMWWari = 0",
         "UPDATE \"矢板諸元データ\" SET SMWWari = NULL", sheetPile},
        {"ground kind 0", "UPDATE \"矢板諸元データ\" SET SMWJiban = 0", "UPDATE \"矢板諸元データ\" SET SMWJiban = NULL",
         sheetPile},
        {"insertion 0", "UPDATE \"矢板諸元データ\" SET SMWSounyu = 0", "UPDATE \"矢板諸元データ\" SET SMWSounyu = NULL",
         sheetPile},
        {"auger 0", "UPDATE \"矢板諸元データ\" SET SMWSakkouKei = 0",
         "UPDATE \"矢板諸元データ\" SET SMWSakkouKei = NULL", sheetPile},
        {"soldier piles, auger fields 0",
         "UPDATE \"矢板諸元データ\" SET SMWSakkouKei = 0, SMWWari = 0, SMWJiban = 0, SMWSounyu = 0",
         "UPDATE \"矢板諸元データ\" SET SMWSakkouKei = NULL, SMWWari = NULL, SMWJiban = NULL, SMWSounyu = NULL",
         "braced_soldier_pile.qd2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun run = Batch({QStringLiteral("calc"), stored(c.example, "stored", c.stored)});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        if (run.exitCode != 0)
            continue;
        EXPECT_TRUE(QJsonDocument::fromJson(run.out).object().value(QStringLiteral("Completed")).toBool());
        const BatchRun reading = Batch({QStringLiteral("calc"), stored(c.example, "reading", c.reading)});
        ASSERT_EQ(reading.exitCode, 0) << reading.err.toStdString();
        EXPECT_EQ(run.out, reading.out);
    }

    for (const char* field : {"SMWWari", "SMWJiban", "SMWSounyu"}) {
        SCOPED_TRACE(field);
        const QByteArray sql = QByteArray("UPDATE \"矢板諸元データ\" SET ") + field + " = 0";
        const BatchRun run = Batch({QStringLiteral("calc"), stored("braced_smw.qd2", "smw", sql.constData())});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(
            QStringLiteral("表「矢板諸元データ」の項目 %1 の値（0）は読み込めません。").arg(QLatin1String(field))))
            << run.err.toStdString();
    }
}

TEST(DovraneBatchCalc, StabilityAndSupportRecords)
{
    const BatchRun run = Batch({QStringLiteral("calc"), ExampleCopy(QStringLiteral("braced_stability.qd2"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(run.out).object();
    // The slip circle passes its stability number and finds the required safety factor.
    const QJsonObject heaving = o.value(QStringLiteral("HeavingResult")).toObject();
    EXPECT_GT(heaving.value(QStringLiteral("Nb")).toDouble(), 3.14);
    EXPECT_GE(heaving.value(QStringLiteral("SafetyFactor")).toDouble(), 1.2);
    const double depth =
        o.value(QStringLiteral("StructureConditions")).toObject().value(QStringLiteral("Depth")).toDouble();
    EXPECT_GT(heaving.value(QStringLiteral("RequiredTipDepth")).toDouble(), depth);
    EXPECT_LT(heaving.value(QStringLiteral("RequiredTipDepth")).toDouble(), 999);
    // Terzaghi's fixed point: z = H + Fr·hw·γw / (2γ'), hw = 7.5 − 1.5.
    const QJsonObject boiling = o.value(QStringLiteral("BoilingResult")).toObject();
    const double gamma = boiling.value(QStringLiteral("GammaSub")).toDouble();
    const double gw = o.value(QStringLiteral("StructureConditions"))
                          .toObject()
                          .value(QStringLiteral("WaterPressureGamma"))
                          .toDouble();
    ASSERT_GT(gamma, 0);
    EXPECT_NEAR(boiling.value(QStringLiteral("RequiredTipDepth")).toDouble(), depth + 1.2 * 6.0 * gw / (2 * gamma),
                1e-6);
    // Per level two wale cases, two strut cases and a corner brace, each found.
    const QJsonArray levels =
        o.value(QStringLiteral("ReactionPass")).toObject().value(QStringLiteral("StageSupportMembers")).toArray();
    ASSERT_EQ(levels.size(), 3);
    for (const QJsonValue v : levels) {
        const QJsonObject level = v.toObject();
        ASSERT_EQ(level.value(QStringLiteral("Wales")).toArray().size(), 2);
        ASSERT_EQ(level.value(QStringLiteral("Struts")).toArray().size(), 2);
        for (const char* kind : {"Wales", "Struts"}) {
            for (const QJsonValue m : level.value(QLatin1String(kind)).toArray()) {
                EXPECT_TRUE(m.toObject().value(QStringLiteral("Passed")).toBool()) << kind;
                EXPECT_TRUE(m.toObject()
                                .value(QStringLiteral("Designations"))
                                .toArray()[1]
                                .toString()
                                .startsWith(QStringLiteral("Ｈ-")));
            }
        }
        const QJsonObject corner = level.value(QStringLiteral("Corner")).toObject();
        EXPECT_LT(level.value(QStringLiteral("CornerMember")).toInt(), 999);
        // N = ℓd2 · R / sin 45°, 1 decimal.
        EXPECT_NEAR(corner.value(QStringLiteral("N")).toDouble(),
                    2.0 * corner.value(QStringLiteral("W")).toDouble() / std::sin(M_PI / 4), 0.05);
        // Each wale case bears on the struts of its own case.
        const QJsonArray wales = level.value(QStringLiteral("Wales")).toArray();
        const QJsonArray forces = level.value(QStringLiteral("StrutAxialForce")).toArray();
        for (int k = 0; k < 2; ++k) {
            const QJsonObject wale = wales[k].toObject();
            EXPECT_NEAR(wale.value(QStringLiteral("BearingForce")).toDouble(),
                        forces[k].toDouble() / wale.value(QStringLiteral("Count")).toInt(), 0.05);
        }
    }
}

TEST(DovraneBatchCalc, SelfSupportingRecords)
{
    const BatchRun run = Batch({QStringLiteral("calc"), ExampleCopy(QStringLiteral("self_supporting.qd2"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(run.out).object();
    const QJsonObject stage = o.value(QStringLiteral("StageResult")).toArray()[0].toObject();
    const QJsonObject d = o.value(QStringLiteral("DisplacementResult")).toObject();
    // Standard 2: the embedment is 2.5/β, β with the effective second moment or not by option.
    const double beta = d.value(QStringLiteral("BetaE")).toDouble();
    ASSERT_GT(beta, 0);
    const double embedment = stage.value(QStringLiteral("RequiredEmbedment")).toDouble();
    // The example's options leave BetaIKd and CalRound off: βf, unrounded.
    EXPECT_NEAR(embedment, std::max(2.5 / d.value(QStringLiteral("Beta")).toDouble() * 0.01, 3.0), 1e-9);
    const QJsonObject forces = o.value(QStringLiteral("SectionForces")).toArray()[0].toObject();
    EXPECT_GT(forces.value(QStringLiteral("MaxMoment")).toDouble(), 0);
    EXPECT_EQ(forces.value(QStringLiteral("MaxShear")).toDouble(), 0);
    // The top displacement is the sum of its three parts.
    const QJsonObject top = d.value(QStringLiteral("SelfStanding")).toObject();
    EXPECT_NEAR(top.value(QStringLiteral("Delta")).toDouble(),
                top.value(QStringLiteral("Delta1")).toDouble() + top.value(QStringLiteral("Delta2")).toDouble() +
                    top.value(QStringLiteral("Delta3")).toDouble(),
                1e-9);
    EXPECT_GT(top.value(QStringLiteral("Delta1")).toDouble(), 0);
}

}  // namespace
