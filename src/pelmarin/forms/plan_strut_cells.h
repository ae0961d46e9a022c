#pragma once

// The cells of a plan-strut grid: column 1 holds each strut's spacing from the one before (the first from
// the end of the excavation), column 2 its position, the running sum. Both columns take input; a typed
// position rewrites its own spacing, a typed spacing moves every position below it.

#include "common/core/grid_ops.h"

#include <QString>

#include <vector>

namespace pelmarin {

inline constexpr int kStrutSpacingCol = 1;
inline constexpr int kStrutPositionCol = 2;

// Why a cell failed: 4 not a number, 3 not above 0, 8 beyond the limit; 0 passed.
struct StrutCellCheck {
    int code = 0;
    QString message;
};

// A strut's position as column 2 shows it (a running sum): none when stored spacings add up beyond any number
// (the check names the first of them).
QString StrutPositionText(double sum);

// The check of one cell against the excavation's length or width; a blank cell passes.
StrutCellCheck StrutCellErrorText(const QString& text, double limit);

struct StrutBlockFault {
    bool found = false;
    int row = 0;
    int col = 0;
    QString message;
};

// Re-checks and reformats the block between (row, col) and (rowSel, colSel) (-1: the same) after an edit,
// then follows a typed position with its spacing, or typed spacings with the positions; the first failing
// cell.
StrutBlockFault CheckStrutBlock(common::GridCells& grid, int row, int col, int rowSel, int colSel, double limit);

// The positions after an Edit command: running sums where the spacing is a number, none elsewhere.
void UpdatePositionColumn(common::GridCells& grid);

// The strut positions the sketch draws: running sums of the spacings over the used rows.
std::vector<double> StrutPositions(const common::GridCells& grid);

// Equal spacing of n struts over a length, truncated to whole millimetres.
double EqualStrutSpacing(double length, int n);

}  // namespace pelmarin
