/*
 * Opens, checks, stamps and copies database files, with every open going through one function that
 * turns two booleans into engine flags. For editing, the chosen file is copied over a working
 * path, and the integrity check and the password are applied to that copy. The version check
 * instead opens the given path read-only and closes it again. Failures travel as VbError, whose
 * number selects the message text and whose description is rewritten to name the chosen path.
 */
#include "common/data/data_file.h"

#include "common/data/field_io.h"
#include "platform/files/atomic_file.h"
#include "platform/vb/vb_error.h"

#include <QDir>
#include <QFile>

namespace common {

// YesNo, Byte, Integer and Long all share INTEGER, so the declared type alone cannot tell them
// apart or limit their range; the readers apply the bounds. The final return covers a value
// outside the enumeration.
QString DeclaredType(FieldType type)
{
    switch (type) {
    case FieldType::YesNo:
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long: return QStringLiteral("INTEGER");
    case FieldType::Double: return QStringLiteral("REAL");
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Date: return QStringLiteral("TEXT");
    }
    return QStringLiteral("TEXT");
}

platform::Database OpenProjectDatabase(const QString& path, const QString& password, bool exclusive, bool readOnly)
{
    platform::Database::OpenFlags flags = platform::Database::NoFlags;
    if (exclusive) {
        flags |= platform::Database::Exclusive;
    }
    if (readOnly) {
        flags |= platform::Database::ReadOnly;
    }
    return platform::Database::Open(path, password, flags);
}

bool EnsureTableField(platform::Database& db, const QString& table, const QString& column, FieldType type,
                      OtherType otherType, const QVariant& defaultValue)
{
    // With Keep, an existing column ends the call here whatever its type, so its values survive. A
    // missing column, or any column under Replace, goes on to EnsureColumn.
    if (otherType == OtherType::Keep && db.FindColumn(table, column)) {
        return false;
    }
    return db.EnsureColumn(table, column, DeclaredType(type), defaultValue);
}

std::int32_t ReadDataFileVersion(const QString& path, const QString& password, QStringList& notes)
{
    platform::Database db = OpenProjectDatabase(path, password, true, true);
    db.CheckIntegrity();
    const QList<platform::DbRecord> rows = db.ReadRows(kControlTable);
    db.Close();
    // Version stays 0 both when the table has no row and when the stored value is refused.
    // JudgeVersion then answers Older for any window whose oldest is above 0.
    std::int32_t version = 0;
    if (!rows.isEmpty()) {
        field_io::Read(field_io::StoredRow(rows.first(), kControlTable, &notes), QStringLiteral("Version"), version);
    }
    return version;
}

QString OpenFailureMessage(const QString& path, int errorNumber, const QString& dataName, const QString& description)
{
    // These three errors carry the engine's description, because it names what is lacking. With an
    // empty description they match none of the later cases and end in the plain message.
    const bool lacking = errorNumber == platform::kDbTableNotFound || errorNumber == platform::kDbItemNotFound ||
                         errorNumber == platform::kDbNoCurrentRecord;
    if (lacking && !description.isEmpty())
        return QDir::toNativeSeparators(path) +
               QStringLiteral("||を開くことができません。|エラー %1: %2").arg(errorNumber).arg(description);
    if (errorNumber == platform::kDbUnrecognisedFormat)
        return QDir::toNativeSeparators(path) + QStringLiteral("||は%1として読み込めません。").arg(dataName);
    if (errorNumber == platform::kDbBadPassword)
        return QDir::toNativeSeparators(path) +
               QStringLiteral("||を開くことができません。|パスワードが正しくありません。");
    return QDir::toNativeSeparators(path) + QStringLiteral("||を開くことができません。");
}

VersionVerdict JudgeVersion(std::int32_t version, const VersionWindow& window)
{
    // Both ends of the window are included. With a window made for version 3.2, newest is 30299:
    // 30215 is accepted and 30300 is Newer.
    if (version > window.newest) {
        return VersionVerdict::Newer;
    }
    if (version < window.oldest) {
        return VersionVerdict::Older;
    }
    return VersionVerdict::Accepted;
}

void StampControlData(platform::Database& db, const ControlStamp& stamp)
{
    platform::DbRecord row{{QStringLiteral("LastInputData"), stamp.lastInputData},
                           {QStringLiteral("Version"), int(stamp.version)},
                           {QStringLiteral("Writer"), stamp.writer}};
    // Author enters the row only on request, so an ordinary stamp passes no value for it.
    if (stamp.setAuthor) {
        row.Set(QStringLiteral("Author"), stamp.writer);
    }
    row.Set(QStringLiteral("WriteDate"), stamp.writeDate.toString(Qt::ISODate));
    db.UpdateFirstRow(kControlTable, row);
}

platform::Database OpenWorkingCopy(const QString& chosenPath, const QString& workingPath, const QString& password)
{
    // From here on only workingPath is opened, so the password added below goes into the copy and
    // not into the chosen file.
    platform::CopyFileAtomically(chosenPath, workingPath, platform::DiskSync::Skip);
    platform::Database db = OpenProjectDatabase(workingPath, password, true, false);
    // Before the password is added: that copies the rows, and a damaged row would arrive as Nulls.
    db.CheckIntegrity();
    db.AddPassword(password);
    return db;
}

platform::VbError NamingChosenFile(const platform::VbError& e, const QString& workingPath, const QString& chosenPath)
{
    // The path may stand in the text with native separators or with forward slashes, so both
    // spellings are replaced. The number is kept, so OpenFailureMessage can still choose its
    // wording by it.
    QString description = e.description();
    description.replace(QDir::toNativeSeparators(workingPath), QDir::toNativeSeparators(chosenPath));
    description.replace(workingPath, chosenPath);
    return platform::VbError(e.number(), description);
}

void RequireStoredLayout(platform::Database& db, const StoredLayout& layout)
{
    // The checks run in a fixed order, named columns, column counts, then rows, and the first one
    // that fails throws, so later lacks are not reported.
    for (const auto& [table, columns] : layout.columns) {
        db.RequireColumns(table, columns);
    }
    for (const auto& [table, count] : layout.positions) {
        // The count is a minimum: with 12 required, a table of 14 columns passes and one of 11
        // throws.
        const qsizetype stored = db.Columns(table).size();
        if (stored < count) {
            throw platform::VbError(platform::kDbItemNotFound,
                                    QStringLiteral("テーブル '%1' に列が %2 列しかありません（%3 列必要です）。")
                                        .arg(table)
                                        .arg(stored)
                                        .arg(count));
        }
    }
    for (const QString& table : layout.editedRows) {
        if (db.CountRows(table) == 0) {
            throw platform::VbError(platform::kDbNoCurrentRecord,
                                    QStringLiteral("表「%1」にデータがありません。").arg(table));
        }
    }
}

QString CopyTemplateAsNewDataFile(const QString& templatePath, const QString& folder, const QString& fileName)
{
    const QString target = QDir(folder).filePath(fileName);
    // A leftover is removed before the copy, so a target that cannot be replaced fails with the
    // path error.
    if (QFile::exists(target) && !QFile::remove(target)) {
        throw platform::VbError{platform::kErrPathFileAccess, QStringLiteral("パス名が無効です。")};
    }
    platform::CopyFileAtomically(templatePath, target, platform::DiskSync::Skip);
    return target;
}

}  // namespace common
