#include "forms_fixture.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>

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
        const char* expected;  // the control, where the first one is plain
    } cases[] = {
        {"Shoki", "txtTitle"}, {"Kouzo", "nmbDepth"}, {"Yaita", nullptr},       {"Antei", nullptr},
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
        if (c.expected) {
            EXPECT_EQ(focus->objectName(), QString::fromLatin1(c.expected));
        }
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

// Tab and Enter enter an option group on its choice, also after another option of the group had the focus,
// and Space there keeps the choice.
TEST_F(FormFocusTest, TabAndEnterEnterAnOptionGroupOnItsChoice)
{
    OpenExample();
    const struct {
        const char* item;
        const char* group;  // the object names of the options, without their number
        int choice;
    } cases[] = {{"Shoki", "optDkijun", 3}, {"Kouzo", "optJousaiType", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto* form = OpenByMenu<common::InputFormBase>(QString::fromLatin1(c.item));
        ASSERT_NE(form, nullptr);
        const QString prefix = QString::fromLatin1(c.group);
        auto* choice = Child<QRadioButton>(form, prefix + QString::number(c.choice));
        choice->click();
        ASSERT_TRUE(choice->isChecked());
        // The control before the group in the tab order, and the group's first option there.
        QWidget* first = choice;
        while (first->previousInFocusChain()->objectName().startsWith(prefix))
            first = first->previousInFocusChain();
        QWidget* before = first->previousInFocusChain();
        while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible() || !before->isEnabled())
            before = before->previousInFocusChain();
        ASSERT_NE(first, choice) << "the choice must not be the group's first option";
        for (const char* visit : {"first visit", "after the first option had the focus"}) {
            SCOPED_TRACE(visit);
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
                before->setFocus();
                QTest::keyClick(before, key);
                EXPECT_EQ(QApplication::focusWidget(), choice) << (key == Qt::Key_Tab ? "Tab" : "Enter");
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                EXPECT_TRUE(choice->isChecked());
            }
            first->setFocus();
        }
        main->CloseAllInputWindow(false);
        QApplication::processEvents();
    }
}

// At start the program opens the file's initial conditions with the title box focused and its text selected:
// Cut and Copy are offered at once and follow that box's selection from then on, as in any box focused later.
TEST_F(FormFocusTest, EditCommandsFollowTheBoxFocusedAtStart)
{
    ShellServices services;
    services.tools = &tools;
    services.forms = &mixed;
    main = std::make_unique<frmMain>(*project, *settings, *temp, programFolder, services);
    // As the program starts: the file opens before the main window shows.
    main->Form_Load(Example(QStringLiteral("braced_sheet_pile.qd2")));
    main->ShowMain();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QLineEdit* title = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        title = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return title && title->objectName() == QLatin1String("txtTitle");
    }));
    const auto enabled = [this](const char* name) { return main->Menu(QString::fromLatin1(name))->isEnabled(); };
    ASSERT_TRUE(title->hasSelectedText());
    EXPECT_TRUE(QTest::qWaitFor([&] { return enabled("mnuEditCopy") && enabled("mnuEditCut"); }))
        << "the selection at start offers Cut and Copy";
    QTest::keyClick(title, Qt::Key_End);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !enabled("mnuEditCopy") && !enabled("mnuEditCut"); }))
        << "no selection, nothing to cut or copy";
    QTest::keyClick(title, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return enabled("mnuEditCopy"); }));
}

// Pressing an input-toolbar button, with other windows open, leaves the focus on a control of the window it
// opens or raises (each press ran the button once more for every window opened before, and raising gave the
// focus to the form itself, where typing went nowhere).
TEST_F(FormFocusTest, InputToolbarButtonsLeaveTheFocusInTheWindowTheyBringUp)
{
    OpenExample();
    auto* toolbar = main->findChild<QToolBar*>(QStringLiteral("tbInputToolbar"));
    ASSERT_NE(toolbar, nullptr);
    // An open window's button is shown by its pressed twin.
    const auto shown = [&](const QString& key) {
        QAction* twin = main->InputButton(key + QLatin1Char('2'));
        return twin->isVisible() ? twin : main->InputButton(key);
    };
    const auto press = [&](const QString& key) {
        QWidget* button = toolbar->widgetForAction(shown(key));
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    };
    const struct {
        const QString& key;
        const char* control;
    } steps[] = {{kShokiTag, "txtTitle"},
                 {kKouzoTag, "nmbDepth"},
                 {kYaitaTag, nullptr},
                 {kKouzoTag, "nmbDepth"},
                 {kShokiTag, "txtTitle"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key.toStdString());
        press(step.key);
        common::InputFormBase* form = main->FindInputForm(step.key);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([form] { return form->isVisible(); }));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_NE(focus, form) << "the form itself has the focus";
        EXPECT_TRUE(form->isAncestorOf(focus)) << focus->objectName().toStdString();
        if (step.control) {
            EXPECT_EQ(focus->objectName(), QString::fromLatin1(step.control));
        }
        EXPECT_TRUE(shown(step.key)->isChecked()) << "the button of the window brought up stays pressed";
    }
    EXPECT_EQ(main->InputForms().size(), 3U);
}

}  // namespace
}  // namespace dovrane::testing
