/*
 * An event filter on the application sees the state changes of its windows and queues a restore
 * for modal ones that end up minimised.
 */
#include "platform/widgets/modal_windows.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

class ModalRestorer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowStateChange)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || window->windowModality() == Qt::NonModal || !window->isMinimized())
            return false;
        // Once the state change has run its course, or the window system would undo the restore.
        QTimer::singleShot(0, window, [window] {
            // The window may have been restored before the timer ran. As the timer's context
            // object, a window destroyed meanwhile cancels the call.
            if (!window->isMinimized())
                return;
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
            window->raise();
            window->activateWindow();
        });
        return false;
    }
};

}  // namespace

void KeepModalWindowsRestored()
{
    static ModalRestorer* restorer = nullptr;
    // A second call adds no second filter; a call before the application exists does nothing and
    // leaves a later one free to install it.
    if (!restorer && qApp) {
        restorer = new ModalRestorer(qApp);
        qApp->installEventFilter(restorer);
    }
}

}  // namespace platform
