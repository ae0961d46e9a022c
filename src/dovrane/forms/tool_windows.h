#pragma once

#include "dovrane/app/shell_services.h"
#include "dovrane/calc/calc_run.h"

namespace dovrane {

// The run window and the options window as the main window's tool services.
class ToolWindowServices : public ToolWindows {
public:
    bool ShowCalcWindow(frmMain& main) override;
    void ShowOptions(frmMain& main) override;

private:
    // What the calculation remembers between runs while the program runs.
    CalcMemory memory_;
};

} // namespace dovrane
