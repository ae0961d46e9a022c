/*
 * Checks the outcome of a calculation in two ways. The first tests fill inputs and results by
 * hand, write the summary sheet to a canvas in memory and look up its texts and colours. The
 * others run the calculation from the main window on example projects and look at the run window,
 * the preview, the print commands and the check sheet. The run window is gone once the menu call
 * returns, so callbacks in runWatch have to be set before the call; they press its buttons and
 * copy out what the test compares later. The moc include at the end serves the Q_OBJECT class
 * declared here.
 */
#include "halvren/forms/calc_status_result.h"
#include "halvren/forms/calc_status_services.h"
#include "halvren/forms/frm_calc_status.h"

#include "halvren/forms/run_fixture.h"
#include "platform/canvas/canvas.h"
#include "platform/files/paths.h"
#include "platform/files/temp_files.h"
#include "platform/widgets/key_state.h"
#include "report/ui/frm_print_out.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

namespace halvren {
namespace {

// ---- the summary sheet ----------------------------------------------------------------------------------

struct Sheet {
    // Tests change single values here between construction and Write, which turns the passing
    // sheet into the case they need.
    ShaftInputData data;
    PlateCalcResults results;
    platform::ReportCanvas canvas;

    // Type 1 gives an oval and 2 a circle. The values are chosen to pass, for example a plate
    // stress of 100 against 140 and a strut stress of 50 against 120, so that a test has to spoil
    // just the one it is about.
    Sheet(int type)
    {
        data.Type = static_cast<std::int16_t>(type);
        data.PlateZoneCount = 2;
        // Zones and levels in the input count from 1, and so do the result levels, but the result
        // rings count from 0: zone 2 is ptt[2] and Rings[1].
        data.ptt[1] = 2.7;
        data.ptt[2] = 3.2;
        // Zone 1 is left without a ring section, so a ring text on the sheet can come from zone 2
        // alone.
        data.Hky[2].H = 150;
        data.Pich[2] = 0.5;
        data.NTBr = 2;
        data.LevelCount = 1;
        // The wale gets a section of its own, unlike the strut's, so that the oval test can show
        // that H-200 is left out while H-250 is printed.
        data.HR[1].H = 200;
        data.KR[1].H = 250;
        for (RingResult& r : results.Rings) {
            r.Depth = 3;
            r.Pressure = 50;
            r.AllowBuckling = 80;
            r.PlateStress = 100;
            r.ReinfStress = 90;
        }
        results.BeamMember.H = 300;
        results.BeamStress = 100;
        results.BeamAllowable = 140;
        results.Levels[1].Depth = 2;
        results.Levels[1].StrutStress = 50;
        results.Levels[1].StrutAllowable = 120;
        canvas.SetPageSize(11906, 16838);
        canvas.StartDoc();
    }
    // Returns true when a value on the sheet fails, not when writing succeeds.
    bool Write()
    {
        // The two limits are equal, so 140 is the bound for plate and ring stresses alike.
        CalcResultSheet sheet(canvas, data, results, 140, 140);
        const bool failed = sheet.Write();
        canvas.EndDoc();
        return failed;
    }
    std::vector<platform::TextItem> Texts() const
    {
        // Reads the first page only; at() throws if the canvas has no page, instead of reading
        // past the end.
        std::vector<platform::TextItem> out;
        for (const auto& item : canvas.Document().pages.at(0).items)
            if (const auto* t = std::get_if<platform::TextItem>(&item))
                out.push_back(*t);
        return out;
    }
    QRgb ColorOf(const QString& text) const
    {
        // The whole text must match and the first match counts, so a value looked up here should
        // be unique or stand first on the sheet.
        for (const auto& t : Texts())
            if (t.text == text)
                return t.color;
        ADD_FAILURE() << "no text " << text.toStdString();
        // Zero has no alpha, so it also differs from qRgb(0, 0, 0), which is opaque black; a
        // missing text cannot pass as a black one.
        return 0;
    }
    bool Has(const QString& text) const
    {
        // Part of a text is enough here, unlike in ColorOf, as headings and limits stand inside
        // longer strings.
        for (const auto& t : Texts())
            if (t.text.contains(text))
                return true;
        return false;
    }
};

TEST(CalcResultSheet, CircularShaftShowsTheRingTableOnlyAndAllPass)
{
    Sheet s(2);
    EXPECT_FALSE(s.Write());
    EXPECT_TRUE(s.Has(QStringLiteral("『円形』")));
    EXPECT_TRUE(s.Has(QStringLiteral("外枠許容応力度 σpa= 140.0")));
    // The beam heading belongs to ovals, so its absence shows that the second table was left out.
    EXPECT_FALSE(s.Has(QStringLiteral("縦 梁")));
    EXPECT_EQ(s.ColorOf(QStringLiteral("100.00")), qRgb(0, 0, 0));
    EXPECT_TRUE(s.Has(QStringLiteral("H-150")));
}

TEST(CalcResultSheet, FailingValuesAreRedInTheirColumnOnly)
{
    Sheet s(2);
    // 150 exceeds the limit of 140. The other rings keep 100, so both colours appear in the same
    // column.
    s.results.Rings[1].PlateStress = 150;  // zone 2 above σpa
    EXPECT_TRUE(s.Write());
    EXPECT_EQ(s.ColorOf(QStringLiteral("150.00")), qRgb(255, 0, 0));
    EXPECT_EQ(s.ColorOf(QStringLiteral("100.00")), qRgb(0, 0, 0));  // zone 1 passes
    EXPECT_EQ(s.ColorOf(QStringLiteral("90.00")), qRgb(0, 0, 0));   // the ring of zone 2 passes
}

TEST(CalcResultSheet, OvalWithTwoBeamsAndNoOverhangLeavesTheWaleCellsEmpty)
{
    Sheet s(1);
    // 130 exceeds the strut's limit of 120, while the beam stays at 100 of 140. The red must
    // therefore stay on the strut's comparison and not spread to its section name.
    s.results.Levels[1].StrutStress = 130;
    EXPECT_TRUE(s.Write());
    EXPECT_TRUE(s.Has(QStringLiteral("『小判型』")));
    EXPECT_TRUE(s.Has(QStringLiteral("縦 梁")));
    EXPECT_TRUE(s.Has(QStringLiteral("100.00 ≦ 140.00")));
    EXPECT_FALSE(s.Has(QStringLiteral("H-200")));  // no wale shown
    EXPECT_EQ(s.ColorOf(QStringLiteral("130.00 ＞ 120.00")), qRgb(255, 0, 0));
    EXPECT_EQ(s.ColorOf(QStringLiteral("H-250")), qRgb(0, 0, 0));
}

// ---- the run on a real project -------------------------------------------------------------------------

class RunWindow : public testing::RunFixture {
protected:
    // Filled in by the callbacks while the run window exists, and compared after it has gone.
    int picture = 0;
    bool finished = false;
};

TEST_F(RunWindow, OvalExampleEndsWithTheAllPassPictureAndAPreviewOfTheReport)
{
    frmMain& w = Open(QStringLiteral("oval.hvd"));
    // Called when the run is over but its window still stands. The preview click at the end closes
    // the run and asks for the report, so the window has to be examined before it.
    runWatch.ended = [this](frmCalcStatus& window) {
        picture = window.ResultPictureId();
        finished = window.ReportFinished();
        EXPECT_EQ(window.cmdClose()->text(), QStringLiteral("閉じる"));
        EXPECT_EQ(window.lblWait()->text(), QStringLiteral("計算結果"));
        EXPECT_TRUE(window.imgCalStat()->isVisible());
        EXPECT_FALSE(window.Picture2()->isVisible());
        window.cmdPreview_Click();
    };
    w.mnuToolCalculate_Click();
    // On failure the prompts shown during the run are printed, since they tell why it stopped.
    ASSERT_TRUE(finished) << prompts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(picture, kPictureAllPass);
    EXPECT_TRUE(w.IsPrintEnabled());
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuFilePrint"))->isEnabled());

    report::frmPrintOut* preview = services.PreviewWindow();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->Activated());
    EXPECT_GT(preview->ReportPageCount(), 3);
    EXPECT_TRUE(
        w.StatusText().startsWith(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ : 1 / %1 ﾍﾟｰｼﾞ").arg(preview->ReportPageCount())));
    QTreeWidget* tree = preview->vfaTreeIndex();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), w.CurrentProject().shaft.TITL.trimmed());
    EXPECT_GT(tree->topLevelItem(0)->childCount(), 2);
    // Every outline heading is found on a page of the report.
    for (int i = 0; i < tree->topLevelItem(0)->childCount(); ++i) {
        QTreeWidgetItem* chapter = tree->topLevelItem(0)->child(i);
        preview->OutlineRowClicked(chapter);
        // The view counts pages from 1 and FindText from 0, so the page shown as 3 is searched as
        // 2. The item's UserRole data holds the text to look for, which may differ from the label
        // in the tree.
        const int page = preview->vsPrinter1()->PreviewPage();
        EXPECT_TRUE(preview->ReportPrinter().FindText(page - 1, chapter->data(0, Qt::UserRole).toString()))
            << chapter->text(0).toStdString();
    }

