/*
 * Builds a three-tab options dialog, fills it from the current project's options and the per-user
 * settings, and writes both back. The page builders must run before LoadValues, because loading
 * writes through the control pointers that they set. Edits are reported through SetSettingChanged
 * or SetOptionsChanged. OK first tests a filled copy of the options in CheckOptionStatus, then
 * stores into the project itself with StoreOptions. projectOpen_, taken while loading, decides
 * which controls stay usable, and setting defaults writes the project's options into the blank
 * template file.
 */
#include "halvren/app/frm_options.h"

#include "common/core/conversion_factor.h"
#include "common/ui/dialog_checks.h"
#include "common/ui/folder_boxes.h"
#include "common/ui/input_helpers.h"
#include "common/ui/options_dialog.h"
#include "common/ui/user_dialogs.h"
#include "drawing/ui/drawing_options_page.h"
#include "drawing/ui/grid_settings_frame.h"
#include "halvren/app/frm_main.h"
#include "halvren/app/shell_settings.h"
#include "halvren/data/data_file.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "halvren/data/validators.h"
#include "platform/db/database.h"
#include "platform/settings/app_settings.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/file_dialogs.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/up_down.h"
#include "platform/widgets/window_services.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace halvren {

namespace {

bool SettingIsTrue(const QString& value)
{
    // A text that reads as a non-zero number counts as True, as a Boolean conversion would.
    if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok && v != 0;
}

using drawing::Choose;
using drawing::ChosenIndex;
using drawing::NumberText;
using drawing::WholeNumber;

}  // namespace

frmOptions::frmOptions(frmMain& main, QWidget* parent)
    : drawing::DrawingOptionsDialog(main.CurrentProject().flags[kAreaOptions], main, parent), main_(main)
{
    // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
    // button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The order of this list sets the tab indexes: CheckOptionStatus selects tab 0 to reach the
    // conversion factor, so the general page has to stay first.
    BuildDialog({{QStringLiteral(" 全般 "), BuildGeneralPage()},
                 {QStringLiteral("計算"), BuildCalcPage()},
                 {QStringLiteral("作図"), BuildDrawingPage()}});
    SetEnterMovesFocus(true);
    LoadValues();
    // The size is fixed last, when the pages are built and filled.
    platform::FixDialogSize(this);
}

frmOptions::~frmOptions() = default;

