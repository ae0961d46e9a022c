#include "forms_fixture.h"

#include <QMdiArea>
#include <QScrollBar>

namespace dovrane::testing {
namespace {

class WindowReachTest : public FormsFixture {};

// In a main window smaller than an input window the area scrolls, so that OK and キャンセル can be reached.
TEST_F(WindowReachTest, AnInputWindowTallerThanTheAreaCanBeScrolledToItsButtons)
{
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
    ASSERT_FALSE(okInView()) << "the window fits; the case needs a smaller main window";
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); })) << "no way to reach the window's buttons";
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_TRUE(okInView());
}

}  // namespace
}  // namespace dovrane::testing
