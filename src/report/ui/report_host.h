#pragma once

#include "report/ui/printer_defaults.h"

#include <QString>

class QWidget;

namespace platform {
class AppSettings;
}

namespace report {

// Message-box styles of the program's message box (buttons + icon + default button).
inline constexpr int kMbOkOnly = 0;
inline constexpr int kMbYesNoCancel = 3;
inline constexpr int kMbYesNo = 4;
inline constexpr int kMbCritical = 16;
inline constexpr int kMbExclamation = 48;
inline constexpr int kMbInformation = 64;
inline constexpr int kMbDefaultButton2 = 256;
inline constexpr int kIdOk = 1;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;
inline constexpr int kIdCancel = 2;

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

    // The program's message box; "|" breaks lines. Returns the pressed button.
    virtual int MsgBox(const QString& prompt, int style, const QString& title) = 0;

    // Report present or gone: preview, print and the exports follow it; off closes the preview.
    virtual void EnablePrintCommands(bool on) = 0;

    // The preview is hidden again: toolbars, the close command and the input windows come back.
    virtual void PreviewClosed() = 0;

    // The printer reports are built for; changed by the printer dialog.
    virtual PrinterDefaults& Printer() = 0;
    virtual PreviewMemory& Preview() = 0;
};

}  // namespace report
