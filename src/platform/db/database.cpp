/*
 * Wraps an SQLCipher connection: opens files with or without a password, runs SQL, and reads,
 * writes and alters tables by name. Open goes through TryOpen, which proves the key and the lock
 * before a Database is handed out. The row methods check names against the schema, build quoted
 * SQL with numbered parameters and run it through Statement; failures leave as exceptions.
 * EnsureColumn and DropColumn share RebuildWithout inside a Transaction. AddPassword and CopyTo
 * export to a temporary file beside the target and rename it into place.
 */
#include "platform/db/database.h"
#include "platform/db/cipher_key.h"
#include "platform/db/db_detail.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace platform {

using db_detail::DisplayPath;
using db_detail::EngineMessage;
using db_detail::Throw;
using db_detail::ThrowForCode;

namespace {

[[noreturn]] void ThrowTableNotFound(const QString& table)
{
    Throw(kDbTableNotFound, QStringLiteral("テーブルまたはクエリ '%1' が見つかりません。").arg(table));
}

// Long enough to ride over another program's brief check or read of the same file on a busy machine,
// short enough that a file held exclusively elsewhere is reported within moments, never a frozen window.
constexpr int kBusyTimeoutMs = 1500;

// The page size of the engine's default cipher settings: encrypted files are whole pages of it.
constexpr qint64 kCipherPageSize = 1024;

// The outcome of TryOpen. A null db means failure, and then code and message say why; a non-null
// db is open, keyed and owned by whoever receives it.
struct Attempt {
    sqlite3* db = nullptr;
    int code = SQLITE_OK;
    QString message;
};

// With sqlite3_close_v2 a handle that still has unfinished statements lives on until the last of
// them is finalised, instead of refusing to close.
void CloseHandle(sqlite3* db)
{
    if (db)
        sqlite3_close_v2(db);
}

// Returns the engine's code instead of throwing, so that TryOpen can stop at the first failure and
// still close its handle.
int Exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Opens and reads the schema once, so that a wrong key, a foreign file or a lock held elsewhere is
// found now and not at the first real read.
Attempt TryOpen(const QString& path, int openFlags, const QByteArray* key, bool exclusive)
{
    Attempt attempt;
    const QByteArray file = QFile::encodeName(path);
    // The engine usually gives back a handle even when opening fails; the error text is read from
    // it, and it still has to be closed.
    attempt.code = sqlite3_open_v2(file.constData(), &attempt.db, openFlags, nullptr);
    if (attempt.code == SQLITE_OK) {
        sqlite3_extended_result_codes(attempt.db, 1);
        sqlite3_busy_timeout(attempt.db, kBusyTimeoutMs);
        // The key must be set before the first statement that reads the file, because the engine
        // needs it to decrypt the very first page.
        if (key)
            attempt.code = sqlite3_key(attempt.db, key->constData(), int(key->size()));
    }
    if (attempt.code == SQLITE_OK && exclusive && !(openFlags & SQLITE_OPEN_READONLY)) {
        // The write lock is taken before anything is read. A handle that already holds a read lock and
        // then asks for the write lock is refused at once when another does the same (the engine breaks
        // the deadlock), so several programs opening one file at once would fail instead of waiting
        // their turn. In exclusive mode the lock stays after the commit, until the handle closes.
        attempt.code = Exec(attempt.db, "BEGIN EXCLUSIVE");
        if (attempt.code == SQLITE_OK)
            attempt.code = Exec(attempt.db, "PRAGMA locking_mode=EXCLUSIVE");
        if (attempt.code == SQLITE_OK)
            attempt.code = Exec(attempt.db, "SELECT count(*) FROM sqlite_master");
        if (attempt.code == SQLITE_OK)
            attempt.code = Exec(attempt.db, "COMMIT");
    } else {
        // A read-only exclusive handle keeps the read lock it takes here: writers wait, readers share.
        if (attempt.code == SQLITE_OK && exclusive)
            attempt.code = Exec(attempt.db, "PRAGMA locking_mode=EXCLUSIVE");
        if (attempt.code == SQLITE_OK)
            attempt.code = Exec(attempt.db, "SELECT count(*) FROM sqlite_master");
    }
    if (attempt.code != SQLITE_OK) {
        // Code and message belong to the handle, so both are copied before it is closed.
        attempt.code = sqlite3_extended_errcode(attempt.db);
        attempt.message = EngineMessage(attempt.db);
        CloseHandle(attempt.db);
        attempt.db = nullptr;
    }
    return attempt;
}

// The first bytes of a file: a plain database's header, or an encrypted one's salt.
QByteArray ReadFileHeader(const QString& path)
{
    // A pipe has no header to read: opening it would wait for a writer for ever.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(db_detail::kCipherSaltSize) : QByteArray();
}

// The literal's written \0 counts, so all 16 bytes of the standard header must match; a header cut
// short is not plain.
bool IsPlainHeader(const QByteArray& header)
{
    return header.startsWith(QByteArrayLiteral("SQLite format 3\0"));
}

// An encrypted file starts with random salt and is made of whole cipher pages; anything else that
// the engine refuses is simply not a database.
bool LooksEncrypted(const QByteArray& header, qint64 size)
{
    // A file of 4096 bytes is four whole pages and passes; one of 4100 bytes does not.
    if (header.size() < 16 || size < kCipherPageSize || size % kCipherPageSize != 0)
        return false;
    // One byte that plain ASCII text would not hold is enough. Tab to carriage return (0x09 to
    // 0x0d) and 0x20 to 0x7e count as text, so a text file that happens to be whole pages long is
    // not taken for an encrypted database.
    for (char c : header) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x09 || (u > 0x0d && u < 0x20) || u >= 0x7f)
            return true;
    }
    return false;
}

