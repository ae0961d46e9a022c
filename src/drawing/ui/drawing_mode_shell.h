#pragma once

#include "common/ui/main_drawing_mode.h"

#include <functional>

class QAction;
class QComboBox;

namespace common {
class MdiMainWindow;
}

namespace drawing {

class DrawingModeWindow;

// Drawing mode of a drawing program's main window: the 作図開始/作図終了 command, the zoom box, the zoom,
// grid and export commands with their toolbar buttons, and what the shared window hands the drawing. The
// program keeps the state (on) and says how its drawing opens and what is checked before.
class DrawingModeShell : public common::MainDrawingMode {
public:
    // window: the program's drawing window, opened on the open project by open; without one the drawing
    // commands do nothing.
    DrawingModeShell(common::MdiMainWindow& main, bool& on, DrawingModeWindow* window, std::function<void()> open);

    DrawingModeWindow* Window() const { return window_; }
    common::MdiMainWindow& Main() const { return main_; }
    QComboBox* ZoomBox() const { return zoomBox_; }
    // The zoom box's place on the toolbar, shown by the drawing window with its buttons.
    QAction* ZoomBoxAction() const { return zoomBoxAction_; }

    // The exports, zooms and grid items, their toolbar buttons and the 作図 button's state.
    void ConnectCommands();

    // Leaves drawing mode when it is on; otherwise, with a file open and check passed (forced: Shift+Ctrl
    // skips the checks), closes the input windows, runs prepare and opens the drawing. A drawing that
    // cannot be built (platform::VbError) leaves drawing mode off and says why.
    void Toggle(bool fileOpen, const std::function<bool(bool forced)>& check,
                const std::function<void()>& prepare = {});
    // The zoom the box asks for; a refused value keeps the focus in the box.
    void ApplyZoom();
    void FitToClient();

    // common::MainDrawingMode
    bool IsOn() const override { return on_; }
    bool WindowActive() const override;
    void EndSubModes() override;
    void Leave() override;
    void Undo() override;
    void Copy() override;
    void Redraw() override;

private:
    void ShowState(bool on);
    void RunOnWindow(const std::function<void(DrawingModeWindow&)>& command);

    common::MdiMainWindow& main_;
    bool& on_;
    DrawingModeWindow* window_ = nullptr;
    std::function<void()> open_;
    QComboBox* zoomBox_ = nullptr;
    QAction* zoomBoxAction_ = nullptr;
};

}  // namespace drawing
