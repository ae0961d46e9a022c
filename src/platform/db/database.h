#pragma once

// Data-file access over the SQLCipher C API. Every failure is thrown as platform::VbError with one of the
// numbers below, one per situation, so callers test the situation and never the engine's text.

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Error numbers raised by this layer.
inline constexpr int kDbEngineError = 3000;      // any other engine failure; the engine's text follows
inline constexpr int kDbNoCurrentRecord = 3021;  // a single-row table without its row
inline constexpr int kDbDuplicateKey = 3022;     // a unique or primary key refused the value
inline constexpr int kDbFileNotFound = 3024;
inline constexpr int kDbDiskFull = 3026;
inline constexpr int kDbReadOnly = 3027;     // a write through a read-only handle or to a read-only file
inline constexpr int kDbBadPassword = 3031;  // the password does not open an encrypted file
inline constexpr int kDbDiskError = 3043;
inline constexpr int kDbCannotOpen = 3051;  // the file exists but cannot be opened (permissions, a folder)
inline constexpr int kDbTableNotFound = 3078;
inline constexpr int kDbEngineMissing = 3170;       // the linked engine is not SQLCipher
inline constexpr int kDbItemNotFound = 3265;        // a column that the table does not have
inline constexpr int kDbUnrecognisedFormat = 3343;  // not a database, or a damaged one
inline constexpr int kDbLockedElsewhere = 3356;     // another handle holds the file exclusively

// Checks that the engine answers PRAGMA cipher_version and returns that version; throws
// kDbEngineMissing with a Japanese message otherwise. Call once at start-up.
QString EnsureSqlCipher();

// "name" with inner quotes doubled: the only way table and column names enter SQL text.
QString QuoteIdentifier(const QString& name);

// One row as named values in column order. Names are looked up without regard to ASCII case: "kind" and
// "KIND" name one column.
class DbRecord {
public:
    DbRecord() = default;
    DbRecord(std::initializer_list<std::pair<QString, QVariant>> values);

    // Replaces the value of an existing name, else appends the name.
    void Set(const QString& name, const QVariant& value);
    bool Contains(const QString& name) const { return IndexOf(name) >= 0; }
    int IndexOf(const QString& name) const;
    // Both throw kDbItemNotFound for an unknown name or a position out of range.
    QVariant Value(const QString& name) const;
    QVariant Value(int index) const;
    int Count() const { return int(names_.size()); }
    bool IsEmpty() const { return names_.isEmpty(); }
    const QStringList& Names() const { return names_; }
    const QVariantList& Values() const { return values_; }
    // The row's rowid when it was read from a table, else 0.
    qint64 RowId() const { return rowId_; }
    void SetRowId(qint64 rowId) { rowId_ = rowId; }

private:
    friend class Statement;
    QStringList names_;
    QVariantList values_;
    qint64 rowId_ = 0;
};

struct DbColumn {
    QString name;
    QString declaredType;  // as written in CREATE TABLE / ADD COLUMN
    bool notNull = false;
    QString defaultSql;       // the DEFAULT expression as SQL text, empty when none
    int primaryKeyIndex = 0;  // 1-based position in the primary key, 0 when not part of it
};

class Database;

// A prepared statement. Values only ever enter through Bind; see QuoteIdentifier for names.
// Finish with statements before Database::Close or AddPassword, which replace the handle.
// Binding: a null or invalid QVariant is NULL, bool is 0/1, integers are 64-bit integers, floating
// point is REAL, QByteArray is a BLOB, QDate/QDateTime are ISO 8601 text, everything else text.
// Reading: INTEGER → qlonglong, REAL → double, TEXT → QString, BLOB → QByteArray, NULL → QVariant().
class Statement {
public:
    Statement(Database& db, const QString& sql);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Parameters are numbered from 1, as in SQL.
    Statement& Bind(int index, const QVariant& value);
    Statement& BindAll(const QVariantList& values);
    // True when a row is ready to be read; false when the statement is done.
    bool Step();
    // Steps to the end; for statements that return no rows.
    void Run();
    // Makes the statement ready to run again; bound values stay.
    void Reset();

    int ColumnCount() const;
    QString ColumnName(int index) const;
    QVariant Value(int index) const;
    // The value as text (a number as the engine writes it); a null QString for NULL.
    QString Text(int index) const;
    // The current row from column firstColumn on; names repeat as the statement gives them.
    DbRecord Record(int firstColumn = 0) const;

private:
    [[noreturn]] void ThrowLastError(int code) const;

    // The handle and path, not the Database object, so that moving the Database keeps this valid.
    sqlite3* db_ = nullptr;
    QString path_;
    sqlite3_stmt* stmt_ = nullptr;
};

class Database {
public:
    enum OpenFlag {
        NoFlags = 0,
        // No other handle may use the file while this one is open; a second opener waits a moment for
        // it, then fails with kDbLockedElsewhere. Read-only exclusive handles keep writers out but not
        // other readers.
        Exclusive = 0x1,
        ReadOnly = 0x2,
        // Creates the file when it does not exist (ignored with ReadOnly).
        Create = 0x4,
    };
    Q_DECLARE_FLAGS(OpenFlags, OpenFlag)

