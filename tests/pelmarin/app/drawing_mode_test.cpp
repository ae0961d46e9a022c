// Drawing mode of the main window: the shared drawing window on the braced-shaft sheet, its part boxes
// and the exports.

#include "drawing/core/plot_sub.h"
#include "drawing/ui/drawing_control.h"
#include "drawing/ui/frm_plot.h"
#include "pelmarin/app/plot_window_services.h"
#include "platform/widgets/window_services.h"
#include "report/ui/printer_defaults.h"
#include "shell_fixture.h"
#include "support/pdf_print_devices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace pelmarin::testing {
namespace {

// Fixture for a main window that can go into drawing mode. A test gets the window from
// DrawingMain, opens a data file and calls StartDrawing; after that it reads the drawing through
// plotWindows and steers printing through printers.
class DrawingMode : public Shell {
protected:
    // The window is built on this fixture's own services, so what a test reads from plotWindows or
    // sets on printers is what the window works with.
    frmMain& DrawingMain() { return MainWithDrawingWindow(plotWindows, &printers); }

    // 作図開始 (ﾂｰﾙ → 作図開始 chosen in the running event loop when fromMenu); true once the picture is shown.
    bool StartDrawing(frmMain& w, bool fromMenu = false)
    {
        // The zero timer fires in the first wait below, so the command and any message it raises
        // run inside the event loop, as they do for a user. The other branch has run the command
        // before the polling starts.
        if (fromMenu)
            QTimer::singleShot(0, w.Menu(QStringLiteral("mnuToolPlot")), &QAction::trigger);
        else
            w.mnuToolPlot_Click();
        // The picture comes up through the event loop, so it is polled for. After 100 waits of
        // 0.02 the call gives up and returns false, which fails the caller's ASSERT and does not
        // hang the test.
        for (int i = 0; i < 100; ++i) {
            platform::WaitWithEvents(0.02);
            // Window() is tested for null first, because this poll may run before the drawing
            // window exists.
            if (plotWindows.Window() && plotWindows.Window()->drwMainPlot()->isVisible())
                return true;
        }
        return false;
    }

