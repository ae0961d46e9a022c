/*
 * Passes the system's print devices on to the free functions that set up a printer and show its
 * dialog.
 */
#include "report/ui/print_devices.h"

#include "report/ui/frm_printer_setup.h"

namespace report {

std::unique_ptr<QPrinter> SystemPrintDevices::MakePrinter(const PrinterDefaults& defaults)
{
    // The qualifier matters: without it the call would find this method and recurse endlessly.
    return report::MakePrinter(defaults);
}

bool SystemPrintDevices::ChoosePrinter(QPrinter& printer, QWidget* owner, PrinterChoice choice)
{
    return ShowPrinterChoiceDialog(printer, owner, choice);
}

}  // namespace report
