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
QString AskPdfFile(ReportHost& host, const QString& jobName)
{
    platform::FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("印刷");
    request.filter = QStringLiteral("PDFﾌｧｲﾙ (*.pdf)|*.pdf");
    request.flags = platform::kFileDialogOverwritePrompt;
    request.defaultExt = QStringLiteral("pdf");
    request.fileName = platform::SafeFileName(jobName, QStringLiteral("report"));
    QString path = host.Dialogs().FileDialog(host.MainWindow(), request);
    if (!path.isEmpty() && QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    return path;
}

}  // namespace

bool PrintPages(ReportHost& host, const platform::CanvasDocument& doc, const PrintRange& range)
{
    auto printer = host.Printers().MakePrinter(host.Printer());
    if (printer->outputFormat() == QPrinter::PdfFormat && printer->outputFileName().isEmpty()) {
        const QString path = AskPdfFile(host, range.jobName);
        if (path.isEmpty())
            return false;
        printer->setOutputFileName(path);
    }
    if (PrintDocument(doc, *printer, range))
        return true;
    host.MsgBox(PrintTarget(*printer) + QStringLiteral(" に出力できません。"), common::kMsgCritical,
                QStringLiteral("印刷"));
    return false;
}

}  // namespace report
