/*
 * Tests the entry of strut positions in plan, first through plain functions on a grid in memory,
 * then through the form driven by keys and clicks, and through the dialog that places struts at
 * equal spacings. Column 1 of a grid holds the spacing from the strut before, column 2 the
 * position as the sum of the spacings, and an edit of one column rewrites the other. The form
 * tests load an example project before they open a form. Typed values stay in the form's grids
 * until its update or OK button stores them in the project's records.
 */
#include "forms_fixture.h"

#include "common/core/grid_ops.h"
#include "common/ui/grid_cell_editor.h"
#include "pelmarin/forms/frm_hei_hari_span.h"
#include "pelmarin/forms/frm_inp_heimen_hari.h"
#include "pelmarin/forms/frm_inp_shoki.h"
#include "pelmarin/forms/plan_strut_cells.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/sketch_canvas.h"
#include "support/grid_typing.h"

#include <QLabel>
#include <QRadioButton>
#include <QTabBar>

namespace pelmarin::testing {
namespace {

using suite_testing::ExpectGridCells;
using suite_testing::PlayGridKeys;

// A grid in memory with the two strut columns.
common::GridCellModel StrutGrid(const QList<QStringList>& rows)
{
    // Nine rows by three columns leave eight data rows and two data columns, because row 0 and
    // column 0 hold no strut data.
    common::GridCellModel grid(9, 3);
    grid.SetColData(1, 1);
    grid.SetColData(2, 0);
    // The list counts from 0 and the grid's data from 1, hence the shift by one in both
    // directions. Rows that are not given stay empty.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grid.SetText(r + 1, c + 1, rows[r][c]);
    return grid;
}

// Checks one cell on its own, without its neighbours. Empty text passes with code 0, because an
// unused row is no error at this level.
TEST(PlanStrutCells, CellMessages)
{
    struct Case {
        const char* text;
        int code;
        const char* message;
    };
    // The upper limit is part of the range and zero is not: 10 passes against a limit of 10, while
    // 10.001 and 0 fail. The limit of 10 appears in the message with three decimals, as 10.000.
    const Case cases[] = {
        {"", 0, ""},
        {"2.5", 0, ""},
        {"10", 0, ""},
        {"abc", 4, "数値が入力されていません。"},
        {"0", 3, "数値の許容範囲を外れています。| V > 0 "},
        {"-1", 3, "数値の許容範囲を外れています。| V > 0 "},
        {"10.001", 8, "数値の許容範囲を外れています。| V ≦ 10.000"},
    };
    for (const Case& c : cases) {
        // The texts hold characters outside ASCII, so both sides are built from UTF-8 before they
        // are compared.
        const StrutCellCheck check = StrutCellErrorText(QString::fromUtf8(c.text), 10);
        EXPECT_EQ(check.code, c.code) << c.text;
        EXPECT_EQ(check.message, QString::fromUtf8(c.message)) << c.text;
    }
}

// n struts leave n + 1 gaps, so the length is divided by n + 1 and cut to three decimals. With
// 10.06 and 2 struts, 10.06 / 3 = 3.35333 gives 3.353. With 10.001 and 3 struts, 10.001 / 4 =
// 2.50025 gives 2.5, and the odd millimetre falls to the last gap.
TEST(PlanStrutCells, EqualPlacementTruncatesToTheMillimetre)
{
    struct Case {
        double length;
        int n;
        double spacing;
    };
    const Case cases[] = {{10, 3, 2.5}, {10.001, 3, 2.5}, {10.06, 2, 3.353}, {6, 1, 3}, {7, 3, 1.75}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(EqualStrutSpacing(c.length, c.n), c.spacing) << c.length << " / " << c.n;
}

// A position typed in row 3 is turned into a spacing by taking off the position above: 6.5 - 5.0 =
// 1.5. The spacing of row 4 stays 1.0, so the sum of the spacings, 2 + 3 + 1.5 + 1 = 7.5, differs
// from the 7.000 still written in its position cell.
TEST(PlanStrutCells, TypedPositionRewritesOnlyItsOwnSpacing)
{
    common::GridCellModel grid =
        StrutGrid({{"2.000", "2.000"}, {"3.000", "5.000"}, {"1.000", "6.000"}, {"1.000", "7.000"}});
    grid.SetText(3, 2, QStringLiteral("6.5"));
    // Row 3 and column 2 name the cell just edited, which decides whether the spacing or the
    // position is recomputed. The last argument is the length that no position may pass.
    const StrutBlockFault fault = CheckStrutBlock(grid, 3, 2, -1, -1, 10);
    EXPECT_FALSE(fault.found);
    EXPECT_EQ(grid.Text(3, 1), QStringLiteral("1.500"));
    EXPECT_EQ(grid.Text(3, 2), QStringLiteral("6.500"));
    EXPECT_EQ(grid.Text(4, 1), QStringLiteral("1.000")) << "later rows keep their spacings";
    EXPECT_EQ(grid.Text(4, 2), QStringLiteral("7.000")) << "and their position text";
    EXPECT_DOUBLE_EQ(StrutPositions(grid).back(), 7.5) << "the sketch moves them at once";
}

// A typed spacing is added up again from the top, so every position from that row down follows: 4,
// then 4 + 3 = 7, then 7 + 1 = 8.
TEST(PlanStrutCells, TypedSpacingMovesThePositionsBelow)
{
    common::GridCellModel grid = StrutGrid({{"2.000", "2.000"}, {"3.000", "5.000"}, {"1.000", "6.000"}});
    grid.SetText(1, 1, QStringLiteral("4"));
    StrutBlockFault fault = CheckStrutBlock(grid, 1, 1, -1, -1, 10);
    EXPECT_FALSE(fault.found);
    EXPECT_EQ(grid.Text(1, 2), QStringLiteral("4.000"));
    EXPECT_EQ(grid.Text(2, 2), QStringLiteral("7.000"));
    EXPECT_EQ(grid.Text(3, 2), QStringLiteral("8.000"));

    // Now the positions become 4, 10 and 11. Row 2 stands exactly at the limit and passes, so the
    // fault names row 3 and its position column, although the typed cell was the spacing of row 2.
    grid.SetText(2, 1, QStringLiteral("6"));
    fault = CheckStrutBlock(grid, 2, 1, -1, -1, 10);
    ASSERT_TRUE(fault.found);
    EXPECT_EQ(fault.row, 3);
    EXPECT_EQ(fault.col, 2);
    EXPECT_EQ(fault.message, QStringLiteral("位置が許容範囲を外れています。| Ｐ ≦ 10.000"));

    // Text that is no number stops the positions from following.
    grid.SetText(1, 1, QStringLiteral("x"));
    fault = CheckStrutBlock(grid, 1, 1, -1, -1, 10);
    EXPECT_EQ(fault.message, QStringLiteral("数値が入力されていません。"));
    EXPECT_EQ(grid.Text(1, 2), QStringLiteral("4.000"));
}

// An empty spacing adds nothing to the sum and empties its own position. Row 3 therefore moves
// from 6.000 to 2 + 1 = 3.000, while its spacing stays as it was.
TEST(PlanStrutCells, ClearedSpacingLosesItsPosition)
{
    common::GridCellModel grid = StrutGrid({{"2.000", "2.000"}, {"", "5.000"}, {"1.000", "6.000"}});
    UpdatePositionColumn(grid);
    EXPECT_EQ(grid.Text(2, 2), QString());
    EXPECT_EQ(grid.Text(3, 1), QStringLiteral("1.000"));
    EXPECT_EQ(grid.Text(3, 2), QStringLiteral("3.000"));
}

class PlanStrutsTest : public FormsFixture {
protected:
    // The form opens on the tab it showed last; these tests start on the vertical struts.
    frmInpHeimenHari* Struts()
    {
        // OpenByMenu may give null, which is passed on so that the calling test can assert on it
        // instead of failing in here.
        auto* form = OpenByMenu<frmInpHeimenHari>("mnuDataHeiHari", kHeiHariTag);
        if (form)
            form->ShowTab(0);
        return form;
    }
    // An empty result means that no tip is showing. Turning line breaks back into bars lets the
    // expected texts keep the form in which the cell functions return them.
    QString TipText(const frmInpHeimenHari* form) const
    {
        // The tip breaks lines where the message has "|".
        return form->ErrorTip()->isVisible() ? form->ErrorTip()->Text().replace(QLatin1Char('\n'), QLatin1Char('|'))
                                             : QString();
    }
};

// Besides the loaded values, this covers the drawing, the layout and the remembered tab.
TEST_F(PlanStrutsTest, OpensFromTheDataMenuWithBothGrids)
{
    OpenExample();
    frmInpHeimenHari* form = Struts();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("平面梁位置データの入力"));
    ExpectGridCells(*form->vfaHeiHari(0), {"1,1=3.000", "1,2=3.000", "2,1=4.000", "2,2=7.000", "3,1="});
    ExpectGridCells(*form->vfaHeiHari(1), {"1,1=3.000", "1,2=3.000", "2,1="});
    EXPECT_TRUE(form->cmdEqual()->isVisible());
    // The plan shows the shown tab's struts in red and the others pale.
    const auto count = [&form](const QColor& colour) {
        // The pointer form is captured by reference, so the same lambda counts on the canvas of
        // the new form once form is assigned again below. A match is a bool that adds 1 to n.
        int n = 0;
        for (const platform::SketchPrimitive& p : form->drwHeiHari()->Primitives())
            n += p.kind == platform::SketchPrimitive::Kind::Rect && p.fill == colour;
        return n;
    };
    // The first tab holds two struts and the second one, hence two red rectangles and one pale
    // one. After the form opens again on the second tab, the red count is 1.
    EXPECT_EQ(count(QColor(255, 0, 0)), 2);
    EXPECT_EQ(count(QColor(192, 160, 160)), 1);
    // The grid stands centred under the tab strip.
    auto* tabs = form->findChild<QTabBar*>(QStringLiteral("tabHeiHari"));
    ASSERT_NE(tabs, nullptr);
    // Each rect() is relative to its own widget, so both centres are mapped to the form before
    // they are compared. Integer centres can be half a pixel off, which the tolerance of 1 allows
    // for.
    const int stripCentre = tabs->mapTo(form, tabs->rect().center()).x();
    QWidget* grid = form->vfaHeiHari(0);
    EXPECT_LE(std::abs(grid->mapTo(form, grid->rect().center()).x() - stripCentre), 1);

    // The next opening shows the tab shown last.
    form->ShowTab(1);
    QTest::mouseClick(form->cmdCancel(), Qt::LeftButton);
    QApplication::processEvents();
    // The menu is used directly here, because Struts() would switch to the first tab and hide the
    // remembered one.
    form = OpenByMenu<frmInpHeimenHari>("mnuDataHeiHari", kHeiHariTag);
    EXPECT_EQ(form->ShownGrid(), 1);
    EXPECT_EQ(count(QColor(255, 0, 0)), 1);
}

// All edits run through the editor as key presses, so the cell check, the tip and the cursor
// movement are tested together.
TEST_F(PlanStrutsTest, CellEditingAndItsMessages)
{
    OpenExample();
    frmInpHeimenHari* form = Struts();
    platform::FlexGrid& grid = *form->vfaHeiHari(0);
    common::GridCellEditor& editor = *form->Editor(0);

    // A typed digit replaces the text; Enter moves to the first input column of the next row.
    PlayGridKeys(editor, grid, 1, 1, {QStringLiteral("2"), int(Qt::Key_Return)});
    ExpectGridCells(grid, {"1,1=2.000", "1,2=2.000", "2,2=6.000"});
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_TRUE(form->cmdUpdate()->isEnabled());

    // Space opens the editor on the text; Esc puts it back and stays.
    PlayGridKeys(editor, grid, 2, 1, {int(Qt::Key_Space), QStringLiteral("9"), int(Qt::Key_Escape)});
    ExpectGridCells(grid, {"2,1=4.000"});
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);

