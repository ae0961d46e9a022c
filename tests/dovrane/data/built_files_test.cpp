/*
 * Checks the example projects and the member database from two sides: with the sqlcipher shell as
 * a separate program, and through the database and project classes. Shell() feeds SQL to that
 * program and returns its output as lines, which the tests compare with table names and row
 * counts. The program is started by name, so it must be on the search path. The last test opens
 * each example as a project and compares the program values with the stored rows.
 */
#include "dovrane_fixture.h"

#include "dovrane/data/input_tables.h"

#include <QProcess>

namespace dovrane {
namespace {

using testing::BinPath;
using testing::DovraneFixture;

// Runs SQL in the sqlcipher shell on a file; returns its output lines.
QStringList Shell(const QString& path, const QString& sql)
{
    QProcess shell;
    shell.start(QStringLiteral("sqlcipher"), {QStringLiteral("-batch"), path});
    shell.write(sql.toUtf8());
    // The shell reads SQL until its input ends. Without closing the channel it would keep waiting
    // and the next line would run into its 30 second limit.
    shell.closeWriteChannel();
    // An expectation rather than an assertion, because a fatal gtest assertion cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    // Dropping empty parts removes the one after the final newline, so a single count comes back
    // as a list of one.
    return QString::fromUtf8(shell.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The cases of the last test pick these by index, so the order matters.
const QStringList kExamples = {QStringLiteral("braced_sheet_pile.qd2"), QStringLiteral("braced_soldier_pile.qd2"),
                               QStringLiteral("self_supporting.qd2")};

TEST(BuiltFilesTest, ExamplesOpenInTheShellWithThePassword)
{
    const QStringList inputTables = {kInitialTable,
                                     kStructureTable,
                                     kWallSpecTable,
                                     kSoilLayerTable,
                                     kSupportTable,
                                     kStrutPositionTable,
                                     kMemberTable,
                                     kStabilityTable,
                                     QStringLiteral("オプション設定"),
                                     QStringLiteral("制御データ")};
    for (const QString& name : kExamples) {
        const QString path = suite_testing::ExampleCopy(name);
        // The key has to be the first statement, because SQLCipher needs it before the first read
        // of the file.
        const QStringList tables = Shell(
            path,
            QStringLiteral("PRAGMA key = '%1';\nSELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;\n")
                .arg(testing::Password()));
        // Both lists are sorted by Qt before the comparison, so the shell's own sort order for the
        // Japanese names does not matter.
        QStringList sorted = inputTables;
        sorted.sort();
        // If the answer is absent, indexOf gives -1 and the list is taken from its start.
        QStringList got = tables.mid(tables.indexOf(QStringLiteral("ok")) + 1);  // "ok" answers the key
        got.sort();
        EXPECT_EQ(got, sorted) << name.toStdString();

        // Without the password the file is unreadable.
        QProcess shell;
        // This run passes the SQL as an argument and sends no key. Reading the schema then fails,
        // which shows in the exit code.
        shell.start(QStringLiteral("sqlcipher"),
                    {QStringLiteral("-batch"), path, QStringLiteral("SELECT count(*) FROM sqlite_master;")});
        shell.waitForFinished(30000);
        EXPECT_NE(shell.exitCode(), 0) << name.toStdString();
    }
}

TEST(BuiltFilesTest, MemberDatabaseHasItsEightTablesWithRows)
{
    const QString path = BinPath(kMemberDatabaseFileName);
    // Opened with an empty password and for reading only. The shell calls below send no key to
    // this file either.
    platform::Database db = platform::Database::Open(path, {}, platform::Database::ReadOnly);
    const QStringList tables = {QStringLiteral("鋼矢板自立用"),  QStringLiteral("鋼矢板普通用"),
                                QStringLiteral("H鋼親杭"),       QStringLiteral("H鋼SMW"),
                                QStringLiteral("H鋼支保生材用"), QStringLiteral("H鋼支保リース用"),
                                QStringLiteral("SMW削孔径"),     QStringLiteral("SMW芯材選定表")};
    for (const QString& table : tables) {
        // The double quotes mark the name as an identifier, which names such as H鋼SMW are given
        // throughout.
        const QStringList count = Shell(path, QStringLiteral("SELECT count(*) FROM \"%1\";\n").arg(table));
        ASSERT_EQ(count.size(), 1) << table.toStdString();
        EXPECT_GT(count.first().toInt(), 0) << table.toStdString();
        // Every row names its source.
        EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM %1 WHERE source IS NULL OR source = ''")
                                    .arg(platform::QuoteIdentifier(table)))
                      .toInt(),
                  0)
            << table.toStdString();
    }
    // The light-gauge piles only in the self-supporting table; raw IDs below 1000.
    EXPECT_GT(db.QueryValue(QStringLiteral("SELECT count(*) FROM \"鋼矢板自立用\" WHERE kind = 'L'")).toInt(), 0);
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM \"鋼矢板普通用\" WHERE kind = 'L'")).toInt(), 0);
    EXPECT_LT(db.QueryValue(QStringLiteral("SELECT MaxNumb FROM \"H鋼最大ID\"")).toInt(), 1000);
    // Every core of the selection table is an SMW section, and every auger diameter has cores.
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM \"SMW芯材選定表\" c WHERE NOT EXISTS "
                                           "(SELECT 1 FROM \"H鋼SMW\" s WHERE s.ID = c.ID)"))
                  .toInt(),
              0);
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM \"SMW削孔径\" d WHERE NOT EXISTS "
                                           "(SELECT 1 FROM \"SMW芯材選定表\" c WHERE c.SakkouKei = d.SakkouKei)"))
                  .toInt(),
              0);
    // Lease sections carry the IDs of the rolled sections of the same sizes.
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM \"H鋼支保リース用\" l JOIN \"H鋼支保生材用\" r "
                                           "ON r.ID = l.ID AND r.h = l.h AND r.b = l.b"))
                  .toInt(),
              5);
    // The query of the calculation for listed members (IDs modulo 10000) and the insertable cores.
    EXPECT_EQ(db.Query(QStringLiteral(
                           "SELECT * From 鋼矢板普通用 WHERE ((鋼矢板普通用.ID) In (1,3)) ORDER BY 鋼矢板普通用.I"))
                  .size(),
              2);
    EXPECT_GT(
        db.Query(QStringLiteral("SELECT @.SakkouKei,@.ID,@.[senko-Vibro] AS Tbl From @ WHERE (((@.SakkouKei)=650));")
                     .replace(QLatin1Char('@'), QStringLiteral("SMW芯材選定表")))
            .size(),
        0);
}