    // An input change drops the report: printing off, the preview closed.
    w.EnablePrintCommands(false);
    // The preview pointer must not be used from here on, as its window is closed.
    EXPECT_EQ(services.PreviewWindow(), nullptr);
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuFilePrint"))->isEnabled());
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuFilePrintPreview"))->isEnabled());
}

TEST_F(RunWindow, PreviewPictureShowsTheFirstPageBesideItsOutline)
{
    // With this setting the run goes on to the preview by itself, so no callback has to press a
    // button.
    settings->SetText(platform::AppSettings::kSettings, QStringLiteral("AutoPreview"), QStringLiteral("TRUE"));
    frmMain& w = Open(QStringLiteral("oval.hvd"));
    w.mnuToolCalculate_Click();
    report::frmPrintOut* preview = services.PreviewWindow();
    ASSERT_NE(preview, nullptr);
    // Lets the preview lay itself out and paint before it is grabbed.
    QApplication::processEvents();
    const QImage shot = w.grab().toImage();
    QDir().mkpath(QStringLiteral(SUITE_TEST_DATA_DIR));
    // The picture is kept for looking at; the checks below work on fresh grabs and do not depend
    // on the file.
    shot.save(QDir(QStringLiteral(SUITE_TEST_DATA_DIR)).filePath(QStringLiteral("oval_preview.png")));

    // The outline pane holds text (dark pixels) and the page view shows a white page with print on it.
    const QImage pane = preview->vfaTreeIndex()->viewport()->grab().toImage();
    const QImage page = preview->vsPrinter1()->viewport()->grab().toImage();
    // Looks at every second pixel both ways, about a quarter of the picture, so a count of 20
    // stands for roughly 80 dark pixels. Grey levels below 100 count as dark, which leaves out
    // pale backgrounds.
    const auto darkPixels = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                n += qGray(image.pixel(x, y)) < 100;
        return n;
    };
    EXPECT_GT(darkPixels(pane), 20);
    EXPECT_GT(darkPixels(page), 200);
    EXPECT_EQ(preview->vsPrinter1()->PreviewPage(), 1);
    EXPECT_EQ(preview->vsPrinter1()->Zoom(), preview->FitZoom);
}

