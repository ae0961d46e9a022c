#pragma once

#include "pelmarin/data/records.h"

#include <QString>
#include <QStringList>

namespace platform {
class Database;
class DbRecord;
}  // namespace platform

namespace pelmarin {

inline const QString kOptionTable = QStringLiteral("オプション設定");

// Reads the option row; a paper without height or width becomes the "A1" row (else the first row) of the
// table database at cataloguePath. Values that cannot be taken keep the reset values and are noted.
void ReadOptionSettings(platform::Database& db, OptionSettings& options, const QString& cataloguePath,
                        QStringList& notes);

// The row of オプション設定 as it is written (text heights in tenths of a mm).
platform::DbRecord OptionSettingsRow(const OptionSettings& options);

// Writes every option into the single row of オプション設定 (text heights in tenths of a mm). With db null
// the file at path is opened (exclusive, with the password) and closed again. Failures throw VbError.
void WriteOptionSettings(const QString& path, const QString& password, platform::Database* db,
                         const OptionSettings& options);

// The check of the drawing options: 0 when valid, else the item (2 paper, 3/4 title box height/width,
// 5 scale, 9..12 the text heights) with its message; range failures give kRangeMessage.
int CheckOptionSettings(const OptionSettings& options, QString& message, bool checkPaper);

}  // namespace pelmarin
