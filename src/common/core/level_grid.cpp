/*
 * Parses level cells and keeps the depth and interval columns of a level grid in step.
 * CheckLevelBlock first validates and reformats the edited cells, then derives depths from typed
 * intervals, then intervals from depths; each pass reads what the one before wrote, so their order
 * matters. RecalcLevelIntervals rebuilds intervals alone. Both rely on LevelCellNumber to decide
 * whether a cell counts as a number.
 */
#include "common/core/level_grid.h"

#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>

namespace common {

// Use value only on a true result: blank or non-numeric text leaves it untouched, but a non-finite
// conversion overwrites it before returning false.
bool LevelCellNumber(const QString& text, double& value)
{
    if (text.trimmed().isEmpty() || !platform::IsNumeric(text))
        return false;
    value = platform::CDbl(text);
    return std::isfinite(value);
}

void RecalcLevelIntervals(GridCells& grid, int first, int last)
{
    if (last == -1)
        last = GetLastUsedGridRow(grid);
    double previous = 0;
    // The failed parse may have left a non-finite number in previous, hence the reset.
    if (first > 1 && !LevelCellNumber(grid.Text(first - 1, kLevelDepthCol), previous))
        previous = 0;
    for (int r = first; r <= last; ++r) {
        double depth = 0;
        const bool numeric = LevelCellNumber(grid.Text(r, kLevelDepthCol), depth);
        if (numeric)
            grid.SetText(r, kLevelIntervalCol, platform::Format(depth - previous, kLevelCellFormat));
        // Depths 2, 5, text, 9 give intervals 2.000, 3.000, unchanged, 9.000.
        previous = numeric ? depth : 0.0;
    }
}

QString LevelNotPositiveText()
{
    return QStringLiteral("数値の許容範囲を外れています。| V ＞ 0 ");
}

QString LevelBeyondLimitText(double limit)
{
    return QStringLiteral("数値の許容範囲を外れています。| Vm≦ ") + platform::CStr(limit);
}

QString LevelNotNumericText()
{
    return QStringLiteral("数値を入力して下さい。");
}

LevelBlockFault CheckLevelBlock(GridCells& grid, int row, int col, int rowSel, int colSel, const LevelBlockRules& rules)
{
    const GridSelection block = GridSelection::Block(row, col, rowSel, colSel);
    const int top = block.Top();
    const int bottom = block.Bottom();
    const int left = block.Left();
    const int right = block.Right();

    LevelBlockFault first;
    bool notNumeric = false;
    // Only the first failure is kept, and notNumeric belongs to it: a text cell found after an
    // out-of-range number does not stop the coupling below.
    const auto fail = [&](int r, int c, const QString& message, bool textFault) {
        if (first.found)
            return;
        first.found = true;
        first.row = r;
        first.col = c;
        first.message = grid.Text(r, c).trimmed().isEmpty() ? QString() : message;
        notNumeric = textFault;
    };
    const auto checkNumber = [&](int r, int c, double v) {
        if (v <= 0)
            fail(r, c, LevelNotPositiveText(), false);
        else if (v > rules.limit)
            fail(r, c, LevelBeyondLimitText(rules.limit), false);
    };

    VisitOpenCells(grid, block, [&](int r, int c, const QString& text) {
        if (c > rules.lastNumericCol) {
            if (rules.otherColumn)
                if (const QString message = rules.otherColumn(r, c, text); !message.isEmpty())
                    fail(r, c, message, false);
            return;
        }
        double v = 0;
        if (!LevelCellNumber(text, v)) {
            fail(r, c, LevelNotNumericText(), true);
            return;
        }
        grid.SetText(r, c, platform::Format(v, kLevelCellFormat));
        checkNumber(r, c, v);
    });

    if (!notNumeric) {
        const auto depthAbove = [&grid](int r) {
            double d = 0;
            return r > 1 && LevelCellNumber(grid.Text(r - 1, kLevelDepthCol), d) ? d : 0.0;
        };
        // Intervals typed: each moves its level's depth.
        if (left == kLevelIntervalCol && right == kLevelIntervalCol && !grid.Text(row, col).trimmed().isEmpty())
            for (int r = top; r <= bottom; ++r) {
                double interval = 0;
                if (!LevelCellNumber(grid.Text(r, kLevelIntervalCol), interval))
                    continue;
                // Rows run downwards because depthAbove reads the depth just written: intervals 2
                // and 3 from row 1 give depths 2 and 5.
                const double depth = depthAbove(r) + interval;
                grid.SetText(r, kLevelDepthCol, platform::Format(depth, kLevelCellFormat));
                if (depth > rules.limit)
                    fail(r, kLevelDepthCol, LevelBeyondLimitText(rules.limit), false);
                else if (depth < 0)
                    fail(r, kLevelDepthCol, LevelNotPositiveText(), false);
            }
        // Depths or intervals typed: the intervals of these levels and of the level below follow the depths.
        if (left <= kLevelIntervalCol) {
            const int last = std::min(bottom + 1, GetLastUsedGridRow(grid));
            for (int r = top; r <= last; ++r) {
                // The anchor's typed interval stays as entered. With depths 2, 5, 9, typing
                // interval 4 in row 2 makes its depth 6, and row 3 then gets 9 - 6 = 3.
                if (r == row && col == kLevelIntervalCol)
                    continue;
                double depth = 0;
                if (!LevelCellNumber(grid.Text(r, kLevelDepthCol), depth))
                    continue;
                const double interval = depth - depthAbove(r);
                grid.SetText(r, kLevelIntervalCol, platform::Format(interval, kLevelCellFormat));
                if (interval <= 0)
                    fail(r, kLevelIntervalCol, LevelNotPositiveText(), false);
            }
        }
    }
    // VisitOpenCells left drawing suspended, so it resumes only after the coupling writes.
    grid.SetRedraw(true);
    return first;
}

}  // namespace common
