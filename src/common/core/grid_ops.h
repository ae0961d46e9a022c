#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace common {

// The cells of an input grid as the edit commands see them: row 0 is the header row and column 0 the
// row-number column; data cells are rows 1..Rows()-1 and columns 1..Cols()-1. A column whose ColData is
// -1 is locked; one whose ColData is above 0 is a data column.
class GridCells {
public:
    virtual ~GridCells() = default;
    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    virtual QString Text(int row, int col) const = 0;
    virtual void SetText(int row, int col, const QString& text) = 0;
    virtual int ColData(int col) const = 0;
    // A column whose width is 0 is hidden.
    virtual int ColWidth(int col) const = 0;
    // Suspends drawing while a block of cells changes.
    virtual void SetRedraw(bool on) { (void)on; }

    bool IsLocked(int col) const { return ColData(col) == -1; }
};

// A plain grid in memory: the model the operations are tested on and the store of headless grids.
class GridCellModel : public GridCells {
public:
    GridCellModel(int rows, int cols);
    int Rows() const override { return rows_; }
    int Cols() const override { return cols_; }
    QString Text(int row, int col) const override;
    void SetText(int row, int col, const QString& text) override;
    int ColData(int col) const override;
    int ColWidth(int col) const override;
    void SetColData(int col, int value);
    void SetColWidth(int col, int width);

private:
    int rows_;
    int cols_;
    std::vector<QString> cells_;
    std::vector<int> colData_;
    std::vector<int> colWidth_;
};

// The anchor cell (Row, Col) and the other corner (RowSel, ColSel) of a grid selection.
struct GridSelection {
    int row = 1;
    int col = 1;
    int rowSel = 1;
    int colSel = 1;

    // The block of an after-edit check, whose other corner is -1 when the block is the one cell.
    static GridSelection Block(int row, int col, int rowSel, int colSel)
    {
        return {row, col, rowSel == -1 ? row : rowSel, colSel == -1 ? col : colSel};
    }

    int Top() const { return row < rowSel ? row : rowSel; }
    int Bottom() const { return row < rowSel ? rowSel : row; }
    int Left() const { return col < colSel ? col : colSel; }
    int Right() const { return col < colSel ? colSel : col; }
    bool operator==(const GridSelection&) const = default;
};

enum class GridRefusal {
    None,
    AreaMismatch,      // the selection is no whole multiple of the clipboard block
    BeyondGrid,        // the block would pass the last row or column
    NoUnlockedColumn,  // every column of the selection is locked
};

// Visits the cells of a block outside locked columns, row by row, with the grid's drawing suspended; the caller
// turns it on again.
void VisitOpenCells(GridCells& grid, const GridSelection& block,
                    const std::function<void(int row, int col, const QString& text)>& visit);

// The grid's Clip text of a block: cells joined by tabs, rows by carriage returns.
QString GridClip(const GridCells& grid, const GridSelection& block);
// Writes clip text into the block from its top-left cell; missing fields leave "" and extra ones are dropped.
void SetGridClip(GridCells& grid, const GridSelection& block, const QString& clip);

// Pastes clipboard text at the selection, repeating the block as often as it fits whole (at least once);
// locked columns keep their text. On success pasted receives the block that was written.
GridRefusal GridPaste(GridCells& grid, const GridSelection& selection, const QString& clipText,
                      GridSelection* pasted = nullptr);
GridRefusal GridClearCells(GridCells& grid, const GridSelection& selection);
GridRefusal GridDeleteRows(GridCells& grid, const GridSelection& selection);
// How insertion treats the locked columns of the selection.
enum class LockedOnInsert {
    Move,  // they move with their rows like every other column
    Keep,  // they keep their text, and a selection of locked columns alone is refused
};
// Inserts as many empty rows as the selection spans at the selection, in the selected columns; text pushed
// past the last row is lost.
GridRefusal GridInsertRows(GridCells& grid, const GridSelection& selection,
                           LockedOnInsert locked = LockedOnInsert::Move);
void GridCopyDown(GridCells& grid, const GridSelection& selection);

int GetLastUsedGridRow(const GridCells& grid);
int GetLastUsedGridCol(const GridCells& grid);
// The block that すべて選択 selects: row 1, column 1 to the last column of the last row with text in a
// visible column.
GridSelection GridSelectAllBlock(const GridCells& grid);

// The refusal texts of the paste, clear, delete and insert commands.
QString GridPasteRefusalText(GridRefusal refusal);
inline const char* const kGridClearRefusalText = "指定位置の消去はできません。";
inline const char* const kGridDeleteRefusalText = "指定位置の削除はできません。";
inline const char* const kGridInsertRefusalText = "指定位置の挿入はできません。";

// The character a key press types into a grid cell; 0 for keys that type nothing. Shift is bit 0 of shift.
int KeyCodeToChar(int keyCode, int shift);

// Cuts clipboard text into rows and fields: carriage return plus line feed and a lone line feed count as a
// carriage return, and a row end at the very end starts no further row.
std::vector<QStringList> SplitClipText(const QString& text);

}  // namespace common
