#pragma once

#include "report/ui/report_windows.h"

#include <QString>

namespace common {
class InputFormBase;
class InputFormHost;
class UserDialogs;
}  // namespace common
namespace report {
class PrintDevices;
}

namespace dovrane {

class Project;
class frmMain;

// The windows that plug into the main window, registered by the program at start. The main window's
// commands say what they would open where a service is not registered.

// Creates the input window of a toolbar key, parented to nothing: the main window hosts it.
class InputFormFactory {
public:
    virtual ~InputFormFactory() = default;
    virtual common::InputFormBase* CreateInputForm(const QString& tag, common::InputFormHost& host,
                                                   Project& project) = 0;
};

// The calculation run window and the options window, both modal over the main window.
class ToolWindows {
public:
    virtual ~ToolWindows() = default;
    // Shows the run window; returns true when the calculation finished.
    virtual bool ShowCalcWindow(frmMain& main) = 0;
    virtual void ShowOptions(frmMain& main) = 0;
};

using ReportWindows = report::ReportWindows<frmMain>;

// Who watches the check before a calculation, after each input window's turn (nobody in the program; tests
// look at the main window there).
class CheckWatch {
public:
    virtual ~CheckWatch() = default;
    virtual void Step(frmMain& main, int position) = 0;
};

struct ShellServices {
    InputFormFactory* forms = nullptr;
    ToolWindows* tools = nullptr;
    ReportWindows* report = nullptr;
    CheckWatch* checkWatch = nullptr;
    common::UserDialogs* dialogs = nullptr;    // null: the real message boxes and dialogs
    report::PrintDevices* printers = nullptr;  // null: the system's printers and printer dialog
};

}  // namespace dovrane