QWidget* frmOptions::BuildGeneralPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("picOptions_0"));
    auto* grid = new QGridLayout(page);
    AddFolderAndGridBoxes(
        page, *grid,
        {{"DefaultPath", "標準データ用フォルダ名(&F)", "txtDefoultFolder", "cmdRefer"},
         {"DefaultZEPPath", "標準 ゼプ互換ファイル出力先フォルダ名(&J)", "txtDefoultZEPFolder", "cmdReferZEP"},
         {"DefaultDXFPath", "標準 DXFファイル出力先フォルダ名(&D)", "txtDefoultDXFFolder", "cmdReferDXF"}},
        main_.Environment().programFolder, 6);
    // The indexes follow the order of the rows passed above: 0 is the data folder, 1 the ZEP
    // folder and 2 the DXF folder. Reordering those rows means reordering these six assignments
    // too.
    txtDefoultFolder = folders_->Boxes()[0];
    txtDefoultZEPFolder = folders_->Boxes()[1];
    txtDefoultDXFFolder = folders_->Boxes()[2];
    cmdRefer = folders_->ReferButtons()[0];
    cmdReferZEP = folders_->ReferButtons()[1];
    cmdReferDXF = folders_->ReferButtons()[2];
    connect(folders_, &common::FolderBoxes::Changed, this, &frmOptions::SetSettingChanged);
    // Lets eventFilter select the whole folder text when this box gets the focus.
    txtDefoultFolder->installEventFilter(this);

    // These members are second pointers to controls of the shared grid frame, kept so that they
    // can be reached by name from the dialog.
    fraGrid = gridFrame_;
    updGridW = gridFrame_->updGridW;
    updGridH = gridFrame_->updGridH;
    connect(gridFrame_, &drawing::GridSettingsFrame::Changed, this, [this] {
        HideTips();
        SetSettingChanged();
    });

    auto* unitFrame = new QGroupBox(QStringLiteral("単位系"), page);
    auto* u = new QGridLayout(unitFrame);
    cmbSIConvert = new QComboBox(unitFrame);
    cmbSIConvert->setObjectName(QStringLiteral("cmbSIConvert"));
    // Being editable, the box accepts factors outside the list, so its text can be anything until
    // CheckOptionStatus has tested it.
    cmbSIConvert->setEditable(true);
    cmbSIConvert->addItems({QStringLiteral("10"), QStringLiteral("9.8"), QStringLiteral("9.81"),
                            QStringLiteral("9.807"), QStringLiteral("9.80665")});
    u->addWidget(new QLabel(QStringLiteral("換算係数"), unitFrame), 0, 0);
    u->addWidget(cmbSIConvert, 0, 1);
    chkBothUnit = new QCheckBox(QStringLiteral("旧単位系を併記する。"), unitFrame);
    chkItalicOn = new QCheckBox(QStringLiteral("斜体で表示する"), unitFrame);
    chkSmallOn = new QCheckBox(QStringLiteral("フォントサイズを下げる"), unitFrame);
    chkResultOff = new QCheckBox(QStringLiteral("結果一覧は併記しない"), unitFrame);
    chkBothUnit->setObjectName(QStringLiteral("chkBothUnit"));
    chkItalicOn->setObjectName(QStringLiteral("chkItalicOn"));
    chkSmallOn->setObjectName(QStringLiteral("chkSmallOn"));
    chkResultOff->setObjectName(QStringLiteral("chkResultOff"));
    u->addWidget(chkBothUnit, 1, 0, 1, 2);
    u->addWidget(chkItalicOn, 2, 1);
    u->addWidget(chkSmallOn, 3, 1);
    u->addWidget(chkResultOff, 4, 1);
    grid->addWidget(unitFrame, 7, 0, 1, 2);
    chkPlateOnly =
        new QCheckBox(QStringLiteral("補強材使用時は対比用にライナープレートのみの場合の応力を出力する"), page);
    chkPlateOnly->setObjectName(QStringLiteral("chkPlateOnly"));
    grid->addWidget(chkPlateOnly, 8, 0, 1, 2);
    grid->setRowStretch(9, 1);

    // This box needs its own handler because it also switches the three dependent boxes; the
    // others below only report the change.
    connect(chkBothUnit, &QCheckBox::toggled, this, [this] {
        EnableBothUnitBoxes();
        SetOptionsChanged();
    });
    for (QCheckBox* box : {chkItalicOn, chkSmallOn, chkResultOff, chkPlateOnly})
        connect(box, &QCheckBox::toggled, this, &frmOptions::SetOptionsChanged);
    connect(cmbSIConvert, &QComboBox::currentTextChanged, this, &frmOptions::SetOptionsChanged);
    return page;
}

QWidget* frmOptions::BuildCalcPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("picOptions_1"));
    auto* layout = new QVBoxLayout(page);
    chkCalRound = new QCheckBox(QStringLiteral("表示桁数で計算を行う"), page);
    chkTeigen = new QCheckBox(QStringLiteral("縦梁、腹起しの許容曲げ圧縮応力度に低減を考慮する"), page);
    chkAutoPreview =
        new QCheckBox(QStringLiteral("計算結果ダイアログで停止せず、自動的に印刷プレビューを表示する"), page);
    chkCalRound->setObjectName(QStringLiteral("chkCalRound"));
    chkTeigen->setObjectName(QStringLiteral("chkTeigen"));
    chkAutoPreview->setObjectName(QStringLiteral("chkAutoPreview"));
    for (QCheckBox* box : {chkCalRound, chkTeigen, chkAutoPreview}) {
        layout->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &frmOptions::SetOptionsChanged);
    }
    layout->addStretch(1);
    return page;
}

