/*
 * Exercises the Database class on real files: keys and passwords, locking between handles, threads
 * and processes, changes to columns, typed values, transactions, copies and damaged files. The
 * fixture gives each test its own temporary folder, and MakeFile fills a small file there and
 * closes it before the test opens it again. Failures arrive as VbError exceptions, which
 * ErrorNumberOf and ErrorOf turn into numbers, with 0 for success. Locks last as long as a
 * Database object lives, so the inner blocks in many tests decide when a file is free. Some tests
 * also run the cipher's command-line shell as an independent check.
 */
#include "platform/db/cipher_key.h"
#include "platform/db/database.h"
#include "platform/vb/vb_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <functional>
#include <thread>
#include <vector>

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kPassword = "604QEWD";

// Gives 0 when the action finishes normally, so comparing with 0 means "succeeds". Exceptions of
// other types pass through and fail the test.
int ErrorNumberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

VbError ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const VbError& e) {
        return e;
    }
    // Number 0 with an empty description stands for "nothing was thrown", so callers can compare
    // the number in either case.
    return VbError{0, QString()};
}

// Everything is turned into text so that one matcher serves all column types: a REAL 3.0 reads
// "3", and NULL reads as an empty string.
QStringList Column(const QList<DbRecord>& rows, const QString& name)
{
    QStringList values;
    for (const DbRecord& row : rows)
        values << row.Value(name).toString();
    return values;
}

// Runs the cipher's own shell on a file, as a user of the data files would.
struct ShellResult {
    int exitCode;
    QString output;
};

// Feeds the SQL to the shell's standard input and returns both output streams joined, because
// error messages such as a locked file may come on the second one. It needs the program at the
// path below.
ShellResult RunShell(const QString& path, const QString& sql)
{
    QProcess shell;
    shell.start(QStringLiteral("/usr/bin/sqlcipher"), {QStringLiteral("-batch"), path});
    shell.write(sql.toUtf8());
    // Ends the input, which is what makes the shell finish. Otherwise it would keep waiting for
    // more statements until the time limit.
    shell.closeWriteChannel();
    shell.waitForFinished(30000);
    return {shell.exitCode(),
            QString::fromUtf8(shell.readAllStandardOutput()) + QString::fromUtf8(shell.readAllStandardError())};
}

// Fixture with a fresh folder for each test, so file names may repeat from one test to another.
// The handles are locals of the test bodies and close before the folder is removed with the
// fixture.
class DatabaseTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    // A data file like a project file: the control table and a list table with three rows.
    QString MakeFile(const QString& name, const QString& password)
    {
        const QString path = PathOf(name);
        // The handle is a local and closes on return, so the caller can open the file again, even
        // exclusively. An empty password makes a plain file.
        Database db = Database::Open(path, password, Database::Create);
        // The rows go in by rising depth while the index sorts by falling depth. Reading by index
        // would therefore give a visibly different order from reading by row id.
        db.ExecuteScript(
            QStringLiteral("CREATE TABLE \"制御データ\" (LastInputData TEXT, Version INTEGER, Note TEXT);"
                           "INSERT INTO \"制御データ\" VALUES ('Kaju', 10621, NULL);"
                           "CREATE TABLE \"支保工段データ\" (Depth REAL, HR_Tp TEXT, HR_H INTEGER, HR_B INTEGER);"
                           "CREATE INDEX depth_index ON \"支保工段データ\" (Depth DESC);"
                           "INSERT INTO \"支保工段データ\" VALUES (1.5, 'H', 300, 300);"
                           "INSERT INTO \"支保工段データ\" VALUES (3.0, 'H', 350, 350);"
                           "INSERT INTO \"支保工段データ\" VALUES (4.5, 'H', 400, 400);"));
        return path;
    }

    QTemporaryDir dir_;
};

TEST_F(DatabaseTest, EngineIsTheCipher)
{
    // Asks only for a non-empty answer; the text itself is not fixed here.
    EXPECT_FALSE(EnsureSqlCipher().isEmpty());
}

TEST_F(DatabaseTest, KeyedFileIsUnreadableWithoutItsPassword)
{
    const QString path = MakeFile(QStringLiteral("keyed.hvd"), QString::fromLatin1(kPassword));

    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // A plain SQLite file begins with this text in readable form. In a keyed file the first bytes
    // must not show it.
    EXPECT_FALSE(raw.read(16).startsWith("SQLite format 3"));
    raw.close();

    EXPECT_EQ(ErrorNumberOf([&] { Database::Open(path); }), kDbBadPassword);
    // A password that differs only in case is a wrong one, and gives the same error number as no
    // password at all.
    EXPECT_EQ(ErrorNumberOf([&] { Database::Open(path, QStringLiteral("604qewd")); }), kDbBadPassword);

    Database db = Database::Open(path, QString::fromLatin1(kPassword));
    EXPECT_TRUE(db.IsEncrypted());
    EXPECT_EQ(db.ReadRows(QStringLiteral("制御データ")).at(0).Value(QStringLiteral("Version")).toInt(), 10621);
}

