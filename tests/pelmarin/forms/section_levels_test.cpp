/*
 * Tests the entry of the strut levels in section, and at the end the status hints of both the
 * level grid and the strut grids. Column 1 holds the depth below ground level and column 2 the
 * spacing from the level above, or from ground level in row 1. A typed spacing gives its depth,
 * and a typed depth gives its own spacing and that of the level below. A cell is checked when it
 * is entered, the whole form when it is stored, and storing sets the stage count on which the
 * corner strut form depends.
 */
#include "forms_fixture.h"

#include "common/ui/flex_grid_cells.h"
#include "common/ui/grid_cell_editor.h"
#include "pelmarin/forms/frm_inp_danmen_hari.h"
#include "pelmarin/forms/frm_inp_heimen_hari.h"
#include "pelmarin/forms/frm_inp_hiuchi.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/sketch_canvas.h"
#include "support/grid_typing.h"

#include <QHeaderView>

namespace pelmarin::testing {
namespace {

using suite_testing::ExpectGridCells;
using suite_testing::PlayGridKeys;

class SectionLevelsTest : public FormsFixture {
protected:
    frmInpDanmenHari* Levels() { return OpenByMenu<frmInpDanmenHari>("mnuDataDanHari", kDanHariTag); }
    // Returns an empty string while the tip is hidden, so a comparison with QString() asserts that
    // no error is showing.
    static QString TipText(const frmInpDanmenHari* form)
    {
        return form->ErrorTip()->isVisible() ? form->ErrorTip()->Text().replace(QLatin1Char('\n'), QLatin1Char('|'))
                                             : QString();
    }
    // Writes to all eight data rows directly, without the editor. A test that stores right
    // afterwards first calls GridAfterAction, so that the form takes note of the change.
    static void ClearGrid(frmInpDanmenHari* form)
    {
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 2; ++c)
                form->vfaDanHari()->SetTextMatrix(r, c, QString());
    }
};

// The caller decides whether empty text is an error: an unused row may be empty, a level in use
// may not. Text that is no number, such as abc, gets the same message as 0. The limit of 9999
// itself still passes.
TEST(SectionLevelCells, CellMessages)
{
    struct Case {
        const char* text;
        bool emptyAllowed;
        const char* message;
    };
    const Case cases[] = {
        {"", true, ""},
        {"", false, "数値が入力されていません。"},
        {"3.5", false, ""},
        {"9999", false, ""},
        {"10000", false, "数値の許容範囲を外れています。| V ≦ 9999"},
        {"0", false, "数値の許容範囲を外れています。| V > 0 "},
        {"abc", false, "数値の許容範囲を外れています。| V > 0 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmInpDanmenHari::CellErrorText(QString::fromLatin1(c.text), c.emptyAllowed),
                  QString::fromUtf8(c.message))
            << c.text;
}

// Follows typed values in both directions through the grid and on into the records.
TEST_F(SectionLevelsTest, SpacingsGiveDepths)
{
    OpenExample();
    frmInpDanmenHari* form = Levels();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("断面梁位置データの入力"));
    ExpectGridCells(*form->vfaDanHari(), {"1,1=1.500", "1,2=1.500", "2,1=4.500", "2,2=3.000"});
    ClearGrid(form);
    common::GridCellEditor& editor = *form->Editor();
    // Each depth is the depth above plus the typed spacing: 0 + 1.5 = 1.500, then 1.5 + 2.0 =
    // 3.500.
    PlayGridKeys(editor, *form->vfaDanHari(), 1, 2, {QStringLiteral("1.5"), int(Qt::Key_Return)});
    PlayGridKeys(editor, *form->vfaDanHari(), 2, 2, {QStringLiteral("2.0"), int(Qt::Key_Return)});
    ExpectGridCells(*form->vfaDanHari(), {"1,1=1.500", "1,2=1.500", "2,1=3.500", "2,2=2.000"});
    // A typed depth recomputes its own spacing and the one below.
    PlayGridKeys(editor, *form->vfaDanHari(), 1, 1, {QStringLiteral("2"), int(Qt::Key_Return)});
    ExpectGridCells(*form->vfaDanHari(), {"1,2=2.000", "2,1=3.500", "2,2=1.500"});
    QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
    // Levels are stored from index 1, so DanDepth[2] is the second level.
    EXPECT_EQ(project->records.data.DanCount, 2);
    EXPECT_EQ(project->records.data.DanDepth[2].Value(), 3.5);
}

// Two limits apply one after the other. The cell allows a depth up to the excavation depth of 8,
// while the form takes off the top clearance and allows 8 - 0.3 = 7.7.
TEST_F(SectionLevelsTest, ExcavationDepthPassesTheCellButNotTheFormWithATopClearance)
{
    OpenExample();  // 8 m deep, top clearance 0.3 m
    frmInpDanmenHari* form = Levels();
    common::GridCellEditor& editor = *form->Editor();
    PlayGridKeys(editor, *form->vfaDanHari(), 2, 1, {QStringLiteral("8"), int(Qt::Key_Return)});
    EXPECT_EQ(TipText(form), QString()) << "the cell accepts the excavation depth";
    PlayGridKeys(editor, *form->vfaDanHari(), 2, 1, {QStringLiteral("8.5"), int(Qt::Key_Return)});
    EXPECT_EQ(TipText(form), QStringLiteral("数値の許容範囲を外れています。| Vm≦ 8"));
    // The accepted value is typed once more after the failed 8.5, so that OK meets a cell that has
    // passed its own check and the refusal comes from the form's limit.
    PlayGridKeys(editor, *form->vfaDanHari(), 2, 1, {QStringLiteral("8"), int(Qt::Key_Return)});
    QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
    EXPECT_NE(main->FindInputForm(kDanHariTag), nullptr);
    EXPECT_EQ(TipText(form), QStringLiteral("掘削深さを超えています。| Hm≦ 7.700"));
    // The example's second depth is still in the records, which shows that a refused form leaves
    // them as they were.
    EXPECT_EQ(project->records.data.DanDepth[2].Value(), 4.5) << "nothing stored";
}

// Del on a depth leaves its spacing, so the form check counts the level and refuses its empty depth; a click
// on the row label first returns to the failed cell, a second one selects the row, and 削除(&D) takes the
// level out.
TEST_F(SectionLevelsTest, AnEmptiedLevelIsTakenOutByItsRow)
{
    // In the first case 95 is refused as a depth, yet its spacing of 95 - 4.5 = 90.5 is written
    // and outlives Del. In the second, emptying level 1 makes level 2 count from ground level, so
    // its spacing grows from 3.000 to 4.500. Level 2 then moves up when the row is deleted.
    const struct {
        const char* name;
        int row;
        // A string in the list is typed as text, and an int is pressed as a key.
        QList<QVariant> typed;  // before Del
        QStringList emptied;
        QStringList deleted;
        int stored;  // levels, the last at 4.5 m
    } cases[] = {
        {"typed past the excavation",
         3,
         {QStringLiteral("95"), int(Qt::Key_Return)},
         {"3,1=", "3,2=90.500", "2,2=3.000"},
         {"2,1=4.500", "2,2=3.000", "3,1=", "3,2="},
         2},
        {"between others",
         1,
         {},
         {"1,1=", "1,2=1.500", "2,1=4.500", "2,2=4.500"},
         {"1,1=4.500", "1,2=4.500", "2,1=", "2,2="},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenExample();  // levels at 1.5 and 4.5 m of 8 m
        frmInpDanmenHari* form = Levels();
        platform::FlexGrid& grid = *form->vfaDanHari();
        if (!c.typed.isEmpty())
            PlayGridKeys(*form->Editor(), grid, c.row, 1, c.typed);
        PlayGridKeys(*form->Editor(), grid, c.row, 1, {int(Qt::Key_Delete)});
        ExpectGridCells(grid, c.emptied);
        QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
        EXPECT_EQ(TipText(form), QStringLiteral("数値が入力されていません。"));
        QHeaderView* labels = grid.verticalHeader();
        // Header sections count from 0 and grid rows from 1. The offset of 4 pixels puts the click
        // inside the label and off its edge.
        const QPoint label(4, labels->sectionViewportPosition(c.row - 1) + 4);
        QTest::mouseClick(labels->viewport(), Qt::LeftButton, {}, label);
        QApplication::processEvents();
        EXPECT_EQ(common::SelectionOf(grid), (common::GridSelection{c.row, 1, c.row, 1})) << "back to the failed cell";
        QTest::mouseClick(labels->viewport(), Qt::LeftButton, {}, label);
        QApplication::processEvents();
        // The second click must select both columns of the row, because the delete command works
        // on this selection.
        const common::GridSelection row = common::SelectionOf(grid);
        EXPECT_EQ(row.Top(), c.row);
        EXPECT_EQ(row.Bottom(), c.row);
        EXPECT_EQ(row.Left(), 1);
        EXPECT_EQ(row.Right(), 2);
        main->Menu(QStringLiteral("mnuEditDelete"))->trigger();
        ExpectGridCells(grid, c.deleted);
        QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
        EXPECT_EQ(main->FindInputForm(kDanHariTag), nullptr);
        const ShaftDrawingData& data = project->records.data;
        // This one is an ASSERT because the next line reads the last level at that index, which
        // means nothing if the count is wrong.
        ASSERT_EQ(data.DanCount, c.stored);
        EXPECT_EQ(data.DanDepth[c.stored].Value(), 4.5);
    }
}

// The corner strut form is opened first, so that the test can watch it stay open with three stages
// and close with none.
TEST_F(SectionLevelsTest, StoringPublishesTheStageCount)
{
    OpenExample();
    auto* corners = OpenByMenu<frmInpHiuchi>("mnuDataHiuchiSize", kHiuchiTag);
    ASSERT_NE(corners, nullptr);
    frmInpDanmenHari* form = Levels();
    // The depth is written directly, so GridAfterAction has to run before the update button is
    // clicked. It then counts as a third level beside the two of the example.
    form->vfaDanHari()->SetTextMatrix(3, 1, QStringLiteral("6.000"));
    form->GridAfterAction();
    QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
    EXPECT_EQ(project->values.StageCount, 3);
    EXPECT_NE(main->FindInputForm(kHiuchiTag), nullptr);

    ClearGrid(form);
    form->GridAfterAction();
    QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
    // The events are run before the check that the corner strut form is gone, so that a close
    // still waiting in the queue takes effect.
    QApplication::processEvents();
    EXPECT_EQ(project->values.StageCount, 0);
    EXPECT_EQ(main->FindInputForm(kHiuchiTag), nullptr) << "no stages: no corner struts";
    EXPECT_FALSE(main->Menu(QStringLiteral("mnuDataHiuchi"))->isEnabled());
    EXPECT_FALSE(main->InputButton(kHiuchiTag)->isEnabled());
}

// A depth of 900 m lies far below the 8 m excavation, and the drawing has to hold such a level at
// the lower edge of the canvas.
TEST_F(SectionLevelsTest, SketchDrawsEachLevelAndKeepsDeepOnesOnTheCanvas)
{
    OpenExample();
    frmInpDanmenHari* form = Levels();
    form->vfaDanHari()->SetTextMatrix(3, 1, QStringLiteral("900.000"));
    form->DrawDanHari();
    const platform::SketchCanvas* c = form->drwDanHari();
    QList<platform::SketchPrimitive> levels;
    // The pen colour tells the outlines of the levels from the other rectangles in the sketch.
    // Three levels give six outlines, and indices 4 and 5 belong to the deep one.
    for (const platform::SketchPrimitive& p : c->Primitives())
        if (p.kind == platform::SketchPrimitive::Kind::Rect && p.pen == QColor(144, 0, 0))
            levels << p;
    ASSERT_EQ(levels.size(), 6) << "two outlines per level";
    // The middle of the outline, and not its lower side, stands at the canvas height, so half of
    // its thickness reaches past the edge.
    EXPECT_DOUBLE_EQ((levels[4].points[0].y() + levels[4].points[1].y()) / 2, c->HeightTwips());
}

}  // namespace
}  // namespace pelmarin::testing

