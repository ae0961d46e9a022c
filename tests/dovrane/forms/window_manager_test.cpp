// Runs under a window manager on a real X server (ctest starts Xvfb and openbox at a screen size): input
// windows opened through the Data menu at the main window's default place and size.

#include "forms_fixture.h"

#include "support/screen_grab.h"
#include "support/window_manager.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace dovrane::testing {
namespace {

using suite_testing::ScreenName;
using suite_testing::WaitFor;

class WindowManagerTest : public FormsFixture {
protected:
    frmMain& Show(const QString& example)
    {
        ShellServices services;
        services.tools = &tools;
        services.forms = &mixed;
        main = std::make_unique<frmMain>(*project, *settings, *temp, programFolder, Answering(services));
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

    QMdiSubWindow* Open(const char* item, const QString& tag)
    {
        main->Menu(QString::fromLatin1(item))->trigger();
        common::InputFormBase* form = main->FindInputForm(tag);
        EXPECT_TRUE(form && WaitFor([form] { return form->isVisible(); }));
        platform::WaitWithEvents(0.3);
        return form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
    }

    static QList<QWidget*> Buttons(QMdiSubWindow* window)
    {
        auto* form = qobject_cast<common::InputFormBase*>(window->widget());
        return {form->cmdOK(), form->cmdCancel(), form->cmdUpdate()};
    }
};

// 矢板諸元 of a soldier-pile or SMW wall under the society's standard is taller than a 768-pixel screen: the
// window fills the area and scrolls its own body, its buttons in view.
TEST_F(WindowManagerTest, TheTallWallWindowScrollsItsBodyWithItsButtonsInView)
{
    const struct {
        const char* example;
        int wallKind;
    } cases[] = {{"braced_soldier_pile.qd2", 2}, {"braced_smw.qd2", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        frmMain& w = Show(QString::fromLatin1(c.example));
        project->values.DesignStandard = 4;
        ASSERT_EQ(project->values.WallKind, c.wallKind);
        QMdiSubWindow* window = Open("mnuDataYaita", kYaitaTag);
        ASSERT_NE(window, nullptr);
        suite_testing::GrabFromScreen(w,
                                      QStringLiteral("dovrane_wall_kind%1_%2.png").arg(c.wallKind).arg(ScreenName()));
        suite_testing::ExpectWholeInUnscrolledArea(window, Buttons(window));
        main.reset();
    }
}

// 支保工条件 opened after 切梁位置: neither scrolls the area, and each title bar stays in view.
TEST_F(WindowManagerTest, ASecondWindowOpensWithoutScrollingTheArea)
{
    frmMain& w = Show(QStringLiteral("braced_sheet_pile.qd2"));
    project->values.DesignStandard = 4;
    QMdiSubWindow* struts = Open("mnuDataKiribari", kKiribariTag);
    ASSERT_NE(struts, nullptr);
    suite_testing::ExpectWholeInUnscrolledArea(struts, Buttons(struts));
    QMdiSubWindow* supports = Open("mnuDataShiho", kShihoTag);
    ASSERT_NE(supports, nullptr);
    suite_testing::GrabFromScreen(w, QStringLiteral("dovrane_supports_after_struts_%1.png").arg(ScreenName()));
    suite_testing::ExpectWholeInUnscrolledArea(supports, Buttons(supports));
}

}  // namespace
}  // namespace dovrane::testing
