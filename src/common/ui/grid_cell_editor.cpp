/*
 * Edits grid cells in place with a line editor and a combo box laid over the grid's viewport, one
 * of them at a time. eventFilter sees the keys, mouse and focus of the grid and both editors and
 * calls StartEdit, EndEdit or RightClick. EndEdit does not write the cell itself: it hands the
 * text to rules_.commit and then moves the cursor, unless SetErrorCell was called meanwhile.
 * editing_ guards both ends, so a second StartEdit or EndEdit does nothing. Rows and columns count
 * from 1 here, but from 0 in Qt's signals and model.
 */
#include "common/ui/grid_cell_editor.h"

#include "common/core/grid_ops.h"
#include "common/ui/flex_grid_cells.h"
#include "common/ui/input_form.h"
#include "common/ui/input_form_host.h"
#include "platform/widgets/flex_grid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace common {

GridCellEditor::GridCellEditor(InputFormBase& form, platform::FlexGrid& grid, Rules rules)
    : QObject(&form), form_(form), grid_(grid), rules_(std::move(rules)), text_(new QLineEdit(grid.viewport())),
      list_(new QComboBox(grid.viewport()))
{
    // Qt's own editors stay off, so that cells open only through StartEdit, and Tab leaves the
    // grid instead of moving between cells.
    grid_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_.setTabKeyNavigation(false);
    text_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QWidget* editor : {static_cast<QWidget*>(text_), static_cast<QWidget*>(list_)}) {
        editor->hide();
        editor->setEnabled(false);
        editor->installEventFilter(this);
    }
    if (rules_.listTakesTyping) {
        list_->setEditable(true);
        list_->setInsertPolicy(QComboBox::NoInsert);
        list_->lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    grid_.installEventFilter(this);
    grid_.viewport()->installEventFilter(this);
    grid_.verticalHeader()->viewport()->installEventFilter(this);
    // A move without a pressed button reaches the filter (and refreshes Paste) only with tracking on.
    grid_.viewport()->setMouseTracking(true);
    connect(&grid_, &QTableWidget::itemSelectionChanged, this, &GridCellEditor::OnSelectionChanged);
    connect(&grid_, &QTableWidget::currentCellChanged, this, &GridCellEditor::OnCurrentCellChanged);
    connect(&grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        if (rules_.startOnClick)
            return;
        // A double click reported with no button down still opens the cell; one made with only
        // another button does not.
        if (QApplication::mouseButtons() == Qt::NoButton || QApplication::mouseButtons() & Qt::LeftButton)
            StartEdit(row + 1, col + 1);
    });
}

// Gives the column in x and the row in y, or (-1, -1) beside the cells: rowAt 2 and columnAt 0
// become the point (1, 3).
QPoint GridCellEditor::CellAt(QPoint at) const
{
    const int row = grid_.rowAt(at.y());
    const int col = grid_.columnAt(at.x());
    return row >= 0 && col >= 0 ? QPoint(col + 1, row + 1) : QPoint(-1, -1);
}

// The form is asked anew each time; without the rule, or with no entries for the column, the cell
// gets the line editor.
bool GridCellEditor::IsListColumn(int col) const
{
    return rules_.listEntries && !rules_.listEntries(col).isEmpty();
}

// Digits 1 to 9 stand for entries 1 to 9, and letters go on from 10 in either case. With 12
// entries, "c" gives 12 and "d" gives -1, as do "0" and a text of more than one character.
int GridCellEditor::ListIndexOfKey(const QString& character, int entries)
{
    if (character.size() != 1)
        return -1;
    const QChar c = character[0];
    int index = -1;
    if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
        index = c.unicode() - '0';
    else if (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('Z'))
        index = c.toUpper().unicode() - 'A' + 10;
    return index >= 1 && index <= entries ? index : -1;
}

