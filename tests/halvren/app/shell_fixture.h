#pragma once

// A main window on a private program folder (catalogue and template copied from the build), private
// settings and a private temporary folder; message boxes and file dialogs are answered by the test.

#include "common/qstring_print.h"
#include "common/ui/prg_msg_box.h"
#include "halvren/app/frm_main.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "platform/files/temp_files.h"
#include "platform/settings/app_settings.h"
#include "platform/widgets/file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace halvren::testing {

inline QString BinPath(const QString& name) { return QDir(QStringLiteral(SUITE_BIN_DIR)).filePath(name); }

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        programFolder = dir.filePath(QStringLiteral("program"));
        QDir().mkpath(programFolder);
        QDir().mkpath(dir.filePath(QStringLiteral("settings")));
        QDir().mkpath(dir.filePath(QStringLiteral("user")));
        for (const QString& name : {kTableDatabaseFileName, kBlankTemplateFileName})
            ASSERT_TRUE(Copy(BinPath(name), QDir(programFolder).filePath(name)));
        platform::AppSettings::SetRootForTesting(dir.filePath(QStringLiteral("settings")));
        settings = std::make_unique<platform::AppSettings>(kRegistryBase);
        env = std::make_unique<ProgramEnvironment>(programFolder);
        env->tableDatabase = TableDatabase(programFolder, dir.filePath(QStringLiteral("user")));
        project = std::make_unique<Project>(*env);
        temp = std::make_unique<platform::PrivateTempFolder>(dir.path());
        common::SetMsgBoxHookForTest([this](const common::MsgBoxRequest& r) {
            prompts << r.prompt;
            return answers.isEmpty() ? common::kMsgOk : answers.takeFirst();
        });
        platform::SetFileDialogHookForTest([this](const platform::FileDialogRequest& r) {
            dialogs.append(r);
            return dialogAnswers.isEmpty() ? QString() : dialogAnswers.takeFirst();
        });
    }

    void TearDown() override
    {
        main.reset();
        common::SetMsgBoxHookForTest({});
        platform::SetFileDialogHookForTest({});
    }

    static bool Copy(const QString& from, const QString& to)
    {
        QFile::remove(to);
        const bool ok = QFile::copy(from, to);
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        return ok;
    }

    frmMain& Main(const QString& commandLine = QString())
    {
        main = std::make_unique<frmMain>(*env, *project, *settings, *temp);
        main->Form_Load(commandLine);
        return *main;
    }

    QString Example(const QString& name)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(Copy(BinPath(QStringLiteral("examples/") + name), path));
        return path;
    }

    QString Setting(const QString& name) const { return settings->Text(platform::AppSettings::kSettings, name, QStringLiteral("<missing>")); }

    QTemporaryDir dir;
    QString programFolder;
    std::unique_ptr<platform::AppSettings> settings;
    std::unique_ptr<ProgramEnvironment> env;
    std::unique_ptr<Project> project;
    std::unique_ptr<platform::PrivateTempFolder> temp;
    std::unique_ptr<frmMain> main;
    QStringList prompts;
    QList<int> answers;
    QList<platform::FileDialogRequest> dialogs;
    QStringList dialogAnswers;
};

} // namespace halvren::testing
