#pragma once

#include <QPrinter>
#include <functional>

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

    // Tests answer the system dialog: the function edits the printer and returns false for Cancel.
    static void SetSystemDialogHookForTest(std::function<bool(QPrinter&)> hook);

private:
    bool ShowSystemDialog(QPrinter& printer);

    ReportHost& host_;
};

}  // namespace report
