#pragma once

#include "common/core/grid_ops.h"
#include "halvren/data/table_database.h"

#include <QString>

namespace halvren {

// The rules of the plate form's grids, on their cells alone: the zone grid (position, interval, thickness,
// reinforcement, spacing) and the two ring grids (total, straight, curved spans).

// A cell that failed its check: where, and the message (empty when none failed).
struct GridCellFault {
    int row = 0;
    int col = 0;
    QString message;
    explicit operator bool() const { return !message.isEmpty(); }
};

// What the zone grid's checks compare with.
struct ZoneGridLists {
    const PlateList& plates;
    MemberList& members;
    double plateHeight = 0;  // the limit of the position column (the lining height H)
};

inline constexpr int kZoneRows = 9;  // header and zones 1 to 8
inline constexpr int kZoneCols = 6;  // row numbers and columns 1 to 5
inline constexpr int kRingRows = 31;
inline constexpr int kRingCols = 4;
inline constexpr int kMaxSpansPerPlate = 10;

// The message of a zone-grid cell; empty when the cell is valid or empty.
QString CheckKindCell(const QString& text, int col, const ZoneGridLists& lists);
// The display text of a zone-grid cell.
QString FormatPlateCell(int col, const QString& text, const ZoneGridLists& lists);
// Re-checks and reformats an edited block of the zone grid and couples positions and intervals; returns the
// first failing cell. rowSel/colSel of -1 stand for row/col.
GridCellFault CheckAfterKindCellEdit(common::GridCells& grid, int row, int col, int rowSel, int colSel,
                                     const ZoneGridLists& lists);

// A plate's total spans; the straight column counts unless it is locked (the circular shape).
int GetRingPlateTotal(const common::GridCells& grid, int row);
// "P-" and the total when it is 1 or more.
QString RingTotalText(int total);
// The totals of rows first..last (-1: row 1, the last used row).
void AdjustWhole(common::GridCells& grid, int first = -1, int last = -1);
QString CheckSectionCell(const common::GridCells& grid, int row, int col);
// Re-checks an edited block of a ring grid: whole parts of numbers, totals of the rows; the first failure.
GridCellFault CheckAfterSectionCellEdit(common::GridCells& grid, int row, int col, int rowSel, int colSel);
// Swaps the texts of rows 1 to 30 of both ring grids.
void ExchangeRings(common::GridCells& a, common::GridCells& b);

// A cell's text as a stored span count: the whole part of its number, 0 for an empty or non-numeric cell.
// A count beyond a byte is kept at 255 rather than wrapped, so the check still reports it as too large.
std::uint8_t SpanCountOfCell(const QString& text);

}  // namespace halvren
