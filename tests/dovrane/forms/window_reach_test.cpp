#include "forms_fixture.h"

#include <QMdiArea>
#include <QScrollBar>

namespace dovrane::testing {
namespace {

class WindowReachTest : public FormsFixture {};

// In a main window the user left smaller than an input window the area scrolls, so that OK and キャンセル
// can be reached.
TEST_F(WindowReachTest, AnInputWindowTallerThanTheAreaCanBeScrolledToItsButtons)
{
    // A size of the last run: the main window keeps it rather than growing to hold the window.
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
    ASSERT_FALSE(okInView()) << "the window fits; the case needs a smaller main window";
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); })) << "no way to reach the window's buttons";
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_TRUE(okInView());
}

}  // namespace
}  // namespace dovrane::testing
