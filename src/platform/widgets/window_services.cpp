#include "platform/widgets/window_services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

namespace platform {

namespace {
void SetFlag(QWidget* window, Qt::WindowType flag, bool on)
{
    if (!window || window->windowFlags().testFlag(flag) == on)
        return;
    const bool visible = window->isVisible();
    window->setWindowFlag(flag, on);
    if (visible)
        window->show();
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
