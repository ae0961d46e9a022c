/*
 * Adapts a platform::FlexGrid to the GridCells interface by forwarding its calls, so that grid
 * operations can read and change the widget; the adapter holds a reference, so the grid must
 * outlive it.
 */
#pragma once

#include "common/core/grid_ops.h"
#include "platform/widgets/flex_grid.h"

namespace common {

// The cells of an input grid widget as the grid operations see them.
class FlexGridCells : public GridCells {
public:
    explicit FlexGridCells(platform::FlexGrid& grid) : grid_(grid) {}
    int Rows() const override { return grid_.Rows(); }
    int Cols() const override { return grid_.Cols(); }
    QString Text(int row, int col) const override { return grid_.TextMatrix(row, col); }
    void SetText(int row, int col, const QString& text) override { grid_.SetTextMatrix(row, col, text); }
    int ColData(int col) const override { return grid_.ColData(col); }
    int ColWidth(int col) const override { return grid_.ColWidth(col); }
    void SetRedraw(bool on) override { grid_.SetRedraw(on); }

private:
    platform::FlexGrid& grid_;
};

// The result is a snapshot: a later move of the grid's cursor does not change it.
inline GridSelection SelectionOf(const platform::FlexGrid& grid)
{
    return GridSelection{grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()};
}

}  // namespace common