// Lets declared types compare equal despite case and spacing: " double   precision" becomes
// "DOUBLE PRECISION".
QString NormaliseType(const QString& type)
{
    return type.simplified().toUpper();
}

// Writes a value into the SQL itself, for the DEFAULT clause of EnsureColumn, where the engine
// accepts no bound parameter. True becomes 1, and the text it's becomes 'it''s' with its quote
// doubled. A date goes through here a second time as the result of IsoText.
QString SqlLiteral(const QVariant& value)
{
    switch (db_detail::KindOf(value)) {
    case db_detail::ValueKind::Null: return QStringLiteral("NULL");
    case db_detail::ValueKind::Integer:
        return QString::number(value.typeId() == QMetaType::Bool ? qlonglong(value.toBool()) : value.toLongLong());
    // 17 significant digits are enough to read back exactly the same double.
    case db_detail::ValueKind::Real: return QString::number(value.toDouble(), 'g', 17);
    case db_detail::ValueKind::DateTime: return SqlLiteral(db_detail::IsoText(value));
    default: {
        QString text = value.toString();
        return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
    }
}

// The name stays in the target's own directory, because a rename works only within one file
// system. With the tag "copy", a.db may give a.db.copy-0012ab34.tmp; the random part keeps two
// runs apart.
QString TempNameBeside(const QString& path, const char* tag)
{
    return path + QStringLiteral(".%1-%2.tmp")
                      .arg(QLatin1String(tag))
                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// On POSIX systems the rename replaces an existing target in one step, so a reader finds either
// the old file or the new one.
bool RenameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Builds the condition for the fields of equal, numbered from firstParameter. IS is used instead
// of = because = is never true for NULL, while IS lets a null value find the rows that hold NULL.
// An empty record gives no WHERE at all, and the statement then covers every row.
QString WhereEqual(const DbRecord& equal, int firstParameter)
{
    QStringList terms;
    for (int i = 0; i < equal.Count(); ++i)
        terms << QStringLiteral("%1 IS ?%2").arg(QuoteIdentifier(equal.Names()[i])).arg(firstParameter + i);
    return terms.isEmpty() ? QString() : QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

// Numbering starts at ?1, so a caller has to bind these values first and the parameters of its
// WHERE after them. An empty record would give an invalid SET, which is why callers return before
// using it.
QString SetList(const DbRecord& values)
{
    QStringList terms;
    for (int i = 0; i < values.Count(); ++i)
        terms << QStringLiteral("%1 = ?%2").arg(QuoteIdentifier(values.Names()[i])).arg(i + 1);
    return terms.join(QStringLiteral(", "));
}

}  // namespace

// Names cannot be bound as parameters, so they are written into the SQL this way: a"b becomes
// "a""b", and keywords or spaces in a name do no harm.
QString QuoteIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString EnsureSqlCipher()
{
    sqlite3* db = nullptr;
    QString version;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA cipher_version", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            version = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        }
        sqlite3_finalize(stmt);
    }
    CloseHandle(db);
    if (version.isEmpty()) {
        Throw(
            kDbEngineMissing,
            QStringLiteral("SQLCipher が見つかりません。|データファイルを扱えないため、プログラムを起動できません。"));
    }
    return version;
}

// The exchange leaves other without a handle, so its destructor has nothing to close and the
// connection has one owner.
Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_)), password_(std::move(other.password_)),
      flags_(other.flags_), encrypted_(other.encrypted_)
{}