QWidget* frmOptions::BuildDrawingPage()
{
    auto* page =
        new drawing::DrawingOptionsPage({QStringLiteral("構造図   １："), QStringLiteral("ｾｸｼｮﾝ構成図  １：")});
    drawingPage = page;
    // The page reports changes with a flag: error tips go away only when edited is true, but the
    // options count as changed in both cases.
    connect(page, &drawing::DrawingOptionsPage::Changed, this, [this](bool edited) {
        if (edited)
            HideTips();
        SetOptionsChanged();
    });
    // ChoiceGroup is handed the bare start of each array, without a length, so an array needs as
    // many elements as its group has texts: two, two and, for the section layout, three.
    page->AddRow(
        page->ChoiceGroup(QStringLiteral("覆工平面の作図種別"),
                          {QStringLiteral("独立覆工平面図"), QStringLiteral("平面図の半分")},
                          QStringLiteral("optFkHeimen"), optFkHeimen.data()),
        page->ChoiceGroup(QStringLiteral("断面図ﾗｲﾅｰ線種別"), {QStringLiteral("二重線"), QStringLiteral("波線")},
                          QStringLiteral("optHalvLine"), optHalvLine.data()));
    page->AddRow(page->ChoiceGroup(QStringLiteral("セクション構成図のタイプ"),
                                   {QStringLiteral("横並び"), QStringLiteral("縦並び"), QStringLiteral("重複表示")},
                                   QStringLiteral("optSectionZu"), optSectionZu.data()),
                 page->sunpoGroup);
    page->AddRow(page->textHeightGroup);
    chkKiribariLPt5 =
        new QCheckBox(QStringLiteral("部材表の切梁長を求る際のﾌﾟﾚｰﾄ厚は、安定計算時と同じ値（5cm）を使用する。"), page);
    chkKiribariLPt5->setObjectName(QStringLiteral("chkKiribariLPt5"));
    // Lets eventFilter show a hint in the main window's status bar while this box has the focus.
    chkKiribariLPt5->installEventFilter(this);
    page->AddRow(chkKiribariLPt5);

    // The page made these controls; the dialog copies only the pointers, so both names lead to the
    // same list and scale boxes.
    lstYoshi = page->lstYoshi;
    std::copy(page->nmbScale.begin(), page->nmbScale.end(), nmbScale.begin());
    return page;
}

// Fills the controls between BeginLoad and EndLoad, since setting them fires the same change
// signals as a user's edit. Per-user settings come from AppSettings, the rest from the project's
// option record.
void frmOptions::LoadValues()
{
    Project& project = main_.CurrentProject();
    platform::AppSettings& settings = main_.Settings();
    BeginLoad();
    // A project counts as open when it has a file path. This has to be set before
    // ApplyProjectEnabled and EnableBothUnitBoxes, which both read it.
    projectOpen_ = !project.CurrentFilePath.isEmpty();

    folders_->Load(settings);
    // The default applies when the setting is absent. StoreOptions writes "True" or "False", and
    // SettingIsTrue ignores letter case, so the different spellings are equivalent.
    chkAutoPreview->setChecked(
        SettingIsTrue(GetAppSetting(settings, QStringLiteral("AutoPreview"), QStringLiteral("FALSE"))));
    gridFrame_->Load(settings, main_.LowColorDisplay());

    const OptionSettings& o = project.options;
    chkTeigen->setChecked(o.SgaDown);
    chkPlateOnly->setChecked(o.CalPltOnly);
    chkCalRound->setChecked(o.CalRound);
    chkKiribariLPt5->setChecked(o.KrLPt5);
    chkBothUnit->setChecked(o.BothUnit);
    chkItalicOn->setChecked(o.ItalicOn);
    chkSmallOn->setChecked(o.SmallOn);
    chkResultOff->setChecked(o.ResultOff);
    LoadDrawingOptions(o, [&project](PaperSizeList& papers) { project.Tables().LoadPaperSizes(papers); });
    nmbScale[1]->SetNumber(platform::CStr(o.ScaleSub));
    Choose(optFkHeimen, o.FukkoDraw);
    Choose(optHalvLine, o.PlateDrawType);
    Choose(optSectionZu, o.SectionArrange);
    // Sets the text rather than picking a list entry, so a stored factor that is not in the list,
    // such as 9.79, is still shown.
    cmbSIConvert->setEditText(NumberText(o.SICnvrt));

    // The order matters: the first call only ever disables controls, then the second sets the
    // three dependent boxes from both the check box and projectOpen_.
    ApplyProjectEnabled();
    EnableBothUnitBoxes();
    drawingPage->SyncTextHeights();
    EndLoad();
}

