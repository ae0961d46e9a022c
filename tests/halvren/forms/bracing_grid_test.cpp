/*
 * Types into the bracing level grid of the input form as a user would, with keys and mouse clicks,
 * and checks cell texts, cursor, selection and error tip. One of the fixture's two open methods
 * has to run first, or the test opens the form itself, because the other helpers work through the
 * form and grid pointers set there. Beam count and overhang in the project decide whether the wale
 * column can be edited, so they are set before the form opens. Grid rows and columns count from 1,
 * while Qt's items, model indexes and header sections count from 0.
 */
#include "input_forms_fixture.h"
#include "support/grid_typing.h"

#include "common/ui/flex_grid_cells.h"
#include "common/ui/grid_cell_editor.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QLineEdit>

namespace halvren::testing {
namespace {

class BracingGridTest : public InputFormsFixture {
protected:
    frmInpShiho& Open()
    {
        OpenExample();
        form = OpenByMenu<frmInpShiho>("mnuDataShiho", kShihoTag);
        EXPECT_NE(form, nullptr);
        grid = form->vfaShiho();
        // Focus is given and its events are processed here, so that the first key of a test finds
        // the grid ready.
        grid->setFocus();
        QApplication::processEvents();
        return *form;
    }
    // Two vertical beams per side and no overhang leave no room for wales: the wale column is greyed.
    void OpenWithoutPossibleWales()
    {
        // The example is loaded first, since loading it after the two values were set would
        // replace them. Four beams, as in the example, would leave the wale column open.
        OpenExample();
        project->current.CurrentBeamCount = 2;
        project->current.CurrentOverhang = 0;
        form = OpenByMenu<frmInpShiho>("mnuDataShiho", kShihoTag);
        grid = form->vfaShiho();
    }
    void Play(int row, int col, const QList<QVariant>& keys)
    {
        // A text in the keys is typed into the cell and a Qt key is pressed, in list order. A
        // script without a closing key such as Enter leaves the editor open, which some tests rely
        // on.
        suite_testing::PlayGridKeys(*form->CellEditor(), *grid, row, col, keys);
    }
    // A hidden tip reads as an empty string, so comparing with QString() checks that no error is
    // shown.
    QString Tip() const { return form->ErrorTip()->isVisible() ? form->ErrorTip()->Text() : QString(); }
    void ClickRowLabel(int row)
    {
        grid->setFocus();
        QHeaderView* labels = grid->verticalHeader();
        // The click goes to the header's viewport, which is what receives the mouse in a Qt item
        // view. Row 2 is section 1, and the 4 pixels keep the click inside the label, off its
        // border.
        QTest::mouseClick(labels->viewport(), Qt::LeftButton, {},
                          QPoint(4, labels->sectionViewportPosition(row - 1) + 4));
        QApplication::processEvents();
    }
    QStringList Row(int row) const
    {
        QStringList cells;
        // The list counts from 0, so index 0 is the depth, 1 the spacing, 2 the wale and 3 the
        // strut: Row(1)[2] is the text of grid column 3.
        for (int c = 1; c <= 4; ++c)
            cells << grid->TextMatrix(row, c);
        return cells;
    }

