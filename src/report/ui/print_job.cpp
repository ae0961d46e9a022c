/*
 * Runs a print from the making of the printer to the message when it fails. PrintPages() sends
 * document pages through PrintDocument() and tries once. PrintStraight() leaves the painting to
 * its caller's function and, after a failure, lets the user choose another printer until the page
 * is printed or a dialog is cancelled. Both treat a PDF printer without a file name as not ready
 * and ask for the file before painting.
 */
#include "report/ui/print_job.h"

#include "platform/files/paths.h"
#include "common/ui/user_dialogs.h"
#include "platform/widgets/file_dialogs.h"
#include "report/ui/print_devices.h"
#include "report/ui/report_host.h"

#include <QFileInfo>
#include <QPrinter>

namespace report {

namespace {

// The file the PDF printer writes, as the report exports ask for theirs; "" when cancelled.
QString AskPdfFile(common::UserDialogs& dialogs, QWidget* owner, const QString& jobName)
{
    platform::FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("印刷");
    request.filter = QStringLiteral("PDFﾌｧｲﾙ (*.pdf)|*.pdf");
    request.flags = platform::kFileDialogOverwritePrompt;
    request.defaultExt = QStringLiteral("pdf");
    request.fileName = platform::SafeFileName(jobName, QStringLiteral("report"));
    QString path = dialogs.FileDialog(owner, request);
    // A name ending in pdf in any letter case is kept; "plan.v2" becomes "plan.v2.pdf".
    if (!path.isEmpty() && QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    return path;
}

bool WantsPdfFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
}

QString CannotPrintOn(const QPrinter& printer)
{
    return PrintTarget(printer) + QStringLiteral(" に出力できません。");
}

}  // namespace

bool PrintPages(ReportHost& host, const platform::CanvasDocument& doc, const PrintRange& range)
{
    auto printer = host.Printers().MakePrinter(host.Printer());
    if (WantsPdfFile(*printer)) {
        const QString path = AskPdfFile(host.Dialogs(), host.MainWindow(), range.jobName);
        // False without a message here, false after a message below: a caller has nothing to add
        // in either case.
        if (path.isEmpty())
            return false;
        printer->setOutputFileName(path);
    }
    if (PrintDocument(doc, *printer, range))
        return true;
    host.MsgBox(CannotPrintOn(*printer), common::kMsgCritical, QStringLiteral("印刷"));
    return false;
}

bool PrintStraight(PrintDevices& devices, common::UserDialogs& dialogs, QWidget* owner, const PrinterDefaults& current,
                   const QString& jobName, const std::function<bool(QPrinter&)>& paint)
{
    auto printer = devices.MakePrinter(current);
    printer->setDocName(jobName);
    // With a PDF file still missing, paint is not called at all; the same test then picks the
    // wording of the first message.
    if (!WantsPdfFile(*printer) && paint(*printer))
        return true;
    QString problem =
        WantsPdfFile(*printer) ? QStringLiteral("印刷するﾌﾟﾘﾝﾀが設定されていません。") : CannotPrintOn(*printer);
    // Each round works on the same QPrinter. The choice goes into that object and not into
    // current, so it holds for this print only.
    for (;;) {
        const int answer =
            dialogs.MsgBox(problem + QStringLiteral("| |OK を押すと印刷するﾌﾟﾘﾝﾀを選べます。"
                                                    "ﾌﾟﾘﾝﾀ名 PDF を選ぶと PDF ﾌｧｲﾙに出力します。"),
                           common::kMsgOkCancel | common::kMsgExclamation, QStringLiteral("印刷"), owner);
        if (answer != common::kMsgOk)
            return false;
        // A PDF file that could not be written is asked for again.
        if (printer->outputFormat() == QPrinter::PdfFormat)
            printer->setOutputFileName(QString());
        // The page sets its own paper: only the printer is asked for.
        if (!devices.ChoosePrinter(*printer, owner, PrinterChoice::PrinterOnly))
            return false;
        // The file name was cleared above, so staying with the PDF printer leads to the file
        // dialog again.
        if (WantsPdfFile(*printer)) {
            const QString path = AskPdfFile(dialogs, owner, jobName);
            if (path.isEmpty())
                return false;
            printer->setOutputFileName(path);
        }
        if (paint(*printer))
            return true;
        // The next message names the printer or file just tried, no longer the first one.
        problem = CannotPrintOn(*printer);
    }
}

}  // namespace report
