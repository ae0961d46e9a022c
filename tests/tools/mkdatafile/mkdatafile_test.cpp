/*
 * Runs the built mkdatafile program, which makes a database file from SQL scripts and CSV tables,
 * and opens the result to check it. The same content check serves a file made during the build,
 * one keyed on the command line and one keyed through the environment. The remaining tests cover
 * unkeyed output, the order of the scripts, and failures, which must leave an existing output file
 * as it was.
 */
#include "platform/db/database.h"
#include "platform/vb/vb_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <functional>

namespace {

using platform::Database;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct ToolRun {
    int exitCode;
    std::string errors;
};

// Waits up to a minute and returns the exit code with the error text. A crash becomes -1, which
// can't be mistaken for the expected codes 0, 1 and 2.
ToolRun RunTool(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess tool;
    tool.setProcessEnvironment(env);
    // The folder is a string macro set by the build, joined to the literal at compile time.
    tool.start(QStringLiteral(SUITE_BIN_DIR "/mkdatafile"), args);
    tool.waitForFinished(60000);
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromUtf8(tool.readAllStandardError()).toStdString()};
}

QString Fixture(const char* name)
{
    return QStringLiteral(SUITE_SOURCE_DIR "/tests/tools/mkdatafile/fixtures/") + QLatin1String(name);
}

// Spells a null out as NULL, so that it and an empty text compare as different in the list.
QStringList Notes(Database& db)
{
    QStringList notes;
    for (const platform::DbRecord& row : db.ReadRows(QStringLiteral("プレート")))
        notes << (row.Value(QStringLiteral("Note")).isNull() ? QStringLiteral("NULL")
                                                             : row.Value(QStringLiteral("Note")).toString());
    return notes;
}

class MkDataFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    // Replaces any earlier content. The file is closed when the function returns, so a tool
    // started afterwards sees all of it.
    QString WriteFile(const QString& name, const QByteArray& text) const
    {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return PathOf(name);
    }

    // A new folder for each test, deleted with the fixture object.
    QTemporaryDir dir_;
};

// Gives 0 when the action throws nothing; exceptions other than VbError pass through.
int ErrorNumberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const platform::VbError& e) {
        return e.number();
    }
    return 0;
}

// Expects what schema.sql and plates.csv from the fixtures folder produce together, so a change to
// either has to be followed here.
void ExpectFixtureContents(const QString& path)
{
    // Opening without a password must fail with exactly this error, which shows that the file is
    // really keyed.
    EXPECT_EQ(ErrorNumberOf([&] { Database::Open(path); }), platform::kDbBadPassword);
    // Read-only, so that checking the file from the build can't change it.
    Database db = Database::Open(path, QStringLiteral("604QEWD"), Database::ReadOnly);
    EXPECT_TRUE(db.IsEncrypted());
    EXPECT_EQ(db.CountRows(QStringLiteral("制御データ"), {{QStringLiteral("Version"), 10621}}), 1);
    // The three rows cover a text with quotes and a line break, a null and an empty text, in the
    // order of the CSV.
    EXPECT_THAT(Notes(db), ElementsAre("a, \"quoted\"\nnote", "NULL", ""));
    const QList<platform::DbRecord> rows = db.ReadRows(QStringLiteral("プレート"));
    // Stops before the rows are indexed below.
    ASSERT_EQ(rows.size(), 3);
    // The column's declared type turns the CSV text into numbers.
    EXPECT_EQ(rows[0].Value(QStringLiteral("Thickness")), QVariant(3.2));
    EXPECT_EQ(rows[2].Value(QStringLiteral("Breadth")), QVariant(500.0));
    EXPECT_TRUE(rows[1].Value(QStringLiteral("aa")).isNull());
}

// Starts no tool: it inspects the file the build has already placed in the test data folder.
TEST_F(MkDataFileTest, BuildFunctionMadeTheFixtureAtBuildTime)
{
    ExpectFixtureContents(QStringLiteral(SUITE_TEST_DATA_DIR "/mkdatafile/fixture.hvd"));
}

