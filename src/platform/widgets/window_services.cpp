#include "platform/widgets/window_services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {
// A visible window keeps its native window: QWidget::setWindowFlags would recreate it, which hides the window
// and ends a modal dialog's exec(). The flags go to the window system directly instead.
void SetFlags(QWidget* window, Qt::WindowFlags flags)
{
    if (!window || window->windowFlags() == flags)
        return;
    QWindow* handle = window->windowHandle();
    if (window->isVisible() && handle) {
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}
} // namespace

void SetCloseCommandEnabled(QWidget* window, bool on)
{
    if (!window)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    if (!flags.testFlag(Qt::CustomizeWindowHint)) {
        // Spell out the buttons the window has by default, so that only the close button changes.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if ((flags & Qt::WindowType_Mask) == Qt::Window)
            flags |= Qt::WindowMinMaxButtonsHint;
    }
    SetFlags(window, flags.setFlag(Qt::WindowCloseButtonHint, on));
}

bool IsCloseCommandEnabled(const QWidget* window)
{
    return window && (!window->windowFlags().testFlag(Qt::CustomizeWindowHint) ||
                      window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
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
