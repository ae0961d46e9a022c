#pragma once

// A shown main window with the run window's services, on an example project with its input windows closed.

#include "halvren/app/shell_fixture.h"
#include "halvren/forms/calc_status_services.h"
#include "halvren/forms/frm_calc_status.h"
#include "support/watches.h"

namespace halvren::testing {

class RunFixture : public ShellFixture {
protected:
    frmMain& Open(const QString& example)
    {
        services.watch = &runWatch;
        main = std::make_unique<frmMain>(*env, *project, *settings, *temp, Answering(services.Register()));
        main->Form_Load();
        main->resize(1100, 800);
        main->show();
        main->activateWindow();
        QApplication::processEvents();
        EXPECT_TRUE(main->OpenDataFile(Example(example), false));
        main->CloseAllInputWindow(false);
        return *main;
    }
    void TearDown() override
    {
        main.reset();
        ShellFixture::TearDown();
    }

    CalcStatusServices services;
    suite_testing::TestRunWatch<frmCalcStatus> runWatch;
};

}  // namespace halvren::testing