TEST_F(RunWindow, AutoPreviewClosesTheWindowByItselfAndOpensThePreview)
{
    settings->SetText(platform::AppSettings::kSettings, QStringLiteral("AutoPreview"), QStringLiteral("TRUE"));
    frmMain& w = Open(QStringLiteral("circle.hvd"));
    int ended = 0;
    // The callback only counts and presses nothing, so the window has to close on its own for the
    // call below to return.
    runWatch.ended = [&](frmCalcStatus&) { ++ended; };
    w.mnuToolCalculate_Click();
    EXPECT_EQ(ended, 1);
    ASSERT_NE(services.PreviewWindow(), nullptr);
    EXPECT_TRUE(services.PreviewWindow()->isVisible());
}

TEST_F(RunWindow, QuittingWithThePreviewOpenClosesItWhileTheMainWindowIsWhole)
{
    settings->SetText(platform::AppSettings::kSettings, QStringLiteral("AutoPreview"), QStringLiteral("TRUE"));
    frmMain& w = Open(QStringLiteral("circle.hvd"));
    w.mnuToolCalculate_Click();
    ASSERT_NE(services.PreviewWindow(), nullptr);
    ASSERT_TRUE(services.PreviewWindow()->isVisible());
    // Changed just before quitting, so that the setting read at the end can only be right if the
    // closing preview saved it.
    services.PreviewWindow()->TreeVisible = false;
    main.reset();  // the sanitizer build reports a call into a half-destroyed main window here
    // The services and settings belong to the fixture and outlive the main window, so they can
    // still be asked.
    EXPECT_EQ(services.PreviewWindow(), nullptr);
    EXPECT_EQ(settings->Text(platform::AppSettings::kSettings, QStringLiteral("TreeVisible")), QStringLiteral("False"))
        << "the preview kept its settings through the main window on the way out";
}