// Opens the editor over a cell. startText is the character that began the edit: an empty one
// leaves the whole text selected, a space keeps the text, and another one replaces it or picks a
// list entry. The call is ignored during an edit and for headings or cells outside the grid; a
// cell that the form does not allow only beeps.
void GridCellEditor::StartEdit(int row, int col, const QString& startText)
{
    if (editing_ || row < 1 || col < 1 || row >= grid_.Rows() || col >= grid_.Cols())
        return;
    form_.ClearErrorTips();
    if (rules_.canEdit && !rules_.canEdit(row, col)) {
        QApplication::beep();
        return;
    }
    // The rectangle is in viewport coordinates, which fit the editors because they are children of
    // the viewport.
    const QRect cell = grid_.visualRect(grid_.model()->index(row - 1, col - 1));
    usingList_ = IsListColumn(col);
    const QString cellText = grid_.TextMatrix(row, col);
    QWidget* editor = text_;
    if (usingList_) {
        const QStringList entries = rules_.listEntries(col);
        list_->clear();
        list_->addItems(entries);
        int at = rules_.listEntryOfCell ? rules_.listEntryOfCell(row, col) : -1;
        // The form's answer can tell apart entries with equal text, but it counts only if that
        // entry's text is the cell's; otherwise the first equal entry is taken.
        if (at < 0 || at >= entries.size() || entries[at] != cellText)
            at = static_cast<int>(entries.indexOf(cellText));
        // A text that is not in the list shows the first entry in a fixed list, while an editable
        // list gets the cell's own text back.
        list_->setCurrentIndex(at >= 0 ? at : 0);
        if (at < 0 && list_->isEditable())
            list_->setEditText(cellText);
        // The list keeps its natural height and is centred on the cell, as a row can be lower than
        // a combo box.
        const int h = list_->sizeHint().height();
        list_->setGeometry(cell.left(), cell.center().y() - h / 2, cell.width(), h);
        form_.Host().ResetGridEditMenus();
        editor = list_;
    } else {
        text_->setGeometry(cell);
        form_.Host().SetInputClipBordTimer(true);
        form_.Host().ShowGridRowMenus(false);
    }
    text_->setText(cellText);
    editRow_ = row;
    editCol_ = col;
    editing_ = true;
    errorPending_ = false;
    form_.SetCancelIsEscape(false);
    // A disabled widget cannot take the focus, so enabling comes before setFocus.
    editor->setEnabled(true);
    editor->show();
    editor->raise();
    editor->setFocus();
    if (usingList_) {
        const int index = ListEntryOfStart(startText);
        if (index > 0)
            list_->setCurrentIndex(index - 1);
        else if (index < 0)
            list_->setCurrentIndex(-1);
        if (QLineEdit* typed = list_->lineEdit()) {
            // The entry the character begins is offered past what was typed; any other character starts
            // the text anew.
            if (index > 0)
                typed->setSelection(static_cast<int>(startText.size()), static_cast<int>(typed->text().size()));
            else if (index < 0)
                list_->setEditText(startText);
        }
    } else if (startText != QStringLiteral(" ")) {
        // insert replaces the selection, so the typed character takes the place of the old text.
        // Without one the selection stays, and the next key replaces the text.
        text_->selectAll();
        if (!startText.isEmpty())
            text_->insert(startText);
    } else {
        // The space itself is not inserted; it only opens the cell with the cursor before the
        // first character.
        text_->setCursorPosition(0);
    }
}

// Turns the starting character into a list entry counted from 1. 0 leaves the entry StartEdit has
// chosen, and -1 leaves none chosen.
int GridCellEditor::ListEntryOfStart(const QString& startText) const
{
    if (startText.isEmpty() || startText == QStringLiteral(" "))
        return 0;
    // The first entry that begins with the text wins, with case respected: "B" in the list A, B1,
    // B2 gives 2.
    const auto byInitial = [this, &startText] {
        for (int i = 0; i < list_->count(); ++i)
            if (list_->itemText(i).startsWith(startText))
                return i + 1;
        return -1;
    };
    switch (rules_.listStart) {
    // A plain space has already returned 0; another blank, such as the full-width space, clears
    // the choice.
    case Rules::ListStart::Initial: return startText.trimmed().isEmpty() ? -1 : byInitial();
    // A digit is taken as a position even if an entry begins with it: with 5 entries "3" gives 3,
    // and "7" gives 0 and keeps the entry. Other characters go by the entry's beginning, and no
    // match keeps the entry too.
    case Rules::ListStart::NumberElseKept: {
        const QChar c = startText[0];
        if (startText.size() == 1 && c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            return c.unicode() - '0' <= list_->count() ? c.unicode() - '0' : 0;
        return std::max(byInitial(), 0);
    }
    // The position comes first: with 12 entries "B" picks entry 11 even if another entry begins
    // with B. Beginnings are tried only when the position is not in the list.
    case Rules::ListStart::NumberOrLetterElseKept: {
        const int index = ListIndexOfKey(startText, list_->count());
        return index > 0 ? index : std::max(byInitial(), 0);
    }
    case Rules::ListStart::NumberOrLetter: break;
    }
    // Here -1 is passed on, so a character that fits no entry clears the choice.
    return ListIndexOfKey(startText, list_->count());
}

// Keys that switch the input method. The grid's filter lets them through before it clears error
// tips or opens a cell.
bool GridCellEditor::IsInputModeKey(int key)
{
    switch (key) {
    case Qt::Key_Kana_Lock:
    case Qt::Key_Kana_Shift:
    case Qt::Key_Hangul:
    case Qt::Key_Henkan: return true;
    default: return false;
    }
}

// Left and Right end the edit only where the cursor can go no further. After a double click the
// whole text is selected with the cursor at its end, so Right leaves the cell at once, while Left
// first drops the selection. In an empty cell both leave.
bool GridCellEditor::TextEditorEnds(const QLineEdit* editor, int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down: return true;
    case Qt::Key_Left: return editor->cursorPosition() == 0 && !editor->hasSelectedText();
    case Qt::Key_Right: return editor->cursorPosition() == editor->text().size();
    default: return false;
    }
}