// Works by exclusion: every child widget is disabled unless it is kept or is a container or label.
// A control added to the dialog is therefore off without a project until it is put in the keep
// list.
void frmOptions::ApplyProjectEnabled()
{
    if (projectOpen_)
        return;
    // Without a project only the per-user settings can be changed.
    const QList<QWidget*> keep = {tbsOptions,
                                  txtDefoultFolder,
                                  txtDefoultZEPFolder,
                                  txtDefoultDXFFolder,
                                  cmdRefer,
                                  cmdReferZEP,
                                  cmdReferDXF,
                                  fraGrid,
                                  chkAutoPreview,
                                  cmdOK,
                                  cmdCancel,
                                  cmdUpdate};
    // A widget inside a kept one is kept too, so listing fraGrid is enough to cover all the
    // controls in the grid frame.
    const auto isKept = [&keep](QWidget* w) {
        for (QWidget* k : keep)
            if (w == k || k->isAncestorOf(w))
                return true;
        return false;
    };
    // Qt disables the children of a disabled widget, so the stacked widget, the pages and the
    // group boxes must be passed over; otherwise the kept controls inside them would go dead as
    // well.
    for (QWidget* w : findChildren<QWidget*>())
        if (!isKept(w) && !qobject_cast<QLabel*>(w) && !qobject_cast<QStackedWidget*>(w) &&
            w->parentWidget() != pages && !w->inherits("QGroupBox"))
            w->setEnabled(false);
}

// The three style boxes make sense only while both units are printed. With the box checked but no
// project open they stay off, which keeps ApplyProjectEnabled's result intact when this runs after
// it.
void frmOptions::EnableBothUnitBoxes()
{
    const bool on = chkBothUnit->isChecked() && projectOpen_;
    for (QCheckBox* box : {chkItalicOn, chkSmallOn, chkResultOff})
        box->setEnabled(on);
}

void frmOptions::HideTips()
{
    errorTip->HideTip();
}

// Copies the controls into record and writes the per-user settings on every call, whichever record
// is passed. It reads only the controls, so the record's other fields keep their values.
void frmOptions::StoreOptions(OptionSettings& record)
{
    platform::AppSettings& settings = main_.Settings();
    StoreSettings(settings);
    SaveAppSetting(settings, QStringLiteral("AutoPreview"),
                   chkAutoPreview->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));

    record.SgaDown = chkTeigen->isChecked();
    record.CalPltOnly = chkPlateOnly->isChecked();
    // The page stores the drawing fields it manages itself; the lines after it add the ones that
    // belong to this dialog.
    drawingPage->Store(record);
    record.ScaleSub = WholeNumber(nmbScale[1]);
    record.FukkoDraw = static_cast<std::int16_t>(ChosenIndex(optFkHeimen));
    record.PlateDrawType = static_cast<std::int16_t>(ChosenIndex(optHalvLine));
    record.SectionArrange = static_cast<std::int16_t>(ChosenIndex(optSectionZu));
    record.CalRound = chkCalRound->isChecked();
    record.KrLPt5 = chkKiribariLPt5->isChecked();
    record.BothUnit = chkBothUnit->checkState() != Qt::Unchecked;
    // Val reads the number a text begins with, so "9.8abc" would be stored as 9.8. That is why
    // CheckOptionStatus tests the raw text as well as the stored number.
    record.SICnvrt = platform::Val(cmbSIConvert->currentText().trimmed());
    record.ItalicOn = chkItalicOn->isChecked();
    record.SmallOn = chkSmallOn->isChecked();
    record.ResultOff = chkResultOff->isChecked();

    // These calls act on the main window and its current project, not on record. When record is
    // the project's own options, it has to be filled before this point for CopyOptionGlobals to
    // see the new values.
    main_.CurrentProject().CopyOptionGlobals();
    main_.SetUnitMenuToolbar();
    // Print commands go off after every store, even if no value differs.
    main_.EnablePrintCommands(false);
}

// Returns true when an error was shown and the caller must stop, false when it may go on. The
// values are tested in a copy, so the project's options record is not changed by a failed check.
bool frmOptions::CheckOptionStatus(int mode)
{
    OptionSettings checked = main_.CurrentProject().options;
    StoreOptions(checked);
    HideTips();
    // The text itself: a factor is a number, not whatever number its text begins with.
    QString message = common::ConversionFactorTextRefusal(cmbSIConvert->currentText());
    // The range check runs only when the factor's text was accepted. A refused text is treated as
    // a failure of the factor item, so both kinds of error are shown at the same box.
    const int item =
        message.isEmpty() ? CheckOptionsData(main_.Environment(), checked, message, true) : kConversionFactorItem;
    if (item == kConversionFactorItem) {
        SelectTab(0);
        // When ShowCheckErrorAt returns false the check counts as passed and the caller goes on;
        // only a true result is recorded as a shown error.
        if (!common::ShowCheckErrorAt(*errorTip, cmbSIConvert, message, kRangeMessage))
            return false;
        main_.SetErrorShown(true);
        return true;
    }
    // Item numbers of CheckOptionsData whose failures are shown on the drawing tab. A new drawing
    // check needs its number added here.
    static constexpr int kDrawingItems[] = {31, 32, 33, 34, 35, 41, 42, 43, 44};
    (void)mode;
    return ShowDrawingCheckFailure(kDrawingItems, item, 2, message, kRangeMessage);
}

