#pragma once

#include "common/ui/file_commands.h"
#include "halvren/app/shell_services.h"
#include "halvren/app/shell_state.h"
#include "drawing/ui/drawing_mode_shell.h"
#include "report/ui/mdi_report_host.h"

#include <functional>

class QComboBox;

namespace platform {
class AppSettings;
class PrivateTempFolder;
}  // namespace platform

namespace halvren {

class Project;
struct ProgramEnvironment;
class ShellInputForm;

// The main window of the program: every command of the menus and toolbars, the data-file commands on the
// working copy, the input forms, and the hand-over to the run, drawing and report windows.
class frmMain : public report::MdiReportHost, public common::DataFileHooks {
    Q_OBJECT
public:
    frmMain(ProgramEnvironment& environment, Project& project, platform::AppSettings& settings,
            platform::PrivateTempFolder& tempFolder, ShellServices services = {}, QWidget* parent = nullptr);
    ~frmMain() override;

    platform::AppSettings& Settings() override { return settings_; }
    void PreviewClosed() override;

    // The load step: placement, caption, recent files, grid mark, range table, the file on the command line.
    void Form_Load(const QString& commandLine = QString()) override;

    Project& CurrentProject() { return project_; }
    ShellState& State() { return state_; }
    const ShellState& State() const { return state_; }
    ShellServices& Services() { return services_; }
    ProgramEnvironment& Environment() { return env_; }
    drawing::DrawingModeShell& DrawingShell() { return drawingMode_; }
    QComboBox* cboZoom() const { return drawingMode_.ZoomBox(); }
    QAction* cboZoomAction() const { return drawingMode_.ZoomBoxAction(); }

    bool OpenDataFile(const QString& path, bool asNew) override;
    bool IsDataModified() const;

    // DataFileHooks
    QString DataFilePath() const override;
    bool IsUntitled() const override;
    bool NeedsSave() const override { return IsDataModified(); }
    common::BlankTemplate BlankDataFile() const override;
    QString CreateNewDataFile(const QString& blank, QString& trace) override;
    void NewFileOpened() override;
    platform::FileDialogRequest OpenFileRequest() override;
    void OpenFileChosen() override { state_.openDialogUsed = true; }
    bool SavesReadOnlyFileAs() const override { return true; }
    bool SaveDataFile() override;
    common::SaveAsRequest SaveAsNaming() const override;
    bool SaveDataFileAs(const QString& name) override;

    // Input forms of the program.
    void OpenInputForm(const QString& tag, int plateTab = -1);
    void OpenInputFormByTag(const QString& tag) override { OpenInputForm(tag); }
    bool CheckBeforeRun(int kind, bool forced);
    void EnableDataMenus();
    void InputToolbarButtonEnabled() override;

    // Tool, View and Help commands.
    void mnuToolCalculate_Click();
    void mnuToolPlot_Click();
    void mnuToolOption_Click();
    void mnuFilePrintPreview_Click();
    void SetUnitMenuToolbar();
    void ToggleUnitDisplay();
    void ApplyZoomCombo() { drawingMode_.ApplyZoom(); }

    // The file a run's temporary files and the working copy are deleted with at exit.
    void DeleteTemporaryFiles();

protected:
    bool ClosePreview() override;
    void RememberLastInputForm(const QString& key) override;
    void InputButtonClicked(const QString& key) override;
    void InputFormClosed(common::InputFormBase* form, bool changed) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ConnectCommands();
    void SetCaption();
    void ShowOpenFailure(const QString& path, int errorNumber, const QString& description = {});
    bool SaveInto(const QString& target);
    QString NewDataPath() const;
    ShellInputForm* FormByTag(const QString& tag) const;
    void SaveOnUnload();
    // Save, Save As, 計算開始, 作図開始 and ﾍﾟｰｼﾞ設定 with their buttons: enabled once the project has a shape.
    void EnableProjectCommands();

    ProgramEnvironment& env_;
    Project& project_;
    platform::AppSettings& settings_;
    platform::PrivateTempFolder& tempFolder_;
    ShellServices services_;
    ShellState state_;
    common::FileCommands files_{*this, *this, settings_, state_.mruList, state_.saveCancelled};
    drawing::DrawingModeShell drawingMode_;
    bool projectCommandsEnabled_ = false;
};

}  // namespace halvren
