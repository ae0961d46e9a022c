// The run window as a user meets it: every step goes through the event loop and the window system's input
// path (which refuses input to windows blocked by a modal one), never by calling a handler.

#include "halvren/forms/calc_status_services.h"
#include "halvren/forms/frm_calc_status.h"

#include "halvren/forms/run_fixture.h"
#include "platform/widgets/window_services.h"
#include "report/ui/frm_page_setup.h"
#include "report/ui/frm_print_out.h"
#include "platform/widgets/number_box.h"

#include <QAction>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <vector>

namespace halvren {
namespace {

// Runs the steps one after another from a timer: a step returns true when it is done, false to be asked
// again at the next tick. The steps keep running inside the nested loops of modal windows.
class Script {
public:
    using Step = std::function<bool()>;
    explicit Script(std::vector<std::pair<const char*, Step>> steps) : steps_(std::move(steps)) {}

    // The name of the step that did not finish within the time, or "" when all did.
    std::string Run(int timeoutMs = 60000)
    {
        // The loop belongs to this call, and the timer drives the steps from inside it. When a
        // step opens a modal window, that window's own loop keeps delivering ticks, so later steps
        // can operate it.
        QEventLoop loop;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            // Several finished steps can pass in a single tick. A step that returns false keeps
            // its place and is called again, so it must be harmless to repeat up to the point
            // where it returns true.
            while (next_ < steps_.size() && steps_[next_].second())
                ++next_;
            if (next_ == steps_.size()) {
                tick.stop();
                loop.quit();
            }
        });
        // The loop is given as context so that Qt drops the pending timeout once the loop is
        // destroyed. Without it, a late timeout would reach into locals of a call that has already
        // returned.
        QTimer::singleShot(timeoutMs, &loop, [&] {
            tick.stop();
            loop.quit();
        });
        tick.start(20);
        loop.exec();
        // Returning the name makes a failed comparison with "" print the step that got stuck.
        return next_ < steps_.size() ? steps_[next_].first : "";
    }

private:
    std::vector<std::pair<const char*, Step>> steps_;
    // Not reset by Run, so a script object is good for one pass.
    size_t next_ = 0;
};

// Returns null while no run window is on screen, which lets steps poll for its arrival or its end.
frmCalcStatus* VisibleRunWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<frmCalcStatus*>(w); window && window->isVisible())
            return window;
    return nullptr;
}

// A click at the widget's centre delivered to its top-level window, as the window system delivers it.
void UserClick(QWidget* widget)
{
    // The event goes to the native window, not to the widget, so the position has to be mapped
    // into the top-level's coordinates. The window must have been shown already, because it has no
    // handle before it is created.
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, widget->rect().center()));
}

void UserKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

class UserPath : public testing::RunFixture {
protected:
    frmMain& Open(const QString& example)
    {
        frmMain& w = RunFixture::Open(example);
        // Taken before a preview can change the title; the tests compare against it after the
        // preview is left.
        caption = w.windowTitle();
        return w;
    }

    // 計算開始 with AutoPreview on, until the run window has come and gone and the preview is shown.
    frmMain& CalculateWithAutoPreview(const QString& example)
    {
        // The setting is written before the main window is built and the project opened, so it is
        // in place for the run.
        settings->SetText(platform::AppSettings::kSettings, QStringLiteral("AutoPreview"), QStringLiteral("TRUE"));
        frmMain& w = Open(example);
        // A short run can come and go between two ticks: the window notes that it was up at its end.
        bool shown = false;
        runWatch.ended = [&shown](frmCalcStatus& window) { shown = window.isVisible(); };
        // The action is queued, not called, because the run window is modal: a direct trigger
        // would hold the test there before the script had started. Queued, it fires once the
        // script's loop is running.
        QTimer::singleShot(0, w.Menu(QStringLiteral("mnuToolCalculate")), &QAction::trigger);
        Script script({
            {"the run window was shown", [&shown] { return shown; }},
            {"the preview is shown",
             [this] { return services.PreviewWindow() && services.PreviewWindow()->isVisible(); }},
        });
        // The prompts collected during the run are printed on failure, since an unexpected
        // question is a likely reason for a stuck step.
        EXPECT_EQ(script.Run(), "") << prompts.join(QLatin1Char('\n')).toStdString();
        return w;
    }

    // A toolbar button is known as an action, but a click needs the widget that the toolbar made
    // for it.
    QWidget* MainButtonWidget(const QString& key) const
    {
        return main->tbToolBar()->widgetForAction(main->MainButton(key));
    }

    // After the run: printing on, no modal window left, and a click on the toolbar reaches its button.
    Script::Step PrintingOnAndMainWindowTakesClicks()
    {
        return [this] {
            // Polls until the run window and any modal window are gone and the main window is
            // active again. The expectations below stand after this return on purpose: placed
            // before it, they would record a failure at each tick spent waiting.
            if (VisibleRunWindow() || QApplication::activeModalWidget() || QApplication::activeWindow() != main.get())
                return false;
            for (const char* name : {"mnuFilePrintPreview", "mnuFilePrint", "mnuFileExportPDF", "mnuFileExportWord"})
                EXPECT_TRUE(main->Menu(QString::fromLatin1(name))->isEnabled()) << name;
            EXPECT_TRUE(main->MainButton(QStringLiteral("Print"))->isEnabled());
            EXPECT_TRUE(main->MainButton(QStringLiteral("PrintPreview"))->isEnabled());
            return true;
        };
    }

