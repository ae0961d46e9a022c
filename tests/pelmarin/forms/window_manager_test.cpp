// Runs under a window manager on a real X server (ctest starts Xvfb and openbox at a screen size): the deck
// window opened through the Data menu with the main window at its size of the last run and at its default.

#include "forms_fixture.h"

#include "pelmarin/forms/frm_inp_fukko.h"
#include "platform/widgets/scroll_pane.h"
#include "support/screen_grab.h"
#include "support/window_manager.h"

#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>

namespace pelmarin::testing {
namespace {

using suite_testing::ScreenName;
using suite_testing::WaitFor;

class WindowManagerTest : public FormsFixture {};

// A window that fits the screen opens whole: the main window grows for it, whatever size it had, and the
// window's body does not scroll.
TEST_F(WindowManagerTest, TheDeckWindowOpensWholeWhereTheScreenHoldsIt)
{
    const struct {
        const char* name;
        bool stored;  // the size of the last run (804 × 560), else the program's default
    } cases[] = {{"stored", true}, {"default", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored) {
            settings->SetText(platform::AppSettings::kSettings, QStringLiteral("MainWidth"), QStringLiteral("12060"));
            settings->SetText(platform::AppSettings::kSettings, QStringLiteral("MainHeight"), QStringLiteral("8400"));
        }
        ShellServices services;
        services.forms = &inputForms;
        services.dialogs = this;
        main = std::make_unique<frmMain>(*env, *project, *settings, *temp, services);
        frmMain& w = *main;
        w.Form_Load();
        w.ShowMain();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(w.OpenDataFile(Example("closed_sheet_pile"), false));
        w.CloseAllInputWindow(false);
        platform::WaitWithEvents(0.3);
        auto* form = OpenByMenu<frmInpFukko>("mnuDataFukkoHaichi", kFukkoTag);
        ASSERT_NE(form, nullptr);
        platform::WaitWithEvents(0.5);
        suite_testing::GrabFromScreen(w, QStringLiteral("pelmarin_deck_%1_%2.png").arg(c.name, ScreenName()));
        auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        suite_testing::ExpectWholeInUnscrolledArea(window, {form->cmdOK(), form->cmdCancel(), form->cmdUpdate()});
        auto* pane = form->findChild<platform::ScrollPane*>();
        ASSERT_NE(pane, nullptr);
        const bool fits = window->sizeHint().height() <= w.MdiArea()->viewport()->height();
        if (fits) {
            EXPECT_EQ(pane->verticalScrollBar()->maximum(), 0) << "a window the area holds opens whole";
            EXPECT_EQ(pane->horizontalScrollBar()->maximum(), 0);
        }
        if (QGuiApplication::primaryScreen()->size().height() >= 768 && c.stored) {
            EXPECT_TRUE(fits) << "the main window grows for the window";
        }
        main.reset();
    }
}

}  // namespace
}  // namespace pelmarin::testing
