#pragma once

class QWidget;

namespace platform {

// Enables or disables the window's own close command (the title-bar close button).
// A visible window stays shown.
void SetCloseCommandEnabled(QWidget* window, bool on);
// False while the close command is disabled; a window manager that shows the close button anyway is refused
// by the window's close handler.
bool IsCloseCommandEnabled(const QWidget* window);
// Waits the given seconds with the event loop running.
void WaitWithEvents(double seconds);
// Lets pending window events run once.
void YieldToEvents();

} // namespace platform
