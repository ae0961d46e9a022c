/*
 * Takes the program's main window through drawing mode: entering it from the menu, zooming,
 * undoing, printing, dragging a part, exporting, and leaving or failing to enter. A test creates
 * the window with DrawingMain, opens a data file and then starts the mode, because the sheet is
 * built from the open project. plotWindows gives access to the drawing window and its plot while
 * the mode lasts; its Window() is null afterwards. Answers to messages and file dialogs are queued
 * before the command that asks for them, and what was asked is read back from prompts and dialogs.
 */
#include "shell_fixture.h"

#include "drawing/core/plot_sub.h"
#include "drawing/ui/drawing_control.h"
#include "drawing/ui/frm_plot.h"
#include "halvren/app/plot_window_services.h"
#include "platform/widgets/window_services.h"
#include "report/ui/printer_defaults.h"
#include "support/pdf_print_devices.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

namespace halvren::testing {
namespace {

// sendEvent delivers the key before it returns, so the new zoom can be checked on the next line
// and the event may live on the stack.
void PressEnter(QWidget* target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// Adds the drawing window service and PDF printing to the shell fixture. The main window works
// with both members, so they have to exist before DrawingMain is called.
class DrawingModeTest : public ShellFixture {
protected:
    // Replaces the main window held by the fixture, so a reference from an earlier call is no
    // longer valid after a second one. The services are filled in before the constructor receives
    // them.
    frmMain& DrawingMain()
    {
        ShellServices services = Answering(plotWindows.Register());
        services.printers = &printers;
        main = std::make_unique<frmMain>(*env, *project, *settings, *temp, services);
        main->Form_Load();
        main->resize(1100, 760);
        // isVisible is true only when the ancestors are shown too, so the visibility checks of the
        // tests depend on this call.
        main->show();
        return *main;
    }

    // 作図開始 chosen from the menu in the running event loop; true once the picture is shown.
    bool StartDrawingFromTheMenu(frmMain& w)
    {
        // Queued instead of called, so the command runs inside the event loop turned by the wait
        // below. With w as context, the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, &w, [&w] { w.Menu(QStringLiteral("mnuToolPlot"))->trigger(); });
        // Up to 100 waits of 0.02 s, so about two seconds before giving up. The window pointer is
        // tested first because it is null until the drawing window exists.
        for (int i = 0; i < 100; ++i) {
            platform::WaitWithEvents(0.02);
            if (plotWindows.Window() && plotWindows.Window()->drwMainPlot()->isVisible())
                return true;
        }
        return false;
    }

    PlotWindowServices plotWindows;
    suite_testing::PdfPrintDevices printers;  // the system's until a test names a file
};

// Follows one session from start to end; later steps build on the state left by earlier ones, such
// as the zoom value and the grid tick.
TEST_F(DrawingModeTest, TheMenuOpensTheDrawingWindowOnTheSheetAndClosesIt)
{
    frmMain& w = DrawingMain();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    ASSERT_TRUE(StartDrawingFromTheMenu(w));
    EXPECT_TRUE(w.State().drawingMode);
    EXPECT_EQ(w.Menu(QStringLiteral("mnuToolPlot"))->text(), QStringLiteral("作図終了(&P)"));
    // Valid only until the mode is left further down, where the window goes away.
    drawing::frmPlot& plot = *plotWindows.Window();
    // The sheet: its frame on the drawing area of the options (A1 less the margins).
    ASSERT_GE(plotWindows.Plot().SegmentCount(), 1);
    EXPECT_EQ(plotWindows.Plot().Segment(1).Id, 1);
    const drawing::ShowSettings& shown = plot.drwMainPlot()->Settings();
    // The margins leave 841 - 45 = 796 mm of width and 594 - 40 = 554 mm of height, while the page
    // size below stays the full sheet.
    EXPECT_EQ(shown.areaWidth, 841 - 25 - 20);
    EXPECT_EQ(shown.areaHeight, 594 - 20 - 20);
    EXPECT_EQ(plot.drwMainPlot()->PageSizeMm(), QSizeF(841, 594));
    EXPECT_GT(shown.gridX, 0);  // グリッド is ticked by default
    // Part boxes: the member table belongs to an oval shaft.
    ASSERT_NE(plot.chkPart(6), nullptr);
    EXPECT_EQ(plot.chkPart(6)->text(), QStringLiteral("部材表"));
    EXPECT_TRUE(plot.chkPart(6)->isEnabled());
    // The expected state is computed from the loaded project, so the check holds whichever options
    // the example file carries.
    EXPECT_EQ(plot.chkPart(5)->isEnabled(), project->options.FukkoDraw == 1 && project->shaft.FkUmu);
    // The drawing commands of the main window.
    for (const char* key : {"ZoomOff", "ZoomIn", "ZoomOut", "ZoomRange", "ZEP", "DXF"})
        EXPECT_TRUE(w.MainButton(QString::fromLatin1(key))->isVisible()) << key;
    EXPECT_TRUE(w.cboZoomAction()->isVisible());
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuFilePrinterSetup"))->isEnabled());
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuData"))->isEnabled()) << "the input windows stay reachable";
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuFilePrint"))->isEnabled());

    // The zoom box: a typed value is applied, one the window refuses leaves the zoom.
    w.cboZoom()->setEditText(QStringLiteral("130"));
    PressEnter(w.cboZoom()->lineEdit());
    EXPECT_EQ(plot.drwMainPlot()->Zoom(), 130);
    // 601 is refused, so the 130 from the step before must still be there.
    w.cboZoom()->setEditText(QStringLiteral("601"));
    PressEnter(w.cboZoom()->lineEdit());
    EXPECT_EQ(plot.drwMainPlot()->Zoom(), 130);
    w.cboZoom()->setEditText(QStringLiteral("150%"));
    PressEnter(w.cboZoom()->lineEdit());
    EXPECT_EQ(plot.drwMainPlot()->Zoom(), 150);
    // Sets the start for the step down: zooming out from 125 has to land on 100.
    w.cboZoom()->setEditText(QStringLiteral("125%"));
    PressEnter(w.cboZoom()->lineEdit());
    EXPECT_EQ(plot.drwMainPlot()->Zoom(), 125);
    w.Menu(QStringLiteral("mnuViewZoomOut"))->trigger();
    EXPECT_EQ(plot.drwMainPlot()->Zoom(), 100);
    w.Menu(QStringLiteral("mnuViewZoomOff"))->trigger();
    // The whole-page zoom is a computed fraction, not a round step, hence the tolerance.
    EXPECT_NEAR(plot.drwMainPlot()->Zoom(), plot.drwMainPlot()->Mapping().WholePageZoom(), 1e-9);

    // グリッド off redraws without the grid.
    w.Menu(QStringLiteral("mnuViewGrid"))->trigger();
    EXPECT_EQ(plot.drwMainPlot()->Settings().gridX, 0);

    // 元に戻す in drawing mode undoes the last part move.
    plot.SetDragMoveUndo(3, 12, 34);
    ASSERT_TRUE(w.Menu(QStringLiteral("mnuEditUndo"))->isEnabled());
    const PlotPosition before = project->plotPositions[3];
    w.Menu(QStringLiteral("mnuEditUndo"))->trigger();
    EXPECT_EQ(project->plotPositions[3].XOgn, 12);
    EXPECT_EQ(project->plotPositions[3].YOgn, 34);
    // Undo puts back the origin alone; the part's flg has to stay as it was.
    EXPECT_EQ(project->plotPositions[3].flg, before.flg);
    EXPECT_TRUE(project->flags[kAreaPlotPositions]);

    // Leaving drawing mode hides the drawing commands again.
    w.Menu(QStringLiteral("mnuToolPlot"))->trigger();
    // Lets pending events run before the checks. From here on plot refers to a window that no
    // longer exists and must not be used.
    platform::YieldToEvents();
    EXPECT_FALSE(w.State().drawingMode);
    EXPECT_EQ(plotWindows.Window(), nullptr);
    EXPECT_FALSE(w.MainButton(QStringLiteral("ZoomIn"))->isVisible());
    EXPECT_FALSE(w.cboZoomAction()->isVisible());
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuFileDXF"))->isEnabled());
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuFilePrinterSetup"))->isEnabled());
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuData"))->isEnabled());
}

// 印刷 in drawing mode prints the sheet on the main window's printer, not the report.
// Drawing mode started from the print preview leaves none of the preview's text in the status bar.
TEST_F(DrawingModeTest, DrawingModeClearsThePreviewsStatusText)
{
    frmMain& w = DrawingMain();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    // The text is set directly and no preview is opened; the test needs just a non-empty status
    // bar that entering the mode has to clear.
    w.SetStatusText(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ : 3 / 9 ﾍﾟｰｼﾞ      ｽﾞｰﾑ : 75%"));
    ASSERT_TRUE(StartDrawingFromTheMenu(w));
    EXPECT_EQ(w.StatusText(), QString());
}

TEST_F(DrawingModeTest, PrintInDrawingModeGoesToTheMainWindowsPrinter)
{
    frmMain& w = DrawingMain();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    ASSERT_TRUE(StartDrawingFromTheMenu(w));
    // Naming a file sends the print to a PDF, whose size can then be checked. A file that was
    // never written has size 0 and fails as well.
    printers.printToFile = dir.filePath(QStringLiteral("sheet.pdf"));
    w.Menu(QStringLiteral("mnuFilePrint"))->trigger();
    EXPECT_GT(QFileInfo(printers.printToFile).size(), 0);
    // Printing with a printer set up must ask nothing; a message that does appear is quoted in the
    // failure.
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('\n')).toStdString();
}

// Without a printer set up, 印刷 says so and offers the printer dialog, then the PDF file.
TEST_F(DrawingModeTest, PrintWithoutAPrinterOffersThePrinterDialogAndAPdfFile)
{
    frmMain& w = DrawingMain();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    ASSERT_TRUE(StartDrawingFromTheMenu(w));
    // The PDF printer's name as device counts as having no printer set up, which leads to the
    // message checked below.
    w.Printer().deviceName = report::PdfPrinterName();
    int shown = 0;
    // Counts the calls and accepts the dialog without changing the printer, so the device is still
    // the PDF one and the file name is asked for next.
    printers.choosePrinter = [&shown](QPrinter&) {
        ++shown;
        return true;
    };
    // Both answers must be in place before the trigger: the message, the printer dialog and the
    // file dialog all run within that one call.
    answers = {common::kMsgOk};
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    dialogAnswers = {pdf};
    w.Menu(QStringLiteral("mnuFilePrint"))->trigger();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].startsWith(QStringLiteral("印刷するﾌﾟﾘﾝﾀが設定されていません。")))
        << prompts[0].toStdString();
    EXPECT_EQ(shown, 1);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// Moves part 8 with the same signals a user's mouse would cause, then checks the stored position,
// the redrawn sheet and the undo.
TEST_F(DrawingModeTest, APartOfTheSheetIsDraggedWhereItIsDrawn)
{
    frmMain& w = DrawingMain();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    ASSERT_TRUE(StartDrawingFromTheMenu(w));
    drawing::frmPlot& plot = *plotWindows.Window();
    drawing::DrawingControl& control = *plot.drwMainPlot();
    const drawing::PlotSub& sheet = plotWindows.Plot();
    // The oval sheet has all eight parts.
    ASSERT_EQ(sheet.SegmentCount(), 8);
    const drawing::PlotSegment* table = nullptr;
    // Searches by Id, so the test does not rely on the order in which the parts were added.
    for (const drawing::PlotSegment& seg : sheet.Segments())
        if (seg.Id == 8)
            table = &seg;
    ASSERT_NE(table, nullptr);
    const drawing::DeviceMapping& m = sheet.Mapping();
    // The bounds are relative to the part's origin, so both go through the mapping. Averaging the
    // two device values gives the middle whichever way an axis runs.
    const QPointF centre((m.DeviceX(table->MinX, table->OriginX) + m.DeviceX(table->MaxX, table->OriginX)) / 2.0,
                         (m.DeviceY(table->MinY, table->OriginY) + m.DeviceY(table->MaxY, table->OriginY)) / 2.0);
    const PlotPosition before = project->plotPositions[8];
    // The full click comes before the double click, as with a real mouse; the double click is what
    // picks the part up. The move that follows has no button held.
    emit control.MouseDown(Qt::LeftButton, {}, centre);
    emit control.MouseUp(Qt::LeftButton, {}, centre);
    emit control.DoubleClick(Qt::LeftButton, {}, centre);
    ASSERT_EQ(plot.DraggedPart(), 8);
    // At 20 page units per mm the offset is (800, -600); y is negative because page y grows
    // downwards.
    const QPointF drop = centre + QPointF(40 * 20, -30 * 20);  // 40 mm right, 30 mm up
    emit control.MouseMove({}, {}, drop);
    emit control.MouseDown(Qt::LeftButton, {}, drop);
    emit control.MouseUp(Qt::LeftButton, {}, drop);
    EXPECT_EQ(plot.DraggedPart(), 0);
    // The grid is on: the reference point lands on the 10 mm grid.
    const PlotPosition& after = project->plotPositions[8];
    // Snapping to the nearest 10 mm line shifts a point by at most 5 mm: a reference point dropped
    // at 123 lands on 120, 3 mm off.
    EXPECT_NEAR(after.XOgn, before.XOgn + 40, 5.0);
    EXPECT_NEAR(after.YOgn, before.YOgn + 30, 5.0);
    // The grid holds for origin plus shift, not for the origin alone: with a shift of 37, an
    // origin of 43 is on the grid because the sum is 80.
    EXPECT_NEAR(std::fmod(after.XOgn + table->ShiftX, 10.0), 0.0, 1e-9);
    // The sheet itself must show the move, not just the project's stored position.
    EXPECT_EQ(sheet.Segment(8).OriginX, after.XOgn);
    EXPECT_TRUE(project->flags[kAreaPlotPositions]);
    w.Menu(QStringLiteral("mnuEditUndo"))->trigger();
    EXPECT_EQ(project->plotPositions[8], before);
}

TEST_F(DrawingModeTest, ASheetThatCannotBeBuiltEndsDrawingModeWithItsMessage)
{
    frmMain& w = DrawingMain();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    // Removed after the data file is open, so opening succeeds and it is building the sheet that
    // fails.
    ASSERT_TRUE(QFile::remove(QDir(programFolder).filePath(kTableDatabaseFileName)));
    // Drops earlier messages, so the count of one below belongs to the failed start.
    prompts.clear();
    // Triggered directly, since StartDrawingFromTheMenu would wait its full time for a window that
    // does not come.
    w.Menu(QStringLiteral("mnuToolPlot"))->trigger();
    platform::YieldToEvents();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_FALSE(prompts[0].isEmpty());
    EXPECT_FALSE(w.State().drawingMode);
    EXPECT_EQ(plotWindows.Window(), nullptr);
    // A failed start has to undo the visible signs of the mode too: menu caption, pressed toolbar
    // button and drawing buttons.
    EXPECT_EQ(w.Menu(QStringLiteral("mnuToolPlot"))->text(), QStringLiteral("作図開始(&P)"));
    EXPECT_FALSE(w.MainButton(QStringLiteral("Plot"))->isChecked());
    EXPECT_FALSE(w.MainButton(QStringLiteral("ZoomIn"))->isVisible());
}

TEST_F(DrawingModeTest, ExportCommandsOfTheFileMenuWriteTheSheet)
{
    frmMain& w = DrawingMain();
    const QString data = Example(QStringLiteral("oval.hvd"));
    ASSERT_TRUE(w.OpenDataFile(data, false));
    ASSERT_TRUE(StartDrawingFromTheMenu(w));
    const QString dxf = dir.filePath(QStringLiteral("oval.dxf"));
    const QString zep = dir.filePath(QStringLiteral("oval.jpl"));
    // Used up in order, so the DXF path must come first to match the order of the two triggers
    // below.
    dialogAnswers = {dxf, zep};
    w.Menu(QStringLiteral("mnuFileDXF"))->trigger();
    w.Menu(QStringLiteral("mnuFileZEP"))->trigger();
    ASSERT_EQ(dialogs.size(), 2);
    // The suggested name is the data file's name without its extension: oval.hvd gives oval.
    EXPECT_EQ(dialogs[0].fileName, QStringLiteral("oval"));
    EXPECT_EQ(dialogs[0].initDir, programFolder);
    EXPECT_EQ(dialogs[1].filter, QStringLiteral("『ゼプ』互換ﾌｧｲﾙ(*.jpl)|*.jpl"));
    EXPECT_EQ(w.State().lastDxfExportPath, dxf);
    EXPECT_TRUE(QFileInfo(dxf).size() > 0);
    EXPECT_TRUE(QFileInfo(zep).size() > 0);
    // The main window has to accept input again once the exports are done.
    EXPECT_TRUE(w.isEnabled());
    // Opening a data file forgets the last export files.
    ASSERT_TRUE(w.OpenDataFile(data, false));
    EXPECT_TRUE(w.State().lastDxfExportPath.isEmpty());
}

}  // namespace
}  // namespace halvren::testing
