#pragma once

// Printers answered by the test: prints go into a PDF file the test names and the printer dialog is a
// function of the test. Left empty, either is the system's (the PDF printer asks for its file; the real
// dialog shows).

#include "report/ui/print_devices.h"

#include <QString>

#include <functional>

namespace suite_testing {

class PdfPrintDevices : public report::SystemPrintDevices {
public:
    std::unique_ptr<QPrinter> MakePrinter(const report::PrinterDefaults& defaults) override
    {
        if (printToFile.isEmpty())
            return SystemPrintDevices::MakePrinter(defaults);
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printToFile);
        report::ApplyPaper(*printer, defaults);
        return printer;
    }
    bool ChoosePrinter(QPrinter& printer, QWidget* owner, report::PrinterChoice choice) override
    {
        return choosePrinter ? choosePrinter(printer) : SystemPrintDevices::ChoosePrinter(printer, owner, choice);
    }

    QString printToFile;  // every printer writes this PDF file instead of reaching a device
    // Edits the printer as the dialog would and returns false for Cancel.
    std::function<bool(QPrinter&)> choosePrinter;
};

}  // namespace suite_testing
