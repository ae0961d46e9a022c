#pragma once

// What every program's main-window tests share: a private program folder with copies of built files,
// private settings and a private temporary folder; message boxes and file dialogs are answered by the
// test (the fixture is the window's dialogs) and recorded.

#include "common/qstring_print.h"
#include "platform/files/temp_files.h"
#include "platform/settings/app_settings.h"
#include "support/built_files.h"
#include "support/recording_dialogs.h"
#include "support/settings_root.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>

namespace suite_testing {

// The fixture is the main window's dialogs: give it as the shell services' dialogs.
class ShellFixtureBase : public ::testing::Test, public RecordingDialogs {
protected:
    // programFiles: the built files the program finds beside itself; registryBase: its settings key.
    void SetUpShell(std::initializer_list<QString> programFiles, const QString& registryBase)
    {
        ASSERT_TRUE(dir.isValid());
        programFolder = dir.filePath(QStringLiteral("program"));
        QDir().mkpath(programFolder);
        QDir().mkpath(dir.filePath(QStringLiteral("settings")));
        for (const QString& name : programFiles)
            CopyOfBuiltFile(BinPath(name), QDir(programFolder), name);
        settingsRoot.emplace(dir.filePath(QStringLiteral("settings")));
        settings = std::make_unique<platform::AppSettings>(registryBase);
        temp = std::make_unique<platform::PrivateTempFolder>(dir.path());
    }

    // The program's shell services with the fixture as their dialogs.
    template <class Services>
    Services Answering(Services services)
    {
        services.dialogs = this;
        return services;
    }

    // A fresh copy of a built example in the test's folder.
    QString Example(const QString& name) { return CopyOfExample(name, QDir(dir.path())); }

    QString Setting(const QString& name) const
    {
        return settings->Text(platform::AppSettings::kSettings, name, QStringLiteral("<missing>"));
    }

    QTemporaryDir dir;
    std::optional<SettingsRoot> settingsRoot;  // the test's own settings, in dir
    QString programFolder;
    std::unique_ptr<platform::AppSettings> settings;
    std::unique_ptr<platform::PrivateTempFolder> temp;
};

}  // namespace suite_testing