TEST_F(RunWindow, CancelWhileTheReportIsWrittenLeavesPrintingOff)
{
    frmMain& w = Open(QStringLiteral("oval.hvd"));
    runWatch.progress = [](frmCalcStatus& window, int percent) {
        // The press waits until 30 percent, when the report is being written, and until the button
        // is enabled, as a click on a disabled button does nothing.
        if (percent >= 30 && window.cmdClose()->isEnabled())
            window.cmdClose()->click();
    };
    runWatch.ended = [this](frmCalcStatus& window) { finished = window.ReportFinished(); };
    w.mnuToolCalculate_Click();
    EXPECT_FALSE(finished);
    EXPECT_FALSE(w.IsPrintEnabled());
    // A preview request left over from the cancelled run would affect the next one.
    EXPECT_FALSE(w.State().previewAfterCalc);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('\n')).toStdString();
}

// Esc is the window's cancel button: while the report is written it is 中止 (printing stays off); after the
// run it is 閉じる, which keeps the report, and the window's status text goes with the window.
TEST_F(RunWindow, EscapeCancelsTheReportAndClosesAFinishedRun)
{
    frmMain& w = Open(QStringLiteral("oval.hvd"));
    // The cancelled run comes first, so the second pass also shows that a complete run in the same
    // main window turns printing on again.
    for (const bool duringReport : {true, false}) {
        SCOPED_TRACE(duringReport ? "while the report is written" : "after the run");
        const auto escape = [](frmCalcStatus& window) {
            // The key goes where a user's would, to the widget with the focus, or to the window
            // itself if none has it.
            QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
            QTest::keyClick(target, Qt::Key_Escape);
        };
        bool pressed = false;
        runWatch.progress = [&](frmCalcStatus& window, int percent) {
            // Progress is reported again and again, so the flag limits Esc to one press.
            if (duringReport && !pressed && percent >= 30 && window.cmdClose()->isEnabled()) {
                pressed = true;
                escape(window);
            }
        };
        runWatch.ended = [&](frmCalcStatus& window) {
            finished = window.ReportFinished();
            // Esc is put off until the callback has returned, so that the window is not closed
            // from inside its own notification. With the window as the timer's context, the call
            // is dropped if the window goes first.
            if (!duringReport)
                QTimer::singleShot(0, &window, [&window, escape] { escape(window); });
        };
        w.mnuToolCalculate_Click();
        // Both callbacks hold references to variables of this pass, so they are removed before
        // those go out of scope.
        runWatch.progress = nullptr;
        runWatch.ended = nullptr;
        EXPECT_EQ(finished, !duringReport);
        EXPECT_EQ(w.IsPrintEnabled(), !duringReport);
        EXPECT_FALSE(w.StatusText().startsWith(QStringLiteral("結果表示部で"))) << "the window's text went with it";
    }
}

// Takes the file URLs the program hands to the desktop, in place of the desktop's program.
class FileOpener : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by its name, so Open has to stay a slot taking one QUrl, and the string
    // must change along with it.
    FileOpener() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    // Without this Qt would keep pointing at a destroyed object for the tests that follow.
    ~FileOpener() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened << url; }
};

// The user's temporary folder inside the test's own folder while it lives.
class TempRootForTest {
public:
    // The old value is saved in the initializer, before the body overwrites it. The variable holds
    // for the whole process, so the object must live until the last path under the temporary
    // folder has been worked out.
    explicit TempRootForTest(const QString& root) : saved_(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(root));
    }
    ~TempRootForTest() { qputenv("TMPDIR", saved_); }