// A key started early (a file picked in a dialog) is the one the open uses, also while it is still
// being derived, and also for a wrong password; files without a salt are left alone.
TEST_F(DatabaseTest, KeyPreparedBeforeTheOpenIsTheFilesKey)
{
    const QString keyed = MakeFile(QStringLiteral("picked.hvd"), QString::fromLatin1(kPassword));
    const QString plain = MakeFile(QStringLiteral("plain.hvd"), QString());
    // The same request twice, then one with a wrong password, must not disturb each other: each
    // password needs a key of its own for the same file.
    Database::PrepareKey(keyed, QString::fromLatin1(kPassword));
    Database::PrepareKey(keyed, QString::fromLatin1(kPassword));
    Database::PrepareKey(keyed, QStringLiteral("604qewd"));
    // Neither a plain file, a missing one nor an empty path has a salt to derive a key from. These
    // calls must simply return, without an exception and without creating anything the later opens
    // would trip over.
    Database::PrepareKey(plain, QString::fromLatin1(kPassword));
    Database::PrepareKey(PathOf(QStringLiteral("missing.hvd")), QString::fromLatin1(kPassword));
    Database::PrepareKey(QString(), QString::fromLatin1(kPassword));

    // Four threads open the file while its key may still be being derived. Each writes only its
    // own element of versions, which is never resized, so the results need no lock. The handles
    // are read-only, so they can be open side by side.
    std::vector<std::thread> openers;
    std::vector<int> versions(4, 0);
    for (std::size_t i = 0; i < versions.size(); ++i) {
        openers.emplace_back([&, i] {
            Database db = Database::Open(keyed, QString::fromLatin1(kPassword), Database::ReadOnly);
            versions[i] = db.ReadRows(QStringLiteral("制御データ")).at(0).Value(QStringLiteral("Version")).toInt();
        });
    }
    for (std::thread& t : openers)
        t.join();
    EXPECT_THAT(versions, ElementsAre(10621, 10621, 10621, 10621));
    // The key prepared for the wrong password must not let the file open, nor may the right key be
    // used in its place.
    EXPECT_EQ(ErrorNumberOf([&] { Database::Open(keyed, QStringLiteral("604qewd")); }), kDbBadPassword);
    EXPECT_FALSE(Database::Open(plain, QString::fromLatin1(kPassword)).IsEncrypted());
}

// The key derivation gives the bytes of the general PBKDF2 routine: short, block-long and longer
// passwords, keys of one and several digests, one round and many.
TEST(CipherKey, DerivationMatchesTheGeneralRoutine)
{
    // HMAC-SHA1 works on 64-byte blocks and hashes a longer password first, so 100 bytes takes
    // that path while the 64-byte password just fills a block. The sizes matter too, since a
    // digest has 20 bytes: 20 is exactly one, 7 is part of one, and 41 needs two whole digests and
    // one byte of a third.
    const QByteArray longPassword(100, 'p');
    const struct {
        QByteArray password;
        QByteArray salt;
        int rounds;
        int size;
    } cases[] = {
        {"604QEWD", QByteArray::fromHex("00112233445566778899aabbccddeeff"), 64000, 32},
        {"604QEWD", QByteArray::fromHex("ffeeddccbbaa99887766554433221100"), 1, 32},
        {"", "salt", 2, 20},
        {QByteArray(64, 'k'), "salt", 3, 41},
        {longPassword, QByteArray(80, 's'), 1000, 7},
        {"パスワード", "塩", 17, 64},
    };
    for (const auto& c : cases) {
        std::vector<unsigned char> fast(static_cast<std::size_t>(c.size));
        std::vector<unsigned char> general(static_cast<std::size_t>(c.size));
        db_detail::Pbkdf2HmacSha1(c.password, c.salt, c.rounds, fast.data(), c.size);
        // OpenSSL's routine supplies the expected bytes. Password and salt are passed with their
        // byte counts, so the UTF-8 text in the last case counts bytes and not characters.
        PKCS5_PBKDF2_HMAC_SHA1(c.password.constData(), int(c.password.size()),
                               reinterpret_cast<const unsigned char*>(c.salt.constData()), int(c.salt.size()), c.rounds,
                               c.size, general.data());
        EXPECT_EQ(fast, general) << c.password.toStdString() << " " << c.rounds;
    }
}

TEST_F(DatabaseTest, KeyedFileOpensInTheCipherShellWithPragmaKey)
{
    const QString path = MakeFile(QStringLiteral("shell.hvd"), QString::fromLatin1(kPassword));

    // The shell is given nothing but the key, so the file must use the cipher settings that the
    // shell takes by default. Sorting by rowid gives the order of insertion: 300, 350, 400.
    const ShellResult keyed =
        RunShell(path, QStringLiteral("PRAGMA key='604QEWD';\nSELECT HR_H FROM \"支保工段データ\" ORDER BY rowid;\n"));
    EXPECT_EQ(keyed.exitCode, 0) << keyed.output.toStdString();
    EXPECT_THAT(keyed.output.toStdString(), HasSubstr("300\n350\n400"));

    // Without the key the shell sees only encrypted bytes and reports that the file is no
    // database.
    const ShellResult plain = RunShell(path, QStringLiteral("SELECT count(*) FROM sqlite_master;\n"));
    EXPECT_THAT(plain.output.toStdString(), HasSubstr("not a database"));
}

