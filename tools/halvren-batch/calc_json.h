#pragma once

#include "halvren/calc/calc_session.h"

#include <QJsonObject>

namespace halvren {

// The result record under the names of its fields: Rings holds the plate zones in use, Levels the slots
// 0 … LevelSlotCount, Diagram its points; members are objects. The two allowable stresses are added.
QJsonObject CalcResultsToJson(const PlateCalcResults& results, int zoneCount, const CalcCatalogue& catalogue);

}  // namespace halvren