    // Both stay null until a form is opened, and both must be set again whenever a test reopens
    // the form.
    frmInpShiho* form = nullptr;
    platform::FlexGrid* grid = nullptr;
};

// The cases share one open form, so the end of each pass must restore what its keys changed.
TEST_F(BracingGridTest, KeyScripts)
{
    Open();
    // The oval example: levels at 2.000, 5.500, 9.350; plate height 9.5; four beams, so wales are possible.
    struct Case {
        const char* what;
        int row, col;
        QList<QVariant> keys;
        // Where the cursor must stand afterwards. On a failed value that is the cell at fault,
        // which need not be the one typed in.
        int endRow, endCol;
        QStringList cells;  // "row,col=text" after the keys
        QString tip;
    };
    // The spacing is the depth less the depth of the level above: 9.450 - 9.350 = 0.100, but 8.000
    // - 9.350 = -1.350. A spacing of zero or less is refused in column 2 although the depth was
    // typed in column 1, whereas a depth beyond 9.5 is refused in column 1 itself. Enter in column
    // 4 goes on to column 1 of the next row, except on row 9, the last.
    const QList<Case> cases = {
        {"a depth moves Enter past the spacing to the wale",
         4,
         1,
         {QStringLiteral("9.45"), Qt::Key_Return},
         4,
         3,
         {QStringLiteral("4,1=9.450"), QStringLiteral("4,2=0.100")},
         QString()},
        {"a depth not below the level above fails at its spacing",
         4,
         1,
         {QStringLiteral("8"), Qt::Key_Return},
         4,
         2,
         {QStringLiteral("4,1=8.000"), QStringLiteral("4,2=-1.350")},
         QStringLiteral("数値の許容範囲を外れています。\n V ＞ 0 ")},
        {"a spacing sets the depth below the level above",
         4,
         2,
         {QStringLiteral("0.1"), Qt::Key_Return},
         4,
         3,
         {QStringLiteral("4,1=9.450"), QStringLiteral("4,2=0.100")},
         QString()},
        {"beyond the plate height",
         4,
         1,
         {QStringLiteral("11"), Qt::Key_Return},
         4,
         1,
         {QStringLiteral("4,1=11.000")},
         QStringLiteral("数値の許容範囲を外れています。\n Vm≦ 9.5")},
        {"a depth above the level above fails at the spacing",
         3,
         1,
         {QStringLiteral("5"), Qt::Key_Return},
         3,
         2,
         {QStringLiteral("3,1=5.000"), QStringLiteral("3,2=-0.500")},
         QStringLiteral("数値の許容範囲を外れています。\n V ＞ 0 ")},
        {"Esc restores the text and moves nowhere",
         2,
         1,
         {QStringLiteral("7"), Qt::Key_Escape},
         2,
         1,
         {QStringLiteral("2,1=5.500")},
         QString()},
        {"\"3\" chooses the third member", 2, 4, {QStringLiteral("3"), Qt::Key_Return}, 3, 1, {}, QString()},
        {"\"0\" chooses none and keeps the cell",
         1,
         4,
         {QStringLiteral("0"), Qt::Key_Return},
         2,
         1,
         {QStringLiteral("1,4=H-300")},
         QString()},
        {"Right at the end of the text moves right", 1, 1, {QStringLiteral("2"), Qt::Key_Right}, 1, 2, {}, QString()},
        {"Left at the start moves left, not past column 1",
         1,
         2,
         {QStringLiteral(" "), Qt::Key_Left},
         1,
         1,
         {},
         QString()},
        {"Enter on the last row stays in the last column",
         9,
         4,
         {QStringLiteral("1"), Qt::Key_Return},
         9,
         4,
         {},
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A failed cell left pending by the case before would pull the cursor back and spoil this
        // one, so both the tip and the pending state are cleared.
        form->ErrorTip()->HideTip();
        form->CellEditor()->ClearErrorPending();
        Play(c.row, c.col, c.keys);
        EXPECT_FALSE(form->CellEditor()->Editing());
        EXPECT_EQ(grid->Row(), c.endRow);
        EXPECT_EQ(grid->Col(), c.endCol);
        suite_testing::ExpectGridCells(*grid, c.cells);
        EXPECT_EQ(Tip(), c.tip);
        // Put the example's levels back.
        for (int r = 1; r <= 9; ++r)
            for (int col = 1; col <= 4; ++col)
                grid->SetTextMatrix(r, col, QString());
        const char* depths[] = {"2.000", "5.500", "9.350"};
        for (int r = 1; r <= 3; ++r) {
            grid->SetTextMatrix(r, 1, QString::fromLatin1(depths[r - 1]));
            grid->SetTextMatrix(r, 3, QStringLiteral("H-300"));
            grid->SetTextMatrix(r, 4, QStringLiteral("H-300"));
        }
        // The spacing column was emptied with the others and is not written above, so it is worked
        // out again from the depths: 2.000 and 5.500 give 3.500 in row 2.
        form->RecalcShihoSpacing();
    }
}

TEST_F(BracingGridTest, WaleColumnWithoutPossibleWales)
{
    OpenWithoutPossibleWales();
    // The value -1 marks the column as closed to editing. The two items below are rows 1 and 2 of
    // that same column 3, whose grey differs from one row to the next.
    EXPECT_EQ(grid->ColData(3), -1);
    EXPECT_EQ(grid->item(0, 2)->background().color(), QColor(224, 224, 208));
    EXPECT_EQ(grid->item(1, 2)->background().color(), QColor(208, 208, 192));
    // No Enter follows the digit, so an editor that had opened would still be open at the next
    // check.
    Play(1, 3, {QStringLiteral("3")});
    EXPECT_FALSE(form->CellEditor()->Editing()) << "the wale column refuses the edit";
    EXPECT_EQ(main->StatusText(), QStringLiteral("入力できません。"));
    Play(1, 1, {QStringLiteral("2.5"), Qt::Key_Return});
    EXPECT_EQ(grid->Col(), 4) << "Enter passes the spacing and the shaded wale column";
}

// 挿入 on a level chosen by its row label moves the whole level down, the greyed wale column too.
TEST_F(BracingGridTest, InsertMovesTheGreyedWaleWithItsLevel)
{
    OpenWithoutPossibleWales();
    ASSERT_EQ(grid->ColData(3), -1);
    // Both rows are copied before the insert, which overwrites them.
    const QStringList first = Row(1);
    const QStringList second = Row(2);
    // If the greyed cell were empty, the test could not tell whether its text had moved with the
    // level.
    ASSERT_NE(first[2], QString()) << "the example's first level has a wale";
    ClickRowLabel(1);
    main->Menu(QStringLiteral("mnuEditInsert"))->trigger();
    EXPECT_EQ(Row(1), (QStringList{QString(), QString(), QString(), QString()}));
    EXPECT_EQ(Row(2), first);
    EXPECT_EQ(Row(3)[0], second[0]);
    EXPECT_EQ(Row(3)[2], second[2]);
    EXPECT_EQ(Row(3)[3], second[3]);
}

// While a failed cell is pending, its row chosen by the row label sends the selection back to the cell once.
TEST_F(BracingGridTest, ARowLabelAfterAFailedCellReturnsToIt)
{
    Open();
    // 99 lies below the plate height of 9.5, so the cell fails, and Down leaves it with the error
    // pending.
    Play(2, 1, {QStringLiteral("99"), Qt::Key_Down});
    ASSERT_NE(Tip(), QString());
    ClickRowLabel(2);
    // The four numbers are top, left, bottom and right. The first click yields just the failed
    // cell and uses up the pending return, so the second click can select the whole row.
    EXPECT_EQ(common::SelectionOf(*grid), (common::GridSelection{2, 1, 2, 1}));
    ClickRowLabel(2);
    const common::GridSelection row = common::SelectionOf(*grid);
    EXPECT_EQ(row.Top(), 2);
    EXPECT_EQ(row.Bottom(), 2);
    EXPECT_EQ(row.Left(), 1);
    EXPECT_EQ(row.Right(), 4);
}

// A failed cell left with an arrow holds the cursor; the next move brings the cursor and the selection back to
// the cell, once.
TEST_F(BracingGridTest, AnArrowAfterAFailedCellReturnsToItOnce)
{
    Open();
    Play(3, 1, {QStringLiteral("88"), Qt::Key_Up});
    ASSERT_NE(Tip(), QString());
    EXPECT_EQ(grid->Row(), 3) << "the cursor stays";
    // The key goes straight to the grid, because Play takes a start cell and would place the
    // cursor itself.
    const auto up = [this] {
        QTest::keyClick(grid, Qt::Key_Up);
        QApplication::processEvents();
    };
    up();
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 1);
    // The selection is checked besides the cursor, since the two are separate and could come
    // apart.
    EXPECT_EQ(common::SelectionOf(*grid), (common::GridSelection{3, 1, 3, 1}));
    up();
    EXPECT_EQ(grid->Row(), 2) << "once";
}

// A right click inside a block has to keep it, so that the popup menu's commands can act on the
// whole block.
TEST_F(BracingGridTest, RightButtonKeepsABlockAndMovesOutsideIt)
{
    Open();
    const auto rightClick = [this](int row, int col) {
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, col - 1));
        QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::NoModifier, cell.center());
        // The popup is hidden before the next click, which it would otherwise catch. With an
        // editor open there may be no popup, hence the null check.
        if (QMenu* popup = main->PopupMenu(QStringLiteral("mnuPopup")))
            popup->hide();
    };
    grid->Select(1, 1, 2, 2);
    rightClick(2, 1);
    EXPECT_EQ(common::SelectionOf(*grid), (common::GridSelection{1, 1, 2, 2})) << "inside the block";
    rightClick(3, 4);
    EXPECT_EQ(common::SelectionOf(*grid), (common::GridSelection{3, 4, 3, 4})) << "outside it the cursor moves";

    // With an editor open the right button ends the edit there and moves the cursor, without a menu.
    Play(1, 1, {QStringLiteral("3")});
    ASSERT_TRUE(form->CellEditor()->Editing());
    rightClick(2, 4);
    EXPECT_FALSE(form->CellEditor()->Editing());
    // Ending the edit this way keeps the typed digit, written in the depth format with three
    // decimals.
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("3.000"));
}

