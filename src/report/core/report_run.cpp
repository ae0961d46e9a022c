/*
 * Runs a report's chapters and turns the way they end into a result. A cancel arrives as an
 * exception, raised for instance by CheckCancel deep inside a chapter, and unwinds to here; it
 * only sets the cancel flag, while other errors are kept and shown after the catch blocks.
 */
#include "report/core/report_run.h"

#include "platform/canvas/canvas.h"
#include "platform/vb/vb_error.h"

namespace report {

QString CalcReportErrorMessage(int number, const QString& description)
{
    return QStringLiteral("計算中に予期せぬエラーが発生しました。|データを確認して見て下さい。| |Error %1 : %2")
        .arg(number)
        .arg(description);
}

bool RunReportChapters(ReportWriter& w, platform::ReportCanvas& printer, ReportProgress& progress,
                       const std::function<void()>& chapters)
{
    // The writer keeps this pointer after the run, so the progress object must outlive later
    // printing with the same writer.
    w.job = &progress;
    w.CalcCancelFlag = false;
    bool complete = false;
    int errorNumber = 0;
    QString errorText;
    try {
        chapters();
        complete = true;
    } catch (const platform::VbError& e) {
        if (e.number() == platform::kErrUserCancel) {
            w.CalcCancelFlag = true;
        } else {
            errorNumber = e.number();
            errorText = e.description();
        }
    } catch (const std::exception& e) {
        errorNumber = platform::kErrInvalidCall;
        errorText = QString::fromLocal8Bit(e.what());
    }
    if (errorNumber != 0) {
        progress.ShowErrorMessage(w.prompts.programTitle, CalcReportErrorMessage(errorNumber, errorText));
    }
    // Chapters may fail before BeginReport has opened a document; then there is nothing to end.
    if (printer.IsDocOpen())
        EndReport(w);
    return complete;
}

}  // namespace report
