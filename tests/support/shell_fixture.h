#pragma once

// What every program's main-window tests share: a private program folder with copies of built files,
// private settings and a private temporary folder; message boxes and file dialogs are answered by the
// test and recorded.

#include "common/qstring_print.h"
#include "common/ui/prg_msg_box.h"
#include "platform/files/temp_files.h"
#include "platform/settings/app_settings.h"
#include "platform/widgets/file_dialogs.h"
#include "support/built_files.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace suite_testing {

class ShellFixtureBase : public ::testing::Test {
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
        platform::AppSettings::SetRootForTesting(dir.filePath(QStringLiteral("settings")));
        settings = std::make_unique<platform::AppSettings>(registryBase);
        temp = std::make_unique<platform::PrivateTempFolder>(dir.path());
        common::SetMsgBoxHookForTest([this](const common::MsgBoxRequest& r) {
            prompts << r.prompt;
            styles << r.style;
            return answers.isEmpty() ? common::kMsgOk : answers.takeFirst();
        });
        platform::SetFileDialogHookForTest([this](const platform::FileDialogRequest& r) {
            dialogs.append(r);
            return dialogAnswers.isEmpty() ? QString() : dialogAnswers.takeFirst();
        });
    }

    void TearDown() override
    {
        common::SetMsgBoxHookForTest({});
        platform::SetFileDialogHookForTest({});
    }

    // A fresh copy of a built example in the test's folder.
    QString Example(const QString& name) { return CopyOfExample(name, QDir(dir.path())); }

    QString Setting(const QString& name) const
    {
        return settings->Text(platform::AppSettings::kSettings, name, QStringLiteral("<missing>"));
    }

    QTemporaryDir dir;
    QString programFolder;
    std::unique_ptr<platform::AppSettings> settings;
    std::unique_ptr<platform::PrivateTempFolder> temp;
    QStringList prompts;  // every message box's text, in order
    QList<int> styles;    // and its style
    QList<int> answers;   // the buttons the message boxes get, in order (then OK)
    QList<platform::FileDialogRequest> dialogs;
    QStringList dialogAnswers;  // the paths the file dialogs give, in order (then cancelled)
};

}  // namespace suite_testing
