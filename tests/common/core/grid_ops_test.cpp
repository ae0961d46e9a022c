/*
 * Checks the block edits on a grid of text cells (paste, clear, deleting and inserting rows,
 * copying down), the searches for its used part, and a key-code table. Apart from the search test,
 * the grid tests start from cells that name their own position, so a moved, overwritten or
 * untouched cell shows by its text. Selections read row, column, row, column; a column whose data
 * value is -1 is locked.
 */
#include "common/core/grid_ops.h"

#include "common/qstring_print.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// A grid of rows x cols data cells (plus header row and column) whose cell (r, c) reads "r.c".
GridCellModel NumberedGrid(int dataRows, int dataCols)
{
    GridCellModel grid(dataRows + 1, dataCols + 1);
    for (int r = 1; r <= dataRows; ++r)
        for (int c = 1; c <= dataCols; ++c)
            grid.SetText(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    return grid;
}

// Joins the data rows of one column from top to bottom. An emptied cell leaves an empty field, so
// two blank rows at the end show as two trailing commas.
QString Column(const GridCells& grid, int col)
{
    QStringList texts;
    for (int r = 1; r < grid.Rows(); ++r)
        texts << grid.Text(r, col);
    return texts.join(QLatin1Char(','));
}

// Tabs part the cells and a carriage return ends each row. The last one closes the second row and
// does not start a third.
const QString kBlock2x3 = QStringLiteral("a\tb\tc\rd\te\tf\r");

// The selection of 4 rows by 6 columns holds the block twice in each direction. Row 6 and column
// 7, just outside it, must keep their own text.
TEST(GridPaste, RepeatsTheBlockAsOftenAsItFitsWhole)
{
    GridCellModel grid = NumberedGrid(9, 8);
    GridSelection pasted;
    ASSERT_EQ(GridPaste(grid, {2, 1, 5, 6}, kBlock2x3, &pasted), GridRefusal::None);
    EXPECT_EQ(pasted, (GridSelection{2, 1, 5, 6}));
    // The clip carries no row end after its last row, unlike the text that was pasted.
    EXPECT_EQ(GridClip(grid, {2, 1, 5, 6}),
              QStringLiteral("a\tb\tc\ta\tb\tc\rd\te\tf\td\te\tf\ra\tb\tc\ta\tb\tc\rd\te\tf\td\te\tf"));
    EXPECT_EQ(grid.Text(6, 1), QStringLiteral("6.1"));
    EXPECT_EQ(grid.Text(2, 7), QStringLiteral("2.7"));
}

// A single selected cell is an anchor, not a limit: from (4, 2) the block reaches row 4 + 2 - 1 =
// 5 and column 2 + 3 - 1 = 4, and the reported selection grows to match.
TEST(GridPaste, SingleCellTakesTheWholeBlock)
{
    GridCellModel grid = NumberedGrid(9, 8);
    GridSelection pasted;
    ASSERT_EQ(GridPaste(grid, {4, 2, 4, 2}, kBlock2x3, &pasted), GridRefusal::None);
    EXPECT_EQ(pasted, (GridSelection{4, 2, 5, 4}));
    EXPECT_EQ(GridClip(grid, {4, 2, 5, 4}), QStringLiteral("a\tb\tc\rd\te\tf"));
}

// The paste cases of the earth-retaining program's grids: a block repeats as often as it fits whole.
TEST(GridPaste, BlockIntoSelectionTable)
{
    struct Case {
        const char* clip;
        GridSelection selection;
        GridRefusal refusal;
        const char* column1;  // rows 1..10 of column 1 afterwards
        int cellsWritten;
    };
    // Rows 2..5 take the two-row clip twice, while rows 2..4 are three and no multiple of two. The
    // lone value fills 5 x 3 = 15 cells. Three rows from row 9 would end on row 11 of a grid with
    // 10.
    const Case cases[] = {
        {"x\ry\r", {2, 1, 5, 1}, GridRefusal::None, "1.1,x,y,x,y,6.1,7.1,8.1,9.1,10.1", 4},
        {"x\ry\r", {2, 1, 4, 1}, GridRefusal::AreaMismatch, "1.1,2.1,3.1,4.1,5.1,6.1,7.1,8.1,9.1,10.1", 0},
        {"v", {3, 1, 7, 3}, GridRefusal::None, "1.1,2.1,v,v,v,v,v,8.1,9.1,10.1", 15},
        {"x\ry\rz\r", {9, 1, 9, 1}, GridRefusal::BeyondGrid, "1.1,2.1,3.1,4.1,5.1,6.1,7.1,8.1,9.1,10.1", 0},
    };
    for (const Case& c : cases) {
        GridCellModel grid = NumberedGrid(10, 3);
        const QString clip = QString::fromUtf8(c.clip);
        EXPECT_EQ(GridPaste(grid, c.selection, clip), c.refusal) << c.clip;
        EXPECT_EQ(Column(grid, 1), QString::fromUtf8(c.column1)) << c.clip;
        int written = 0;
        // Counts the cells that no longer read their own position. None of the clips holds such a
        // text, so each overwritten cell counts once, and a refused paste must give 0.
        for (int r = 1; r <= 10; ++r)
            for (int col = 1; col <= 3; ++col)
                written += grid.Text(r, col) != QStringLiteral("%1.%2").arg(r).arg(col);
        EXPECT_EQ(written, c.cellsWritten) << c.clip;
    }
    EXPECT_EQ(GridPasteRefusalText(GridRefusal::AreaMismatch),
              QStringLiteral("コピー領域と貼り付け領域が違うので、貼り付けできません。"));
    EXPECT_EQ(GridPasteRefusalText(GridRefusal::BeyondGrid),
              QStringLiteral("貼り付け領域が範囲を超えます。貼り付けできません。"));
}

// The grid keeps its ten rows: rows 5..10 move up by two, and the two rows freed at the bottom are
// left empty.
TEST(GridDeleteRows, RowsThreeAndFourOfTen)
{
    GridCellModel grid = NumberedGrid(10, 2);
    ASSERT_EQ(GridDeleteRows(grid, {3, 1, 4, 2}), GridRefusal::None);
    EXPECT_EQ(Column(grid, 1), QStringLiteral("1.1,2.1,5.1,6.1,7.1,8.1,9.1,10.1,,"));
    EXPECT_EQ(Column(grid, 2), QStringLiteral("1.2,2.2,5.2,6.2,7.2,8.2,9.2,10.2,,"));
}

TEST(GridPaste, Refusals)
{
    struct Case {
        const char* name;
        GridSelection selection;
        GridRefusal expected;
    };
    // The first two selections are larger than one cell, so the block has to fit them a whole
    // number of times. The last two are single cells, from which the block would run to row 10 of
    // 9 or column 9 of 8.
    const Case cases[] = {
        {"three rows are no multiple of two", {1, 1, 3, 6}, GridRefusal::AreaMismatch},
        {"four columns are no multiple of three", {1, 1, 2, 4}, GridRefusal::AreaMismatch},
        {"block passes the last row", {9, 1, 9, 1}, GridRefusal::BeyondGrid},
        {"block passes the last column", {1, 7, 1, 7}, GridRefusal::BeyondGrid},
    };
    for (const Case& c : cases) {
        GridCellModel grid = NumberedGrid(9, 8);
        const QString before = GridClip(grid, {1, 1, 9, 8});
        EXPECT_EQ(GridPaste(grid, c.selection, kBlock2x3), c.expected) << c.name;
        EXPECT_EQ(GridClip(grid, {1, 1, 9, 8}), before) << c.name << ": a refused paste changes nothing";
    }
    EXPECT_FALSE(GridPasteRefusalText(GridRefusal::AreaMismatch).isEmpty());
}

// The last row itself is still inside: two rows from row 8 end on 8 + 2 - 1 = 9.
TEST(GridPaste, BlockEndingOnTheLastRowIsPasted)
{
    GridCellModel grid = NumberedGrid(9, 8);
    EXPECT_EQ(GridPaste(grid, {8, 1, 8, 1}, kBlock2x3), GridRefusal::None);
    EXPECT_EQ(grid.Text(9, 3), QStringLiteral("f"));
}

// A locked column uses up its field instead of passing it on to the next column. So b and e are
// dropped, while c and f still land in column 3.
TEST(GridPaste, LockedColumnKeepsItsTextAndItsField)
{
    GridCellModel grid = NumberedGrid(9, 8);
    grid.SetColData(2, -1);
    ASSERT_EQ(GridPaste(grid, {1, 1, 1, 1}, kBlock2x3), GridRefusal::None);
    EXPECT_EQ(GridClip(grid, {1, 1, 2, 3}), QStringLiteral("a\t1.2\tc\rd\t2.2\tf"));
}

// With no column left to write to, the paste is reported as refused rather than as a success that
// changed nothing.
TEST(GridPaste, OnlyLockedColumnsSelectedIsRefused)
{
    GridCellModel grid = NumberedGrid(9, 8);
    grid.SetColData(2, -1);
    EXPECT_EQ(GridPaste(grid, {1, 2, 1, 2}, QStringLiteral("x")), GridRefusal::NoUnlockedColumn);
}

// A carriage return with a line feed is one row end, not two: the second row follows directly and
// row 3 keeps its text. A line feed alone ends a row as well, and the last row needs no end mark.
TEST(GridPaste, LineFeedsCountAsRowEnds)
{
    GridCellModel grid = NumberedGrid(9, 8);
    ASSERT_EQ(GridPaste(grid, {1, 1, 1, 1}, QStringLiteral("a\tb\r\nc\td\r\n")), GridRefusal::None);
    EXPECT_EQ(GridClip(grid, {1, 1, 3, 2}), QStringLiteral("a\tb\rc\td\r3.1\t3.2"));
    ASSERT_EQ(GridPaste(grid, {5, 1, 5, 1}, QStringLiteral("x\ny")), GridRefusal::None);
    EXPECT_EQ(grid.Text(6, 1), QStringLiteral("y"));
}

TEST(GridClear, EmptiesUnlockedCellsOnly)
{
    GridCellModel grid = NumberedGrid(4, 3);
    grid.SetColData(2, -1);
    // The corners come in reverse order, and the selection still covers rows 2..3 and columns
    // 1..3.
    ASSERT_EQ(GridClearCells(grid, {3, 3, 2, 1}), GridRefusal::None);
    EXPECT_EQ(GridClip(grid, {1, 1, 4, 3}), QStringLiteral("1.1\t1.2\t1.3\r\t2.2\t\r\t3.2\t\r4.1\t4.2\t4.3"));
    EXPECT_EQ(GridClearCells(grid, {1, 2, 4, 2}), GridRefusal::NoUnlockedColumn);
    EXPECT_EQ(grid.Text(1, 2), QStringLiteral("1.2"));
}

// Only column 1 is both selected and unlocked, so its rows 5..9 move up to 3..7 while columns 2
// and 3 stay. The cells of one row therefore no longer belong together afterwards.
TEST(GridDeleteRows, MovesLaterRowsUpInSelectedUnlockedColumns)
{
    GridCellModel grid = NumberedGrid(9, 3);
    grid.SetColData(2, -1);
    ASSERT_EQ(GridDeleteRows(grid, {3, 1, 4, 2}), GridRefusal::None);
    EXPECT_EQ(Column(grid, 1), QStringLiteral("1.1,2.1,5.1,6.1,7.1,8.1,9.1,,"));
    EXPECT_EQ(Column(grid, 2), QStringLiteral("1.2,2.2,3.2,4.2,5.2,6.2,7.2,8.2,9.2")) << "locked";
    EXPECT_EQ(Column(grid, 3), QStringLiteral("1.3,2.3,3.3,4.3,5.3,6.3,7.3,8.3,9.3")) << "outside";
    EXPECT_EQ(GridDeleteRows(grid, {1, 2, 1, 2}), GridRefusal::NoUnlockedColumn);
}

// Rows 3..4 inserted over columns 1..2 of a 9-row grid whose column 2 is locked, then rows 1..2 of the locked
// column alone: the shared rule moves every selected column, locked ones too; the other keeps the locked
// ones and refuses a selection of them alone.
TEST(GridInsertRows, LockedColumnsByTheRule)
{
    const struct {
        const char* name;
        LockedOnInsert rule;
        const char* locked;
        GridRefusal lockedAlone;
        const char* lockedAfter;
    } cases[] = {
        {"move", LockedOnInsert::Move, "1.2,2.2,,,3.2,4.2,5.2,6.2,7.2", GridRefusal::None, ",,1.2,2.2,,,3.2,4.2,5.2"},
        {"keep", LockedOnInsert::Keep, "1.2,2.2,3.2,4.2,5.2,6.2,7.2,8.2,9.2", GridRefusal::NoUnlockedColumn,
         "1.2,2.2,3.2,4.2,5.2,6.2,7.2,8.2,9.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridCellModel grid = NumberedGrid(9, 3);
        grid.SetColData(2, -1);
        ASSERT_EQ(GridInsertRows(grid, {4, 2, 3, 1}, c.rule), GridRefusal::None);
        // The row count is fixed, so the two new rows push 8.1 and 9.1 off the end, and their text
        // is lost.
        EXPECT_EQ(Column(grid, 1), QStringLiteral("1.1,2.1,,,3.1,4.1,5.1,6.1,7.1"));
        EXPECT_EQ(Column(grid, 2), QString::fromUtf8(c.locked)) << "locked";
        EXPECT_EQ(Column(grid, 3), QStringLiteral("1.3,2.3,3.3,4.3,5.3,6.3,7.3,8.3,9.3")) << "outside";
        // This insert works on the outcome of the first one. Under Move the locked column gets two
        // more blanks on top and loses 6.2 and 7.2 at the bottom.
        EXPECT_EQ(GridInsertRows(grid, {1, 2, 2, 2}, c.rule), c.lockedAlone);
        EXPECT_EQ(Column(grid, 2), QString::fromUtf8(c.lockedAfter));
    }
    EXPECT_EQ(QString::fromUtf8(kGridInsertRefusalText), QStringLiteral("指定位置の挿入はできません。"));
}

// Copying down covers only the selected columns, so 3.1 stays. It does write to the locked column
// 3, where paste and clear would not.
TEST(GridCopyDown, CopiesTheAnchorRowIntoTheNext)
{
    GridCellModel grid = NumberedGrid(3, 3);
    grid.SetColData(3, -1);
    GridCopyDown(grid, {2, 2, 2, 3});
    EXPECT_EQ(GridClip(grid, {3, 1, 3, 3}), QStringLiteral("3.1\t2.2\t2.3"));
    GridCopyDown(grid, {3, 1, 3, 3});
    EXPECT_EQ(GridClip(grid, {3, 1, 3, 3}), QStringLiteral("3.1\t2.2\t2.3")) << "last row: nothing";
}

TEST(GridSearches, LastUsedRowColumnAndSelectAll)
{
    GridCellModel grid(8, 5);
    grid.SetColData(4, 0);
    grid.SetColWidth(2, 0);
    EXPECT_EQ(GetLastUsedGridRow(grid), 0);
    grid.SetText(6, 4, QStringLiteral("x"));  // not a data column
    grid.SetText(5, 2, QStringLiteral("y"));  // hidden column, but a data column
    grid.SetText(3, 1, QStringLiteral("z"));
    // Row 6 holds text only in column 4, whose data value is 0, so row 5 is the last used one.
    // Column 3 is the last column although it is empty.
    EXPECT_EQ(GetLastUsedGridRow(grid), 5);
    EXPECT_EQ(GetLastUsedGridCol(grid), 3);
    // The block goes one row beyond the last used row, 5 + 1 = 6 here and 0 + 1 = 1 for the empty
    // grid, and reaches column 4 in both.
    EXPECT_EQ(GridSelectAllBlock(grid), (GridSelection{1, 1, 6, 4}));
    GridCellModel empty(8, 5);
    EXPECT_EQ(GridSelectAllBlock(empty), (GridSelection{1, 1, 1, 4}));
}

TEST(KeyCodeToChar, Table)
{
    struct Case {
        int key;
        int shift;
        int expected;
    };
    // A result of 0 means that the key gives no character, as for 13 and 112. Only a shift value
    // of 1 selects the shifted character: 65 with 2 still gives a small a.
    const Case cases[] = {
        {32, 0, ' '},  {32, 1, ' '},   {48, 0, '0'},  {48, 1, '~'},  {50, 1, '"'},  {55, 1, '\''},
        {57, 1, ')'},  {65, 0, 'a'},   {65, 1, 'A'},  {90, 0, 'z'},  {96, 1, '0'},  {105, 0, '9'},
        {106, 0, '*'}, {108, 0, '\r'}, {110, 0, '.'}, {186, 0, ':'}, {186, 1, '*'}, {188, 1, '*'},
        {189, 1, '='}, {191, 1, '?'},  {13, 0, 0},    {112, 0, 0},   {65, 2, 'a'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyCodeToChar(c.key, c.shift), c.expected) << c.key << " shift " << c.shift;
}

}  // namespace
}  // namespace common
