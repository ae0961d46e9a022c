/*
 * Keeps one sheet in memory as ordered maps keyed by row and column, both counted from 1. Writing
 * an address again replaces the whole cell, style included, so a later step can put a program
 * value where a formula stood. Merges, borders, comments and hidden rows are stored apart from the
 * cells and may cover addresses that hold nothing.
 */
#include "halvren/checksheet/check_sheet_model.h"

namespace halvren {

void CheckSheet::Number(int row, int col, double value, int decimals, CellStyle style)
{
    cells_[{row, col}] = SheetCell{SheetCell::Kind::Number, value, {}, decimals, style};
}

void CheckSheet::Text(int row, int col, const QString& text, CellStyle style)
{
    cells_[{row, col}] = SheetCell{SheetCell::Kind::Text, 0, text, -1, style};
}

void CheckSheet::Formula(int row, int col, const QString& formula, double cached, int decimals)
{
    cells_[{row, col}] =
        SheetCell{SheetCell::Kind::Formula, cached, WithoutOuterParentheses(formula), decimals, CellStyle::Formula};
}

// Counts depth to see whether the first parenthesis closes only at the last character. In
// "(a)+(b)" it closes at the third character with text still to come, so nothing is stripped;
// "((a+b))" loses both pairs through the recursion.
QString WithoutOuterParentheses(const QString& formula)
{
    if (!formula.startsWith(u'(') || !formula.endsWith(u')'))
        return formula;
    int depth = 0;
    for (qsizetype i = 0; i < formula.size(); ++i) {
        if (formula[i] == u'(')
            ++depth;
        else if (formula[i] == u')' && --depth == 0 && i + 1 < formula.size())
            return formula;
    }
    return WithoutOuterParentheses(formula.mid(1, formula.size() - 2));
}

const SheetCell* CheckSheet::At(int row, int col) const
{
    const auto it = cells_.find({row, col});
    return it == cells_.end() ? nullptr : &it->second;
}

void CheckSheet::RowLabel(int row, const QString& label, const QString& symbol, const QString& unit)
{
    if (!label.isEmpty())
        Text(row, 2, label, CellStyle::Label);
    if (!symbol.isEmpty())
        Text(row, 3, symbol, CellStyle::Label);
    if (!unit.isEmpty())
        Text(row, 4, unit, CellStyle::Unit);
}

void CheckSheet::RowLabels(std::initializer_list<RowText> rows)
{
    for (const RowText& r : rows) {
        if (r.row > 0)
            RowLabel(r.row, QString::fromUtf8(r.label), QString::fromUtf8(r.symbol), QString::fromUtf8(r.unit));
    }
}

void CheckSheet::Comment(int row, int col, const QString& text)
{
    comments_[{row, col}] = SheetComment{text};
}

void CheckSheet::Merge(int row, int firstCol, int lastCol)
{
    // A range of one column is dropped, because the workbook library refuses to merge a single
    // cell.
    if (lastCol > firstCol)
        merges_.push_back({row, {firstCol, lastCol}});
}

void CheckSheet::RightBorder(int firstRow, int lastRow, int col)
{
    for (int r = firstRow; r <= lastRow; ++r)
        rightBorders_.insert({r, col});
}

void CheckSheet::HideRows(int firstRow, int lastRow)
{
    for (int r = firstRow; r <= lastRow; ++r)
        hiddenRows_.insert(r);
}

bool CheckSheet::HasRightBorder(int row, int col) const
{
    return rightBorders_.count({row, col}) > 0;
}

QString ColumnLetters(int col)
{
    QString letters;
    while (col > 0) {
        // Letters have no zero, hence col - 1 in both steps: 28 gives rest 1 (B), then 27 / 26 = 1
        // (A), so AB.
        const int rest = (col - 1) % 26;
        letters.prepend(QChar(u'A' + rest));
        col = (col - 1) / 26;
    }
    return letters;
}

QString CellAddress(int row, int col, bool absolute)
{
    const QString dollar = absolute ? QStringLiteral("$") : QString();
    return dollar + ColumnLetters(col) + dollar + QString::number(row);
}

}  // namespace halvren
