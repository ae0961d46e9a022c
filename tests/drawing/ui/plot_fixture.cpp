/*
 * Puts a drawing window into a real main window and drives it by emitting the drawing control's
 * mouse signals. SetUp creates main window, host and drawing window in that order, since each is
 * handed the one before, and builds the sheet before the first redraw. Part origins and plot live
 * in the host, where both window and tests reach them. Tests give points in part coordinates,
 * which PageOf turns into page points for the mouse helpers.
 */
#include "drawing/ui/plot_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>

namespace drawing::testing {

// An empty parent makes a top-level menu. Commands that need a drawing start disabled, and the
// toolbar buttons start hidden, so finding one switched on later shows that the window did it.
common::CommandTable DrawingCommandTable()
{
    common::CommandTable t;
    auto item = [](const char* name, const char* parent, const char* caption, bool enabled = true,
                   bool checkable = false) {
        return common::MenuItemSpec{QString::fromUtf8(name),
                                    QString::fromUtf8(parent),
                                    QString::fromUtf8(caption),
                                    {},
                                    enabled,
                                    true,
                                    checkable};
    };
    // One key fills all three texts, and visible is passed twice, so button("Print", false) clears
    // both of the last two flags.
    auto button = [](const char* key, bool visible = true) {
        return common::ToolButtonSpec{
            QString::fromUtf8(key), QString::fromUtf8(key), QString::fromUtf8(key), {}, false, false, visible, visible};
    };
    t.menus = {
        item("mnuFile", "", "ﾌｧｲﾙ(&F)"),
        item("mnuFileZEP", "mnuFile", "『ゼプ』互換ファイル出力(&J)...", false),
        item("mnuFileDXF", "mnuFile", "DXFファイル出力(&D)...", false),
        item("mnuFilePrinterSetup", "mnuFile", "ﾌﾟﾘﾝﾀの設定(&U)..."),
        item("mnuFilePrint", "mnuFile", "印刷(&P)...", false),
        item("mnuEdit", "", "編集(&E)"),
        item("mnuEditUndo", "mnuEdit", "元に戻す(&U)", false),
        item("mnuEditCopy", "mnuEdit", "ｺﾋﾟｰ(&C)", false),
        item("mnuView", "", "表示(&V)"),
        item("mnuViewZoomOff", "mnuView", "全体表示(&A)", false),
        item("mnuViewZoomIn", "mnuView", "画面表示拡大(&I)", false),
        item("mnuViewZoomOut", "mnuView", "画面表示縮小(&O)", false),
        item("mnuViewZoomRange", "mnuView", "指定範囲の拡大(&R)", false),
        item("mnuViewGrid", "mnuView", "グリッド(&G)", true, true),
        item("mnuData", "", "ﾃﾞｰﾀ(&D)"),
        item("mnuDataShoki", "mnuData", "初期データ(&I)"),
        item("mnuPopup", "", "ポップアップ１"),
        item("mnuPopupUndo", "mnuPopup", "元に戻す(&U)", false),
        item("mnuPopupCopy", "mnuPopup", "ｺﾋﾟｰ(&C)", false),
    };
    t.popupMenus = {QStringLiteral("mnuPopup")};
    t.mainToolbar = {button("Print", false),     button("Copy", false),    button("PlotSpc1", false),
                     button("ZoomOff", false),   button("ZoomIn", false),  button("ZoomOut", false),
                     button("ZoomRange", false), button("cboZoom", false), button("PlotSpc2", false),
                     button("ZEP", false),       button("DXF", false)};
    return t;
}

// The base is constructed before the dialogs member, so its constructor may keep the pointer but
// must not call through it.
TestMain::TestMain() : common::MdiMainWindow(DrawingCommandTable(), &dialogs)
{
    zoomBox = new QComboBox(this);
    zoomBox->setEditable(true);
    // The box goes in front of the cboZoom button, so the command table has to contain that key.
    zoomBoxAction = tbToolBar()->insertWidget(MainButton(QStringLiteral("cboZoom")), zoomBox);
    // A widget in a QToolBar is shown and hidden through its action; hiding the combo box itself
    // would not do.
    zoomBoxAction->setVisible(false);
}

// BuildSheet and PageOf read positions with at(), which throws for a kind that has no entry, so a
// kind drawn there needs its place here.
TestHost::TestHost(TestMain& main) : main_(main)
{
    positions[1] = {true, 0, 0};
    positions[2] = {true, 100, 100};
    positions[3] = {true, 40, 100};
    positions[7] = {true, 250, 150};
}

void TestHost::PrintSheet(const std::function<bool(QPrinter&)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printFile);
    paint(printer);
}

