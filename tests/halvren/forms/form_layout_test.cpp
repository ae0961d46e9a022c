#include "input_forms_fixture.h"
#include "halvren/forms/frm_inp_fukko.h"
#include "platform/widgets/scroll_pane.h"
#include "support/form_geometry.h"

#include <QDir>
#include <QMdiArea>
#include <QScrollBar>

namespace halvren::testing {
namespace {

class FormLayoutTest : public InputFormsFixture {};

// Run at 96 dpi and, by a second test entry, at 144 dpi: nothing clips or overlaps, and each form is
// saved as a picture for a person to look at.
TEST_F(FormLayoutTest, FormsNeitherClipNorOverlap)
{
    OpenExample();
    const QString folder = QDir(QStringLiteral(SUITE_BIN_DIR)).filePath(QStringLiteral("../artefacts/input_forms"));
    QDir().mkpath(folder);
    const struct {
        const char* item;
        QString tag;
    } forms[] = {{"mnuDataShoki", kShokiTag},
                 {"mnuDataKaju", kKajuTag},
                 {"mnuDataShiho", kShihoTag},
                 {"mnuDataFukko", kFukkoTag}};
    for (const auto& f : forms) {
        SCOPED_TRACE(f.tag.toStdString());
        main->Menu(QString::fromLatin1(f.item))->trigger();
        common::InputFormBase* form = main->FindInputForm(f.tag);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        suite_testing::CheckLayoutAndSavePicture(form, form->Name(), folder);
    }
}

// The deck form, the tallest, in a main window maximised on a 1366 x 768 screen (less a task bar and the
// caption), and in a lower one; at 144 dpi on a screen as much larger. The form lies inside the window's
// client area with its buttons in view, and its body is never squeezed below its size: where the area is
// lower than the body, the body scrolls.
TEST_F(FormLayoutTest, TheDeckFormFitsAMaximisedWindowOnA768PixelScreen)
{
    OpenExample();
    const double scale = main->logicalDpiY() / 96.0;
    for (int height : {768 - 40 - 30, 600}) {
        SCOPED_TRACE(height);
        main->CloseAllInputWindow(false);
        main->resize(static_cast<int>(1366 * scale), static_cast<int>(height * scale));
        QApplication::processEvents();
        main->Menu(QStringLiteral("mnuDataFukko"))->trigger();
        auto* form = dynamic_cast<frmInpFukko*>(main->FindInputForm(kFukkoTag));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        QApplication::processEvents();
        auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        QWidget* area = window->mdiArea()->viewport();
        EXPECT_TRUE(area->rect().contains(window->geometry()))
            << window->geometry().bottom() << " > " << area->height();
        for (QWidget* button : {static_cast<QWidget*>(form->cmdOK()), static_cast<QWidget*>(form->cmdUpdate()),
                                form->findChild<QWidget*>(QStringLiteral("cmdArrangeInit"))})
            EXPECT_TRUE(form->rect().contains(QRect(button->mapTo(form, QPoint(0, 0)), button->size())));
        auto* pane = form->findChild<platform::ScrollPane*>();
        ASSERT_NE(pane, nullptr);
        QWidget* body = pane->widget();
        EXPECT_GE(body->height(), body->minimumSizeHint().height()) << "never squeezed";
        suite_testing::ExpectNoClipOrOverlap(body);
        const bool room = pane->height() >= body->minimumSizeHint().height();
        EXPECT_EQ(pane->verticalScrollBar()->maximum() > 0, !room);
        if (height > 600) {
            EXPECT_TRUE(room) << "a maximised window on a 768-pixel screen shows the whole form";
        }
    }
}

// The main window at its first size, too low for the deck form: a circular project opens no taller form
// before it. The main window grows for the form, and the form takes that room at its first opening as at
// every later one, instead of staying as low as the area was before it grew.
TEST_F(FormLayoutTest, TheDeckFormFirstOpenedShowsWholeWhereTheMainWindowGrowsForIt)
{
    OpenExample(QStringLiteral("circle.hvd"));
    main->resize(733, 560);
    QApplication::processEvents();
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        auto* form = OpenByMenu<frmInpFukko>("mnuDataFukko", kFukkoTag);
        ASSERT_NE(form, nullptr);
        QApplication::processEvents();
        auto* pane = form->findChild<platform::ScrollPane*>();
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->verticalScrollBar()->maximum(), 0) << pane->height() << " for " << pane->sizeHint().height();
        EXPECT_EQ(pane->horizontalScrollBar()->maximum(), 0) << pane->width() << " for " << pane->sizeHint().width();
        QWidget* area = main->MdiArea()->viewport();
        EXPECT_TRUE(area->rect().contains(form->parentWidget()->geometry()));
        main->CloseAllInputWindow(false);
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace halvren::testing
