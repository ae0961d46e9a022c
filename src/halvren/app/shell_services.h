#pragma once

#include "drawing/ui/drawing_mode_window.h"
#include "report/ui/report_windows.h"

#include <QString>

class QWidget;

namespace common {
class InputFormHost;
class UserDialogs;
}  // namespace common
namespace report {
class PrintDevices;
}

namespace halvren {

class Project;
class ShellInputForm;
class frmMain;

// The windows that plug into the main window. Each is implemented with its own window and registered by the
// program at start; the main window's commands do nothing where a service is not registered.

// Creates the input form of a toolbar key ("Shoki", "Kaju", "Plate", "Shiho", "Fukko"), parented to
// nothing: the main window hosts it.
class InputFormFactory {
public:
    virtual ~InputFormFactory() = default;
    virtual ShellInputForm* CreateInputForm(const QString& tag, common::InputFormHost& host, Project& project) = 0;
};

// The calculation run window, shown modally over the main window.
class CalcRunner {
public:
    virtual ~CalcRunner() = default;
    // checkSheet: write the check sheet after a successful run. Returns true when the run was started.
    virtual bool ShowCalcWindow(frmMain& main, bool checkSheet) = 0;
};

// The drawing window of drawing mode.
class DrawingWindow : public virtual drawing::DrawingModeWindow {
public:
    // Shows the window, builds the drawing and shows the picture; a sheet that cannot be built throws
    // platform::VbError.
    virtual void Open(frmMain& main) = 0;
};

using ReportWindows = report::ReportWindows<frmMain>;

struct ShellServices {
    InputFormFactory* forms = nullptr;
    CalcRunner* calc = nullptr;
    DrawingWindow* drawing = nullptr;
    ReportWindows* report = nullptr;
    common::UserDialogs* dialogs = nullptr;    // null: the real message boxes and dialogs
    report::PrintDevices* printers = nullptr;  // null: the system's printers and printer dialog
};

}  // namespace halvren
