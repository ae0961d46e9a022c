#pragma once

#include "common/core/level_grid.h"

#include <QString>

namespace platform {
class FlexGrid;
}

namespace common {

class GridCellEditor;
class InputFormBase;

// The colour of a cell that failed its check.
inline constexpr unsigned kGridCellErrorRgb = 0xFF0000;

// Shows a failed cell check of an input grid: the cell becomes the current cell, painted red, the form's
// error tip shows at it, and the cursor is held there until the next selection change.
void ShowGridCellError(InputFormBase& form, GridCellEditor& editor, platform::FlexGrid& grid, int row, int col,
                       const QString& message);

// Re-checks an edited block of a level grid: value, when given, first goes into cell (row, col) (formatted
// when it is a number); the first failing cell shows its error, otherwise the selection stays as it was.
void CheckLevelGridBlock(InputFormBase& form, GridCellEditor& editor, platform::FlexGrid& grid, int row, int col,
                         int rowSel, int colSel, const QString* value, const LevelBlockRules& rules);

}  // namespace common