    Database() = default;
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Opens path. A non-empty password is the file's key; a file that has no key opens without it
    // (as a database without a password ignores the one given). Throws VbError.
    static Database Open(const QString& path, const QString& password = {}, OpenFlags flags = NoFlags);
    // Starts deriving, on a worker thread, the key that opening the encrypted file at path with password
    // will need, so that the open does not wait for it. Returns at once; does nothing for a missing or
    // plain file. Call it as soon as the file is known (a file chosen in a dialog, a template).
    static void PrepareKey(const QString& path, const QString& password);

    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    const QString& Path() const { return path_; }
    OpenFlags Flags() const { return flags_; }
    // True when the file is encrypted (it was opened with its key).
    bool IsEncrypted() const { return encrypted_; }
    sqlite3* Handle() const { return db_; }

    // Reads every page once and checks that its rows add up (the engine's quick check). A page that
    // decrypts but whose rows do not (a damaged cell pointer reads back as a row of Nulls) throws
    // kDbUnrecognisedFormat naming the file, as a page that does not decrypt does when it is read.
    void CheckIntegrity();

    // Runs one or more statements without parameters (schema scripts).
    void ExecuteScript(const QString& sql);
    // Runs one statement with bound values; returns the number of rows it changed.
    int Execute(const QString& sql, const QVariantList& values = {});
    // The first column of the first row, or a null QVariant when there is no row.
    QVariant QueryValue(const QString& sql, const QVariantList& values = {});
    QList<DbRecord> Query(const QString& sql, const QVariantList& values = {});
    Statement Prepare(const QString& sql) { return Statement(*this, sql); }
    qint64 LastInsertRowId() const;
    bool InTransaction() const;

    // Tables and views (a view stands for a stored query), in the order they were created.
    QStringList Tables();
    // Throws kDbTableNotFound when the table is missing.
    QList<DbColumn> Columns(const QString& table);
    bool HasTable(const QString& table);
    // Looks the column up without regard to ASCII case; throws kDbTableNotFound for a missing table.
    std::optional<DbColumn> FindColumn(const QString& table, const QString& column);
    // Throws kDbTableNotFound for a missing table and kDbItemNotFound naming the first missing column.
    void RequireColumns(const QString& table, const QStringList& columns);

    // Every row in row order (rowid order; a view in its own order).
    QList<DbRecord> ReadRows(const QString& table);
    // Rows whose named columns equal the given values (NULL matches NULL), in row order.
    QList<DbRecord> FindRows(const QString& table, const DbRecord& equal);
    qint64 CountRows(const QString& table, const DbRecord& equal = {});
    // Appends a row; columns not named take their defaults. Returns the new rowid.
    qint64 InsertRow(const QString& table, const DbRecord& values);
    // Edits the first row of a single-row table; throws kDbNoCurrentRecord when the table is empty.
    void UpdateFirstRow(const QString& table, const DbRecord& values);
    // Edits the first row, or adds one when the table is empty.
    void WriteSingleRow(const QString& table, const DbRecord& values);
    // Edits the row with that rowid (see DbRecord::RowId); throws kDbNoCurrentRecord when it is gone.
    void UpdateRow(const QString& table, qint64 rowId, const DbRecord& values);
    // Sets values in the rows that match; returns how many rows changed.
    int UpdateRows(const QString& table, const DbRecord& equal, const DbRecord& values);
    int DeleteAllRows(const QString& table);

    // Makes sure the column exists with the declared type (compared as text, ignoring case and spacing).
    // A column of that name with another type is replaced: its values are lost, the others and the row
    // order stay. defaultValue fills the existing rows of a new column. True when it was created.
    bool EnsureColumn(const QString& table, const QString& column, const QString& declaredType,
                      const QVariant& defaultValue = {});
    // Deletes the column when present, keeping the other columns, their data and the row order.
    bool DropColumn(const QString& table, const QString& column);

    // Gives an unencrypted file the password: true when it was encrypted now. A file that already has
    // a key keeps it and false is returned. The handle stays open on the same path with the same flags.
    bool AddPassword(const QString& password);

    // Writes a complete copy of the open database to target (replaced atomically), with the same key.
    void CopyTo(const QString& target);

private:
    [[noreturn]] void ThrowEngineError(int code) const;
    void CheckTable(const QString& table);
    void RebuildWithout(const QString& table, const QString& column);

    sqlite3* db_ = nullptr;
    QString path_;
    QString password_;
    OpenFlags flags_ = NoFlags;
    bool encrypted_ = false;
};

// A transaction that rolls back unless committed. Nests (a savepoint inside another transaction).
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void Commit();

private:
    Database& db_;
    QString name_;
    bool done_ = false;
};

}  // namespace platform

Q_DECLARE_OPERATORS_FOR_FLAGS(platform::Database::OpenFlags)
