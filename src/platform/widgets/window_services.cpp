#include "platform/widgets/window_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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
}  // namespace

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

int CaptionWidth(const QString& caption)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + 120;
}

void FixDialogSize(QWidget* dialog)
{
    QSize size = dialog->sizeHint();
    size.setWidth(std::max(size.width(), CaptionWidth(dialog->windowTitle())));
    dialog->setFixedSize(size);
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

void YieldToEvents()
{
    QCoreApplication::processEvents();
}

}  // namespace platform
