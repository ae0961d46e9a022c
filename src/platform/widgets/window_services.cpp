#include "platform/widgets/window_services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {
void SetFlag(QWidget* window, Qt::WindowType flag, bool on)
{
    if (!window || window->windowFlags().testFlag(flag) == on)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(flag, on);
    QWindow* handle = window->windowHandle();
    if (window->isVisible() && handle) {
        // Told to the shown window directly: new widget flags would hide it, and a hidden modal dialog
        // leaves its event loop as if it had been closed.
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
        return;
    }
    window->setWindowFlags(flags);
}
} // namespace

void SetTopmost(QWidget* window, bool on) { SetFlag(window, Qt::WindowStaysOnTopHint, on); }

void SetCloseCommandEnabled(QWidget* window, bool on)
{
    if (!window)
        return;
    if (!window->windowFlags().testFlag(Qt::CustomizeWindowHint))
        SetFlag(window, Qt::CustomizeWindowHint, true);
    SetFlag(window, Qt::WindowTitleHint, true);
    SetFlag(window, Qt::WindowCloseButtonHint, on);
}

void WaitWithEvents(double seconds)
{
    QElapsedTimer timer;
    timer.start();
    const qint64 ms = static_cast<qint64>(seconds * 1000.0);
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

void YieldToEvents() { QCoreApplication::processEvents(); }

} // namespace platform
