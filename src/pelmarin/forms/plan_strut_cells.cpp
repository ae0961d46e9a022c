/*
 * Keeps the spacing and position columns of a strut grid in step and checks them against a limit.
 * After an edit the block is checked and reformatted first, then the column that was not typed is
 * recomputed from the one that was. Positions are running sums from row 1, in which a cell without
 * a number counts as 0. The grid itself holds the state; nothing is remembered between calls.
 */
#include "pelmarin/forms/plan_strut_cells.h"

#include "common/core/level_grid.h"
#include "pelmarin/data/grid_routines.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>

namespace pelmarin {

namespace {

const QString kCellFormat = QStringLiteral("0.000;-0.000");

// The spacing a cell adds to the running sum: its number, 0 for anything else.
double SpacingOf(const common::GridCells& grid, int row)
{
    double v = 0;
    return common::LevelCellNumber(grid.Text(row, kStrutSpacingCol), v) ? v : 0.0;
}

}  // namespace

QString StrutPositionText(double sum)
{
    return std::isfinite(sum) ? platform::Format(sum, kCellFormat) : QString();
}

// The number test comes first because the range tests need its value. With a limit of 12, "0"
// gives code 3, "12.5" gives code 8 and "12" passes.
StrutCellCheck StrutCellErrorText(const QString& text, double limit)
{
    if (text.trimmed().isEmpty())
        return {};
    double v = 0;
    if (!common::LevelCellNumber(text, v))
        return {4, QStringLiteral("数値が入力されていません。")};
    if (v <= 0)
        return {3, QStringLiteral("数値の許容範囲を外れています。| V > 0 ")};
    if (v > limit)
        return {8, QStringLiteral("数値の許容範囲を外れています。| V ≦ ") +
                       platform::Format(limit, QStringLiteral("0.000"))};
    return {};
}

StrutBlockFault CheckStrutBlock(common::GridCells& grid, int row, int col, int rowSel, int colSel, double limit)
{
    const common::GridSelection block = common::GridSelection::Block(row, col, rowSel, colSel);
    const int top = block.Top();
    const int bottom = block.Bottom();
    const int left = block.Left();
    const int right = block.Right();

    StrutBlockFault first;
    // Later failures are dropped, so the caller gets the first one, while the loops still go on to
    // format and recompute the remaining cells.
    const auto fail = [&first](int r, int c, const QString& message) {
        if (first.found)
            return;
        first = {true, r, c, message};
    };
    int lastCode = 0;
    common::VisitOpenCells(grid, block, [&](int r, int c, const QString& text) {
        double v = 0;
        if (common::LevelCellNumber(text, v))
            grid.SetText(r, c, platform::Format(v, kCellFormat));
        const StrutCellCheck check = StrutCellErrorText(text, limit);
        if (check.code != 0) {
            fail(r, c, check.message);
            lastCode = check.code;
        }
    });

    // Range failures (3 and 8) still let the other column follow the edit; a last failure of code
    // 4 stops it, as there is no number to follow.
    if (lastCode != 4) {
        // A typed position gives its row's spacing.
        if (left == kStrutPositionCol && right == kStrutPositionCol && !grid.Text(row, col).trimmed().isEmpty()) {
            // With 3 in the row above, a position of 5.5 gives a spacing of 2.5; row 1 is measured
            // from 0.
            for (int r = top; r <= bottom; ++r) {
                double position = 0;
                if (!common::LevelCellNumber(grid.Text(r, kStrutPositionCol), position))
                    continue;
                double above = 0;
                if (r > 1)
                    common::LevelCellNumber(grid.Text(r - 1, kStrutPositionCol), above);
                grid.SetText(r, kStrutSpacingCol, platform::Format(position - above, kCellFormat));
            }
            // A position that passes by itself can still give a bad spacing: 2.5 below 3 gives
            // -0.500, which fails with code 3 and is reported in the spacing column.
            for (int r = top; r <= bottom; ++r)
                if (const StrutCellCheck check = StrutCellErrorText(grid.Text(r, kStrutSpacingCol), limit); check.code)
                    fail(r, kStrutSpacingCol, check.message);
        }
        // Typed spacings move every position.
        if (left == kStrutSpacingCol) {
            // A block covering both columns also comes here, so its spacings decide its positions.
            // The sum starts at row 1 whatever the block, because each position depends on the
            // spacings above it.
            double sum = 0;
            const int last = pelmarin::GetLastUsedGridRow(grid);
            for (int r = 1; r <= last; ++r) {
                sum += SpacingOf(grid, r);
                double spacing = 0;
                double shown = 0;
                const bool hasSpacing = common::LevelCellNumber(grid.Text(r, kStrutSpacingCol), spacing);
                const bool hasPosition = common::LevelCellNumber(grid.Text(r, kStrutPositionCol), shown);
                if (hasSpacing) {
                    const QString text = StrutPositionText(sum);
                    if (grid.Text(r, kStrutPositionCol) != text)
                        grid.SetText(r, kStrutPositionCol, text);
                    // The position is written even when it exceeds the limit, so the cell named in
                    // the message shows the offending value.
                    if (sum > limit)
                        fail(r, kStrutPositionCol,
                             QStringLiteral("位置が許容範囲を外れています。| Ｐ ≦ ") +
                                 platform::Format(limit, QStringLiteral("0.000")));
                } else if (hasPosition) {
                    // A row without a spacing has no position: spacings 2, blank, 3 show positions
                    // 2, blank, 5.
                    grid.SetText(r, kStrutPositionCol, QString());
                }
            }
        }
    }
    grid.SetRedraw(true);
    return first;
}

// Applies the same rule as the spacing branch of CheckStrutBlock, but takes no limit and reports
// nothing. Redraw is off while the cells are rewritten and must be switched on again at the end.
void UpdatePositionColumn(common::GridCells& grid)
{
    grid.SetRedraw(false);
    double sum = 0;
    const int last = pelmarin::GetLastUsedGridRow(grid);
    for (int r = 1; r <= last; ++r) {
        double spacing = 0;
        if (common::LevelCellNumber(grid.Text(r, kStrutSpacingCol), spacing)) {
            sum += spacing;
            grid.SetText(r, kStrutPositionCol, StrutPositionText(sum));
        } else if (double shown = 0; common::LevelCellNumber(grid.Text(r, kStrutPositionCol), shown)) {
            grid.SetText(r, kStrutPositionCol, QString());
        }
    }
    grid.SetRedraw(true);
}

// Each used row gives one entry, so element r - 1 belongs to row r. A row without a number repeats
// the sum so far: spacings 2, blank, 3 give 2, 2, 5, where the position column would show a blank.
std::vector<double> StrutPositions(const common::GridCells& grid)
{
    std::vector<double> positions;
    double sum = 0;
    const int last = pelmarin::GetLastUsedGridRow(grid);
    for (int r = 1; r <= last; ++r) {
        sum += SpacingOf(grid, r);
        positions.push_back(sum);
    }
    return positions;
}

double EqualStrutSpacing(double length, int n)
{
    // n struts leave n + 1 gaps, so n must not be -1. For a length of 10 and two struts, 10000 / 3
    // is cut to 3333, giving 3.333; cutting rather than rounding keeps the gaps from adding up to
    // more than the length.
    return platform::Int(length * 1000 / (n + 1)) / 1000;
}

}  // namespace pelmarin
