/*
 * Builds the options dialog, fills its controls and carries their values back. Two stores are
 * involved: folders and grid go to the user's settings, the drawing options to the project's
 * record. Both are gathered by CollectValues, which writes the user's settings as it runs, so even
 * a check stores them. OK checks first and then stores, and setting the defaults applies the
 * dialog and then copies the project's options into the user's blank template.
 */
#include "pelmarin/app/frm_options.h"

#include "common/core/shell_settings.h"
#include "common/core/user_template.h"
#include "common/ui/dialog_checks.h"
#include "common/ui/folder_boxes.h"
#include "common/ui/options_dialog.h"
#include "common/ui/user_dialogs.h"
#include "drawing/ui/drawing_options_page.h"
#include "drawing/ui/grid_settings_frame.h"
#include "pelmarin/app/frm_main.h"
#include "pelmarin/data/option_settings.h"
#include "pelmarin/data/program_values.h"
#include "pelmarin/data/project.h"
#include "platform/settings/app_settings.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/file_dialogs.h"
#include "platform/widgets/number_box.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace pelmarin {

// The one place that forms this path, so the template written by cmdSetDefault_Click is the one
// NewFileTemplate looks for.
QString UserTemplatePath()
{
    return common::UserTemplatePath(kProgram.name, kBlankTemplateFileName);
}

QString NewFileTemplate(const QString& programTemplate)
{
    return common::NewFileTemplate(UserTemplatePath(), programTemplate);
}

frmOptions::frmOptions(frmMain& main, QWidget* parent)
    : drawing::DrawingOptionsDialog(main.CurrentProject().flags[kAreaOptions], main, parent), main_(main)
{
    common::OptionButtonRoles buttons;
    buttons.setDefaultCaption = QStringLiteral("現在の設定を既定値とする(&S)");
    buttons.okCaption = QStringLiteral("OK");
    BuildDialog({{QStringLiteral(" 全般 "), BuildGeneralPage()}, {QStringLiteral("作図"), BuildDrawingPage()}},
                buttons);
    // Comes after BuildDialog because it fills controls that the two page builders create.
    LoadValues();
}

frmOptions::~frmOptions() = default;

QWidget* frmOptions::BuildGeneralPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("picOptions_0"));
    auto* grid = new QGridLayout(page);
    // Each entry gives the settings key, the caption and the object name of one folder box.
    AddFolderAndGridBoxes(page, *grid,
                          {{"DefaultPath", "標準データ用フォルダ名(&F)", "txtFolder_0"},
                           {"DefaultDovrPath", "標準 山留計算データ用フォルダ名(&Y)", "txtFolder_1"},
                           {"DefaultZEPPath", "標準 ゼプ互換ファイル出力先フォルダ名(&J)", "txtFolder_2"},
                           {"DefaultDXFPath", "標準 DXFファイル出力先フォルダ名(&D)", "txtFolder_3"}},
                          main_.Environment().programFolder, 8);
    // The target arrays hold four entries and std::copy does not check their size, so adding a
    // folder above means enlarging txtFolders and cmdRefer as well.
    std::copy(folders_->Boxes().begin(), folders_->Boxes().end(), txtFolders.begin());
    std::copy(folders_->ReferButtons().begin(), folders_->ReferButtons().end(), cmdRefer.begin());
    connect(folders_, &common::FolderBoxes::Changed, this, &frmOptions::ChangedSetting);
    // The stretch row takes the spare height and keeps the boxes together at the top.
    grid->setRowStretch(9, 1);
    connect(gridFrame_, &drawing::GridSettingsFrame::Changed, this, &frmOptions::ChangedSetting);
    return page;
}

QWidget* frmOptions::BuildDrawingPage()
{
    drawingPage = new drawing::DrawingOptionsPage({QStringLiteral("縮尺   １：")});
    // The error tip goes only when the page reports an edit; the options count as changed in both
    // cases.
    connect(drawingPage, &drawing::DrawingOptionsPage::Changed, this, [this](bool edited) {
        if (edited)
            errorTip->HideTip();
        SetOptionsChanged();
    });
    // ChoiceGroup gets a bare pointer to optColor, so the number of captions must match its two
    // slots.
    drawingPage->AddRow(
        drawingPage->ChoiceGroup(QStringLiteral("印刷色"),
                                 {QStringLiteral("カラーを使用する"), QStringLiteral("カラーを使用しない")},
                                 QStringLiteral("optColor"), optColor.data()),
        drawingPage->sunpoGroup);
    drawingPage->AddRow(drawingPage->textHeightGroup);
    chkYaitaNoCut = new QCheckBox(QStringLiteral("根入部矢板の全長を描画する"), drawingPage);
    chkYaitaNoCut->setObjectName(QStringLiteral("chkYaitaNoCut"));
    drawingPage->AddRow(chkYaitaNoCut);
    connect(chkYaitaNoCut, &QCheckBox::toggled, this, &frmOptions::SetOptionsChanged);
    return drawingPage;
}

