#pragma once

#include "common/core/msg_box_style.h"
#include "report/ui/printer_defaults.h"

#include <QString>

class QWidget;

namespace common {
class UserDialogs;
}
namespace platform {
class AppSettings;
}

namespace report {

class PrintDevices;

// Where the last showing of the preview stood; kept while one data file is open.
struct PreviewMemory {
    int PreviewLastPage = 0;
    int PreviewLastZoom = -1;  // -1: fit
    int PreviewScrollX = 0;
    int PreviewScrollY = 0;
    void Reset() { *this = PreviewMemory(); }
};

// What the report windows need of the program's main window. Each program implements it over its own
// main window.
class ReportHost {
public:
    virtual ~ReportHost() = default;

    virtual QWidget* MainWindow() = 0;
    virtual QString ProgramTitle() const = 0;
    virtual platform::AppSettings& Settings() = 0;

    virtual void SetStatusText(const QString& text) = 0;
    virtual void ShowStatusProgress(const QString& text, int maximum) = 0;
    virtual void StepStatusProgress() = 0;
    virtual void SetProgressValue(int value) = 0;

    // The program's message boxes, file dialogs and key state.
    virtual common::UserDialogs& Dialogs() = 0;
    // The program's message box over the main window (common::MsgBoxStyle bits); "|" breaks lines.
    // Returns the pressed button.
    int MsgBox(const QString& prompt, int style, const QString& title);

    // Report present or gone: preview, print and the exports follow it; off closes the preview.
    virtual void EnablePrintCommands(bool on) = 0;

    // The preview is hidden again: toolbars, the close command and the input windows come back.
    virtual void PreviewClosed() = 0;

    // The printer reports are built for; changed by the printer dialog.
    virtual PrinterDefaults& Printer() = 0;
    // The printers and the printer dialog that prints and Printer() go through.
    virtual PrintDevices& Printers() = 0;
    virtual PreviewMemory& Preview() = 0;
};

}  // namespace report
