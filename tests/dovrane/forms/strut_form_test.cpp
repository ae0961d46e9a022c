/*
 * Drives the strut position window through menus, keys, clicks, paste and save, and compares the
 * grid, the sketch, the error tip and the stored rows. The grid holds a position, the interval
 * from the stage above and an over-excavation for up to eight stages; position and interval follow
 * each other. Open, or the same two assignments made in a test, must come first, because the
 * helpers work on the shared form and grid pointers. The excavation depth, 6.5 m in the example,
 * is the limit behind many of the expected refusals.
 */
#include "forms_fixture.h"
#include "support/grid_typing.h"

#include "common/ui/grid_cell_editor.h"
#include "dovrane/data/input_tables.h"
#include "dovrane/data/result_tables.h"
#include "dovrane/forms/frm_inp_kiribari.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/sketch_canvas.h"

#include <QClipboard>
#include <QMdiArea>
#include <QRadioButton>

namespace dovrane::testing {
namespace {

// StrutTops tells the strut boxes from other rectangles by this fill, so it has to match what the
// window draws or no strut is found.
const QColor kStrutColour(192, 0, 0);

// Rows and columns are given as the grid counts them, with row 0 as the heading and column 0 as
// the stage number. Stage 1 thus has its position in cell 1,1, its interval in 1,2 and its
// over-excavation in 1,3.
class StrutFormTest : public FormsFixture {
protected:
    // Gives the grid the focus so that keys arrive there from the start. A window that does not
    // open is recorded as a failure here, but the caller still has to assert on the result before
    // it uses grid.
    frmInpKiribari* Open()
    {
        form = OpenByMenu<frmInpKiribari>(kKiribariTag);
        EXPECT_NE(form, nullptr);
        if (form) {
            grid = form->vfaKiribari();
            grid->setFocus();
            QApplication::processEvents();
        }
        return form;
    }
    QList<StrutPositionRow> Stored()
    {
        QStringList notes;
        return ReadStrutPositions(project->Db(), notes);
    }
    // The list mixes texts to type with Qt keys to press, which is why it holds QVariants. Keys go
    // through the form's own cell editor, so cursor moves and checks happen as they do for a user.
    void Play(int row, int col, const QList<QVariant>& keys)
    {
        suite_testing::PlayGridKeys(*form->CellEditor(), *grid, row, col, keys);
    }
    // Text left in a hidden tip does not count, so an empty string means that no error is showing.
    QString Tip() const { return form->ErrorTip()->isVisible() ? form->ErrorTip()->Text() : QString(); }
    // The items count data cells from 0, while row and col include the headings, hence the minus
    // one.
    bool Red(int row, int col) const { return grid->item(row - 1, col - 1)->foreground().color() == QColor(255, 0, 0); }
    // The tops of the strut boxes of the sketch, in twips.
    QList<double> StrutTops() const
    {
        QList<double> tops;
        for (const platform::SketchPrimitive& p : form->picKiribari()->Primitives())
            if (p.kind == platform::SketchPrimitive::Kind::Rect && p.fill == kStrutColour)
                tops << p.points[0].y();
        return tops;
    }
    // Height that stands for the whole excavation depth. A strut is expected at 250 + position /
    // depth * SketchDepth(), so at 6.5 m the stage at 3.8 lies about 58 % of the way down.
    double SketchDepth() const { return 0.9 * 0.85 * form->picKiribari()->HeightTwips(); }

