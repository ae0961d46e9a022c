/*
 * Puts a numbering with headers at row 0 and column 0 over QTableWidget, whose data cells start at
 * 0, so indexes shift by one on the way in and out. Text for row 0 or column 0 goes to header
 * items, and the corner's to a label. The anchor of the selection is kept here, set by moves of
 * the current cell and by Select; RowSel and ColSel work out the opposite corner from it and Qt's
 * selected range.
 */
#include "platform/widgets/flex_grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>

#include "platform/widgets/twips.h"

#include <algorithm>

namespace platform {

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // While Shift extends a selection the current cell moves to its far end, so the anchor must
    // stay. Negative indexes mean that there is no current cell and leave the anchor as it was.
    // Qt's cell (2, 0) becomes anchor (3, 1).
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (row >= 0 && col >= 0 && !(QApplication::keyboardModifiers() & Qt::ShiftModifier)) {
            anchorRow_ = row + 1;
            anchorCol_ = col + 1;
        }
    });
}

void FlexGrid::SetRows(int rows)
{
    // The count includes the header row: 5 gives 4 data rows, and 1 or less gives none.
    setRowCount(rows > 1 ? rows - 1 : 0);
}

void FlexGrid::SetCols(int cols)
{
    setColumnCount(cols > 1 ? cols - 1 : 0);
    // Holds an entry for column 0 too, hence cols and not cols - 1. Shrinking drops the marks of
    // the removed columns; new columns start at 0.
    colData_.resize(static_cast<size_t>(cols > 0 ? cols : 0), 0);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    if (row == 0 && col == 0)
        return corner_ ? corner_->text() : QString();
    if (row == 0 && col > 0) {
        const QTableWidgetItem* h = horizontalHeaderItem(col - 1);
        return h ? h->text() : QString();
    }
    if (col == 0 && row > 0) {
        const QTableWidgetItem* h = verticalHeaderItem(row - 1);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* it = item(row - 1, col - 1);
    return it ? it->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text)
{
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols())
        return;
    if (row == 0 && col == 0) {
        // The corner button paints no text of its own: a label on it carries the text.
        if (!corner_) {
            // The corner button is a direct child of the table view. If none is found, the label
            // sits on the grid itself.
            auto* button = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
            corner_ = new QLabel(button ? static_cast<QWidget*>(button) : this);
            corner_->setAlignment(Qt::AlignCenter);
            corner_->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Readable also while the corner button is disabled.
            corner_->setStyleSheet(QStringLiteral("QLabel { color: %1; }")
                                       .arg(palette().color(QPalette::Active, QPalette::WindowText).name()));
            auto* layout = new QHBoxLayout(corner_->parentWidget());
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(corner_);
        }
        corner_->setText(text);
        // The row numbers alone may be narrower than the corner's caption ("№" over 1 to 8).
        verticalHeader()->setMinimumWidth(
            std::max(verticalHeader()->minimumWidth(), corner_->sizeHint().width() + 2 * frameWidth()));
        return;
    }
    if (row == 0) {
        setHorizontalHeaderItem(col - 1, new QTableWidgetItem(text));
        return;
    }
    if (col == 0) {
        setVerticalHeaderItem(row - 1, new QTableWidgetItem(text));
        return;
    }
    // Cells have no item until they are first written; TextMatrix reads such a cell as empty.
    QTableWidgetItem* it = item(row - 1, col - 1);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row - 1, col - 1, it);
    }
    it->setText(text);
}

int FlexGrid::ColData(int col) const
{
    return col >= 0 && col < static_cast<int>(colData_.size()) ? colData_[static_cast<size_t>(col)] : 0;
}

void FlexGrid::SetColData(int col, int value)
{
    if (col < 0)
        return;
    // Grows on demand, so a mark can be set before SetCols creates the column; SetCols keeps it if
    // the column is within its count.
    if (col >= static_cast<int>(colData_.size()))
        colData_.resize(static_cast<size_t>(col + 1), 0);
    colData_[static_cast<size_t>(col)] = value;
}

int FlexGrid::ColWidth(int col) const
{
    if (col == 0)
        return verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    if (col < 1 || col >= Cols() || isColumnHidden(col - 1))
        return 0;
    return columnWidth(col - 1);
}

int FlexGrid::Row() const
{
    return anchorRow_;
}
int FlexGrid::Col() const
{
    return anchorCol_;
}

int FlexGrid::RowSel() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return anchorRow_;
    const QTableWidgetSelectionRange& r = ranges.front();
    // Returns the edge that is not the anchor. With Qt rows 1 to 4 selected, anchor 2 gives 5 and
    // anchor 5 gives 2; a single row gives itself. The contiguous mode set in the constructor
    // makes the first range enough.
    return r.topRow() + 1 == anchorRow_ ? r.bottomRow() + 1 : r.topRow() + 1;
}

int FlexGrid::ColSel() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return anchorCol_;
    const QTableWidgetSelectionRange& r = ranges.front();
    return r.leftColumn() + 1 == anchorCol_ ? r.rightColumn() + 1 : r.leftColumn() + 1;
}

void FlexGrid::Select(int row, int col, int rowSel, int colSel)
{
    // Without data cells the bounds 1 to 0 would be invalid for qBound.
    if (rowCount() == 0 || columnCount() == 0)
        return;
    auto clampRow = [this](int r) { return qBound(1, r, rowCount()); };
    auto clampCol = [this](int c) { return qBound(1, c, columnCount()); };
    row = clampRow(row);
    col = clampCol(col);
    rowSel = clampRow(rowSel);
    colSel = clampCol(colSel);
    // Keeps currentCellChanged from reaching the constructor's handler, which would skip the
    // anchor if Shift were held; the anchor is set by hand below. Listeners to the grid's other
    // signals are not told either.
    const QSignalBlocker blocker(this);
    clearSelection();
    // NoUpdate moves the current cell without selecting it, leaving the selection to
    // setRangeSelected.
    setCurrentCell(row - 1, col - 1, QItemSelectionModel::NoUpdate);
    anchorRow_ = row;
    anchorCol_ = col;
    // The corners may come in any order: Select(3, 2, 1, 4) selects Qt rows 0 to 2 and columns 1
    // to 3, and RowSel and ColSel then return 1 and 4.
    setRangeSelected(QTableWidgetSelectionRange(qMin(row, rowSel) - 1, qMin(col, colSel) - 1, qMax(row, rowSel) - 1,
                                                qMax(col, colSel) - 1),
                     true);
}

void FlexGrid::SetRedraw(bool on)
{
    setUpdatesEnabled(on);
    if (on)
        viewport()->update();
}

void FlexGrid::FixCellSizes(int headerTwips)
{
    const QFontMetrics header = horizontalHeader()->fontMetrics();
    // At least one and a half font heights: a font 16 pixels high gives 24 or more.
    horizontalHeader()->setFixedHeight(
        std::max(TwipsToPixels(headerTwips, logicalDpiX()), header.height() + header.height() / 2));
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize FlexGrid::FittedSize(int extraHeightTwips) const
{
    const int frame = 2 * frameWidth();
    // The minimum width counts because SetTextMatrix raises it to fit the corner's caption. No
    // room is added for scroll bars, which FixCellSizes turns off.
    const int rowNumbers = std::max(verticalHeader()->sizeHint().width(), verticalHeader()->minimumWidth());
    return {rowNumbers + horizontalHeader()->length() + frame, horizontalHeader()->height() +
                                                                   verticalHeader()->length() + frame +
                                                                   TwipsToPixels(extraHeightTwips, logicalDpiX())};
}

}  // namespace platform
