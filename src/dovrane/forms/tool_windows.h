#pragma once

#include "dovrane/app/shell_services.h"
#include "common/ui/run_watch.h"
#include "dovrane/calc/calc_run.h"

namespace dovrane {

class ReportServices;
class frmCalcStatus;

// The run window and the options window as the main window's tool services. With report services the run
// writes its report into their preview.
class ToolWindowServices : public ToolWindows {
public:
    explicit ToolWindowServices(ReportServices* report = nullptr) : report_(report) {}
    bool ShowCalcWindow(frmMain& main) override;
    void ShowOptions(frmMain& main) override;

    // Who watches the run windows (nobody in the program).
    common::RunWatch<frmCalcStatus>* watch = nullptr;

private:
    // What the calculation remembers between runs while the program runs.
    CalcMemory memory_;
    ReportServices* report_;
};

}  // namespace dovrane