    frmInpKiribari* form = nullptr;
    platform::FlexGrid* grid = nullptr;
};

TEST_F(StrutFormTest, OpensThroughItsMenuWithTheStoredStagesAndTheirSketch)
{
    OpenExample();
    // Open is bypassed here because it sets the focus itself and would hide a window that fails to
    // do so.
    form = OpenByMenu<frmInpKiribari>(kKiribariTag);
    ASSERT_NE(form, nullptr);
    grid = form->vfaKiribari();
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == grid; }))
        << "keys reach the current cell at once";
    EXPECT_EQ(form->windowTitle(), QStringLiteral("切梁位置の入力"));
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuDataKiribari"))->isChecked());
    EXPECT_EQ(grid->TextMatrix(0, 0), QStringLiteral("段"));
    EXPECT_EQ(grid->TextMatrix(0, 1).trimmed(), QStringLiteral("切梁位置(m)"));
    EXPECT_EQ(grid->TextMatrix(0, 3).trimmed(), QStringLiteral("余掘深さ(m)"));
    EXPECT_EQ(grid->Rows(), 9) << "eight stages, no ninth";
    // The first interval counts from ground level, the second is 3.800 - 1.000 = 2.800. Unused
    // stages stay blank rather than showing zeros.
    suite_testing::ExpectGridCells(
        *grid, {"1,1=1.000", "1,2=1.000", "1,3=0.500", "2,1=3.800", "2,2=2.800", "2,3=0.500", "3,1=", "3,3="});
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_FALSE(form->cmdUpdate()->isEnabled());
    EXPECT_EQ(main->StatusText(), QStringLiteral("GLからの深さを ｍ単位で入力して下さい。"));
    EXPECT_FALSE(form->picKiribari()->isEnabled());
    // The example digs 6.5 m.
    const QList<double> tops = StrutTops();
    ASSERT_EQ(tops.size(), 2);
    EXPECT_DOUBLE_EQ(tops[0], 250 + 1.0 / 6.5 * SketchDepth());
    EXPECT_DOUBLE_EQ(tops[1], 250 + 3.8 / 6.5 * SketchDepth());
    // The index counts four columns a row, stage number included, so row 2, column 3 gives 11.
    EXPECT_EQ(form->faIndex(2, 3), 2 * 4 + 3);

    // The menu item again: the open window comes up with its item checked and the keys at its cell.
    main->Menu(QStringLiteral("mnuDataKiribari"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuDataKiribari"))->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), grid);

    // A single click opens the editor on the clicked cell with its whole text selected.
    const QRect cell = grid->visualRect(grid->model()->index(2 - 1, 1 - 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // The editor need not be open yet when the click returns, so its state is waited for.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->CellEditor()->Editing(); }));
    EXPECT_EQ(form->CellEditor()->EditRow(), 2);
    EXPECT_EQ(form->CellEditor()->TextEditor()->selectedText().trimmed(), QStringLiteral("3.800"));
    QTest::keyClick(form->CellEditor()->TextEditor(), Qt::Key_Escape);
}

// Tab leaves the grid for the buttons and Shift+Tab comes back, as in the other grids; the window brought
// up again still gives its keys to the grid.
TEST_F(StrutFormTest, TabLeavesTheGridForTheButtons)
{
    OpenExample();
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->cmdOK()) << "Tab reaches OK";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    // From the grid itself Shift+Tab must lead out as well, not just move between cells.
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), grid);
    // Another window takes the focus first, so the return through the menu starts with the focus
    // really gone.
    main->Menu(QStringLiteral("mnuDataShoki"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->isAncestorOf(QApplication::focusWidget()); }));
    main->Menu(QStringLiteral("mnuDataKiribari"))->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == grid; }));
}

