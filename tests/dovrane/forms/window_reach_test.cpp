#include "forms_fixture.h"

#include <QMdiArea>
#include <QScrollBar>

namespace dovrane::testing {
namespace {

class WindowReachTest : public FormsFixture {};

// In a main window the user left smaller than an input window, OK and キャンセル are in view: the main window
// grows for the window as far as the screen allows, and the window scrolls its own body beyond that. The
// area does not scroll.
TEST_F(WindowReachTest, AnInputWindowTallerThanTheAreaShowsItsButtons)
{
    // A size of the last run, made smaller still.
    settings->SetText(platform::AppSettings::kSettings, QStringLiteral("MainWidth"), QStringLiteral("9600"));
    settings->SetText(platform::AppSettings::kSettings, QStringLiteral("MainHeight"), QStringLiteral("6300"));
    OpenExample();
    main->showNormal();
    main->resize(640, 420);
    QApplication::processEvents();
    main->Menu(QStringLiteral("mnuDataDosouShudou"))->trigger();
    common::InputFormBase* form = main->FindInputForm(kDosouTag);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([form] { return form->isVisible(); }));
    QMdiArea* area = main->MdiArea();
    QWidget* ok = form->cmdOK();
    const auto okInView = [&] {
        const QRect r(ok->mapTo(area->viewport(), QPoint(0, 0)), ok->size());
        return area->viewport()->rect().contains(r);
    };
    EXPECT_TRUE(okInView());
    EXPECT_TRUE(area->viewport()->rect().contains(form->parentWidget()->geometry()));
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace dovrane::testing
