// Runs on a real X server (ctest starts it under xvfb-run): the main window with the braced example, then
// 計算 from the menu and the run window after the calculation, each saved as an artefact. The pictures are
// checked for the caption, the shown result view and for being more than a few colours.

#include "shell_fixture.h"

#include "dovrane/forms/frm_calc_status.h"
#include "platform/widgets/window_services.h"
#include "report/ui/preview_view.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTimer>

namespace dovrane::testing {
namespace {

class Screenshot : public ShellFixture {
protected:
    static QImage Grab(QWidget& window, const QString& name)
    {
        const QPoint origin = window.mapToGlobal(QPoint(0, 0));
        const QImage shot =
            window.screen()->grabWindow(0, origin.x(), origin.y(), window.width(), window.height()).toImage();
        const QString folder = QStringLiteral(SUITE_TEST_DATA_DIR) + QStringLiteral("/artefacts");
        QDir().mkpath(folder);
        EXPECT_TRUE(shot.save(folder + QLatin1Char('/') + name));
        return shot;
    }
    static int Colours(const QImage& shot)
    {
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3)
                colours.insert(shot.pixel(x, y));
        return colours.size();
    }
};

TEST_F(Screenshot, MainWindowWithTheBracedExampleAndTheRunWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    frmMain& w = Main(Example(QStringLiteral("braced_sheet_pile.qd2")));
    w.setGeometry(20, 40, 1000, 680);
    w.show();
    platform::WaitWithEvents(0.5);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("braced_sheet_pile - 山留計算"));
    EXPECT_GT(Colours(Grab(w, QStringLiteral("dovrane_main_window.png"))), 5);

    bool grabbed = false;
    runWatch.ended = [&](frmCalcStatus& run) {
        platform::WaitWithEvents(0.5);
        EXPECT_TRUE(run.vprCalcStatus()->isVisible());
        EXPECT_GT(Colours(Grab(run, QStringLiteral("dovrane_run_window.png"))), 5);
        grabbed = true;
        QTimer::singleShot(0, run.cmdCalcCancel(), &QPushButton::click);
    };
    QTimer::singleShot(0, &w, [&w] { w.Menu(QStringLiteral("mnuToolCalculate"))->trigger(); });
    for (int i = 0; i < 500 && !grabbed; ++i)
        platform::WaitWithEvents(0.02);
    runWatch.ended = nullptr;
    EXPECT_TRUE(grabbed);
}

} // namespace
} // namespace dovrane::testing
