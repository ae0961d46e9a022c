/*
 * Drives the main window and its input forms from menu item to stored record and back, through
 * typed text, clicks, the clipboard and queued prompt answers. OpenExample has to run first, since
 * OpenByMenu works on the window it builds. What is typed stays in a form until its OK or 更新 moves
 * it into project->shaft, and that record is what the tests compare, beside the grid texts.
 * Replies go into answers before the action that asks, and prompts then holds the questions that
 * were shown.
 */
#include "input_forms_fixture.h"

#include "common/core/grid_ops.h"
#include "common/ui/flex_grid_cells.h"
#include "drawing/ui/drawing_control.h"
#include "drawing/ui/frm_plot.h"
#include "halvren/app/plot_window_services.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/up_down.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QRadioButton>
#include <QTimer>

namespace halvren::testing {
namespace {

class FormsFlowTest : public InputFormsFixture {};

// Over the drawing the Data menu stays on: each item opens its input window in front of the drawing.
TEST_F(FormsFlowTest, TheDataMenuOpensTheInputWindowsOverTheDrawing)
{
    PlotWindowServices drawingWindow;
    frmMain& w = OpenExample(QStringLiteral("oval.hvd"), &drawingWindow);
    // Both plate items share kPlateTag, so they lead to the same window. The fourth row therefore
    // proves something only because 作図開始 has closed the window that the third row opened.
    const struct {
        const char* item;
        const QString& tag;
    } cases[] = {{"mnuDataShoki", kShokiTag},        {"mnuDataKaju", kKajuTag},   {"mnuDataPlateKind", kPlateTag},
                 {"mnuDataPlateSection", kPlateTag}, {"mnuDataShiho", kShihoTag}, {"mnuDataFukko", kFukkoTag}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // 作図開始 closes the input windows.
        QTimer::singleShot(0, &w, [&w] { w.Menu(QStringLiteral("mnuToolPlot"))->trigger(); });
        // qWaitFor runs the event loop, so the trigger queued just above fires inside this wait.
        // The condition is polled until the main plot shows, and a timeout ends the test here
        // instead of letting the later checks run without a drawing.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return drawingWindow.Window() && drawingWindow.Window()->drwMainPlot()->isVisible(); }));
        ASSERT_TRUE(w.State().drawingMode);
        EXPECT_TRUE(w.InputForms().empty());
        EXPECT_TRUE(w.Menu(QStringLiteral("mnuData"))->isEnabled());

        // The lambda holds c by reference, which works because the wait on the next line runs the
        // timer within the same turn of the loop.
        QTimer::singleShot(0, &w, [&w, &c] { w.Menu(QString::fromLatin1(c.item))->trigger(); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.FindInputForm(c.tag) && w.FindInputForm(c.tag)->isVisible(); }));
        common::InputFormBase* form = w.FindInputForm(c.tag);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        EXPECT_EQ(w.MdiArea()->activeSubWindow(), form->parentWidget());
        EXPECT_TRUE(w.State().drawingMode) << "the window fits over the drawing";

        // The same menu item switches drawing mode off again. The next turn needs that, because
        // its first trigger is expected to start a drawing, not end one.
        w.Menu(QStringLiteral("mnuToolPlot"))->trigger();  // 作図終了
        ASSERT_FALSE(w.State().drawingMode);
    }
}

// Enters values in three forms, saves, empties the records, reads the file again and compares both
// the record and the texts that the forms show. Blank boxes are part of the round trip: an empty
// ground height is stored as -999 and an empty surcharge as 0, and each has to come back as an
// empty box.
TEST_F(FormsFlowTest, EveryFormSavesAndReopensWhatWasEntered)
{
    frmMain& w = OpenExample();
    // Read up front, because the file is opened again after ResetProjectRecords has run.
    const QString path = project->CurrentFilePath;

    auto* initial = OpenByMenu<frmInpShoki>("mnuDataShoki", kShokiTag);
    Type(Child<QLineEdit>(initial, QStringLiteral("txtTitle")), QStringLiteral("試験工事　第２立坑"));
    Type(Child(initial, QStringLiteral("nmbKisoCon")), QStringLiteral("0.25"));
    Type(Child(initial, QStringLiteral("nmbGLHeight")), QString());
    // The button with index 1 is stored as KsIsKd 2, as checked below.
    QTest::mouseClick(Child<QRadioButton>(initial, QStringLiteral("optKisoIshi1")), Qt::LeftButton);
    QTest::mouseClick(initial->cmdOK(), Qt::LeftButton);
    // A form that is gone means OK accepted its values. The streamed text is evaluated only on
    // failure, when the form is still open and its tip tells which check refused.
    ASSERT_EQ(w.FindInputForm(kShokiTag), nullptr) << initial->ErrorTip()->Text().toStdString();

    auto* loads = OpenByMenu<frmInpKaju>("mnuDataKaju", kKajuTag);
    Type(Child(loads, QStringLiteral("nmbGamma")), QStringLiteral("17.5"));
    Type(Child(loads, QStringLiteral("nmbJosai")), QString());
    Type(Child(loads, QStringLiteral("nmbSuiGm")), QStringLiteral("9.5"));
    QTest::mouseClick(loads->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(w.FindInputForm(kKajuTag), nullptr) << loads->ErrorTip()->Text().toStdString();

    auto* bracing = OpenByMenu<frmInpShiho>("mnuDataShiho", kShihoTag);
    platform::FlexGrid* grid = bracing->vfaShiho();
    const QString depth = QStringLiteral("5.000");
    // The depth goes in through the form's own cell check instead of through keys: row 2, column 1
    // takes "5.000", GridAfterAction follows, and OK then stores it as Depth[2] = 5.0.
    bracing->CheckCells(2, 1, -1, -1, &depth);
    bracing->GridAfterAction();
    QTest::mouseClick(bracing->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(w.FindInputForm(kShihoTag), nullptr) << bracing->ErrorTip()->Text().toStdString();
    (void)grid;

    // This has to be a copy. project->shaft is reset and filled again below, so a reference would
    // compare the reloaded record with itself.
    const ShaftInputData entered = project->shaft;
    EXPECT_EQ(entered.TITL, QStringLiteral("試験工事　第２立坑"));
    EXPECT_EQ(entered.GLHig, -999);
    EXPECT_EQ(entered.KsIsKd, 2);
    EXPECT_EQ(entered.JosiW, 0);
    EXPECT_EQ(entered.Depth[2].Value(), 5.0);
    ASSERT_TRUE(w.FileSave());
    w.CloseAllInputWindow(false);
    // Emptying the records first makes sure that the values compared below come from the file and
    // are not left over in memory.
    project->ResetProjectRecords();
    ASSERT_TRUE(w.OpenDataFile(path, false));
    w.CloseAllInputWindow(false);
    const ShaftInputData& reopened = project->shaft;
    EXPECT_EQ(reopened.TITL, entered.TITL);
    EXPECT_EQ(reopened.KsCnT, 0.25);
    EXPECT_EQ(reopened.GLHig, entered.GLHig);
    EXPECT_EQ(reopened.KsIsKd, entered.KsIsKd);
    EXPECT_EQ(reopened.Gamma, entered.Gamma);
    EXPECT_EQ(reopened.JosiW, entered.JosiW);
    EXPECT_EQ(reopened.SuiGm, entered.SuiGm);
    EXPECT_EQ(reopened.LevelCount, entered.LevelCount);
    // Levels count from 1, in the record as in the grid rows.
    for (int i = 1; i <= entered.LevelCount; ++i) {
        EXPECT_EQ(reopened.Depth[i].Value(), entered.Depth[i].Value()) << i;
        EXPECT_EQ(reopened.HR[i].H, entered.HR[i].H) << i;
        EXPECT_EQ(reopened.KR[i].H, entered.KR[i].H) << i;
    }
    EXPECT_EQ(reopened.TB.H, entered.TB.H);
    EXPECT_EQ(reopened.HKBzKd, entered.HKBzKd);

    // The forms show it again as it was typed.
    initial = OpenByMenu<frmInpShoki>("mnuDataShoki", kShokiTag);
    EXPECT_EQ(Child<QLineEdit>(initial, QStringLiteral("txtTitle"))->text(), QStringLiteral("試験工事　第２立坑"));
    // The number box formats what it loads, so the typed 0.25 returns with three decimals.
    EXPECT_EQ(Child(initial, QStringLiteral("nmbKisoCon"))->text(), QStringLiteral("0.250"));
    EXPECT_EQ(Child(initial, QStringLiteral("nmbGLHeight"))->text(), QString());
    EXPECT_FALSE(initial->cmdUpdate()->isEnabled());
    loads = OpenByMenu<frmInpKaju>("mnuDataKaju", kKajuTag);
    EXPECT_EQ(Child(loads, QStringLiteral("nmbJosai"))->text(), QString()) << "a surcharge of 0 shows empty";
    EXPECT_EQ(Child(loads, QStringLiteral("nmbSuiGm"))->text(), QStringLiteral("9.5"));
    bracing = OpenByMenu<frmInpShiho>("mnuDataShiho", kShihoTag);
    EXPECT_EQ(bracing->vfaShiho()->TextMatrix(2, 1), QStringLiteral("5.000"));
    // Column 2 is the spacing to the level above. The third level lies at 9.350, and with the
    // second moved to 5.000 the spacing is 9.350 - 5.000 = 4.350.
    EXPECT_EQ(bracing->vfaShiho()->TextMatrix(3, 2), QStringLiteral("4.350"));
    EXPECT_FALSE(project->IsDataModified());
}

// A spacing depends on its own depth and on the one above, so pasting rows 1 and 2 also changes
// the spacing of row 3, which was not pasted.
TEST_F(FormsFlowTest, PastedDepthsRecomputeSpacingsOneRowPastTheBlock)
{
    frmMain& w = OpenExample();
    auto* form = OpenByMenu<frmInpShiho>("mnuDataShiho", kShihoTag);
    platform::FlexGrid* grid = form->vfaShiho();
    // EditPaste names no target, so the grid is given the focus before the pastes.
    grid->setFocus();
    QApplication::processEvents();
    struct Case {
        QString clip;
        QStringList spacings;  // rows 1 to 3
        QString tip;
    };
    // The third depth stays at 9.350. Pasting 3 and 6 gives 3 - 0 = 3.000, 6 - 3 = 3.000 and 9.350
    // - 6 = 3.350. Pasting 1 and 9.4 gives 1.000, 8.400 and 9.350 - 9.4 = -0.050, which breaks the
    // rule that a spacing is above 0, so the message appears although the failing row lies outside
    // the block.
    const QList<Case> cases = {
        {QStringLiteral("3\r\n6\r\n"),
         {QStringLiteral("3.000"), QStringLiteral("3.000"), QStringLiteral("3.350")},
         QString()},
        {QStringLiteral("1\r\n9.4\r\n"),
         {QStringLiteral("1.000"), QStringLiteral("8.400"), QStringLiteral("-0.050")},
         QStringLiteral("数値の許容範囲を外れています。\n V ＞ 0 ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip.toStdString());
        form->ErrorTip()->HideTip();
        // One selected cell is enough as the start: the two clipboard lines fill rows 1 and 2 from
        // there.
        grid->Select(1, 1, 1, 1);
        QApplication::clipboard()->setText(c.clip);
        w.EditPaste();
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(grid->TextMatrix(r, 2), c.spacings[r - 1]) << r;
        // A hidden tip counts as an empty string, so one comparison covers both the silent case
        // and the message.
        EXPECT_EQ(form->ErrorTip()->isVisible() ? form->ErrorTip()->Text() : QString(), c.tip);
        EXPECT_TRUE(form->cmdUpdate()->isEnabled());
    }
}

TEST_F(FormsFlowTest, MemberSelectionLeavesTheRecordAsItWas)
{
    frmMain& w = OpenExample();
    auto* form = OpenByMenu<frmInpShiho>("mnuDataShiho", kShihoTag);
    platform::FlexGrid* grid = form->vfaShiho();
    // A full copy, compared as a whole after the calculation, so a change left behind in a
    // compared field fails the test.
    const ShaftInputData before = project->shaft;
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuEditCalcShiho"))->isVisible()) << "offered while the form is active";

    answers << common::kMsgCancel;
    form->cmdAutoCalc_Click();
    // value(0) yields an empty string when no prompt came, so a missing question shows up as a
    // failed comparison, not as an index out of range.
    EXPECT_EQ(prompts.value(0), QStringLiteral("既にデータが入力されています。|消去しますがよろしいですか。"));
    EXPECT_EQ(grid->TextMatrix(1, 4), QStringLiteral("H-300")) << "Cancel clears nothing";

    prompts.clear();
    answers << common::kMsgOk;
    w.Menu(QStringLiteral("mnuEditCalcShiho"))->trigger();
    // Exactly one prompt means that only the question about clearing was asked; a member that
    // could not be decided would add a second one.
    EXPECT_EQ(prompts.size(), 1) << prompts.join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(project->shaft, before) << "the record is only lent to the calculation";
    for (int r = 1; r <= 3; ++r) {
        EXPECT_TRUE(grid->TextMatrix(r, 3).startsWith(QStringLiteral("H-"))) << r;
        EXPECT_TRUE(grid->TextMatrix(r, 4).startsWith(QStringLiteral("H-"))) << r;
    }
    EXPECT_FALSE(form->findChild<QComboBox*>(QStringLiteral("cboTateBuzai"))->currentText().isEmpty());
    // Grid depths count from the top of the liner plate while the excavation depth counts from
    // ground level, so the top space is subtracted before the two are compared. The check applies
    // only without the concrete support.
    if (!project->shaft.ConSjF) {
        EXPECT_LT(grid->TextMatrix(3, 1).toDouble(), project->current.CurrentDepth - project->current.CurrentTopSpace)
            << "the lowest level rises until its member's underside meets the excavation bottom";
    }
    EXPECT_FALSE(form->findChild<QLabel*>(QStringLiteral("etbCalcMessage"))->isVisible());
    EXPECT_TRUE(form->cmdUpdate()->isEnabled()) << "the chosen members wait for 更新";

    // A pending invalid edit of the initial data stops the command at that form.
    auto* initial = OpenByMenu<frmInpShoki>("mnuDataShoki", kShokiTag);
    Type(Child(initial, QStringLiteral("nmbDepth")), QStringLiteral("40"));
    prompts.clear();
    answers << common::kMsgYes;
    // Remembered after the successful run, to show that the refused one leaves the grid alone. The
    // Yes queued above asks for the update, which then fails because 40 lies outside the depth
    // range of 1 to 30.
    const QString lowest = grid->TextMatrix(3, 1);
    form->cmdAutoCalc_Click();
    EXPECT_EQ(prompts.value(0),
              QStringLiteral("プレート計算に必要なデータが変更されています。 ||データを更新しますか？"));
    EXPECT_TRUE(initial->ErrorTip()->isVisible());
    EXPECT_EQ(grid->TextMatrix(3, 1), lowest);
}

// Loads that no lease section carries: the members that no list entry satisfies stay empty and are named in
// the message; the others are chosen.
TEST_F(FormsFlowTest, MembersThatNoListSatisfiesAreNamedAndLeftEmpty)
{
    frmMain& w = OpenExample();
    auto* loads = OpenByMenu<frmInpKaju>("mnuDataKaju", kKajuTag);
    // 50 is the upper end of what the form accepts for this box, so the load is as heavy as it can
    // be while OK still stores it.
    Type(Child(loads, QStringLiteral("nmbGamma")), QStringLiteral("50"));
    Type(Child(loads, QStringLiteral("nmbDoatuK")), QStringLiteral("1"));
    Type(Child(loads, QStringLiteral("nmbJosai")), QStringLiteral("100"));
    QTest::mouseClick(loads->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(w.FindInputForm(kKajuTag), nullptr) << loads->ErrorTip()->Text().toStdString();

    auto* form = OpenByMenu<frmInpShiho>("mnuDataShiho", kShihoTag);
    platform::FlexGrid* grid = form->vfaShiho();
    auto* beam = form->findChild<QComboBox*>(QStringLiteral("cboTateBuzai"));
    const ShaftInputData before = project->shaft;
    // Two replies are queued, one for the question about clearing and one for the message that
    // names the undecided members.
    answers << common::kMsgOk << common::kMsgOk;
    form->cmdAutoCalc_Click();
    ASSERT_EQ(prompts.size(), 2) << prompts.join(QStringLiteral(" / ")).toStdString();
    const QString head = QStringLiteral("決定できない個所が有りました。|");
    ASSERT_TRUE(prompts[1].startsWith(head)) << prompts[1].toStdString();
    const QStringList named = prompts[1].mid(head.size()).split(QStringLiteral("、"));
    EXPECT_EQ(project->shaft, before);

    // Every member named is empty, every other one is chosen, and the order is the form's.
    QStringList empty;
    // The expected list is rebuilt from the empty cells in the order of the message: the vertical
    // beam first, then for each level the wale before the strut. An empty strut on level 2, for
    // example, gives "2段目 切梁".
    if (beam->currentText().isEmpty())
        empty << QStringLiteral("縦梁");
    for (int r = 1; r <= before.LevelCount; ++r)
        for (const auto& [col, what] : {std::pair{3, "腹起し"}, std::pair{4, "切梁"}}) {
            if (grid->TextMatrix(r, col).isEmpty())
                empty << QStringLiteral("%1段目 %2").arg(r).arg(QString::fromUtf8(what));
            else
                EXPECT_TRUE(grid->TextMatrix(r, col).startsWith(QStringLiteral("H-"))) << r << " " << col;
        }
    EXPECT_EQ(named, empty);
    EXPECT_FALSE(empty.isEmpty());
    // The total is one beam plus two members a level, which makes 7 with three levels. Fewer empty
    // ones than that proves that some were chosen.
    EXPECT_LT(empty.size(), 1 + 2 * before.LevelCount) << "the members that pass are still chosen";

    // Storing with empty members is refused at the first of them.
    form->cmdUpdate_Click();
    EXPECT_TRUE(form->ErrorTip()->isVisible());
}

}  // namespace
}  // namespace halvren::testing
