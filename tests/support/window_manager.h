#pragma once

// Checks of windows as a window manager frames and stacks them on a real X server (ctest starts Xvfb and
// openbox at a screen size through tests/support/with-openbox).

#include "platform/widgets/window_services.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace suite_testing {

inline bool WaitFor(const std::function<bool()>& done, double seconds = 60)
{
    for (int i = 0; i < seconds / 0.02 && !done(); ++i)
        platform::WaitWithEvents(0.02);
    return done();
}

// "1366x768": the screen the test runs on, for the names of its pictures.
inline QString ScreenName()
{
    const QSize s = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// The control shows at its centre on the screen, under no other window.
inline void ExpectReachable(QWidget* control)
{
    const QPoint centre = control->mapToGlobal(control->rect().center());
    QWidget* top = QApplication::widgetAt(centre);
    EXPECT_TRUE(top && (top == control || control->isAncestorOf(top)))
        << control->objectName().toStdString() << " \"" << control->property("text").toString().toStdString()
        << "\" lies under " << (top ? top->metaObject()->className() : "nothing") << " "
        << (top ? top->objectName().toStdString() : std::string());
}

// An input window lies whole in its MDI area, which is not scrolled, with every other window's title bar in
// view; its buttons show and take clicks.
inline void ExpectWholeInUnscrolledArea(QMdiSubWindow* window, const QList<QWidget*>& buttons)
{
    QMdiArea* area = window->mdiArea();
    EXPECT_EQ(area->verticalScrollBar()->value(), area->verticalScrollBar()->minimum());
    EXPECT_EQ(area->horizontalScrollBar()->value(), area->horizontalScrollBar()->minimum());
    const QRect room = area->viewport()->rect();
    for (QMdiSubWindow* other : area->subWindowList())
        if (other->isVisible()) {
            EXPECT_GE(other->y(), 0) << other->windowTitle().toStdString() << ": title bar above the area";
        }
    EXPECT_TRUE(room.contains(window->geometry()))
        << window->windowTitle().toStdString() << " bottom " << window->geometry().bottom() << " in " << room.height()
        << ", right " << window->geometry().right() << " in " << room.width();
    for (QWidget* button : buttons) {
        EXPECT_TRUE(room.contains(QRect(button->mapTo(area->viewport(), QPoint(0, 0)), button->size())))
            << button->objectName().toStdString();
        ExpectReachable(button);
    }
}

}  // namespace suite_testing
