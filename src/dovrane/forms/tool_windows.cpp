/*
 * Opens the run and options windows as modal dialogs, with a fresh preview made before a run when
 * report services are present.
 */
#include "dovrane/forms/tool_windows.h"

#include "dovrane/app/frm_main.h"
#include "dovrane/forms/frm_calc_status.h"
#include "dovrane/app/frm_options.h"
#include "dovrane/forms/report_services.h"

namespace dovrane {

bool ToolWindowServices::ShowCalcWindow(frmMain& main)
{
    if (report_)
        report_->NewPreview(main);
    frmCalcStatus window(main, memory_, report_, watch);
    window.exec();
    return window.Finished();
}

void ToolWindowServices::ShowOptions(frmMain& main)
{
    // The toggle is called only while SI display is off.
    if (!main.State().siDisplay)
        main.ToggleOldUnitDisplay();
    frmOptions options(main, &main);
    options.exec();
}

}  // namespace dovrane