    PlotWindowServices plotWindows;
    suite_testing::PdfPrintDevices printers;  // the system's until a test names a file
};

// The boxes are numbered 0 to 5, while the parts they switch carry the Ids 2 to 7: box 1, 平面図,
// belongs to Id 3. The segment with Id 1 therefore has no box.
TEST_F(DrawingMode, TheDrawingWindowShowsTheSheetWithSixPartBoxes)
{
    frmMain& w = DrawingMain();
    ASSERT_TRUE(w.OpenDataFile(Example("closed_sheet_pile"), false));
    ASSERT_TRUE(StartDrawing(w));
    EXPECT_TRUE(w.PlotMode());
    drawing::frmPlot& plot = *plotWindows.Window();
    // An ASSERT, so that segment 1 is not read from a drawing that came out empty.
    ASSERT_GE(plotWindows.Plot().SegmentCount(), 3);
    EXPECT_EQ(plotWindows.Plot().Segment(1).Id, 1);
    const QStringList captions = {"タイトル", "平面図", "断面①", "断面②", "覆工平面", "部材表"};
    for (int i = 0; i < captions.size(); ++i) {
        // The pointer is asserted before the two checks that go through it; a missing box ends the
        // test with its index.
        ASSERT_NE(plot.chkPart(i), nullptr) << i;
        EXPECT_EQ(plot.chkPart(i)->text(), captions[i]);
        EXPECT_TRUE(plot.chkPart(i)->isEnabled()) << i;  // a closed shaft with a deck
    }
    // An index past the last box gives null, which is how a caller can tell where the boxes end.
    EXPECT_EQ(plot.chkPart(6), nullptr);
    // The input-data menu rests while the drawing is shown; the drawing commands are there.
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuData"))->isEnabled());
    for (const char* key : {"ZoomOff", "ZoomIn", "ZoomOut", "ZoomRange", "ZEP", "DXF"})
        EXPECT_TRUE(w.MainButton(QString::fromLatin1(key))->isVisible()) << key;
    EXPECT_TRUE(w.cboZoomAction()->isVisible());

    // The same command ends drawing mode, so the Data menu must come back and the drawing commands
    // must go.
    w.mnuToolPlot_Click();
    EXPECT_FALSE(w.PlotMode());
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuData"))->isEnabled());
    EXPECT_FALSE(w.MainButton(QStringLiteral("DXF"))->isVisible());
}

// Both cases draw the sheet after one warning. They differ in what the warning says of the pile
// count: it stays empty when a side does not divide, and is counted from the present sides when
// just the corners fail to close.
TEST_F(DrawingMode, SidesThatAreNotWholePilesAreWarnedOfAndTheSheetIsDrawn)
{
    frmMain& w = DrawingMain();
    // The warning says what the member table does with the U-pile count.
    const struct {
        const char* name;
        // SQL run on a copy of the example before it is opened, so each case starts from the same
        // data plus its own change.
        const char* change;
        QString warning;
    } cases[] = {
        {"a side that is not whole: the count is left empty", "UPDATE 初期データ SET Naga = 10.04;",
         QStringLiteral("立坑寸法 6.000×10.040 は矢板幅の整数倍ではありません。|"
                        "割り切るためには立坑寸法を 6.000×10.060 としなければなりません。|"
                        "部材表のＵ型矢板の本数は空欄になります。")},
        {"whole sides whose corners do not close: the count is printed",
         "UPDATE 初期データ SET Haba = 12.0, Naga = 8.06; UPDATE 覆工データ SET FkUmu = 0;"
         "UPDATE 矢板データ SET CnrLU = 2, CnrRU = 2, CnrRD = 4, CnrLD = 4;",
         QStringLiteral("立坑寸法 12.000×8.060 は矢板幅の整数倍ですが、コーナーで矢板の向きが合いません。|"
                        "合わせるためには立坑寸法を 12.400×8.460 としなければなりません。|"
                        "部材表のＵ型矢板の本数は現在の立坑寸法で数えます。")},
    };
    // In the first case 10.040 is to become 10.060 and the side of 6.000 may stay. In the second
    // both sides divide, yet each must grow by 0.400, from 12.000 to 12.400 and from 8.060 to
    // 8.460, before the corners fit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(w.OpenDataFile(Example("closed_sheet_pile", c.change), false));
        // Cleared after the file is open, so that the count of one below covers the messages of
        // starting the drawing and none from opening.
        prompts.clear();
        styles.clear();
        ASSERT_TRUE(StartDrawing(w, true));
        // An ASSERT, because the next two lines read the first entry of each list.
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_EQ(prompts[0], c.warning);
        EXPECT_EQ(styles[0], common::kMsgExclamation);
        EXPECT_TRUE(w.PlotMode());
        // The command toggles, so drawing mode is left here to let the StartDrawing of the next
        // pass enter it again.
        w.mnuToolPlot_Click();
    }

    // Whole piles start the drawing without a word.
    ASSERT_TRUE(w.OpenDataFile(Example("closed_sheet_pile"), false));
    prompts.clear();
    ASSERT_TRUE(StartDrawing(w, true));
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('\n')).toStdString();
}

