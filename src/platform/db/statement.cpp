/*
 * Runs SQL through SQLite's prepared statements and carries values between Qt variants and the
 * engine's storage classes. A Statement is prepared by its constructor, bound by position, stepped
 * row by row and read by column; Record gathers the current row into a DbRecord, which keeps names
 * and values in two parallel lists. A row's values can be read only after Step has returned true
 * and before the next Step or Reset. Engine failures leave as exceptions through ThrowLastError.
 */
#include "platform/db/database.h"
#include "platform/db/db_detail.h"

#include <sqlite3.h>

#include <utility>

namespace platform {

using db_detail::Throw;

// Goes through Set, so a name given twice, even in another case, makes one column with the last
// value.
DbRecord::DbRecord(std::initializer_list<std::pair<QString, QVariant>> values)
{
    for (const auto& [name, value] : values)
        Set(name, value);
}

int DbRecord::IndexOf(const QString& name) const
{
    // Names that differ in length differ without regard to case too: a record of many columns is asked for each
    // of them in turn, and the length tells most of them apart before a character is compared.
    for (int i = 0; i < names_.size(); ++i) {
        if (names_[i].size() == name.size() && names_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void DbRecord::Set(const QString& name, const QVariant& value)
{
    const int i = IndexOf(name);
    if (i >= 0) {
        // The column keeps its place and first spelling: Set("ID", 2) after Set("id", 1) leaves
        // "id" with 2.
        values_[i] = value;
    } else {
        names_.append(name);
        values_.append(value);
    }
}

QVariant DbRecord::Value(const QString& name) const
{
    const int i = IndexOf(name);
    if (i < 0)
        Throw(kDbItemNotFound, QStringLiteral("列 '%1' が見つかりません。").arg(name));
    return values_[i];
}

QVariant DbRecord::Value(int index) const
{
    if (index < 0 || index >= values_.size())
        Throw(kDbItemNotFound, QStringLiteral("列番号 %1 が見つかりません。").arg(index));
    return values_[index];
}

Statement::Statement(Database& db, const QString& sql) : db_(db.Handle()), path_(db.Path())
{
    if (!db.IsOpen())
        Throw(kDbEngineError, QStringLiteral("データベースが開かれていません。"));
    const QByteArray text = sql.toUtf8();
    // The length is passed in bytes, and only the first statement in the text is compiled.
    const int rc = sqlite3_prepare_v2(db.Handle(), text.constData(), int(text.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        // No destructor runs for an object whose constructor throws, so the statement is released
        // here.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        ThrowLastError(rc);
    }
    // Text that is empty or holds only a comment prepares without error but yields no statement.
    if (!stmt_)
        Throw(kDbEngineError, QStringLiteral("SQL 文がありません。"));
}

// The source is left with a null statement, which its destructor can finalize without effect.
Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), path_(std::move(other.path_)), stmt_(std::exchange(other.stmt_, nullptr))
{}

Statement& Statement::operator=(Statement&& other) noexcept
{
    // Without this test, assigning a statement to itself would finalize the one it goes on using.
    if (this != &other) {
        sqlite3_finalize(stmt_);
        db_ = other.db_;
        path_ = std::move(other.path_);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

void Statement::ThrowLastError(int code) const
{
    db_detail::ThrowLast(db_, code, path_);
}

// Positions count from 1. SQLite refuses to bind while a statement is being stepped, so one that
// has run needs Reset first.
Statement& Statement::Bind(int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    auto bindText = [&](const QString& text) {
        const QByteArray bytes = text.toUtf8();
        // SQLITE_TRANSIENT makes the engine copy the bytes, which are gone once this lambda
        // returns.
        return sqlite3_bind_text64(stmt_, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    };
    switch (db_detail::KindOf(value)) {
    case db_detail::ValueKind::Null: rc = sqlite3_bind_null(stmt_, index); break;
    case db_detail::ValueKind::Integer:
        rc = sqlite3_bind_int64(stmt_, index,
                                value.typeId() == QMetaType::Bool ? (value.toBool() ? 1 : 0) : value.toLongLong());
        break;
    case db_detail::ValueKind::Real: rc = sqlite3_bind_double(stmt_, index, value.toDouble()); break;
    case db_detail::ValueKind::Blob: {
        const QByteArray bytes = value.toByteArray();
        rc = sqlite3_bind_blob64(stmt_, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case db_detail::ValueKind::DateTime: rc = bindText(db_detail::IsoText(value)); break;
    case db_detail::ValueKind::Text: rc = bindText(value.toString()); break;
    }
    if (rc != SQLITE_OK)
        ThrowLastError(rc);
    return *this;
}

// values[0] goes to parameter 1. A value too many raises the engine's range error; parameters
// beyond the list keep what they were bound to, or NULL.
Statement& Statement::BindAll(const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        Bind(i + 1, values[i]);
    return *this;
}

bool Statement::Step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The statement must be reset before the handle reports the real cause.
    sqlite3_reset(stmt_);
    ThrowLastError(rc);
}

// Rows are discarded, but stepping goes on to the end, since the work is complete only when Step
// returns false.
void Statement::Run()
{
    while (Step()) {
    }
}

// Bindings survive a reset, so only changed parameters need binding again. The result is ignored
// because it merely repeats a failure that Step has already thrown.
void Statement::Reset()
{
    sqlite3_reset(stmt_);
}

int Statement::ColumnCount() const
{
    return sqlite3_column_count(stmt_);
}

QString Statement::ColumnName(int index) const
{
    return QString::fromUtf8(sqlite3_column_name(stmt_, index));
}

// Goes by the type stored in this row, as SQLite lets rows of one column differ; NULL gives an
// invalid QVariant.
QVariant Statement::Value(int index) const
{
    switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(stmt_, index)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt_, index));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index)),
                                          sqlite3_column_bytes(stmt_, index)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, index)),
                                   sqlite3_column_bytes(stmt_, index)));
    default: return QVariant();
    }
}

QString Statement::Text(int index) const
{
    // The engine converts numbers to text here, so the byte count is asked for afterwards. NULL
    // gives a null pointer and thus an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    return QString::fromUtf8(text, text ? sqlite3_column_bytes(stmt_, index) : 0);
}

DbRecord Statement::Record(int firstColumn) const
{
    DbRecord record;
    const int count = ColumnCount();
    for (int i = firstColumn; i < count; ++i) {
        // Appended without Set, so two joined columns of one name both stay: lookup by name finds
        // the first, an index reaches either. Indices restart at firstColumn: with 2, column 2
        // becomes value 0.
        record.names_.append(ColumnName(i));
        record.values_.append(Value(i));
    }
    return record;
}

}  // namespace platform
