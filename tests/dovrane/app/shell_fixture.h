#pragma once

// A Dovrane main window on a private program folder (template and member database copied from the build),
// private settings and a private temporary folder; message boxes and file dialogs are answered by the test.

#include "common/qstring_print.h"
#include "common/ui/input_form.h"
#include "common/ui/prg_msg_box.h"
#include "dovrane/app/frm_main.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "dovrane/forms/report_services.h"
#include "dovrane/forms/tool_windows.h"
#include "platform/files/temp_files.h"
#include "platform/settings/app_settings.h"
#include "platform/widgets/file_dialogs.h"
#include "support/built_files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace dovrane::testing {

using suite_testing::BinPath;

// An input window that stands for a real one: it passes or fails its check as the test says and counts
// the option changes it is told about.
class FakeInputForm : public common::InputFormBase {
public:
    FakeInputForm(common::InputFormHost& host, const QString& tag, bool fails)
        : common::InputFormBase(host, QStringLiteral("frmInp") + tag, tag), fails_(fails)
    {
        field_ = new QWidget(this);
        FinishLoad();
        SetPending(true);
    }
    void ApplyOptionChange(const QString& option) override { ++optionChanges[option]; }
    std::map<QString, int> optionChanges;
    QWidget* field_;

protected:
    bool CheckInput() override
    {
        if (fails_)
            ShowCheckError(field_, QStringLiteral("数値が入力されていません。"));
        return !fails_;
    }
    bool StoreInput() override { return true; }

private:
    bool fails_;
};

class FakeForms : public InputFormFactory {
public:
    common::InputFormBase* CreateInputForm(const QString& tag, common::InputFormHost& host, Project&) override
    {
        ++created[tag];
        auto* form = new FakeInputForm(host, tag, failing.contains(tag));
        last[tag] = form;
        return form;
    }
    QStringList failing;
    std::map<QString, int> created;
    std::map<QString, FakeInputForm*> last;
};

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        programFolder = dir.filePath(QStringLiteral("program"));
        QDir().mkpath(programFolder);
        QDir().mkpath(dir.filePath(QStringLiteral("settings")));
        for (const QString& name : {kMemberDatabaseFileName, kBlankTemplateFileName})
            suite_testing::CopyOfBuiltFile(BinPath(name), QDir(programFolder), name);
        platform::AppSettings::SetRootForTesting(dir.filePath(QStringLiteral("settings")));
        settings = std::make_unique<platform::AppSettings>(kRegistryBase);
        temp = std::make_unique<platform::PrivateTempFolder>(dir.path());
        project = std::make_unique<Project>(QString::fromLatin1(kDefaultDataFilePassword),
                                            QStringLiteral("山田  測量設計"), *temp);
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
        main.reset();
        common::SetMsgBoxHookForTest({});
        platform::SetFileDialogHookForTest({});
    }

    // withReport: the run writes its report into the preview of the report services.
    frmMain& Main(const QString& commandLine = QString(), bool withForms = false, bool withReport = false)
    {
        ShellServices services;
        services.tools = withReport ? &reportTools : &tools;
        if (withReport)
            services.report = &report;
        if (withForms)
            services.forms = &forms;
        main = std::make_unique<frmMain>(*project, *settings, *temp, programFolder, services);
        main->Form_Load(commandLine);
        return *main;
    }

    QString Example(const QString& name)
    {
        return suite_testing::CopyOfBuiltFile(BinPath(QStringLiteral("examples/") + name), QDir(dir.path()), name);
    }

    QString Setting(const QString& name) const
    {
        return settings->Text(platform::AppSettings::kSettings, name, QStringLiteral("<missing>"));
    }

    QTemporaryDir dir;
    QString programFolder;
    std::unique_ptr<platform::AppSettings> settings;
    std::unique_ptr<platform::PrivateTempFolder> temp;
    std::unique_ptr<Project> project;
    ToolWindowServices tools;
    ReportServices report;
    ToolWindowServices reportTools{&report};
    FakeForms forms;
    std::unique_ptr<frmMain> main;
    QStringList prompts;
    QList<int> styles;
    QList<int> answers;
    QList<platform::FileDialogRequest> dialogs;
    QStringList dialogAnswers;
};

} // namespace dovrane::testing
