/*
 * Turns engine result codes into the numbered VbError exceptions callers test for, and sorts
 * QVariants into the value kinds that database.h describes for binding. A failure enters through
 * ThrowLast, which takes the code and text from the connection, and goes on to ThrowForCode, which
 * picks the number and message and leaves through Throw. Nothing is kept between calls.
 */
#include "platform/db/db_detail.h"

#include "platform/db/database.h"
#include "platform/vb/vb_error.h"

#include <QDate>
#include <QDateTime>
#include <QDir>

#include <sqlite3.h>

namespace platform::db_detail {

void Throw(int number, const QString& description)
{
    throw VbError{number, description};
}

QString DisplayPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

ValueKind KindOf(const QVariant& value)
{
    // Tested before the type, because a QVariant built from a type alone is null yet still reports
    // that type.
    if (value.isNull() || !value.isValid())
        return ValueKind::Null;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return ValueKind::Integer;
    case QMetaType::Double:
    case QMetaType::Float: return ValueKind::Real;
    case QMetaType::QByteArray: return ValueKind::Blob;
    case QMetaType::QDate:
    case QMetaType::QDateTime: return ValueKind::DateTime;
    default: return ValueKind::Text;
    }
}

// A date and time is cut to whole seconds, with no fraction or zone offset in the text.
QString IsoText(const QVariant& value)
{
    return value.typeId() == QMetaType::QDate ? value.toDate().toString(Qt::ISODate)
                                              : value.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

void ThrowLast(sqlite3* db, int code, const QString& path)
{
    // The connection holds the details of its latest failure, so call this before using it again.
    // Without a handle, or when it reports 0, the caller's code decides.
    const int extended = db ? sqlite3_extended_errcode(db) : code;
    ThrowForCode(extended ? extended : code, path, EngineMessage(db));
}

QString EngineMessage(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
}

void ThrowForCode(int extendedCode, const QString& path, const QString& detail)
{
    const QString file = DisplayPath(path);
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE, 2067, gives 19,
    // SQLITE_CONSTRAINT. Throw never returns, so cases ending in it need no break.
    switch (extendedCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        Throw(kDbLockedElsewhere,
              QStringLiteral("データベース '%1' は他のユーザーによって排他的に開かれているため、使用できません。")
                  .arg(file));
    case SQLITE_READONLY:
        Throw(kDbReadOnly, QStringLiteral("データベース '%1' は読み取り専用のため、更新できません。").arg(file));
    case SQLITE_NOTADB:
        Throw(kDbUnrecognisedFormat, QStringLiteral("データベースの形式 '%1' を認識できません。").arg(file));
    case SQLITE_CORRUPT:
        Throw(kDbUnrecognisedFormat,
              QStringLiteral("データベース '%1' は破損しているため、読み込めません。").arg(file));
    case SQLITE_FULL:
        Throw(kDbDiskFull, QStringLiteral("ディスクの空き領域が不足しているため、'%1' に書き込めません。").arg(file));
    case SQLITE_IOERR:
        Throw(kDbDiskError, QStringLiteral("'%1' の読み書きでディスクのエラーが発生しました。").arg(file));
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: Throw(kDbCannotOpen, QStringLiteral("ファイル '%1' を開けません。").arg(file));
    case SQLITE_CONSTRAINT:
        // Needs the full code; other constraints, such as NOT NULL, end as kDbEngineError.
        if (extendedCode == SQLITE_CONSTRAINT_UNIQUE || extendedCode == SQLITE_CONSTRAINT_PRIMARYKEY)
            Throw(kDbDuplicateKey, QStringLiteral("値が重複しているため、'%1' を更新できません。").arg(file));
        break;
    default: break;
    }
    Throw(kDbEngineError, QStringLiteral("データベース '%1' でエラーが発生しました。(%2)").arg(file, detail));
}

}  // namespace platform::db_detail