void TestHost::BuildSheet()
{
    plot.GpOpen(false, 0, 1);
    plot.GpAddSegment(1, true, 0, 0, 0, 0, false);
    plot.SetPenNmb(1);
    plot.GpLine(0, 0, 1);
    plot.GpLine(sheet.areaWidth, 0, 2);
    plot.GpLine(sheet.areaWidth, sheet.areaHeight, 2);
    plot.GpLine(0, sheet.areaHeight, 2);
    plot.GpLine(0, 0, 2);
    // Reads the origin when called, so a moved part appears at its new place after the next
    // BuildSheet. The outline starts at one corner and returns to it.
    const auto box = [this](int kind, double shiftX, double x1, double y1, double x2, double y2) {
        const PartPlace& p = positions.at(kind);
        plot.GpAddSegment(kind, p.flg, shiftX, 0, p.XOgn, p.YOgn, true);
        plot.SetPenNmb(2);
        plot.GpLine(x1, y1, 1);
        plot.GpLine(x2, y1, 2);
        plot.GpLine(x2, y2, 2);
        plot.GpLine(x1, y2, 2);
        plot.GpLine(x1, y1, 2);
    };
    box(2, 0, 0, 0, 40, 20);
    // Origin 40 plus shift 37 gives 77, which is off the 10 mm grid, so snapping that sum and
    // snapping the origin alone lead to different places.
    box(3, 37, -10, -10, 10, 10);
    box(7, 0, 0, 0, 60, 40);
    plot.GpClose();
}

PlotWindowProfile TestProfile()
{
    PlotWindowProfile profile;
    profile.partBoxes = {
        {QStringLiteral("タイトル"), 2}, {QStringLiteral("平面図"), 3}, {QStringLiteral("覆工平面"), 7}};
    profile.menusOffWhileShown = {QStringLiteral("mnuFilePrinterSetup")};
    return profile;
}

void PlotFixture::SetUp()
{
    main = std::make_unique<TestMain>();
    main->resize(1200, 800);
    main->show();
    host = std::make_unique<TestHost>(*main);
    // Created without an owner; the MDI subwindow takes it over in addSubWindow, so the fixture
    // keeps a plain pointer and never deletes it.
    window = new frmPlot(*host, TestProfile());
    QMdiSubWindow* sub = main->MdiArea()->addSubWindow(window, Qt::FramelessWindowHint);
    sub->show();
    window->FormResize();
    host->BuildSheet();
    window->RedrawPlot(true, true, true);
    window->PictureShow();
    QApplication::processEvents();
}

// The window is unloaded while main window and host still exist. The host goes last, with the
// fixture, so it outlives the window that refers to it.
void PlotFixture::TearDown()
{
    if (window)
        window->Unload();
    main.reset();
}

// Takes the origin from the host, not from the drawn segment, so a changed position counts even
// before the sheet is rebuilt.
QPointF PlotFixture::PageOf(int kind, double x, double y) const
{
    const PartPlace p = host->positions.at(kind);
    const DeviceMapping& m = host->plot.Mapping();
    return {static_cast<double>(m.DeviceX(x, p.XOgn)), static_cast<double>(m.DeviceY(y, p.YOgn))};
}

void PlotFixture::Down(QPointF page, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Emitting the signal bypasses the control's own event handling, so the point must already be
    // in page units.
    emit Control().MouseDown(button, modifiers, page);
}

void PlotFixture::Up(QPointF page, Qt::MouseButton button)
{
    emit Control().MouseUp(button, {}, page);
}

void PlotFixture::Move(QPointF page, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    emit Control().MouseMove(buttons, modifiers, page);
}

void PlotFixture::DoubleClick(QPointF page)
{
    emit Control().DoubleClick(Qt::LeftButton, {}, page);
}

// A click and a double click pick the part up, a move without a button carries it, and a second
// click drops it. The modifiers apply to the move and the drop press, not to the pick-up.
void PlotFixture::Drag(int kind, double x, double y, double dx, double dy, Qt::KeyboardModifiers modifiers)
{
    const QPointF grab = PageOf(kind, x, y);
    // Sheet y grows upwards and page y downwards, hence the minus: dy = 30 becomes -30 * kBrt.
    const QPointF drop = grab + QPointF(dx * kBrt, -dy * kBrt);
    Down(grab);
    Up(grab);
    DoubleClick(grab);
    // A failed ASSERT leaves Drag but not the calling test, which goes on with its next line.
    ASSERT_EQ(window->DraggedPart(), kind);
    Move(drop, modifiers);
    Down(drop, Qt::LeftButton, modifiers);
    Up(drop);
    ASSERT_EQ(window->DraggedPart(), 0);
}

void PlotFixture::SetGrid(bool on)
{
    // setChecked emits toggled, not triggered, and emits nothing if the state is already the
    // wanted one.
    main->Menu(QStringLiteral("mnuViewGrid"))->setChecked(on);
}

}  // namespace drawing::testing
