#pragma once

// The Dovrane main window with the real input windows (stand-ins where the test asks for them) on a copy of
// an example project.

#include "dovrane/app/command_table.h"
#include "dovrane/app/shell_fixture.h"
#include "dovrane/forms/input_forms.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/key_state.h"
#include "support/form_typing.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace dovrane::testing {

// The real windows, and stand-ins for the keys the test names.
class MixedForms : public InputFormFactory {
public:
    explicit MixedForms(FakeForms& fakes) : fakes_(fakes) {}
    common::InputFormBase* CreateInputForm(const QString& tag, FormHost& host, Project& project) override
    {
        if (standIns.contains(tag))
            return fakes_.CreateInputForm(tag, host, project);
        return real_.CreateInputForm(tag, host, project);
    }
    QStringList standIns;

private:
    InputForms real_;
    FakeForms& fakes_;
};

class FormsFixture : public ShellFixture {
protected:
    void TearDown() override
    {
        heldKeys = Qt::NoModifier;
        ShellFixture::TearDown();
    }

    frmMain& OpenExample(const QString& name = QStringLiteral("braced_sheet_pile.qd2"))
    {
        ShellServices services;
        services.tools = &tools;
        services.forms = &mixed;
        services.checkWatch = &checkWatch;
        main = std::make_unique<frmMain>(*project, *settings, *temp, programFolder, Answering(services));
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

    // Opens a window through its Data menu item ("mnuData" + item, the item a tag or a tab's key such as
    // "DosouShudou") and waits until it shows.
    template <class Form>
    Form* OpenByMenu(const QString& item)
    {
        main->Menu(QStringLiteral("mnuData") + item)->trigger();
        Form* form = nullptr;
        for (common::InputFormBase* open : main->InputForms())
            if (item.startsWith(open->Tag()))
                form = dynamic_cast<Form*>(open);
        if (form) {
            EXPECT_TRUE(QTest::qWaitFor([form] { return form->isVisible(); }));
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        }
        return form;
    }

    // Runs 計算 and checks that the pre-calculation check loaded the window of a tag hidden and recorded its
    // failure without showing a tip.
    void CalculateFailingHiddenIn(const QString& tag)
    {
        bool hiddenStep = false;
        checkWatch.step = [&](frmMain& m, int position) {
            if (InputWindow(position).tag != tag)
                return;
            hiddenStep = true;
            EXPECT_TRUE(m.State().checkFailed);
            for (auto* tip : m.findChildren<platform::ErrorTipBox*>())
                EXPECT_FALSE(tip->isVisible()) << "no tip while the check runs";
        };
        main->mnuToolCalculate_Click();
        checkWatch.step = nullptr;
        EXPECT_TRUE(hiddenStep);
    }

    bool IsOpen(const QString& tag) const
    {
        QApplication::processEvents();
        return main->FindInputForm(tag) != nullptr;
    }

    template <class W>
    static W* Child(QWidget* form, const QString& name)
    {
        return suite_testing::ChildOf<W>(form, name);
    }
    static void Type(QWidget* box, const QString& text) { suite_testing::TypeInto(box, text); }
    static void Press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    MixedForms mixed{forms};
};

}  // namespace dovrane::testing
