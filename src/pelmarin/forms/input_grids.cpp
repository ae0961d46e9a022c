/*
 * Sets up number grids with a header row and a label column, and interprets their cells. Text and
 * column data are addressed from 1 in the body, with 0 for header and labels, while the Qt item
 * calls count body cells from 0, hence the "- 1" on those. The column data written at layout later
 * steers the Enter key.
 */
#include "pelmarin/forms/input_grids.h"

#include "common/core/level_grid.h"
#include "common/ui/grid_cell_error.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/twips.h"

#include <QHeaderView>

#include <algorithm>

namespace pelmarin {

void LayoutTwoColumnGrid(platform::FlexGrid& grid, const QStringList& headers, int rows, int colTwips, int headerTwips)
{
    grid.SetRows(rows + 1);
    grid.SetCols(3);
    for (int c = 0; c < 3; ++c)
        grid.SetTextMatrix(0, c, headers.value(c));
    const int dpi = grid.logicalDpiX();
    // Never narrower than a value or the header, whatever the screen's fonts.
    const QFontMetrics body = grid.fontMetrics();
    const QFontMetrics header = grid.horizontalHeader()->fontMetrics();
    for (int c = 1; c < 3; ++c) {
        // Two average characters are added to the wider text so it does not touch the cell edges.
        const int text =
            std::max(body.horizontalAdvance(QStringLiteral("00.000")), header.horizontalAdvance(headers.value(c))) +
            2 * body.averageCharWidth();
        grid.setColumnWidth(c - 1, std::max(platform::TwipsToPixels(colTwips, dpi), text));
    }
    for (int r = 1; r <= rows; ++r) {
        grid.SetTextMatrix(r, 0, QString::number(r));
        grid.verticalHeaderItem(r - 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (int c = 1; c < 3; ++c) {
            grid.SetTextMatrix(r, c, QString());
            grid.item(r - 1, c - 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // EnterTargetOf stops at columns whose data is above 0, so Enter passes over column 2.
    grid.SetColData(1, 1);
    grid.SetColData(2, 0);
    grid.FixCellSizes(headerTwips);
    grid.setFixedSize(grid.FittedSize(40));
}

// The point holds the column in x and the row in y. With five rows laid out as above, Enter in row
// 2, column 1 gives {1, 3}, and in row 5, column 1 it gives {2, 5}.
QPoint EnterTargetOf(const platform::FlexGrid& grid, int row, int col)
{
    const int lastRow = grid.Rows() - 1;
    for (int c = col + 1; c < grid.Cols(); ++c)
        if (grid.ColData(c) > 0)
            return {c, row};
    if (row < lastRow)
        return {1, row + 1};
    return {grid.Cols() - 1, row};
}

common::BlankOrValue CellInput(const QString& text)
{
    if (text.trimmed().isEmpty())
        return common::BlankOrValue::Blank();
    double v = 0;
    if (common::LevelCellNumber(text, v))
        return v;
    return common::BlankOrValue(text);
}

void PaintCell(platform::FlexGrid& grid, int row, int col, bool bad)
{
    QTableWidgetItem* item = grid.item(row - 1, col - 1);
    if (!item)
        return;
    const QColor colour = bad ? QColor(QRgb(common::kGridCellErrorRgb)) : grid.palette().color(QPalette::Text);
    // An item without a brush of its own reports black, so with a black text colour an untouched
    // cell stays untouched.
    if (item->foreground().color() != colour)
        item->setForeground(colour);
}

}  // namespace pelmarin