    Script::Step LeavePreviewWithAltC()
    {
        return [this] {
            report::frmPrintOut* preview = services.PreviewWindow();
            if (!preview || !preview->isVisible())
                return false;
            // While the preview is open, the main window has its toolbar hidden and its close
            // command disabled.
            EXPECT_FALSE(main->tbToolBar()->isVisible());
            EXPECT_FALSE(platform::IsCloseCommandEnabled(main.get()));
            // The key goes to the main window, where the preview is shown, and must have taken
            // effect when the call returns. The preview is still read afterwards, so this step
            // relies on Alt+C hiding the window and not deleting it.
            UserKey(main.get(), Qt::Key_C, Qt::AltModifier);
            EXPECT_FALSE(preview->isVisible());
            EXPECT_TRUE(main->tbToolBar()->isVisible());
            EXPECT_TRUE(platform::IsCloseCommandEnabled(main.get()));
            EXPECT_EQ(main->windowTitle(), caption);
            EXPECT_EQ(main->StatusText(), QString());
            return true;
        };
    }

    QString caption;
};

// Pairs an example project with the result picture its run must end on.
struct RunCase {
    const char* example;
    int verdict;
};

class UserPathRun : public UserPath, public ::testing::WithParamInterface<RunCase> {};

TEST_P(UserPathRun, CalculateCloseThenPreviewAndLeaveItWithItsAltKey)
{
    frmMain& w = Open(QString::fromLatin1(GetParam().example));
    QTimer::singleShot(0, w.Menu(QStringLiteral("mnuToolCalculate")), &QAction::trigger);
    // Filled inside the first step, because the run window is closed there and cannot be asked
    // once the script has ended.
    int verdict = 0;
    QString verdictText;
    Script script({
        {"the run window shows its verdict",
         [&] {
             frmCalcStatus* run = VisibleRunWindow();
             // The window appears before the calculation is finished; its preview button becoming
             // visible is the sign that the verdict can be read.
             if (!run || !run->cmdPreview()->isVisible())
                 return false;
             EXPECT_EQ(QApplication::activeModalWidget(), run);
             // Read before the click on the close button, while the window still exists.
             verdict = run->ResultPictureId();
             verdictText = run->lblWait()->text();
             EXPECT_EQ(run->cmdClose()->text(), QStringLiteral("閉じる"));
             UserClick(run->cmdClose());
             return true;
         }},
        {"printing is on and the main window takes clicks", PrintingOnAndMainWindowTakesClicks()},
        {"a click on the preview button opens the preview",
         [&] {
             // Reports done straight away; waiting for the preview to appear is left to the next
             // step.
             UserClick(MainButtonWidget(QStringLiteral("PrintPreview")));
             return true;
         }},
        {"the preview pages with its Alt keys",
         [&] {
             report::frmPrintOut* preview = services.PreviewWindow();
             if (!preview || !preview->isVisible())
                 return false;
             // Alt+N and Alt+P are checked against the starting page, so the report must have at
             // least one page after it.
             const int page = preview->vsPrinter1()->PreviewPage();
             UserKey(&w, Qt::Key_N, Qt::AltModifier);
             EXPECT_EQ(preview->vsPrinter1()->PreviewPage(), page + 1);
             UserKey(&w, Qt::Key_P, Qt::AltModifier);
             EXPECT_EQ(preview->vsPrinter1()->PreviewPage(), page);
             const int zoom = preview->vsPrinter1()->Zoom();
             UserKey(&w, Qt::Key_I, Qt::AltModifier);
             EXPECT_GT(preview->vsPrinter1()->Zoom(), zoom);
             UserKey(&w, Qt::Key_O, Qt::AltModifier);
             // Zooming out once after zooming in must land on the fitted size, so the comparison
             // is with FitZoom and not with the earlier zoom.
             EXPECT_EQ(preview->vsPrinter1()->Zoom(), preview->vsPrinter1()->FitZoom());
             // Alt+R toggles the tree: the first press hides it, the second brings it back, which
             // leaves the preview as it was for the next step.
             UserKey(&w, Qt::Key_R, Qt::AltModifier);
             EXPECT_FALSE(preview->TreeVisible);
             EXPECT_FALSE(preview->picTree()->isVisible());
             UserKey(&w, Qt::Key_R, Qt::AltModifier);
             EXPECT_TRUE(preview->picTree()->isVisible());
             return true;
         }},
        {"Alt+C leaves the preview", LeavePreviewWithAltC()},
    });
    EXPECT_EQ(script.Run(), "") << prompts.join(QLatin1Char('\n')).toStdString();
    // Compared after the script, so a run that never reached its verdict shows up here as 0 as
    // well as in the name of the stuck step.
    EXPECT_EQ(verdict, GetParam().verdict);
    EXPECT_EQ(verdictText, QStringLiteral("計算結果"));
    EXPECT_TRUE(w.IsPrintEnabled());
}

