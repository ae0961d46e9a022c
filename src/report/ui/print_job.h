#pragma once

#include "report/ui/printer_defaults.h"

#include <functional>

class QWidget;

namespace common {
class UserDialogs;
}

namespace report {

class PrintDevices;
class ReportHost;

// Prints a range of a document on the host's printer. The PDF printer first asks for its file (cancelled:
// nothing printed, no message); a print that cannot start says so. True only when the pages were printed.
bool PrintPages(ReportHost& host, const platform::CanvasDocument& doc, const PrintRange& range);

// A print that goes straight to the current printer, without the print dialog (a drawing prints so). paint
// sets the page up on the printer and paints it; false when its painter could not begin. Where the print
// cannot start there (no printer set up: the PDF printer without a file, or a printer that refuses), the
// user is told and chooses a printer in the printer dialog, or the PDF printer and then its file; ｷｬﾝｾﾙ
// anywhere ends the print without a further word. True when the page was printed.
bool PrintStraight(PrintDevices& devices, common::UserDialogs& dialogs, QWidget* owner, const PrinterDefaults& current,
                   const QString& jobName, const std::function<bool(QPrinter&)>& paint);

}  // namespace report
