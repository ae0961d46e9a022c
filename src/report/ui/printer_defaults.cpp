/*
 * Converts between the stored PrinterDefaults and a QPrinter, and prints document pages.
 * ApplyPrinterDefaults() chooses the device or PDF output and then sets the paper;
 * ReadPrinterDefaults() takes the settings back from a printer. PDF output is stored as a reserved
 * device name, so it survives that round trip. PrintDocument() draws on a printer that has already
 * been set up.
 */
#include "report/ui/printer_defaults.h"

#include "platform/canvas/page_renderer.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace report {

namespace {

QPageSize PageSizeOf(int paperSize)
{
    const QPageSize::PageSizeId id = QPageSize::id(paperSize);
    // Codes Qt has no page size for come back as Custom, which has no dimensions of its own, so A4
    // stands in.
    if (id == QPageSize::Custom)
        return QPageSize(QPageSize::A4);
    return QPageSize(id);
}

bool PrintsToPdf(const PrinterDefaults& d)
{
    if (d.deviceName == PdfPrinterName())
        return true;
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    // A stored printer that is no longer installed turns into PDF output, as does an empty name on
    // a machine without a default printer.
    return d.deviceName.isEmpty() ? QPrinterInfo::defaultPrinter().isNull() : !printers.contains(d.deviceName);
}

}  // namespace

QString PdfPrinterName()
{
    return QStringLiteral("PDF");
}

PrinterDefaults CaptureDefaultPrinter()
{
    PrinterDefaults d;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        d.deviceName = PdfPrinterName();
        return d;
    }
    d.deviceName = info.printerName();
    const QPageSize size = info.defaultPageSize();
    // A default size without a system code keeps the A4 the struct starts with.
    if (size.isValid() && size.windowsId() > 0)
        d.paperSize = size.windowsId();
    return d;
}

void PaperSizeTwips(int paperSize, int orientation, double& widthTw, double& heightTw)
{
    const QSizeF pt = PageSizeOf(paperSize).size(QPageSize::Point);
    // A point is 20 twips: A4 is 595 x 842 points, so 11900 x 16840 twips, swapped for landscape.
    widthTw = pt.width() * 20;
    heightTw = pt.height() * 20;
    if (orientation == kOrientationLandscape)
        std::swap(widthTw, heightTw);
}

void ApplyPrinterDefaults(QPrinter& printer, const PrinterDefaults& d)
{
    if (PrintsToPdf(d))
        printer.setOutputFormat(QPrinter::PdfFormat);
    else if (!d.deviceName.isEmpty())
        printer.setPrinterName(d.deviceName);
    // Comes after the device, so that the paper is set on the printer that will be used.
    ApplyPaper(printer, d);
}

void ApplyPaper(QPrinter& printer, const PrinterDefaults& d)
{
    printer.setPageSize(PageSizeOf(d.paperSize));
    printer.setPageOrientation(d.orientation == kOrientationLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // A bin of 0, the struct's default, leaves the printer's own paper source in place.
    if (d.paperBin > 0)
        printer.setPaperSource(static_cast<QPrinter::PaperSource>(d.paperBin));
}

std::unique_ptr<QPrinter> MakePrinter(const PrinterDefaults& defaults)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    ApplyPrinterDefaults(*printer, defaults);
    return printer;
}

PrinterDefaults ReadPrinterDefaults(const QPrinter& printer)
{
    PrinterDefaults d;
    // A PDF printer is stored under the reserved name, which PrintsToPdf() recognises when the
    // defaults are applied again. The port is not read and stays empty.
    d.deviceName = printer.outputFormat() == QPrinter::PdfFormat ? PdfPrinterName() : printer.printerName();
    const QPageSize size = printer.pageLayout().pageSize();
    const int code = size.windowsId();
    d.paperSize = code > 0 ? code : 256;
    d.orientation =
        printer.pageLayout().orientation() == QPageLayout::Landscape ? kOrientationLandscape : kOrientationPortrait;
    d.paperBin = static_cast<int>(printer.paperSource());
    return d;
}

QString PrinterDisplayName(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return PdfPrinterName();
    return printer.printerName();
}

QString PrintTarget(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : printer.printerName();
}

bool PrintDocument(const platform::CanvasDocument& doc, QPrinter& printer, const PrintRange& range)
{
    // Puts the origin at the corner of the paper instead of the printable area, so page positions
    // are not shifted by the margins. This and the settings below must be made before the painter
    // begins.
    printer.setFullPage(true);
    printer.setDocName(range.jobName);
    printer.setCopyCount(std::max(1, range.copies));
    printer.setCollateCopies(range.collate);
    const int first = std::max(1, range.firstPage);
    const int last = std::min(static_cast<int>(doc.pages.size()), range.lastPage);
    // With 5 pages, a range of 4 to 9 prints 4 and 5; a range of 7 to 9, or an empty document,
    // ends here before a print job is started.
    if (first > last)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // Printer dots per twip: at 600 dpi, 1440 twips become 600 dots, one inch.
    const double scale = printer.resolution() / 1440.0;
    for (int page = first; page <= last; ++page) {
        // begin() has already opened the first page; a new page before it would leave a blank
        // sheet.
        if (page > first)
            printer.newPage();
        platform::RenderPage(doc, page - 1, painter, scale);
    }
    return painter.end();
}

}  // namespace report