TEST_F(DatabaseTest, PlainFileOpensWhateverPasswordIsGiven)
{
    const QString path = MakeFile(QStringLiteral("plain.db"), QString());
    // A password offered for a plain file is ignored: the open succeeds, and IsEncrypted tells the
    // caller that no key is in use.
    Database db = Database::Open(path, QString::fromLatin1(kPassword), Database::Exclusive);
    EXPECT_FALSE(db.IsEncrypted());
    EXPECT_EQ(db.CountRows(QStringLiteral("支保工段データ")), 3);
}

TEST_F(DatabaseTest, ExclusiveHandleMakesEveryOtherOpenFailAtOnce)
{
    const QString path = MakeFile(QStringLiteral("locked.hvd"), QString::fromLatin1(kPassword));
    const QString password = QString::fromLatin1(kPassword);
    // Each row has the flags of the handle already open, those of the second open, and the error
    // expected from the second, with 0 for success. The last row shows that an ordinary idle
    // handle does not stop an exclusive one.
    const struct {
        Database::OpenFlags holder;
        Database::OpenFlags second;
        int expected;
    } cases[] = {
        {Database::Exclusive, Database::NoFlags, kDbLockedElsewhere},
        {Database::Exclusive, Database::Exclusive, kDbLockedElsewhere},
        {Database::Exclusive, Database::ReadOnly, kDbLockedElsewhere},
        {Database::Exclusive, Database::Exclusive | Database::ReadOnly, kDbLockedElsewhere},
        // A read-only exclusive handle keeps writers out, not readers.
        {Database::Exclusive | Database::ReadOnly, Database::Exclusive, kDbLockedElsewhere},
        {Database::Exclusive | Database::ReadOnly, Database::ReadOnly, 0},
        {Database::NoFlags, Database::Exclusive, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "holder " << int(c.holder) << " second " << int(c.second));
        // Opened anew in each round and closed at its end, so no lock carries over into the next
        // case.
        Database holder = Database::Open(path, password, c.holder);
        const VbError error = ErrorOf([&] { Database::Open(path, password, c.second); });
        EXPECT_EQ(error.number(), c.expected);
        if (c.expected != 0) {
            EXPECT_THAT(error.description().toStdString(), HasSubstr("排他的"));
        }
    }
    // Closing the holder frees the file.
    EXPECT_EQ(ErrorNumberOf([&] { Database::Open(path, password, Database::Exclusive); }), 0);
}

TEST_F(DatabaseTest, ExclusiveHandleLocksOutOtherProcesses)
{
    // Locks between handles of one process could be kept in memory alone. Running the shell as a
    // separate process shows that the lock is held on the file itself.
    const QString path = MakeFile(QStringLiteral("process.hvd"), QString::fromLatin1(kPassword));
    {
        // The surrounding block sets how long the lock lasts. The second shell run must come after
        // its end, or it would be refused like the first.
        Database holder = Database::Open(path, QString::fromLatin1(kPassword), Database::Exclusive);
        const ShellResult other =
            RunShell(path, QStringLiteral("PRAGMA key='604QEWD';\nSELECT count(*) FROM sqlite_master;\n"));
        EXPECT_THAT(other.output.toStdString(), HasSubstr("locked"));
    }
    const ShellResult after =
        RunShell(path, QStringLiteral("PRAGMA key='604QEWD';\nSELECT count(*) FROM \"支保工段データ\";\n"));
    EXPECT_THAT(after.output.toStdString(), HasSubstr("3"));
}

TEST_F(DatabaseTest, ManyExclusiveOpenersAtOnceEachWaitTheirTurn)
{
    const QString path = MakeFile(QStringLiteral("busy.hvd"), QString::fromLatin1(kPassword));
    constexpr int kOpeners = 12;
    // Starts at -1, a value that ErrorNumberOf does not give for success, so a thread that never
    // stored its result shows up as a failure.
    std::vector<int> errors(kOpeners, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < kOpeners; ++i) {
        threads.emplace_back([&, i] {
            // The error is caught inside the thread, because an exception that leaves a thread's
            // function ends the whole program. The handle lives only for one update, and closing
            // it lets the next opener in.
            errors[size_t(i)] = ErrorNumberOf([&] {
                Database db = Database::Open(path, QString::fromLatin1(kPassword), Database::Exclusive);
                db.Execute(QStringLiteral("UPDATE \"制御データ\" SET Version = Version + 1"));
            });
        });
    }
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < kOpeners; ++i)
        EXPECT_EQ(errors[size_t(i)], 0) << "opener " << i;
    Database db = Database::Open(path, QString::fromLatin1(kPassword), Database::ReadOnly);
    // Each opener adds 1, so 12 of them must bring 10621 to 10633. A smaller number would mean
    // that an update was lost although every open reported success.
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT Version FROM \"制御データ\"")).toInt(), 10621 + kOpeners);
}

