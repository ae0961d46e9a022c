// Runs under a window manager on a real X server (ctest starts Xvfb and openbox at a screen size): the
// windows as the window manager frames and stacks them, reached through the menus in the event loop.

#include "halvren/app/plot_window_services.h"
#include "halvren/forms/run_fixture.h"
#include "platform/widgets/window_services.h"
#include "report/ui/frm_print_out.h"
#include "support/screen_grab.h"
#include "support/window_manager.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <functional>

namespace halvren::testing {
namespace {

using suite_testing::ScreenName;
using suite_testing::WaitFor;

// The controls of a window that the user must reach.
void ExpectEveryControlReachable(QWidget* window)
{
    int seen = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible() || !(qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control)))
            continue;
        ++seen;
        suite_testing::ExpectReachable(control);
    }
    EXPECT_GT(seen, 3);
}

class WindowManagerTest : public RunFixture {
protected:
    // The main window at the program's own default place and size, on the example.
    frmMain& Show(const QString& example, ShellServices registered)
    {
        main = std::make_unique<frmMain>(*env, *project, *settings, *temp, Answering(registered));
        frmMain& w = *main;
        w.Form_Load();
        w.ShowMain();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        // A loaded window manager frames the window a little after it is exposed.
        EXPECT_TRUE(WaitFor([&w] { return w.frameGeometry() != w.geometry(); }))
            << "a window manager frames the window";
        EXPECT_TRUE(w.OpenDataFile(Example(example), false));
        w.CloseAllInputWindow(false);
        QApplication::processEvents();
        return w;
    }

    static void Trigger(frmMain& w, const char* item)
    {
        QTimer::singleShot(0, w.Menu(QString::fromLatin1(item)), &QAction::trigger);
    }

    PlotWindowServices plotWindows;
};

// 計算開始, 印刷ﾌﾟﾚﾋﾞｭｰ, then 作図開始: the drawing comes with its toolbars, the preview goes as its 閉じる
// takes it, and nothing lies over the drawing window's controls.
TEST_F(WindowManagerTest, DrawingModeFromThePreviewHasItsToolbarsAndEveryControl)
{
    services.watch = &runWatch;
    runWatch.ended = [](frmCalcStatus& window) {
        QTimer::singleShot(0, &window, [&window] { window.cmdClose_Click(); });
    };
    frmMain& w = Show(QStringLiteral("oval.hvd"), services.Register(plotWindows.Register()));
    Trigger(w, "mnuToolCalculate");
    ASSERT_TRUE(WaitFor([&] { return w.Menu(QStringLiteral("mnuFilePrintPreview"))->isEnabled(); }));
    Trigger(w, "mnuFilePrintPreview");
    ASSERT_TRUE(WaitFor([&] { return services.PreviewWindow() && services.PreviewWindow()->isVisible(); }));
    EXPECT_FALSE(w.tbToolBar()->isVisible()) << "the preview hides the toolbars";

    Trigger(w, "mnuToolPlot");
    ASSERT_TRUE(WaitFor([&] { return plotWindows.Window() && plotWindows.Window()->isVisible(); }));
    platform::WaitWithEvents(0.5);
    suite_testing::GrabFromScreen(w, QStringLiteral("drawing_from_preview_%1.png").arg(ScreenName()));
    EXPECT_TRUE(w.tbToolBar()->isVisible());
    for (const char* key : {"ZoomRange", "DXF", "ZEP"}) {
        QWidget* button = w.tbToolBar()->widgetForAction(w.MainButton(QString::fromLatin1(key)));
        EXPECT_TRUE(button && button->isVisible()) << key;
    }
    EXPECT_TRUE(w.cboZoom()->isVisible());
    EXPECT_FALSE(services.PreviewWindow() && services.PreviewWindow()->isVisible()) << "the preview went";
    ExpectEveryControlReachable(plotWindows.Window());

    // Leaving drawing mode, the preview opens again as it was left, toolbars hidden, and closes with them back.
    Trigger(w, "mnuToolPlot");
    ASSERT_TRUE(WaitFor([&] { return !plotWindows.Window(); }));
    Trigger(w, "mnuFilePrintPreview");
    ASSERT_TRUE(WaitFor([&] { return services.PreviewWindow() && services.PreviewWindow()->isVisible(); }));
    EXPECT_FALSE(w.tbToolBar()->isVisible());
    services.PreviewWindow()->Toolbar1_ButtonClick(QStringLiteral("Exit"));
    EXPECT_TRUE(w.tbToolBar()->isVisible());
}

}  // namespace
}  // namespace halvren::testing
