#pragma once

// Readers and writers of the eight input tables. Readers take the first row (or every row of a list
// table) and keep Null as an empty value; a stored value that cannot be taken reads as empty and is noted
// (see field_io); a table without its single row throws VbError 3021. Writers edit the single row in place, or empty a list table and
// add one row per entry, in the field order of the input windows. Failures throw VbError.

#include "dovrane/data/records.h"

#include <QStringList>

namespace platform {
class Database;
}

namespace dovrane {

inline const QString kInitialTable = QStringLiteral("初期データ");
inline const QString kStructureTable = QStringLiteral("構造条件データ");
inline const QString kWallSpecTable = QStringLiteral("矢板諸元データ");
inline const QString kSoilLayerTable = QStringLiteral("土層データ");
inline const QString kSupportTable = QStringLiteral("支保工データ");
inline const QString kStrutPositionTable = QStringLiteral("切梁位置データ");
inline const QString kMemberTable = QStringLiteral("部材データ");
inline const QString kStabilityTable = QStringLiteral("安定条件データ");

InitialData ReadInitialData(platform::Database& db, QStringList& notes);
StructureData ReadStructureData(platform::Database& db, QStringList& notes);
WallSpecData ReadWallSpecData(platform::Database& db, QStringList& notes);
QList<SoilLayerRow> ReadSoilLayers(platform::Database& db, QStringList& notes);
SupportData ReadSupportData(platform::Database& db, QStringList& notes);
QList<StrutPositionRow> ReadStrutPositions(platform::Database& db, QStringList& notes);
MemberData ReadMemberData(platform::Database& db, QStringList& notes);
StabilityData ReadStabilityData(platform::Database& db, QStringList& notes);
InputTables ReadInputTables(platform::Database& db, QStringList& notes);
// The option groups as their windows select them, so that the calculation reads them so too: a stored code
// outside its choices (0, a fresh template's value; any KhKind other than 1 or 2) reads as the first
// choice, Null as the window's default.
void ReadCodesAsShown(InputTables& tables);

void WriteInitialData(platform::Database& db, const InitialData& r);
void WriteStructureData(platform::Database& db, const StructureData& r);
void WriteWallSpecData(platform::Database& db, const WallSpecData& r);
// At most kMaxSoilLayers rows are written; rows left over from a longer list are removed.
void WriteSoilLayers(platform::Database& db, const QList<SoilLayerRow>& rows);
void WriteSupportData(platform::Database& db, const SupportData& r);
void WriteStrutPositions(platform::Database& db, const QList<StrutPositionRow>& rows);
void WriteMemberData(platform::Database& db, const MemberData& r);
void WriteStabilityData(platform::Database& db, const StabilityData& r);
// All eight tables in one transaction.
void WriteInputTables(platform::Database& db, const InputTables& tables);

}  // namespace dovrane