    struct Case {
        const char* typed;
        int col;
        const char* message;
    };
    // The limit of 10.060 is the shaft length of the example. A spacing of 11 fails by itself,
    // whereas 9 passes the check of the cell and fails as a position, because the strut above
    // stands at 6 and 6 + 9 = 15.
    const Case cases[] = {
        {"0", 1, "数値の許容範囲を外れています。| V > 0 "},
        {"11", 1, "数値の許容範囲を外れています。| V ≦ 10.060"},
        {"9", 1, "位置が許容範囲を外れています。| Ｐ ≦ 10.060"},
        {"x", 1, "数値が入力されていません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        PlayGridKeys(editor, grid, 3, c.col, {QString::fromLatin1(c.typed), int(Qt::Key_Return)});
        EXPECT_EQ(TipText(form), QString::fromUtf8(c.message));
        EXPECT_EQ(grid.Row(), 3) << "a failed cell keeps the cursor";
        // Clears what the failed entry left, so that the next case starts from an empty row and a
        // hidden tip. The direct writes empty both cells whatever the key did to them.
        PlayGridKeys(editor, grid, 3, 1, {int(Qt::Key_Delete)});
        grid.SetTextMatrix(3, 1, QString());
        grid.SetTextMatrix(3, 2, QString());
        form->ErrorTip()->HideTip();
    }

    // Enter on the last row goes to its last column and stays there.
    PlayGridKeys(editor, grid, 8, 1, {QStringLiteral("1"), int(Qt::Key_Return)});
    EXPECT_EQ(grid.Row(), 8);
    EXPECT_EQ(grid.Col(), 2);
    PlayGridKeys(editor, grid, 8, 2, {int(Qt::Key_Space), int(Qt::Key_Return)});
    EXPECT_EQ(grid.Row(), 8);
    EXPECT_EQ(grid.Col(), 2);
}

// A gap between used rows is refused by the check of the whole form: row 2 is empty while row 3
// holds a spacing. The bad grid is on the tab that is not shown, so the form has to switch tabs
// before its tip can point at the cell.
TEST_F(PlanStrutsTest, FormCheckShowsTheBadGridOnItsTab)
{
    OpenExample();
    frmInpHeimenHari* form = Struts();
    form->vfaHeiHari(1)->SetTextMatrix(2, 1, QString());
    form->vfaHeiHari(1)->SetTextMatrix(3, 1, QStringLiteral("1.000"));
    // The cells were written directly and not through the editor, so the test itself runs the
    // form's step for a changed grid.
    form->GridAfterAction();
    EXPECT_EQ(form->ShownGrid(), 0);
    QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
    // OK closes the form when it stores, so a form that can still be found means that the data was
    // refused.
    EXPECT_NE(main->FindInputForm(kHeiHariTag), nullptr) << "refused";
    EXPECT_EQ(form->ShownGrid(), 1);
    EXPECT_EQ(TipText(form), QStringLiteral("数値が入力されていません。"));
    EXPECT_EQ(form->vfaHeiHari(1)->Row(), 2);
}

// Runs the dialog on a grid that already holds struts, then stores the result. Both lengths give
// the same spacing, since 10.001 / 4 is cut to 2.500.
TEST_F(PlanStrutsTest, EqualPlacement)
{
    struct Case {
        double length;
        const char* spacing;
        QStringList positions;
    };
    const Case cases[] = {
        {10, "2.500", {"2.500", "5.000", "7.500"}},
        {10.001, "2.500", {"2.500", "5.000", "7.500"}},
    };
    OpenExample();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // The length is kept both in the records and in the working values, and the two are set
        // alike here so that neither still holds the example's 10.06.
        project->records.data.Naga = c.length;
        project->values.ShaftLength = c.length;
        frmInpHeimenHari* form = Struts();
        frmHeiHariSpan dialog(*form, 0);
        // The second pass starts from 3 and not from the example's 2, because the first pass
        // stored its three struts.
        EXPECT_EQ(dialog.nmbKiribariSu()->Value(), project->records.data.TateKiriCount) << "starts at the rows in use";
        Type(dialog.nmbKiribariSu(), QStringLiteral("3"));
        // The reply has to be queued before the handler runs, because the handler asks its
        // question at once. Clearing prompts leaves just that question in the list compared below.
        answers = {common::kMsgOk};
        prompts.clear();
        dialog.cmdOK_Click();
        EXPECT_EQ(prompts, QStringList{QStringLiteral("既にデータが入力されています。|消去しますがよろしいですか。")});
        const platform::FlexGrid& grid = *form->vfaHeiHari(0);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(grid.TextMatrix(r, 1), QString::fromLatin1(c.spacing));
            EXPECT_EQ(grid.TextMatrix(r, 2), c.positions[r - 1]);
        }
        EXPECT_TRUE(form->cmdUpdate()->isEnabled());
        // Until this click the placed struts are in the grid alone, and it is OK that stores their
        // count.
        QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
        EXPECT_EQ(project->records.data.TateKiriCount, 3);
    }
}