Database& Database::operator=(Database&& other) noexcept
{
    // Without this test a move onto itself would close its own handle and lose the connection.
    if (this != &other) {
        Close();
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
        password_ = std::move(other.password_);
        flags_ = other.flags_;
        encrypted_ = other.encrypted_;
    }
    return *this;
}

Database::~Database()
{
    Close();
}

// Only the handle goes; path, password and flags stay. Setting it to null makes a second call
// harmless, as when the destructor follows an explicit Close.
void Database::Close()
{
    CloseHandle(db_);
    db_ = nullptr;
}

// ReadOnly wins over Create. The file's state is checked first, so that a missing path, a
// directory or an empty file gets its own error instead of a general one from the engine.
Database Database::Open(const QString& path, const QString& password, OpenFlags flags)
{
    const bool readOnly = flags.testFlag(ReadOnly);
    const bool create = flags.testFlag(Create) && !readOnly;
    const bool exclusive = flags.testFlag(Exclusive);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        if (!create || path.isEmpty())
            Throw(kDbFileNotFound, QStringLiteral("ファイル '%1' が見つかりません。").arg(DisplayPath(path)));
    } else if (!info.isFile()) {
        Throw(kDbCannotOpen, QStringLiteral("ファイル '%1' を開けません。").arg(DisplayPath(path)));
    } else if (info.size() == 0 && !create) {
        Throw(kDbUnrecognisedFormat,
              QStringLiteral("データベースの形式 '%1' を認識できません。").arg(DisplayPath(path)));
    }

    const int openFlags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0));
    const QByteArray password8 = password.toUtf8();
    // A missing file and an empty one are treated alike: neither has a salt yet, so there is no
    // header to read.
    const bool fresh = !info.exists() || info.size() == 0;
    const QByteArray header = fresh ? QByteArray() : ReadFileHeader(path);
    // A file without a password opens whatever password is given. An encrypted one opens with the key
    // derived from the password and its salt; a new file is keyed with the password itself.
    const bool keyed =
        !password8.isEmpty() && (fresh || (header.size() == db_detail::kCipherSaltSize && !IsPlainHeader(header)));
    // Deriving the key from the salt is slow unless RawCipherKey already knows it or PrepareKey
    // started it earlier.
    const QByteArray key = !keyed ? QByteArray() : fresh ? password8 : db_detail::RawCipherKey(password8, header);
    const Attempt attempt = TryOpen(path, openFlags, keyed ? &key : nullptr, exclusive);
    if (!attempt.db) {
        // The low byte of an extended code is the primary code. The engine reports SQLITE_NOTADB
        // for a wrong key and for a foreign file alike, so the file's own bytes decide which
        // message is given. An encrypted file opened with no password ends here too.
        if ((attempt.code & 0xff) == SQLITE_NOTADB && !IsPlainHeader(header) && LooksEncrypted(header, info.size())) {
            Throw(kDbBadPassword, QStringLiteral("データベース '%1' を開けません。パスワードが正しくありません。")
                                      .arg(DisplayPath(path)));
        }
        ThrowForCode(attempt.code, path, attempt.message);
    }
    const bool encrypted = keyed;

    Database db;
    db.db_ = attempt.db;
    db.path_ = path;
    // Kept only when the file is encrypted, even if a password was given. CopyTo exports with this
    // value, so the copy of a plain file stays plain.
    db.password_ = encrypted ? password : QString();
    db.flags_ = flags;
    db.encrypted_ = encrypted;
    return db;
}

// Uses the same header test as Open, so the key started here is the one Open will look up. With an
// empty password, a plain file or an unreadable one it does nothing.
void Database::PrepareKey(const QString& path, const QString& password)
{
    if (password.isEmpty() || path.isEmpty())
        return;
    const QByteArray header = ReadFileHeader(path);
    if (header.size() == db_detail::kCipherSaltSize && !IsPlainHeader(header))
        db_detail::PrepareRawCipherKey(password.toUtf8(), header);
}

