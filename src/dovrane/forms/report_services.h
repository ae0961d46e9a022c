#pragma once

#include "dovrane/app/shell_services.h"
#include "report/ui/preview_services.h"

namespace report {
class ReportProgress;
}

namespace dovrane {

struct CalcInput;
struct CalcResults;

// The preview of the calculation report with its page setup, printing and exports.
class ReportServices : public ReportWindows {
public:
    void ShowPreview(frmMain& main) override;
    bool ClosePreview() override;
    void PrintAll(const QString& jobName) override;
    void ShowPrintDialog(frmMain& main) override;
    void ShowPageSetup(frmMain& main) override;
    void ExportReport(frmMain& main, int kind) override;

    // The preview that holds the report (null while there is none).
    report::frmPrintOut* PreviewWindow() const { return preview_.PreviewWindow(); }
    // Loads a fresh, hidden preview for the next run's report.
    void NewPreview(frmMain& main);
    // Writes the report of a finished run into the preview; false after a cancel or an error.
    bool WriteReport(frmMain& main, const CalcInput& in, const CalcResults& results, report::ReportProgress& progress);

private:
    report::PreviewServices preview_;
};

}  // namespace dovrane
