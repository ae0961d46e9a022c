/*
 * Exports the previewed report to a PDF or Word file. ExportReport() works out where the save
 * dialog starts, asks for the path, completes its extension and hands over to the writer for the
 * kind, which shows progress in the host's status bar and reports a failure itself. The writers
 * return nothing, so the path is remembered and the cursor and preview status are restored in both
 * cases.
 */
#include "report/ui/report_export.h"

#include "common/ui/user_dialogs.h"
#include "platform/widgets/file_dialogs.h"
#include "platform/widgets/window_services.h"
#include "report/core/pdf_export.h"
#include "report/ui/frm_print_out.h"
#include "report/ui/report_host.h"

#include <QApplication>
#include <QFileInfo>

namespace report {

namespace {

struct ExportKind {
    QString typeName;
    QString extension;
};

// Any kind other than kExportWord counts as PDF, the same split as in ExportReport().
ExportKind KindOf(int kind)
{
    // The word processor reads the Open XML document; its extension says so.
    if (kind == kExportWord)
        return {QStringLiteral("MS-Word"), QStringLiteral("docx")};
    return {QStringLiteral("PDF"), QStringLiteral("pdf")};
}

void ExportPdfFile(ReportHost& host, frmPrintOut& preview, const QString& path)
{
    // The PDF is written in one call, so the progress is nominal: two steps before it and two
    // after make up the maximum of 4.
    host.ShowStatusProgress(QStringLiteral("ｴｸｽﾎﾟｰﾄ中... "), 4);
    host.StepStatusProgress();
    host.StepStatusProgress();
    const ExportResult result = report::ExportPdf(preview.vsPrinter1()->Document(), path, preview.ReportTitle);
    host.StepStatusProgress();
    // Events run during this short wait, so the step can be seen before the next one.
    platform::WaitWithEvents(0.1);
    if (!result.ok)
        host.MsgBox(result.message.isEmpty() ? path + QStringLiteral(" に出力できません。") : result.message,
                    common::kMsgCritical, QStringLiteral("PDF出力"));
    host.StepStatusProgress();
    platform::WaitWithEvents(0.1);
    host.ShowStatusProgress(QString(), 0);
}

void ExportWordFile(ReportHost& host, frmPrintOut& preview, const QString& path, const DocxPageSetup& setup)
{
    host.ShowStatusProgress(QStringLiteral("ｴｸｽﾎﾟｰﾄ中... "), 1);
    const int pages = preview.ReportPageCount();
    // The text is already up with a maximum of 1 while the pages are counted; the real maximum
    // follows, at least 1 for an empty report.
    host.ShowStatusProgress(QStringLiteral("ｴｸｽﾎﾟｰﾄ中... "), std::max(1, pages));
    // The caller's setup is read-only, so the caption goes into a copy.
    DocxPageSetup page = setup;
    page.caption = host.ProgramTitle();
    const ExportResult result = report::ExportWord(preview.vsPrinter1()->Document(), path, page);
    host.SetProgressValue(pages);
    host.ShowStatusProgress(QString(), 0);
    if (!result.ok)
        host.MsgBox(result.message.isEmpty()
                        ? QStringLiteral("Wordへのエクスポートに失敗しました。|Wordの環境を確認してください。")
                        : result.message,
                    common::kMsgCritical, host.ProgramTitle());
    // Moves the preview to the last page, whether or not the export worked.
    preview.vsPrinter1()->SetPreviewPage(pages);
}

}  // namespace

void ExportDialogStart(const QString& rememberedPath, const QString& currentFilePath, QString& folder, QString& name)
{
    const QString start = rememberedPath.isEmpty() ? currentFilePath : rememberedPath;
    folder = QFileInfo(start).absolutePath();
    // A remembered path ending in a slash is a folder alone: "/out/" with the data file
    // "/data/plan.v2.dat" gives folder "/out" and name "plan.v2". A remembered "/out/june.pdf"
    // gives "/out" and "june".
    const bool useData = rememberedPath.isEmpty() || rememberedPath.endsWith(QLatin1Char('/'));
    name = QFileInfo(useData ? currentFilePath : rememberedPath).completeBaseName();
}

QString WithExportExtension(const QString& path, int kind)
{
    const QString ext = KindOf(kind).extension;
    // The dot is part of the test, so "mypdf" still gets ".pdf". Another extension is kept:
    // "june.doc" exported to Word becomes "june.doc.docx".
    if (path.endsWith(QLatin1Char('.') + ext, Qt::CaseInsensitive))
        return path;
    return path + QLatin1Char('.') + ext;
}

void ExportReport(ReportHost& host, frmPrintOut& preview, int kind, QString& rememberedPath,
                  const QString& currentFilePath, const DocxPageSetup& wordSetup)
{
    const ExportKind k = KindOf(kind);
    platform::FileDialogRequest request;
    request.save = true;
    ExportDialogStart(rememberedPath, currentFilePath, request.initDir, request.fileName);
    request.filter = k.typeName + QStringLiteral("ﾌｧｲﾙ (*.@)|*.@");
    // Both placeholders are filled, giving "(*.pdf)|*.pdf" after the type name.
    request.filter.replace(QLatin1Char('@'), k.extension);
    request.flags = 4098;
    request.defaultExt = k.extension;
    request.title = k.typeName + QStringLiteral("ﾌｧｲﾙへｴｸｽﾎﾟｰﾄ");
    const QString chosen = host.Dialogs().FileDialog(host.MainWindow(), request);
    if (chosen.isEmpty())
        return;
    const QString path = WithExportExtension(chosen, kind);
    // Lets pending events run, such as repainting where the dialog stood, before the export
    // occupies the thread.
    platform::YieldToEvents();
    // Override cursors stack, so each one set needs its restore; a return added between the two
    // would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (kind == kExportWord)
        ExportWordFile(host, preview, path, wordSetup);
    else
        ExportPdfFile(host, preview, path);
    rememberedPath = path;
    QApplication::restoreOverrideCursor();
    // The progress took the status bar; a shown preview states its pages there again.
    preview.UpdatePreviewStatus(false);
}

}  // namespace report