namespace pelmarin::testing {
namespace {

class GridHintsTest : public FormsFixture {};

TEST_F(GridHintsTest, StatusHintFollowsTheCurrentCell)
{
    struct Case {
        const char* tag;
        int grid;  // the strut tab, or -1 for the level grid
        int row;
        int col;
        const char* hint;
    };
    // The hint depends on the column, and in the spacing column on the row as well. In the level
    // grid, row 1 is measured from ground level and row 3 from the level right above. The tag also
    // completes the name of the menu entry that opens the form.
    const Case cases[] = {
        {"HeiHari", 0, 1, 1, "左側梁との間隔を ｍ単位で入力して下さい。"},
        {"HeiHari", 1, 3, 2, "上端からの距離を ｍ単位で入力して下さい。"},
        {"DanHari", -1, 2, 1, "ＧＬからの深さを ｍ単位で入力して下さい。"},
        {"DanHari", -1, 1, 2, "ＧＬとの間隔を ｍ単位で入力して下さい。"},
        {"DanHari", -1, 3, 2, "直上の梁位置からの間隔を ｍ単位で入力して下さい。"},
    };
    OpenExample();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.row) + "," + std::to_string(c.col));
        main->Menu(QStringLiteral("mnuData") + QString::fromLatin1(c.tag))->trigger();
        platform::FlexGrid* grid = nullptr;
        // A grid of -1 skips this branch even if a strut form is found, and the lookup goes on to
        // the level form.
        if (auto* struts = dynamic_cast<frmInpHeimenHari*>(main->FindInputForm(kHeiHariTag)); struts && c.grid >= 0) {
            struts->ShowTab(c.grid);
            grid = struts->vfaHeiHari(c.grid);
        } else if (auto* levels = dynamic_cast<frmInpDanmenHari*>(main->FindInputForm(kDanHariTag))) {
            grid = levels->vfaDanHari();
        }
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
        // The model counts rows and columns from 0, the table above from 1. visualRect gives
        // viewport coordinates, so the click goes to the viewport and not to the grid itself.
        const QRect cell = grid->visualRect(grid->model()->index(c.row - 1, c.col - 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QApplication::processEvents();
        EXPECT_EQ(main->StatusText(), QString::fromUtf8(c.hint));
        // Closing the form means that the next case finds just the one it opens itself.
        main->CloseAllInputWindow(false);
    }
}

}  // namespace
}  // namespace pelmarin::testing