TEST_F(StrutFormTest, KeyScripts)
{
    OpenExample();
    ASSERT_NE(Open(), nullptr);
    // The end cell is where the cursor rests after the last key, cells lists the texts to compare,
    // and changed says whether Update has become available.
    struct Case {
        const char* what;
        int row, col;
        QList<QVariant> keys;
        int endRow, endCol;
        QStringList cells;
        QString tip;
        bool changed;
    };
    const QString notPositive = QStringLiteral("数値の許容範囲を外れています。\n V ＞ 0 ");
    // Stage 1 lies at 1.000, so typing 5 as position 2 gives the interval 4.000, and typing 2 as
    // interval 2 gives position 3.000. Enter skips from position to over-excavation, then to the
    // next stage; on row 8 it stays. A refused value remains in its cell and holds the cursor, but
    // a position equal to the one above sends it to the zero interval. Change is judged by text:
    // 0.500 over 0.500 is none, 1 over 1.000 is one.
    const QList<Case> cases = {
        {"a stage below the bottom",
         2,
         1,
         {QStringLiteral("7"), Qt::Key_Return},
         2,
         1,
         {"2,1=7.000", "2,2=6.000"},
         QStringLiteral("数値の許容範囲を外れています。\n Vm≦ 6.5"),
         true},
        {"a typed digit replaces the text; Enter passes the interval",
         2,
         1,
         {QStringLiteral("5"), Qt::Key_Return},
         2,
         3,
         {"2,1=5.000", "2,2=4.000"},
         {},
         true},
        {"Enter from the over-excavation goes to the next stage",
         1,
         3,
         {QStringLiteral("0.6"), Qt::Key_Return},
         2,
         1,
         {"1,3=0.600"},
         {},
         true},
        {"an interval moves its position",
         2,
         2,
         {QStringLiteral("2"), Qt::Key_Return},
         2,
         3,
         {"2,1=3.000", "2,2=2.000"},
         {},
         true},
        {"the space bar keeps the text", 1, 1, {QStringLiteral(" "), Qt::Key_Return}, 1, 3, {"1,1=1.000"}, {}, false},
        {"Esc restores the text and flags nothing",
         2,
         1,
         {QStringLiteral("5"), Qt::Key_Escape},
         2,
         1,
         {"2,1=3.800"},
         {},
         false},
        {"a stage at the depth of the one above holds the cursor on the interval",
         2,
         1,
         {QStringLiteral("1"), Qt::Key_Down},
         2,
         2,
         {"2,1=1.000", "2,2=0.000"},
         notPositive,
         true},
        {"beyond the excavation depth, then Down stays",
         3,
         1,
         {QStringLiteral("7"), Qt::Key_Down},
         3,
         1,
         {"3,1=7.000"},
         QStringLiteral("数値の許容範囲を外れています。\n Vm≦ 6.5"),
         true},
        {"text",
         3,
         3,
         {QStringLiteral("a"), Qt::Key_Return},
         3,
         3,
         {"3,3=a"},
         QStringLiteral("数値を入力して下さい。"),
         true},
        {"Enter on the last stage's over-excavation stays",
         8,
         3,
         {QStringLiteral("0.5"), Qt::Key_Return},
         8,
         3,
         {},
         {},
         true},
        {"the cell's own text typed again flags nothing",
         1,
         3,
         {QStringLiteral("0.500"), Qt::Key_Return},
         2,
         1,
         {},
         {},
         false},
        {"the same value in another form is a change",
         1,
         1,
         {QStringLiteral("1"), Qt::Key_Return},
         1,
         3,
         {"1,1=1.000"},
         {},
         true},
        {"Right at the end of the text moves right", 1, 1, {QStringLiteral("2"), Qt::Key_Right}, 1, 2, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tip, the pending error and the change flag would carry over from the case before and
        // distort the next result, so they are cleared first.
        form->ErrorTip()->HideTip();
        form->CellEditor()->ClearErrorPending();
        form->SetPending(false);
        Play(c.row, c.col, c.keys);
        EXPECT_FALSE(form->CellEditor()->Editing());
        EXPECT_EQ(grid->Row(), c.endRow);
        EXPECT_EQ(grid->Col(), c.endCol);
        suite_testing::ExpectGridCells(*grid, c.cells);
        EXPECT_EQ(Tip(), c.tip);
        EXPECT_EQ(form->cmdUpdate()->isEnabled(), c.changed);
        // Back to the example's stages.
        for (int r = 1; r <= 8; ++r)
            for (int col = 1; col <= 3; ++col)
                grid->SetTextMatrix(r, col, QString());
        const char* stages[2][3] = {{"1.000", "1.000", "0.500"}, {"3.800", "2.800", "0.500"}};
        for (int r = 1; r <= 2; ++r)
            for (int col = 1; col <= 3; ++col)
                grid->SetTextMatrix(r, col, QString::fromLatin1(stages[r - 1][col - 1]));
        // Colours are refreshed last, since they have to reflect the restored texts and not those
        // of the case.
        form->SetCellColor();
    }
}

TEST_F(StrutFormTest, FullCheckOnOkAndStoreOfTheStagesInUse)
{
    OpenExample();
    // The result table stands for a finished calculation; whether it survives tells if a store
    // counted as a change.
    CreateResultTable1(project->Db());
    ASSERT_NE(Open(), nullptr);
    // Called directly, because the button is disabled while nothing has changed.
    form->cmdUpdate_Click();
    EXPECT_TRUE(project->Db().HasTable(QStringLiteral("計算結果１"))) << "storing unchanged stages keeps the results";

    for (int r = 1; r <= 2; ++r)
        for (int col = 1; col <= 3; ++col)
            grid->SetTextMatrix(r, col, QString());
    // Setting texts from code bypasses the key handling, so the form is told afterwards that the
    // grid has changed.
    form->GridAfterAction();
    Press(form->cmdOK());
    EXPECT_TRUE(IsOpen(kKiribariTag));
    EXPECT_EQ(Tip(), QStringLiteral("支保工タイプに切梁が\n入力されていません。"));

    // Enter carries the typing along: 1.5 and 0.5 fill stage 1, 4 and 0.5 stage 2, 6.2 and 0.5
    // stage 3, with the interval column skipped.
    Play(1, 1,
         {QStringLiteral("1.5"), Qt::Key_Return, QStringLiteral("0.5"), Qt::Key_Return, QStringLiteral("4"),
          Qt::Key_Return, QStringLiteral("0.5"), Qt::Key_Return, QStringLiteral("6.2"), Qt::Key_Return,
          QStringLiteral("0.5"), Qt::Key_Return});
    // 6.2 + 0.5 = 6.7 passes the 6.5 m bottom although neither number does so alone. The error is
    // placed on the over-excavation, not on the position.
    Press(form->cmdOK());
    EXPECT_TRUE(IsOpen(kKiribariTag));
    EXPECT_EQ(Tip(), QStringLiteral("掘削深さを超えてしまいます。\n 掘削深 =6.5"));
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_TRUE(Red(3, 3));

    // 6.2 + 0.3 = 6.5 reaches the bottom exactly, which is allowed.
    Play(3, 3, {QStringLiteral("0.3"), Qt::Key_Return});
    Press(form->cmdOK());
    ASSERT_FALSE(IsOpen(kKiribariTag)) << Tip().toStdString();
    const QList<StrutPositionRow> rows = Stored();
    ASSERT_EQ(rows.size(), 3) << "exactly the stages in use";
    EXPECT_EQ(rows[0].Depth, 1.5);
    EXPECT_EQ(rows[1].Depth, 4.0);
    EXPECT_EQ(rows[2].Depth, 6.2);
    EXPECT_EQ(rows[2].Space, 0.3);
    EXPECT_FALSE(project->Db().HasTable(QStringLiteral("計算結果１"))) << "a stored change deletes the results";
    EXPECT_TRUE(project->flags[kAreaKiribari]);
}

TEST_F(StrutFormTest, ANewExcavationDepthRecoloursTheGridAndMovesTheStruts)
{
    OpenExample();
    ASSERT_NE(Open(), nullptr);
    common::InputFormBase* structure = OpenByMenu<common::InputFormBase>(kKouzoTag);
    ASSERT_NE(structure, nullptr);
    // The strut window stays open meanwhile, so the depth stored by the other window has to reach
    // its colours and sketch without reopening.
    Type(Child<platform::NumberBox>(structure, QStringLiteral("nmbDepth")), QStringLiteral("3.5"));
    Press(structure->cmdOK());
    ASSERT_FALSE(IsOpen(kKouzoTag));
    EXPECT_DOUBLE_EQ(project->values.ExcavationDepth, 3.5);
    EXPECT_TRUE(Red(2, 1)) << "3.800 lies below the new bottom";
    EXPECT_FALSE(Red(1, 1));
    // The sketch now scales by 3.5 m, which moves strut 1 from 1.0 / 6.5 to 1.0 / 3.5 of the
    // height. The strut below the new bottom is still drawn.
    const QList<double> tops = StrutTops();
    ASSERT_EQ(tops.size(), 2);
    EXPECT_DOUBLE_EQ(tops[0], 250 + 1.0 / 3.5 * SketchDepth());
    // The stages themselves were not edited, yet they are checked against the new depth and
    // refused.
    form->cmdUpdate_Click();
    EXPECT_EQ(Tip(), QStringLiteral("掘削深さを超えています。\n Vm≦ 3.5"));
}

TEST_F(StrutFormTest, TheInitialConditionsCloseTheWindow)
{
    // optDKind2 closes the strut window but leaves its menu item usable, optDtype1 closes it and
    // locks the item, and optDkijun1 does neither.
    const struct {
        const char* option;
        bool closed;
        bool menuEnabled;
    } cases[] = {{"optDKind2", true, true}, {"optDtype1", true, false}, {"optDkijun1", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        OpenExample();
        ASSERT_NE(Open(), nullptr);
        auto* initial = OpenByMenu<common::InputFormBase>(kShokiTag);
        ASSERT_NE(initial, nullptr);
        QTest::mouseClick(Child<QRadioButton>(initial, QString::fromLatin1(c.option)), Qt::LeftButton);
        Press(initial->cmdUpdate());
        EXPECT_EQ(!IsOpen(kKiribariTag), c.closed);
        EXPECT_EQ(main->Menu(QStringLiteral("mnuDataKiribari"))->isEnabled(), c.menuEnabled);
        main->CloseAllInputWindow(false);
        main.reset();
    }
}

TEST_F(StrutFormTest, SaveCommitsTheWindowAndTheStagesComeBackAfterReopening)
{
    OpenExample();
    ASSERT_NE(Open(), nullptr);
    // Stage 2 sits right on the 6.5 m bottom and stage 3 at 7 lies below it, which gives the save
    // something to refuse.
    Play(2, 1, {QStringLiteral("6.5"), Qt::Key_Return});
    Play(3, 1, {QStringLiteral("7")});
    Play(3, 3, {QStringLiteral("0.5"), Qt::Key_Return});
    EXPECT_FALSE(main->FileSave()) << "an invalid pending stage stops the save";
    EXPECT_TRUE(IsOpen(kKiribariTag));
    EXPECT_FALSE(Tip().isEmpty());

    for (int col = 1; col <= 3; ++col)
        grid->SetTextMatrix(3, col, QString());
    // 5.8 + 0.7 = 6.5 just fits, and the interval becomes 5.8 - 1.0 = 4.8, as expected again after
    // reopening.
    Play(2, 1, {QStringLiteral("5.8"), Qt::Key_Return, QStringLiteral("0.7"), Qt::Key_Return});
    // No button of the strut window is pressed before this, so the save itself has to store the
    // edited stages.
    ASSERT_TRUE(main->FileSave()) << Tip().toStdString();
    const QString path = project->FilePath();
    main->CloseAllInputWindow(false);
    ASSERT_TRUE(main->OpenDataFile(path, false));
    ASSERT_NE(Open(), nullptr);
    suite_testing::ExpectGridCells(*grid, {"1,1=1.000", "2,1=5.800", "2,2=4.800", "2,3=0.700", "3,1=", "3,3="});
}

// 888: the pre-calculation check loads the window hidden, records the failure without a tip and then opens it
// with the tip at the failing cell; Shift+Ctrl OK stores the stages unchecked.
TEST_F(StrutFormTest, HiddenCheckBeforeTheCalculationAndUncheckedOk)
{
    OpenExample();
    // The over-excavation of 0.0 in stage 2 appears as an empty cell, and that is what makes the
    // check fail.
    WriteStrutPositions(project->Db(), {{1.0, 0.5}, {3.8, 0.0}});
    CalculateFailingHiddenIn(kKiribariTag);
    form = dynamic_cast<frmInpKiribari*>(main->FindInputForm(kKiribariTag));
    ASSERT_NE(form, nullptr);
    grid = form->vfaKiribari();
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->ErrorTip()->isVisible(); }));
    EXPECT_EQ(form->ErrorTip()->Text(), QStringLiteral("数値が入力されていません。")) << "a stored 0 shows as a blank";
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 3);

    // 9 lies below the 6.5 m bottom, so an ordinary OK would refuse it; being stored shows that
    // the held keys skip the check.
    Play(3, 1, {QStringLiteral("9"), Qt::Key_Return});
    heldKeys = Qt::ShiftModifier | Qt::ControlModifier;
    Press(form->cmdOK());
    heldKeys = Qt::NoModifier;
    EXPECT_FALSE(IsOpen(kKiribariTag));
    const QList<StrutPositionRow> rows = Stored();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].Space, 0.0) << "the zero shown as a blank is stored as 0 again";
    EXPECT_EQ(rows[2].Depth, 9.0);
    // Stages 2 and 3 both look blank in this column, but stage 3 was never given a value and is
    // stored as null, while stage 2 keeps its 0.
    EXPECT_EQ(rows[2].Space, std::nullopt);
}

