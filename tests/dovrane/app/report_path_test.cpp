/*
 * Runs the chain from calculation to preview, print and export through the main window's own
 * commands. Calculate opens the example file, starts the run from the event loop and returns once
 * the preview is visible or its wait times out; each test here begins with it. The tests then
 * share the main window and the report object, so order matters: the preview has to exist before
 * it is read, and it is gone after an input change or an accepted page setup. Output files are
 * judged by external programs, pdfinfo, qpdf and Python with its docx module, which the machine
 * must provide.
 */
#include "shell_fixture.h"

#include "common/core/shell_settings.h"
#include "dovrane/forms/frm_calc_status.h"
#include "dovrane/data/option_settings.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/number_box.h"
#include "report/ui/frm_page_setup.h"
#include "report/ui/frm_print_out.h"
#include "report/ui/frm_printstart.h"
#include "report/ui/preview_view.h"
#include "report/ui/printer_defaults.h"

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QTabWidget>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QFileInfo>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace dovrane::testing {
namespace {

struct ToolRun {
    int exitCode = -1;
    QString output;
};

// Waits up to 60 seconds for the program. Standard output and error are merged so that a failed
// expectation can print both, and a crash gives -1 in place of an exit code.
ToolRun Tool(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// Takes the count from the "Pages:" line of pdfinfo: "Pages: 12" loses its first six characters,
// is trimmed and becomes 12. Without such a line, as for a file that is not there, the result is
// -1, which equals no real page count.
int PdfPages(const QString& path)
{
    for (const QString& line : Tool(QStringLiteral("pdfinfo"), {path}).output.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

class ReportPath : public ShellFixture {
protected:
    void TearDown() override
    {
        // The hook captures this and writes to the fixture's members, so it is removed before the
        // base class takes the rest down.
        runWatch.ended = nullptr;
        ShellFixture::TearDown();
    }

    // 計算 through its menu command in the event loop; pressPreview: 印刷ﾌﾟﾚﾋﾞｭｰ when the run has ended.
    frmMain& Calculate(bool pressPreview)
    {
        frmMain& w = Main(Example(QStringLiteral("braced_sheet_pile.qd2")), false, true);
        w.show();
        // Set before the command is queued, so that the end of the run cannot be missed. The hook
        // copies the run window's state because the tests look at it only later, when that window
        // may be gone. The preview click goes through a zero timer so that the hook returns first.
        runWatch.ended = [this, pressPreview](frmCalcStatus& run) {
            runFinished = run.Finished();
            previewButtonShown = run.cmdPreview()->isVisible();
            lastStatus = run.lblCalcStatus()->text();
            if (pressPreview)
                QTimer::singleShot(0, run.cmdPreview(), &QPushButton::click);
        };
        // Queued rather than called, so the run starts inside the event processing of qWaitFor
        // below.
        QTimer::singleShot(0, w.Menu(QStringLiteral("mnuToolCalculate")), &QAction::trigger);
        // A visible preview marks the end of the wait whether it came from the button or from
        // AutoPreview. On a timeout the collected prompts are printed, since a message may explain
        // why the run stopped.
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return report.PreviewWindow() && report.PreviewWindow()->isVisible(); }, 120000))
            << prompts.join(QLatin1Char('\n')).toStdString();
        return w;
    }

    // These start out as failing values, so a run that never reaches the hook cannot satisfy the
    // checks.
    bool runFinished = false;
    bool previewButtonShown = false;
    QString lastStatus;
};

// 印刷ﾌﾟﾚﾋﾞｭｰ of the run window opens the report with its outline; every heading leads to its page; 閉じる
// leaves the preview and gives the main window its toolbar back; an input change drops the report.
TEST_F(ReportPath, ThePreviewButtonShowsTheReportWithItsOutline)
{
    frmMain& w = Calculate(true);
    EXPECT_TRUE(runFinished);
    EXPECT_TRUE(previewButtonShown);
    EXPECT_EQ(lastStatus, QStringLiteral("計算完了 !!")) << "the report's steps pass; the run ends on its own";
    EXPECT_TRUE(w.IsPrintEnabled());
    report::frmPrintOut* preview = report.PreviewWindow();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->Activated());
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(preview->parentWidget())->isMaximized());
    EXPECT_FALSE(w.tbToolBar()->isVisible()) << "the preview takes the main toolbar's place";
    const int pages = preview->ReportPageCount();
    EXPECT_GT(pages, 5);
    // The text is built from the report's own page count; with 12 pages it has to begin with
    // 印刷ﾌﾟﾚﾋﾞｭｰ : 1 / 12 ﾍﾟｰｼﾞ.
    EXPECT_TRUE(w.StatusText().startsWith(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ : 1 / %1 ﾍﾟｰｼﾞ").arg(pages)))
        << w.StatusText().toStdString();

    QTreeWidget* tree = preview->vfaTreeIndex();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    ASSERT_GT(root->childCount(), 3);
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem* chapter = root->child(i);
        preview->OutlineRowClicked(chapter);
        const int page = preview->vsPrinter1()->PreviewPage();
        // PreviewPage counts from 1 and FindText from 0, so a row that leads to page 3 is searched
        // at index 2. The text sought comes from the row's UserRole data, not from its visible
        // label.
        EXPECT_TRUE(preview->ReportPrinter().FindText(page - 1, chapter->data(0, Qt::UserRole).toString()))
            << chapter->text(0).toStdString();
    }

    // The loop leaves the preview on the last chapter. Previous with true goes to the first page,
    // so the single Next after it lands on page 2 wherever that chapter was.
    preview->Toolbar1_ButtonClick(QStringLiteral("Previous"), true);
    preview->Toolbar1_ButtonClick(QStringLiteral("Next"));
    EXPECT_EQ(preview->vsPrinter1()->PreviewPage(), 2);
    preview->Toolbar1_ButtonClick(QStringLiteral("Exit"));
    EXPECT_FALSE(preview->isVisible());
    EXPECT_TRUE(w.tbToolBar()->isVisible());
    EXPECT_TRUE(w.IsPrintEnabled()) << "leaving the preview keeps the report";

    w.Menu(QStringLiteral("mnuFilePrintPreview"))->trigger();
    EXPECT_TRUE(report.PreviewWindow()->isVisible()) << "the main window's preview command opens it again";
    EXPECT_EQ(report.PreviewWindow()->vsPrinter1()->PreviewPage(), 2) << "on the page it was left at";

    // An input change drops the report: printing off, the preview closed.
    w.EnablePrintCommands(false);
    // The report has let go of its window, so the preview pointer taken above is not used from
    // here on.
    EXPECT_EQ(report.PreviewWindow(), nullptr);
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuFilePrint"))->isEnabled());
    EXPECT_TRUE(w.tbToolBar()->isVisible());
}

// With AutoPreview the run window closes by itself after a finished run and the preview opens.
TEST_F(ReportPath, AutoPreviewOpensThePreviewAfterAFinishedRun)
{
    // Has to be stored before Calculate starts the run. Calculate(false) presses nothing, so the
    // preview it waits for can only come from this setting.
    common::SaveAppSetting(*settings, QStringLiteral("AutoPreview"), QStringLiteral("TRUE"));
    Calculate(false);
    EXPECT_TRUE(runFinished);
    EXPECT_TRUE(report.PreviewWindow()->Activated());
}

// The Print button and 印刷 print every page of the report; the PDF export writes a file a PDF checker
// accepts, the Word export one a word-processor reader opens.
TEST_F(ReportPath, PrintingAndTheExportsGiveTheReportOfThePreview)
{
    frmMain& w = Calculate(true);
    // This count is the yardstick for the direct print, the print through the dialog and the
    // exported PDF.
    const int pages = report.PreviewWindow()->ReportPageCount();
    report.PreviewWindow()->Toolbar1_ButtonClick(QStringLiteral("Exit"));

    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    printers.printToFile = printed;
    w.Printer().deviceName = report::PdfPrinterName();
    w.MainButton(QStringLiteral("Print"))->trigger();
    EXPECT_EQ(PdfPages(printed), pages);

    // 印刷 through its dialog: 印刷開始 with the whole report chosen.
    const QString throughDialog = dir.filePath(QStringLiteral("dialog.pdf"));
    // A new target for each job, so that the second count cannot be read from the first job's
    // file.
    printers.printToFile = throughDialog;
    // trigger() below blocks in the dialog, so the OK press is queued first. A failing ASSERT
    // leaves only this lambda, not the test.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<report::frmPrintstart*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->cmdOK_Click();
    });
    w.Menu(QStringLiteral("mnuFilePrint"))->trigger();
    EXPECT_EQ(PdfPages(throughDialog), pages);

    // Given without an extension: the export adds .pdf, and the remembered path has to be the
    // completed one. The Word name below already has its extension and must be kept as it is.
    const QString exported = dir.filePath(QStringLiteral("報告書"));
    dialogAnswers = {exported};
    w.Menu(QStringLiteral("mnuFileExportPDF"))->trigger();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs[0].save);
    const QString pdf = exported + QStringLiteral(".pdf");
    // qpdf exits with 0 only if the check finds neither errors nor warnings.
    const ToolRun check = Tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    EXPECT_EQ(PdfPages(pdf), pages);
    EXPECT_EQ(w.State().lastPdfExportPath, pdf);

    const QString word = dir.filePath(QStringLiteral("報告書.docx"));
    dialogAnswers = {word};
    w.Menu(QStringLiteral("mnuFileExportWord"))->trigger();
    // The script prints True if the document opens and has at least one paragraph; if it cannot be
    // opened, the merged output holds Python's error text instead.
    const ToolRun read =
        Tool(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import docx,sys; print(len(docx.Document(sys.argv[1]).paragraphs) > 0)"), word});
    EXPECT_EQ(read.output.trimmed(), QStringLiteral("True")) << read.output.toStdString();
    EXPECT_EQ(w.State().lastWordExportPath, word);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('\n')).toStdString();
}