// With Alt, or while the drop-down is open, the arrows belong to the list. In a closed fixed list
// they leave the cell instead of changing the entry; an editable one follows the line editor's
// rules.
bool GridCellEditor::ListEditorEnds(int key, Qt::KeyboardModifiers modifiers) const
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (modifiers == Qt::AltModifier || list_->view()->isVisible())
            return false;
        return !list_->isEditable() || TextEditorEnds(list_->lineEdit(), key);
    default: return false;
    }
}

// Ends the edit and commits it. endKey is the key that ended it, or 0 for a click or a lost focus,
// after which the cursor is not moved.
void GridCellEditor::EndEdit(int endKey)
{
    if (!editing_)
        return;
    // Cleared before the commit and the focus change, so that neither can end the same edit again.
    editing_ = false;
    // A fixed list with no entry chosen leaves text_ with the cell's text from StartEdit, so the
    // commit sees no change. An editable list gives what was typed, in the list or not.
    if (usingList_ && (list_->isEditable() || list_->currentIndex() >= 0))
        text_->setText(list_->currentText());
    const QString cellText = grid_.TextMatrix(editRow_, editCol_);
    // Escape puts the old text back but still goes through commit, with its last argument false.
    if (endKey == Qt::Key_Escape)
        text_->setText(cellText);
    form_.Host().SetInputClipBordTimer(false);
    if (rules_.commit)
        rules_.commit(editRow_, editCol_, text_->text(), text_->text() != cellText);
    // An error reported during the commit stops the move. After Enter or Escape it is done with;
    // after any other ending the flag stays, and the next selection change brings the cursor back
    // to the failed cell.
    if (errorPending_) {
        if (endKey == Qt::Key_Return || endKey == Qt::Key_Enter || endKey == Qt::Key_Escape)
            errorPending_ = false;
    } else {
        MoveAfterEdit(endKey);
    }
    form_.Host().SetGridEditMenus(true);
    form_.SetCancelIsEscape(true);
    // The grid takes the focus before the editor hides, so that Qt does not pass it on by tab order.
    grid_.setFocus();
    text_->hide();
    text_->setEnabled(false);
    list_->hide();
    list_->setEnabled(false);
    // Called last, when the cursor has moved and both editors are hidden.
    if (rules_.ended)
        rules_.ended();
}

// Moves from the edited cell, not from the grid's current one. An ending without a key leaves the
// cursor alone, and Up and Down stop at the first and last row.
void GridCellEditor::MoveAfterEdit(int endKey)
{
    FlexGridCells cells(grid_);
    const int lastRow = grid_.Rows() - 1;
    int row = editRow_;
    int col = editCol_;
    // A column the arrows stop at: not locked, and shown.
    const auto stop = [this](int c) { return grid_.ColData(c) >= 0 && grid_.ColWidth(c) > 0; };
    switch (endKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // The form's target replaces the whole rule below. It holds the column in x and the row in
        // y and goes to Select as it is, so it must be a cell of the grid.
        if (rules_.enterTarget) {
            const QPoint to = rules_.enterTarget(row, col);
            col = to.x();
            row = to.y();
            break;
        }
        // The next input column of the row, else the first input column of the next row: a protected
        // column is no stop.
        const auto nextInput = [this](int from) {
            while (from < grid_.Cols() && grid_.ColData(from) <= 0)
                ++from;
            return from;
        };
        // Only columns with ColData above 0 count. With 1, 0, 1 in columns 1 to 3, Enter in column
        // 1 goes to column 3, Enter in column 3 goes to column 1 of the next row, and in the last
        // row the cursor stays.
        const int next = nextInput(col + 1);
        const int first = nextInput(1);
        if (next < grid_.Cols()) {
            col = next;
        } else if (row < lastRow && first < grid_.Cols()) {
            ++row;
            col = first;
        }
        break;
    }
    case Qt::Key_Left:
        // Unlike Enter, the arrows also stop at columns whose ColData is 0. With no stop on the
        // way the column stays; they do not wrap to another row.
        for (int c = col - 1; c >= 1; --c)
            if (stop(c)) {
                col = c;
                break;
            }
        break;
    case Qt::Key_Right: {
        const int last = GetLastUsedGridCol(cells);
        for (int c = col + 1; c <= last; ++c)
            if (stop(c)) {
                col = c;
                break;
            }
        break;
    }
    case Qt::Key_Up: row = std::max(1, row - 1); break;
    case Qt::Key_Down: row = std::min(lastRow, row + 1); break;
    default: return;
    }
    grid_.SetRedraw(false);
    grid_.Select(row, col, row, col);
    grid_.SetRedraw(true);
}