// 印刷 in drawing mode prints the sheet straight on the current printer; where the print cannot start there,
// the user is told and chooses a printer, or the PDF printer and its file.
TEST_F(DrawingMode, PrintGoesToThePrinterOrAsksWhereItShouldGo)
{
    frmMain& w = DrawingMain();
    ASSERT_TRUE(w.OpenDataFile(Example("closed_sheet_pile"), false));
    ASSERT_TRUE(StartDrawing(w));
    // Qt matches a shortcut against the active window, so without this the Ctrl+P case would not
    // reach the print action.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QString printed = dir.filePath(QStringLiteral("printer.pdf"));
    const QString chosen = dir.filePath(QStringLiteral("chosen.pdf"));
    // The folder is not created, so a printer told to write there cannot open its file. That gives
    // the case of a printer that refuses.
    const QString refusing = dir.filePath(QStringLiteral("no folder/printer.pdf"));
    // The common tail of both messages: the reason comes first, no printer or a file that cannot
    // be written, then this offer to choose another.
    const QString choose =
        QStringLiteral("| |OK を押すと印刷するﾌﾟﾘﾝﾀを選べます。ﾌﾟﾘﾝﾀ名 PDF を選ぶと PDF ﾌｧｲﾙに出力します。");
    const QString noPrinter = QStringLiteral("印刷するﾌﾟﾘﾝﾀが設定されていません。") + choose;
    enum class Via { Menu, Toolbar, CtrlP };
    // None means the printer dialog must not come up at all. Cancelled and Kept both expect it
    // once and differ in the answer it gives.
    enum class Dialog { None, Cancelled, Kept };
    const struct {
        const char* name;
        Via via;
        QString printer;  // the file the current printer writes; "" the PDF printer without a file
        QList<int> answers;
        Dialog printerDialog;
        QString file;  // the answer of the PDF file dialog
        QStringList prompts;
        // The one file that must exist afterwards; empty when the case must leave no file behind.
        QString written;
    } cases[] = {
        {"a printer that prints", Via::Menu, printed, {}, Dialog::None, {}, {}, printed},
        {"no printer: OK, PDF, a file", Via::CtrlP, {}, {common::kMsgOk}, Dialog::Kept, chosen, {noPrinter}, chosen},
        {"no printer: ｷｬﾝｾﾙ", Via::Toolbar, {}, {common::kMsgCancel}, Dialog::None, {}, {noPrinter}, {}},
        {"no printer: the printer dialog cancelled",
         Via::Menu,
         {},
         {common::kMsgOk},
         Dialog::Cancelled,
         {},
         {noPrinter},
         {}},
        {"no printer: no file", Via::Menu, {}, {common::kMsgOk}, Dialog::Kept, {}, {noPrinter}, {}},
        {"a printer that refuses, then a file",
         Via::Toolbar,
         refusing,
         {common::kMsgOk},
         Dialog::Kept,
         chosen,
         {refusing + QStringLiteral(" に出力できません。") + choose},
         chosen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files go before each pass, so a file found afterwards was written by this pass and
        // not by an earlier one.
        QFile::remove(printed);
        QFile::remove(chosen);
        prompts.clear();
        dialogs.clear();
        answers = c.answers;
        // An empty entry stands for a file dialog closed without a choice, as in the case with no
        // file.
        dialogAnswers = QStringList{c.file};
        // Set anew in each pass, so that a printer chosen in one case does not carry over into the
        // next.
        w.Printers().Current().deviceName = report::PdfPrinterName();
        printers.printToFile = c.printer;
        int shown = 0;
        // Stands in for the printer dialog: it counts the calls and answers without touching the
        // QPrinter, so Kept leaves the PDF printer in place and the print goes on to ask for a
        // file. It refers to this pass's shown and c, so each pass needs its own.
        printers.choosePrinter = [&](QPrinter&) {
            ++shown;
            return c.printerDialog == Dialog::Kept;
        };
        // All three routes must lead to the same print command. The checks follow straight after,
        // so the prompts, the dialogs and the writing have to be over when the call returns.
        switch (c.via) {
        case Via::Menu: w.Menu(QStringLiteral("mnuFilePrint"))->trigger(); break;
        case Via::Toolbar: w.MainButton(QStringLiteral("Print"))->trigger(); break;
        case Via::CtrlP: QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier); break;
        }
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_EQ(shown, c.printerDialog == Dialog::None ? 0 : 1);
        // Both files are looked at, so a print that goes to the wrong one fails as well as a print
        // that goes nowhere.
        for (const QString& file : {printed, chosen})
            EXPECT_EQ(QFileInfo::exists(file), file == c.written) << file.toStdString();
        if (c.written.isEmpty())
            continue;
        // One page of the sheet's paper.
        QFile pdf(c.written);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        // Latin-1 turns each byte into one character, so the compressed parts of the PDF cannot
        // upset the search for the page box.
        const QString text = QString::fromLatin1(pdf.readAll());
        const QRegularExpressionMatch box =
            QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(text);
        ASSERT_TRUE(box.hasMatch());
        const QSizeF paper = plotWindows.Window()->drwMainPlot()->PageSizeMm();
        // The page box is in points, 72 to the inch, and the paper in millimetres: a width of 420
        // mm would be 420 / 25.4 * 72 = 1190.6. The tolerance of one point is about 0.35 mm.
        EXPECT_NEAR(box.captured(1).toDouble(), paper.width() / 25.4 * 72, 1.0);
        EXPECT_NEAR(box.captured(2).toDouble(), paper.height() / 25.4 * 72, 1.0);
        // Where a case answers with a file, the file dialog must have come up exactly once.
        if (!c.file.isEmpty()) {
            ASSERT_EQ(dialogs.size(), 1);
            EXPECT_EQ(dialogs[0].title, QStringLiteral("印刷"));
        }
    }
}

