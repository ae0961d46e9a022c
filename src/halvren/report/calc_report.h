#pragma once

#include "halvren/calc/calc_results.h"
#include "halvren/data/program_values.h"
#include "halvren/data/records.h"
#include "platform/job/job_context.h"
#include "report/core/report_options.h"
#include "report/core/report_run.h"
#include "report/core/report_writer.h"

#include <QString>

namespace platform {
class ReportCanvas;
}

namespace halvren {

using report::CalcReportErrorMessage;
using report::ReportProgress;

// What one report is written from: the project, its options, the results of the run and the two
// allowable stresses of the catalogue.
struct CalcReportInput {
    const ShaftInputData& data;
    const OptionSettings& options;
    const PlateCalcResults& results;
    double PlateAllowable = 0;  // σpa
    double SteelAllowable = 0;  // σsa
};

// The report options of the writer from the project's options.
report::ReportOptions ReportOptionsFrom(const OptionSettings& options);
// Sets the writer's options from the project's, its page setup checked as the page setup checks it
// (PageSetupForReport): each value put right is shown as a note through the writer's prompts.
void SetReportOptions(report::ReportWriter& w, ProgramEnvironment& environment, const OptionSettings& options);

// Writes the calculation report into the canvas. True when every chapter was written; false after a
// cancel (no message) or an error (the message through the progress object); the document is ended in
// every case and keeps the chapters written so far.
bool RunCalcReport(report::ReportWriter& w, platform::ReportCanvas& printer, const CalcReportInput& input,
                   ReportProgress& progress);

}  // namespace halvren
