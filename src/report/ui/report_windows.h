#pragma once

#include <QString>

namespace report {

// The report preview, page setup, printing and the report exports, as a program's main window (MainWindow,
// a report host) calls them. Registered by the program at start; the commands do nothing without it.
template <class MainWindow>
class ReportWindows {
public:
    virtual ~ReportWindows() = default;
    virtual void ShowPreview(MainWindow& main) = 0;
    // True when a preview was there to close.
    virtual bool ClosePreview() = 0;
    // Hides the preview before a new run or the drawing, as its 閉じる does; a program whose run replaces the
    // preview leaves it.
    virtual void HidePreview() {}
    // The whole report at once, without a dialog.
    virtual void PrintAll(const QString& jobName) = 0;
    virtual void ShowPrintDialog(MainWindow& main) = 0;
    virtual void ShowPageSetup(MainWindow& main) = 0;
    // kind 1 PDF, 2 word-processor document.
    virtual void ExportReport(MainWindow& main, int kind) = 0;
};

}  // namespace report
