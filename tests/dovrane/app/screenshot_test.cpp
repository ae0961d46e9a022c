// Runs on a real X server (ctest starts it under xvfb-run): the main window with the braced example, then
// 計算 from the menu and the run window after the calculation, each saved as an artefact. The pictures are
// checked for the caption, the shown result view and for being more than a few colours.

#include "shell_fixture.h"

#include "dovrane/app/command_table.h"
#include "dovrane/forms/frm_calc_status.h"
#include "dovrane/forms/input_forms.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/window_services.h"
#include "report/ui/preview_view.h"
#include "support/screen_grab.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace dovrane::testing {
namespace {

using Screenshot = ShellFixture;
using suite_testing::Colours;
using suite_testing::GrabFromScreen;

TEST_F(Screenshot, MainWindowWithTheBracedExampleAndTheRunWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    frmMain& w = Main(Example(QStringLiteral("braced_sheet_pile.qd2")));
    w.setGeometry(20, 40, 1000, 680);
    w.show();
    platform::WaitWithEvents(0.5);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("braced_sheet_pile - 山留計算"));
    EXPECT_GT(Colours(GrabFromScreen(w, QStringLiteral("dovrane_main_window.png"))), 5);

    bool grabbed = false;
    runWatch.ended = [&](frmCalcStatus& run) {
        platform::WaitWithEvents(0.5);
        EXPECT_TRUE(run.vprCalcStatus()->isVisible());
        EXPECT_GT(Colours(GrabFromScreen(run, QStringLiteral("dovrane_run_window.png"))), 5);
        grabbed = true;
        QTimer::singleShot(0, run.cmdCalcCancel(), &QPushButton::click);
    };
    QTimer::singleShot(0, &w, [&w] { w.Menu(QStringLiteral("mnuToolCalculate"))->trigger(); });
    for (int i = 0; i < 500 && !grabbed; ++i)
        platform::WaitWithEvents(0.02);
    runWatch.ended = nullptr;
    EXPECT_TRUE(grabbed);
}

// At the program's default size, the hint the finished run leaves in the status bar shows whole.
TEST_F(Screenshot, TheRunsHintShowsWholeAtTheDefaultSize)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    frmMain& w = Main(Example(QStringLiteral("braced_sheet_pile.qd2")));
    w.ShowMain();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    bool ended = false;
    QString text;
    int shown = 0;
    int needed = 0;
    runWatch.ended = [&](frmCalcStatus& run) {
        platform::WaitWithEvents(0.3);
        if (auto* hint = w.findChild<QLabel*>(QStringLiteral("StatusPanel2"))) {
            text = hint->text();
            shown = hint->width();
            needed = hint->sizeHint().width();
        }
        suite_testing::GrabFromScreen(w, QStringLiteral("dovrane_run_hint.png"));
        ended = true;
        QTimer::singleShot(0, run.cmdCalcCancel(), &QPushButton::click);
    };
    QTimer::singleShot(0, &w, [&w] { w.Menu(QStringLiteral("mnuToolCalculate"))->trigger(); });
    for (int i = 0; i < 500 && !ended; ++i)
        platform::WaitWithEvents(0.02);
    runWatch.ended = nullptr;
    ASSERT_TRUE(ended);
    EXPECT_TRUE(text.startsWith(QStringLiteral("結果表示部で"))) << text.toStdString();
    EXPECT_GE(shown, needed);
}

// The structure window with the picture of the fill strip and the wall window with the Kh formula, in SI and
// in old units, at the screen's resolution (the test runs at 96 and at 144 dpi). Each picture is shown
// whole inside its window and drawn in more than the background colour.
TEST_F(Screenshot, StructureAndWallWindowsWithTheirPictures)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    InputForms realForms;
    ShellServices services;
    services.tools = &tools;
    services.forms = &realForms;
    main = std::make_unique<frmMain>(*project, *settings, *temp, programFolder, Answering(services));
    main->Form_Load(Example(QStringLiteral("braced_sheet_pile.qd2")));
    frmMain& w = *main;
    w.setGeometry(w.screen()->availableGeometry().adjusted(0, 40, 0, 0));
    w.show();
    platform::WaitWithEvents(0.3);
    w.CloseAllInputWindow(false);
    const QString dpi = QString::number(w.logicalDpiX());
    const auto shown = [](QWidget* form, const char* name) {
        auto* picture = form->findChild<platform::SketchCanvas*>(QString::fromLatin1(name));
        EXPECT_NE(picture, nullptr) << name;
        if (!picture)
            return;
        EXPECT_TRUE(picture->isVisible()) << name;
        EXPECT_TRUE(form->rect().contains(QRect(picture->mapTo(form, QPoint(0, 0)), picture->size()))) << name;
        const QImage image = picture->grab().toImage();
        EXPECT_GT(Colours(image), 3) << name;
        image.save(QStringLiteral(SUITE_TEST_DATA_DIR "/artefacts/%1_%2dpi.png")
                       .arg(QString::fromLatin1(name))
                       .arg(picture->logicalDpiX()));
    };

    w.Menu(QStringLiteral("mnuData") + kKouzoTag)->trigger();
    platform::WaitWithEvents(0.3);
    QWidget* structure = w.FindInputForm(kKouzoTag);
    ASSERT_NE(structure, nullptr);
    for (const char* kind : {"optJousaiType1", "optJousaiType2", "optJousaiType3"}) {
        structure->findChild<QRadioButton*>(QString::fromLatin1(kind))->click();
        platform::WaitWithEvents(0.2);
        const QString picture = QStringLiteral("picSaikaJouken%1").arg(QString::fromLatin1(kind).right(1).toInt() - 1);
        shown(structure, picture.toLatin1().constData());
    }
    GrabFromScreen(*structure->parentWidget(), QStringLiteral("dovrane_structure_window_%1dpi.png").arg(dpi));
    w.CloseAllInputWindow(false);

    w.Menu(QStringLiteral("mnuData") + kYaitaTag)->trigger();
    platform::WaitWithEvents(0.3);
    QWidget* wall = w.FindInputForm(kYaitaTag);
    ASSERT_NE(wall, nullptr);
    shown(wall, "Picture10");
    GrabFromScreen(*wall->parentWidget(), QStringLiteral("dovrane_wall_window_%1dpi.png").arg(dpi));
    w.Menu(QStringLiteral("mnuToolOldUnit"))->trigger();
    platform::WaitWithEvents(0.3);
    shown(wall, "Picture11");
    EXPECT_FALSE(wall->findChild<platform::SketchCanvas*>(QStringLiteral("Picture10"))->isVisible());
    GrabFromScreen(*wall->parentWidget(), QStringLiteral("dovrane_wall_window_old_units_%1dpi.png").arg(dpi));
}

}  // namespace
}  // namespace dovrane::testing
