#pragma once

#include <QString>

class QWidget;

namespace platform {

// Enables or disables the window's own close command (the title-bar close button).
// A visible window stays shown.
void SetCloseCommandEnabled(QWidget* window, bool on);
// False while the close command is disabled; a window manager that shows the close button anyway is refused
// by the window's close handler.
bool IsCloseCommandEnabled(const QWidget* window);
// Room the title bar needs for a caption (pixels): the text in a bold title font plus its buttons.
int CaptionWidth(const QString& caption);
// A dialog of fixed size (no maximise): its layout's size, widened so that its caption is not cut.
void FixDialogSize(QWidget* dialog);
// Waits the given seconds with the event loop running.
void WaitWithEvents(double seconds);
// Lets pending window events run once.
void YieldToEvents();

}  // namespace platform