TEST_F(DatabaseTest, RowsComeBackInRowOrderNotIndexOrder)
{
    const QString path = MakeFile(QStringLiteral("order.hvd"), QString());
    Database db = Database::Open(path);
    const QString table = QStringLiteral("支保工段データ");
    // Leaves a gap at row 2. The new row gets id 4 and belongs last, while by falling depth (4.5,
    // 2.0, 1.5) it would come second.
    db.Execute(QStringLiteral("DELETE FROM \"支保工段データ\" WHERE HR_H = 350"));
    db.InsertRow(table, {{QStringLiteral("Depth"), 2.0}, {QStringLiteral("HR_H"), 250}});
    // Column names in criteria match without regard to case. The new row has no HR_Tp, and NULL
    // equals nothing, so the search leaves it out.
    EXPECT_THAT(Column(db.ReadRows(table), QStringLiteral("HR_H")), ElementsAre("300", "400", "250"));
    EXPECT_THAT(Column(db.FindRows(table, {{QStringLiteral("hr_tp"), QStringLiteral("H")}}), QStringLiteral("HR_H")),
                ElementsAre("300", "400"));
}

TEST_F(DatabaseTest, DropColumnKeepsTheOtherDataRowOrderAndIndexes)
{
    const QString path = MakeFile(QStringLiteral("drop.hvd"), QString::fromLatin1(kPassword));
    Database db = Database::Open(path, QString::fromLatin1(kPassword), Database::Exclusive);
    const QString table = QStringLiteral("支保工段データ");
    // Removing the first row and adding one leaves the ids 2, 3 and 4. If dropping a column
    // numbered the rows afresh they would be 1, 2 and 3, and the comparison below would notice.
    db.Execute(QStringLiteral("DELETE FROM \"支保工段データ\" WHERE HR_H = 300"));
    db.InsertRow(table, {{QStringLiteral("Depth"), 0.5}, {QStringLiteral("HR_H"), 200}});
    const QList<DbRecord> before = db.ReadRows(table);

    // The name matches without regard to case. The second call finds nothing left to drop and
    // returns false, which is not an error.
    EXPECT_TRUE(db.DropColumn(table, QStringLiteral("hr_tp")));
    EXPECT_FALSE(db.DropColumn(table, QStringLiteral("HR_Tp")));

    const QList<DbRecord> after = db.ReadRows(table);
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].RowId(), before[i].RowId());
        EXPECT_THAT(after[i].Names(), ElementsAre("Depth", "HR_H", "HR_B"));
        EXPECT_EQ(after[i].Value(QStringLiteral("HR_H")), before[i].Value(QStringLiteral("HR_H")));
        EXPECT_EQ(after[i].Value(QStringLiteral("Depth")), before[i].Value(QStringLiteral("Depth")));
    }
    // The index is on Depth, a column that stays, so it has to survive. The integrity check then
    // confirms that the index and the table still agree.
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'depth_index'")).toInt(),
              1);
    EXPECT_EQ(db.QueryValue(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

TEST_F(DatabaseTest, EnsureColumnAddsReplacesOrLeavesAlone)
{
    const QString path = MakeFile(QStringLiteral("ensure.hvd"), QString());
    Database db = Database::Open(path, {}, Database::Exclusive);
    const QString table = QStringLiteral("支保工段データ");

    // Present with the same type (compared without case): nothing happens.
    EXPECT_FALSE(db.EnsureColumn(table, QStringLiteral("hr_h"), QStringLiteral("integer")));
    EXPECT_EQ(db.Columns(table).size(), 4);

    // Missing: appended; existing rows read the default.
    EXPECT_TRUE(db.EnsureColumn(table, QStringLiteral("KrLPt5"), QStringLiteral("BOOLEAN"), false));
    EXPECT_THAT(Column(db.ReadRows(table), QStringLiteral("krlpt5")), ElementsAre("0", "0", "0"));

    // Present with another type: replaced at the end, its values gone, every other value kept.
    EXPECT_TRUE(db.EnsureColumn(table, QStringLiteral("HR_Tp"), QStringLiteral("INTEGER")));
    const QList<DbColumn> columns = db.Columns(table);
    // Still five: the four original columns plus the one just added, with HR_Tp taken out and put
    // back at the end.
    ASSERT_EQ(columns.size(), 5);
    EXPECT_EQ(columns.last().name, QStringLiteral("HR_Tp"));
    EXPECT_EQ(columns.last().declaredType, QStringLiteral("INTEGER"));
    const QList<DbRecord> rows = db.ReadRows(table);
    EXPECT_THAT(Column(rows, QStringLiteral("HR_B")), ElementsAre("300", "350", "400"));
    EXPECT_THAT(Column(rows, QStringLiteral("Depth")), ElementsAre("1.5", "3", "4.5"));
    EXPECT_TRUE(rows[0].Value(QStringLiteral("HR_Tp")).isNull());
    // Replacing a column takes several steps; the transaction around them must be finished when
    // the call returns.
    EXPECT_FALSE(db.InTransaction());
}

TEST_F(DatabaseTest, FailedRebuildLeavesTheTableAsItWas)
{
    const QString path = MakeFile(QStringLiteral("rollback.hvd"), QString());
    Database db = Database::Open(path);
    const QString table = QStringLiteral("支保工段データ");
    // The type is text from the caller that ends up in a statement. Extra SQL behind it must give
    // an error and must not run.
    EXPECT_EQ(
        ErrorNumberOf([&] { db.EnsureColumn(table, QStringLiteral("HR_Tp"), QStringLiteral("TEXT); DROP TABLE x")); }),
        kDbEngineError);
    // A NOT NULL column without a default cannot be added to a table with rows: the drop is undone.
    EXPECT_NE(
        ErrorNumberOf([&] { db.EnsureColumn(table, QStringLiteral("HR_Tp"), QStringLiteral("INTEGER NOT NULL")); }), 0);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_THAT(Column(db.ReadRows(table), QStringLiteral("HR_Tp")), ElementsAre("H", "H", "H"));
}

TEST_F(DatabaseTest, AddPasswordEncryptsPlainFilesAndKeepsExistingKeys)
{
    const QString password = QString::fromLatin1(kPassword);
    const QString plainPath = MakeFile(QStringLiteral("plain.hvd"), QString());
    {
        Database db = Database::Open(plainPath, password, Database::Exclusive);
        // A number kept in the file header, outside the tables. It shows whether encrypting the
        // file carries over more than tables and rows.
        db.Execute(QStringLiteral("PRAGMA user_version = 7"));
        EXPECT_TRUE(db.AddPassword(password));
        EXPECT_TRUE(db.IsEncrypted());
        // The handle is still usable and still exclusive.
        db.InsertRow(QStringLiteral("支保工段データ"), {{QStringLiteral("HR_H"), 500}});
        EXPECT_EQ(ErrorNumberOf([&] { Database::Open(plainPath, password); }), kDbLockedElsewhere);
    }
    // The file now needs its password, and it must hold the three original rows as well as the one
    // added after the encryption.
    EXPECT_EQ(ErrorNumberOf([&] { Database::Open(plainPath); }), kDbBadPassword);
    Database reopened = Database::Open(plainPath, password);
    EXPECT_THAT(Column(reopened.ReadRows(QStringLiteral("支保工段データ")), QStringLiteral("HR_H")),
                ElementsAre("300", "350", "400", "500"));
    EXPECT_EQ(reopened.QueryValue(QStringLiteral("PRAGMA user_version")).toInt(), 7);

    const QString keyedPath = MakeFile(QStringLiteral("keyed.hvd"), QStringLiteral("other"));
    {
        Database db = Database::Open(keyedPath, QStringLiteral("other"));
        // A file that already has a key keeps it. The call returns false instead of throwing, and
        // the two opens below confirm that only the old password fits.
        EXPECT_FALSE(db.AddPassword(password));
    }
    EXPECT_EQ(ErrorNumberOf([&] { Database::Open(keyedPath, password); }), kDbBadPassword);
    EXPECT_EQ(ErrorNumberOf([&] { Database::Open(keyedPath, QStringLiteral("other")); }), 0);
}

TEST_F(DatabaseTest, QuotesInNamesAndValuesStayData)
{
    const QString path = PathOf(QStringLiteral("quotes.hvd"));
    // The file is created here and not by MakeFile, so the table list further down holds just the
    // three tables of this test.
    Database db = Database::Open(path, {}, Database::Create);
    const QStringList tables = {QStringLiteral("オプション設定"), QStringLiteral("a\"b"),
                                QStringLiteral("x'; DROP TABLE y; --")};
    const QStringList values = {QStringLiteral("O'Reilly"), QStringLiteral("\"二重\""),
                                QStringLiteral("'); DROP TABLE \"オプション設定\"; --")};
    for (const QString& table : tables) {
        // A name cannot be passed as a bound value, so it goes through QuoteIdentifier, which has
        // to cope with quotes inside the name.
        db.Execute(QStringLiteral("CREATE TABLE %1 (%2 TEXT, n REAL)")
                       .arg(QuoteIdentifier(table), QuoteIdentifier(QStringLiteral("列\"名"))));
        for (const QString& value : values)
            db.InsertRow(table, {{QStringLiteral("列\"名"), value}, {QStringLiteral("n"), 1.25}});
    }
    // The names must come back unchanged and in the order of creation. A statement hidden in a
    // name or value that had run would leave a different list.
    EXPECT_EQ(db.Tables(), tables);
    for (const QString& table : tables) {
        EXPECT_EQ(Column(db.ReadRows(table), QStringLiteral("列\"名")), values);
        // The value with SQL in it is used as a search criterion and must match only the one row
        // that holds it.
        EXPECT_EQ(db.CountRows(table, {{QStringLiteral("列\"名"), values[2]}}), 1);
    }
}

TEST_F(DatabaseTest, ValuesRoundTripWithTheirTypes)
{
    Database db = Database::Open(PathOf(QStringLiteral("types.hvd")), {}, Database::Create);
    db.Execute(QStringLiteral("CREATE TABLE t (b BOOLEAN, i INTEGER, r REAL, s TEXT, d TEXT, n REAL, raw BLOB)"));
    db.InsertRow(QStringLiteral("t"), {{QStringLiteral("b"), true},
                                       {QStringLiteral("i"), qint16(-999)},
                                       {QStringLiteral("r"), 0.157079632679489},
                                       {QStringLiteral("s"), QStringLiteral("ﾗｲﾅｰﾌﾟﾚｰﾄ")},
                                       {QStringLiteral("d"), QDateTime(QDate(2026, 12, 14), QTime(9, 5, 3))},
                                       {QStringLiteral("n"), QVariant()},
                                       {QStringLiteral("raw"), QByteArray("\0\1", 2)}});
    const DbRecord row = db.ReadRows(QStringLiteral("t")).at(0);
    // SQLite has no boolean type and stores true as the integer 1. Integers of every width come
    // back as 64-bit ones, hence qlonglong for the qint16 as well.
    EXPECT_EQ(row.Value(QStringLiteral("b")), QVariant(qlonglong(1)));
    EXPECT_EQ(row.Value(QStringLiteral("i")), QVariant(qlonglong(-999)));
    EXPECT_EQ(row.Value(QStringLiteral("r")).toDouble(), 0.157079632679489);
    EXPECT_EQ(row.Value(QStringLiteral("s")).toString(), QStringLiteral("ﾗｲﾅｰﾌﾟﾚｰﾄ"));
    // A date and time is stored as ISO text, with leading zeros on hour, minute and second, so
    // that sorting by text also sorts by time.
    EXPECT_EQ(row.Value(QStringLiteral("d")).toString(), QStringLiteral("2026-12-14T09:05:03"));
    EXPECT_TRUE(row.Value(QStringLiteral("n")).isNull());
    // Columns can also be read by position, counted from 0. The table has seven, so 6 is the last
    // and 7 gives the same error as an unknown name.
    EXPECT_EQ(row.Value(6).toByteArray(), QByteArray("\0\1", 2));
    EXPECT_EQ(ErrorNumberOf([&] { row.Value(7); }), kDbItemNotFound);
    EXPECT_EQ(ErrorNumberOf([&] { row.Value(QStringLiteral("missing")); }), kDbItemNotFound);
}

TEST_F(DatabaseTest, SingleRowAndLookupHelpers)
{
    const QString path = MakeFile(QStringLiteral("rows.hvd"), QString());
    Database db = Database::Open(path);
    const QString control = QStringLiteral("制御データ");
    db.UpdateFirstRow(control, {{QStringLiteral("lastinputdata"), QStringLiteral("Plate")}});
    EXPECT_EQ(db.ReadRows(control).at(0).Value(QStringLiteral("LastInputData")).toString(), QStringLiteral("Plate"));

    EXPECT_EQ(db.DeleteAllRows(control), 1);
    // With no row left there is nothing to update. This is an error and not a silent success,
    // unlike the write below.
    EXPECT_EQ(ErrorNumberOf([&] { db.UpdateFirstRow(control, {{QStringLiteral("Version"), 1}}); }), kDbNoCurrentRecord);
    // The first call finds an empty table and has to add the row; the second must change that row.
    // One row with the second value shows both.
    db.WriteSingleRow(control, {{QStringLiteral("Version"), 10500}});
    db.WriteSingleRow(control, {{QStringLiteral("Version"), 10600}});
    EXPECT_EQ(db.CountRows(control), 1);
    EXPECT_EQ(db.ReadRows(control).at(0).Value(QStringLiteral("Version")).toInt(), 10600);

    const QString levels = QStringLiteral("支保工段データ");
    // Several criteria must all hold. The second count has one that fits and one that does not,
    // and finds nothing.
    EXPECT_EQ(db.CountRows(levels, {{QStringLiteral("HR_H"), 350}, {QStringLiteral("HR_B"), 350}}), 1);
    EXPECT_EQ(db.CountRows(levels, {{QStringLiteral("HR_H"), 350}, {QStringLiteral("HR_B"), 300}}), 0);
    // The criteria come first, then the new values. The result is the number of rows changed, here
    // all three.
    EXPECT_EQ(db.UpdateRows(levels, {{QStringLiteral("HR_Tp"), QStringLiteral("H")}}, {{QStringLiteral("HR_B"), 1}}),
              3);
    const DbRecord found = db.FindRows(levels, {{QStringLiteral("Depth"), 3.0}}).at(0);
    EXPECT_EQ(found.Value(QStringLiteral("HR_H")).toInt(), 350);
    db.UpdateRow(levels, found.RowId(), {{QStringLiteral("HR_B"), 2}});
    EXPECT_THAT(Column(db.ReadRows(levels), QStringLiteral("HR_B")), ElementsAre("1", "2", "1"));
    db.Execute(QStringLiteral("DELETE FROM \"支保工段データ\" WHERE rowid = ?1"), {found.RowId()});
    // The record read earlier still has its row id although the row is gone. Updating by that id
    // must report an error instead of changing nothing quietly.
    EXPECT_EQ(ErrorNumberOf([&] {
                  db.UpdateRow(levels, found.RowId(), {{QStringLiteral("HR_B"), 3}});
              }),
              kDbNoCurrentRecord);

    // The number tells callers what is missing: the table, a column or valid SQL. Where the table
    // is missing, that is reported and not the column named with it.
    const struct {
        const char* what;
        std::function<void()> action;
        int expected;
    } failures[] = {
        {"missing table", [&] { db.ReadRows(QStringLiteral("覆工データ")); }, kDbTableNotFound},
        {"missing table's columns", [&] { db.Columns(QStringLiteral("覆工データ")); }, kDbTableNotFound},
        {"missing table's named columns",
         [&] { db.RequireColumns(QStringLiteral("覆工データ"), {QStringLiteral("FkUmu")}); }, kDbTableNotFound},
        {"missing table searched",
         [&] {
             db.FindRows(QStringLiteral("覆工データ"), {{QStringLiteral("FkUmu"), 1}});
         },
         kDbTableNotFound},
        {"missing column searched",
         [&] {
             db.FindRows(levels, {{QStringLiteral("KR_H"), 1}});
         },
         kDbItemNotFound},
        {"missing column in a row",
         [&] {
             db.InsertRow(levels, {{QStringLiteral("KR_H"), 1}});
         },
         kDbItemNotFound},
        {"missing column in criteria",
         [&] {
             db.CountRows(levels, {{QStringLiteral("KR_H"), 1}});
         },
         kDbItemNotFound},
        {"bad SQL", [&] { db.Execute(QStringLiteral("SELEC 1")); }, kDbEngineError},
    };
    for (const auto& f : failures)
        EXPECT_EQ(ErrorNumberOf(f.action), f.expected) << f.what;
}

TEST_F(DatabaseTest, ViewsReadLikeTablesInTheirOwnOrder)
{
    const QString path = MakeFile(QStringLiteral("view.hvd"), QString());
    Database db = Database::Open(path);
    // The view sorts by falling HR_H, the reverse of how the rows were inserted. Reading it must
    // keep the view's own order and not impose the row order used for tables.
    db.Execute(QStringLiteral(
        "CREATE VIEW \"H鋼ﾘｰｽ用クエリー\" AS SELECT HR_H AS h FROM \"支保工段データ\" ORDER BY HR_H DESC"));
    EXPECT_TRUE(db.HasTable(QStringLiteral("H鋼ﾘｰｽ用クエリー")));
    EXPECT_THAT(Column(db.ReadRows(QStringLiteral("H鋼ﾘｰｽ用クエリー")), QStringLiteral("h")),
                ElementsAre("400", "350", "300"));
    EXPECT_THAT(
        Column(db.FindRows(QStringLiteral("H鋼ﾘｰｽ用クエリー"), {{QStringLiteral("H"), 350}}), QStringLiteral("h")),
        ElementsAre("350"));
}

TEST_F(DatabaseTest, TransactionRollsBackUnlessCommittedAndNests)
{
    const QString path = MakeFile(QStringLiteral("tx.hvd"), QString());
    Database db = Database::Open(path);
    const QString table = QStringLiteral("支保工段データ");
    {
        // Each Transaction undoes its work at the end of its block unless Commit was called. The
        // outer one is never committed here.
        Transaction outer(db);
        db.DeleteAllRows(table);
        {
            Transaction inner(db);
            db.InsertRow(table, {{QStringLiteral("HR_H"), 1}});
            // Commits into the outer transaction only: the row counts there, but is lost when the
            // outer one rolls back.
            inner.Commit();
        }
        {
            Transaction inner(db);
            db.InsertRow(table, {{QStringLiteral("HR_H"), 2}});
        }
        // Only the committed inner insert is left: the deletion emptied the table, and the second
        // inner insert was undone at the end of its block.
        EXPECT_EQ(db.CountRows(table), 1);
    }
    EXPECT_FALSE(db.InTransaction());
    // The outer rollback undoes the deletion and the committed inner insert together, so the three
    // original rows are back.
    EXPECT_EQ(db.CountRows(table), 3);
}

TEST_F(DatabaseTest, ReadOnlyHandleRefusesWrites)
{
    const QString path = MakeFile(QStringLiteral("ro.hvd"), QString::fromLatin1(kPassword));
    Database db = Database::Open(path, QString::fromLatin1(kPassword), Database::ReadOnly | Database::Exclusive);
    const QString table = QStringLiteral("支保工段データ");
    // Row changes, a column change and a new table all have to give the same error number,
    // whichever method they come through.
    const struct {
        const char* what;
        std::function<void()> action;
    } writes[] = {
        {"insert",
         [&] {
             db.InsertRow(table, {{QStringLiteral("HR_H"), 1}});
         }},
        {"delete", [&] { db.DeleteAllRows(table); }},
        {"drop column", [&] { db.DropColumn(table, QStringLiteral("HR_B")); }},
        {"create", [&] { db.ExecuteScript(QStringLiteral("CREATE TABLE t (a)")); }},
    };
    for (const auto& w : writes)
        EXPECT_EQ(ErrorNumberOf(w.action), kDbReadOnly) << w.what;
    EXPECT_EQ(db.CountRows(table), 3);

    // A plain file is needed here, since AddPassword leaves a file that already has a key alone
    // and would not show the refusal.
    const QString plain = MakeFile(QStringLiteral("ro-plain.hvd"), QString());
    Database plainDb = Database::Open(plain, {}, Database::ReadOnly);
    EXPECT_EQ(ErrorNumberOf([&] { plainDb.AddPassword(QString::fromLatin1(kPassword)); }), kDbReadOnly);
}

TEST_F(DatabaseTest, CopyKeepsKeyRowsAndOrder)
{
    const QString password = QString::fromLatin1(kPassword);
    const QString path = MakeFile(QStringLiteral("source.hvd"), password);
    const QString target = PathOf(QStringLiteral("copy.hvd"));
    // A file that is no database already stands at the target. The copy must replace it
    // completely.
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();
    {
        Database db = Database::Open(path, password, Database::Exclusive);
        // Leaves the rows 350, 400 and 100, an order that neither sorting nor the index would
        // give, so the copy must have kept the row order.
        db.Execute(QStringLiteral("DELETE FROM \"支保工段データ\" WHERE HR_H = 300"));
        db.InsertRow(QStringLiteral("支保工段データ"), {{QStringLiteral("HR_H"), 100}});
        db.CopyTo(target);
        // Copying a database onto itself would overwrite the source, so it has to be refused.
        EXPECT_EQ(ErrorNumberOf([&] { db.CopyTo(path); }), kDbCannotOpen);
    }
    // The copy is encrypted with the key of its source, though CopyTo is given no password.
    EXPECT_EQ(ErrorNumberOf([&] { Database::Open(target); }), kDbBadPassword);
    Database copy = Database::Open(target, password);
    EXPECT_THAT(Column(copy.ReadRows(QStringLiteral("支保工段データ")), QStringLiteral("HR_H")),
                ElementsAre("350", "400", "100"));
    EXPECT_EQ(copy.QueryValue(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'depth_index'")).toInt(),
              1);
}

TEST_F(DatabaseTest, DamagedOrForeignFilesGiveClearErrors)
{
    const QString password = QString::fromLatin1(kPassword);
    // The file closes when the lambda returns, so its bytes are on disk before the open under
    // test.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return PathOf(name);
    };
    // Makes a proper database first and then cuts it to size bytes, so that the start of the file
    // is real.
    auto truncated = [&](const QString& name, const QString& key, qint64 size) {
        const QString path = MakeFile(name, key);
        QFile::resize(path, size);
        return path;
    };
    QByteArray manyLines;
    for (int i = 0; i < 64; ++i)
        manyLines += "TITL,Type,Tnki\n";

    // The files are made while this table is being filled. Each is opened with a password, yet
    // unreadable content must be reported as a bad format and not as a wrong password. The header
    // case has 15 letters, a zero byte and 7 more letters, 23 bytes in all, so its length has to
    // be stated.
    const struct {
        const char* what;
        QString path;
        int expected;
    } cases[] = {
        {"missing", PathOf(QStringLiteral("none.hvd")), kDbFileNotFound},
        {"empty", write(QStringLiteral("empty.hvd"), {}), kDbUnrecognisedFormat},
        {"text", write(QStringLiteral("text.hvd"), manyLines), kDbUnrecognisedFormat},
        {"text of whole pages", write(QStringLiteral("pages.hvd"), QByteArray(2048, 'x')), kDbUnrecognisedFormat},
        {"plain header only", write(QStringLiteral("header.hvd"), QByteArray("SQLite format 3\0garbage", 23)),
         kDbUnrecognisedFormat},
        {"keyed, cut mid-page", truncated(QStringLiteral("cut.hvd"), password, 700), kDbUnrecognisedFormat},
        {"folder", dir_.path(), kDbCannotOpen},
    };
    for (const auto& c : cases) {
        const VbError error = ErrorOf([&] { Database::Open(c.path, password); });
        EXPECT_EQ(error.number(), c.expected) << c.what;
        if (c.expected != kDbCannotOpen) {
            // The message must name the file so that the user knows which one is meant. The folder
            // case is left out of this check.
            EXPECT_THAT(error.description().toStdString(), HasSubstr(QFileInfo(c.path).fileName().toStdString()))
                << c.what;
        }
    }
}

TEST_F(DatabaseTest, DamageInsideATableIsReportedWhenRead)
{
    for (const QString& password : {QString(), QString::fromLatin1(kPassword)}) {
        SCOPED_TRACE(password.isEmpty() ? "plain" : "keyed");
        // The password goes into the name only to keep the plain and the keyed file apart.
        const QString path = PathOf(QStringLiteral("inner%1.hvd").arg(password));
        {
            Database db = Database::Open(path, password, Database::Create);
            db.Execute(QStringLiteral("CREATE TABLE t (a TEXT)"));
            // One transaction around all 2000 inserts avoids a commit for each row, and without
            // the Commit below the rows would be undone at the end of the block.
            Transaction transaction(db);
            for (int i = 0; i < 2000; ++i)
                db.InsertRow(QStringLiteral("t"),
                             {{QStringLiteral("a"), QStringLiteral("ライナープレート %1").arg(i)}});
            transaction.Commit();
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The table fills most of the file, so the middle falls among its rows. The start stays
        // intact, which is why opening still works and the damage shows only in ReadRows.
        file.seek(file.size() / 2);
        file.write(QByteArray(8192, '\xff'));
        file.close();

        Database db = Database::Open(path, password);
        EXPECT_EQ(ErrorNumberOf([&] { db.ReadRows(QStringLiteral("t")); }), kDbUnrecognisedFormat);
    }
}

}  // namespace
}  // namespace platform
