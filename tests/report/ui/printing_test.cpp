#include "report/ui/frm_printer_setup.h"
#include "report/ui/frm_printstart.h"

#include "report_ui_fixture.h"

#include "platform/widgets/file_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace report {
namespace {

using test::FakeHost;
using test::WriteSampleReport;

// The page is given as both first and last page, so only its own text comes back, and the closing
// "-" sends it to standard output instead of a file. If the program cannot run, the result is
// empty and the text checks fail.
QString PdfText(const QString& path, int page)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                          QString::number(page), path, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the number after the six characters of "Pages:" in pdfinfo's listing. Without such a line,
// for example when no PDF was written, the result is -1, which no expected count matches.
int PdfPages(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished();
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Every test prints into a PDF file and answers the system printer dialog itself.
class Printing : public ::testing::Test {
protected:
    void SetUp() override
    {
        pdf = host.dir.filePath(QStringLiteral("out.pdf"));
        // While this path is set, printing goes straight to it. Tests that clear it make the PDF
        // printer ask for a file instead.
        host.printers.printToFile = pdf;
        host.printer.deviceName = PdfPrinterName();
        WriteSampleReport(preview, 6, QStringLiteral("A"));
        // Assigned after the device name is set, so that the preview's printer names the PDF
        // printer too.
        preview.CalcTimePrinter = host.printer;
    }

    // The host is declared before the preview, which is built on it, and so also outlives it when
    // the fixture is torn down.
    FakeHost host;
    frmPrintOut preview{host};
    QString pdf;
};

TEST_F(Printing, PageRangeBuildsTheJobNameAndPrintsThosePagesAsThePreviewShowsThem)
{
    frmPrintstart dialog(host, preview);
    // The whole report is the initial choice: the start box is locked, and the job name already
    // spans pages 1 to 6.
    EXPECT_EQ(dialog.optPage(0)->text(), QStringLiteral("全6ﾍﾟｰｼﾞ(&A)"));
    EXPECT_TRUE(dialog.optPage(0)->isChecked());
    EXPECT_FALSE(dialog.txtStartPage()->isEnabled());
    EXPECT_EQ(dialog.txtEndPage()->value(), 6);
    EXPECT_EQ(dialog.JobName(), QStringLiteral("A P.1- P.6"));

    dialog.optPage(1)->setChecked(true);
    EXPECT_TRUE(dialog.txtStartPage()->isEnabled());
    dialog.txtStartPage()->setValue(2);
    dialog.txtEndPage()->setValue(5);
    EXPECT_EQ(dialog.JobName(), QStringLiteral("A P.2- P.5"));
    dialog.cmdOK_Click();

    // Pages 2 to 5 make 5 - 2 + 1 = 4 pages. The loop below relies on that count, hence the
    // assertion that stops the test here.
    ASSERT_EQ(PdfPages(pdf), 4);
    for (int i = 1; i <= 4; ++i) {
        const QString text = PdfText(pdf, i);
        // The PDF counts from 1 again, so its page i holds report page i + 1: the first one shows
        // chapter 2.
        EXPECT_TRUE(text.contains(QStringLiteral("第%1章 検討").arg(i + 1))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("本文 %1-4").arg(i + 1)));
    }
}

// Typed in the dialog and confirmed with Enter: a range that ends before it starts is refused there, with the
// range named, before any file is asked for; the dialog stays open for a correction.
TEST_F(Printing, ARangeEndingBeforeItStartsIsRefusedInTheDialog)
{
    // Without a preset file a print that goes ahead has to ask for one, so the counter shows
    // whether the range was checked first.
    host.printers.printToFile.clear();
    int asked = 0;
    host.fileDialog = [&](const platform::FileDialogRequest&) {
        ++asked;
        return QString();
    };
    frmPrintstart dialog(host, preview);
    dialog.show();
    QApplication::processEvents();
    // Qt delivers shortcuts only to the active window, so Alt+G would do nothing before the dialog
    // is active.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.optPage(1)->isChecked(); }));
    for (auto [box, text] : {std::pair{dialog.txtStartPage(), "5"}, std::pair{dialog.txtEndPage(), "3"}}) {
        box->setFocus();
        // Selecting the old number first lets the typed digit replace it instead of being added to
        // it.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    QTest::keyClick(dialog.txtEndPage(), Qt::Key_Return);
    QApplication::processEvents();

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].prompt.contains(QStringLiteral("5 ～ 3"))) << host.messages[0].prompt.toStdString();
    EXPECT_EQ(host.messages[0].style, common::kMsgExclamation);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(dialog.isVisible());
    // The focus returns to the start box, where the correction can be typed at once.
    EXPECT_TRUE(dialog.txtStartPage()->hasFocus());

