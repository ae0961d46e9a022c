#pragma once

// Where the grid routines of this program differ from the shared ones (common/core/grid_ops.h): a row
// counts as used when any column that is not protected (marker -1) holds text. (Insertion's own rule is
// common::LockedOnInsert::Keep.)

#include "common/core/grid_ops.h"

namespace pelmarin {

// The last row with text in a column whose marker is 0 or more; 0 when none.
int GetLastUsedGridRow(const common::GridCells& grid);

}  // namespace pelmarin