// Meant to be called while rules_.commit runs: StartEdit clears the flag, and EndEdit looks at it
// straight after the commit.
void GridCellEditor::SetErrorCell(int row, int col)
{
    errorPending_ = true;
    errorRow_ = row;
    errorCol_ = col;
}

// Either sends the cursor back to a failed cell or sets the edit commands to suit the new
// selection.
void GridCellEditor::OnSelectionChanged()
{
    if (errorPending_ && !editing_) {
        // Cleared first, because the queued Select comes through here again and must then take the
        // normal path.
        errorPending_ = false;
        // The view tells of the new selection before it moves its cursor: the failed cell is selected again
        // once the move is over, so that the cursor returns with the selection.
        QMetaObject::invokeMethod(
            this, [this, row = errorRow_, col = errorCol_] { grid_.Select(row, col, row, col); }, Qt::QueuedConnection);
        return;
    }
    FlexGridCells cells(grid_);
    const GridSelection s = SelectionOf(grid_);
    const GridSelection all = GridSelectAllBlock(cells);
    const int lastRow = grid_.Rows() - 1;
    InputFormHost& host = form_.Host();
    // Select All is off once the selection runs from row 1, column 1 to at least the far corner of
    // the block it would select.
    host.SetEditSelectAllEnabled(
        !(s.Top() == 1 && s.Left() == 1 && s.Bottom() >= all.rowSel && s.Right() >= all.colSel));
    // This command needs a single selected row with another below it, and inserting needs a row
    // below the selection: if the last row is 10, a selection that ends there turns both off.
    host.SetEditUnderCopyEnabled(s.Top() == s.Bottom() && s.Top() < lastRow);
    host.SetEditInsertEnabled(s.Bottom() < lastRow);
}

void GridCellEditor::ShowHint()
{
    if (rules_.hint)
        rules_.hint(grid_.Row(), grid_.Col());
}

void GridCellEditor::OnCurrentCellChanged()
{
    // No hint is shown for cursor moves made while the grid's updates are off.
    if (grid_.updatesEnabled())
        ShowHint();
    // With an error pending the cursor is about to go back, so the commands are left as they are.
    if (!errorPending_) {
        const bool open = SelectionOf(grid_).Bottom() < grid_.Rows() - 1;
        form_.Host().SetEditInsertEnabled(open);
        form_.Host().SetEditUnderCopyEnabled(open);
    }
}

void GridCellEditor::RightClick(QPoint at, bool onRowHeader)
{
    grid_.setFocus();
    // A miss gives -1, which becomes 0: row 0 means no row was hit. A point to the right of the
    // last column gives column 0 and so selects the row, like a click on its heading.
    const int row = onRowHeader ? grid_.verticalHeader()->logicalIndexAt(at.y()) + 1 : grid_.rowAt(at.y()) + 1;
    const int col = onRowHeader ? 0 : grid_.columnAt(at.x()) + 1;
    // During an edit a right click only ends it and selects the cell; the menu needs another
    // click.
    if (editing_) {
        EndEdit(0);
        if (row >= 1 && col >= 1)
            grid_.Select(row, col, row, col);
        return;
    }
    if (row < 1)
        return;
    const GridSelection s = SelectionOf(grid_);
    const int lastCol = grid_.Cols() - 1;
    if (col == 0) {
        // A click inside selected whole rows keeps them, so that the menu applies to them all. In
        // the same way a block of cells is kept below when the click falls inside it.
        const bool inRows = s.Left() == 1 && s.Right() == lastCol && row >= s.Top() && row <= s.Bottom();
        if (!inRows)
            grid_.Select(row, 1, row, lastCol);
    } else {
        const bool single = s.Top() == s.Bottom() && s.Left() == s.Right();
        const bool inside = row >= s.Top() && row <= s.Bottom() && col >= s.Left() && col <= s.Right();
        if (single || !inside)
            grid_.Select(row, col, row, col);
    }
    if (QMenu* popup = form_.Host().PopupMenu(QStringLiteral("mnuPopup")))
        popup->popup(QCursor::pos());
}

