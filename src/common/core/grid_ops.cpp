/*
 * Edits blocks of cells through the GridCells interface: copy, paste, clear, delete and insert
 * rows, with GridCellModel as a version held in memory. The editing operations that can refuse
 * check everything first and return a GridRefusal before the first cell is written, so a refused
 * one leaves the grid as it was. Clip text has rows parted by carriage returns and fields by tabs;
 * GridClip writes that form and SplitClipText reads it. Row 0 and column 0 are left out when the
 * used area is sought.
 */
#include "common/core/grid_ops.h"

#include <algorithm>

namespace common {

// Each text is read just before its visit, so a change the callback makes to a later cell is seen
// when that cell's turn comes.
void VisitOpenCells(GridCells& grid, const GridSelection& block,
                    const std::function<void(int row, int col, const QString& text)>& visit)
{
    grid.SetRedraw(false);
    for (int r = block.Top(); r <= block.Bottom(); ++r)
        for (int c = block.Left(); c <= block.Right(); ++c)
            if (!grid.IsLocked(c))
                visit(r, c, grid.Text(r, c));
}

// Cells are stored row by row in one vector: with 5 columns, row 2 column 3 is at index 13. Column
// data and widths start at 1, so every column counts as used and visible until set otherwise.
GridCellModel::GridCellModel(int rows, int cols)
    : rows_(rows), cols_(cols), cells_(static_cast<size_t>(rows * cols)), colData_(static_cast<size_t>(cols), 1),
      colWidth_(static_cast<size_t>(cols), 1)
{}

// A position outside the grid reads as empty text, and SetText ignores one, so callers may run
// past the edge.
QString GridCellModel::Text(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return {};
    return cells_[static_cast<size_t>(row * cols_ + col)];
}

void GridCellModel::SetText(int row, int col, const QString& text)
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return;
    cells_[static_cast<size_t>(row * cols_ + col)] = text;
}

int GridCellModel::ColData(int col) const
{
    return col >= 0 && col < cols_ ? colData_[static_cast<size_t>(col)] : 0;
}

int GridCellModel::ColWidth(int col) const
{
    return col >= 0 && col < cols_ ? colWidth_[static_cast<size_t>(col)] : 0;
}

void GridCellModel::SetColData(int col, int value)
{
    if (col >= 0 && col < cols_)
        colData_[static_cast<size_t>(col)] = value;
}

void GridCellModel::SetColWidth(int col, int width)
{
    if (col >= 0 && col < cols_)
        colWidth_[static_cast<size_t>(col)] = width;
}

namespace {

// Turns redraw back on at every exit from the scope. It does so without regard to the earlier
// state, so an inner one would end the suspension of an outer one.
class RedrawSuspended {
public:
    explicit RedrawSuspended(GridCells& grid) : grid_(grid) { grid_.SetRedraw(false); }
    ~RedrawSuspended() { grid_.SetRedraw(true); }
    RedrawSuspended(const RedrawSuspended&) = delete;
    RedrawSuspended& operator=(const RedrawSuspended&) = delete;

private:
    GridCells& grid_;
};

bool HasUnlockedColumn(const GridCells& grid, int left, int right)
{
    for (int c = left; c <= right; ++c)
        if (!grid.IsLocked(c))
            return true;
    return false;
}

}  // namespace

// Always returns at least one row with at least one field, which GridPaste relies on when it
// divides by the clip's size. Rows may differ in length: "a\tb\r\nc\r\n" gives {a, b} and {c}.
std::vector<QStringList> SplitClipText(const QString& text)
{
    QString normal = text;
    // The pair must be replaced before the single line feed, or each CRLF would turn into two row
    // breaks.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    normal.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    // Only one closing break is dropped, as it ends the last row; further ones stand for blank
    // rows.
    if (normal.endsWith(QLatin1Char('\r')))
        normal.chop(1);
    std::vector<QStringList> rows;
    for (const QString& line : normal.split(QLatin1Char('\r')))
        rows.push_back(line.split(QLatin1Char('\t')));
    return rows;
}

QString GridClip(const GridCells& grid, const GridSelection& block)
{
    QStringList rows;
    for (int r = block.Top(); r <= block.Bottom(); ++r) {
        QStringList fields;
        for (int c = block.Left(); c <= block.Right(); ++c)
            fields << grid.Text(r, c);
        rows << fields.join(QLatin1Char('\t'));
    }
    return rows.join(QLatin1Char('\r'));
}

