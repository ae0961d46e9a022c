#pragma once

// The first open of a project as the user sees it: from the file dialog's OK to the input window on the
// screen, in a main window with the program's own input forms. The file is new to the session (its key
// is not known yet); the user picked it in the dialog a moment before pressing OK.

#include "common/ui/input_form.h"
#include "platform/db/database.h"
#include "platform/settings/app_settings.h"
#include "support/recording_dialogs.h"
#include "support/report_fonts_application.h"
#include "support/settings_root.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <initializer_list>
#include <thread>

namespace benchmarks {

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

// A private program folder with the built files the program finds beside itself, private settings and
// a copy of an example.
struct ShellFolder {
    ShellFolder(std::initializer_list<QString> programFiles, const QString& example, const QString& registryBase)
    {
        App();
        const QDir bin(QStringLiteral(SUITE_BIN_DIR));
        for (const char* sub : {"program", "settings", "user"})
            QDir().mkpath(dir.filePath(QString::fromLatin1(sub)));
        for (const QString& name : programFiles)
            Copy(bin.filePath(name), QDir(programFolder).filePath(name));
        file = dir.filePath(QFileInfo(example).fileName());
        Copy(bin.filePath(example), file);
        settings = std::make_unique<platform::AppSettings>(registryBase);
    }

    static QApplication& App() { return EnsureReportFontsApplication<QApplication>(); }

    static void Copy(const QString& from, const QString& to)
    {
        QFile::copy(from, to);
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }

    // A new salt, so that the file's key is not one the session already derived.
    void Resalt(const QString& password) const
    {
        const QString resalted = dir.filePath(QStringLiteral("resalted"));
        {
            platform::Database db = platform::Database::Open(file, password, platform::Database::NoFlags);
            db.CopyTo(resalted);
        }
        QFile::remove(file);
        QFile::rename(resalted, file);
    }

    QTemporaryDir dir;
    suite_testing::SettingsRoot settingsRoot{dir.filePath(QStringLiteral("settings"))};
    QString programFolder = dir.filePath(QStringLiteral("program"));
    QString file;
    std::unique_ptr<platform::AppSettings> settings;
    PickingDialogs dialogs;
};

// Opens the folder's file through the main window's open command, each time with a new salt.
template <class MainWindow>
void RunFirstOpen(benchmark::State& state, ShellFolder& folder, MainWindow& main, const QString& password)
{
    folder.dialogs.state = &state;
    for (auto _ : state) {
        state.PauseTiming();
        main.CloseAllInputWindow(false);
        QApplication::processEvents();
        folder.Resalt(password);
        folder.dialogs.dialogAnswers = {folder.file};
        // Timing resumes at the dialog's OK.
        if (!main.FileOpen()) {
            state.SkipWithError("the file did not open");
            break;
        }
        QApplication::processEvents();
        bool shown = false;
        for (common::InputFormBase* form : main.InputForms())
            shown = shown || form->isVisible();
        if (!shown) {
            state.SkipWithError("no input window was shown");
            break;
        }
    }
    folder.dialogs.state = nullptr;
}

}  // namespace benchmarks