// The sheet prints on its own paper, whatever the printer was set to: the printer dialog of a print that
// could not start offers the printer only, no paper and no orientation it would not honour.
TEST_F(DrawingMode, ThePrinterDialogOfAPrintOffersOnlyThePrinter)
{
    // Goes through the real printer dialog, since no choosePrinter is set here. The PDF printer
    // without a file cannot start the print, the queued OK answers the message, and the dialog
    // follows.
    frmMain& w = DrawingMain();
    ASSERT_TRUE(w.OpenDataFile(Example("closed_sheet_pile"), false));
    ASSERT_TRUE(StartDrawing(w));
    w.Printers().Current().deviceName = report::PdfPrinterName();
    answers = {common::kMsgOk};
    QStringList offered;
    // Queued before the print command, because trigger() does not return while the dialog is open.
    // The timer fires in the dialog's own event loop, when the dialog is the active modal widget.
    QTimer::singleShot(0, &w, [&offered] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Gathers each visible combo box and radio button by name and caption. A combo box has no
        // text property and adds just its name, so a dialog offering the printer alone yields the
        // single entry cboPrinter.
        for (QWidget* control : dialog->findChildren<QWidget*>())
            if ((qobject_cast<QComboBox*>(control) || qobject_cast<QRadioButton*>(control)) && control->isVisible())
                offered << control->objectName() + control->property("text").toString();
        // Ends the dialog's loop; without it the trigger() below would not come back.
        dialog->reject();
    });
    w.Menu(QStringLiteral("mnuFilePrint"))->trigger();
    EXPECT_EQ(offered, QStringList{QStringLiteral("cboPrinter")});
}

// Asks the rule itself for a project, with no main window. Kind 4 needs the closed shape; kind 6
// needs the closed shape and a deck, as the last case shows: its deck is on and the box is still
// off. The other four kinds stay enabled in all three cases.
TEST_F(DrawingMode, SectionAAndDeckPlanBoxesFollowTheShapeAndTheDeck)
{
    const struct {
        const char* example;
        const char* sql;
        bool sectionA;
        bool deckPlan;
    } cases[] = {
        {"closed_sheet_pile", nullptr, true, true},
        {"closed_sheet_pile", "UPDATE 覆工データ SET FkUmu = 0;", true, false},
        {"continuous_sheet_pile", "UPDATE 覆工データ SET FkUmu = 1;", false, false},
    };
    for (const auto& c : cases) {
        // A null change opens the example as it stands.
        ASSERT_TRUE(project->OpenDataFile(Example(c.example, c.sql), false).isEmpty());
        for (int kind : {2, 3, 5, 7})
            EXPECT_TRUE(PlotWindowServices::PartBoxEnabledFor(*project, kind)) << c.example << kind;
        EXPECT_EQ(PlotWindowServices::PartBoxEnabledFor(*project, 4), c.sectionA) << c.example;
        EXPECT_EQ(PlotWindowServices::PartBoxEnabledFor(*project, 6), c.deckPlan) << c.example;
    }
}

