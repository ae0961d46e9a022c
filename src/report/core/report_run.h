#pragma once

#include "platform/job/job_context.h"
#include "report/core/report_writer.h"

#include <QString>

#include <functional>

namespace report {

// What a report run needs of the window that shows it: the progress text and percent, the error message,
// and (through platform::JobContext) the yield and the cancel request. Headless callers pass an object of
// this class itself, which shows nothing and never cancels.
class ReportProgress : public platform::JobContext {
public:
    virtual void SetCalcProgress(const QString& text, int percent)
    {
        (void)text;
        (void)percent;
    }
    virtual void ShowErrorMessage(const QString& title, const QString& message)
    {
        (void)title;
        (void)message;
    }
};

// The message shown for an unexpected error of a report run.
QString CalcReportErrorMessage(int number, const QString& description);

// Writes a report through `chapters` into the canvas. True when every chapter was written; false after a
// cancel (no message) or an error (the message through the progress object); the document is ended in
// every case and keeps the chapters written so far.
bool RunReportChapters(ReportWriter& w, platform::ReportCanvas& printer, ReportProgress& progress,
                       const std::function<void()>& chapters);

}  // namespace report
