#pragma once

#include "report/core/report_writer.h"

namespace report::testing {

// A calculation-report-like document: a title, chapters, sections and items (three heading levels),
// marked-up text, tables, a figure and check lines, about `pages` pages long.
void WriteSampleReport(ReportWriter& w, platform::ReportCanvas& canvas, int pages);

}  // namespace report::testing
