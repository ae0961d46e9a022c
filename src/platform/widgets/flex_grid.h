#pragma once

#include <QTableWidget>

#include <vector>

class QLabel;

namespace platform {

// The input grid: row 0 is the header row and column 0 the row-number column, as in TextMatrix; data cells
// are rows 1..Rows()-1 and columns 1..Cols()-1. ColData marks columns (-1 locked, > 0 data column); the
// selection is the anchor (Row, Col) with the other corner (RowSel, ColSel).
class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const { return rowCount() + 1; }
    int Cols() const { return columnCount() + 1; }
    void SetRows(int rows);
    void SetCols(int cols);

    // Row 0, column 0 is the corner cell above the row numbers.
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    int ColData(int col) const;
    void SetColData(int col, int value);
    // 0 for a hidden column.
    int ColWidth(int col) const;

    int Row() const;
    int Col() const;
    int RowSel() const;
    int ColSel() const;
    void Select(int row, int col, int rowSel, int colSel);

    void SetRedraw(bool on);

    // A grid that shows all its cells: rows and columns keep their sizes, no scroll bars, the header row at
    // least headerTwips high and high enough for its font.
    void FixCellSizes(int headerTwips);
    // The size that shows every row and column, with extraHeightTwips below the last row.
    QSize FittedSize(int extraHeightTwips = 0) const;

private:
    std::vector<int> colData_;
    QLabel* corner_ = nullptr;
    int anchorRow_ = 1;
    int anchorCol_ = 1;
};

}  // namespace platform