void Database::CheckIntegrity()
{
    Statement check(*this, QStringLiteral("PRAGMA quick_check"));
    if (!check.Step() || check.Value(0).toString() != QLatin1String("ok"))
        ThrowForCode(SQLITE_CORRUPT, path_, {});
}

void Database::ThrowEngineError(int code) const
{
    db_detail::ThrowLast(db_, code, path_);
}

// Runs the statements one after another, each prepared only when those before it have run, so a
// later one may use a table created earlier. There is no transaction of its own: if the third of
// five fails, the first two stay unless the caller holds a Transaction.
void Database::ExecuteScript(const QString& sql)
{
    // tail, next and end point into this buffer, so it must outlive the loop.
    const QByteArray text = sql.toUtf8();
    const char* tail = text.constData();
    const char* end = tail + text.size();
    while (tail < end) {
        sqlite3_stmt* stmt = nullptr;
        const char* next = nullptr;
        int rc = sqlite3_prepare_v2(db_, tail, int(end - tail), &stmt, &next);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(stmt);
            ThrowEngineError(rc);
        }
        tail = next;
        if (!stmt)  // whitespace or a comment
            continue;
        // Rows are stepped over and dropped, since a script has no way to return them.
        do {
            rc = sqlite3_step(stmt);
        } while (rc == SQLITE_ROW);
        if (rc != SQLITE_DONE) {
            sqlite3_reset(stmt);
            // Message and code are taken before the statement is finalised, because later calls on
            // the handle may replace them.
            const QString detail = EngineMessage(db_);
            const int extended = sqlite3_extended_errcode(db_);
            sqlite3_finalize(stmt);
            ThrowForCode(extended, path_, detail);
        }
        sqlite3_finalize(stmt);
    }
}

// The result is meaningful for INSERT, UPDATE and DELETE only. Other statements, such as CREATE
// TABLE or SAVEPOINT, leave the engine's counter alone, and an older count comes back.
int Database::Execute(const QString& sql, const QVariantList& values)
{
    Statement statement(*this, sql);
    statement.BindAll(values).Run();
    return sqlite3_changes(db_);
}

// No row gives an invalid QVariant, for which isNull() is true; IsView relies on this to detect a
// missing table. Rows after the first are not read.
QVariant Database::QueryValue(const QString& sql, const QVariantList& values)
{
    Statement statement(*this, sql);
    statement.BindAll(values);
    return statement.Step() ? statement.Value(0) : QVariant();
}

QList<DbRecord> Database::Query(const QString& sql, const QVariantList& values)
{
    Statement statement(*this, sql);
    statement.BindAll(values);
    QList<DbRecord> rows;
    while (statement.Step())
        rows.append(statement.Record());
    return rows;
}

qint64 Database::LastInsertRowId() const
{
    return sqlite3_last_insert_rowid(db_);
}

