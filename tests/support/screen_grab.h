#pragma once

// Pictures of windows as a real X server shows them, saved as artefacts by the user-path tests.

#include "platform/widgets/window_services.h"

#include <QDir>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace suite_testing {

// The widget as it stands on the screen, saved in the artefacts folder under name. A window just shown may
// not be on the X server's screen yet, still less painted there: that is waited for first.
inline QImage GrabFromScreen(QWidget& widget, const QString& name)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget)) << name.toStdString();
    platform::WaitWithEvents(0.2);
    const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
    const QImage shot =
        widget.screen()->grabWindow(0, origin.x(), origin.y(), widget.width(), widget.height()).toImage();
    const QString folder = QStringLiteral(SUITE_TEST_DATA_DIR) + QStringLiteral("/artefacts");
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + QLatin1Char('/') + name)) << name.toStdString();
    return shot;
}

// The colours of every third pixel both ways: a window left blank shows one or two.
inline int Colours(const QImage& shot)
{
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    return static_cast<int>(colours.size());
}

}  // namespace suite_testing
