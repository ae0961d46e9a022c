#pragma once

#include "halvren/app/shell_services.h"
#include "common/ui/run_watch.h"
#include "halvren/calc/calc_results.h"
#include "report/ui/preview_services.h"

namespace report {
class ReportProgress;
}

namespace halvren {

using report::ReportProgress;
struct CalcCatalogue;
class frmCalcStatus;

// The run window, the preview, page setup, printing and the report exports of the main window.
class CalcStatusServices : public CalcRunner, public ReportWindows {
public:
    ShellServices Register(ShellServices services = {});

    // CalcRunner
    bool ShowCalcWindow(frmMain& main, bool checkSheet) override;
    // ReportWindows
    void ShowPreview(frmMain& main) override;
    bool ClosePreview() override;
    void HidePreview() override;
    void PrintAll(const QString& jobName) override;
    void ShowPrintDialog(frmMain& main) override;
    void ShowPageSetup(frmMain& main) override;
    void ExportReport(frmMain& main, int kind) override;

    // Who watches the run windows (nobody in the program).
    common::RunWatch<frmCalcStatus>* watch = nullptr;

    // The preview that holds the report (null while there is none).
    report::frmPrintOut* PreviewWindow() const;
    // Loads a fresh, hidden preview for the next report.
    report::frmPrintOut& NewPreview(frmMain& main);
    // Writes the report of the run into the preview; false after a cancel or an error.
    bool WriteReport(frmMain& main, const PlateCalcResults& results, double plateAllowable, double steelAllowable,
                     ReportProgress& progress);

    // The check sheet of a run started with Shift: written to the user's private temporary folder under the project
    // title and opened with the desktop's program for it. A failure, or a desktop without such a program,
    // is told in one message.
    void ExportCheckSheet(frmMain& main, const PlateCalcResults& results, double steelAllowable);

private:
    report::PreviewServices preview_;
};

}  // namespace halvren