// Returns true for events that the watched widget must not see. What is neither an editor nor the
// grid itself is the viewport of the grid or of its row heading, and goes on to the mouse handling
// at the end.
bool GridCellEditor::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == text_ || watched == list_) {
        if (type == QEvent::KeyPress && editing_) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool ends =
                watched == text_ ? TextEditorEnds(text_, key->key()) : ListEditorEnds(key->key(), key->modifiers());
            if (watched == list_ && key->modifiers() == Qt::AltModifier &&
                (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
                list_->view()->isVisible() ? list_->hidePopup() : list_->showPopup();
                return true;
            }
            if (ends) {
                EndEdit(key->key());
                return true;
            }
        } else if (type == QEvent::ShortcutOverride && editing_) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Accepting the override keeps shortcuts from taking Enter and Escape; the key then
            // arrives as a KeyPress and ends the edit above.
            if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                event->accept();
                return true;
            }
        } else if (type == QEvent::FocusOut && editing_) {
            // The list's own drop-down takes the focus for a while; that does not end the edit.
            if (!(watched == list_ && list_->view()->isVisible()))
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        // Checked only after the focus change is over, when the new owner is
                        // known. The edit may have ended by then, or the focus may be back in an
                        // editor or inside the list.
                        QWidget* now = QApplication::focusWidget();
                        if (editing_ && now != text_ && now != list_ && !(now && list_->isAncestorOf(now)) &&
                            !list_->view()->isVisible())
                            EndEdit(0);
                    },
                    Qt::QueuedConnection);
        }
        return false;
    }
    if (watched == &grid_) {
        if (type == QEvent::KeyPress && !editing_) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (IsInputModeKey(key->key()))
                return false;
            form_.ClearErrorTips();
            const QString typed = key->text();
            // Enter and the arrows give no printable text, and Ctrl or Alt combinations are left
            // for shortcuts. A space does count and opens the cell.
            const bool printable =
                !typed.isEmpty() && typed[0].isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            if (printable) {
                StartEdit(grid_.Row(), grid_.Col(), typed);
                return true;
            }
        } else if (type == QEvent::FocusIn) {
            form_.Host().SetPasteEnabled(true);
            ShowHint();
        }
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        form_.ClearErrorTips();
        // The filter runs before the grid handles the press, so under this rule the click can move
        // the cursor away from a failed cell.
        if (rules_.pressClearsError)
            errorPending_ = false;
        // Only a plain left press on a cell is remembered; (-1, -1) makes the release open
        // nothing.
        pressCell_ =
            watched == grid_.viewport() && mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier
                ? CellAt(mouse->position().toPoint())
                : QPoint(-1, -1);
        // The grid must not see a right press, or it could change the selection before RightClick
        // compares the click with it on release.
        if (mouse->button() == Qt::RightButton)
            return true;
    } else if (type == QEvent::MouseMove) {
        if (!rules_.moveRefreshesPasteOnlyWhileTyping || QApplication::focusWidget() == text_)
            form_.Host().SetPasteEnabled(true);
    } else if (type == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            RightClick(mouse->position().toPoint(), watched == grid_.verticalHeader()->viewport());
            return true;
        }
        // A click, not a drag over a block: the cell it went down on opens for editing.
        if (rules_.startOnClick && mouse->button() == Qt::LeftButton && watched == grid_.viewport() &&
            pressCell_.x() >= 1 && pressCell_ == CellAt(mouse->position().toPoint())) {
            // Copied for the queued call and cleared, so that one press opens at most one edit.
            const QPoint cell = pressCell_;
            pressCell_ = QPoint(-1, -1);
            // A cell the form does not edit opens nothing (no beep for a click).
            QMetaObject::invokeMethod(
                this,
                [this, cell] {
                    // By now the grid has handled the release. If the cursor is elsewhere, for
                    // example back on a failed cell, nothing opens.
                    if (!editing_ && grid_.Row() == cell.y() && grid_.Col() == cell.x() &&
                        !(rules_.canEdit && !rules_.canEdit(cell.y(), cell.x())))
                        StartEdit(cell.y(), cell.x());
                },
                Qt::QueuedConnection);
        }
    }
    return false;
}

}  // namespace common
