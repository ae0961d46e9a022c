#pragma once

#include "report/ui/print_devices.h"

#include <QPrinter>

class QWidget;

namespace report {

class ReportHost;

// The printer dialog: the system's printer choice with paper and orientation, kept in the host's
// printer defaults. A paper other than A4 portrait is questioned before it is taken.
class frmPrinterSetup {
public:
    explicit frmPrinterSetup(ReportHost& host);

    // True when a setting was accepted; with storeAndInvalidate the report is then dropped so that the
    // next calculation lays it out for the new printer.
    bool PrinterSetup(bool storeAndInvalidate);

private:
    ReportHost& host_;
};

// The dialog itself, over owner: the printer, and with PrinterChoice::WithPaper its paper and orientation, go
// into the printer; false for Cancel.
bool ShowPrinterChoiceDialog(QPrinter& printer, QWidget* owner, PrinterChoice choice);

}  // namespace report
