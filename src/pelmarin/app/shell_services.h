#pragma once

#include "drawing/ui/drawing_mode_window.h"
#include "pelmarin/data/validators.h"

#include <QString>

namespace common {
class UserDialogs;
}
namespace report {
class PrintDevices;
}

namespace pelmarin {

class frmMain;

// The windows that plug into the main window: the input forms and the drawing window come with their
// own issues and are registered by the program at start; the main window's commands do nothing where a
// service is not registered.

// The input forms, by input-toolbar key ("Shoki", "HeiHari", "DanHari", "Hiuchi", "Buzai", "Fukko").
class InputWindows {
public:
    virtual ~InputWindows() = default;
    // Opens the form of the key (or brings the open one forward) on a tab: 0 the first, -1 the one it
    // showed last. False when there is no such form.
    virtual bool Open(frmMain& main, const QString& key, int tab) = 0;
    // The form of the area is open: its 更新 shows the failure at its control.
    virtual void ShowCheckFailure(frmMain& main, const CheckFailure& failure) = 0;
};

// The drawing window of drawing mode.
class DrawingWindow : public virtual drawing::DrawingModeWindow {
public:
    // Shows the window, builds the drawing and shows it; a drawing that cannot be built throws
    // platform::VbError.
    virtual void Open(frmMain& main) = 0;
};

// The import of a Dovrane file and its summary window.
class ImportWindows {
public:
    virtual ~ImportWindows() = default;
    virtual void Import(frmMain& main) = 0;
    virtual void ShowImportInfo(frmMain& main) = 0;
};

struct ShellServices {
    InputWindows* forms = nullptr;
    DrawingWindow* drawing = nullptr;
    ImportWindows* import = nullptr;
    common::UserDialogs* dialogs = nullptr;    // null: the real message boxes and dialogs
    report::PrintDevices* printers = nullptr;  // null: the system's printers and printer dialog
};

}  // namespace pelmarin