// The third example fails a plate check: the run still ends normally, with the failure picture.
INSTANTIATE_TEST_SUITE_P(
    Examples, UserPathRun,
    ::testing::Values(RunCase{"oval.hvd", kPictureAllPass}, RunCase{"footing.hvd", kPictureFailed}),
    [](const ::testing::TestParamInfo<RunCase>& info) {
        // Test names may not contain a dot, so the part before it is used: "oval.hvd" becomes
        // "oval".
        return QString::fromLatin1(info.param.example).section(QLatin1Char('.'), 0, 0).toStdString();
    });

TEST_F(UserPath, WithAutoPreviewTheRunEndsInThePreview)
{
    frmMain& w = CalculateWithAutoPreview(QStringLiteral("oval.hvd"));
    Script script({
        {"printing is on and no modal window is left", PrintingOnAndMainWindowTakesClicks()},
        {"Alt+C leaves the preview", LeavePreviewWithAltC()},
        {"the main window takes clicks: the toolbar's preview button opens the preview again",
         [&] {
             // Click and check share one step: if the preview is not visible right after the
             // click, the next tick clicks again.
             UserClick(MainButtonWidget(QStringLiteral("PrintPreview")));
             return services.PreviewWindow() && services.PreviewWindow()->isVisible();
         }},
    });
    EXPECT_EQ(script.Run(), "") << prompts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(w.IsPrintEnabled());
}

TEST_F(UserPath, APreviewClosedByASettingChangeGivesTheMainWindowItsStateBack)
{
    frmMain& w = CalculateWithAutoPreview(QStringLiteral("circle.hvd"));
    // Switching printing off is what closes the preview here. Unlike Alt+C, which leaves a hidden
    // window behind, this must also give up the window, so the service returns null.
    w.EnablePrintCommands(false);
    EXPECT_EQ(services.PreviewWindow(), nullptr);
    EXPECT_TRUE(w.tbToolBar()->isVisible());
    EXPECT_TRUE(platform::IsCloseCommandEnabled(&w));
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_EQ(w.StatusText(), QString());
}

TEST_F(UserPath, PageSetupDefaultsToOkAndCancelAfterARefusedOkLeavesTheProjectUnmodified)
{
    frmMain& w = Open(QStringLiteral("oval.hvd"));
    // The final check on the modified flag proves something only if the project starts out
    // unmodified.
    ASSERT_FALSE(w.IsDataModified());
    QTimer::singleShot(0, w.Menu(QStringLiteral("mnuFilePrintPageSetup")), &QAction::trigger);
    // Found by the first step and reused by the later ones, which run only after it has been set.
    report::frmPageSetup* dialog = nullptr;
    Script script({
        {"the page setup opens with OK as its default button",
         [&] {
             // The cast gives null both when no modal window is up and when it is another type, so
             // the step simply waits in either case.
             dialog = qobject_cast<report::frmPageSetup*>(QApplication::activeModalWidget());
             if (!dialog || !dialog->isVisible())
                 return false;
             auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"));
             auto* setDefault = dialog->findChild<QPushButton*>(QStringLiteral("cmdSetDefault"));
             EXPECT_TRUE(ok->isDefault());
             EXPECT_FALSE(setDefault->isDefault());
             EXPECT_FALSE(setDefault->hasFocus());
             return true;
         }},
        {"Ctrl+Tab goes to the next tab from a control inside it",
         [&] {
             dialog->tbsPageSetup()->setCurrentIndex(1);
             // Focus is put into a margin box on the tab first, because the shortcut has to work
             // from an inner control and not just from the tab bar.
             dialog->nmbMargin(0)->setFocus();
             UserKey(dialog, Qt::Key_Tab, Qt::ControlModifier);
             EXPECT_EQ(dialog->tbsPageSetup()->currentIndex(), 2);
             UserKey(dialog, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
             EXPECT_EQ(dialog->tbsPageSetup()->currentIndex(), 1);
             return true;
         }},
        {"a margin out of range refuses OK, and ｷｬﾝｾﾙ closes",
         [&] {
             dialog->nmbMargin(0)->setFocus();
             // Selecting the old value makes the typed 99 replace it instead of being added to its
             // digits.
             dialog->nmbMargin(0)->selectAll();
             QTest::keyClicks(dialog->nmbMargin(0), QStringLiteral("99"));
             UserClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")));
             // The refused OK must leave the dialog open; only then does the click on cancel test
             // leaving with a bad value still in the box.
             EXPECT_TRUE(dialog->isVisible());
             UserClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel")));
             return true;
         }},
        {"the dialog is gone", [] { return QApplication::activeModalWidget() == nullptr; }},
    });
    EXPECT_EQ(script.Run(), "");
    // Neither the refused OK nor the typed margin may have reached the project.
    EXPECT_FALSE(w.IsDataModified());
}

}  // namespace
}  // namespace halvren