// Covers the ways in which the dialog places nothing: a count that is too large, and a cancelled
// question about unstored initial data.
TEST_F(PlanStrutsTest, PlacementCountAndRefusals)
{
    OpenExample();
    frmInpHeimenHari* form = Struts();
    // Emptied cells give the later checks their meaning: text in cell 1,1 would show that struts
    // were placed after all.
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c)
            form->vfaHeiHari(0)->SetTextMatrix(r, c, QString());
    {
        frmHeiHariSpan dialog(*form, 0);
        EXPECT_EQ(dialog.nmbKiribariSu()->Value(), 1) << "an empty grid starts at 1";
        // The grid has eight data rows, so nine struts would not fit.
        Type(dialog.nmbKiribariSu(), QStringLiteral("9"));
        dialog.cmdOK_Click();
        EXPECT_EQ(dialog.result(), 0) << "9 struts are refused";
        EXPECT_EQ(form->vfaHeiHari(0)->TextMatrix(1, 1), QString());
    }
    // Pending initial data: ｷｬﾝｾﾙ of the question places nothing.
    auto* initial = OpenByMenu<frmInpShoki>("mnuDataShoki", kShokiTag);
    // The new length is typed but not stored, so the initial form holds a pending change when the
    // dialog needs the shaft length.
    Type(Child(initial, QStringLiteral("nmbKussakuCho")), QStringLiteral("12"));
    form = Struts();
    frmHeiHariSpan dialog(*form, 0);
    answers = {common::kMsgCancel};
    prompts.clear();
    dialog.cmdOK_Click();
    // value(0) gives an empty string when nothing was asked, so a question that fails to appear
    // shows up as a mismatch and not as an access past the end.
    EXPECT_EQ(prompts.value(0), QStringLiteral("設置計算に必要なデータが変更されています。 ||データを更新しますか？"));
    EXPECT_EQ(form->vfaHeiHari(0)->TextMatrix(1, 1), QString());
    EXPECT_EQ(project->values.ShaftLength, 10.06) << "nothing stored";
}