// A file with more stages than the window holds says so when the window opens.
TEST_F(StrutFormTest, MoreStagesThanTheGridHoldsAreNamed)
{
    OpenExample();
    QList<StrutPositionRow> rows;
    // The depths run from 0.5 to 4.5 m, all above the bottom, so the number of stages is what gets
    // reported. Row 8 shows 8 * 0.5 = 4.000 and the ninth has no row.
    for (int i = 1; i <= 9; ++i)
        rows.append({0.5 * i, 0.25});
    WriteStrutPositions(project->Db(), rows);
    // Cleared just before opening, so the count below covers this window's prompts alone.
    prompts.clear();
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0],
              QStringLiteral("切梁位置データが8段を超えています。|9段目以降は表示されず、保存すると削除されます。"));
    EXPECT_EQ(grid->TextMatrix(8, 1), QStringLiteral("4.000"));
}

// Pasted stages are checked as a block; their intervals follow the positions and the sketch shows them.
TEST_F(StrutFormTest, PastedStagesAreCheckedAndDrawn)
{
    OpenExample();
    ASSERT_NE(Open(), nullptr);
    // Carriage returns part the rows and tabs the columns. The middle field is empty, so the
    // intervals have to be worked out: 2 from ground level and 5 - 2 = 3.
    QApplication::clipboard()->setText(QStringLiteral("2\t\t0.5\r5\t\t0.4\r"));
    grid->Select(1, 1, 1, 1);
    grid->setFocus();
    main->EditPaste();
    QApplication::processEvents();
    suite_testing::ExpectGridCells(*grid, {"1,1=2.000", "1,2=2.000", "2,1=5.000", "2,2=3.000", "2,3=0.400"});
    EXPECT_TRUE(form->cmdUpdate()->isEnabled());
    EXPECT_EQ(StrutTops().size(), 2);
    EXPECT_DOUBLE_EQ(StrutTops()[1], 250 + 5 / 6.5 * SketchDepth());
    form->cmdUpdate_Click();
    EXPECT_FALSE(form->ErrorTip()->isVisible()) << Tip().toStdString();
    // The carriage return that ends the text must not add an empty third stage.
    EXPECT_EQ(Stored().size(), 2);
    EXPECT_EQ(Stored()[1].Space, 0.4);
}

// Minimising the window clears the status text; restoring it shows the current column's hint again.
TEST_F(StrutFormTest, MinimisedWindowClearsItsHint)
{
    OpenExample();
    ASSERT_NE(Open(), nullptr);
    // The interval column has a hint of its own, so seeing it after the restore shows that the
    // current column is consulted, not the first one.
    grid->Select(2, 2, 2, 2);
    auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(window, nullptr);
    window->showMinimized();
    QApplication::processEvents();
    EXPECT_EQ(main->StatusText(), QString());
    window->showNormal();
    // Activates the window explicitly, so the hint does not hang on showNormal alone making it the
    // current one.
    main->MdiArea()->setActiveSubWindow(window);
    QApplication::processEvents();
    EXPECT_EQ(main->StatusText(), QStringLiteral("直上の切梁位置からの間隔を ｍ単位で入力して下さい。"));
}

}  // namespace
}  // namespace dovrane::testing
