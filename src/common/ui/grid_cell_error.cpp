/*
 * Puts an edited value into a level grid, checks the block around it, and either restores the
 * selection or marks the failing cell. The check returns one fault, whose row, column and message
 * drive the error display; an empty message means the block passed. The cursor hold lives in the
 * cell editor.
 */
#include "common/ui/grid_cell_error.h"

#include "common/ui/flex_grid_cells.h"
#include "common/ui/grid_cell_editor.h"
#include "common/ui/input_form.h"
#include "common/ui/input_form_host.h"
#include "platform/vb/format.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/window_services.h"

#include <QSignalBlocker>

namespace common {

void ShowGridCellError(InputFormBase& form, GridCellEditor& editor, platform::FlexGrid& grid, int row, int col,
                       const QString& message)
{
    editor.SetErrorCell(row, col);
    {
        // With the grid's signals blocked, this selection does not count as the change that uses
        // up the hold.
        const QSignalBlocker blocker(&grid);
        grid.Select(row, col, row, col);
    }
    // Grid cells count from 1 here, the Qt model from 0: cell (3, 2) is index (2, 1).
    const QModelIndex index = grid.model()->index(row - 1, col - 1);
    grid.scrollTo(index, QAbstractItemView::PositionAtCenter);
    if (QTableWidgetItem* item = grid.item(row - 1, col - 1))
        item->setForeground(QColor(QRgb(kGridCellErrorRgb)));
    platform::YieldToEvents();
    // The rectangle is taken after scrolling, in viewport coordinates.
    form.Host().ShowErrorTip(2, &form, grid.viewport(), message, grid.visualRect(index), &grid);
    // Armed again, since events handled meanwhile may have used up the first hold.
    editor.SetErrorCell(row, col);
}

void CheckLevelGridBlock(InputFormBase& form, GridCellEditor& editor, platform::FlexGrid& grid, int row, int col,
                         int rowSel, int colSel, const QString* value, const LevelBlockRules& rules)
{
    const GridSelection before = SelectionOf(grid);
    double v = 0;
    if (value)
        grid.SetTextMatrix(row, col, LevelCellNumber(*value, v) ? platform::Format(v, kLevelCellFormat) : *value);
    FlexGridCells cells(grid);
    const LevelBlockFault fault = CheckLevelBlock(cells, row, col, rowSel, colSel, rules);
    if (fault.message.isEmpty())
        grid.Select(before.row, before.col, before.rowSel, before.colSel);
    else
        ShowGridCellError(form, editor, grid, fault.row, fault.col, fault.message);
}

}  // namespace common
