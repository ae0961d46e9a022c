#pragma once

#include "report/core/docx_export.h"
#include "report/core/report_run.h"

#include <QHash>
#include <QString>
#include <QStringList>

// Prints a message on the error output, one line per "|".
void PrintBatchError(const QString& text);

// Reads "FILE --option OUT ..." where each option is one of `options`, given at most once, the first one
// required when `firstRequired`. Prints `usage` and returns false on anything else.
bool ParseBatchOutputs(const QStringList& args, const QStringList& options, bool firstRequired, const char* usage,
                       QHash<QString, QString>& outputs);

// An output never replaces the project, nor another output of the same run, by any name or link. Prints why
// and returns false.
bool CheckBatchOutputs(const QString& input, const QHash<QString, QString>& outputs);

namespace platform {
struct CanvasDocument;
}

// Writes a finished report to the PDF, and to the .docx and the document dump when named; prints what
// failed. True when every output was written.
bool WriteReportOutputs(const platform::CanvasDocument& doc, const QString& title, const QString& pdf,
                        const QString& docx, const report::DocxPageSetup& docxSetup, const QString& dump);

// The run window of a headless report: the error message goes to the error output.
class BatchProgress : public report::ReportProgress {
public:
    void ShowErrorMessage(const QString& title, const QString& message) override;
};

// Every message the program would show is printed; a question is answered as its default would be.
void SetBatchPrompts(report::ReportWriter& writer);