// Autocommit is off inside BEGIN and inside a savepoint, so this is also true while a Transaction
// is alive.
bool Database::InTransaction() const
{
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

QStringList Database::Tables()
{
    QStringList names;
    // The underscore is escaped because LIKE takes a bare one for any character, which would also
    // hide a user table called sqlites. The names left out are the engine's own tables.
    Statement statement(*this, QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                                              "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    while (statement.Step())
        names << statement.Value(0).toString();
    return names;
}

// NOCASE matches the engine's own handling of names, which ignores case for ASCII letters only.
// Views count as tables here.
bool Database::HasTable(const QString& table)
{
    return QueryValue(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table', 'view') "
                                     "AND name = ?1 COLLATE NOCASE"),
                      {table})
               .toLongLong() > 0;
}

void Database::CheckTable(const QString& table)
{
    if (!HasTable(table))
        ThrowTableNotFound(table);
}

namespace {

// Hands each row of the table's column list to read; kDbTableNotFound when there is none. Every table and view
// has a column, so an empty list answers whether it is there without a second query.
template <typename Read>
void ReadColumnList(Database& db, const QString& table, const Read& read)
{
    // The engine answers an unknown table with no rows, not with an error. Its columns are 0
    // position, 1 name, 2 type, 3 not null, 4 default and 5 place in the primary key.
    Statement statement(db, QStringLiteral("PRAGMA table_info(%1)").arg(QuoteIdentifier(table)));
    bool any = false;
    while (statement.Step()) {
        read(statement);
        any = true;
    }
    if (!any)
        ThrowTableNotFound(table);
}

}  // namespace

QList<DbColumn> Database::Columns(const QString& table)
{
    QList<DbColumn> columns;
    ReadColumnList(*this, table, [&](const Statement& statement) {
        DbColumn column;
        column.name = statement.Text(1);
        column.declaredType = statement.Text(2);
        column.notNull = statement.Value(3).toLongLong() != 0;
        // The default arrives as SQL text, quotes included, so RebuildWithout can put it back into
        // a CREATE TABLE as it stands.
        column.defaultSql = statement.Text(4);
        // 0 means outside the key, otherwise the place counts from 1: for PRIMARY KEY (b, a), b
        // has 1 and a has 2.
        column.primaryKeyIndex = int(statement.Value(5).toLongLong());
        columns.append(column);
    });
    return columns;
}

// The result carries the name as stored, which may differ in case from the one asked for; callers
// go on with the stored spelling.
std::optional<DbColumn> Database::FindColumn(const QString& table, const QString& column)
{
    for (const DbColumn& c : Columns(table)) {
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return c;
    }
    return std::nullopt;
}

// The check comes before any SQL is built, because SQLite may read an unknown name in double
// quotes as a string: a misspelt column in a WHERE would then quietly compare text. An empty list
// still proves that the table exists.
void Database::RequireColumns(const QString& table, const QStringList& names)
{
    // Only the names: a file's check at open asks this of every table it reads.
    QStringList stored;
    ReadColumnList(*this, table, [&](const Statement& statement) { stored << statement.Text(1); });
    for (const QString& name : names) {
        const bool found = std::any_of(stored.begin(), stored.end(), [&](const QString& column) {
            return column.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!found)
            Throw(kDbItemNotFound, QStringLiteral("テーブル '%1' に列 '%2' がありません。").arg(table, name));
    }
}

namespace {

// Whether the table is a view; one query also tells that it is there.
bool IsView(Database& db, const QString& table)
{
    const QVariant type = db.QueryValue(
        QStringLiteral("SELECT type FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE"),
        {table});
    if (type.isNull())
        ThrowTableNotFound(table);
    return type.toString() == QLatin1String("view");
}

}  // namespace

// A view has no rowid of its own, so it is read without one and without a fixed order. For a table
// the rowid is put in front as column 0, the record starts at column 1, and the rowid is stored
// with the row for a later UpdateRow.
QList<DbRecord> Database::FindRows(const QString& table, const DbRecord& equal)
{
    const bool view = IsView(*this, table);
    // With no condition this check can be skipped, since IsView has already thrown if the table is
    // missing.
    if (!equal.IsEmpty())
        RequireColumns(table, equal.Names());
    const QString sql = QStringLiteral("SELECT %1* FROM %2%3%4")
                            .arg(view ? QString() : QStringLiteral("rowid, "), QuoteIdentifier(table),
                                 WhereEqual(equal, 1), view ? QString() : QStringLiteral(" ORDER BY rowid"));
    Statement statement(*this, sql);
    statement.BindAll(equal.Values());
    QList<DbRecord> rows;
    while (statement.Step()) {
        DbRecord row = statement.Record(view ? 0 : 1);
        if (!view)
            row.SetRowId(statement.Value(0).toLongLong());
        rows.append(std::move(row));
    }
    return rows;
}

QList<DbRecord> Database::ReadRows(const QString& table)
{
    return FindRows(table, {});
}

qint64 Database::CountRows(const QString& table, const DbRecord& equal)
{
    RequireColumns(table, equal.Names());
    return QueryValue(QStringLiteral("SELECT count(*) FROM %1%2").arg(QuoteIdentifier(table), WhereEqual(equal, 1)),
                      equal.Values())
        .toLongLong();
}

qint64 Database::InsertRow(const QString& table, const DbRecord& values)
{
    RequireColumns(table, values.Names());
    QString sql;
    // SQL has no form with empty lists of names and values here, so an empty record needs DEFAULT
    // VALUES.
    if (values.IsEmpty()) {
        sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteIdentifier(table));
    } else {
        QStringList names;
        QStringList marks;
        for (int i = 0; i < values.Count(); ++i) {
            names << QuoteIdentifier(values.Names()[i]);
            marks << QStringLiteral("?%1").arg(i + 1);
        }
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(QuoteIdentifier(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
    Execute(sql, values.Values());
    return LastInsertRowId();
}

// The first row is the one with the smallest rowid. min() over an empty table still returns a row,
// holding NULL, and that is how the missing row shows.
void Database::UpdateFirstRow(const QString& table, const DbRecord& values)
{
    CheckTable(table);
    const QVariant first = QueryValue(QStringLiteral("SELECT min(rowid) FROM %1").arg(QuoteIdentifier(table)));
    if (first.isNull())
        Throw(kDbNoCurrentRecord, QStringLiteral("テーブル '%1' に行がありません。").arg(table));
    UpdateRow(table, first.toLongLong(), values);
}

void Database::UpdateRow(const QString& table, qint64 rowId, const DbRecord& values)
{
    RequireColumns(table, values.Names());
    const QString quoted = QuoteIdentifier(table);
    // An UPDATE that finds no row is not an error to the engine, so the row is looked up first.
    // This happens before the test for empty values, and a wrong rowid is reported even when
    // nothing would change.
    if (QueryValue(QStringLiteral("SELECT count(*) FROM %1 WHERE rowid = ?1").arg(quoted), {rowId}).toLongLong() == 0)
        Throw(kDbNoCurrentRecord, QStringLiteral("テーブル '%1' に該当する行がありません。").arg(table));
    if (values.IsEmpty())
        return;
    // The rowid follows the values: with two values, SET uses ?1 and ?2, and the rowid is bound to
    // ?3.
    QVariantList parameters = values.Values();
    parameters.append(rowId);
    Execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3").arg(quoted, SetList(values)).arg(values.Count() + 1),
            parameters);
}

// For tables meant to hold one row: the first write inserts it, later writes change the given
// columns and leave the others.
void Database::WriteSingleRow(const QString& table, const DbRecord& values)
{
    if (CountRows(table) == 0)
        InsertRow(table, values);
    else
        UpdateFirstRow(table, values);
}

int Database::UpdateRows(const QString& table, const DbRecord& equal, const DbRecord& values)
{
    RequireColumns(table, equal.Names());
    RequireColumns(table, values.Names());
    if (values.IsEmpty())
        return 0;
    // Both statement and list put the new values first. Two values and one condition give SET with
    // ?1 and ?2 and WHERE with ?3. An empty equal changes every row.
    QVariantList parameters = values.Values();
    parameters.append(equal.Values());
    return Execute(QStringLiteral("UPDATE %1 SET %2%3")
                       .arg(QuoteIdentifier(table), SetList(values), WhereEqual(equal, values.Count() + 1)),
                   parameters);
}

int Database::DeleteAllRows(const QString& table)
{
    CheckTable(table);
    return Execute(QStringLiteral("DELETE FROM %1").arg(QuoteIdentifier(table)));
}

bool Database::EnsureColumn(const QString& table, const QString& column, const QString& declaredType,
                            const QVariant& defaultValue)
{
    // The type is written into the SQL unquoted, so its form is limited to words with an optional
    // list of numbers: VARCHAR(10) passes, a type with a quote or semicolon does not.
    static const QRegularExpression kTypePattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_ ]*(\\([0-9, ]*\\))?$"));
    if (!kTypePattern.match(declaredType.trimmed()).hasMatch())
        Throw(kDbEngineError, QStringLiteral("列の型 '%1' は使えません。").arg(declaredType));
    const std::optional<DbColumn> existing = FindColumn(table, column);
    // Only the type is compared. A column that has it already is left alone, even when its default
    // differs from defaultValue.
    if (existing && NormaliseType(existing->declaredType) == NormaliseType(declaredType))
        return false;
    // Dropping the old column and adding the new one succeed or fail together. A column of another
    // type is not converted: its values are gone, and the new column comes last and holds the
    // default in existing rows.
    Transaction transaction(*this);
    if (existing)
        RebuildWithout(table, existing->name);
    QString sql = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                      .arg(QuoteIdentifier(table), QuoteIdentifier(column), declaredType.simplified());
    if (!defaultValue.isNull() && defaultValue.isValid())
        sql += QStringLiteral(" DEFAULT ") + SqlLiteral(defaultValue);
    Execute(sql);
    transaction.Commit();
    return true;
}

bool Database::DropColumn(const QString& table, const QString& column)
{
    // A missing column is no error, just false; a missing table throws from Columns.
    const std::optional<DbColumn> existing = FindColumn(table, column);
    if (!existing)
        return false;
    Transaction transaction(*this);
    RebuildWithout(table, existing->name);
    transaction.Commit();
    return true;
}

// The engine of this version cannot drop a column: copy the table without it, row by row in rowid
// order (keeping the rowids), and put the copy in its place with the table's indexes.
void Database::RebuildWithout(const QString& table, const QString& column)
{
    const QList<DbColumn> columns = Columns(table);
    QList<DbColumn> kept;
    bool droppedFromKey = false;
    for (const DbColumn& c : columns) {
        // Once a member of the primary key is dropped, the copy gets no primary key at all, since
        // the remaining columns need not be unique by themselves.
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            droppedFromKey = c.primaryKeyIndex > 0;
        else
            kept.append(c);
    }
    if (kept.isEmpty())
        Throw(kDbEngineError, QStringLiteral("テーブル '%1' の最後の列 '%2' は削除できません。").arg(table, column));

    QStringList indexSql;
    {
        // The CREATE INDEX texts are saved now because DROP TABLE deletes the indexes as well.
        // Automatic indexes have no text and are left out. The block ends both reading statements
        // before the table is dropped, which the engine refuses while a read is pending.
        Statement indexes(*this, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' "
                                                "AND tbl_name = ?1 AND sql IS NOT NULL"));
        indexes.Bind(1, table);
        while (indexes.Step()) {
            const QString name = indexes.Value(0).toString();
            bool usesColumn = false;
            Statement info(*this, QStringLiteral("PRAGMA index_info(%1)").arg(QuoteIdentifier(name)));
            // An index that uses the dropped column anywhere is not recreated, even if it covers
            // other columns too.
            while (info.Step())
                usesColumn = usesColumn || info.Value(2).toString().compare(column, Qt::CaseInsensitive) == 0;
            if (!usesColumn)
                indexSql << indexes.Value(1).toString();
        }
    }

    QStringList definitions;
    QStringList names;
    QList<std::pair<int, QString>> keyColumns;
    for (const DbColumn& c : kept) {
        QString definition = QuoteIdentifier(c.name);
        if (!c.declaredType.isEmpty())
            definition += QLatin1Char(' ') + c.declaredType;
        if (c.notNull)
            definition += QStringLiteral(" NOT NULL");
        if (!c.defaultSql.isEmpty())
            definition += QStringLiteral(" DEFAULT ") + c.defaultSql;
        definitions << definition;
        names << QuoteIdentifier(c.name);
        if (c.primaryKeyIndex > 0)
            keyColumns.append({c.primaryKeyIndex, QuoteIdentifier(c.name)});
    }
    bool rowIdAlias = false;
    if (!droppedFromKey && !keyColumns.isEmpty()) {
        // Sorting by place restores the key's own order, which may differ from the column order: a
        // with place 2 and b with place 1 give PRIMARY KEY (b, a).
        std::sort(keyColumns.begin(), keyColumns.end());
        QStringList key;
        for (const auto& k : keyColumns)
            key << k.second;
        definitions << QStringLiteral("PRIMARY KEY (%1)").arg(key.join(QStringLiteral(", ")));
        // A single key column declared exactly INTEGER is another name for the rowid in SQLite;
        // INT or BIGINT is not.
        if (keyColumns.size() == 1) {
            for (const DbColumn& c : kept)
                rowIdAlias =
                    rowIdAlias || (c.primaryKeyIndex == 1 && NormaliseType(c.declaredType) == QLatin1String("INTEGER"));
        }
    }

    QString temporary = table + QStringLiteral("_rebuild");
    // An existing orders_rebuild leads to orders_rebuild_, and so on until a name is free.
    while (HasTable(temporary))
        temporary += QLatin1Char('_');
    const QString quotedTable = QuoteIdentifier(table);
    const QString quotedTemporary = QuoteIdentifier(temporary);
    const QString columnList = names.join(QStringLiteral(", "));
    // When a column is the rowid itself, copying that column keeps the rowids; otherwise rowid has
    // to be named, or the copy would number its rows anew.
    const QString copyColumns = rowIdAlias ? columnList : QStringLiteral("rowid, ") + columnList;
    Execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(quotedTemporary, definitions.join(QStringLiteral(", "))));
    Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 ORDER BY rowid")
                .arg(quotedTemporary, copyColumns, quotedTable));
    Execute(QStringLiteral("DROP TABLE %1").arg(quotedTable));
    Execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quotedTemporary, quotedTable));
    // The indexes come last: their text names the original table, which has that name again only
    // after the rename, and the old indexes' names are free only after the drop.
    for (const QString& sql : indexSql)
        Execute(sql);
}

