#pragma once

#include "platform/canvas/display_list.h"

#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace report {

inline constexpr int kPaperA4 = 9;
inline constexpr int kPaperA4Small = 10;
inline constexpr int kPaperA5 = 11;
inline constexpr int kOrientationPortrait = 0;
inline constexpr int kOrientationLandscape = 1;

// The printer the reports are built for and printed on: captured at start, changed by the printer
// dialog. Paper sizes are the system's paper codes (9 = A4); an empty device is the default printer.
struct PrinterDefaults {
    QString deviceName;
    int paperBin = 0;
    int paperSize = kPaperA4;
    int orientation = kOrientationPortrait;
    QString port;
    bool operator==(const PrinterDefaults&) const = default;
};

// The device name of the printer that writes PDF files; a machine without printers prints on it.
QString PdfPrinterName();

// The system's default printer with its paper, or the PDF printer with A4 portrait on a machine without
// printers.
PrinterDefaults CaptureDefaultPrinter();

// The page size in twips of a paper code and orientation (A4 portrait for an unknown code).
void PaperSizeTwips(int paperSize, int orientation, double& widthTw, double& heightTw);

// A printer of the system set up from the defaults; each setting the printer refuses is skipped. The
// windows make theirs through their host's PrintDevices.
std::unique_ptr<QPrinter> MakePrinter(const PrinterDefaults& defaults);
void ApplyPrinterDefaults(QPrinter& printer, const PrinterDefaults& defaults);
// The paper, orientation and paper bin of the defaults on a printer whose device stays as it is.
void ApplyPaper(QPrinter& printer, const PrinterDefaults& defaults);
PrinterDefaults ReadPrinterDefaults(const QPrinter& printer);
// The name the printer reports for itself.
QString PrinterDisplayName(const QPrinter& printer);

struct PrintRange {
    int firstPage = 1;  // 1-based, as typed
    int lastPage = 1;
    int copies = 1;
    bool collate = false;
    QString jobName;
};

// Prints the pages of the range that exist, each at its real size; false when the printer could not
// start. Pages outside the document are left out.
bool PrintDocument(const platform::CanvasDocument& doc, QPrinter& printer, const PrintRange& range);

// What a print is sent to: the PDF printer's file or the printer's name.
QString PrintTarget(const QPrinter& printer);

}  // namespace report
