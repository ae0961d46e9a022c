#pragma once

#include "dovrane/calc/calc_input.h"
#include "dovrane/calc/calc_results.h"
#include "dovrane/data/option_settings.h"
#include "report/core/report_run.h"
#include "report/core/report_writer.h"

namespace platform {
class ReportCanvas;
}

namespace dovrane {

// What one report is written from: the input the calculation read, its results and the options.
struct CalcReportInput {
    const CalcInput& in;
    const CalcResults& results;
    const OptionSettings& options;
};

// The page-setup items of this program are numbered from 22.
inline constexpr int kFirstPageSetupItem = 22;

// Sets the writer's dialect and options from the project's, its page setup checked as the page-setup
// dialog checks it: each value put right is shown as a note through the writer's prompts.
void SetReportOptions(report::ReportWriter& w, const OptionSettings& options);

// Writes the calculation report from the records of a finished run into the canvas; it computes nothing.
// True when every chapter was written (see report::RunReportChapters).
bool RunCalcReport(report::ReportWriter& w, platform::ReportCanvas& printer, const CalcReportInput& input,
                   report::ReportProgress& progress);

}  // namespace dovrane
