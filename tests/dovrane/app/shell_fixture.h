#pragma once

// A Dovrane main window on the shared shell set-up, with the template and the member database in its
// program folder.

#include "common/ui/input_form.h"
#include "dovrane/app/frm_main.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "dovrane/forms/report_services.h"
#include "dovrane/forms/tool_windows.h"
#include "support/pdf_print_devices.h"
#include "support/shell_fixture.h"
#include "support/watches.h"

#include <QApplication>

#include <map>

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
    common::InputFormBase* CreateInputForm(const QString& tag, FormHost& host, Project&) override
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

struct TestCheckWatch : CheckWatch {
    std::function<void(frmMain&, int position)> step;
    void Step(frmMain& main, int position) override
    {
        if (step)
            step(main, position);
    }
};

class ShellFixture : public suite_testing::ShellFixtureBase {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SetUpShell({kMemberDatabaseFileName, kBlankTemplateFileName}, kRegistryBase));
        project = std::make_unique<Project>(QString::fromLatin1(kDefaultDataFilePassword),
                                            QStringLiteral("山田  測量設計"), *temp);
        tools.watch = &runWatch;
        reportTools.watch = &runWatch;
    }

    void TearDown() override
    {
        main.reset();
        ShellFixtureBase::TearDown();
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
        services.checkWatch = &checkWatch;
        services.printers = &printers;
        main = std::make_unique<frmMain>(*project, *settings, *temp, programFolder, Answering(services));
        main->Form_Load(commandLine);
        return *main;
    }

    std::unique_ptr<Project> project;
    ToolWindowServices tools;
    ReportServices report;
    ToolWindowServices reportTools{&report};
    FakeForms forms;
    suite_testing::TestRunWatch<frmCalcStatus> runWatch;
    TestCheckWatch checkWatch;
    suite_testing::PdfPrintDevices printers;  // the system's until a test names a file
    std::unique_ptr<frmMain> main;
};

}  // namespace dovrane::testing
