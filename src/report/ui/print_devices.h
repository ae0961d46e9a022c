#pragma once

#include "report/ui/printer_defaults.h"

#include <QPrinter>

#include <memory>

class QWidget;

namespace report {

// What the printer dialog offers: the printer with its paper and orientation, or the printer alone, for a
// print that brings its own paper.
enum class PrinterChoice { WithPaper, PrinterOnly };

// Where prints go and how the printer is chosen. The program gives one of these to its main window and the
// report and drawing windows reach it through their host (Printers()); a test gives its own, which writes
// PDF files and answers the printer dialog itself.
class PrintDevices {
public:
    virtual ~PrintDevices() = default;

    // A printer set up from the defaults; each setting the printer refuses is skipped.
    virtual std::unique_ptr<QPrinter> MakePrinter(const PrinterDefaults& defaults) = 0;
    // The printer dialog over owner: it edits the printer's choice; false for Cancel.
    virtual bool ChoosePrinter(QPrinter& printer, QWidget* owner, PrinterChoice choice) = 0;
};

// The system's printers and the printer dialog on the screen.
class SystemPrintDevices : public PrintDevices {
public:
    std::unique_ptr<QPrinter> MakePrinter(const PrinterDefaults& defaults) override;
    bool ChoosePrinter(QPrinter& printer, QWidget* owner, PrinterChoice choice) override;
};

// The printers of a program: where its prints go (the system's unless the program was given its own) and the
// printer they go to now.
class ProgramPrinters {
public:
    explicit ProgramPrinters(PrintDevices* devices = nullptr) : devices_(devices ? devices : &system_) {}
    ProgramPrinters(const ProgramPrinters&) = delete;
    ProgramPrinters& operator=(const ProgramPrinters&) = delete;

    PrintDevices& Devices() { return *devices_; }
    PrinterDefaults& Current() { return current_; }

private:
    SystemPrintDevices system_;
    PrintDevices* devices_;
    PrinterDefaults current_;
};

}  // namespace report