// For this type a single strut spacing takes the place of equal placement. The update button
// checks the value and leaves the form open, so the two refused values, 11 and 0.3, and the
// accepted 4.5 are typed into the same form.
TEST_F(PlanStrutsTest, ContinuousTypeShowsTheStrutSpacing)
{
    OpenExample("continuous_sheet_pile");
    frmInpHeimenHari* form = Struts();
    EXPECT_FALSE(form->cmdEqual()->isVisible());
    EXPECT_TRUE(Child<QWidget>(form, QStringLiteral("picRenzoku"))->isVisible());
    EXPECT_TRUE(Child<QLabel>(form, QStringLiteral("imgYaita"))->isVisible());
    Type(Child(form, QStringLiteral("nmbKiriSpn")), QStringLiteral("11"));
    QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
    EXPECT_TRUE(form->ErrorTip()->isVisible()) << "beyond 10 m";
    Type(Child(form, QStringLiteral("nmbKiriSpn")), QStringLiteral("0.3"));
    QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
    EXPECT_TRUE(form->ErrorTip()->isVisible()) << "below half a metre";
    Type(Child(form, QStringLiteral("nmbKiriSpn")), QStringLiteral("4.5"));
    QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
    EXPECT_EQ(project->records.data.KiriSpn, 4.5);
}