    // The range is now 3 to 3, a single page, which is accepted. The file dialog is then asked
    // once and answers with an empty name, so nothing is printed, and the message count stays at
    // 1.
    dialog.txtStartPage()->setValue(3);
    QTest::keyClick(dialog.txtEndPage(), Qt::Key_Return);
    EXPECT_EQ(asked, 1) << "a sound range goes on to the file";
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(Printing, APrinterWithoutCopiesHasThoseControlsDisabled)
{
    frmPrintstart dialog(host, preview);
    // The PDF printer of the tests cannot print several copies itself.
    EXPECT_FALSE(dialog.txtCopies()->isEnabled());
    EXPECT_EQ(dialog.txtCopies()->value(), 1);
    EXPECT_FALSE(dialog.chkCollate()->isEnabled());
    EXPECT_EQ(dialog.lblPrinterName()->text(), QStringLiteral("PDF"));
}

TEST_F(Printing, CurrentPageAndWholeReportPrintWithoutADialog)
{
    // The page shown in the preview decides what the next call prints.
    preview.vsPrinter1()->SetPreviewPage(3);
    preview.PrintCurrentPage();
    ASSERT_EQ(PdfPages(pdf), 1);
    EXPECT_TRUE(PdfText(pdf, 1).contains(QStringLiteral("第3章")));
    preview.PrintAll(QStringLiteral("A  (全ﾍﾟｰｼﾞ)"));
    // The second print replaces the first in the same file, so 6 pages are found and not 7.
    EXPECT_EQ(PdfPages(pdf), 6);
}

TEST_F(Printing, LandscapeAsksTheA4QuestionAndNoShowsTheDialogAgain)
{
    int shown = 0;
    // Stands in for the printer dialog: the first showing picks landscape, each later one
    // portrait.
    host.printers.choosePrinter = [&](QPrinter& printer) {
        ++shown;
        printer.setPageOrientation(shown == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
        return true;
    };
    // No sends the user back to the printer dialog. The portrait choice made there raises no
    // second question, so one answer is enough and one message is recorded.
    host.answers = {common::kMsgNo};
    frmPrinterSetup setup(host);
    EXPECT_TRUE(setup.PrinterSetup(true));
    EXPECT_EQ(shown, 2);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt,
              QStringLiteral(
                  "Ａ４サイズ、縦方向 以外の用紙設定では正常に印刷されません。| |このままの設定でよろしいですか。"));
    EXPECT_EQ(host.messages[0].style, common::kMsgYesNoCancel | common::kMsgExclamation | common::kMsgDefaultButton2);
    EXPECT_EQ(host.messages[0].title, QStringLiteral("ﾌﾟﾘﾝﾀの設定"));
    EXPECT_EQ(host.printer.orientation, kOrientationPortrait);
    // Called with true, an accepted setup switches the print commands off, once. The calls with
    // false in the other tests leave this list empty.
    EXPECT_EQ(host.printEnabled, std::vector<bool>{false});
}

TEST_F(Printing, PrinterSetupKeepsTheOldPrinterOnCancelAndStoresAnAcceptedPaper)
{
    host.printers.choosePrinter = [](QPrinter& printer) {
        printer.setPageSize(QPageSize(QPageSize::A3));
        return true;
    };
    // Cancel at the paper question drops the A3 choice: the call returns false, the stored paper
    // stays A4 and the print commands are not touched, although true was passed.
    host.answers = {common::kMsgCancel};
    EXPECT_FALSE(frmPrinterSetup(host).PrinterSetup(true));
    EXPECT_EQ(host.printer.paperSize, kPaperA4);
    EXPECT_TRUE(host.printEnabled.empty());

    host.answers = {common::kMsgYes};
    EXPECT_TRUE(frmPrinterSetup(host).PrinterSetup(false));
    EXPECT_EQ(host.printer.paperSize, 8);  // A3
    EXPECT_TRUE(host.printEnabled.empty());

    // A printer dialog that is itself cancelled makes the setup fail as well.
    host.printers.choosePrinter = [](QPrinter&) { return false; };
    EXPECT_FALSE(frmPrinterSetup(host).PrinterSetup(true));
}

TEST_F(Printing, ChangingThePaperFromThePrintDialogSaysItCountsFromTheNextCalculation)
{
    host.printers.choosePrinter = [](QPrinter& printer) {
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    // The first answer keeps the landscape paper, the second closes the notice that follows it.
    host.answers = {common::kMsgYes, common::kMsgOk};
    frmPrintstart dialog(host, preview);
    dialog.cmdSet_Click();
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].prompt, QStringLiteral("用紙設定の変更は次回の計算から有効になります。||"
                                                      "今回の設定を有効にしたい場合は、再度計算を行って下さい。|"));
    EXPECT_EQ(host.messages[1].style, common::kMsgInformation);
    EXPECT_EQ(host.messages[1].title, QStringLiteral("印刷"));
    EXPECT_TRUE(host.printEnabled.empty());  // the report stays
}

