#pragma once

#include "common/core/grid_ops.h"

#include <QString>

#include <functional>

namespace common {

// Grids of levels that run down from a reference line (strut levels, bracing levels): column 1 holds each
// level's depth below the reference and column 2 the interval from the level above (from the reference for
// the first level). Typing a depth changes its own interval and the next one; typing an interval moves its
// own depth and changes the next interval.

inline constexpr int kLevelDepthCol = 1;
inline constexpr int kLevelIntervalCol = 2;
// The text of a checked or computed level cell.
inline const QString kLevelCellFormat = QStringLiteral("0.000;-0.000");

// The value of a cell that holds a finite number.
bool LevelCellNumber(const QString& text, double& value);

// The intervals of rows first..last (-1: the last used row) from their depths; a row whose depth is not a
// number keeps its interval and counts as depth 0 for the row below.
void RecalcLevelIntervals(GridCells& grid, int first = 1, int last = -1);

struct LevelBlockRules {
    // A number in the numeric columns above it is refused ("Vm≦ limit").
    double limit = 0;
    // Columns 1..lastNumericCol hold numbers that must be above 0 and not above the limit.
    int lastNumericCol = kLevelIntervalCol;
    // The message of a cell in a later column; "" when it is valid.
    std::function<QString(int row, int col, const QString& text)> otherColumn;
};

// The first cell that failed the check of an edited block. A failing cell that is blank has no message:
// nothing is shown for it.
struct LevelBlockFault {
    bool found = false;
    int row = 0;
    int col = 0;
    QString message;
};

// Re-checks and reformats the block between (row, col) and (rowSel, colSel) (-1: the same as row or col)
// after an edit, then couples depths and intervals unless the first cell that fails is empty or holds text
// that is no number.
LevelBlockFault CheckLevelBlock(GridCells& grid, int row, int col, int rowSel, int colSel,
                                const LevelBlockRules& rules);

// The messages of a numeric level cell.
QString LevelNotPositiveText();
QString LevelBeyondLimitText(double limit);
QString LevelNotNumericText();

}  // namespace common
