#pragma once

// Readers and writers of the eight input tables. Readers take the first row (or every row of a list
// table) and keep Null as an empty value; writers edit the single row in place, or empty a list table and
// add one row per entry, in the field order of the input windows. Failures throw VbError.

#include "dovrane/data/records.h"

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

InitialData ReadInitialData(platform::Database& db);
StructureData ReadStructureData(platform::Database& db);
WallSpecData ReadWallSpecData(platform::Database& db);
QList<SoilLayerRow> ReadSoilLayers(platform::Database& db);
SupportData ReadSupportData(platform::Database& db);
QList<StrutPositionRow> ReadStrutPositions(platform::Database& db);
MemberData ReadMemberData(platform::Database& db);
StabilityData ReadStabilityData(platform::Database& db);
InputTables ReadInputTables(platform::Database& db);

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
