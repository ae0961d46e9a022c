#pragma once

#include <QString>

#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace halvren {

// How a cell looks; the writer turns each into one spreadsheet format.
enum class CellStyle {
    Title,
    Label,
    Unit,
    Header,
    Input,     // a value the program writes
    Formula,   // a quantity the sheet computes
    Override,  // a value the program writes where the sheet cannot compute
};

// One cell of a check sheet: a number, a text, or a formula ("=…") with its cached result.
struct SheetCell {
    enum class Kind { Number, Text, Formula };
    Kind kind = Kind::Number;
    double number = 0;  // the value, or the formula's cached result
    QString text;       // the text, or the formula
    int decimals = -1;  // number format: -1 general, else fixed decimals
    CellStyle style = CellStyle::Input;
};

// A cell comment of the sheet (hidden until the pointer rests on the cell).
struct SheetComment {
    QString text;
};

// A check sheet as rows and columns numbered from 1, the way the spreadsheet names them (E4 is row 4,
// column 5). The fill routines build it; the writer turns it into a workbook.
class CheckSheet {
public:
    QString name;  // "円形" or "小判型"

    void Number(int row, int col, double value, int decimals = -1, CellStyle style = CellStyle::Input);
    void Text(int row, int col, const QString& text, CellStyle style = CellStyle::Input);
    // `formula` without the leading "="; `cached` is the program's value of it.
    void Formula(int row, int col, const QString& formula, double cached, int decimals = -1);
    const SheetCell* At(int row, int col) const;

    // The label in B, the symbol in C and the unit in D of a row.
    void RowLabel(int row, const QString& label, const QString& symbol = {}, const QString& unit = {});
    struct RowText {
        int row;  // 0: no such row on this sheet
        const char* label;
        const char* symbol;
        const char* unit;
    };
    void RowLabels(std::initializer_list<RowText> rows);

    void Comment(int row, int col, const QString& text);
    void Merge(int row, int firstCol, int lastCol);
    // A medium right border on the cells of `col` from firstRow to lastRow.
    void RightBorder(int firstRow, int lastRow, int col);
    void HideRows(int firstRow, int lastRow);

    // The used area: rows below lastRow and columns after lastCol + 1 are hidden, column lastCol + 1 is
    // narrow.
    int lastRow = 0;
    int lastCol = 0;

    const std::map<std::pair<int, int>, SheetCell>& Cells() const { return cells_; }
    const std::map<std::pair<int, int>, SheetComment>& Comments() const { return comments_; }
    const std::vector<std::pair<int, std::pair<int, int>>>& Merges() const { return merges_; }
    bool HasRightBorder(int row, int col) const;
    const std::set<int>& HiddenRows() const { return hiddenRows_; }

private:
    std::map<std::pair<int, int>, SheetCell> cells_;
    std::map<std::pair<int, int>, SheetComment> comments_;
    std::vector<std::pair<int, std::pair<int, int>>> merges_;  // row, (first column, last column)
    std::set<std::pair<int, int>> rightBorders_;
    std::set<int> hiddenRows_;
};

// "a+b" for "(a+b)"; "(a)+(b)" stays as it is.
QString WithoutOuterParentheses(const QString& formula);

// "E", "AA": the letters of a column number (1 = A).
QString ColumnLetters(int col);
// "E4", or "$E$4" with both parts absolute.
QString CellAddress(int row, int col, bool absolute = false);

}  // namespace halvren
