/*
 * Switches drawing mode on and off for a main window and passes its menu, toolbar and zoom-box
 * commands to the drawing window. Toggle starts the mode after the checks, and Leave ends it and
 * also cleans up after an opening that failed. The state lives in the program's own flag, held
 * here by reference, and most commands test both it and window_ before they act. ConnectCommands
 * attaches the menu items and lets toolbar buttons act as their twins.
 */
#include "drawing/ui/drawing_mode_shell.h"

#include "common/ui/mdi_main_window.h"
#include "common/ui/user_dialogs.h"
#include "drawing/ui/drawing_mode_window.h"
#include "drawing/ui/zoom_box.h"
#include "platform/vb/vb_error.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QToolBar>

namespace drawing {

// The flag and the main window are held by reference and must outlive this object. The main window
// and the zoom callback in turn keep a pointer to it.
DrawingModeShell::DrawingModeShell(common::MdiMainWindow& main, bool& on, DrawingModeWindow* window,
                                   std::function<void()> open)
    : main_(main), on_(on), window_(window), open_(std::move(open))
{
    const drawing::ZoomBox zoom = AddZoomBox(main, [this] { ApplyZoom(); });
    zoomBox_ = zoom.box;
    zoomBoxAction_ = zoom.action;
    main.SetDrawingMode(this);
}

void DrawingModeShell::RunOnWindow(const std::function<void(DrawingModeWindow&)>& command)
{
    if (on_ && window_)
        command(*window_);
}

void DrawingModeShell::ConnectCommands()
{
    const auto onWindow = [this](const char* item, const std::function<void(DrawingModeWindow&)>& command) {
        // The command is captured by value because the connection lasts longer than this call.
        // Whether the mode is on is tested when the item is triggered, not here.
        main_.On(QString::fromLatin1(item), [this, command] { RunOnWindow(command); });
    };
    onWindow("mnuFileZEP", [](DrawingModeWindow& d) {
        // Ends a sub-mode still in progress, such as a range zoom, before the export begins.
        d.AllModeOff(true);
        d.ExportZep();
    });
    onWindow("mnuFileDXF", [](DrawingModeWindow& d) {
        d.AllModeOff(true);
        d.ExportDxf();
    });
    onWindow("mnuViewZoomOff", [](DrawingModeWindow& d) { d.ZoomOff(); });
    onWindow("mnuViewZoomIn", [](DrawingModeWindow& d) { d.ZoomInOut(1); });
    onWindow("mnuViewZoomOut", [](DrawingModeWindow& d) { d.ZoomInOut(-1); });
    onWindow("mnuViewZoomRange", [](DrawingModeWindow& d) { d.ZoomStart(); });
    onWindow("mnuViewGrid", [](DrawingModeWindow& d) { d.Redraw(); });
    main_.ConnectToolbarTwins({
        {"Plot", "mnuToolPlot"},
        {"ZoomOff", "mnuViewZoomOff"},
        {"ZoomIn", "mnuViewZoomIn"},
        {"ZoomOut", "mnuViewZoomOut"},
        {"ZoomRange", "mnuViewZoomRange"},
        {"ZEP", "mnuFileZEP"},
        {"DXF", "mnuFileDXF"},
    });
    // A toolbar button pressed while a modal job ran must not leave the 作図 button out of step.
    QObject::connect(main_.tbToolBar(), &QToolBar::actionTriggered, &main_, [this](QAction*) {
        if (QAction* plot = main_.MainButton(QStringLiteral("Plot")))
            plot->setChecked(on_);
    });
}

// The texts name what the next click will do, so they read 終了 while the mode is on. The button's
// check mark shows the present state.
void DrawingModeShell::ShowState(bool on)
{
    QAction* item = main_.Menu(QStringLiteral("mnuToolPlot"));
    QAction* button = main_.MainButton(QStringLiteral("Plot"));
    if (item)
        item->setText(on ? QStringLiteral("作図終了(&P)") : QStringLiteral("作図開始(&P)"));
    if (button) {
        button->setToolTip(on ? QStringLiteral("作図終了") : QStringLiteral("作図開始"));
        button->setChecked(on);
    }
}

void DrawingModeShell::Leave()
{
    if (!on_)
        return;
    // Cleared before Close(), so that anything the closing sets off already sees the mode as off
    // and a nested Leave() returns at once.
    on_ = false;
    if (window_)
        window_->Close();
    ShowState(false);
}

void DrawingModeShell::Toggle(bool fileOpen, const std::function<bool(bool forced)>& check,
                              const std::function<void()>& prepare)
{
    if (on_) {
        Leave();
        return;
    }
    QAction* button = main_.MainButton(QStringLiteral("Plot"));
    // A click has already checked the button by itself, so each way out that does not start the
    // mode has to uncheck it.
    const auto release = [button] {
        if (button)
            button->setChecked(false);
    };
    if (!fileOpen) {
        release();
        return;
    }
    // The keys are read before the check runs, as the user may let go of them meanwhile.
    const bool forced = main_.Dialogs().ShiftCtrlDown();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString failure;
    try {
        if (check(forced)) {
            // Comes after the check, so a refused start leaves the input windows open.
            main_.CloseAllInputWindow(false);
            if (prepare)
                prepare();
            ShowState(true);
            // Must be set before open_ runs: if that throws, Leave() below does its work only when
            // on_ is true. Otherwise the half-opened window and the 終了 captions would remain.
            on_ = true;
            if (window_ && open_)
                open_();
        } else {
            release();
        }
    } catch (const platform::VbError& e) {
        failure = e.description();
    }
    // Restored before the message box, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (failure.isEmpty())
        return;
    // A catalogue or sheet that cannot be read: drawing mode does not start, and says why.
    Leave();
    // Needed when check or prepare threw: on_ was still false, so Leave() returned without
    // touching the button.
    release();
    main_.Dialogs().MsgBox(failure, common::kMsgCritical, main_.ProgramTitle(), &main_);
}

void DrawingModeShell::ApplyZoom()
{
    if (!on_ || !window_)
        return;
    if (!window_->ZoomSpecify(ZoomBoxValue(*zoomBox_)))
        zoomBox_->setFocus();
}

void DrawingModeShell::FitToClient()
{
    if (on_ && window_)
        window_->FitToClient();
}

bool DrawingModeShell::WindowActive() const
{
    return on_ && window_ && window_->IsActive();
}

void DrawingModeShell::EndSubModes()
{
    if (on_ && window_)
        window_->AllModeOff(true);
}

void DrawingModeShell::Undo()
{
    // Tests only window_, not on_; DrawingModeServices itself ignores the call when no drawing
    // window is open.
    if (window_)
        window_->PlotDragMoveUndo();
}

void DrawingModeShell::Copy()
{
    if (window_)
        window_->PlotCopy();
}

void DrawingModeShell::Redraw()
{
    if (on_ && window_)
        window_->Redraw();
}

}  // namespace drawing
