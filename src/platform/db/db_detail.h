#pragma once

// Internal helpers of the data-file layer. Not part of the public interface.

#include <QString>
#include <QVariant>

struct sqlite3;

namespace platform::db_detail {

[[noreturn]] void Throw(int number, const QString& description);

// Throws the VbError for an engine result code; path names the file, detail is the engine's text.
[[noreturn]] void ThrowForCode(int extendedCode, const QString& path, const QString& detail);

// Throws the VbError for the last failure on a handle.
[[noreturn]] void ThrowLast(sqlite3* db, int code, const QString& path);

// The engine's text for the last failure on a handle.
QString EngineMessage(sqlite3* db);

QString DisplayPath(const QString& path);

// How a value is stored: the one mapping from Qt types to the engine's storage classes.
enum class ValueKind { Null, Integer, Real, Blob, DateTime, Text };
ValueKind KindOf(const QVariant& value);
// Dates and times as ISO 8601 text.
QString IsoText(const QVariant& value);

}  // namespace platform::db_detail
