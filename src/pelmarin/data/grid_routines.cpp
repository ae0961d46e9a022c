/*
 * Scans upwards from the bottom row and stops at the first filled cell, never looking at row 0 or
 * column 0.
 */
#include "pelmarin/data/grid_routines.h"

namespace pelmarin {

int GetLastUsedGridRow(const common::GridCells& grid)
{
    for (int r = grid.Rows() - 1; r >= 1; --r) {
        for (int c = 1; c < grid.Cols(); ++c) {
            if (grid.ColData(c) >= 0 && !grid.Text(r, c).isEmpty()) {
                return r;
            }
        }
    }
    return 0;
}

}  // namespace pelmarin
