/*
 * Drives the drawing window frmPlot with mouse, keys, menus and dialogs, and compares the part
 * positions, the zoom, the scroll and the status text afterwards. A part's position is held twice,
 * in host->positions and as the origin of its segment in the plot, and a move must change both.
 * Three kinds of coordinates meet here: millimetres on the sheet, page units at 20 to the
 * millimetre with y running down, and pixels of the view. A double click picks a part up, it
 * follows the mouse with no button held, and Esc drops the drag. Position changes are stored in
 * the host, while a drag that was given up leaves no trace there.
 */
#include "drawing/ui/frm_zahyo_daialog.h"
#include "drawing/ui/plot_fixture.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/window_services.h"

#include "common/qstring_print.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <vector>

namespace drawing::testing {
namespace {

using FrmPlot = PlotFixture;

// The commands depend on the window being shown: they come on with it and have to go back when it
// is unloaded.
TEST_F(FrmPlot, ShowsTheWholePageWithTheCommandsOfDrawingMode)
{
    EXPECT_TRUE(Control().isVisible());
    EXPECT_NEAR(Control().Zoom(), Control().Mapping().WholePageZoom(), 1e-9);
    EXPECT_EQ(Control().Settings().leftMargin, 20);
    EXPECT_EQ(Control().Settings().areaHeight, 277);
    // The control got the focus: the drawing commands show; the profile's printer setup is off meanwhile, the
    // Data menu stays on.
    EXPECT_TRUE(main->MainButton(QStringLiteral("ZoomIn"))->isVisible());
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuFileDXF"))->isEnabled());
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuEditCopy"))->isEnabled());
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuFilePrint"))->isEnabled());
    EXPECT_FALSE(main->Menu(QStringLiteral("mnuFilePrinterSetup"))->isEnabled());
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuData"))->isEnabled());
    EXPECT_TRUE(main->zoomBoxAction->isVisible());
    // Unloading turns the drawing commands off and the printer setup on again; the Data menu is
    // not touched by this profile.
    window->Unload();
    window = nullptr;
    EXPECT_FALSE(main->MainButton(QStringLiteral("ZoomIn"))->isVisible());
    EXPECT_FALSE(main->zoomBoxAction->isVisible());
    EXPECT_FALSE(main->Menu(QStringLiteral("mnuFileDXF"))->isEnabled());
    EXPECT_FALSE(main->Menu(QStringLiteral("mnuFilePrint"))->isEnabled());
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuFilePrinterSetup"))->isEnabled());
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuData"))->isEnabled());
}

// What is snapped is the reference point, not the origin, so a part with a shift may come to rest
// with its origin off the 10 mm grid.
TEST_F(FrmPlot, GridSnapPutsTheReferencePointOnTheGrid)
{
    struct Case {
        int kind;
        double startX;
        double dx;
        double expectedX;
    };
    // Part 3 has ShiftX 37: a drop at 51.2 stores 53 (reference point 90). Part 2 has none: 55 gives
    // 60 and 45 gives 40, halves to even.
    const std::vector<Case> cases = {{3, 40, 11.2, 53}, {2, 40, 15, 60}, {2, 40, 5, 40}};
    SetGrid(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The start goes into both copies of the position, so that they agree before the drag.
        host->positions[c.kind].XOgn = c.startX;
        host->plot.SetSegOrign(c.kind, c.startX, host->positions[c.kind].YOgn);
        // Part 3 moves its reference point from 40 + 37 = 77 to 88.2, which snaps to 90, and the
        // origin stored is 90 - 37 = 53. Where the part is grabbed does not enter the result.
        Drag(c.kind, c.kind == 3 ? 37 : 10, 5, c.dx, 0);
        EXPECT_DOUBLE_EQ(host->positions[c.kind].XOgn, c.expectedX);
        EXPECT_DOUBLE_EQ(host->positions[c.kind].YOgn, 100);
    }
    // Without the grid the drop is kept as it is.
    SetGrid(false);
    // Part 2 stands at 40 after the last case, so the drop gives 40 + 5.25 and 100 - 3.5.
    Drag(2, 10, 5, 5.25, -3.5);
    EXPECT_DOUBLE_EQ(host->positions[2].XOgn, 45.25);
    EXPECT_DOUBLE_EQ(host->positions[2].YOgn, 96.5);
    EXPECT_EQ(host->plot.Segment(2).OriginX, 45.25);
    EXPECT_GT(host->modified, 0);
}

// Of the movement by 30 and 8 mm only the 30 mm along x are kept; y stays at 100.
TEST_F(FrmPlot, ShiftHoldsADragToOneAxis)
{
    SetGrid(false);
    Drag(2, 10, 5, 30, 8, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(host->positions[2].XOgn, 130);
    EXPECT_DOUBLE_EQ(host->positions[2].YOgn, 100);
}

TEST_F(FrmPlot, TheBandFollowsTheMouseAndShowsTheReferencePoint)
{
    // Grabbed exactly at its reference point, so the band's reference must equal the mouse
    // position.
    const QPointF grab = PageOf(3, 37, 0);
    Down(grab);
    Up(grab);
    DoubleClick(grab);
    ASSERT_EQ(window->DraggedPart(), 3);
    // Box 1 belongs to part 3, as box 0 belongs to part 2; the box is marked while its part is
    // dragged.
    EXPECT_TRUE(window->chkPart(1)->property("marked").toBool());
    Move(grab + QPointF(200, -100));
    ASSERT_TRUE(Control().Band());
    EXPECT_EQ(Control().Band()->reference, grab + QPointF(200, -100));
    // Reference point (40 + 37, 100 + 0) moved by (10, 5) mm.
    EXPECT_EQ(Status(), QStringLiteral("基準点の座標  Ｘ＝87 , Ｙ＝105"));
    // An arrow key takes the band away; the drag goes on and the next move shows it again.
    QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&Control(), &arrow);
    EXPECT_FALSE(Control().Band());
    EXPECT_EQ(window->DraggedPart(), 3);
    Move(grab + QPointF(200, -100));
    EXPECT_TRUE(Control().Band());
    // Esc ends the drag without moving the part.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The position is stored on a drop only, so ending the drag leaves the host's 40 as it was.
    QApplication::sendEvent(&Control(), &esc);
    EXPECT_EQ(window->DraggedPart(), 0);
    EXPECT_FALSE(Control().Band());
    EXPECT_FALSE(window->chkPart(1)->property("marked").toBool());
    EXPECT_DOUBLE_EQ(host->positions[3].XOgn, 40);
    EXPECT_EQ(Status(), QString());
}

// Stepping the zoom goes along fixed stages, while ZoomSpecify takes a percentage or one of two
// special values.
TEST_F(FrmPlot, ZoomSequencesAndZoomSpecifyBounds)
{
    ASSERT_TRUE(window->ZoomSpecify(100));
    std::vector<double> out;
    // Six steps lead from 100 down to 10; the seventh shows that the zoom stays at the lowest
    // stage.
    for (int i = 0; i < 7; ++i) {
        window->ZoomInOut(-1);
        out.push_back(Control().Zoom());
    }
    EXPECT_EQ(out, (std::vector<double>{80, 60, 40, 30, 20, 10, 10}));
    ASSERT_TRUE(window->ZoomSpecify(100));
    std::vector<double> in;
    for (int i = 0; i < 3; ++i) {
        window->ZoomInOut(1);
        in.push_back(Control().Zoom());
    }
    EXPECT_EQ(in, (std::vector<double>{130, 170, 220}));
    EXPECT_EQ(main->zoomBox->currentText(), QStringLiteral("220%"));

    struct Case {
        int value;
        bool accepted;
    };
    // Percentages from 1 to 600 are accepted. 888887 lies next to a special value but is none, so
    // it is refused like any number that is too large.
    for (const Case c :
         std::vector<Case>{{0, false}, {601, false}, {-5, false}, {888887, false}, {600, true}, {1, true}}) {
        const double before = Control().Zoom();
        EXPECT_EQ(window->ZoomSpecify(c.value), c.accepted) << c.value;
        // A refused value must leave the zoom as it was.
        EXPECT_EQ(Control().Zoom(), c.accepted ? c.value : before) << c.value;
    }
    // 888888 fits the page's width into the view and 999999 the whole page.
    ASSERT_TRUE(window->ZoomSpecify(888888));
    EXPECT_NEAR(Control().Zoom(), Control().Mapping().PageWidthZoom(), 1e-9);
    ASSERT_TRUE(window->ZoomSpecify(999999));
    EXPECT_NEAR(Control().Zoom(), Control().Mapping().WholePageZoom(), 1e-9);

    // PageUp and PageDown step the zoom and end a zoom range being chosen.
    window->ZoomStart();
    QKeyEvent pageUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    // The fitted zoom depends on the size of the view and need not be one of the stages, so the
    // expected value is worked out from it.
    const double fitted = Control().Zoom();
    QApplication::sendEvent(&Control(), &pageUp);
    EXPECT_EQ(Control().Zoom(), ZoomStepIn(fitted));
    EXPECT_EQ(window->ZoomRangeState(), 0);
}

// The first argument of RedrawPlot rebuilds the picture, the second resets the view to the whole
// page, and the third asks for colour.
TEST_F(FrmPlot, RedrawKeepsTheViewUnlessTheAreaIsGivenAndFollowsTheGridMenu)
{
    ASSERT_TRUE(window->ZoomSpecify(200));
    Control().SetScroll(QPointF(3000, 2000));
    // Read back from the control instead of reusing the values above, since the control may have
    // limited them.
    const QPointF scroll = Control().Scroll();
    SetGrid(false);
    // With the grid menu off, the rebuilt picture gets a grid spacing of 0.
    window->RedrawPlot(true, false, true);
    EXPECT_EQ(Control().Zoom(), 200);
    EXPECT_EQ(Control().Scroll(), scroll);
    EXPECT_EQ(Control().Settings().gridX, 0);
    EXPECT_EQ(Control().Settings().gridY, 0);
    SetGrid(true);
    window->RedrawPlot(true, false, false);
    EXPECT_EQ(Control().Settings().gridX, 10);
    EXPECT_FALSE(Control().Settings().colour);
    // Only the view: back to the whole page, the picture as it was.
    window->RedrawPlot(false, true, true);
    // The colour asked for has no effect as long as the picture is not rebuilt, so it is still the
    // black one of the call before.
    EXPECT_NEAR(Control().Zoom(), Control().Mapping().WholePageZoom(), 1e-9);
    EXPECT_FALSE(Control().Settings().colour);
    window->RedrawPlot(true, true, true);
    EXPECT_TRUE(Control().Settings().colour);
}

// The state goes to 2 once the first point is set and back to 0 when the second one ends the mode.
// Menu item, button and status text have to follow it.
TEST_F(FrmPlot, ZoomRangeTakesTwoClicksAndFillsTheView)
{
    window->ZoomStart();
    EXPECT_EQ(Status(), QStringLiteral("拡大：1点目を指定"));
    EXPECT_TRUE(main->MainButton(QStringLiteral("ZoomRange"))->isChecked());
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuViewZoomRange"))->isChecked());
    // Opposite corners of part 2, which is 40 mm wide and 20 mm high. Being twice as wide as high,
    // it is expected to meet the view's width before its height.
    const QPointF a = PageOf(2, 0, 20);
    const QPointF b = PageOf(2, 40, 0);
    Move(a);
    EXPECT_TRUE(Status().startsWith(QStringLiteral("拡大：１点目を指定   ﾏｳｽｶｰｿﾙ位置座標  Ｘ＝")));
    Down(a);
    EXPECT_EQ(window->ZoomRangeState(), 2);
    EXPECT_EQ(Status(), QStringLiteral("拡大：２点目を指定"));
    Move(b);
    ASSERT_TRUE(Control().ZoomRectangle());
    Down(b);
    EXPECT_EQ(window->ZoomRangeState(), 0);
    EXPECT_FALSE(Control().ZoomRectangle());
    EXPECT_FALSE(main->MainButton(QStringLiteral("ZoomRange"))->isChecked());
    // The 40 mm wide part now spans the view's width.
    const double width = Control().Mapping().PageToPixel(b).x() - Control().Mapping().PageToPixel(a).x();
    EXPECT_NEAR(width, Control().viewport()->width(), 2.0);
    // Starting again while choosing ends the mode.
    window->ZoomStart();
    window->ZoomStart();
    EXPECT_EQ(window->ZoomRangeState(), 0);
}

TEST_F(FrmPlot, TakingHoldOfAScrollBarEndsTheZoomRangeAndTheDrag)
{
    // Zoomed in so that the page is larger than the view and there is something to scroll.
    ASSERT_TRUE(window->ZoomSpecify(200));
    window->ZoomStart();
    QScrollBar* bar = Control().horizontalScrollBar();
    const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The press goes to the scroll bar itself and not to the view, so the window has to watch the
    // bar to notice it.
    QApplication::sendEvent(bar, &press);
    EXPECT_EQ(window->ZoomRangeState(), 0);
    EXPECT_FALSE(main->MainButton(QStringLiteral("ZoomRange"))->isChecked());
}

TEST_F(FrmPlot, MoveModePansAZoomedViewOnly)
{
    // Given in page units, so it still names the same spot after the zoom has changed.
    const QPointF p = PageOf(2, 10, 5);
    Down(p);
    EXPECT_FALSE(window->MoveMode());  // the whole page is shown
    Up(p);
    // Now the page no longer fits the view, and a plain left press starts panning.
    ASSERT_TRUE(window->ZoomSpecify(200));
    Down(p);
    EXPECT_TRUE(window->MoveMode());
    EXPECT_TRUE(Control().MousePanning());
    EXPECT_EQ(Status(), QStringLiteral("マウスの左ボタンを押したまま移動して下さい。"));
    // Sent with the left button held, as a real drag would be.
    Move(p, {}, Qt::LeftButton);
    EXPECT_EQ(Status(), QString());  // no readout during move mode
    Up(p);
    EXPECT_FALSE(window->MoveMode());
    EXPECT_FALSE(Control().MousePanning());
    // Shift never starts it.
    Down(p, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(window->MoveMode());
}

// Sends the events to the view itself, so the whole way from the mouse to the scroll position is
// covered.
TEST_F(FrmPlot, ALeftDragOnAZoomedViewPansIt)
{
    ASSERT_TRUE(window->ZoomSpecify(200));
    QWidget* view = Control().viewport();
    // Taken after the zoom, which may itself have moved the view.
    const QPointF start = Control().Scroll();
    const QPointF from(400, 300);
    const QPointF to(300, 250);
    QMouseEvent press(QEvent::MouseButtonPress, from, view->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    // A move has no button of its own. The held left button is named in the second argument, and
    // without it this would be no drag.
    QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    // The page follows the mouse: 100 pixels left and 50 up scroll right and down by as much.
    EXPECT_EQ(Control().Scroll(), start + ViewMapping::PixelToWindow(QPointF(100, 50)));
    QMouseEvent release(QEvent::MouseButtonRelease, to, view->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(view, &release);
    EXPECT_FALSE(window->MoveMode());
}

TEST_F(FrmPlot, ReadoutShowsSheetCoordinatesAndDisappearsOutsideTheArea)
{
    const DeviceMapping& m = host->plot.Mapping();
    struct Case {
        QPointF sheet;
        QString status;
    };
    // The corners of the 390 by 277 mm area still belong to it. Two millimetres beyond any of its
    // sides the readout is cleared.
    const std::vector<Case> cases = {
        {{0, 0}, QStringLiteral("ﾏｳｽｶｰｿﾙ位置座標  Ｘ＝0 , Ｙ＝0")},
        {{123, 45}, QStringLiteral("ﾏｳｽｶｰｿﾙ位置座標  Ｘ＝123 , Ｙ＝45")},
        {{390, 277}, QStringLiteral("ﾏｳｽｶｰｿﾙ位置座標  Ｘ＝390 , Ｙ＝277")},
        {{-2, 40}, QString()},
        {{40, -2}, QString()},
        {{392, 40}, QString()},
        {{40, 279}, QString()},
    };
    for (const Case& c : cases) {
        Move(QPointF(m.DeviceX(c.sheet.x(), 0), m.DeviceY(c.sheet.y(), 0)));
        EXPECT_EQ(Status(), c.status) << c.sheet.x() << "," << c.sheet.y();
    }
}

// Mouse events on the control's window itself, as the user makes them.
void SendMouse(QWidget* target, QEvent::Type type, QPointF pixel, Qt::MouseButton button)
{
    // A release names the button let go but counts no button as held any more; for a press or a
    // double click the button is held.
    QMouseEvent event(type, pixel, target->mapToGlobal(pixel), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The four events Qt sends for a real double click. The click at the start matters, since it also
// lifts the block that follows a drop.
void UserDoubleClick(QWidget* target, QPointF pixel)
{
    SendMouse(target, QEvent::MouseButtonPress, pixel, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, pixel, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonDblClick, pixel, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, pixel, Qt::LeftButton);
}

TEST_F(FrmPlot, APartIsPickedExactlyWhereItIsDrawnWhenTheMarginsDiffer)
{
    // Top margin 15, bottom 5: a mapping through the bottom margin would put the box 10 mm higher.
    ASSERT_NE(host->sheet.topMargin, host->sheet.paperHeight - host->sheet.areaHeight - host->sheet.topMargin);
    ASSERT_TRUE(window->ZoomSpecify(100));
    // Brings the point 20 mm to the left of the part and 20 mm above its box to the corner of the
    // view. PageToWindow counts from the current scroll, so that is added again.
    Control().SetScroll(Control().Mapping().PageToWindow(PageOf(2, -20, 40)) + Control().Scroll());
    QWidget* view = Control().viewport();
    const ViewMapping& m = Control().Mapping();
    const QPointF above = m.PageToPixel(PageOf(2, 20, 25));  // 5 mm above the drawn box
    // With a box lying 10 mm too high, from 10 to 30 instead of 0 to 20, this click at 25 would
    // pick the part.
    UserDoubleClick(view, above);
    EXPECT_EQ(window->DraggedPart(), 0);
    const QPointF inside = m.PageToPixel(PageOf(2, 20, 18));
    // A point outside the view could not be clicked by a user, and the check after it would mean
    // nothing.
    ASSERT_TRUE(QRectF(view->rect()).contains(inside));
    UserDoubleClick(view, inside);
    EXPECT_EQ(window->DraggedPart(), 2);
}

// Undo exchanges the current position with the one kept, so there is one step back and the same
// call leads forward again.
TEST_F(FrmPlot, UndoSwapsSoASecondUndoRedoes)
{
    SetGrid(true);
    // There is nothing to undo before the first move.
    EXPECT_FALSE(main->Menu(QStringLiteral("mnuEditUndo"))->isEnabled());
    // Part 2 starts at 100, 100, and both 120 and 110 lie on the grid, so the snap changes
    // nothing.
    Drag(2, 10, 5, 20, 10);
    ASSERT_DOUBLE_EQ(host->positions[2].XOgn, 120);
    ASSERT_DOUBLE_EQ(host->positions[2].YOgn, 110);
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuEditUndo"))->isEnabled());
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuPopupUndo"))->isEnabled());
    window->PlotDragMoveUndo();
    EXPECT_DOUBLE_EQ(host->positions[2].XOgn, 100);
    EXPECT_DOUBLE_EQ(host->plot.Segment(2).OriginY, 100);
    // The first undo kept the position it replaced, and this call brings that one back.
    window->PlotDragMoveUndo();
    EXPECT_DOUBLE_EQ(host->positions[2].XOgn, 120);
    EXPECT_DOUBLE_EQ(host->positions[2].YOgn, 110);
    EXPECT_DOUBLE_EQ(host->plot.Segment(2).OriginX, 120);
}

// Only the moved part may be put back. Restoring all positions as they were before the drag would
// also show part 3 again, though it was hidden after it.
TEST_F(FrmPlot, UndoAfterABoxToggleMovesOnlyThePartThatWasMoved)
{
    SetGrid(false);
    Drag(2, 10, 5, 20, 0);
    window->chkPart(1)->click();  // hides part 3
    ASSERT_FALSE(host->positions[3].flg);
    window->PlotDragMoveUndo();
    EXPECT_DOUBLE_EQ(host->positions[2].XOgn, 100);
    EXPECT_DOUBLE_EQ(host->positions[3].XOgn, 40);
    EXPECT_DOUBLE_EQ(host->plot.Segment(3).OriginX, 40);
    EXPECT_FALSE(host->positions[3].flg);
}

// A part is dropped by a double click too, and without the block the end of that double click
// would pick the part up again at once.
TEST_F(FrmPlot, ADoubleClickRightAfterADropPicksNothingUntilAClickOrTwoSeconds)
{
    SetGrid(false);
    Drag(2, 10, 5, 10, 0);
    const QPointF p = PageOf(2, 10, 5);
    DoubleClick(p);  // the second half of the dropping double click
    EXPECT_EQ(window->DraggedPart(), 0);
    // Keeps handling events while it waits, just beyond the two seconds the block lasts.
    platform::WaitWithEvents(2.1);
    DoubleClick(p);
    EXPECT_EQ(window->DraggedPart(), 2);
    // Ends the drag just begun, so that the next one starts with no part held.
    window->AllModeOff(true);
    // A click while not dragging lifts the block at once.
    Drag(2, 10, 5, 10, 0);
    DoubleClick(p);
    EXPECT_EQ(window->DraggedPart(), 0);
    Down(p);
    Up(p);
    DoubleClick(p);
    EXPECT_EQ(window->DraggedPart(), 2);
}

// A box is usable only if the project has the part, whatever the stored positions say. A click on
// a usable box changes the host's position, the segment and the modified count together.
TEST_F(FrmPlot, PartBoxesFollowTheProjectAndToggleParts)
{
    QCheckBox* deck = window->chkPart(2);
    EXPECT_EQ(deck->text(), QStringLiteral("覆工平面"));
    EXPECT_FALSE(deck->isEnabled());
    EXPECT_FALSE(deck->isChecked());  // shown in the positions, but the project has no deck plan
    EXPECT_TRUE(window->chkPart(0)->isChecked());
    const int before = host->modified;
    window->chkPart(0)->click();
    EXPECT_FALSE(window->chkPart(0)->isChecked());
    EXPECT_FALSE(host->positions[2].flg);
    EXPECT_FALSE(host->plot.Segment(2).IsVisible());
    // One click counts as one change.
    EXPECT_EQ(host->modified, before + 1);
    // A hidden part can no longer be picked.
    const QPointF p = PageOf(2, 10, 5);
    // The full sequence of a double click, so a missing first click cannot be why nothing is
    // picked.
    Down(p);
    Up(p);
    DoubleClick(p);
    EXPECT_EQ(window->DraggedPart(), 0);
    window->chkPart(0)->click();
    EXPECT_TRUE(host->plot.Segment(2).IsVisible());
}

// The dialog deals in reference points while the host stores origins, so the part's shift is added
// when it opens and taken off when it closes.
TEST_F(FrmPlot, CoordinateDialogRefusesBadTextAndStoresAGoodPosition)
{
    SetGrid(false);
    struct Step {
        QString x;
        QString tip;  // "" = accepted
    };
    // 391 and -1 lie just outside the area's width of 390. The last step is the one accepted, and
    // it closes the dialog.
    const std::vector<Step> steps = {
        {QStringLiteral("nan"), QStringLiteral("数値が正しくありません。")},
        {QStringLiteral("inf"), QStringLiteral("数値が正しくありません。")},
        {QStringLiteral("391"), QStringLiteral("数値の許容範囲を外れています。| 0 ≦ V ≦ 390 ")},
        {QStringLiteral("-1"), QStringLiteral("数値の許容範囲を外れています。| 0 ≦ V ≦ 390 ")},
        {QString(), QStringLiteral("数値が入力されていません。")},
        {QStringLiteral("200"), QString()},
    };
    QString caption;
    QStringList initial;
    QStringList tips;
    bool stayedOpen = true;
    // The right click below returns only when the modal dialog is closed, so the steps are queued
    // beforehand and run in the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmZahyoDaialog*>(QApplication::activeModalWidget());
        // Without a dialog the steps are skipped and the checks after the click fail, instead of a
        // null pointer being used.
        if (!dialog) {
            stayedOpen = false;
            return;
        }
        caption = dialog->windowTitle();
        EXPECT_GE(dialog->width(), platform::CaptionWidth(caption)) << "the caption is not cut";
        // Part 3 has its origin at 40 and a shift of 37, so the dialog opens with 77.
        initial << dialog->nmbZahyoX()->text() << dialog->nmbZahyoY()->text();
        for (const Step& s : steps) {
            dialog->nmbZahyoX()->setText(s.x);
            dialog->cmdOK_Click();
            if (!s.tip.isEmpty()) {
                // A tip that is not visible is recorded as empty and so cannot match the expected
                // text.
                tips << (dialog->ErrorTipBox1()->isVisible() ? dialog->ErrorTipBox1()->Text() : QString());
                stayedOpen = stayedOpen && dialog->isVisible();
            }
        }
    });
    const QPointF p = PageOf(3, 37, 0);
    Down(p, Qt::RightButton);
    EXPECT_EQ(caption, QStringLiteral("平面図 基準点座標"));
    EXPECT_EQ(initial, (QStringList{QStringLiteral("77"), QStringLiteral("100")}));
    // Six steps, of which one is accepted without a tip.
    ASSERT_EQ(tips.size(), 5);
    // The bar in the expected texts stands for a line break, which is how the tip box holds them.
    for (int i = 0; i < tips.size(); ++i)
        EXPECT_EQ(tips[i], QString(steps[static_cast<std::size_t>(i)].tip).replace(QLatin1Char('|'), QLatin1Char('\n')))
            << i;
    EXPECT_TRUE(stayedOpen);
    // Reference point x 200: origin 200 - 37.
    EXPECT_DOUBLE_EQ(host->positions[3].XOgn, 163);
    EXPECT_DOUBLE_EQ(host->positions[3].YOgn, 100);
    EXPECT_DOUBLE_EQ(host->plot.Segment(3).OriginX, 163);
    EXPECT_TRUE(window->UndoAvailable());
    window->PlotDragMoveUndo();
    EXPECT_DOUBLE_EQ(host->positions[3].XOgn, 40);
    // The part chosen for the dialog must not stay selected after it.
    EXPECT_EQ(window->SelectPartNumber(), 0);
}

TEST_F(FrmPlot, CoordinateDialogCancelAndRightClicksOutsidePartsChangeNothing)
{
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<frmZahyoDaialog*>(QApplication::activeModalWidget())) {
            // A valid value, so only the cancel can be what keeps it from being stored.
            dialog->nmbZahyoX()->setText(QStringLiteral("300"));
            dialog->reject();
        }
    });
    Down(PageOf(3, 37, 0), Qt::RightButton);
    EXPECT_DOUBLE_EQ(host->positions[3].XOgn, 40);
    EXPECT_FALSE(window->UndoAvailable());
    // The frame is not selectable; outside every part nothing opens.
    Down(PageOf(1, 300, 250), Qt::RightButton);
    // No timer is queued for these clicks: a dialog that opened would have held the click above
    // until someone closed it.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Replaces the fixture's window by one with another profile, whose menus to switch off and status
// rule differ from the default.
TEST_F(FrmPlot, TheBracedShaftProfileKeepsTheStatusAndSwitchesItsOwnMenus)
{
    window->Unload();
    // The parent is the subwindow of the main window's area; deleting it takes the old window with
    // it.
    delete window->parentWidget();
    PlotWindowProfile braced;
    braced.partBoxes = {{QStringLiteral("タイトル"), 2}, {QStringLiteral("平面図"), 3},
                        {QStringLiteral("断面①"), 4},    {QStringLiteral("断面②"), 5},
                        {QStringLiteral("覆工平面"), 6}, {QStringLiteral("部材表"), 7}};
    // The reverse of the default profile: the Data menu goes off and the printer setup stays on.
    braced.menusOffWhileShown = {QStringLiteral("mnuData")};
    braced.coordDialogClearsStatus = false;
    // Stored in the fixture's own pointer, so that its mouse helpers act on the new window.
    window = new frmPlot(*host, braced);
    main->MdiArea()->addSubWindow(window, Qt::FramelessWindowHint)->show();
    window->FormResize();
    window->RedrawPlot(true, true, true);
    window->PictureShow();
    EXPECT_EQ(window->chkPart(5)->text(), QStringLiteral("部材表"));
    EXPECT_FALSE(window->chkPart(5)->isEnabled());  // kind 7 cannot be used in this project
    EXPECT_FALSE(main->Menu(QStringLiteral("mnuData"))->isEnabled());
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuFilePrinterSetup"))->isEnabled());
    // Set before the dialog opens; as this profile does not clear the status, the text must still
    // be there when the dialog has closed.
    main->SetStatusText(QStringLiteral("前の表示"));
    // Cancels the dialog so that the right click below can return.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<frmZahyoDaialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    Down(PageOf(3, 37, 0), Qt::RightButton);
    EXPECT_EQ(Status(), QStringLiteral("前の表示"));
    window->Unload();
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuData"))->isEnabled());
}

// Printing without colour must not leave the view black.
TEST_F(FrmPlot, PrintInBlackRestoresTheColourViewAndCopyPutsThePageOnTheClipboard)
{
    QTemporaryDir dir;
    host->printFile = dir.filePath(QStringLiteral("sheet.pdf"));
    host->colourPrinting = false;
    window->PlotPrint();
    EXPECT_GT(QFileInfo(host->printFile).size(), 0);
    EXPECT_TRUE(Control().Settings().colour);
    window->PlotCopy();
    const QImage copied = QApplication::clipboard()->image();
    // The whole 420 by 297 mm page at 96 dots per inch: 420 / 25.4 * 96 is about 1587 pixels and
    // 297 gives about 1123, with two pixels left for rounding.
    EXPECT_NEAR(copied.width(), 420 / 25.4 * 96, 2);
    EXPECT_NEAR(copied.height(), 297 / 25.4 * 96, 2);
}

}  // namespace
}  // namespace drawing::testing
