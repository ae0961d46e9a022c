#pragma once

class QWidget;

namespace platform {

// Keeps a window in front of other programs' windows, or releases it.
void SetTopmost(QWidget* window, bool on);
// Enables or disables the window's own close command (the title-bar close button).
void SetCloseCommandEnabled(QWidget* window, bool on);
// Waits the given seconds with the event loop running.
void WaitWithEvents(double seconds);
// Lets pending window events run once.
void YieldToEvents();

} // namespace platform
