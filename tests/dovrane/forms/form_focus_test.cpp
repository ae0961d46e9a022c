#include "forms_fixture.h"

#include <QLineEdit>

namespace dovrane::testing {
namespace {

class FormFocusTest : public FormsFixture {};

// A window opened from the Data menu takes typing at once: the focus is on one of its own controls, never
// on the button row (which was first in the tab order).
TEST_F(FormFocusTest, EachWindowOpensWithTheFocusOnAControlOfItsBody)
{
    OpenExample();
    const struct {
        const char* item;
        const char* expected; // the control, where the first one is plain
    } cases[] = {
        {"Shoki", "txtTitle"}, {"Kouzo", "nmbDepth"}, {"Yaita", nullptr},           {"Antei", nullptr},
        {"Shiho", nullptr},    {"Kiribari", nullptr}, {"DosouShudou", nullptr}, {"BuzaiDodome", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const QString item = QString::fromLatin1(c.item);
        main->Menu(QStringLiteral("mnuData") + item)->trigger();
        common::InputFormBase* form = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            form = nullptr;
            for (common::InputFormBase* open : main->InputForms())
                if (item.startsWith(open->Tag()))
                    form = open;
            return form && form->isVisible() && QApplication::focusWidget();
        }));
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(form->isAncestorOf(focus)) << focus->objectName().toStdString();
        for (QPushButton* button : {form->cmdOK(), form->cmdCancel(), form->cmdUpdate()})
            EXPECT_NE(focus, button) << "the window opened with " << button->objectName().toStdString() << " focused";
        if (c.expected)
            EXPECT_EQ(focus->objectName(), QString::fromLatin1(c.expected));
        main->CloseAllInputWindow(false);
        QApplication::processEvents();
    }
    // Typed text reaches the first box of the initial conditions.
    main->Menu(QStringLiteral("mnuDataShoki"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }));
    auto* title = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    title->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kouji"));
    EXPECT_EQ(title->text(), QStringLiteral("Kouji"));
}

} // namespace
} // namespace dovrane::testing
