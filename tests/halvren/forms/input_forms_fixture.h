#pragma once

// The main window with the real input forms on a copy of an example project.

#include "halvren/app/shell_fixture.h"
#include "halvren/forms/frm_inp_kaju.h"
#include "halvren/forms/frm_inp_shiho.h"
#include "halvren/forms/frm_inp_shoki.h"
#include "halvren/forms/input_forms.h"
#include "platform/widgets/key_state.h"
#include "platform/widgets/number_box.h"
#include "support/form_typing.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace halvren::testing {

class InputFormsFixture : public ShellFixture {
protected:
    void TearDown() override
    {
        heldKeys = Qt::NoModifier;
        ShellFixture::TearDown();
    }

    // With a drawing window, 作図開始 draws the sheet.
    frmMain& OpenExample(const QString& name = QStringLiteral("oval.hvd"), DrawingWindow* drawing = nullptr)
    {
        ShellServices services;
        services.forms = &forms;
        services.drawing = drawing;
        main = std::make_unique<frmMain>(*env, *project, *settings, *temp, Answering(services));
        main->Form_Load();
        main->resize(1200, 900);
        main->show();
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
        EXPECT_TRUE(main->OpenDataFile(Example(name), false));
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

    InputForms forms;
};

}  // namespace halvren::testing
