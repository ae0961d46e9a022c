#pragma once

#include "common/ui/mdi_main_window.h"
#include "report/ui/print_devices.h"
#include "report/ui/report_host.h"

namespace report {

// A program's MDI main window as the report windows see it: status bar, message box, print commands and
// the printer and preview memory, all on the shared main window. The program adds its settings, its
// title and what follows a closed preview.
class MdiReportHost : public common::MdiMainWindow, public ReportHost {
    Q_OBJECT
public:
    // printers: where every print of the program goes and its printer dialog; null for the system's.
    MdiReportHost(const common::CommandTable& table, common::UserDialogs* dialogs = nullptr,
                  PrintDevices* printers = nullptr, QWidget* parent = nullptr)
        : common::MdiMainWindow(table, dialogs, parent), printers_(printers)
    {}

    QWidget* MainWindow() override { return this; }
    QString ProgramTitle() const override { return common::MdiMainWindow::ProgramTitle(); }
    void SetStatusText(const QString& text) override { common::MdiMainWindow::SetStatusText(text); }
    void ShowStatusProgress(const QString& text, int maximum) override
    {
        common::MdiMainWindow::ShowStatusProgress(text, maximum);
    }
    void StepStatusProgress() override { common::MdiMainWindow::StepStatusProgress(); }
    void SetProgressValue(int value) override { common::MdiMainWindow::SetProgressValue(value); }
    common::UserDialogs& Dialogs() override { return common::MdiMainWindow::Dialogs(); }
    using ReportHost::MsgBox;
    void EnablePrintCommands(bool on) override { common::MdiMainWindow::EnablePrintCommands(on); }
    PrinterDefaults& Printer() override { return printers_.Current(); }
    PreviewMemory& Preview() override { return preview_; }
    PrintDevices& Printers() override { return printers_.Devices(); }

private:
    ProgramPrinters printers_;
    PreviewMemory preview_;
};

}  // namespace report
