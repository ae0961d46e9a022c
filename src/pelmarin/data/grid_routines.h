#pragma once

// Where the grid commands of this program differ from the shared ones (common/core/grid_ops.h): insertion
// leaves protected columns (marker -1) alone and is refused when only such columns are selected, and a
// row counts as used when any column that is not protected holds text. Deletion is the shared one.

#include "common/core/grid_ops.h"

namespace pelmarin {

inline const char* const kGridInsertRefusalText = "指定位置の挿入はできません。";

// Inserts as many empty rows as the selection spans at the selection; text pushed past the last row is
// lost. NoUnlockedColumn when every selected column is protected (nothing changes).
common::GridRefusal GridInsertRows(common::GridCells& grid, const common::GridSelection& selection);

// The last row with text in a column whose marker is 0 or more; 0 when none.
int GetLastUsedGridRow(const common::GridCells& grid);

}  // namespace pelmarin
