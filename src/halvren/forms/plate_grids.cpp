/*
 * Checks, formats and couples the cells of the zone grid and the two ring grids, working on cell
 * texts alone. An edit enters through one of the two CheckAfter functions, which test each cell of
 * the edited block, rewrite valid numbers in their display form and then update the dependent
 * cells: positions and intervals in the zone grid, span totals in a ring grid. Both keep only the
 * first fault for the caller but go on checking. The grid itself is the only state, so later steps
 * read what earlier ones wrote.
 */
#include "halvren/forms/plate_grids.h"

#include "common/core/level_grid.h"
#include "common/core/member_lookup.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>

namespace halvren {

namespace {

const QString kNotNumeric = QStringLiteral("数値が入力されていません。");
const QString kNotListed = QStringLiteral("入力項目は選択りストに|有りません。 ");

double NumberOr0(const QString& text)
{
    double v = 0;
    return common::LevelCellNumber(text, v) ? v : 0.0;
}

// Gives -1 for text that is not a number; callers treat any result below 1 as not listed.
int ListedThickness(const QString& text, const PlateList& plates)
{
    double v = 0;
    return common::LevelCellNumber(text, v) ? FindPlateIndex(v, plates) : -1;
}

struct Block {
    int top, bottom, left, right;
};

// A selection may run upward or to the left, so the corners are sorted: row 5 with rowSel 3 gives
// top 3 and bottom 5, both included.
Block BlockOf(int row, int col, int rowSel, int colSel)
{
    if (rowSel == -1)
        rowSel = row;
    if (colSel == -1)
        colSel = col;
    return {std::min(row, rowSel), std::max(row, rowSel), std::min(col, colSel), std::max(col, colSel)};
}

}  // namespace

QString CheckKindCell(const QString& text, int col, const ZoneGridLists& lists)
{
    if (text.trimmed().isEmpty())
        return {};
    // The two list columns are decided before the number test, so text that is not a number gets
    // the not-listed message there and does not stop the coupling after an edit.
    if (col == 3)
        return ListedThickness(text, lists.plates) < 1 ? kNotListed : QString();
    if (col == 4)
        return FindMemberByName(text, lists.members, false) < 1 ? kNotListed : QString();
    if (col < 1 || col > 5)
        return {};
    double v = 0;
    if (!common::LevelCellNumber(text, v))
        return kNotNumeric;
    if (v <= 0)
        return QStringLiteral("数値の許容範囲を外れています。| V > 0 ");
    const double limit = col == 1 ? lists.plateHeight : col == 2 ? 9999.0 : 3.0;
    if (v > limit)
        return QStringLiteral("数値の許容範囲を外れています。| V ≦ ") +
               platform::Format(limit, QStringLiteral("0.000"));
    // The tolerance absorbs binary rounding: 1.5 passes, 1.2 leaves 0.2 and fails.
    if (col == 5 && platform::RealMod(v, 0.5) > 1e-6)
        return QStringLiteral("入力できる数値は ") + QStringLiteral("0.5") +
               QStringLiteral("mの整数倍|でなければなりません。");
    return {};
}

// Text that cannot be matched or read comes back unchanged, so a failing cell keeps showing what
// was typed.
QString FormatPlateCell(int col, const QString& text, const ZoneGridLists& lists)
{
    if (text.isEmpty())
        return {};
    if (col == 3) {
        const int i = ListedThickness(text, lists.plates);
        return i >= 1 ? platform::Format(lists.plates(i).Thickness, QStringLiteral("0.0")) : text;
    }
    if (col == 4) {
        const int i = FindMemberByName(text, lists.members, false);
        return i >= 1 ? QStringLiteral("H-") + QString::number(lists.members(i).h) : text;
    }
    double v = 0;
    return common::LevelCellNumber(text, v) ? platform::Format(v, common::kLevelCellFormat) : text;
}

GridCellFault CheckAfterKindCellEdit(common::GridCells& grid, int row, int col, int rowSel, int colSel,
                                     const ZoneGridLists& lists)
{
    const Block b = BlockOf(row, col, rowSel, colSel);
    GridCellFault first;
    const auto check = [&](int r, int c) {
        const QString message = CheckKindCell(grid.Text(r, c), c, lists);
        if (!message.isEmpty() && !first)
            first = {r, c, message};
        return message;
    };
    bool notNumeric = false;
    for (int r = b.top; r <= b.bottom; ++r)
        for (int c = b.left; c <= b.right; ++c) {
            if (check(r, c) == kNotNumeric)
                notNumeric = true;
            // Once a non-numeric cell is met, the remaining cells are still checked but no longer
            // reformatted, and the coupling below is skipped.
            if (notNumeric)
                continue;
            const QString shown = FormatPlateCell(c, grid.Text(r, c), lists);
            if (shown != grid.Text(r, c))
                grid.SetText(r, c, shown);
        }
    if (notNumeric)
        return first;
    // Row 0 is the header and counts as position 0, so the first zone's interval equals its
    // position.
    const auto position = [&grid](int r) { return r < 1 ? 0.0 : NumberOr0(grid.Text(r, 1)); };
    // Intervals typed: each moves its zone's bottom.
    if (b.left == 2 && b.right == 2 && !grid.Text(row, col).trimmed().isEmpty())
        for (int r = b.top; r <= b.bottom; ++r) {
            double interval = 0;
            if (!common::LevelCellNumber(grid.Text(r, 2), interval))
                continue;
            // Rows run from the top down because each position builds on the one just written
            // above: intervals 1.0, 1.5 and 2.0 in zones 1 to 3 give positions 1.0, 2.5 and 4.5.
            grid.SetText(r, 1, platform::Format(position(r - 1) + interval, common::kLevelCellFormat));
            check(r, 2);
        }
    // Positions or intervals typed: the intervals of these zones and of the zone below follow the positions.
    if (b.left <= 2) {
        // The zone below measures its interval from the bottom edited here, so it is included, but
        // not beyond the last used row.
        const int last = std::min(b.bottom + 1, common::GetLastUsedGridRow(grid));
        for (int r = b.top; r <= last; ++r) {
            // The interval cell being edited is left as it stands, so one that was just cleared is
            // not filled in again.
            if (!(r == row && col == 2) && !grid.Text(r, 1).trimmed().isEmpty()) {
                double p = 0;
                if (common::LevelCellNumber(grid.Text(r, 1), p))
                    grid.SetText(r, 2, platform::Format(p - position(r - 1), common::kLevelCellFormat));
            }
            // Derived values can fail as well: a position of 3.0 below one of 3.5 gives the
            // interval -0.5, which breaks the V > 0 rule.
            check(r, 1);
            check(r, 2);
        }
    }
    return first;
}

int GetRingPlateTotal(const common::GridCells& grid, int row)
{
    const double straight = grid.ColData(2) != -1 ? NumberOr0(grid.Text(row, 2)) : 0.0;
    // The clamp keeps the sum within int, since converting a larger double would be undefined.
    return static_cast<int>(std::clamp(straight + NumberOr0(grid.Text(row, 3)), -1e9, 1e9));
}

QString RingTotalText(int total)
{
    return total >= 1 ? QStringLiteral("P-") + platform::Format(total, QStringLiteral("##")) : QString();
}

void AdjustWhole(common::GridCells& grid, int first, int last)
{
    if (first == -1)
        first = 1;
    if (last == -1)
        last = common::GetLastUsedGridRow(grid);
    for (int r = first; r <= last; ++r) {
        const QString text = RingTotalText(GetRingPlateTotal(grid, r));
        if (grid.Text(r, 1) != text)
            grid.SetText(r, 1, text);
    }
}

QString CheckSectionCell(const common::GridCells& grid, int row, int col)
{
    // Column 1 is judged by the total computed from the span columns, not by its own text, which
    // may not be updated yet.
    if (col == 1)
        return GetRingPlateTotal(grid, row) > kMaxSpansPerPlate
                   ? QStringLiteral("全長が限界値（P-") + QString::number(kMaxSpansPerPlate) +
                         QStringLiteral(")を超えています。")
                   : QString();
    const QString text = grid.Text(row, col);
    if (grid.ColData(col) == -1 || text.trimmed().isEmpty())
        return {};
    double v = 0;
    if (!common::LevelCellNumber(text, v))
        return kNotNumeric;
    const double whole = platform::Round(v);
    if (whole <= 0)
        return QStringLiteral("数値の許容範囲を外れています。| Ｐ > 0 ");
    if (whole > kMaxSpansPerPlate)
        return QStringLiteral("数値の許容範囲を外れています。| Ｐ ≦ ") + QString::number(kMaxSpansPerPlate);
    return {};
}

GridCellFault CheckAfterSectionCellEdit(common::GridCells& grid, int row, int col, int rowSel, int colSel)
{
    const Block b = BlockOf(row, col, rowSel, colSel);
    GridCellFault first;
    bool notNumeric = false;
    for (int r = b.top; r <= b.bottom; ++r) {
        // The total comes first, so a row with 12 straight spans in an unlocked column reports the
        // total rather than the straight cell.
        for (int c = 1; c <= 3; ++c) {
            const QString message = CheckSectionCell(grid, r, c);
            if (!message.isEmpty() && !first)
                first = {r, c, message};
            notNumeric = notNumeric || message == kNotNumeric;
            double v = 0;
            if (c > 1 && !notNumeric && common::LevelCellNumber(grid.Text(r, c), v)) {
                const QString whole = QString::number(platform::Fix(v), 'f', 0);
                if (whole != grid.Text(r, c))
                    grid.SetText(r, c, whole);
            }
        }
        // The total follows the rewritten cells of its row, and a non-numeric cell counts as 0 in
        // it.
        AdjustWhole(grid, r, r);
    }
    return first;
}

void ExchangeRings(common::GridCells& a, common::GridCells& b)
{
    // The total column is swapped along with the spans, so the totals need no recalculation.
    for (int r = 1; r < kRingRows; ++r)
        for (int c = 1; c <= 3; ++c) {
            const QString t = a.Text(r, c);
            a.SetText(r, c, b.Text(r, c));
            b.SetText(r, c, t);
        }
}

std::uint8_t SpanCountOfCell(const QString& text)
{
    const double v = platform::Fix(NumberOr0(text));
    // Clamping comes before the cast: "3.7" gives 3, "-2" gives 0 and "300" gives 255.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
}

}  // namespace halvren