void frmOptions::StoreProjectOptions()
{
    StoreOptions(main_.CurrentProject().options);
}

void frmOptions::cmdOK_Click()
{
    // Holding Shift and Ctrl skips both checks. Otherwise the folders are tested first, and the
    // option values only if the folders pass.
    const bool unchecked = main_.Dialogs().ShiftCtrlDown();
    if (!unchecked && (!CheckOptionFolders() || CheckOptionStatus(2)))
        return;
    // Needed even after a passed check, because CheckOptionStatus filled only a copy of the
    // options.
    StoreOptions(main_.CurrentProject().options);
    accept();
    // In drawing mode the plot command is run again after the options are stored, so that the
    // sheet is drawn with the new values.
    if (main_.State().drawingMode)
        main_.mnuToolPlot_Click();
}

// Redraws only if drawing mode is on and options were changed here, then clears the status text
// that the plate thickness box may have left behind.
void frmOptions::Closed(bool optionsChangedHere)
{
    if (main_.State().drawingMode && optionsChangedHere)
        main_.mnuToolPlot_Click();
    main_.SetStatusText(QString());
}

// Applies the current input through cmdUpdate_Click, then writes the project's options into the
// blank template in the program folder. A template that is missing, hidden or a folder ends the
// command with a message before anything is written to it.
void frmOptions::cmdSetDefault_Click()
{
    cmdUpdate_Click();
    const QString path = QDir(main_.Environment().programFolder).filePath(kBlankTemplateFileName);
    const QFileInfo info(path);
    if (!info.exists() || info.isDir() || info.isHidden()) {
        main_.Dialogs().MsgBox(QStringLiteral("環境が壊れています。実行できません。"), common::kMsgCritical,
                               kProgram.name, this);
        return;
    }
    // The mode bits alone: the "user" flags describe this user's access, not the file.
    const QFile::Permissions permissions =
        QFile::permissions(path) &
        (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
         QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    // A file without the owner's write bit gets it for the time of the write, and the saved
    // permissions are put back at the end. A file that was writable keeps its permissions
    // untouched.
    const bool readOnly = !(permissions & QFile::WriteOwner);
    if (readOnly)
        QFile::setPermissions(path, permissions | QFile::WriteOwner);
    setBackgroundRole(QPalette::Mid);
    // A VbError is reported and not passed on, so the background and the permissions below are
    // restored after a failed write too.
    try {
        const QString password = main_.Environment().dataFilePassword;
        platform::Database db = OpenProjectDatabase(path, password, true, false);
        // The schema is brought up to date first, so that an older template can take the options
        // written next through the same open database.
        UpgradeDataFileSchema(db);
        WriteOptionSettings(path, password, &db, main_.CurrentProject().options);
        db.Close();
    } catch (const platform::VbError& e) {
        main_.Dialogs().MsgBox(e.description(), common::kMsgCritical, kProgram.name, this);
    }
    setBackgroundRole(QPalette::Window);
    if (readOnly)
        QFile::setPermissions(path, permissions);
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the event before the line edit does, so the selection is put off until the
    // event loop runs again; made at once, it could be undone by the edit's own focus or mouse
    // handling.
    if (watched == txtDefoultFolder && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtDefoultFolder, &QLineEdit::selectAll);
    if (watched == chkKiribariLPt5) {
        if (event->type() == QEvent::FocusIn)
            main_.SetStatusText(
                QStringLiteral("通常はﾌﾟﾚｰﾄのへりあき幅から求めた値となります。"
                               "HELPの[処理と考え方]-[補足]-[支保工部材長]を参照。"));
        else if (event->type() == QEvent::FocusOut)
            main_.SetStatusText(QString());
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace halvren
