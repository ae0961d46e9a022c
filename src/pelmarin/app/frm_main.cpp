/*
 * Runs the program's main window: menu, toolbar and form events become calls on the project and on
 * the services handed in at construction. Opening a file replaces the project's data, then
 * caption, command states and the last input form are brought into line with the new record.
 * Command states come from two sources, whether a project is open and what shape and stage count
 * it has, and the second must be applied after the first. Drawing mode is entered through
 * PrepareDrawing, which applies pending form edits and checks the data, and it is left again when
 * the input or the drawing options change.
 */
#include "pelmarin/app/frm_main.h"

#include "common/core/save_prompt.h"
#include "common/core/shell_settings.h"
#include "common/data/data_file.h"
#include "common/ui/input_form.h"
#include "common/ui/user_dialogs.h"
#include "common/ui/save_as_name.h"
#include "pelmarin/app/command_table.h"
#include "pelmarin/app/frm_options.h"
#include "pelmarin/data/program_values.h"
#include "pelmarin/data/project.h"
#include "pelmarin/data/validators.h"
#include "platform/db/database.h"
#include "platform/files/temp_files.h"
#include "platform/settings/app_settings.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/file_dialogs.h"
#include "platform/widgets/twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QThread>
#include <QToolBar>

namespace pelmarin {

using common::kMsgCancel;
using common::kMsgCritical;
using common::kMsgExclamation;
using common::kMsgInformation;
using common::kMsgNo;
using common::kMsgYes;
using common::kMsgYesNoCancel;
using common::SetCommandEnabled;

namespace {

const QString kDataFileFilter = QStringLiteral("仮設立坑図ﾃﾞｰﾀﾌｧｲﾙ(*.ksd)|*.ksd");
const QString kSaveFileFilter = QStringLiteral("仮設立坑図ﾃﾞｰﾀﾌｧｲﾙ (*.ksd)|*.ksd");
const common::MainPlacement kMainPlacementDefault{QRect(500, 10, 11000, 8400), 0};

}  // namespace

// Members are initialised in the order of the header, not of this list. drawingMode_ is given
// plotMode_, and files_ is given mruList_ and saveCancelled_, so those must stay declared before
// the objects that receive them. The lambda reads services_ when it is called, not now.
frmMain::frmMain(ProgramEnvironment& environment, Project& project, platform::AppSettings& settings,
                 platform::PrivateTempFolder& tempFolder, ShellServices services, QWidget* parent)
    : common::MdiMainWindow(PelmarinCommandTable(), services.dialogs, parent), env_(environment), project_(project),
      settings_(settings), tempFolder_(tempFolder), services_(services), printers_(services.printers),
      drawingMode_(*this, plotMode_, services.drawing, [this] { services_.drawing->Open(*this); })
{
    SetFileCommands(files_);
    ConnectCommands();
}

// The child windows go here, while project_, services_ and the other members still exist. Left to
// the base class destructor, they would be destroyed after those members were gone.
frmMain::~frmMain()
{
    DeleteChildWindows();
}

void frmMain::ConnectCommands()
{
    ConnectShellCommands(kProgram, settings_);
    // Services can be absent, as the constructor's default is an empty ShellServices, so the
    // handler tests for one when the command is triggered.
    On(QStringLiteral("mnuFileImport"), [this] {
        if (services_.import)
            services_.import->Import(*this);
    });
    drawingMode_.ConnectCommands();
    On(QStringLiteral("mnuFilePrint"), [this] {
        if (DrawingWindowActive())
            services_.drawing->PrintDrawing();
    });

    // Each entry pairs a menu item with the form key and the tab it opens; -1 marks a form for
    // which no tab is named.
    const std::pair<const char*, std::pair<const QString*, int>> dataItems[] = {
        {"mnuDataShoki", {&kShokiTag, -1}},     {"mnuDataHeiHari", {&kHeiHariTag, -1}},
        {"mnuDataDanHari", {&kDanHariTag, -1}}, {"mnuDataHiuchiSize", {&kHiuchiTag, 0}},
        {"mnuDataHiuchiUmu", {&kHiuchiTag, 1}}, {"mnuDataBuzaiYamadome", {&kBuzaiTag, 0}},
        {"mnuDataBuzaiShiho", {&kBuzaiTag, 1}}, {"mnuDataFukkoHaichi", {&kFukkoTag, 0}},
        {"mnuDataFukkoShiho", {&kFukkoTag, 1}},
    };
    for (const auto& [item, target] : dataItems) {
        // Key and tab are captured by value because the table is local and is gone by the time a
        // menu item is used.
        const QString key = *target.first;
        // A tab of -1 becomes 0, so mnuDataShoki opens its form with tab 0, while
        // mnuDataBuzaiShiho passes 1.
        const int tab = target.second < 0 ? 0 : target.second;
        On(QString::fromLatin1(item), [this, key, tab] { OpenInputForm(key, tab); });
    }

    On(QStringLiteral("mnuToolPlot"), [this] { mnuToolPlot_Click(); });
    On(QStringLiteral("mnuToolOption"), [this] { mnuToolOption_Click(); });

    On(QStringLiteral("mnuHelpImportInfo"), [this] { ShowImportInfo(); });

    ConnectToolbarTwins({
        {"New", "mnuFileNew"},
        {"Open", "mnuFileOpen"},
        {"Save", "mnuFileSave"},
        {"AllClose", "mnuWindowAllClose"},
    });
    // Print is wired apart from the other toolbar buttons because its condition differs from the
    // menu item's: the button asks for drawing mode, the menu item for an active drawing window.
    if (QAction* print = MainButton(QStringLiteral("Print")))
        connect(print, &QAction::triggered, this, [this] {
            if (plotMode_ && services_.drawing)
                services_.drawing->PrintDrawing();
        });
}

void frmMain::InputButtonClicked(const QString& key)
{
    // A key outside this list falls back to the kShokiTag form. The buttons pass -1 as the tab,
    // where the menu items pass a tab number.
    if (key == kHeiHariTag || key == kDanHariTag || key == kHiuchiTag || key == kBuzaiTag || key == kFukkoTag)
        OpenInputForm(key, -1);
    else
        OpenInputForm(kShokiTag, -1);
}

// ---- start and exit -----------------------------------------------------------------------------------------

void frmMain::Form_Load(const QString& commandLine)
{
    // Must run before the rest of the load: the loop below reads mruList_, and opening the command
    // line file can add to it.
    RestoreShell(settings_, kMainPlacementDefault, mruList_, files_.DefaultPath());
    if (QAction* grid = Menu(QStringLiteral("mnuViewGrid")))
        grid->setChecked(
            common::IsGridModeOn(common::GetAppSetting(settings_, QStringLiteral("GridMode"), QStringLiteral("True"))));
    // Cleared before the command line file is opened, so flags found set later stem from work done
    // after the start.
    project_.ClearModifiedFlags();
    // Keys of the files most likely opened next are derived while the window waits for the user.
    platform::Database::PrepareKey(NewFileTemplate(env_.TemplatePath()), env_.dataFilePassword);
    for (const QString& recent : mruList_)
        platform::Database::PrepareKey(recent, env_.dataFilePassword);
    OpenCommandLineFile(commandLine);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The question whether to close comes first. A refused close returns with drawing mode, the
    // input windows and the stored settings untouched.
    if (RefuseClose(event))
        return;
    drawingMode_.Leave();
    CloseAllInputWindow(false);
    SavePlacement(settings_);
    common::SaveRecentFiles(settings_, mruList_);
    event->accept();
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    common::MdiMainWindow::resizeEvent(event);
    // Minimising also sends a resize; it is ignored here so that drawing mode survives until the
    // window is restored.
    if (!plotMode_ || isMinimized())
        return;
    const QSize client = MdiArea()->size();
    // The limits are in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so an area 100
    // pixels high gives 1500 and is refitted, while one of 99 gives 1485 and ends drawing mode.
    if (platform::PixelsToTwips(client.height()) < 1500 || platform::PixelsToTwips(client.width()) < 1500)
        drawingMode_.Leave();
    else
        drawingMode_.FitToClient();
}

// ---- data-file commands ---------------------------------------------------------------------------------------

void frmMain::SetCaption()
{
    ShowFileCaption(project_.DataFilePath());
}

QString frmMain::DataFilePath() const
{
    return project_.DataFilePath();
}

bool frmMain::IsUntitled() const
{
    return project_.IsNewFile();
}

bool frmMain::NeedsSave() const
{
    return project_.IsDataModified();
}

common::BlankTemplate frmMain::BlankDataFile() const
{
    // The template is looked up on each call, so defaults saved from the options dialog during
    // this run serve the next new file.
    return {NewFileTemplate(env_.TemplatePath()), env_.programFolder, QStringLiteral("BLANK.ksdb"),
            QStringLiteral("BLANK.ksdb")};
}

QString frmMain::CreateNewDataFile(const QString& blank, QString&)
{
    return project_.CreateNewDataFile(blank);
}

void frmMain::NewFileOpened()
{
    OpenInputForm(kShokiTag, 0);
}

platform::FileDialogRequest frmMain::OpenFileRequest()
{
    platform::FileDialogRequest request;
    request.filter = kDataFileFilter;
    request.flags = 4;
    request.defaultExt = kDataFileExtension;
    request.initDir = env_.programFolder;
    request.picked = [this](const QString& picked) { platform::Database::PrepareKey(picked, env_.dataFilePassword); };
    return request;
}

bool frmMain::OpenDataFile(const QString& path, bool asNew)
{
    // Windows close before the project is touched, since the input forms work on the data about to
    // be replaced. A refusal there leaves the current file open.
    if (!CloseWindowsBeforeOpen())
        return false;
    QStringList notes;
    try {
        notes = project_.OpenDataFile(path, asNew);
    } catch (const platform::VbError& e) {
        // The project's error ends the open here, before the export paths, caption and command
        // states below are changed.
        Dialogs().MsgBox(common::OpenFailureMessage(path, e.number(), kDataFileKind, e.description()), kMsgCritical,
                         ProgramTitle(), this);
        return false;
    }
    lastDxfExportPath_.clear();
    lastZepExportPath_.clear();
    EnablePrintCommands(false);
    SetCaption();
    SetCommandEnabled(MainButton(QStringLiteral("AllClose")), true);
    SetCommandEnabled(Menu(QStringLiteral("mnuWindowAllClose")), true);
    for (const char* key : {"Save", "Plot"})
        SetCommandEnabled(MainButton(QString::fromLatin1(key)), true);
    for (const char* item : {"mnuFileSave", "mnuFileSaveAs", "mnuFileImport", "mnuToolPlot", "mnuDataShoki"})
        SetCommandEnabled(Menu(QString::fromLatin1(item)), true);
    SetCommandEnabled(MainButton(QStringLiteral("Print")), false);
    // The order matters. EnableDataMenus switches the whole group on for an open project, and
    // InputToolbarButtonEnabled then switches off what the shape or stage count rules out;
    // swapped, the ruled-out commands would come back on.
    EnableDataMenus();
    InputToolbarButtonEnabled();
    // A new file has no name chosen by the user yet, so it enters the recent list only through
    // SaveDataFileAs.
    if (!project_.IsNewFile())
        files_.AddRecentFile(path);
    // LastInputData is the key that RememberLastInputForm put in the control record, so the form
    // to reopen belongs to the project and not to the window.
    ShowNotesAndReopen(notes, project_.records.control.LastInputData, kShokiTag);
    return true;
}

bool frmMain::SaveDataFile()
{
    // A VbError becomes a message and a false result; other exceptions pass through to the caller.
    try {
        project_.Save();
    } catch (const platform::VbError& e) {
        Dialogs().MsgBox(QStringLiteral("保存できませんでした。|") + e.description(), kMsgCritical, ProgramTitle(),
                         this);
        return false;
    }
    return true;
}

common::SaveAsRequest frmMain::SaveAsNaming() const
{
    return {.filter = kSaveFileFilter,
            .extension = kDataFileExtension,
            .projectTitle = project_.values.ProjectTitle.trimmed()};
}

bool frmMain::SaveDataFileAs(const QString& name)
{
    // Read before SaveAs, because giving the file a name can change the answer.
    const bool wasNew = project_.IsNewFile();
    try {
        project_.SaveAs(name);
    } catch (const platform::VbError& e) {
        // Both number and text must match for the message to stand alone. Another error 75 still
        // gets the "could not save" line in front.
        Dialogs().MsgBox(e.number() == 75 && e.description() == kSaveOverWorkCopyMessage
                             ? e.description()
                             : QStringLiteral("保存できませんでした。|") + e.description(),
                         kMsgCritical, ProgramTitle(), this);
        return false;
    }
    SetCaption();
    files_.AddRecentFile(name);
    if (!wasNew)
        InputToolbarButtonEnabled();
    return true;
}

// ---- input forms and menus ------------------------------------------------------------------------------------

void frmMain::OpenInputForm(const QString& key, int tab)
{
    // Drawing sub-modes end even when no form opens, which happens without a forms service or an
    // open project.
    EndDrawingSubModes();
    if (services_.forms && project_.IsOpen())
        services_.forms->Open(*this, key, tab);
}

void frmMain::RememberLastInputForm(const QString& key)
{
    // Kept twice: the member serves LastPusFocusForm, the record serves the reopening in
    // OpenDataFile.
    mstrLastPusFocusForm = key;
    project_.records.control.LastInputData = key;
}

void frmMain::EnableDataMenus()
{
    const bool open = project_.IsOpen();
    // mnuDataShoki is not in this list; OpenDataFile enables it itself.
    for (const char* item :
         {"mnuDataHeiHari", "mnuDataDanHari", "mnuDataHiuchi", "mnuDataHiuchiSize", "mnuDataHiuchiUmu", "mnuDataBuzai",
          "mnuDataBuzaiYamadome", "mnuDataBuzaiShiho", "mnuDataFukko", "mnuDataFukkoHaichi", "mnuDataFukkoShiho"})
        SetCommandEnabled(Menu(QString::fromLatin1(item)), open);
    for (const QString& key : {kHeiHariTag, kDanHariTag, kHiuchiTag, kBuzaiTag, kFukkoTag})
        SetCommandEnabled(InputButton(key), open);
}

void frmMain::DataMemuEnabled()
{
    // With kShapeContinuous the mnuDataHiuchiUmu and mnuDataFukko items go off; with a StageCount
    // of 0 mnuDataHiuchi goes off, whatever the shape.
    const bool deck = project_.values.ShapeType != kShapeContinuous;
    SetCommandEnabled(Menu(QStringLiteral("mnuDataHiuchiUmu")), deck);
    SetCommandEnabled(Menu(QStringLiteral("mnuDataFukko")), deck);
    SetCommandEnabled(Menu(QStringLiteral("mnuDataHiuchi")), project_.values.StageCount > 0);
}

void frmMain::InputToolbarButtonEnabled()
{
    DataMemuEnabled();
    const bool deck = project_.values.ShapeType != kShapeContinuous;
    // More than a change of button states: a form that no longer applies to the record is unloaded
    // too, so it cannot stay open behind a disabled command.
    if (!deck)
        if (common::InputFormBase* form = FindInputForm(kFukkoTag))
            UnloadInputForm(form);
    SetCommandEnabled(InputButton(kFukkoTag), deck);
    // This and the last line repeat conditions of DataMemuEnabled; a change to either rule has to
    // be made in both methods.
    SetCommandEnabled(Menu(QStringLiteral("mnuDataFukko")), deck);
    const bool stages = project_.values.StageCount > 0;
    if (!stages)
        if (common::InputFormBase* form = FindInputForm(kHiuchiTag))
            UnloadInputForm(form);
    SetCommandEnabled(InputButton(kHiuchiTag), stages);
    SetCommandEnabled(Menu(QStringLiteral("mnuDataHiuchi")), stages);
}

void frmMain::InputFormClosed(common::InputFormBase*, bool changed)
{
    // A drawing on screen was made from the earlier input, so a changed form ends drawing mode.
    if (changed)
        drawingMode_.Leave();
}

// ---- drawing mode ---------------------------------------------------------------------------------------------

bool frmMain::PrepareDrawing()
{
    // Yes is the starting value, so with nothing pending the loop below still runs. Answering No
    // skips it, and the check then works on the records without the pending edits.
    int answer = kMsgYes;
    if (IsAnyFormPendingUpdate()) {
        answer = Dialogs().MsgBox(QStringLiteral("データは変更されています。 ||データを更新しますか？"),
                                  kMsgYesNoCancel + kMsgExclamation, ProgramTitle(), this);
        if (answer == kMsgCancel)
            return false;
    }
    // Form_QueryUnload has its result ignored; a failed update is noticed through this flag, so an
    // old value must be cleared first.
    SetErrorShown(false);
    if (answer == kMsgYes)
        for (common::InputFormBase* form : InputForms()) {
            if (form->cmdUpdate() && form->cmdUpdate()->isEnabled())
                form->Form_QueryUnload(common::kUnloadApply);
            // Stops at the first form that showed an error, leaving later forms unapplied.
            if (ErrorShown())
                return false;
        }
    CheckCatalogue catalogue;
    try {
        catalogue = CheckCatalogue::Read(env_.tables);
    } catch (const platform::VbError& e) {
        Dialogs().MsgBox(e.description(), kMsgCritical, ProgramTitle(), this);
        return false;
    }
    const CheckContext context{project_.records.data, project_.values, env_.ranges, catalogue};
    const CheckFailure failure = CheckBeforeDrawing(context, project_.records.options);
    // Item 0 means that the check found nothing. The sheet pile warning is advice only, and
    // drawing goes ahead after it.
    if (failure.item == 0) {
        const QString warning = SheetPileFitWarning(context);
        if (!warning.isEmpty())
            Dialogs().MsgBox(warning, kMsgExclamation, ProgramTitle(), this);
        return true;
    }
    if (failure.area == CheckArea::Options) {
        // Shown without blocking, so the dialog must outlive this method: it is created on the
        // heap and deletes itself on closing. mnuToolOption_Click can use a local object because
        // exec waits.
        auto* options = new frmOptions(*this, this);
        options->setAttribute(Qt::WA_DeleteOnClose);
        options->show();
        // Lets the new window handle its pending events, such as its first paint, before the
        // update is triggered in it.
        QApplication::processEvents();
        options->cmdUpdate_Click();
        return false;
    }
    // Indexed by the numeric value of CheckArea, so the order must follow that enum. Options has
    // to be handled above, as there is no key for it here.
    static const QString kKeys[] = {kShokiTag, kHeiHariTag, kDanHariTag, kHiuchiTag, kBuzaiTag, kFukkoTag};
    if (services_.forms && services_.forms->Open(*this, kKeys[int(failure.area)], -1)) {
        QApplication::processEvents();
        services_.forms->ShowCheckFailure(*this, failure);
    }
    return false;
}

void frmMain::mnuToolPlot_Click()
{
    // PrepareDrawing is passed as a callback whose result tells the shell whether the data is
    // ready; the shell's own bool argument is not used.
    drawingMode_.Toggle(project_.IsOpen(), [this](bool) { return PrepareDrawing(); });
}

// ---- options and help -----------------------------------------------------------------------------------------

void frmMain::mnuToolOption_Click()
{
    EndDrawingSubModes();
    frmOptions options(*this, this);
    options.exec();
}

void frmMain::OptionsClosed(bool optionsChanged)
{
    // Called from frmOptions::Closed. Drawing mode ends only if the drawing options changed, while
    // the status text is cleared either way.
    if (optionsChanged)
        drawingMode_.Leave();
    SetStatusText(QString());
}

void frmMain::ShowImportInfo()
{
    if (project_.records.control.InportDate.isValid() && services_.import) {
        services_.import->ShowImportInfo(*this);
        return;
    }
    QThread::msleep(500);
    Dialogs().MsgBox(QStringLiteral("山留計算のインポート情報はありません。"), kMsgInformation,
                     QStringLiteral("ｲﾝﾎﾟｰﾄ情報"), this);
}

}  // namespace pelmarin