// Keeps the strut form open while the initial data changes underneath it. The new type takes
// effect when it is stored and not when its option is clicked.
TEST_F(PlanStrutsTest, ShapeChangeOfTheInitialDataSetsTheFormUpAgain)
{
    // The picture of the continuous type is that of the shaft's wall, whichever the wall is.
    const struct {
        const char* example;
        const char* shown;
        const char* hidden;
    } cases[] = {{"closed_sheet_pile", "imgYaita", "imgOyagui"}, {"closed_soldier_pile", "imgOyagui", "imgYaita"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        OpenExample(c.example);
        frmInpHeimenHari* struts = Struts();
        auto* initial = OpenByMenu<frmInpShoki>("mnuDataShoki", kShokiTag);
        QTest::mouseClick(Child<QRadioButton>(initial, QStringLiteral("optKasetsuType(1)")), Qt::LeftButton);
        // isVisibleTo asks whether the button would show if the form did, so the answer does not
        // depend on the state of the form's own window.
        EXPECT_TRUE(struts->cmdEqual()->isVisibleTo(struts)) << "nothing changes before the initial data is stored";
        QTest::mouseClick(initial->cmdUpdate(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(struts->cmdEqual()->isVisibleTo(struts));
        EXPECT_TRUE(Child<QWidget>(struts, QStringLiteral("picRenzoku"))->isVisibleTo(struts));
        EXPECT_TRUE(Child<QLabel>(struts, QString::fromLatin1(c.shown))->isVisibleTo(struts));
        EXPECT_FALSE(Child<QLabel>(struts, QString::fromLatin1(c.hidden))->isVisibleTo(struts));
        EXPECT_TRUE(struts->rect().contains(struts->cmdOK()->geometry())) << "the buttons in view";
        // Closes both forms, so that the next wall type is tested on forms set up from its own
        // example.
        main->CloseAllInputWindow(false);
    }
}

}  // namespace
}  // namespace pelmarin::testing
