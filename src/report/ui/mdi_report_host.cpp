/*
 * Shows a host's message boxes through its own Dialogs(), over its main window.
 */
#include "report/ui/mdi_report_host.h"

#include "common/ui/user_dialogs.h"

namespace report {

int ReportHost::MsgBox(const QString& prompt, int style, const QString& title)
{
    return Dialogs().MsgBox(prompt, style, title, MainWindow());
}

}  // namespace report