// Fills exactly the block, locked columns included. Cells the clip does not reach are blanked, and
// clip text beyond the block is dropped.
void SetGridClip(GridCells& grid, const GridSelection& block, const QString& clip)
{
    const std::vector<QStringList> rows = SplitClipText(clip);
    RedrawSuspended suspended(grid);
    for (int r = block.Top(); r <= block.Bottom(); ++r) {
        const size_t k = static_cast<size_t>(r - block.Top());
        for (int c = block.Left(); c <= block.Right(); ++c) {
            const int j = c - block.Left();
            QString text;
            if (k < rows.size() && j < rows[k].size())
                text = rows[k][j];
            grid.SetText(r, c, text);
        }
    }
}

// Repeats the clip to fill a selection that is a multiple of its size, and otherwise refuses. A
// selection one cell high or wide takes the clip's full size in that direction. Pasted receives
// the block covered, and is left alone on refusal or an empty clip.
GridRefusal GridPaste(GridCells& grid, const GridSelection& selection, const QString& clipText, GridSelection* pasted)
{
    if (clipText.isEmpty())
        return GridRefusal::None;
    const std::vector<QStringList> clip = SplitClipText(clipText);
    const int clipRows = static_cast<int>(clip.size());
    // The first line sets the width for all rows; longer lines are cut and shorter ones filled
    // with blanks.
    const int clipCols = static_cast<int>(clip.front().size());

    const int top = selection.Top();
    const int left = selection.Left();
    const int h = selection.Bottom() - top + 1;
    const int w = selection.Right() - left + 1;
    // A two-row clip on four selected rows gives 2 * 2 = 4. On a single row the quotient is 0,
    // which max lifts to 1, so both clip rows are pasted.
    const int rows = clipRows * std::max(h / clipRows, 1);
    const int cols = clipCols * std::max(w / clipCols, 1);

    if ((w > 1 && w % clipCols != 0) || (h > 1 && h % clipRows != 0))
        return GridRefusal::AreaMismatch;
    if (top + rows - 1 > grid.Rows() - 1 || left + cols - 1 > grid.Cols() - 1)
        return GridRefusal::BeyondGrid;
    if (!HasUnlockedColumn(grid, left, selection.Right()))
        return GridRefusal::NoUnlockedColumn;

    RedrawSuspended suspended(grid);
    for (int k = 0; k < rows; ++k) {
        const QStringList& fields = clip[static_cast<size_t>(k % clipRows)];
        for (int j = 0; j < cols; ++j) {
            const int col = left + j;
            // A locked column is skipped but still uses up its clip field, so the fields after it
            // stay in line with their columns.
            if (grid.IsLocked(col))
                continue;
            const int field = j % clipCols;
            grid.SetText(top + k, col, field < fields.size() ? fields[field] : QString());
        }
    }
    if (pasted)
        *pasted = GridSelection{top, left, top + rows - 1, left + cols - 1};
    return GridRefusal::None;
}

GridRefusal GridClearCells(GridCells& grid, const GridSelection& selection)
{
    if (!HasUnlockedColumn(grid, selection.Left(), selection.Right()))
        return GridRefusal::NoUnlockedColumn;
    RedrawSuspended suspended(grid);
    for (int r = selection.Top(); r <= selection.Bottom(); ++r)
        for (int c = selection.Left(); c <= selection.Right(); ++c)
            if (!grid.IsLocked(c))
                grid.SetText(r, c, QString());
    return GridRefusal::None;
}

// Moves cells up within the selected unlocked columns only; the grid keeps its row count. With
// rows 2 and 3 selected and 9 the last, row 2 takes row 4, row 7 takes row 9, and rows 8 and 9
// become blank.
GridRefusal GridDeleteRows(GridCells& grid, const GridSelection& selection)
{
    if (!HasUnlockedColumn(grid, selection.Left(), selection.Right()))
        return GridRefusal::NoUnlockedColumn;
    const int r1 = selection.Top();
    const int t = selection.Bottom() - r1 + 1;
    const int last = grid.Rows() - 1;
    RedrawSuspended suspended(grid);
    for (int c = selection.Left(); c <= selection.Right(); ++c) {
        if (grid.IsLocked(c))
            continue;
        // Runs downwards, so each source row is read before it is overwritten.
        for (int i = r1; i <= last; ++i)
            grid.SetText(i, c, i + t <= last ? grid.Text(i + t, c) : QString());
    }
    return GridRefusal::None;
}

