/*
 * Runs the program's main window: it connects commands to the open project, the input windows and
 * the report and tool services, and keeps their enabled state in line with the project's values.
 * Opening a file closes the windows, reads the project, resets the shell and brings back the last
 * input window. A calculation first sends the applicable windows through their own checks while
 * checkRunning diverts status texts, error tips and window display, then checks the stored tables
 * and starts the run. The report, form, tool and watch services may be null and are tested before
 * use.
 */
#include "dovrane/app/frm_main.h"

#include "common/core/save_prompt.h"
#include "common/core/shell_settings.h"
#include "common/ui/input_form.h"
#include "common/ui/user_dialogs.h"
#include "common/ui/save_as_name.h"
#include "dovrane/app/command_table.h"
#include "dovrane/app/frm_check_before_calc.h"
#include "dovrane/check/input_check.h"
#include "dovrane/check/pre_check.h"
#include "dovrane/app/user_template.h"
#include "dovrane/data/data_file.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "platform/settings/app_settings.h"
#include "report/ui/frm_printer_setup.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/file_dialogs.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/window_services.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

namespace dovrane {

Q_LOGGING_CATEGORY(lcShell, "dovrane.shell")

using common::kMsgCancel;
using common::kMsgCritical;
using common::kMsgExclamation;
using common::kMsgOkOnly;
using common::kMsgYes;
using common::kMsgYesNoCancel;

namespace {

const QString kFileFilter = QStringLiteral("山留データファイル (*.qd2)|*.qd2");
const common::MainPlacement kPlacementDefault{QRect(1000, 1000, 12000, 9000), 0};

void Enable(QAction* action, bool on)
{
    // A null action is ignored, so callers can pass the result of a lookup unchecked.
    if (action)
        action->setEnabled(on);
}

// The Data-menu tab items of the soil-layer and member windows: (item, tag, tab).
struct TabItem {
    const char* item;
    const QString& tag;
    int tab;
};
// Must stay static: the command handlers keep references to these entries.
const TabItem kTabItems[] = {
    {"mnuDataDosouShudou", kDosouTag, 0},   {"mnuDataDosouJudou", kDosouTag, 1},
    {"mnuDataBuzaiDodome", kBuzaiTag, 0},   {"mnuDataBuzaiHaraokoshi", kBuzaiTag, 1},
    {"mnuDataBuzaiKiribari", kBuzaiTag, 2}, {"mnuDataBuzaiHiuchi", kBuzaiTag, 3},
};

}  // namespace

frmMain::frmMain(Project& project, platform::AppSettings& settings, platform::PrivateTempFolder& tempFolder,
                 QString programFolder, ShellServices services, QWidget* parent)
    : report::MdiReportHost(DovraneCommandTable(), services.dialogs, services.printers, parent), project_(project),
      settings_(settings), tempFolder_(tempFolder), programFolder_(std::move(programFolder)), services_(services)
{
    // Runs after the base has received the command table and the members exist, because the
    // handlers connected here work on both.
    SetFileCommands(files_);
    ConnectCommands();
}

frmMain::~frmMain()
{
    // Done while this object is still a whole frmMain. Left to the base destructors, the child
    // windows would go after the project reference, the settings and the overrides they may call
    // back to.
    DeleteChildWindows();
}

QString frmMain::MemberDatabasePath() const
{
    return QDir(programFolder_).filePath(kMemberDatabaseFileName);
}

void frmMain::ConnectCommands()
{
    ConnectShellCommands(kProgram, settings_);
    // The number tells the report service the format: 1 for PDF, 2 for Word.
    for (int kind : {1, 2})
        On(kind == 1 ? QStringLiteral("mnuFileExportPDF") : QStringLiteral("mnuFileExportWord"), [this, kind] {
            if (services_.report)
                services_.report->ExportReport(*this, kind);
        });
    On(QStringLiteral("mnuFilePrinterSetup"), [this] { report::frmPrinterSetup(*this).PrinterSetup(true); });
    On(QStringLiteral("mnuFilePrintPageSetup"), [this] {
        if (services_.report)
            services_.report->ShowPageSetup(*this);
    });
    On(QStringLiteral("mnuFilePrintPreview"), [this] { mnuFilePrintPreview_Click(); });
    On(QStringLiteral("mnuFilePrint"), [this] {
        if (services_.report)
            services_.report->ShowPrintDialog(*this);
    });

    // The command name is the prefix plus the tag, as in "mnuData" + "Shoki". The tag may be
    // captured by reference because it belongs to a constant that lives as long as the program.
    for (int position = 0; position < kInputWindowCount; ++position) {
        const QString& tag = InputWindow(position).tag;
        On(QStringLiteral("mnuData") + tag, [this, &tag] { OpenInputForm(tag); });
    }
    // These commands pass a tab as well: mnuDataBuzaiKiribari opens the member window on tab 2.
    for (const TabItem& item : kTabItems)
        On(QString::fromLatin1(item.item), [this, &item] { OpenInputForm(item.tag, item.tab); });

    On(QStringLiteral("mnuToolCalculate"), [this] { mnuToolCalculate_Click(); });
    On(QStringLiteral("mnuToolOldUnit"), [this] { ToggleOldUnitDisplay(); });
    On(QStringLiteral("mnuToolOption"), [this] {
        if (services_.tools)
            services_.tools->ShowOptions(*this);
    });

    // Buttons listed here share the command of a menu item, so both run the same handler.
    ConnectToolbarTwins({
        {QStringLiteral("New"), QStringLiteral("mnuFileNew")},
        {QStringLiteral("Open"), QStringLiteral("mnuFileOpen")},
        {QStringLiteral("Save"), QStringLiteral("mnuFileSave")},
        {QStringLiteral("PrintPreview"), QStringLiteral("mnuFilePrintPreview")},
        {QStringLiteral("UnitChange"), QStringLiteral("mnuToolOldUnit")},
        {QStringLiteral("AllClose"), QStringLiteral("mnuWindowAllClose")},
        {QStringLiteral("Calc"), QStringLiteral("mnuToolCalculate")},
    });
    // Print is not a twin of mnuFilePrint: the button prints the whole report at once, while the
    // menu item opens the print dialog.
    if (QAction* print = MainButton(QStringLiteral("Print")))
        connect(print, &QAction::triggered, this, [this] {
            if (services_.report)
                services_.report->PrintAll(project_.values.ReportTitle + QStringLiteral("  (全ﾍﾟｰｼﾞ)"));
        });
}

// 土層条件 and 部材選択 open without changing their tab; an unknown key opens 初期条件.
void frmMain::InputButtonClicked(const QString& key)
{
    // The key is compared with the table instead of being passed on directly, which is what lets
    // an unknown one fall back.
    for (int position = 0; position < kInputWindowCount; ++position)
        if (InputWindow(position).tag == key) {
            OpenInputForm(key);
            return;
        }
    OpenInputForm(kShokiTag);
}

// ---- start and exit ---------------------------------------------------------------------------------------

void frmMain::Form_Load(const QString& commandLine)
{
    // Comes first because the loop below reads the recent-file list that is restored here.
    RestoreShell(settings_, kPlacementDefault, state_.mruList, files_.DefaultPath());
    project_.flags.ClearModifiedFlags();
    // Keys of the files most likely opened next are derived while the window waits for the user.
    project_.PrepareOpen(NewFileTemplate(programFolder_));
    for (const QString& recent : state_.mruList)
        project_.PrepareOpen(recent);
    // Last, since opening a file needs the restored shell and sets the project's state anew.
    OpenCommandLineFile(commandLine);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // A refused close leaves windows, settings and database as they are; from here on the exit is
    // settled.
    if (RefuseClose(event))
        return;
    // The input windows work on the project, so they go before UnloadSteps closes its database.
    CloseAllInputWindow(false);
    UnloadSteps();
    event->accept();
}

// Each clean-up step goes on when one fails; a failure goes to the program's log.
void frmMain::UnloadSteps()
{
    if (!SavePlacement(settings_))
        qCWarning(lcShell) << "the window placement could not be written";
    if (!common::SaveRecentFiles(settings_, state_.mruList))
        qCWarning(lcShell) << "the recent-file list could not be written";
    // The path is taken while the project is still open, and the files are deleted after the
    // database has closed, because Windows normally refuses to delete a file in use.
    const QString workingCopy = project_.WorkingCopyPath();
    project_.Db().Close();
    for (const QString& path : {workingCopy, state_.calcAnimationPath})
        if (!path.isEmpty() && QFileInfo::exists(path) && !QFile::remove(path))
            qCWarning(lcShell) << "a temporary file could not be deleted:" << path;
}

// ---- data-file commands -------------------------------------------------------------------------------------

QString frmMain::DataFilePath() const
{
    return project_.FilePath();
}

bool frmMain::IsUntitled() const
{
    return project_.IsUntitled();
}

bool frmMain::NeedsSave() const
{
    return project_.flags.NeedsSave();
}

common::SaveReason frmMain::LeaveReason() const
{
    return common::SaveReasonOf(project_.flags.IsDataModified(), project_.flags.ResultsSaved);
}

common::BlankTemplate frmMain::BlankDataFile() const
{
    return {NewFileTemplate(programFolder_), programFolder_, QStringLiteral("BLANK.qddb"),
            QStringLiteral("BLANK.qddb")};
}

QString frmMain::CreateNewDataFile(const QString& blank, QString&)
{
    return project_.CreateNewDataFile(blank);
}

void frmMain::NewFileNotOpened(const QString& path)
{
    // Removes the file made for a new project that could not be opened, so that it does not stay
    // behind.
    QFile::remove(path);
}

platform::FileDialogRequest frmMain::OpenFileRequest()
{
    platform::FileDialogRequest request;
    request.filter = kFileFilter;
    request.initDir = programFolder_;
    // Lets the project prepare a picked file ahead of OpenDataFile, as Form_Load does for the
    // recent files.
    request.picked = [this](const QString& picked) { project_.PrepareOpen(picked); };
    return request;
}

bool frmMain::OpenDataFile(const QString& path, bool isNew)
{
    // Open windows belong to the project about to be replaced. If one of them refuses to close,
    // the present project stays open.
    if (!CloseWindowsBeforeOpen())
        return false;
    // Collects remarks from both reads below; they are shown together at the end, once the window
    // is ready.
    QStringList notes;
    ControlData control;
    try {
        // A file can fail in two ways: a version verdict brings its own message, while a VbError
        // is turned into one from its number. In both cases the shell's commands and caption have
        // not been touched yet.
        const VersionVerdict verdict = project_.OpenDataFile(path, isNew, notes);
        if (verdict.check != kVersionAccepted) {
            Dialogs().MsgBox(verdict.message, kMsgCritical, ProgramTitle(), this);
            return false;
        }
        control = ReadControlData(project_.Db(), notes);
    } catch (const platform::VbError& e) {
        Dialogs().MsgBox(OpenFailureMessage(path, e.number()), kMsgCritical, ProgramTitle(), this);
        return false;
    }
    // Print commands go off first, as results of the previous project do not belong to this one.
    EnablePrintCommands(false);
    ShowFileCaption(project_.FilePath());
    Enable(MainButton(QStringLiteral("AllClose")), true);
    Enable(Menu(QStringLiteral("mnuWindowAllClose")), true);
    SetOpenFileCommands(true);
    // A project opens in SI units, and SetUnitMenuToolbar unchecks the old-unit commands to match.
    state_.siDisplay = true;
    SetUnitMenuToolbar();
    Enable(Menu(QStringLiteral("mnuDataShoki")), true);
    // The order matters. SihokouStatus sets the support flags that EnableDataMenus uses for the
    // member items, and InputToolbarButtonEnabled comes last because it decides anew on three
    // windows that EnableDataMenus has just switched with the rest.
    SihokouStatus();
    EnableDataMenus();
    InputToolbarButtonEnabled();
    // An untitled project has no name of its own yet, so it stays off the recent list.
    if (!project_.IsUntitled())
        files_.AddRecentFile(project_.FilePath());
    // Tabs are reset before the last window is reopened, so that it does not start on a tab left
    // from the previous project.
    state_.soilTab = 0;
    state_.memberTab = 0;
    state_.previewAfterCalc = false;
    state_.lastInputForm = control.lastInputData;
    ShowNotesAndReopen(notes, control.lastInputData, kShokiTag);
    return true;
}

void frmMain::SetOpenFileCommands(bool open)
{
    // Saving and calculating need the calculation method, the wall kind and the design standard.
    // With values 1, 0 and 1 the commands stay off although a file is open.
    const bool keysSet =
        open && project_.values.CalcMethod != 0 && project_.values.WallKind != 0 && project_.values.DesignStandard != 0;
    for (const char* item : {"mnuFileSave", "mnuFileSaveAs", "mnuToolCalculate", "mnuFilePrintPageSetup"})
        Enable(Menu(QString::fromLatin1(item)), keysSet);
    for (const char* key : {"Save", "Calc"})
        Enable(MainButton(QString::fromLatin1(key)), keysSet);
    Enable(MainButton(QStringLiteral("Print")), false);
}

bool frmMain::SaveDataFile()
{
    try {
        project_.Save();
    } catch (const platform::VbError& e) {
        // The double bar in the text leaves an empty line between path and message.
        Dialogs().MsgBox(QDir::toNativeSeparators(project_.FilePath()) + QStringLiteral("||に保存できません。"),
                         kMsgCritical, ProgramTitle(), this);
        qCWarning(lcShell) << "save failed:" << e.number() << e.description();
        return false;
    }
    return true;
}

common::SaveAsRequest frmMain::SaveAsNaming() const
{
    return {.filter = kFileFilter, .extension = kDataFileExtension, .projectTitle = project_.values.ReportTitle};
}

bool frmMain::SaveDataFileAs(const QString& name)
{
    // Read before SaveAs, which may change the answer.
    const bool wasUntitled = project_.IsUntitled();
    try {
        // When the chosen name is the working copy itself, there is nothing to write. Case is
        // ignored, as Windows does for file names.
        if (name.compare(project_.WorkingCopyPath(), Qt::CaseInsensitive) != 0)
            project_.SaveAs(name);
    } catch (const platform::VbError& e) {
        Dialogs().MsgBox(QDir::toNativeSeparators(name) + QStringLiteral("||に保存できません。"), kMsgCritical,
                         ProgramTitle(), this);
        qCWarning(lcShell) << "save as failed:" << e.number() << e.description();
        return false;
    }
    // An untitled project just takes on its new name and its windows stay open. One that already
    // had a name is opened again under the new name, which also resets windows, tabs and commands.
    if (wasUntitled) {
        ShowFileCaption(name);
        files_.AddRecentFile(project_.FilePath());
    } else {
        OpenDataFile(name, false);
    }
    return true;
}

// ---- input windows --------------------------------------------------------------------------------------------

void frmMain::OpenInputForm(const QString& tag, int tab)
{
    if (!project_.IsOpen())
        return;
    // Stored before the window is looked up or created, so that a new one can ask RememberedTab
    // for it. A negative tab means that the remembered one stays.
    if (tab >= 0)
        RememberTab(tag, tab);
    // A window that is already open is brought forward instead of being created twice.
    if (common::InputFormBase* open = FindInputForm(tag)) {
        if (tab >= 0)
            open->SelectTab(tab);
        DataFormOpen(open);
        return;
    }
    // Null when there is no form service or it does not provide this window; the status text below
    // then takes its place.
    common::InputFormBase* form = services_.forms ? services_.forms->CreateInputForm(tag, *this, project_) : nullptr;
    if (form) {
        DataFormOpen(form);
        return;
    }
    // The window is not part of this build yet: the command names what it opens.
    for (int position = 0; position < kInputWindowCount; ++position)
        if (InputWindow(position).tag == tag)
            SetStatusText(QStringLiteral("「") + QString::fromUtf8(InputWindow(position).title) +
                          QStringLiteral("」の入力ウィンドウを開きます（このバージョンには含まれていません）。"));
}

int frmMain::RememberedTab(const QString& tag) const
{
    // Two windows have a remembered tab; the others start at 0, and RememberTab ignores them.
    if (tag == kDosouTag)
        return state_.soilTab;
    return tag == kBuzaiTag ? state_.memberTab : 0;
}

void frmMain::RememberTab(const QString& tag, int tab)
{
    if (tag == kDosouTag)
        state_.soilTab = tab;
    if (tag == kBuzaiTag)
        state_.memberTab = tab;
}

void frmMain::RememberLastInputForm(const QString& key)
{
    state_.lastInputForm = key;
    if (!project_.IsOpen())
        return;
    // A failed stamp is logged without a message: it concerns which window to reopen, not the
    // input data.
    try {
        project_.StampControlData(key);
    } catch (const platform::VbError& e) {
        qCWarning(lcShell) << "制御データ could not be stamped:" << e.number();
    }
}

void frmMain::InputFormClosed(common::InputFormBase* form, bool changed)
{
    (void)changed;
    // The user may have switched tabs inside the window, so its final tab is taken over here.
    if (form->Tag() == kBuzaiTag)
        RememberTab(kBuzaiTag, form->CurrentTab());
    if (InputForms().empty())
        Enable(Menu(QStringLiteral("mnuEditDosoCopy")), false);
}

void frmMain::EnableDataMenus()
{
    const ProgramValues& v = project_.values;
    const bool enabled = v.CalcMethod != 0 && v.WallKind != 0 && v.DesignStandard != 0;
    // Starts at 1 so that 初期条件 stays available while the three values are still unset. Actions
    // without a name, such as separators, are passed over.
    const QList<QAction*> buttons = tbInputToolbar()->actions();
    for (int i = 1; i < buttons.size(); ++i)
        if (!buttons[i]->objectName().isEmpty())
            buttons[i]->setEnabled(enabled);
    // Finds the items by name prefix, submenu entries included. The menu itself, 初期条件 and the
    // separator are left out so that the window where input starts can still be reached.
    for (QAction* item : findChildren<QAction*>()) {
        const QString name = item->objectName();
        if (name.startsWith(QLatin1String("mnuData")) && name != QLatin1String("mnuData") &&
            name != QLatin1String("mnuDataShoki") && name != QLatin1String("mnuDataBar1"))
            item->setEnabled(enabled);
    }
    // The loop has just treated the support member items like the rest, so they must be set again
    // from their flags.
    EnableSupportMemberItems();
}

// The member window's support items follow the support flags, as its tabs do.
void frmMain::EnableSupportMemberItems()
{
    const ProgramValues& v = project_.values;
    const bool enabled = v.CalcMethod != 0 && v.WallKind != 0 && v.DesignStandard != 0;
    // A project with struts but no wales has the strut item on and the wale item off; without the
    // three basic values they are off whatever the flags say.
    Enable(Menu(QStringLiteral("mnuDataBuzaiHaraokoshi")), enabled && v.HasWales);
    Enable(Menu(QStringLiteral("mnuDataBuzaiKiribari")), enabled && v.HasStruts);
    Enable(Menu(QStringLiteral("mnuDataBuzaiHiuchi")), enabled && v.HasCornerBraces);
}

void frmMain::SihokouStatus()
{
    // The stored supports give the flags; self-supporting walls have none.
    ProgramValues& v = project_.values;
    // Copies three flags from the stored values and leaves the other values in memory alone. If
    // the read fails, the flags keep what they had.
    try {
        QStringList notes;
        const ProgramValues stored = ReadProgramValues(project_.Db(), notes);
        v.HasWales = stored.HasWales;
        v.HasStruts = stored.HasStruts;
        v.HasCornerBraces = stored.HasCornerBraces;
    } catch (const platform::VbError& e) {
        qCWarning(lcShell) << "支保工データ could not be read:" << e.number();
    }
    // Applied after the read, so that method 2 clears the flags even where supports are stored.
    if (v.CalcMethod == 2)
        v.HasWales = v.HasStruts = v.HasCornerBraces = false;
    EnableSupportMemberItems();
}

void frmMain::InputToolbarButtonEnabled()
{
    // While the check runs, unloading a window here could take away the one being checked.
    if (state_.checkRunning)
        return;
    // Method 2 rules out the two support windows and wall kind 2 the stability window. Method 2
    // with wall kind 1 therefore turns Shiho and Kiribari off and leaves Antei on.
    const bool braced = project_.values.CalcMethod != 2;
    const bool stability = project_.values.WallKind != 2;
    for (const QString& tag : {kShihoTag, kKiribariTag, kAnteiTag}) {
        const bool on = tag == kAnteiTag ? stability : braced;
        // An open window that no longer applies is unloaded, or it could still be edited with its
        // command switched off.
        if (!on)
            if (common::InputFormBase* form = FindInputForm(tag))
                UnloadInputForm(form);
        Enable(InputButton(tag), on);
        Enable(Menu(QStringLiteral("mnuData") + tag), on);
    }
}

void frmMain::SetUnitMenuToolbar()
{
    // Without the conversion option both old-unit commands are disabled. Unchecking them does not
    // emit triggered, so no conversion is started.
    const bool on = project_.options.SICnvrt != 0;
    for (QAction* action : {Menu(QStringLiteral("mnuToolOldUnit")), MainButton(QStringLiteral("UnitChange"))})
        if (action) {
            action->setEnabled(on);
            action->setChecked(false);
        }
}

void frmMain::ToggleOldUnitDisplay()
{
    const bool si = !state_.siDisplay;
    // These four windows are told to change their units; the others stay as they are.
    for (common::InputFormBase* form : InputForms())
        if (form->Tag() == kKouzoTag || form->Tag() == kAnteiTag || form->Tag() == kDosouTag ||
            form->Tag() == kYaitaTag)
            form->SetUnitType(si);
    // A checked command means old units, the reverse of siDisplay. Both are set from the state
    // because a click checks just the one that was used, and a calculation switches units without
    // a click.
    state_.siDisplay = si;
    if (QAction* item = Menu(QStringLiteral("mnuToolOldUnit")))
        item->setChecked(!si);
    if (QAction* button = MainButton(QStringLiteral("UnitChange")))
        button->setChecked(!si);
}

// ---- the routines that behave otherwise while the check runs ------------------------------------------------

void frmMain::SetStatusText(const QString& text)
{
    // A leading "!" marks a text that gets through during the check, so that texts from hidden
    // windows do not replace the progress shown.
    if (state_.checkRunning && !text.startsWith(QLatin1Char('!')))
        return;
    common::MdiMainWindow::SetStatusText(text);
}

void frmMain::ShowErrorTip(int mode, common::InputFormBase* form, QWidget* control, const QString& text,
                           const QRect& area, QWidget* focusTarget)
{
    // During the check a tip means that the window failed. It is recorded and marked as shown but
    // not displayed, since its window is hidden; CheckAllInputForms brings it up later in the
    // reopened window.
    if (state_.checkRunning) {
        state_.checkFailed = true;
        SetErrorShown(true);
        return;
    }
    common::MdiMainWindow::ShowErrorTip(mode, form, control, text, area, focusTarget);
}

void frmMain::ShowInputForm(common::InputFormBase* form)
{
    if (!state_.checkRunning) {
        common::MdiMainWindow::ShowInputForm(form);
        return;
    }
    // Checked hidden: the smallest window, never shown.
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    // In the MDI area the frame around the form has to be hidden; a form without one is hidden
    // itself.
    QWidget* window = sub ? static_cast<QWidget*>(sub) : form;
    window->resize(1, 1);
    window->hide();
}

// ---- calculation ---------------------------------------------------------------------------------------------

bool frmMain::CheckAllInputForms()
{
    // Results of an earlier check must not decide this one.
    state_.checkFailed = false;
    state_.checkCancelled = false;
    // Faults that the windows cannot bring to light are refused before a window is loaded.
    if (!RefuseStoredInput(true))
        return false;
    const ProgramValues& v = project_.values;
    const std::vector<int> windows = PreCheckWindows(v.CalcMethod, v.WallKind, v.DesignStandard);
    auto* check = new frmCheckBeforeCalc(v.CalcMethod != 2, StabilityWindowApplies(v.WallKind, v.DesignStandard));
    checkWindow_ = check;
    QMdiSubWindow* sub = MdiArea()->addSubWindow(check, Qt::FramelessWindowHint);
    // Closing the frame deletes it together with the check window, so neither needs a delete of
    // its own.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->adjustSize();
    // Puts the window at the top right. An area 800 wide and a frame of 200 give 600; an area
    // narrower than the frame gives 0, so the left edge stays visible.
    sub->move(std::max(0, MdiArea()->viewport()->width() - sub->width()), 0);
    sub->show();
    // Lets the window paint before the checks keep the program busy.
    platform::YieldToEvents();

    int failing = -1;
    for (int position : windows) {
        check->Box(position)->setFocus();
        const QString& tag = InputWindow(position).tag;
        common::InputFormBase* form = FindInputForm(tag);
        // Windows the user had open are checked in place and stay; those created for the check are
        // deleted after their turn.
        const bool loadedHere = !form && services_.forms;
        if (loadedHere) {
            form = services_.forms->CreateInputForm(tag, *this, project_);
            if (form)
                ShowInputForm(form);
        }
        // A window whose check passed but whose values could not be stored has said why: no calculation
        // on the values stored before.
        if (form && form->Form_QueryUnload(common::kUnloadApply) && !state_.checkFailed)
            state_.checkCancelled = true;
        platform::YieldToEvents();
        // deleteLater leaves the deletion to the event loop, after calls still running in the form
        // have returned. The form is tested because the service may have returned none.
        if (loadedHere && form)
            form->deleteLater();
        // Called before the flags are read, so that a failure or cancellation set during this step
        // still stops the loop here.
        if (services_.checkWatch)
            services_.checkWatch->Step(*this, position);
        if (state_.checkFailed || state_.checkCancelled) {
            failing = position;
            break;
        }
        // The tick is set after the stop test, so the box of a failing window stays empty.
        check->Box(position)->setChecked(true);
    }
    // Gives the user half a second to see the last state of the boxes.
    platform::WaitWithEvents(0.5);
    // Cleared before the close, which deletes the window it points to.
    checkWindow_ = nullptr;
    sub->close();

    if (state_.checkFailed) {
        // Has to be off before the window is opened, or it would be hidden again and its error tip
        // swallowed.
        state_.checkRunning = false;
        OpenInputForm(InputWindow(failing).tag);
        platform::YieldToEvents();
        // Repeats the check through the window's own update command, this time visibly, so that
        // the tip appears at the faulty entry.
        if (common::InputFormBase* form = FindInputForm(InputWindow(failing).tag))
            form->cmdUpdate_Click();
        return false;
    }
    if (state_.checkCancelled) {
        state_.checkRunning = false;
        return false;
    }
    // The windows stored what they passed: the stored tables are checked as the batch tool checks them.
    return RefuseStoredInput(false);
}

bool frmMain::RefuseStoredInput(bool beyondWindowsOnly)
{
    // An empty text means that nothing stands in the way. Despite its name the method returns true
    // when the input is accepted and false after it has shown a refusal.
    QString refusal;
    try {
        const InputFault fault = CheckProjectInput(InputCheckSubjectOf(project_, MemberDatabasePath()));
        // In the first pass, a fault that a window can show is left to that window, which can
        // point at the entry. The second pass refuses what is still found.
        if (!beyondWindowsOnly || fault.beyondWindows)
            refusal = InputFaultText(fault);
    } catch (const platform::VbError& e) {
        // A table that cannot be read counts as a refusal, so no calculation starts on it.
        refusal = OpenFailureMessage(project_.FilePath(), e.number());
    }
    if (refusal.isEmpty())
        return true;
    // The message box keeps handling events, so the shell leaves check mode before it appears.
    state_.checkRunning = false;
    Dialogs().MsgBox(refusal, kMsgExclamation, ProgramTitle(), this);
    return false;
}

void frmMain::mnuToolCalculate_Click()
{
    if (!project_.IsOpen())
        return;
    // The stored values are SI and so are the limits that decide what may be calculated: the windows are
    // checked in SI, so that old-unit limits (scaled by powers of ten, not by the conversion factor) never
    // let a value through that the stored-table check or the batch tool refuses, nor refuse one they take.
    if (!state_.siDisplay)
        ToggleOldUnitDisplay();
    // The check lets events through between windows; with the commands off the user cannot start
    // another one meanwhile.
    MenuToolbarEnabled(false);
    state_.checkRunning = true;
    // Shift and Ctrl held together skip both the window checks and the checks of the stored
    // tables.
    const bool passed = Dialogs().ShiftCtrlDown() || CheckAllInputForms();
    bool finished = false;
    if (passed) {
        MenuToolbarEnabled(true);
        // Check mode is lifted so that the windows close in the normal way, and set again for the
        // run, during which the commands are off once more.
        state_.checkRunning = false;
        CloseAllInputWindow(true);
        state_.checkRunning = true;
        platform::YieldToEvents();
        MenuToolbarEnabled(false);
        // Reset before the run, so that a true value afterwards comes from this run.
        state_.printEnvironmentBroken = false;
        EnablePrintCommands(false);
        if (services_.tools)
            finished = services_.tools->ShowCalcWindow(*this);
        // Without a window manager nobody hands the activation back when the modal run window closes.
        activateWindow();
        platform::YieldToEvents();
    }
    // Reached after a refusal as well as after a run, so check mode and disabled commands do not
    // outlast the command.
    state_.checkRunning = false;
    MenuToolbarEnabled(true);
    if (state_.printEnvironmentBroken) {
        // The printed results are given up, so the print commands go off again after
        // MenuToolbarEnabled has restored the others.
        Dialogs().MsgBox(QStringLiteral("印刷環境が壊れています。|印刷結果を破棄します。"), kMsgCritical, kProgram.name,
                         this);
        EnablePrintCommands(false);
    }
    // Only a finished run has a report to preview.
    if (passed && finished && state_.previewAfterCalc)
        mnuFilePrintPreview_Click();
}

void frmMain::mnuFilePrintPreview_Click()
{
    // Cleared before the tests, so that a request for a preview serves one calculation even if no
    // preview can open.
    state_.previewAfterCalc = false;
    if (!services_.report || !IsPrintEnabled())
        return;
    ResizeAllInputWindow(1);
    tbToolBar()->hide();
    // Keeps the main window from being closed under the open preview. PreviewClosed must follow to
    // undo this, the hidden toolbar and the resized windows.
    platform::SetCloseCommandEnabled(this, false);
    services_.report->ShowPreview(*this);
}

void frmMain::PreviewClosed()
{
    // Takes back the steps of mnuFilePrintPreview_Click in reverse order and clears the status
    // text left by the preview.
    platform::SetCloseCommandEnabled(this, true);
    tbToolBar()->show();
    ResizeAllInputWindow(0);
    SetStatusText(QString());
}

bool frmMain::ClosePreview()
{
    // Without a report service there is no preview to close, and the answer is false.
    return services_.report && services_.report->ClosePreview();
}

}  // namespace dovrane
