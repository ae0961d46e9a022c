#pragma once

#include "batch_arguments.h"
#include "report/core/docx_export.h"
#include "report/core/report_run.h"

#include <QString>

namespace platform {
struct CanvasDocument;
}

// Writes a finished report to the PDF, and to the .docx and the document dump when named: all of them or,
// when one cannot be made or written, none (every output keeps what it held); prints what failed. True
// when every output was written.
bool WriteReportOutputs(const platform::CanvasDocument& doc, const QString& title, const QString& pdf,
                        const QString& docx, const report::DocxPageSetup& docxSetup, const QString& dump);

// The run window of a headless report: the error message goes to the error output.
class BatchProgress : public report::ReportProgress {
public:
    void ShowErrorMessage(const QString& title, const QString& message) override;
};

// Every message the program would show is printed; a question is answered as its default would be.
void SetBatchPrompts(report::ReportWriter& writer);
