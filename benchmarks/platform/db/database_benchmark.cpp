// Opening a data file costs the key derivation; a project command opens its file up to three times
// (version check, load, save), so these show what one command pays.

#include "platform/db/cipher_key.h"
#include "platform/db/database.h"

#include <benchmark/benchmark.h>

#include <openssl/evp.h>

#include <QTemporaryDir>

namespace {

using platform::Database;

const QString kPassword = QStringLiteral("604QEWD");

// Writes 14 tables of 30 rows, 420 rows in all, and returns the path. The database is closed on
// return, so the caller can open the file exclusively. The caller's dir must outlive the path,
// because QTemporaryDir deletes its folder when destroyed.
QString MakeProjectFile(const QTemporaryDir& dir, const QString& name, const QString& password)
{
    const QString path = dir.filePath(name);
    Database db = Database::Open(path, password, Database::Create);
    // One transaction covers all the tables and rows, so they are committed once. It is declared
    // after db and therefore ends before the database closes.
    platform::Transaction transaction(db);
    for (int t = 0; t < 14; ++t) {
        // The name is not plain ASCII, so it is quoted for the CREATE statement; InsertRow is
        // given it unquoted.
        const QString table = QStringLiteral("表%1").arg(t);
        db.Execute(QStringLiteral("CREATE TABLE %1 (a REAL, b INTEGER, c TEXT, d REAL, e INTEGER)")
                       .arg(platform::QuoteIdentifier(table)));
        for (int r = 0; r < 30; ++r) {
            db.InsertRow(table, {{QStringLiteral("a"), r * 0.5},
                                 {QStringLiteral("b"), r},
                                 {QStringLiteral("c"), QStringLiteral("H")},
                                 {QStringLiteral("d"), 1.0},
                                 {QStringLiteral("e"), 300}});
        }
    }
    transaction.Commit();
    return path;
}

// The temporary Database is destroyed at the end of each statement, which releases the file before
// the next exclusive open. Closing is therefore timed along with opening.
void BM_OpenKeyedExclusive(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = MakeProjectFile(dir, QStringLiteral("keyed.hvd"), kPassword);
    for (auto _ : state)
        benchmark::DoNotOptimize(Database::Open(path, kPassword, Database::Exclusive).IsOpen());
}
BENCHMARK(BM_OpenKeyedExclusive)->Unit(benchmark::kMillisecond);

void BM_OpenPlainWithPassword(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = MakeProjectFile(dir, QStringLiteral("plain.hvd"), QString());
    for (auto _ : state)
        benchmark::DoNotOptimize(Database::Open(path, kPassword, Database::Exclusive).IsOpen());
}
BENCHMARK(BM_OpenPlainWithPassword)->Unit(benchmark::kMillisecond);

// The database is opened once before the loop, so the key derivation stays out of the figure.
// Listing the tables is part of each iteration.
void BM_ReadEveryTable(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = MakeProjectFile(dir, QStringLiteral("read.hvd"), kPassword);
    Database db = Database::Open(path, kPassword, Database::Exclusive);
    for (auto _ : state) {
        for (const QString& table : db.Tables())
            benchmark::DoNotOptimize(db.ReadRows(table).size());
    }
}
BENCHMARK(BM_ReadEveryTable)->Unit(benchmark::kMillisecond);

// The key derivation of a first open (64,000 rounds), and the general routine it replaces.
void BM_DeriveCipherKey(benchmark::State& state)
{
    const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    unsigned char key[32];
    for (auto _ : state) {
        // SHA-1 yields 20 bytes a block, so a 32-byte key takes two blocks of 64,000 rounds,
        // 128,000 in all.
        platform::db_detail::Pbkdf2HmacSha1("604QEWD", salt, 64000, key, 32);
        benchmark::DoNotOptimize(key);
    }
}
BENCHMARK(BM_DeriveCipherKey)->Unit(benchmark::kMillisecond);

// Password, salt, rounds and key length match BM_DeriveCipherKey and must stay equal, or the two
// times cannot be compared.
void BM_DeriveCipherKeyGeneralRoutine(benchmark::State& state)
{
    const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    unsigned char key[32];
    for (auto _ : state) {
        // The 7 is the length of the password in bytes and has to change with it.
        PKCS5_PBKDF2_HMAC_SHA1("604QEWD", 7, reinterpret_cast<const unsigned char*>(salt.constData()),
                               static_cast<int>(salt.size()), 64000, 32, key);
        benchmark::DoNotOptimize(key);
    }
}
BENCHMARK(BM_DeriveCipherKeyGeneralRoutine)->Unit(benchmark::kMillisecond);

}  // namespace
