#pragma once

#include "report/ui/printer_defaults.h"

namespace report {

class ReportHost;

// Prints a range of a document on the host's printer. The PDF printer first asks for its file (cancelled:
// nothing printed, no message); a print that cannot start says so. True only when the pages were printed.
bool PrintPages(ReportHost& host, const platform::CanvasDocument& doc, const PrintRange& range);

}  // namespace report
