#pragma once

#include "common/ui/file_commands.h"
#include "report/ui/mdi_report_host.h"
#include "dovrane/app/shell_services.h"
#include "dovrane/app/shell_state.h"

#include <functional>

namespace platform {
class AppSettings;
class PrivateTempFolder;
}  // namespace platform

namespace dovrane {

class Project;
class frmCheckBeforeCalc;

// The main window of Dovrane: the commands of its menus and toolbars, the data-file commands on the
// working copy, the eight input windows and the calculation command with its pre-calculation check.
class frmMain : public report::MdiReportHost, public FormHost, public common::DataFileHooks {
    Q_OBJECT
public:
    frmMain(Project& project, platform::AppSettings& settings, platform::PrivateTempFolder& tempFolder,
            QString programFolder, ShellServices services = {}, QWidget* parent = nullptr);
    ~frmMain() override;

    Project& CurrentProject() { return project_; }
    ShellState& State() { return state_; }
    platform::AppSettings& Settings() override { return settings_; }
    const QString& ProgramFolder() const { return programFolder_; }
    QString MemberDatabasePath() const override;
    // The report windows are part of this program (the run's report can be previewed and printed).
    bool ReportAvailable() const { return services_.report != nullptr; }

    // The load step: placement, caption, recent files, change flags, the file on the command line.
    void Form_Load(const QString& commandLine = QString()) override;

    bool OpenDataFile(const QString& path, bool isNew) override;

    // DataFileHooks
    QString DataFilePath() const override;
    bool IsUntitled() const override;
    bool NeedsSave() const override;
    common::SaveReason LeaveReason() const override;
    common::BlankTemplate BlankDataFile() const override;
    QString CreateNewDataFile(const QString& blank, QString& trace) override;
    void NewFileNotOpened(const QString& path) override;
    platform::FileDialogRequest OpenFileRequest() override;
    bool SaveDataFile() override;
    common::SaveAsRequest SaveAsNaming() const override;
    bool SaveDataFileAs(const QString& name) override;

    // Input windows.
    void OpenInputForm(const QString& tag, int tab = -1);
    void OpenInputFormByTag(const QString& tag) override { OpenInputForm(tag); }
    void EnableDataMenus();
    void EnableSupportMemberItems();
    void InputToolbarButtonEnabled() override;
    void SihokouStatus() override;
    void ToggleOldUnitDisplay();
    void SetUnitMenuToolbar();

    // The calculation command and its check.
    void mnuToolCalculate_Click();
    bool CheckAllInputForms();
    // The check of the stored tables that the batch tool makes (only what no window shows when
    // beyondWindowsOnly): says why and returns false when it refuses.
    bool RefuseStoredInput(bool beyondWindowsOnly);
    frmCheckBeforeCalc* CheckWindow() const { return checkWindow_; }
    void mnuFilePrintPreview_Click();
    void PreviewClosed() override;

    // FormHost
    bool CheckRunning() const override { return state_.checkRunning; }
    void CancelCheck() override { state_.checkCancelled = true; }
    bool SiDisplay() const override { return state_.siDisplay; }
    int RememberedTab(const QString& tag) const override;
    void RememberTab(const QString& tag, int tab) override;

    // Shell routines of this program that differ from the shared ones while the check runs.
    void SetStatusText(const QString& text) override;
    void ShowErrorTip(int mode, common::InputFormBase* form, QWidget* control, const QString& text,
                      const QRect& area = QRect(), QWidget* focusTarget = nullptr) override;
    void ShowInputForm(common::InputFormBase* form) override;

protected:
    bool WaitAfterPrintDisable() const override { return false; }
    bool ClosePreview() override;
    void RememberLastInputForm(const QString& key) override;
    void InputFormClosed(common::InputFormBase* form, bool changed) override;
    void InputButtonClicked(const QString& key) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectCommands();
    void SetOpenFileCommands(bool open);
    void UnloadSteps();

    Project& project_;
    platform::AppSettings& settings_;
    platform::PrivateTempFolder& tempFolder_;
    QString programFolder_;
    ShellServices services_;
    ShellState state_;
    common::FileCommands files_{*this, *this, settings_, state_.mruList, state_.saveCancelled};
    frmCheckBeforeCalc* checkWindow_ = nullptr;
};

}  // namespace dovrane
