#pragma once

// The result tables 計算結果１, 計算結果２ and 計算結果３ that a finished calculation stores in the working
// copy for Pelmarin's import. They exist only while they match the input: every change deletes them.

#include "dovrane/data/result_columns.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class Database;
}

namespace dovrane {

inline const QString& kResultTable1 = result_columns::kTable1;
inline const QString& kResultTable2 = result_columns::kTable2;
inline const QString& kResultTable3 = result_columns::kTable3;

// A chosen H-section: sizes in mm (thicknesses with their decimals, 6.5 say) and the number of members.
struct ResultMember {
    double h = 0;
    double b = 0;
    double WT = 0;
    double FT = 0;
    std::int16_t count = 1;
};

// One strut level. A member that no candidate satisfied (index 999 in the calculation) is empty.
struct ResultLevel {
    double DanH = 0;                       // depth of the level, m
    double KasoH = 0;                      // virtual-support depth of the stage, m (over 98.9 = none)
    std::optional<ResultMember> wale[2];   // wale of case 1 and case 2
    std::optional<ResultMember> strut[2];  // strut of case 1 and case 2
    std::optional<ResultMember> cornerBrace;
    double R = 0;  // reaction of the level, kN/m
};

// One lagging zone of a soldier-pile wall.
struct ResultLagging {
    double Loc = 0;  // depth of the zone's lower edge, m
    double T = 0;    // adopted board thickness, cm
};

// What the calculation hands over at its end; SaveCalcResults applies the storing rules.
struct CalcResultRecord {
    QDateTime date;
    std::int16_t calcMethod = 1;  // 1 braced, 2 self-supporting
    std::int16_t wallKind = 1;    // 1 sheet pile, 2 soldier pile with lagging, 3 SMW
    std::int16_t designStandard = 1;
    double depth = 0;       // excavation depth, m
    double wallLength = 0;  // adopted wall length, m

    // sheet-pile walls: the chosen section
    QString sheetPileName;
    std::int16_t sheetPileW = 0;
    std::int16_t sheetPileH = 0;
    // soldier-pile and SMW walls: the chosen H-section and the pile spacing (m)
    std::optional<ResultMember> pile;
    double pileSpacing = 0;

    // plan sides of the boiling check (BiBreadth, BiLength, KijoOn) and the water level
    double planBreadth = 0;
    double planLength = 0;
    bool planShapeConsidered = false;
    bool waterAboveBottom = false;

    // braced method: the cases checked and the levels
    std::int16_t waleCases = 0;   // 0..2
    std::int16_t strutCases = 0;  // 0..2
    bool cornerBraces = false;
    QList<ResultLevel> levels;

    QList<ResultLagging> lagging;

    std::int16_t fatalCount = 0;
    std::int16_t warningCount = 0;
};

// Whole millimetres of h and b for the integer result fields: the nearest whole number, halves to even
// (as the old database stored them). Thicknesses are stored with their decimals.
std::int32_t ResultMillimetres(double mm);

// Each does nothing when its table exists, else creates it with its fields in order.
void CreateResultTable1(platform::Database& db);
void CreateResultTable2(platform::Database& db);
void CreateResultTable3(platform::Database& db);

// Stores the results in one transaction: 計算結果１ always, 計算結果２ for the braced method, 計算結果３ for a
// soldier-pile wall with lagging. A failure, and a result that is no number (VbError 6, naming the field),
// throws VbError and leaves the tables as they were; the caller
// raises the results-saved flag only after a save that returned.
void SaveCalcResults(platform::Database& db, const CalcResultRecord& results);
// Throws the VbError of SaveCalcResults when a result is no number: such a run has failed, saved or not.
void CheckCalcResultsAreNumbers(const CalcResultRecord& results);

// Deletes every table named 計算結果１, 計算結果２ or 計算結果３ (compared without regard to case) when a
// database is open. Failures throw VbError.
void ClearResultTables(platform::Database& db);

}  // namespace dovrane
