#pragma once

#include <QObject>
#include <QPoint>
#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;

namespace platform {
class FlexGrid;
}

namespace common {

class InputFormBase;

// How a grid form edits its cells: the grid never edits a cell itself; an editor is laid over the cell (a
// text box, or a drop-down list for the columns that take a name from a list), the key that ends the edit
// moves the cursor, and a failed cell check holds the cursor on the failed cell. The form gives the rules of
// its columns; the column use marks (ColData: 1 entered, 0 derived, -1 not used) steer the cursor.
class GridCellEditor : public QObject {
    Q_OBJECT
public:
    struct Rules {
        // The list entries of a list column; empty for a text column.
        std::function<QStringList(int col)> listEntries;
        // False refuses the edit with a beep.
        std::function<bool(int row, int col)> canEdit;
        // The edit's text goes into the cell: the form checks it (changed: it differs from the cell's text).
        std::function<void(int row, int col, const QString& text, bool changed)> commit;
        // After the edit ended and the cursor moved (the form redraws what depends on the grid).
        std::function<void()> ended;
        // The status hint of the current cell.
        std::function<void(int row, int col)> hint;
        // The entry (from 0) a list cell holds, where entries of the same text differ; -1: the entry of its
        // text.
        std::function<int(int row, int col)> listEntryOfCell;
        // Where Enter goes from a cell; empty: the next input column (marked above 0), then the first input
        // column of the next row.
        std::function<QPoint(int row, int col)> enterTarget;
        // How the character that opened a list editor chooses its entry.
        enum class ListStart {
            // "1"–"9" entries 1 to 9, letters entries 10 to 35; any other character chooses none.
            NumberOrLetter,
            // The first entry that begins with the character; none when no entry does.
            Initial,
            // "1"–"9" the entry it numbers, else the first entry that begins with it; the cell's entry stays
            // chosen when neither applies.
            NumberElseKept,
            // "1"–"9" entries 1 to 9 and letters entries 10 to 35 where the list is that long, else the
            // first entry that begins with the character; the cell's entry stays chosen when none does.
            NumberOrLetterElseKept,
        };
        ListStart listStart = ListStart::NumberOrLetter;
        // A list cell also takes a text typed into it that is no entry: the list offers, the form's check
        // judges what was typed.
        bool listTakesTyping = false;
        // A single click with the left button opens the editor on the clicked cell (otherwise a double click).
        bool startOnClick = false;
        // A mouse press on the grid ends a pending cell error, so the cursor may leave the failed cell.
        bool pressClearsError = false;
        // A mouse move over the grid refreshes the Paste command only while the text editor has the focus
        // (otherwise on every move).
        bool moveRefreshesPasteOnlyWhileTyping = false;
    };

    GridCellEditor(InputFormBase& form, platform::FlexGrid& grid, Rules rules);

    platform::FlexGrid* Grid() const { return &grid_; }
    QLineEdit* TextEditor() const { return text_; }
    QComboBox* ListEditor() const { return list_; }
    bool Editing() const { return editing_; }
    int EditRow() const { return editRow_; }
    int EditCol() const { return editCol_; }

    // Opens the editor on a cell; startText is the character that started it ("" from the mouse, " " keeps
    // the cell's text with the caret at its start).
    void StartEdit(int row, int col, const QString& startText = QString());
    // Ends the edit as the key says (0 when the editor lost the focus).
    void EndEdit(int endKey);

    // A failed cell holds the cursor: the next selection change selects it again once.
    void SetErrorCell(int row, int col);
    bool ErrorPending() const { return errorPending_; }
    void ClearErrorPending() { errorPending_ = false; }
    // The hint of the current cell, as the grid shows it when it takes the focus.
    void ShowHint();

    // The list entry that a typed character chooses: "1"–"9" entries 1 to 9, letters entries 10 to 35;
    // -1 for any other character or an entry beyond the list.
    static int ListIndexOfKey(const QString& character, int entries);
    // The keys that switch the input method's mode (kana, conversion): the grid neither remembers them
    // nor hides its error tip for them.
    static bool IsInputModeKey(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsListColumn(int col) const;
    // The (column, row) of the cell under a viewport point; (-1, -1) outside the cells.
    QPoint CellAt(QPoint at) const;
    void MoveAfterEdit(int endKey);
    void OnSelectionChanged();
    void OnCurrentCellChanged();
    void RightClick(QPoint at, bool onRowHeader);
    static bool TextEditorEnds(const QLineEdit* editor, int key);
    bool ListEditorEnds(int key, Qt::KeyboardModifiers modifiers) const;
    // The entry (1-based) the opening character chooses; 0 keeps the cell's entry, -1 chooses none.
    int ListEntryOfStart(const QString& startText) const;

    InputFormBase& form_;
    platform::FlexGrid& grid_;
    Rules rules_;
    QLineEdit* text_;
    QComboBox* list_;
    bool editing_ = false;
    bool usingList_ = false;
    int editRow_ = 0;
    int editCol_ = 0;
    bool errorPending_ = false;
    int errorRow_ = 0;
    int errorCol_ = 0;
    // The cell a left press went down on, for the single-click start.
    QPoint pressCell_{-1, -1};
};

}  // namespace common