namespace {

// Writes the open database into a new file through the cipher's export, with the given key
// (empty = unencrypted); the header's user version goes along.
void ExportTo(Database& db, const QString& target, const QString& key)
{
    // An attached file is opened with the main handle's flags, which may not allow creating it.
    QFile empty(target);
    // Whatever the target held is lost here, so callers pass a fresh temporary name and not the
    // final file. The engine accepts the empty file as a new database.
    if (!empty.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Throw(kDbCannotOpen, QStringLiteral("ファイル '%1' に書き込めません。").arg(DisplayPath(target)));
    empty.close();
    const QVariant userVersion = db.QueryValue(QStringLiteral("PRAGMA user_version"));
    db.Execute(QStringLiteral("ATTACH DATABASE ?1 AS suite_export KEY ?2"), {target, key});
    try {
        db.QueryValue(QStringLiteral("SELECT sqlcipher_export('suite_export')"));
        db.Execute(QStringLiteral("PRAGMA suite_export.user_version = %1").arg(userVersion.toLongLong()));
    } catch (...) {
        // Detaching first releases the file, which can then be removed, so a failed export leaves
        // neither an attached database nor a partial file.
        db.Execute(QStringLiteral("DETACH DATABASE suite_export"));
        QFile::remove(target);
        throw;
    }
    db.Execute(QStringLiteral("DETACH DATABASE suite_export"));
}

}  // namespace

// Encrypts a plain file by exporting it under the password and swapping the result in. False means
// that nothing was done, because the file is already encrypted or the password is empty.
bool Database::AddPassword(const QString& password)
{
    if (encrypted_ || password.isEmpty())
        return false;
    if (flags_.testFlag(ReadOnly))
        ThrowForCode(SQLITE_READONLY, path_, {});
    // The connection is closed below, and that would roll back the caller's open transaction.
    if (InTransaction())
        Throw(kDbEngineError, QStringLiteral("トランザクション中はパスワードを設定できません。"));
    // The export is complete before the handle is closed, so an error up to that point leaves the
    // original file and this connection as they were.
    const QString temporary = TempNameBeside(path_, "key");
    ExportTo(*this, temporary, password);
    const QString path = path_;
    const OpenFlags flags = flags_;
    Close();
    if (!RenameOver(temporary, path)) {
        // The original is still in place and still plain, so it is opened again without a password
        // before the error is thrown, and the object stays usable.
        QFile::remove(temporary);
        *this = Open(path, {}, flags);
        Throw(kDbCannotOpen, QStringLiteral("ファイル '%1' を置き換えられません。").arg(DisplayPath(path)));
    }
    *this = Open(path, password, flags);
    return true;
}

void Database::CopyTo(const QString& target)
{
    // Otherwise the rename would put the copy over the file that this connection has open.
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(path_).absoluteFilePath())
        Throw(kDbCannotOpen,
              QStringLiteral("ファイル '%1' をそれ自身にコピーすることはできません。").arg(DisplayPath(target)));
    const QString temporary = TempNameBeside(target, "copy");
    ExportTo(*this, temporary, password_);
    // An existing target is touched only now, when the copy is finished; if the export fails, it
    // keeps its content.
    if (!RenameOver(temporary, target)) {
        QFile::remove(temporary);
        Throw(kDbCannotOpen, QStringLiteral("ファイル '%1' に書き込めません。").arg(DisplayPath(target)));
    }
}

// Uses a savepoint because savepoints nest, while BEGIN inside a transaction fails. The counter
// gives each one its own name, so an inner rollback cannot hit an outer savepoint.
Transaction::Transaction(Database& db) : db_(db)
{
    static int counter = 0;
    name_ = QStringLiteral("suite_tx_%1").arg(++counter);
    db_.Execute(QStringLiteral("SAVEPOINT %1").arg(name_));
}

Transaction::~Transaction()
{
    if (done_ || !db_.IsOpen())
        return;
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE has to follow. The
    // engine is called directly and its result ignored, because Execute throws and a destructor
    // must not.
    const QByteArray sql = QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(name_).toUtf8();
    sqlite3_exec(db_.Handle(), sql.constData(), nullptr, nullptr, nullptr);
}

void Transaction::Commit()
{
    if (done_)
        return;
    // Releasing the outermost savepoint commits; releasing an inner one only hands its changes to
    // the one around it. done_ is set afterwards, so if RELEASE throws, the destructor still rolls
    // back.
    db_.Execute(QStringLiteral("RELEASE %1").arg(name_));
    done_ = true;
}

}  // namespace platform