TEST_F(DovraneFixture, ExamplesOpenWithTheirProgramValues)
{
    struct Case {
        QString file;
        std::int16_t method, kind, standard;
        int levels;
        bool water;
    };
    const Case cases[] = {
        {kExamples[0], 1, 1, 2, 2, true},
        {kExamples[1], 1, 2, 2, 3, false},
        {kExamples[2], 2, 1, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        ASSERT_EQ(Open(Example(c.file), false), kVersionAccepted);
        // An upgrade of the schema alone would already ask for a save, so this also shows that the
        // examples have the current fields.
        EXPECT_FALSE(project->flags.NeedsSave());
        EXPECT_EQ(project->values.CalcMethod, c.method);
        EXPECT_EQ(project->values.WallKind, c.kind);
        EXPECT_EQ(project->values.DesignStandard, c.standard);
        EXPECT_EQ(project->values.SuiiFlag, c.water);
        const InputTables t = ReadInputTables(project->Db(), notes);
        EXPECT_EQ(t.strutPositions.size(), c.levels);
        // The soil layers reach below the excavation, and the struts lie above it, from the top down.
        double bottom = 0;
        // A layer without a thickness adds nothing. The sum must exceed twice the excavation
        // depth.
        for (const SoilLayerRow& layer : t.soilLayers) {
            bottom += layer.Thickness.value_or(0);
        }
        EXPECT_GT(bottom, 2 * t.structure.Depth.value_or(0));
        double previous = 0;
        for (const StrutPositionRow& level : t.strutPositions) {
            EXPECT_GT(level.Depth.value_or(0), previous);
            // Holds the depth dug for this stage, strut position plus over-excavation, and the
            // next strut must lie below it. A strut at 1.0 with 0.5 below it asks for more than
            // 1.5 from the next.
            previous = level.Depth.value_or(0) + level.Space.value_or(0);
        }
        // The last stage must end above the final depth. Without struts previous is still 0, and
        // this only asks for a positive depth.
        EXPECT_LT(previous, t.structure.Depth.value_or(0));
        EXPECT_EQ(project->values.HasWales, c.method == 1);
        EXPECT_FALSE(t.initial.Title.isEmpty());
    }
}

}  // namespace
}  // namespace dovrane