TEST_F(Printing, ThePdfPrinterAsksForItsFileAndAPrintThatCannotStartSaysSo)
{
    host.printers.printToFile.clear();
    QStringList answers;
    QList<platform::FileDialogRequest> asked;
    host.fileDialog = [&](const platform::FileDialogRequest& r) {
        asked << r;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    };
    const QString chosen = host.dir.filePath(QStringLiteral("report"));
    const QString unwritable = host.dir.filePath(QStringLiteral("missing/report.pdf"));
    // One answer for each of the three prints below, taken in this order: a file name, a cancelled
    // dialog and a path in a folder that does not exist.
    answers = {chosen, QString(), unwritable};

    // Each run opens a fresh dialog and presses the button found by its caption, so the print
    // takes the same way as a user's click.
    const auto printThroughTheDialog = [&] {
        frmPrintstart dialog(host, preview);
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("印刷開始"))
                button->click();
    };
    printThroughTheDialog();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].defaultExt, QStringLiteral("pdf"));
    // The chosen name had no extension; the file is written with ".pdf" added.
    EXPECT_EQ(PdfPages(chosen + QStringLiteral(".pdf")), preview.ReportPageCount());
    EXPECT_TRUE(host.messages.empty());

    printThroughTheDialog();  // the file choice cancelled: nothing printed, nothing said
    EXPECT_TRUE(host.messages.empty());

    printThroughTheDialog();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt, unwritable + QStringLiteral(" に出力できません。"));
    EXPECT_EQ(host.messages[0].style, common::kMsgCritical);
    // The failed print leaves no file behind, and the absent folder is not created for it.
    EXPECT_FALSE(QFileInfo::exists(unwritable));
}

TEST_F(Printing, PrinterSetupIsAChoiceOfPrinterAndPaperWithoutAPrintButton)
{
    QStringList buttons;
    // The setup blocks while its dialog is open, so the inspection is queued beforehand and runs
    // in the dialog's own event loop. It collects the captions and accepts the dialog, which lets
    // the setup call below return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ﾌﾟﾘﾝﾀの設定"));
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            buttons << b->text();
        auto* paper = dialog->findChild<QComboBox*>(QStringLiteral("cboPaper"));
        // The paper is looked up by its stored number, so its position in the list does not
        // matter.
        paper->setCurrentIndex(paper->findData(8));  // A3
        dialog->accept();
    });
    host.answers = {common::kMsgYes};  // keep the paper that is not A4
    EXPECT_TRUE(frmPrinterSetup(host).PrinterSetup(false));
    EXPECT_EQ(host.printer.paperSize, 8);
    EXPECT_EQ(host.printer.deviceName, PdfPrinterName());
    // Sorted, so that the comparison does not depend on the order in which the buttons are found.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")}));
}

}  // namespace
}  // namespace report