TEST_F(MkDataFileTest, BuildsAKeyedFileFromSqlAndCsv)
{
    const QString out = PathOf(QStringLiteral("out.hvd"));
    const ToolRun run =
        RunTool({QStringLiteral("--out"), out, QStringLiteral("--password"), QStringLiteral("604QEWD"),
                 QStringLiteral("--csv"), QStringLiteral("プレート=") + Fixture("plates.csv"), Fixture("schema.sql")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ExpectFixtureContents(out);
}

TEST_F(MkDataFileTest, PasswordFromTheEnvironmentAndPlainFilesWithout)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set only in the environment handed to the tool, so the test process and other tests don't
    // see it. The option takes the name of the variable, not the password.
    env.insert(QStringLiteral("SUITE_TEST_KEY"), QStringLiteral("604QEWD"));
    const QString keyed = PathOf(QStringLiteral("env.hvd"));
    ASSERT_EQ(
        RunTool({QStringLiteral("--out"), keyed, QStringLiteral("--password-env"), QStringLiteral("SUITE_TEST_KEY"),
                 QStringLiteral("--csv"), QStringLiteral("プレート=") + Fixture("plates.csv"), Fixture("schema.sql")},
                env)
            .exitCode,
        0);
    ExpectFixtureContents(keyed);

    const QString plain = PathOf(QStringLiteral("plain.db"));
    ASSERT_EQ(RunTool({QStringLiteral("--out"), plain, Fixture("schema.sql")}).exitCode, 0);
    QFile raw(plain);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // An unencrypted SQLite file begins with this text, so finding it shows that no password means
    // no encryption.
    EXPECT_TRUE(raw.read(16).startsWith("SQLite format 3"));
}

TEST_F(MkDataFileTest, SecondSqlFileRunsAfterTheFirstAndReplacesTheOutput)
{
    // The old content is no database, so the file can be opened below only if it was replaced as a
    // whole.
    const QString out = WriteFile(QStringLiteral("replace.hvd"), "an older file");
    // Works only after the first script has created the table, and changes the 10621 set there to
    // 10700.
    const QString more = WriteFile(QStringLiteral("more.sql"), "UPDATE \"制御データ\" SET Version = 10700;");
    ASSERT_EQ(RunTool({QStringLiteral("--out"), out, Fixture("schema.sql"), more}).exitCode, 0);
    Database db = Database::Open(out);
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT Version FROM \"制御データ\"")).toInt(), 10700);
}

// Every case starts with an older output file in place and must end with the right exit code, a
// message naming the culprit, and that file untouched.
TEST_F(MkDataFileTest, FailuresNameTheFileAndKeepTheOldOutput)
{
    // The first statement succeeds and the second fails, so the error comes when part of the
    // database is already built.
    const QString badSql =
        WriteFile(QStringLiteral("bad.sql"), "CREATE TABLE t (a);\nINSERT INTO nowhere VALUES (1);\n");
    const QString badCsv = WriteFile(QStringLiteral("bad.csv"), "Thickness,aa\n1,2,3\n");
    // Well-formed as CSV; it fails only because the table has no such column.
    const QString unknownColumn = WriteFile(QStringLiteral("column.csv"), "Thickness,Nothing\n1,2\n");
    const struct {
        const char* what;
        QStringList args;
        // 1 means the input files couldn't be processed, 2 that the command line was wrong. A
        // password variable that isn't set counts as the latter, so no unkeyed file is made by
        // mistake.
        int exitCode;
        const char* message;
    } cases[] = {
        {"SQL error", {badSql}, 1, "bad.sql"},
        {"missing SQL file", {PathOf(QStringLiteral("none.sql"))}, 1, "none.sql"},
        {"CSV into a missing table",
         {QStringLiteral("--csv"), QStringLiteral("無い=") + Fixture("plates.csv"), Fixture("schema.sql")},
         1,
         "無い"},
        {"CSV with a short row",
         {QStringLiteral("--csv"), QStringLiteral("プレート=") + badCsv, Fixture("schema.sql")},
         1,
         "bad.csv:2"},
        {"CSV with an unknown column",
         {QStringLiteral("--csv"), QStringLiteral("プレート=") + unknownColumn, Fixture("schema.sql")},
         1,
         "column.csv"},
        {"no SQL", {}, 2, "usage"},
        {"unknown option", {QStringLiteral("--key"), QStringLiteral("x"), Fixture("schema.sql")}, 2, "--key"},
        {"unset password variable",
         {QStringLiteral("--password-env"), QStringLiteral("SUITE_NO_SUCH_VARIABLE"), Fixture("schema.sql")},
         2,
         "SUITE_NO_SUCH_VARIABLE"},
    };
    for (const auto& c : cases) {
        // Written again for each case, so one failing case doesn't upset the next.
        const QString out = WriteFile(QStringLiteral("kept.hvd"), "an older file");
        const ToolRun run = RunTool(QStringList{QStringLiteral("--out"), out} + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.errors;
        EXPECT_THAT(run.errors, HasSubstr(c.message)) << c.what;
        QFile kept(out);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("an older file")) << c.what;
        // No file ending in .building may stay behind in the output folder after a failure.
        EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("*.building")}, QDir::Files).size(), 0) << c.what;
    }
}

}  // namespace
