#include "pelmarin/data/grid_routines.h"

namespace pelmarin {

common::GridRefusal GridInsertRows(common::GridCells& grid, const common::GridSelection& selection)
{
    const int left = selection.Left();
    const int right = selection.Right();
    bool anyOpen = false;
    for (int c = left; c <= right; ++c) {
        anyOpen = anyOpen || !grid.IsLocked(c);
    }
    if (!anyOpen) {
        return common::GridRefusal::NoUnlockedColumn;
    }
    const int r1 = selection.Top();
    const int r2 = selection.Bottom();
    const int n = r2 - r1 + 1;
    grid.SetRedraw(false);
    for (int c = left; c <= right; ++c) {
        if (grid.IsLocked(c)) {
            continue;
        }
        for (int k = grid.Rows() - 1; k >= r2 + 1; --k) {
            grid.SetText(k, c, grid.Text(k - n, c));
        }
        for (int k = r1; k <= r2; ++k) {
            grid.SetText(k, c, QString());
        }
    }
    grid.SetRedraw(true);
    return common::GridRefusal::None;
}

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
