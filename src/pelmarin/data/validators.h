#pragma once

// The checks of the project record, one per input area, in the order the drawing runs them. Each returns
// the item number of the first failure (0 when all pass) with its message ("|" breaks lines), or the
// marker kRangeMessage for a range failure that the number box explains; row and col name the grid
// cell of a failure where the area has a grid.

#include "pelmarin/data/input_ranges.h"
#include "pelmarin/data/records.h"
#include "pelmarin/data/table_database.h"

#include <QString>

namespace pelmarin {

inline const QString kRangeMessage = QStringLiteral("NmbRng");

// Items without a range row that the import names by where the check reports them.
inline constexpr int kItemStagePositions = 15;
inline constexpr int kItemSoldierPile = 30;
inline constexpr int kItemStageMembers = 36;

// The longest project title the initial-data window takes (its box's limit); a longer stored one is
// refused as item 1 rather than drawn far beyond the sheet.
inline constexpr int kTitleLength = 50;

// What every check reads: the record, the values published beside it, the range table and the
// catalogue lists.
struct CheckContext {
    const ShaftDrawingData& record;
    const PublishedValues& values;
    const InputRanges& ranges;
    const CheckCatalogue& catalogue;
};

int CheckInitialData(const CheckContext& c, QString& message, bool checkEmpty);
int CheckPlanStrutData(const CheckContext& c, QString& message, int& row, int& col);
int CheckSectionLevels(const CheckContext& c, QString& message, int& row, int& col);
int CheckCornerStrutData(const CheckContext& c, QString& message, bool checkEmpty);
int CheckMemberData(const CheckContext& c, QString& message, int& row, int& col);
int CheckDeckData(const CheckContext& c, QString& message, int& row, int& col, bool checkEmpty);

// The input areas in the order the drawing checks them; the options come last.
enum class CheckArea {
    InitialData,
    PlanStruts,
    SectionLevels,
    CornerStruts,
    Members,
    Deck,
    Options,
};

struct CheckFailure {
    CheckArea area = CheckArea::InitialData;
    int item = 0;  // 0: everything passed
    int row = 0;
    int col = 0;
    QString message;
};

// The record's checks in the drawing's order, empty input counted as an error; the first failure.
CheckFailure CheckProjectRecord(const CheckContext& c);
// The record's checks, then the drawing options (paper included): what must pass before a drawing.
CheckFailure CheckBeforeDrawing(const CheckContext& c, const OptionSettings& options);

// Before a drawing of a closed sheet-pile shaft whose sides do not take whole piles, or take them but do
// not close at the corners: the warning to show, "|" breaking lines, saying whether the member table
// leaves the U-pile count empty (only when a side is not whole); empty when the piles fit or when the fit
// cannot be worked out.
QString SheetPileFitWarning(const CheckContext& c);

// The form that shows the failures of an area ("frmInpShoki" … "frmOptions").
QString CheckAreaForm(CheckArea area);

}  // namespace pelmarin