TEST_F(DrawingMode, TogglingAPartBoxHidesThePartAndMarksTheProjectModified)
{
    frmMain& w = DrawingMain();
    ASSERT_TRUE(w.OpenDataFile(Example("closed_sheet_pile"), false));
    ASSERT_TRUE(StartDrawing(w));
    // Checked before the click, so that the flag found raised below can be put down to the box.
    EXPECT_FALSE(project->flags[kAreaPlotPositions]);
    // Box 1 switches part 3: the index into plotPositions and the segment Id are both the box
    // number plus 2.
    QCheckBox* plan = plotWindows.Window()->chkPart(1);
    ASSERT_TRUE(plan->isChecked());
    plan->click();
    EXPECT_FALSE(project->records.plotPositions[3].flg);
    EXPECT_TRUE(project->flags[kAreaPlotPositions]);
    EXPECT_TRUE(project->IsDataModified());
    // The stored position and the segments on screen are separate data, so both are checked: the
    // click must reach the drawing as well as the project.
    for (const drawing::PlotSegment& s : plotWindows.Plot().Segments()) {
        if (s.Id == 3) {
            EXPECT_FALSE(s.Visible);
        }
    }
}

// A hidden part may keep a place no sheet reaches (the drawing does not judge it); shown, it comes to the
// corner of the paper, where it can be moved from.
TEST_F(DrawingMode, AHiddenPartFarFromThePaperComesToItsCornerWhenShown)
{
    frmMain& w = DrawingMain();
    // 1e308 is close to the largest double, so arithmetic on such a place could overflow. Row 3 is
    // the position of the part that box 1 switches, and flg = 0 keeps it hidden while the drawing
    // starts.
    ASSERT_TRUE(w.OpenDataFile(Example("closed_sheet_pile",
                                       "UPDATE 作図位置 SET flg = 0, XOgn = 1e308, YOgn = -1e12 "
                                       "WHERE rowid = 3"),
                               false));
    ASSERT_TRUE(StartDrawing(w));
    prompts.clear();
    QCheckBox* plan = plotWindows.Window()->chkPart(1);
    // Hidden to begin with, so the click shows the part; on a checked box it would hide it
    // instead.
    ASSERT_FALSE(plan->isChecked());
    plan->click();
    platform::WaitWithEvents(0.1);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(u'\n').toStdString();
    ASSERT_TRUE(w.PlotMode());
    // Both coordinates go back to 0, and the new place is stored in the project, not just used for
    // the picture.
    EXPECT_EQ(project->records.plotPositions[3], (drawing::PlotPosition{true, 0, 0}));
    for (const drawing::PlotSegment& s : plotWindows.Plot().Segments()) {
        if (s.Id == 3) {
            EXPECT_TRUE(s.Visible);
            EXPECT_EQ(QPointF(s.OriginX, s.OriginY), QPointF(0, 0));
        }
    }
}

// Two things decide where the export dialog starts: a remembered file, which opening a data file
// drops, and otherwise the program folder, not the folder of the data file.
TEST_F(DrawingMode, ExportsStartInTheProgramFolderWheneverNoFileIsRemembered)
{
    frmMain& w = DrawingMain();
    const QString file = Example("closed_sheet_pile");
    ASSERT_TRUE(w.OpenDataFile(file, false));
    ASSERT_TRUE(StartDrawing(w));
    const QString out = dir.filePath(QStringLiteral("sheet.dxf"));
    dialogAnswers << out;
    w.Menu(QStringLiteral("mnuFileDXF"))->trigger();
    ASSERT_EQ(dialogs.size(), 1);
    // Canonical paths are compared, so a symbolic link or a different spelling of the same folder
    // does not fail the test.
    EXPECT_EQ(QFileInfo(dialogs[0].initDir).canonicalFilePath(), QFileInfo(programFolder).canonicalFilePath());
    // The suggested name is that of the data file without its extension.
    EXPECT_EQ(dialogs[0].fileName, QStringLiteral("closed_sheet_pile"));
    EXPECT_TRUE(QFileInfo::exists(out));
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuData"))->isEnabled()) << "the progress window gave the Data menu back";

    // Opening a file forgets the last export; the next one starts in the program folder again.
    ASSERT_TRUE(w.OpenDataFile(file, false));
    ASSERT_TRUE(StartDrawing(w));
    // What counts here is where the dialog starts, so no path is queued for it.
    w.Menu(QStringLiteral("mnuFileDXF"))->trigger();
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(QFileInfo(dialogs[1].initDir).canonicalFilePath(), QFileInfo(programFolder).canonicalFilePath());
}

}  // namespace
}  // namespace pelmarin::testing
