#include "report/ui/mdi_report_host.h"

#include "common/ui/prg_msg_box.h"

namespace report {

int MdiReportHost::MsgBox(const QString& prompt, int style, const QString& title)
{
    return common::PrgMsgBox(prompt, style, title, this);
}

}  // namespace report
