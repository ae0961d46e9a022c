#pragma once

// A main window on a private program folder (table database and template copied from the build), private
// settings and a private temporary folder; message boxes and file dialogs are answered by the test, and
// the input forms are a recorder of what the shell asks for.

#include "common/qstring_print.h"
#include "pelmarin/app/frm_main.h"
#include "pelmarin/app/frm_options.h"
#include "pelmarin/data/option_settings.h"
#include "pelmarin/data/program_values.h"
#include "pelmarin/data/project.h"
#include "platform/db/database.h"
#include "platform/files/temp_files.h"
#include "platform/settings/app_settings.h"
#include "support/recording_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace pelmarin::testing {

inline QString BinPath(const QString& name)
{
    return QDir(QStringLiteral(SUITE_BIN_DIR)).filePath(name);
}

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

class Shell : public ::testing::Test, public suite_testing::RecordingDialogs {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        programFolder = dir.filePath(QStringLiteral("program"));
        QDir().mkpath(programFolder);
        QDir().mkpath(dir.filePath(QStringLiteral("settings")));
        for (const QString& name : {kTableDatabaseFileName, kBlankTemplateFileName})
            ASSERT_TRUE(Copy(BinPath(name), QDir(programFolder).filePath(name)));
        platform::AppSettings::SetRootForTesting(dir.filePath(QStringLiteral("settings")));
        settings = std::make_unique<platform::AppSettings>(kRegistryBase);
        env = std::make_unique<ProgramEnvironment>(programFolder);
        temp = std::make_unique<platform::PrivateTempFolder>(dir.path());
        project = std::make_unique<Project>(*env, *temp);
    }

    void TearDown() override { main.reset(); }

    static bool Copy(const QString& from, const QString& to)
    {
        QFile::remove(to);
        const bool ok = QFile::copy(from, to);
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        return ok;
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

    QString Example(const char* name, const char* sql = nullptr)
    {
        const QString path = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".ksd"));
        EXPECT_TRUE(Copy(BinPath(QStringLiteral("examples/%1.ksd").arg(QString::fromLatin1(name))), path));
        if (sql) {
            platform::Database db = platform::Database::Open(path, QString::fromLatin1(kDefaultDataFilePassword));
            db.ExecuteScript(QString::fromUtf8(sql));
        }
        return path;
    }

    QTemporaryDir dir;
    QString programFolder;
    std::unique_ptr<platform::AppSettings> settings;
    std::unique_ptr<ProgramEnvironment> env;
    std::unique_ptr<platform::PrivateTempFolder> temp;
    std::unique_ptr<Project> project;
    std::unique_ptr<frmMain> main;
    RecordingForms forms;
};

}  // namespace pelmarin::testing