void frmOptions::LoadValues()
{
    Project& project = main_.CurrentProject();
    // Setting the controls below can fire their change signals. Between BeginLoad and EndLoad the
    // Loading test in ChangedSetting keeps those from being taken for the user's edits.
    BeginLoad();
    projectOpen_ = project.IsOpen();
    folders_->Load(main_.Settings());
    gridFrame_->Load(main_.Settings(), main_.LowColorDisplay());

    const OptionSettings& o = project.records.options;
    LoadDrawingOptions(o.drawing,
                       [this](common::PaperSizeList& papers) { main_.Environment().tables.LoadPaperSizes(papers); });
    // The choices count from 1: true selects the first button, colour, and false the second.
    drawing::Choose(optColor, o.Color ? 1 : 2);
    chkYaitaNoCut->setChecked(o.YaitaNoCut);
    drawingPage->SyncTextHeights();
    // Without a project only the user's settings can be changed.
    drawingPage->setEnabled(projectOpen_);
    cmdSetDefault->setEnabled(projectOpen_);
    EndLoad();
}

void frmOptions::ChangedSetting()
{
    if (!Loading())
        errorTip->HideTip();
    SetSettingChanged();
}

OptionSettings frmOptions::CollectValues()
{
    // Takes effect at once, even when the caller only wants to check the values.
    StoreSettings(main_.Settings());

    // Starts from a copy of the stored record, so fields without a control here keep their values.
    OptionSettings record = main_.CurrentProject().records.options;
    // Only choice 2 turns colour off; with 1, or no button chosen, Color is true.
    record.Color = drawing::ChosenIndex(optColor) != 2;
    drawingPage->Store(record.drawing);
    record.YaitaNoCut = chkYaitaNoCut->isChecked();
    // Printing is switched off because a finished drawing may not match the options just
    // collected.
    main_.EnablePrintCommands(false);
    return record;
}

bool frmOptions::CheckOptionStatus(int mode)
{
    (void)mode;
    // The check works on this copy, so a value out of range does not reach the project's record
    // from here.
    const OptionSettings checked = CollectValues();
    errorTip->HideTip();
    QString message;
    const int item = CheckOptionSettings(checked, message, true);
    // These are item numbers of CheckOptionSettings and must be kept in step with it.
    static constexpr int kDrawingItems[] = {2, 3, 4, 5, 9, 10, 11, 12};
    return ShowDrawingCheckFailure(kDrawingItems, item, 1, message, kRangeMessage);
}

void frmOptions::StoreProjectOptions()
{
    main_.CurrentProject().records.options = CollectValues();
}

void frmOptions::cmdOK_Click()
{
    // The two checks answer in opposite senses: CheckOptionFolders returns true when the folders
    // are acceptable, CheckOptionStatus when a failure was found. Either one keeps the dialog
    // open.
    if (!CheckOptionFolders() || CheckOptionStatus(2))
        return;
    StoreProjectOptions();
    accept();
}

void frmOptions::Closed(bool optionsChangedHere)
{
    main_.OptionsClosed(optionsChangedHere);
}

void frmOptions::cmdSetDefault_Click()
{
    // The callback below reads the project's record and not the controls, so the dialog's values
    // have to be applied first.
    cmdUpdate_Click();
    // The source is the template in force, the user's own if there is one, and the options are
    // written to the staging file that WriteUserTemplate hands to the callback.
    const common::TemplateWrite written = common::WriteUserTemplate(
        NewFileTemplate(main_.Environment().TemplatePath()), UserTemplatePath(), [this](const QString& staging) {
            WriteOptionSettings(staging, main_.Environment().dataFilePassword, nullptr,
                                main_.CurrentProject().records.options);
        });
    if (written != common::TemplateWrite::Written)
        main_.Dialogs().MsgBox(QStringLiteral("環境が壊れています。実行できません。"), common::kMsgCritical,
                               kProgram.name, this);
}

}  // namespace pelmarin
