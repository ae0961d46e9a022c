#pragma once

#include "common/core/recent_files.h"
#include "common/ui/file_commands.h"
#include "common/ui/mdi_main_window.h"
#include "drawing/ui/drawing_mode_shell.h"
#include "pelmarin/app/shell_services.h"
#include "report/ui/print_devices.h"

#include <QString>

class QComboBox;

namespace platform {
class AppSettings;
class PrivateTempFolder;
}  // namespace platform

namespace pelmarin {

class Project;
struct ProgramEnvironment;

// The main window of the program (caption 仮設立坑図): the file commands on the working copy, the options,
// the input forms and drawing mode through the registered services.
class frmMain : public common::MdiMainWindow, public common::DataFileHooks {
    Q_OBJECT
public:
    frmMain(ProgramEnvironment& environment, Project& project, platform::AppSettings& settings,
            platform::PrivateTempFolder& tempFolder, ShellServices services = {}, QWidget* parent = nullptr);
    ~frmMain() override;

    // The load step: placement, recent files, grid mark, the file on the command line.
    void Form_Load(const QString& commandLine = QString()) override;

    Project& CurrentProject() { return project_; }
    ProgramEnvironment& Environment() { return env_; }
    platform::AppSettings& Settings() { return settings_; }
    ShellServices& Services() { return services_; }
    // Where the drawing prints go and the printer they go to now (the default printer at start).
    report::ProgramPrinters& Printers() { return printers_; }
    drawing::DrawingModeShell& DrawingShell() { return drawingMode_; }
    QComboBox* cboZoom() const { return drawingMode_.ZoomBox(); }
    QAction* cboZoomAction() const { return drawingMode_.ZoomBoxAction(); }
    bool PlotMode() const { return plotMode_; }
    // The last file of each export in this run, forgotten when a file is opened.
    QString& LastExportPath(bool dxf) { return dxf ? lastDxfExportPath_ : lastZepExportPath_; }
    const QString& LastPusFocusForm() const { return mstrLastPusFocusForm; }

    bool OpenDataFile(const QString& path, bool asNew) override;

    // DataFileHooks
    QString DataFilePath() const override;
    bool IsUntitled() const override;
    bool NeedsSave() const override;
    common::BlankTemplate BlankDataFile() const override;
    QString CreateNewDataFile(const QString& blank, QString& trace) override;
    void NewFileOpened() override;
    platform::FileDialogRequest OpenFileRequest() override;
    bool SaveDataFile() override;
    common::SaveAsRequest SaveAsNaming() const override;
    bool SaveDataFileAs(const QString& name) override;

    // Input forms and the menus that follow the record.
    void OpenInputForm(const QString& key, int tab = -1);
    void OpenInputFormByTag(const QString& key) override { OpenInputForm(key, -1); }
    // The Data menu follows the published values too.
    void InputToolbarButtonEnabled() override;
    void EnableDataMenus();

    // Tool and View commands.
    bool PrepareDrawing();
    void mnuToolPlot_Click();
    void mnuToolOption_Click();
    void ApplyZoomCombo() { drawingMode_.ApplyZoom(); }
    void ShowImportInfo();

    // The options dialog was closed; optionsChanged: the drawing options changed during the visit.
    void OptionsClosed(bool optionsChanged);

protected:
    void RememberLastInputForm(const QString& key) override;
    void InputButtonClicked(const QString& key) override;
    void InputFormClosed(common::InputFormBase* form, bool changed) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Protected columns hold headings and computed values of their rows: insertion leaves them alone.
    common::LockedOnInsert InsertRule() const override { return common::LockedOnInsert::Keep; }

private:
    void ConnectCommands();
    void DataMemuEnabled();
    void SetCaption();

    ProgramEnvironment& env_;
    Project& project_;
    platform::AppSettings& settings_;
    platform::PrivateTempFolder& tempFolder_;
    ShellServices services_;
    report::ProgramPrinters printers_;
    common::RecentFileList mruList_;
    bool plotMode_ = false;
    drawing::DrawingModeShell drawingMode_;
    bool saveCancelled_ = false;
    common::FileCommands files_{*this, *this, settings_, mruList_, saveCancelled_};
    QString mstrLastPusFocusForm;
    QString lastDxfExportPath_;
    QString lastZepExportPath_;
};

}  // namespace pelmarin
