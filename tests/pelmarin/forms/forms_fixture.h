#pragma once

// The main window with the real input forms on a copy of an example project.

#include "pelmarin/app/command_table.h"
#include "pelmarin/app/shell_fixture.h"
#include "pelmarin/forms/input_forms.h"
#include "pelmarin/forms/project_input_form.h"
#include "platform/widgets/key_state.h"
#include "platform/widgets/number_box.h"
#include "support/form_typing.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace pelmarin::testing {

class FormsFixture : public Shell {
protected:
    void TearDown() override
    {
        platform::SetKeyStateForTest(std::nullopt);
        Shell::TearDown();
    }

    // The main window on a copy of an example ("closed_sheet_pile", …), with no form left open.
    frmMain& OpenExample(const char* name = "closed_sheet_pile", const char* sql = nullptr)
    {
        ShellServices services;
        services.forms = &inputForms;
        main = std::make_unique<frmMain>(*env, *project, *settings, *temp, services);
        main->Form_Load();
        main->resize(1200, 900);
        main->show();
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
        EXPECT_TRUE(main->OpenDataFile(Example(name, sql), false));
        main->CloseAllInputWindow(false);
        QApplication::processEvents();
        return *main;
    }

    // Opens a form through its Data menu item and waits until it shows.
    template <class Form>
    Form* OpenByMenu(const char* item, const QString& tag)
    {
        main->Menu(QString::fromLatin1(item))->trigger();
        auto* form = dynamic_cast<Form*>(main->FindInputForm(tag));
        EXPECT_NE(form, nullptr) << item;
        if (form) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        }
        return form;
    }

    template <class W = platform::NumberBox>
    static W* Child(QWidget* form, const QString& name)
    {
        return suite_testing::ChildOf<W>(form, name);
    }

    static void Type(QWidget* box, const QString& text) { suite_testing::TypeInto(box, text); }

    InputForms inputForms;
};

}  // namespace pelmarin::testing