// Moves cells down by the height of the selection, and what passes the last row is lost. With
// Keep, locked columns stay put and a selection of nothing else is refused; otherwise they move
// with the rest.
GridRefusal GridInsertRows(GridCells& grid, const GridSelection& selection, LockedOnInsert locked)
{
    const bool keepLocked = locked == LockedOnInsert::Keep;
    if (keepLocked && !HasUnlockedColumn(grid, selection.Left(), selection.Right()))
        return GridRefusal::NoUnlockedColumn;
    const int r1 = selection.Top();
    const int r2 = selection.Bottom();
    const int n = r2 - r1 + 1;
    RedrawSuspended suspended(grid);
    for (int c = selection.Left(); c <= selection.Right(); ++c) {
        if (keepLocked && grid.IsLocked(c))
            continue;
        // Runs from the bottom up so that no row is overwritten before it has been copied. In a
        // grid of 10 rows with rows 2 and 3 selected, row 9 takes row 7 and row 4 takes row 2.
        for (int i = grid.Rows() - 1; i >= r2 + 1; --i)
            grid.SetText(i, c, grid.Text(i - n, c));
        for (int i = r1; i <= r2; ++i)
            grid.SetText(i, c, QString());
    }
    return GridRefusal::None;
}

// Copies from the selection's own row field, not from Top(), and includes locked columns. On the
// last row there is nothing below, so nothing happens.
void GridCopyDown(GridCells& grid, const GridSelection& selection)
{
    const int row = selection.row;
    if (row >= grid.Rows() - 1)
        return;
    RedrawSuspended suspended(grid);
    for (int c = selection.Left(); c <= selection.Right(); ++c)
        grid.SetText(row + 1, c, grid.Text(row, c));
}

// Only columns with positive ColData count, so text in other columns does not make a row used.
// Returns 0 when no such text is found.
int GetLastUsedGridRow(const GridCells& grid)
{
    for (int r = grid.Rows() - 1; r >= 1; --r)
        for (int c = 1; c < grid.Cols(); ++c)
            if (grid.ColData(c) > 0 && !grid.Text(r, c).isEmpty())
                return r;
    return 0;
}

int GetLastUsedGridCol(const GridCells& grid)
{
    for (int c = grid.Cols() - 1; c >= 1; --c)
        if (grid.ColData(c) > 0)
            return c;
    return 0;
}

// Goes by column width where GetLastUsedGridRow goes by ColData, so text in zero-width columns is
// ignored. An empty grid still gives row 1.
GridSelection GridSelectAllBlock(const GridCells& grid)
{
    int lastRow = 1;
    for (int r = grid.Rows() - 1; r >= 1 && lastRow == 1; --r)
        for (int c = 1; c < grid.Cols(); ++c)
            if (grid.ColWidth(c) > 0 && !grid.Text(r, c).isEmpty()) {
                lastRow = r;
                break;
            }
    return GridSelection{1, 1, lastRow, grid.Cols() - 1};
}

QString GridPasteRefusalText(GridRefusal refusal)
{
    switch (refusal) {
    case GridRefusal::AreaMismatch: return QStringLiteral("コピー領域と貼り付け領域が違うので、貼り付けできません。");
    case GridRefusal::BeyondGrid: return QStringLiteral("貼り付け領域が範囲を超えます。貼り付けできません。");
    case GridRefusal::NoUnlockedColumn: return QStringLiteral("指定位置には貼り付けできません。");
    case GridRefusal::None: break;
    }
    return {};
}

// Returns the character code for a virtual key code, or 0 for a key not handled here. Only the
// lowest bit of shift is looked at.
int KeyCodeToChar(int keyCode, int shift)
{
    const bool shifted = (shift & 1) != 0;
    if (keyCode == 32)
        return ' ';
    if (keyCode >= 48 && keyCode <= 57) {
        // Indexed by digit, in the order of a Japanese keyboard: key code 50 with shift gives
        // index 2, the double quote.
        static const char kShiftedDigits[] = "~!\"#$%&'()";
        return shifted ? kShiftedDigits[keyCode - 48] : keyCode;
    }
    // Letter key codes equal the capitals, and adding 32 gives the small letter: 65 becomes 97,
    // 'a'.
    if (keyCode >= 65 && keyCode <= 90)
        return shifted ? keyCode : keyCode + 32;
    if (keyCode >= 96 && keyCode <= 105)
        return '0' + (keyCode - 96);
    switch (keyCode) {
    case 106: return '*';
    case 107: return '+';
    case 108: return '\r';
    case 109: return '-';
    case 110: return '.';
    case 111: return '/';
    case 186: return shifted ? '*' : ':';
    case 187: return shifted ? '+' : ';';
    case 188: return shifted ? '*' : ',';
    case 189: return shifted ? '=' : '-';
    case 190: return shifted ? '*' : '.';
    case 191: return shifted ? '?' : '/';
    default: return 0;
    }
}

}  // namespace common
