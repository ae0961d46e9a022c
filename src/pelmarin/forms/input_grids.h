#pragma once

// The two-column input grids of the strut and level forms: one input column, one derived column, a row
// label per strut or level.

#include "common/data/blank_or_value.h"

#include <QPoint>
#include <QStringList>

namespace platform {
class FlexGrid;
}

namespace pelmarin {

// Sets up rows 1..rows with their labels, the headers (the corner first), column widths in twips, the
// header height, right-aligned body cells, column 1 an input column and column 2 a derived one, and fits the
// grid to its cells.
void LayoutTwoColumnGrid(platform::FlexGrid& grid, const QStringList& headers, int rows, int colTwips, int headerTwips);

// Where Enter goes from a cell: the next input column, else column 1 of the next row; on the last row to
// its last column, where it stays.
QPoint EnterTargetOf(const platform::FlexGrid& grid, int row, int col);

// What a cell holds for the record: blank, its number, or the text that is no number.
common::BlankOrValue CellInput(const QString& text);

// Paints a body cell's text red when bad, in the normal text colour otherwise; only when it changes.
void PaintCell(platform::FlexGrid& grid, int row, int col, bool bad);

}  // namespace pelmarin