private:
    QByteArray saved_;
};

// 計算開始 with Shift held; the run window closes when it is done.
void CalculateWithShift(frmMain& w, bool& finished, suite_testing::TestRunWatch<frmCalcStatus>& runWatch,
                        Qt::KeyboardModifiers& heldKeys)
{
    runWatch.ended = [&finished](frmCalcStatus& window) {
        finished = window.ReportFinished();
        // The window waits for the user after a run, and the menu call in the caller does not
        // return until it is closed.
        window.cmdClose_Click();
    };
    // Stands in for the keyboard state and is held for the whole call, then released so that later
    // runs are not taken for Shift runs.
    heldKeys = Qt::ShiftModifier;
    w.mnuToolCalculate_Click();
    heldKeys = Qt::NoModifier;
}

TEST_F(RunWindow, ShiftWritesTheCheckSheetIntoThePrivateFolderAndOpensIt)
{
    frmMain& w = Open(QStringLiteral("oval.hvd"));
    const TempRootForTest root(dir.path());
    // Created before the run, or the finished sheet would open in a real program on the desktop.
    FileOpener opener;
    CalculateWithShift(w, finished, runWatch, heldKeys);
    ASSERT_TRUE(finished) << prompts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('\n')).toStdString();

    ASSERT_EQ(opener.opened.size(), 1);
    const QString path = opener.opened[0].toLocalFile();
    // The sheet must lie directly in the user's temporary folder, and the next check shows that
    // this folder is the one redirected into the test's own.
    EXPECT_EQ(QFileInfo(path).dir().absolutePath(), QDir(platform::UserTempFolder()).absolutePath());
    EXPECT_TRUE(path.startsWith(dir.path()));
    EXPECT_EQ(QFileInfo(path).fileName(),
              platform::SafeFileName(w.CurrentProject().current.ReportTitle) + QStringLiteral(".xlsx"));
    QFile sheet(path);
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    // An xlsx file is a ZIP archive, and those begin with these two letters.
    EXPECT_TRUE(sheet.read(2) == "PK");  // a workbook package
}

TEST_F(RunWindow, ACheckSheetThatCannotBeWrittenIsToldInOneMessageAndTheRunEndsNormally)
{
    frmMain& w = Open(QStringLiteral("circle.hvd"));
    const TempRootForTest root(dir.path());
    FileOpener opener;
    // A folder stands where the workbook would go.
    const QString target =
        QDir(platform::UserTempFolder())
            .filePath(platform::SafeFileName(w.CurrentProject().current.ReportTitle) + QStringLiteral(".xlsx"));
    // A folder with the workbook's name blocks the file whatever rights the test runs with, which
    // a read-only folder would not do for an administrator.
    ASSERT_TRUE(QDir().mkpath(target));
    CalculateWithShift(w, finished, runWatch, heldKeys);
    EXPECT_TRUE(finished);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].startsWith(QStringLiteral("チェックシートを出力できませんでした。|")))
        << prompts[0].toStdString();
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(QFileInfo(target).isDir());
    // The report itself was completed, so losing the check sheet must not turn printing off.
    EXPECT_TRUE(w.IsPrintEnabled());
}

TEST_F(RunWindow, WithoutShiftNoCheckSheetIsWritten)
{
    frmMain& w = Open(QStringLiteral("circle.hvd"));
    const TempRootForTest root(dir.path());
    FileOpener opener;
    // Closes the window, so that the menu call returns; Shift is not held in this run.
    runWatch.ended = [&](frmCalcStatus& window) { window.cmdClose_Click(); };
    w.mnuToolCalculate_Click();
    EXPECT_TRUE(opener.opened.isEmpty());
    const QString sheet =
        QDir(platform::UserTempFolder())
            .filePath(platform::SafeFileName(w.CurrentProject().current.ReportTitle) + QStringLiteral(".xlsx"));
    // The path is built as in the tests with Shift, so a sheet written by mistake would be found
    // here.
    EXPECT_FALSE(QFile::exists(sheet));
}

}  // namespace
}  // namespace halvren

#include "calc_status_test.moc"
