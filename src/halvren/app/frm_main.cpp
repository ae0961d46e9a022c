/*
 * Connects the main window's commands to the open project, its input forms and the optional
 * report, drawing and calculation services. A data file is edited through a private working copy:
 * opening loads that copy, and saving writes it before copying it over the chosen file. The stored
 * shaft shape decides which commands are enabled, and both calculation and drawing pass through
 * CheckBeforeRun first. Forms, services and handlers share project_ and state_, so the order in
 * which these are updated matters throughout.
 */
#include "halvren/app/frm_main.h"

#include "common/core/save_prompt.h"
#include "common/ui/save_as_name.h"
#include "common/ui/user_dialogs.h"
#include "halvren/app/command_table.h"
#include "halvren/app/frm_options.h"
#include "halvren/app/shell_settings.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "halvren/data/validators.h"
#include "halvren/app/shell_input_form.h"
#include "halvren/data/data_file.h"
#include "platform/db/database.h"
#include "platform/files/atomic_file.h"
#include "platform/files/paths.h"
#include "platform/files/temp_files.h"
#include "platform/settings/app_settings.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/file_dialogs.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/window_services.h"
#include "report/ui/frm_printer_setup.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>

namespace halvren {

using common::kMsgCancel;
using common::kMsgCritical;
using common::kMsgExclamation;
using common::kMsgNo;
using common::kMsgOkOnly;
using common::kMsgYes;
using common::kMsgYesNoCancel;
using common::SetCommandEnabled;

namespace {

const QString kDataFileFilter = QStringLiteral("ﾗｲﾅｰﾌﾟﾚｰﾄﾃﾞｰﾀﾌｧｲﾙ(*.hvd)|*.hvd");
const QString kSaveFileFilter = QStringLiteral("ﾗｲﾅｰﾌﾟﾚｰﾄﾃﾞｰﾀﾌｧｲﾙ (*.hvd)|*.hvd");

}  // namespace

// Members are built in the order the header declares them, not the order written here. state_
// therefore exists before files_ and drawingMode_ are given its fields; moving it below them in
// the class would hand them unbuilt objects.
frmMain::frmMain(ProgramEnvironment& environment, Project& project, platform::AppSettings& settings,
                 platform::PrivateTempFolder& tempFolder, ShellServices services, QWidget* parent)
    : report::MdiReportHost(HalvrenCommandTable(), services.dialogs, services.printers, parent), env_(environment),
      project_(project), settings_(settings), tempFolder_(tempFolder), services_(services),
      drawingMode_(*this, state_.drawingMode, services.drawing, [this] { services_.drawing->Open(*this); })
{
    SetFileCommands(files_);
    ConnectCommands();
}

frmMain::~frmMain()
{
    // Input forms are created with references to this window and the project. Deleting them here,
    // while frmMain's own members still exist, keeps them from outliving what they refer to until
    // the base class destructor runs.
    DeleteChildWindows();
}

void frmMain::ConnectCommands()
{
    ConnectShellCommands(kProgram, settings_);
    On(QStringLiteral("mnuFileExportPDF"), [this] {
        if (services_.report)
            services_.report->ExportReport(*this, 1);
    });
    On(QStringLiteral("mnuFileExportWord"), [this] {
        if (services_.report)
            services_.report->ExportReport(*this, 2);
    });
    On(QStringLiteral("mnuFilePrinterSetup"), [this] {
        EndDrawingSubModes();
        if (services_.report)
            report::frmPrinterSetup(*this).PrinterSetup(true);
    });
    On(QStringLiteral("mnuFilePrintPageSetup"), [this] {
        if (services_.report)
            services_.report->ShowPageSetup(*this);
    });
    On(QStringLiteral("mnuFilePrintPreview"), [this] { mnuFilePrintPreview_Click(); });
    On(QStringLiteral("mnuFilePrint"), [this] {
        // The same command serves two outputs: with the drawing window active it prints the
        // drawing and stops, otherwise it leaves the drawing sub-modes and opens the report's
        // print dialog.
        if (DrawingWindowActive()) {
            services_.drawing->PrintDrawing();
            return;
        }
        EndDrawingSubModes();
        if (services_.report)
            services_.report->ShowPrintDialog(*this);
    });

    // The form is looked up at each click rather than when connecting, because forms come and go.
    // With no form open under the tag the command does nothing.
    const auto onForm = [this](const char* item, const QString& tag, void (ShellInputForm::*command)()) {
        On(QString::fromLatin1(item), [this, tag, command] {
            if (ShellInputForm* form = FormByTag(tag))
                (form->*command)();
        });
    };
    onForm("mnuEditCalcShiho", kShihoTag, &ShellInputForm::cmdAutoCalc_Click);
    onForm("mnuEditCalcPlate", kPlateTag, &ShellInputForm::cmdCalcPlate_Click);
    onForm("mnuEditExchangeRing", kPlateTag, &ShellInputForm::cmdExchangeRing_Click);
    onForm("mnuEditCalcPlateWari", kPlateTag, &ShellInputForm::cmdCalcRing_Click);
    onForm("mnuEditPlatePreview", kPlateTag, &ShellInputForm::TogglePlatePreview);

    drawingMode_.ConnectCommands();
    On(QStringLiteral("mnuViewOldUnit"), [this] { ToggleUnitDisplay(); });

    On(QStringLiteral("mnuDataShoki"), [this] { OpenInputForm(kShokiTag); });
    On(QStringLiteral("mnuDataKaju"), [this] { OpenInputForm(kKajuTag); });
    // The last argument is the tab: both items open the one plate form, on tab 0 for kinds and tab
    // 1 for the layout.
    On(QStringLiteral("mnuDataPlateKind"), [this] { OpenInputForm(kPlateTag, 0); });
    On(QStringLiteral("mnuDataPlateSection"), [this] { OpenInputForm(kPlateTag, 1); });
    On(QStringLiteral("mnuDataShiho"), [this] { OpenInputForm(kShihoTag); });
    On(QStringLiteral("mnuDataFukko"), [this] { OpenInputForm(kFukkoTag); });

    On(QStringLiteral("mnuToolCalculate"), [this] { mnuToolCalculate_Click(); });
    On(QStringLiteral("mnuToolPlot"), [this] { mnuToolPlot_Click(); });
    On(QStringLiteral("mnuToolOption"), [this] { mnuToolOption_Click(); });

    On(QStringLiteral("mnuPopupFukkoOn"), [this] {
        if (ShellInputForm* form = FormByTag(kFukkoTag))
            form->FukkoOnOff(true);
    });
    On(QStringLiteral("mnuPopupFukkoOff"), [this] {
        if (ShellInputForm* form = FormByTag(kFukkoTag))
            form->FukkoOnOff(false);
    });
    // The kind items carry their deck-plate kind; the deck form adds items for kinds beyond the six.
    if (QMenu* deck = PopupMenu(QStringLiteral("mnuPopupFukko")))
        connect(deck, &QMenu::triggered, this, [this](QAction* item) {
            // QMenu::triggered fires for every action of the pop-up, so the name prefix picks out
            // the kind items; the on and off items have their own handlers above.
            ShellInputForm* form = FormByTag(kFukkoTag);
            if (form && item->objectName().startsWith(QLatin1String("mnuPopupFukkoType(")))
                form->FukkoTypeChange(item->data().toInt());
        });

    // Toolbar buttons repeat their menu items.
    ConnectToolbarTwins({
        {"New", "mnuFileNew"},
        {"Open", "mnuFileOpen"},
        {"Save", "mnuFileSave"},
        {"PrintPreview", "mnuFilePrintPreview"},
        {"UnitChange", "mnuViewOldUnit"},
        {"AllClose", "mnuWindowAllClose"},
        {"Calc", "mnuToolCalculate"},
    });
    // Print is not among the twins because it differs from its menu item: outside the drawing
    // window it prints the whole report directly instead of showing the print dialog.
    if (QAction* print = MainButton(QStringLiteral("Print")))
        connect(print, &QAction::triggered, this, [this] {
            if (DrawingWindowActive())
                services_.drawing->PrintDrawing();
            else if (services_.report)
                services_.report->PrintAll(project_.current.ReportTitle + QStringLiteral("  (全ﾍﾟｰｼﾞ)"));
        });
}

void frmMain::InputButtonClicked(const QString& key)
{
    // Without a tab argument the plate form keeps its tab, or opens on the one last used. An
    // unknown key falls back to the initial-data form.
    if (key == kPlateTag)
        OpenInputForm(kPlateTag);
    else if (key == kKajuTag || key == kShihoTag || key == kFukkoTag)
        OpenInputForm(key);
    else
        OpenInputForm(kShokiTag);
}

// ---- start and exit -----------------------------------------------------------------------------------------

void frmMain::Form_Load(const QString& commandLine)
{
    RestoreShell(settings_, kMainPlacementDefault, state_.mruList, files_.DefaultPath());
    if (QAction* grid = Menu(QStringLiteral("mnuViewGrid")))
        grid->setChecked(IsGridModeOn(GetAppSetting(settings_, QStringLiteral("GridMode"), QStringLiteral("True"))));
    // Start-up must not leave the empty project marked as modified, or the window would ask to
    // save data nobody entered.
    project_.ClearModifiedFlags();
    BuildNumberRangeTable(env_.ranges);
    // Keys of the files most likely opened next are derived while the window waits for the user.
    platform::Database::PrepareKey(QDir(env_.programFolder).filePath(kBlankTemplateFileName), env_.dataFilePassword);
    for (const QString& recent : state_.mruList)
        platform::Database::PrepareKey(recent, env_.dataFilePassword);
    // This comes last because opening a file uses the settings, recent list and range table
    // prepared above.
    OpenCommandLineFile(commandLine);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // RefuseClose has the first say; once it refuses, nothing may be closed, saved or deleted.
    if (RefuseClose(event))
        return;
    // The input windows are closed before SaveOnUnload, which deletes the working copy their
    // project was loaded from.
    CloseAllInputWindow(false);
    SaveOnUnload();
    event->accept();
}

void frmMain::SaveOnUnload()
{
    SavePlacement(settings_);
    common::SaveRecentFiles(settings_, state_.mruList);
    DeleteTemporaryFiles();
}

void frmMain::DeleteTemporaryFiles()
{
    // Paths stay empty until a run or an opened file sets them, and empty ones are skipped. The
    // user's own data file is not in this list, only the working copy.
    for (const QString& path :
         {project_.WorkingCopyPath, state_.calcAnimationPath, state_.plotAnimationPath, state_.convertAnimationPath})
        if (!path.isEmpty())
            QFile::remove(path);
    // Any path containing "xls", in either case, is kept: C:/t/Check.XLSX stays, C:/t/check.tmp is
    // removed.
    if (!state_.checkSheetTemplatePath.isEmpty() &&
        !state_.checkSheetTemplatePath.toLower().contains(QLatin1String("xls")))
        QFile::remove(state_.checkSheetTemplatePath);
}

// ---- data-file commands ---------------------------------------------------------------------------------------

QString frmMain::DataFilePath() const
{
    return project_.CurrentFilePath;
}

bool frmMain::IsUntitled() const
{
    return project_.IsNewFile;
}

bool frmMain::IsDataModified() const
{
    return project_.IsDataModified();
}

// The session's own folder: a second running copy has its own new project.
QString frmMain::NewDataPath() const
{
    return QDir(tempFolder_.Path()).filePath(QStringLiteral("NewData.hvd"));
}

void frmMain::SetCaption()
{
    ShowFileCaption(project_.CurrentFilePath);
}

common::BlankTemplate frmMain::BlankDataFile() const
{
    const QString blank = QDir(env_.programFolder).filePath(kBlankTemplateFileName);
    // An empty first field tells the caller that the template is not in the program folder; the
    // other fields are filled either way.
    return {QFileInfo::exists(blank) ? blank : QString(), env_.programFolder, QStringLiteral("blank.hvdb"),
            QStringLiteral("BLANK.hvdb")};
}

QString frmMain::CreateNewDataFile(const QString& blank, QString& trace)
{
    // trace is an output parameter so that the caller still has the steps reached when a VbError
    // leaves this method. The copy's own entry is added only after the copy has succeeded.
    trace = QStringLiteral("Try 存在チェック [") + blank + QLatin1Char(']');
    const QString target = NewDataPath();
    if (QFileInfo::exists(target)) {
        trace += QStringLiteral(" OK\rTry ファイル削除 [") + target + QLatin1Char(']');
        if (!QFile::remove(target))
            throw platform::VbError(75);
    }
    trace += QStringLiteral(" OK\r");
    // QFile::copy does not overwrite, which is why an earlier NewData.hvd had to be removed first.
    if (!QFile::copy(blank, target))
        throw platform::VbError(75);
    // The copy inherits the template's permissions. A read-only template would otherwise give a
    // new project that cannot be written or replaced.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    trace += QStringLiteral("Try ﾌｧｲﾙｺﾋﾟｰ [") + blank + QStringLiteral("] => [") + target + QLatin1Char(']');
    trace += QStringLiteral(" OK\rTry チェックオープン");
    QFile check(target);
    if (!check.open(QIODevice::ReadOnly))
        throw platform::VbError(53);
    trace += QStringLiteral(" OK\rTry クローズ ");
    return target;
}

void frmMain::NewFileOpened()
{
    OpenInputForm(kShokiTag);
}

platform::FileDialogRequest frmMain::OpenFileRequest()
{
    platform::FileDialogRequest request;
    request.filter = kDataFileFilter;
    // The program folder is only the starting point until a file has been chosen once;
    // OpenFileChosen sets the flag, and from then on no folder is forced.
    if (!state_.openDialogUsed)
        request.initDir = env_.programFolder;
    // The key for the picked file is prepared as soon as the name is known, ahead of the load in
    // OpenDataFile.
    request.picked = [this](const QString& picked) { platform::Database::PrepareKey(picked, env_.dataFilePassword); };
    return request;
}

void frmMain::ShowOpenFailure(const QString& path, int errorNumber, const QString& description)
{
    Dialogs().MsgBox(OpenFailureMessage(path, errorNumber, description), kMsgOkOnly, ProgramTitle(), this);
}

bool frmMain::OpenDataFile(const QString& path, bool asNew)
{
    // A refusal here ends the open before anything of the current project has been touched.
    if (!CloseWindowsBeforeOpen())
        return false;
    // The file is loaded into a fresh working copy and a fresh record first, so that a failure leaves the
    // open project, its working copy and its record as they were. Even its version is read from the copy,
    // whose short private path the database engine takes whatever the length of the chosen one.
    QString working;
    Project loaded(env_);
    QStringList notes;
    try {
        working = tempFolder_.NewTempFile(QStringLiteral("&HV"));
        // Disk sync is skipped because this copy is temporary and can be made again from path;
        // SaveInto does not skip it when it writes the user's file.
        platform::CopyFileAtomically(path, working, platform::DiskSync::Skip);
        QString refusal;
        // True means refused, with the reason in refusal. The working copy just made is then
        // useless and is removed before the message.
        if (CheckDataFileVersion(working, env_.dataFilePassword, refusal)) {
            QFile::remove(working);
            Dialogs().MsgBox(refusal, kMsgCritical, ProgramTitle(), this);
            return false;
        }
        notes = loaded.LoadDataFile(working);
    } catch (const platform::VbError& e) {
        if (!working.isEmpty())
            QFile::remove(working);
        ShowOpenFailure(path, e.number(), e.description());
        return false;
    } catch (const std::exception&) {
        if (!working.isEmpty())
            QFile::remove(working);
        ShowOpenFailure(path, 0);
        return false;
    }
    // Only now, with the new file fully loaded, may the old working copy go. The path is empty on
    // the first open.
    if (!project_.WorkingCopyPath.isEmpty() && project_.WorkingCopyPath != working)
        QFile::remove(project_.WorkingCopyPath);
    project_.WorkingCopyPath = working;
    // The loaded parts are moved over one by one because project_ is a reference shared with other
    // objects: the object has to stay the same, only its contents change.
    project_.shaft = loaded.shaft;
    project_.options = loaded.options;
    project_.plotPositions = loaded.plotPositions;
    project_.control = loaded.control;

    EnablePrintCommands(false);
    if (!state_.lastPdfExportPath.isEmpty())
        state_.lastPdfExportPath = QFileInfo(state_.lastPdfExportPath).path();
    if (!state_.lastWordExportPath.isEmpty())
        state_.lastWordExportPath = QFileInfo(state_.lastWordExportPath).path();
    project_.CurrentFilePath = path;
    project_.IsNewFile = asNew;
    project_.ClearModifiedFlags();
    SetCaption();
    SetCommandEnabled(MainButton(QStringLiteral("AllClose")), true);
    SetCommandEnabled(Menu(QStringLiteral("mnuWindowAllClose")), true);

    // EnableProjectCommands and EnableDataMenus decide by project_.current.ShaftShape, so the
    // current values have to be refreshed from the new record before either is called.
    project_.CopyCurrentValues();
    state_.lastDxfExportPath.clear();
    state_.lastZepExportPath.clear();
    EnableProjectCommands();
    SetCommandEnabled(MainButton(QStringLiteral("Print")), false);

    // SetUnitMenuToolbar reads SiFactor and clears the old-unit ticks, so the option values are
    // copied and the display is set to SI before it runs.
    project_.CopyOptionGlobals();
    project_.SiUnitDisplay = true;
    SetUnitMenuToolbar();
    // The initial-data item is enabled whatever the shape, since a new project gets its shape
    // through that form.
    SetCommandEnabled(Menu(QStringLiteral("mnuDataShoki")), true);
    EnableDataMenus();
    InputToolbarButtonEnabled();
    // A new project still lives in the session's temporary folder, so its path must not reach the
    // recent list; SaveDataFileAs adds the real name later.
    if (!project_.IsNewFile)
        files_.AddRecentFile(path);

    // The file itself remembers which form was used last, so that form is the one reopened, with
    // the initial-data form passed as the alternative.
    state_.lastPusFocusForm = project_.control.LastInputData;
    state_.lastPlateTab = 0;
    Preview().Reset();
    ShowNotesAndReopen(notes, state_.lastPusFocusForm, kShokiTag);
    return true;
}

bool frmMain::SaveInto(const QString& target)
{
    try {
        // The record goes into the working copy first and is copied to the target only if that
        // worked. An error while writing the record therefore leaves the target file untouched.
        project_.SaveDataFile(project_.WorkingCopyPath);
        platform::CopyFileAtomically(project_.WorkingCopyPath, target);
    } catch (const std::exception&) {
        Dialogs().MsgBox(QDir::toNativeSeparators(target) + QStringLiteral("||に保存できません。"), kMsgCritical,
                         ProgramTitle(), this);
        return false;
    }
    return true;
}

bool frmMain::SaveDataFile()
{
    if (!SaveInto(project_.CurrentFilePath))
        return false;
    // The flags are cleared only after a successful save, so a failed one leaves the project
    // marked as modified.
    project_.ClearModifiedFlags();
    return true;
}

common::SaveAsRequest frmMain::SaveAsNaming() const
{
    return {.filter = kSaveFileFilter, .extension = kDataFileExtension, .projectTitle = project_.current.ReportTitle};
}

bool frmMain::SaveDataFileAs(const QString& name)
{
    if (name.compare(project_.WorkingCopyPath, Qt::CaseInsensitive) != 0 && !SaveInto(name))
        return false;
    project_.ClearModifiedFlags();
    if (project_.IsNewFile) {
        // CurrentFilePath still names the temporary NewData.hvd here, so it is deleted before the
        // field takes the new name.
        QFile::remove(project_.CurrentFilePath);
        project_.IsNewFile = false;
        project_.CurrentFilePath = name;
        SetCaption();
        files_.AddRecentFile(name);
    } else {
        // A project that already had a file is reopened from the new one, which gives it a fresh
        // working copy and updates caption and recent list. The data is already saved, so the
        // result stays true whatever the reopening returns, and OpenDataFile reports its own
        // failures.
        OpenDataFile(name, false);
    }
    return true;
}

// ---- input forms ----------------------------------------------------------------------------------------------

ShellInputForm* frmMain::FormByTag(const QString& tag) const
{
    // Gives null both when no form has the tag and when the form found is not a ShellInputForm, so
    // callers need only one test.
    return dynamic_cast<ShellInputForm*>(FindInputForm(tag));
}

// A negative plateTab means no particular tab: an open form stays where it is, and a new plate
// form starts on state_.lastPlateTab. Nothing opens while no project is loaded, which shows as an
// empty CurrentFilePath.
void frmMain::OpenInputForm(const QString& tag, int plateTab)
{
    if (project_.CurrentFilePath.isEmpty())
        return;
    EndDrawingSubModes();
    if (ShellInputForm* open = FormByTag(tag)) {
        if (plateTab >= 0)
            open->SelectTab(plateTab);
        DataFormOpen(open);
        return;
    }
    if (!services_.forms)
        return;
    ShellInputForm* form = services_.forms->CreateInputForm(tag, *this, project_);
    if (!form)
        return;
    if (tag == kPlateTag)
        form->SelectTab(plateTab >= 0 ? plateTab : state_.lastPlateTab);
    DataFormOpen(form);
}

void frmMain::InputFormClosed(common::InputFormBase* form, bool changed)
{
    // The form is about to go, so its tab is kept here for the next OpenInputForm; OpenDataFile
    // sets it back to 0.
    if (form->Tag() == kPlateTag)
        state_.lastPlateTab = form->CurrentTab();
    // A drawing on show was built from the data before the change, so drawing mode is left.
    if (changed)
        drawingMode_.Leave();
}

void frmMain::RememberLastInputForm(const QString& key)
{
    // The tag is kept twice: in the session state, and in the project's control record, from which
    // OpenDataFile reads it back.
    state_.lastPusFocusForm = key;
    project_.control.LastInputData = key;
}

void frmMain::EnableDataMenus()
{
    const bool enabled = project_.current.ShaftShape != 0;
    const QList<QAction*> buttons = tbInputToolbar()->actions();
    // Counting from 1 spares the first button, the way to enter a shape while it is still 0.
    // Actions without a name, such as separators, are passed over.
    for (int i = 1; i < buttons.size(); ++i)
        if (!buttons[i]->objectName().isEmpty())
            buttons[i]->setEnabled(enabled);
    for (const char* item :
         {"mnuDataKaju", "mnuDataPlate", "mnuDataPlateKind", "mnuDataPlateSection", "mnuDataShiho", "mnuDataFukko"})
        SetCommandEnabled(Menu(QString::fromLatin1(item)), enabled);
}

void frmMain::EnableProjectCommands()
{
    // The flag records the state last applied; InputToolbarButtonEnabled reads it so as to enable
    // these commands once, not at every activation.
    projectCommandsEnabled_ = project_.current.ShaftShape != 0;
    for (const char* key : {"Save", "Calc", "Plot"})
        SetCommandEnabled(MainButton(QString::fromLatin1(key)), projectCommandsEnabled_);
    for (const char* item :
         {"mnuFileSave", "mnuFileSaveAs", "mnuToolCalculate", "mnuToolPlot", "mnuFilePrintPageSetup"})
        SetCommandEnabled(Menu(QString::fromLatin1(item)), projectCommandsEnabled_);
}

void frmMain::InputToolbarButtonEnabled()
{
    // A new project gets its other forms, and can be saved, calculated and drawn, once its shape is stored.
    // Only that first store enables the commands: an activation within a running job must not undo its fence.
    if (!projectCommandsEnabled_ && project_.current.ShaftShape != 0)
        EnableProjectCommands();
    EnableDataMenus();
    const bool circular = project_.current.ShaftShape == 2;
    // Shape 2 has no bracing data, so an open bracing form is unloaded rather than left editing
    // values that do not apply.
    if (circular)
        if (common::InputFormBase* bracing = FindInputForm(kShihoTag))
            UnloadInputForm(bracing);
    // This must follow EnableDataMenus, which has just switched the bracing item on with the
    // others. For shape 2 these two lines take it away again.
    SetCommandEnabled(InputButton(kShihoTag), !circular);
    SetCommandEnabled(Menu(QStringLiteral("mnuDataShiho")), !circular);
}

bool frmMain::CheckBeforeRun(int kind, bool forced)
{
    // kind is 1 for a calculation and 2 for a drawing. Without pending forms the answer counts as
    // Yes. With No, the pending edits stay in their forms and the checks below judge the stored
    // record; only Cancel stops here.
    int answer = kMsgYes;
    if (IsAnyFormPendingUpdate()) {
        answer = Dialogs().MsgBox(QStringLiteral("データは変更されています。 ||データを更新しますか？"),
                                  kMsgYesNoCancel | kMsgExclamation, ProgramTitle(), this);
        if (answer == kMsgCancel)
            return false;
    }
    // cmdUpdate_Click returns nothing used here, so the error flag is the only sign that an update
    // failed. It is cleared first so that an older error cannot stop the run.
    SetErrorShown(false);
    // The loop walks its own vector of the open forms, so an update that changes the window's list
    // does not disturb the iteration.
    const std::vector<common::InputFormBase*> forms = InputForms();
    for (common::InputFormBase* form : forms) {
        if (!form->IsPending() || answer != kMsgYes)
            continue;
        form->cmdUpdate_Click();
        if (ErrorShown())
            return false;
    }

    QString message;
    int row = 0;
    int col = 0;
    QString failing;
    const ShaftInputData& record = project_.shaft;
    // The first failing check decides which form is opened, so the order runs from the basic data
    // to the options. For a drawing with shape 2, for example, initial, plate and deck data are
    // checked, then the options; load and bracing data are skipped.
    if (CheckInitialData(project_, record, message, true) != 0)
        failing = kShokiTag;
    else if (kind == 1 && CheckLoadData(project_, record, message, true) != 0)
        failing = kKajuTag;
    else if (CheckPlateData(project_, record, message, row, col) != 0)
        failing = kPlateTag;
    else if (project_.current.ShaftShape == 1 && CheckBracingData(project_, record, message, row, col, false) != 0)
        failing = kShihoTag;
    else if (kind == 2 && CheckDeckData(project_, record, message, row, col, true) != 0)
        failing = kFukkoTag;
    else if (CheckConversionFactor(project_.options, message) != 0 ||
             (kind == 2 && CheckOptionsData(env_, project_.options, message, true) != 0))
        failing = QStringLiteral("Options");
    // A forced run still goes through the update question and the checks, but their result no
    // longer holds it back.
    if (failing.isEmpty() || forced)
        return true;

    if (failing == QLatin1String("Options")) {
        // open() returns at once, unlike exec(), so the update below can run in the visible dialog
        // and repeat the check where the user can correct the value. The dialog outlives this call
        // and deletes itself on closing.
        auto* options = new frmOptions(*this, this);
        options->setAttribute(Qt::WA_DeleteOnClose);
        options->open();
        platform::YieldToEvents();
        options->cmdUpdate_Click();
        return false;
    }
    OpenInputForm(failing);
    platform::YieldToEvents();
    // The form is looked up again because OpenInputForm can return without having created one. Its
    // own update then deals with the failing data in place.
    if (common::InputFormBase* form = FindInputForm(failing))
        form->cmdUpdate_Click();
    return false;
}

// ---- tool, view and help commands ----------------------------------------------------------------------------

void frmMain::mnuToolCalculate_Click()
{
    if (project_.CurrentFilePath.isEmpty())
        return;
    state_.checkSheetAfterCalc = false;
    // Shift alone asks for the check sheet after the calculation; Shift with Ctrl forces the run
    // past failed checks and leaves the check sheet off.
    const bool shift = Dialogs().ShiftDown();
    const bool forced = Dialogs().ShiftCtrlDown();
    if (shift && !forced)
        state_.checkSheetAfterCalc = true;
    EndDrawingSubModes();
    MenuToolbarEnabled(false);
    bool started = false;
    if (!CheckBeforeRun(1, forced)) {
        state_.calcCancelFlag = true;
    } else {
        MenuToolbarEnabled(true);
        CloseAllInputWindow(true);
        // The run starts with the display in SI units; the old-unit display is switched back
        // through the toggle so that its ticks follow.
        if (!project_.SiUnitDisplay)
            ToggleUnitDisplay();
        platform::YieldToEvents();
        MenuToolbarEnabled(false);
        state_.calcCancelFlag = false;
        // Earlier results no longer count once a new run begins, so printing is disabled and the
        // drawing and preview are taken down before the calculation window opens.
        EnablePrintCommands(false);
        drawingMode_.Leave();
        if (services_.report)
            services_.report->HidePreview();
        platform::YieldToEvents();
        SetStatusText(QString());
        platform::YieldToEvents();
        if (services_.calc)
            started = services_.calc->ShowCalcWindow(*this, state_.checkSheetAfterCalc);
        // Without a window manager nobody hands the activation back when the modal run window closes.
        activateWindow();
    }
    // Both branches end here, so a failed check or a cancelled run gives the menus back too.
    MenuToolbarEnabled(true);
    // ShowCalcWindow must have returned true and a preview must have been requested in state_;
    // mnuFilePrintPreview_Click then clears the request.
    if (started && state_.previewAfterCalc)
        mnuFilePrintPreview_Click();
}

void frmMain::mnuToolPlot_Click()
{
    // The shell gets three things: whether a project is open, the check for kind 2, and the
    // preparation that returns the display to SI and hides the preview.
    drawingMode_.Toggle(
        !project_.CurrentFilePath.isEmpty(), [this](bool forced) { return CheckBeforeRun(2, forced); },
        [this] {
            if (!project_.SiUnitDisplay)
                ToggleUnitDisplay();
            // The drawing takes the place of a preview shown, with the toolbars the preview hid.
            if (services_.report)
                services_.report->HidePreview();
        });
}

void frmMain::mnuToolOption_Click()
{
    EndDrawingSubModes();
    // The options are edited with the display in SI, so an active old-unit display is switched
    // back first.
    if (!project_.SiUnitDisplay)
        ToggleUnitDisplay();
    frmOptions options(*this, this);
    options.exec();
}

void frmMain::mnuFilePrintPreview_Click()
{
    EndDrawingSubModes();
    // The steps from here to the disabled close command are undone by PreviewClosed; a change to
    // one method needs its counterpart in the other.
    ResizeAllInputWindow(1);
    tbToolBar()->hide();
    tbInputToolbar()->hide();
    platform::YieldToEvents();
    platform::SetCloseCommandEnabled(this, false);
    if (services_.report)
        services_.report->ShowPreview(*this);
    // The request is used up by one preview, so the next calculation does not show it again unless
    // it is set anew.
    state_.previewAfterCalc = false;
}

void frmMain::PreviewClosed()
{
    platform::SetCloseCommandEnabled(this, true);
    tbToolBar()->show();
    // The input toolbar comes back only if input forms are open, while the main toolbar returns in
    // any case.
    if (!InputForms().empty())
        tbInputToolbar()->show();
    ResizeAllInputWindow(0);
}

void frmMain::SetUnitMenuToolbar()
{
    // A factor of 0 offers no conversion, so the command is disabled. The tick is cleared as well,
    // matching the SI display OpenDataFile has just set.
    const bool on = project_.SiFactor != 0;
    for (QAction* action : {Menu(QStringLiteral("mnuViewOldUnit")), MainButton(QStringLiteral("UnitChange"))}) {
        if (!action)
            continue;
        action->setEnabled(on);
        action->setChecked(false);
    }
}

void frmMain::ToggleUnitDisplay()
{
    // The tick means old units, the opposite of si: going from SI to old units makes si false and
    // ticks both the item and the button.
    const bool si = !project_.SiUnitDisplay;
    // Of the open forms only the load form is told to change units.
    for (common::InputFormBase* form : InputForms())
        if (form->Tag() == kKajuTag)
            form->SetUnitType(si);
    project_.SiUnitDisplay = si;
    if (QAction* item = Menu(QStringLiteral("mnuViewOldUnit")))
        item->setChecked(!si);
    if (QAction* button = MainButton(QStringLiteral("UnitChange")))
        button->setChecked(!si);
}

// ---- drawing window hand-over ----------------------------------------------------------------------------------

bool frmMain::ClosePreview()
{
    // False covers both a missing report service and a preview that did not close.
    return services_.report && services_.report->ClosePreview();
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    // The base class handles the new size first, so the drawing is then fitted to the client area
    // as it is after the resize.
    common::MdiMainWindow::resizeEvent(event);
    drawingMode_.FitToClient();
}

}  // namespace halvren