// An export from the shown preview gives the status bar back the preview's page text (the progress cleared it).
TEST_F(ReportPath, AnExportFromThePreviewKeepsItsPageStatus)
{
    frmMain& w = Calculate(true);
    ASSERT_TRUE(report.PreviewWindow()->isVisible());
    const QString status = w.StatusText();
    // Two empty texts would compare equal at the end and prove nothing.
    ASSERT_FALSE(status.isEmpty());
    dialogAnswers = {dir.filePath(QStringLiteral("status.pdf"))};
    w.Menu(QStringLiteral("mnuFileExportPDF"))->trigger();
    // An export that never ran would leave the status untouched as well, so the file has to exist
    // first.
    ASSERT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("status.pdf"))));
    EXPECT_EQ(w.StatusText(), status);
}

// ﾍﾟｰｼﾞ設定 checks with this program's item numbers; OK writes the options into the open file and drops the
// report with the stored results.
TEST_F(ReportPath, PageSetupChecksStoresAndDropsTheReport)
{
    frmMain& w = Calculate(true);
    report.PreviewWindow()->Toolbar1_ButtonClick(QStringLiteral("Exit"));
    // Without stored results at this point, the last check could not show that OK dropped them.
    ASSERT_TRUE(project->flags.ResultsSaved);
    bool tipOnTopMargin = false;
    int tab = -1;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<report::frmPageSetup*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // A margin of 4 is refused: the dialog stays open, turns to tab 1 and puts the tip on this
        // box. Tab and tip are read before 12 is entered, because the second OK is accepted and
        // ends the dialog.
        dialog->nmbMargin(0)->setText(QStringLiteral("4"));
        dialog->cmdOK_Click();
        tab = dialog->tbsPageSetup()->currentIndex();
        tipOnTopMargin = dialog->ErrorTipBox()->Target() == dialog->nmbMargin(0);
        dialog->nmbMargin(0)->setText(QStringLiteral("12"));
        dialog->cmdOK_Click();
    });
    w.Menu(QStringLiteral("mnuFilePrintPageSetup"))->trigger();
    EXPECT_EQ(tab, 1);
    EXPECT_TRUE(tipOnTopMargin);
    EXPECT_EQ(project->options.page.PRTopMgn, 12);
    OptionSettings stored;
    QStringList notes;
    // The margin is checked in memory above and here as read back from the file's database.
    LoadOptionSettings(project->Db(), stored, notes);
    EXPECT_EQ(stored.page.PRTopMgn, 12);
    EXPECT_EQ(report.PreviewWindow(), nullptr);
    EXPECT_FALSE(w.IsPrintEnabled());
    EXPECT_FALSE(project->flags.ResultsSaved);
}

}  // namespace
}  // namespace dovrane::testing
