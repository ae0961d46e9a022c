#pragma once

#include "common/core/grid_ops.h"
#include "common/core/recent_files.h"
#include "common/core/save_prompt.h"
#include "common/core/shell_settings.h"
#include "common/ui/command_table.h"
#include "common/ui/input_form_host.h"
#include "common/ui/main_drawing_mode.h"
#include "common/ui/user_dialogs.h"
#include "common/ui/program_start.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

#include <vector>

class QAction;
class QCloseEvent;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QToolBar;

namespace platform {
class AppSettings;
class FlexGrid;
}  // namespace platform

namespace common {

class FileCommands;
class InputFormBase;

// Enables or disables a command when there is one.
void SetCommandEnabled(QAction* action, bool on);

// The MDI main window that the three programs share: menus, pop-ups and toolbars built from the program's
// command table, the status bar with its progress bar, the edit poll and re-layout timers, the Edit
// commands over text fields and grids, and the management of the input forms. Each program derives its
// frmMain from it and adds its own commands. The host interface is a virtual base, so that a program may
// extend it with what its own forms ask of its main window.
class MdiMainWindow : public QMainWindow, public virtual InputFormHost {
    Q_OBJECT
public:
    // dialogs: the message boxes, file dialogs and key state of every window of the program; null for the
    // real ones.
    MdiMainWindow(const CommandTable& table, UserDialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~MdiMainWindow() override;

    // Commands by name and toolbar buttons by key; null when there is none.
    QAction* Menu(const QString& name) const override;
    QMenu* SubMenu(const QString& name) const;
    QAction* MainButton(const QString& key) const;
    QAction* InputButton(const QString& key) const;
    QToolBar* tbToolBar() const { return mainToolbar_; }
    QToolBar* tbInputToolbar() const { return inputToolbar_; }
    QMdiArea* MdiArea() const { return mdiArea_; }
    QProgressBar* pgbInStatusBar() const { return progress_; }
    QTimer* Timer1() { return &timer1_; }
    QTimer* tmrResize() { return &tmrResize_; }

    // Status bar.
    void SetStatusText(const QString& text) override;
    QString StatusText() const;
    void ShowStatusProgress(const QString& text, int maximum);
    void StepStatusProgress();
    void SetProgressValue(int value);

    // Disables every command around a modal job and restores exactly those that were enabled before.
    void MenuToolbarEnabled(bool enable);
    // Report present: preview, print and the exports follow it.
    void EnablePrintCommands(bool on) override;
    bool IsPrintEnabled() const { return printEnabled_; }

    // Edit-menu states (each with its pop-up twin).
    void SetUndoEnabled(bool on);
    void SetCutCopyEnabled(bool on);
    void SetPasteEnabled(bool on) override;
    void SetEditClearEnabled(bool on);
    void SetEditDeleteEnabled(bool on);
    void SetEditInsertEnabled(bool on) override;
    void SetEditUnderCopyEnabled(bool on) override;
    void SetEditSelectAllEnabled(bool on) override;
    void SetGridEditMenus(bool on) override;
    void ShowGridRowMenus(bool on) override;
    void ResetGridEditMenus() override;
    bool CanUndoActiveControl() const;
    void SetInputClipBordTimer(bool on) override;
    // One tick of the edit poll (Timer1).
    void PollEditState();

    // Edit commands on the focused control of the active input form.
    void EditUndo();
    void EditCut();
    void EditCopy();
    void EditPaste();
    void EditClear();
    void EditSelectAll();
    void EditUnderCopy();
    void EditInsert();
    void EditDelete();

    // Input forms.
    const std::vector<InputFormBase*>& InputForms() const { return inputForms_; }
    InputFormBase* FindInputForm(const QString& tag) const override;
    int LastTab(const QString& tag) const override { return lastTabs_.value(tag, 0); }
    InputFormBase* ActiveInputForm() const override;
    // Opens a form (the shell takes it over) or, when one of that name is open, restores and focuses that
    // one and deletes the new one. Returns the open form.
    InputFormBase* DataFormOpen(InputFormBase* form);
    void ShowInputForm(InputFormBase* form) override;
    void KeepInputFormInView(InputFormBase* form) override;
    void SetLoadLocation(InputFormBase* form);
    // At the default size the main window widens to show every button of its main toolbar.
    void FitMainToolbar();
    void InputToolbarButtonUpDown(const QString& key, bool active, const QString& menuSuffix = QString()) override;
    void SetInputToolbarVisible(int mode);
    bool IsInputFormOpen(const QString& name) const;
    bool IsAnyFormPendingUpdate() const;
    void ResizeAllInputWindow(int state);
    bool CanCloseAllInputForms();
    void CloseAllInputWindow(bool ask);
    // Closes one form without asking (its edits are dropped).
    void UnloadInputForm(InputFormBase* form) override;

    // InputFormHost
    void ShowErrorTip(int mode, InputFormBase* form, QWidget* control, const QString& text, const QRect& area = QRect(),
                      QWidget* focusTarget = nullptr) override;
    bool ErrorShown() const override { return errorShown_; }
    void SetErrorShown(bool shown) override { errorShown_ = shown; }
    QMenu* PopupMenu(const QString& name) override;
    void SetMenuVisible(const QString& name, bool visible) override;

    // Recent files: items "mnuFileMRU(0..3)" and the separator "mnuFileBar6".
    void RefreshRecentFileMenu(const RecentFileList& list, const QString& baseFolder);

    // The load step's part of the settings: placement, the program's caption and the recent-file list
    // (shown relative to baseFolder). The window is shown in the stored state and written back at unload.
    void RestoreShell(const platform::AppSettings& settings, const MainPlacement& defaults, RecentFileList& mru,
                      const QString& baseFolder);
    void ShowMain();
    // The load step of the program: its settings, and the data file named on the command line.
    virtual void Form_Load(const QString& commandLine = QString()) { (void)commandLine; }
    // A display of 8 bits per pixel or fewer (chooses the grid-shade default and the animations).
    bool LowColorDisplay() const { return lowColorDisplay_; }
    bool SavePlacement(platform::AppSettings& settings);

    // The question before the open file is left ("ﾌｧｲﾙ ‘…’ … 変更を保存しますか？"): a minimised window is
    // restored first; Yes runs save, which returns true when the file is saved. False when the file must
    // stay open (Cancel, or a save that did not happen).
    bool ConfirmLeave(const QString& filePath, SaveReason reason, const std::function<bool()>& save);
    // The end of a successful open: the load notes (values the record could not take) before any form
    // shows the record, then the input form that was active when the file was saved, when its button is
    // enabled, or the first form when none was.
    void ShowNotesAndReopen(const QStringList& notes, const QString& lastForm, const QString& firstForm);
    // A close from the window system while the close command is disabled (the preview is up) is refused.
    bool CloseCommandRefuses(const QCloseEvent* event) const;
    // The close is refused (and the event ignored) while the close command is disabled or when the open file
    // must stay (the question before an unsaved file is left).
    bool RefuseClose(QCloseEvent* event);

    // A drawing program's drawing mode; the drawing hooks reach it.
    void SetDrawingMode(MainDrawingMode* mode) { drawingMode_ = mode; }

    // Runs the handler when the named menu item is chosen.
    void On(const QString& name, const std::function<void()>& handler);
    // Main-toolbar buttons that repeat a menu item: (button key, item name).
    void ConnectToolbarTwins(const std::vector<std::pair<QString, QString>>& twins);

    // The program's title for message boxes.
    QString ProgramTitle() const override { return program_.title; }
    // The caption of an open data file, in the program's own pattern (ProgramDescription::fileCaption).
    void ShowFileCaption(const QString& path);
    UserDialogs& Dialogs() override { return *dialogs_; }

    // Before another file opens: drawing mode ends and every input window closes (pending edits asked
    // about); false when one stays open.
    bool CloseWindowsBeforeOpen();
    // The data file named by the command line (see SafeCommandLinePath), opened as the program opens files.
    void OpenCommandLineFile(const QString& commandLine);

    // Opens a data file (asNew: one just made from the blank file); true when it did.
    virtual bool OpenDataFile(const QString& path, bool asNew) { return (void)path, (void)asNew, false; }
    // The File commands, run by the File menu, on the program's FileCommands; each returns true when it did
    // its work.
    bool FileNew();
    bool FileOpen();
    bool FileSave();
    bool FileSaveAs();
    bool OpenRecentFile(int index);

    void EndDrawingSubModes();

protected:
    // The child windows (input forms, preview, drawing) call back into the program's window as they close:
    // its destructor deletes them while it is still whole, not when the base class deletes its children.
    void DeleteChildWindows();

    // The program's File commands (they outlive the window's use of them).
    void SetFileCommands(FileCommands& files) { fileCommands_ = &files; }

    // Program hooks.
    bool DrawingMode() const { return drawingMode_ && drawingMode_->IsOn(); }
    bool DrawingWindowActive() const { return DrawingMode() && drawingMode_->WindowActive(); }
    void LeaveDrawingMode() override;
    // An error that escaped an event handler of the program (common::ProgramApplication): the user is
    // told, and drawing mode ends.
    void ShowUnhandledError(const QString& message);
    // True when a preview was there to close.
    virtual bool ClosePreview() { return false; }
    virtual void RememberLastInputForm(const QString& key) { (void)key; }
    void InputToolbarButtonEnabled() override {}
    // An input-toolbar button (or its pressed twin) was clicked; key without the twin's "2".
    virtual void InputButtonClicked(const QString& key) { (void)key; }
    // Called when a form closes; changed = it stored changes.
    virtual void InputFormClosed(InputFormBase* form, bool changed) { (void)form, (void)changed; }

    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Print command names and buttons that follow PrintEnabled.
    void ApplyPrintEnabled();
    // Whether disabling the print commands waits a moment after closing a preview.
    virtual bool WaitAfterPrintDisable() const { return true; }
    // How 挿入 treats the locked columns of a grid.
    virtual LockedOnInsert InsertRule() const { return LockedOnInsert::Move; }

    // Connects the commands every program's main window has: the file commands and the recent files to the
    // program's routines, 終了, the Window menu, and the Help menu on the program's identity and the
    // support page of the settings (SupportWebAddress, read when the item is chosen). Drawing sub-modes end
    // first. The identity gives the program's title from then on, the caption too.
    void ConnectShellCommands(const ProgramDescription& program, const platform::AppSettings& settings);

    // The help commands of a program without a help viewer, and the support page of the settings.
    void ShowHelpUnavailable(const QString& programName);
    void OpenSupportWeb(const QString& address);

private:
    void BuildCommands(const CommandTable& table);
    void ConnectEditCommands();
    void ChildFormUnload(InputFormBase* form);
    QWidget* FocusedEditControl() const;
    platform::FlexGrid* FocusedGrid() const;
    void ClearGridBlock(platform::FlexGrid& grid);
    void SetPair(const QString& item, const QString& twin, bool on);
    void PlaceProgressBar();
    QMdiSubWindow* SubWindowOf(const InputFormBase* form) const;
    // Gives the window its natural size (toItsHint) or keeps its own, or what of it the area can hold with
    // the main window grown.
    void FitForm(QMdiSubWindow* window, bool toItsHint);
    // At the default size (or at any, for an input window): grows the main window by that much, as far as the
    // screen allows.
    void Grow(QSize by, bool evenAtUsersSize = false);
    // Gives the window a frame position and size, kept within the screen's available area.
    void PlaceOnScreen(QRect placed);
    // The window system moved or resized the window: the user's own placement ends the growing; otherwise
    // the window keeps within the screen now that its frame is known.
    void FollowWindowSystemPlacement();
    void ScrollToControl(QWidget* control);

    DesktopDialogs desktop_;
    UserDialogs* dialogs_;
    MainDrawingMode* drawingMode_ = nullptr;
    FileCommands* fileCommands_ = nullptr;
    ProgramDescription program_;
    QMap<QString, QAction*> actions_;
    QMap<QString, QMenu*> menus_;
    QMap<QString, QAction*> mainButtons_;
    QMap<QString, QAction*> inputButtons_;
    QMap<QString, int> lastTabs_;
    QStringList topLevelMenus_;
    QToolBar* mainToolbar_ = nullptr;
    QToolBar* inputToolbar_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    QLabel* panel1_ = nullptr;
    QLabel* panel2_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTimer timer1_;
    QTimer tmrResize_;
    Qt::WindowStates lastWindowState_ = Qt::WindowNoState;
    int startWindowState_ = 0;
    // The main window started at its default size: it grows to hold what it shows (each input window that
    // opens, the drawing's toolbar, a long hint), until the user moves or resizes it.
    bool growToFitForms_ = false;
    // The frame position and the size the program last gave the window.
    QRect placedByProgram_;

    std::vector<InputFormBase*> inputForms_;
    QPointer<InputFormBase> activeForm_;
    QList<QPointer<QAction>> savedMenus_;
    QList<QPointer<QAction>> savedMainButtons_;
    QList<QPointer<QAction>> savedInputButtons_;
    bool printEnabled_ = false;
    bool errorShown_ = false;
    bool unloading_ = false;
    bool lowColorDisplay_ = false;
};

}  // namespace common
