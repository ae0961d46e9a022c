#pragma once

#include "common/ui/input_form_host.h"
#include "report/ui/report_windows.h"

#include <QString>

namespace common {
class InputFormBase;
class UserDialogs;
}  // namespace common
namespace platform {
class AppSettings;
}
namespace report {
class PrintDevices;
}

namespace dovrane {

class Project;
class frmMain;

// The windows that plug into the main window, registered by the program at start. The main window's
// commands say what they would open where a service is not registered.

// What this program's input windows ask of the main window beyond the calls every form has.
class FormHost : public virtual common::InputFormHost {
public:
    // True while the pre-calculation check loads and checks the windows hidden.
    virtual bool CheckRunning() const = 0;
    // A window whose data cannot be checked stops the pre-calculation check.
    virtual void CancelCheck() = 0;
    // False while the windows show the old units.
    virtual bool SiDisplay() const = 0;
    // The tab the soil-layer or member window opens on: the one the Data menu chose, or the one it showed.
    virtual int RememberedTab(const QString& tag) const = 0;
    virtual void RememberTab(const QString& tag, int tab) = 0;
    virtual QString MemberDatabasePath() const = 0;
    virtual platform::AppSettings& Settings() = 0;
    // The support flags follow the calculation method after the initial data was stored.
    virtual void SihokouStatus() = 0;
};

// Creates the input window of a toolbar key, parented to nothing: the main window hosts it.
class InputFormFactory {
public:
    virtual ~InputFormFactory() = default;
    virtual common::InputFormBase* CreateInputForm(const QString& tag, FormHost& host, Project& project) = 0;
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
