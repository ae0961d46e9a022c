#pragma once

// The shared main-window fixture with the program's table database and template and a project on them;
// the input forms are a recorder of what the shell asks for.

#include "pelmarin/app/frm_main.h"
#include "pelmarin/app/frm_options.h"
#include "pelmarin/data/option_settings.h"
#include "pelmarin/data/program_values.h"
#include "pelmarin/data/project.h"
#include "platform/db/database.h"
#include "support/shell_fixture.h"

#include <memory>

namespace pelmarin::testing {

// Records which input form the shell asks for; no form is created.
class RecordingForms : public InputWindows {
public:
    bool Open(frmMain&, const QString& key, int tab) override
    {
        opened << QStringLiteral("%1/%2").arg(key).arg(tab);
        return true;
    }
    void ShowCheckFailure(frmMain&, const CheckFailure& failure) override { shown << failure.item; }
    QStringList opened;
    QList<int> shown;
};

class Shell : public suite_testing::ShellFixtureBase {
protected:
    void SetUp() override
    {
        SetUpShell({kTableDatabaseFileName, kBlankTemplateFileName}, kRegistryBase);
        env = std::make_unique<ProgramEnvironment>(programFolder);
        project = std::make_unique<Project>(*env, *temp);
    }

    void TearDown() override
    {
        main.reset();
        ShellFixtureBase::TearDown();
    }

    frmMain& Main(const QString& commandLine = QString())
    {
        ShellServices services;
        services.forms = &forms;
        services.dialogs = this;
        main = std::make_unique<frmMain>(*env, *project, *settings, *temp, services);
        main->Form_Load(commandLine);
        return *main;
    }

    // The main window with the drawing window, shown as the program shows it; the input forms are the
    // recorder unless given.
    frmMain& MainWithDrawingWindow(DrawingWindow& drawingWindow, report::PrintDevices* printers = nullptr,
                                   InputWindows* inputForms = nullptr)
    {
        ShellServices services;
        services.drawing = &drawingWindow;
        services.printers = printers;
        services.forms = inputForms ? inputForms : &forms;
        services.dialogs = this;
        main = std::make_unique<frmMain>(*env, *project, *settings, *temp, services);
        main->Form_Load();
        main->resize(1100, 760);
        main->show();
        return *main;
    }

    // A fresh copy of an example in the test's folder, changed by the SQL when there is one.
    QString Example(const char* name, const char* sql = nullptr)
    {
        const QString path = ShellFixtureBase::Example(QString::fromLatin1(name) + QStringLiteral(".ksd"));
        if (sql) {
            platform::Database db = platform::Database::Open(path, QString::fromLatin1(kDefaultDataFilePassword));
            db.ExecuteScript(QString::fromUtf8(sql));
        }
        return path;
    }

    std::unique_ptr<ProgramEnvironment> env;
    std::unique_ptr<Project> project;
    std::unique_ptr<frmMain> main;
    RecordingForms forms;
};

}  // namespace pelmarin::testing
