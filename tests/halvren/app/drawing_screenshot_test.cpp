// Runs on a real X server (ctest starts it under xvfb-run): 作図開始 from the menu with the oval example,
// then a screen grab of the main window, saved as an artefact. The picture is only checked for being
// more than one colour and for the sheet frame drawn where the drawing control puts it.

#include "shell_fixture.h"

#include "drawing/core/plot_sub.h"
#include "drawing/ui/drawing_control.h"
#include "drawing/ui/frm_plot.h"
#include "halvren/app/plot_window_services.h"
#include "platform/fonts/font_registry.h"
#include "platform/widgets/window_services.h"
#include "support/screen_grab.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QToolBar>

#include <functional>

namespace halvren::testing {
namespace {

class DrawingScreenshot : public ShellFixture {
protected:
    // The main window, placed by place, with the oval example in drawing mode; true once the sheet shows.
    bool DrawOval(const std::function<void(frmMain&)>& place)
    {
        main = std::make_unique<frmMain>(*env, *project, *settings, *temp, Answering(plotWindows.Register()));
        frmMain& w = *main;
        w.Form_Load();
        place(w);
        if (!QTest::qWaitForWindowExposed(&w) || !w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false))
            return false;
        QTimer::singleShot(0, &w, [&w] { w.Menu(QStringLiteral("mnuToolPlot"))->trigger(); });
        for (int i = 0; i < 200 && !(plotWindows.Window() && plotWindows.Window()->drwMainPlot()->isVisible()); ++i)
            platform::WaitWithEvents(0.02);
        platform::WaitWithEvents(0.5);
        return plotWindows.Window() != nullptr;
    }

    PlotWindowServices plotWindows;
};

bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 200;
}

TEST_F(DrawingScreenshot, TheDrawingWindowShowsTheSheetWithItsFrame)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_TRUE(DrawOval([](frmMain& w) {
        w.setGeometry(20, 40, 1200, 700);
        w.show();
    }));
    frmMain& w = *main;

    drawing::DrawingControl& control = *plotWindows.Window()->drwMainPlot();
    const QImage shot = suite_testing::GrabFromScreen(w, QStringLiteral("drawing_window.png"));
    EXPECT_GT(suite_testing::Colours(shot), 5);

    EXPECT_TRUE(w.MainButton(QStringLiteral("ZoomRange"))->isVisible());
    // The frame: corners of the drawing area, and points along its top and left edges.
    const drawing::DeviceMapping& m = plotWindows.Plot().Mapping();
    const double areaW = m.areaWidth;
    const double areaH = m.areaHeight;
    const QPoint controlAt = control.viewport()->mapTo(&w, QPoint(0, 0));
    const auto darkNear = [&](double sheetX, double sheetY) {
        const QPointF page(m.DeviceX(sheetX, 0), m.DeviceY(sheetY, 0));
        const QPoint p = (control.Mapping().PageToPixel(page) + QPointF(controlAt)).toPoint();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (shot.rect().contains(p + QPoint(dx, dy)) && IsDark(shot.pixel(p + QPoint(dx, dy))))
                    return true;
        return false;
    };
    for (const QPointF& at : {QPointF(areaW / 2, areaH), QPointF(0, areaH / 2), QPointF(areaW / 2, 0),
                              QPointF(areaW, areaH / 3), QPointF(areaW / 4, areaH)})
        EXPECT_TRUE(darkNear(at.x(), at.y())) << at.x() << "," << at.y();
    // Inside the area away from the frame the paper is light.
    EXPECT_FALSE(darkNear(areaW / 2 + 3, areaH / 2 + 3));
}

// At the program's default size every button of the drawing's toolbar shows, none behind the overflow arrow.
TEST_F(DrawingScreenshot, TheDrawingToolbarShowsEveryButtonAtTheDefaultSize)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_TRUE(DrawOval([](frmMain& w) { w.ShowMain(); }));
    frmMain& w = *main;
    QToolBar* bar = w.tbToolBar();
    for (QAction* button : bar->actions()) {
        if (!button->isVisible() || button->isSeparator())
            continue;
        QWidget* shown = bar->widgetForAction(button);
        EXPECT_TRUE(shown && shown->isVisible() && bar->rect().contains(shown->geometry()))
            << button->objectName().toStdString();
    }
    suite_testing::GrabFromScreen(w, QStringLiteral("drawing_toolbar_default_size.png"));
}

}  // namespace
}  // namespace halvren::testing

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::RegisterReportFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
