// The first open of a project as the user sees it: from the file dialog's OK to the input window on the
// screen, in a main window with the program's own input forms. The file is new to the session (its key
// is not known yet); the user picked it in the dialog a moment before pressing OK. The wall time holds
// the main window's pause after it disables the print commands (0.3 s); the processor time does not.

#include "common/ui/input_form.h"
#include "halvren/app/frm_main.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "halvren/forms/input_forms.h"
#include "platform/db/database.h"
#include "platform/files/temp_files.h"
#include "platform/settings/app_settings.h"
#include "support/recording_dialogs.h"

#include "support/report_fonts_application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

namespace halvren {
namespace {

QApplication& App()
{
    return benchmarks::EnsureReportFontsApplication<QApplication>();
}

// The dialog hands back the picked file after the user's moment of thought, which is not timed.
class PickingDialogs : public suite_testing::RecordingDialogs {
public:
    QString FileDialog(QWidget* owner, const platform::FileDialogRequest& request) override
    {
        const QString path = RecordingDialogs::FileDialog(owner, request);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        if (state)
            state->ResumeTiming();
        return path;
    }
    benchmark::State* state = nullptr;
};

struct Shell {
    Shell()
    {
        const QDir bin(QStringLiteral(SUITE_BIN_DIR));
        QDir().mkpath(programFolder);
        QDir().mkpath(dir.filePath(QStringLiteral("settings")));
        QDir().mkpath(dir.filePath(QStringLiteral("user")));
        for (const QString& name : {kTableDatabaseFileName, kBlankTemplateFileName}) {
            QFile::copy(bin.filePath(name), QDir(programFolder).filePath(name));
            QFile::setPermissions(QDir(programFolder).filePath(name), QFile::ReadOwner | QFile::WriteOwner);
        }
        QFile::copy(bin.filePath(QStringLiteral("examples/oval.hvd")), file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        platform::AppSettings::SetRootForTesting(dir.filePath(QStringLiteral("settings")));
        settings = std::make_unique<platform::AppSettings>(kRegistryBase);
        temp = std::make_unique<platform::PrivateTempFolder>(dir.path());
        env.tableDatabase = TableDatabase(programFolder, dir.filePath(QStringLiteral("user")));
        ShellServices services;
        services.forms = &forms;
        services.dialogs = &dialogs;
        main = std::make_unique<frmMain>(env, project, *settings, *temp, services);
        main->show();
        main->Form_Load();
    }

    // A new salt, so that the file's key is not one the session already derived.
    void Resalt()
    {
        const QString resalted = dir.filePath(QStringLiteral("resalted.hvd"));
        {
            platform::Database db = platform::Database::Open(file, env.dataFilePassword, platform::Database::NoFlags);
            db.CopyTo(resalted);
        }
        QFile::remove(file);
        QFile::rename(resalted, file);
    }

    bool InputFormShown() const
    {
        for (common::InputFormBase* form : main->InputForms()) {
            if (form->isVisible())
                return true;
        }
        return false;
    }

    QApplication& app = App();
    QTemporaryDir dir;
    QString programFolder = dir.filePath(QStringLiteral("program"));
    QString file = dir.filePath(QStringLiteral("oval.hvd"));
    ProgramEnvironment env{programFolder};
    Project project{env};
    std::unique_ptr<platform::AppSettings> settings;
    std::unique_ptr<platform::PrivateTempFolder> temp;
    InputForms forms;
    PickingDialogs dialogs;
    std::unique_ptr<frmMain> main;
};

void BM_FirstOpenFromDialog(benchmark::State& state)
{
    Shell shell;
    shell.dialogs.state = &state;
    for (auto _ : state) {
        state.PauseTiming();
        shell.main->CloseAllInputWindow(false);
        QApplication::processEvents();
        shell.Resalt();
        shell.dialogs.dialogAnswers = {shell.file};
        // Timing resumes at the dialog's OK.
        if (!shell.main->FileOpen()) {
            state.SkipWithError("the file did not open");
            break;
        }
        QApplication::processEvents();
        if (!shell.InputFormShown()) {
            state.SkipWithError("no input window was shown");
            break;
        }
    }
    shell.dialogs.state = nullptr;
}
BENCHMARK(BM_FirstOpenFromDialog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvren
