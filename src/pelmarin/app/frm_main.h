#pragma once

#include "common/core/recent_files.h"
#include "common/ui/mdi_main_window.h"
#include "pelmarin/app/shell_services.h"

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
class frmMain : public common::MdiMainWindow {
    Q_OBJECT
public:
    frmMain(ProgramEnvironment& environment, Project& project, platform::AppSettings& settings,
            platform::PrivateTempFolder& tempFolder, ShellServices services = {}, QWidget* parent = nullptr);
    ~frmMain() override;

    // The load step: placement, recent files, grid mark, the file on the command line.
    void Form_Load(const QString& commandLine = QString());

    Project& CurrentProject() { return project_; }
    ProgramEnvironment& Environment() { return env_; }
    platform::AppSettings& Settings() { return settings_; }
    ShellServices& Services() { return services_; }
    QComboBox* cboZoom() const { return cboZoom_; }
    QAction* cboZoomAction() const { return cboZoomAction_; }
    bool PlotMode() const { return plotMode_; }
    // The last file of each export in this run, forgotten when a file is opened.
    QString& LastExportPath(bool dxf) { return dxf ? lastDxfExportPath_ : lastZepExportPath_; }
    const QString& LastPusFocusForm() const { return mstrLastPusFocusForm; }

    // File commands; each returns true when it did its work.
    bool AskSaveChanges();
    bool OpenDataFile(const QString& path, bool asNew);
    bool FileNew() override;
    bool FileOpen() override;
    bool FileSave() override;
    bool FileSaveAs() override;
    bool OpenRecentFile(int index) override;
    bool SaveCancelled() const { return saveCancelled_; }

    // Input forms and the menus that follow the record.
    void OpenInputForm(const QString& key, int tab = -1);
    void OpenInputFormByTag(const QString& key) override { OpenInputForm(key, -1); }
    void InputToolbarButtonEnabled() override;
    void DataMemuEnabled();
    void EnableDataMenus();

    // Tool and View commands.
    bool PrepareDrawing();
    void mnuToolPlot_Click();
    void mnuToolOption_Click();
    void ApplyZoomCombo();
    void ShowImportInfo();

    // The options dialog was closed; optionsChanged: the drawing options changed during the visit.
    void OptionsClosed(bool optionsChanged);
    // A display of 8 bits per pixel or fewer (chooses the grid-shade default).
    bool LowColorDisplay() const { return lowColorDisplay_; }
    void SetLowColorDisplay(bool low) { lowColorDisplay_ = low; }

protected:
    bool DrawingMode() const override { return plotMode_; }
    bool DrawingWindowActive() const override;
    void EndDrawingSubModes() override;
    void LeaveDrawingMode() override;
    void DrawingUndo() override;
    void DrawingCopy() override;
    void RememberLastInputForm(const QString& key) override;
    void ResizeSettled() override;
    void InputButtonClicked(const QString& key) override;
    void InputFormClosed(common::InputFormBase* form, bool changed) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ConnectCommands();
    void SetCaption();
    void AddRecentFile(const QString& path);
    QString DefaultPath() const;

    ProgramEnvironment& env_;
    Project& project_;
    platform::AppSettings& settings_;
    platform::PrivateTempFolder& tempFolder_;
    ShellServices services_;
    common::RecentFileList mruList_;
    QComboBox* cboZoom_ = nullptr;
    QAction* cboZoomAction_ = nullptr;
    bool plotMode_ = false;
    bool saveCancelled_ = false;
    bool lowColorDisplay_ = false;
    QString mstrLastPusFocusForm;
    QString lastDxfExportPath_;
    QString lastZepExportPath_;
};

}  // namespace pelmarin
