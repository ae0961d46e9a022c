#pragma once

// Playing keys on an input grid as a user does: text characters type, named keys press, each going where the
// user's key would go (the open cell editor, else the grid).

#include "common/ui/grid_cell_editor.h"
#include "platform/widgets/flex_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVariant>

namespace suite_testing {

inline QWidget* KeyTarget(const common::GridCellEditor& editor, platform::FlexGrid& grid)
{
    if (!editor.Editing())
        return &grid;
    return editor.ListEditor()->isVisible() ? static_cast<QWidget*>(editor.ListEditor()) : editor.TextEditor();
}

// Puts the cursor on a cell and plays the keys.
inline void PlayGridKeys(const common::GridCellEditor& editor, platform::FlexGrid& grid, int row, int col,
                         const QList<QVariant>& keys)
{
    grid.Select(row, col, row, col);
    grid.setFocus();
    for (const QVariant& k : keys) {
        if (k.typeId() == QMetaType::QString)
            for (const QChar ch : k.toString())
                QTest::keyClicks(KeyTarget(editor, grid), QString(ch));
        else
            QTest::keyClick(KeyTarget(editor, grid), static_cast<Qt::Key>(k.toInt()));
        QApplication::processEvents();
    }
}

// Types rows of cells from row 1 on, each row from the first column, Enter after each cell: the editor
// takes the cursor on.
inline void TypeGridRows(const common::GridCellEditor& editor, platform::FlexGrid& grid, int firstCol,
                         const QList<QStringList>& rows)
{
    for (int r = 0; r < rows.size(); ++r) {
        QList<QVariant> keys;
        for (const QString& cell : rows[r])
            keys << cell << int(Qt::Key_Return);
        PlayGridKeys(editor, grid, r + 1, firstCol, keys);
    }
}

// "row,col=text": the expected text of a cell.
inline void ExpectGridCells(const platform::FlexGrid& grid, const QStringList& cells)
{
    for (const QString& cell : cells) {
        const QStringList rc = cell.section(QLatin1Char('='), 0, 0).split(QLatin1Char(','));
        EXPECT_EQ(grid.TextMatrix(rc[0].toInt(), rc[1].toInt()), cell.section(QLatin1Char('='), 1))
            << cell.toStdString();
    }
}

}  // namespace suite_testing