// The member selection calculates every level typed in the depth column; only the lowest moves, onto the
// excavation bottom. A digit typed where Enter has taken the cursor to a member column picks a member, not a
// level: typed as a user does on a grid without wales, "6" never reaches the depth column.
TEST_F(BracingGridTest, MemberSelectionKeepsEveryTypedLevel)
{
    OpenExample();
    // The excavation depth is entered through its own form, and the check that this form has
    // closed shows that the 9 was accepted.
    auto* initial = OpenByMenu<frmInpShoki>("mnuDataShoki", kShokiTag);
    Type(Child(initial, QStringLiteral("nmbDepth")), QStringLiteral("9"));
    QTest::mouseClick(initial->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(main->FindInputForm(kShokiTag), nullptr);
    struct Case {
        const char* what;
        bool wales;
        QList<QVariant> keys;  // from row 1, column 1
        QStringList typed, calculated;
    };
    // Without wales, Enter after "3" goes from column 1 to member column 4, and the second Enter
    // does not leave it. "6" therefore picks a member there, the next Enter leads to row 2, and
    // "8.5" becomes the second level. In both cases the calculation moves just the lowest level,
    // from 8.500 to 8.400.
    const QList<Case> cases = {
        {"a level per row",
         true,
         {QStringLiteral("3"), Qt::Key_Down, QStringLiteral("6"), Qt::Key_Down, QStringLiteral("8.5"), Qt::Key_Return},
         {QStringLiteral("3.000"), QStringLiteral("6.000"), QStringLiteral("8.500")},
         {QStringLiteral("3.000"), QStringLiteral("6.000"), QStringLiteral("8.400")}},
        {"Enter after each value without wales",
         false,
         {QStringLiteral("3"), Qt::Key_Return, Qt::Key_Return, QStringLiteral("6"), Qt::Key_Return, Qt::Key_Return,
          QStringLiteral("8.5"), Qt::Key_Return, Qt::Key_Return},
         {QStringLiteral("3.000"), QStringLiteral("8.500"), QString()},
         {QStringLiteral("3.000"), QStringLiteral("8.400"), QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The form of the case before is closed first, so that the new one opens with the beam
        // count set below.
        main->CloseAllInputWindow(false);
        project->current.CurrentBeamCount = c.wales ? 4 : 2;
        project->current.CurrentOverhang = 0;
        form = OpenByMenu<frmInpShiho>("mnuDataShiho", kShihoTag);
        ASSERT_NE(form, nullptr);
        grid = form->vfaShiho();
        for (int r = 1; r <= 9; ++r)
            for (int col = 1; col <= 4; ++col)
                grid->SetTextMatrix(r, col, QString());
        form->GridAfterAction();
        Play(1, 1, c.keys);
        const auto levels = [this] {
            return QStringList{grid->TextMatrix(1, 1), grid->TextMatrix(2, 1), grid->TextMatrix(3, 1)};
        };
        EXPECT_EQ(levels(), c.typed);
        // The answer is queued ahead of the click, because the prompt comes up while the click is
        // still being handled.
        answers << common::kMsgOk;
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdAutoCalc")), Qt::LeftButton);
        EXPECT_EQ(Tip(), QString());
        EXPECT_EQ(levels(), c.calculated);
    }
}

}  // namespace
}  // namespace halvren::testing
