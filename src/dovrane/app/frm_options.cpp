/*
 * Shows the options dialog, moves the option values between its three tabs and two stores, and
 * decides when results become outdated. Load fills the controls from the user's application
 * settings and from the open project's options; Store writes both back, the project part only
 * while a data file is open. Edits of the project options raise the project's change flag at once
 * and enable the Apply button, whose state Store later reads to decide whether the calculated
 * results must go. OK and the set-default command both pass through the Apply step first, so a
 * refused input stops them too. A loading flag keeps the filling of controls from counting as an
 * edit.
 */
#include "dovrane/app/frm_options.h"

#include "common/core/conversion_factor.h"
#include "common/core/shell_settings.h"
#include "common/ui/input_form.h"
#include "common/ui/dialog_checks.h"
#include "common/ui/input_helpers.h"
#include "common/ui/option_buttons.h"
#include "common/ui/user_dialogs.h"
#include "dovrane/app/command_table.h"
#include "dovrane/app/frm_main.h"
#include "dovrane/app/user_template.h"
#include "dovrane/data/option_settings.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/file_dialogs.h"
#include "platform/widgets/window_services.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleValidator>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dovrane {

namespace {

// Settings store their switches as text. Load compares in upper case, so "True" and "true" count
// as set; a missing or different text counts as not set.
const QString kTrue = QStringLiteral("TRUE");

// The caption is read as UTF-8 so that Japanese text can be passed as a plain literal, while the
// object name must be Latin-1. The parent owns the box.
QCheckBox* Check(QWidget* parent, const char* name, const char* caption)
{
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

// The order matters here. The tabs come first, then the buttons, then the event filters, which
// reach only controls that exist by then, and Load last, because it switches buttons as well as
// the controls of the tabs.
frmOptions::frmOptions(frmMain& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("ｵﾌﾟｼｮﾝ"));
    tbsOptions = new QTabWidget(this);
    tbsOptions->setObjectName(QStringLiteral("tbsOptions"));
    BuildGeneralTab();
    BuildCalcTab();
    BuildMemberTab();

    ErrorTipBox = new platform::ErrorTipBox(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbsOptions);
    common::OptionButtonRoles roles;
    roles.setDefaultName = "cmdSEtDefault";
    roles.updateName = "cmdApply";
    roles.autoDefault = true;
    roles.setDefault = [this] { cmdSEtDefault_Click(); };
    roles.ok = [this] { cmdOK_Click(); };
    roles.cancel = [this] { cmdCancel_Click(); };
    roles.update = [this] { cmdApply_Click(); };
    const common::OptionButtons buttons = common::AddOptionButtons(*this, *layout, roles);
    cmdSEtDefault = buttons.setDefault;
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;
    cmdApply = buttons.update;

    // Every control clears the status text when it takes the focus; two show a hint.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
    // Load uses cmdOK, cmdCancel and cmdApply, so it cannot run before the button pointers above
    // are set.
    Load();
    platform::FixDialogSize(this);
}

// The page is made without a parent and passes to tbsOptions in addTab, which is why the tab
// widget must exist already. The handlers connected here use cmdApply, which is still unset at
// this point; they read it only when a signal arrives after the constructor has filled it in.
void frmOptions::BuildGeneralTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("picOptions(0)"));
    auto* grid = new QGridLayout(page);
    txtDefoultFolder = new QLineEdit(page);
    txtDefoultFolder->setObjectName(QStringLiteral("txtDefoultFolder"));
    cmdRefer = new QPushButton(QStringLiteral("参 照"), page);
    cmdRefer->setObjectName(QStringLiteral("cmdRefer"));
    txtDefoultPlanner = new QLineEdit(page);
    txtDefoultPlanner->setObjectName(QStringLiteral("txtDefoultPlanner"));
    chkResultSave = Check(page, "chkResultSave", "計算結果の保存を行わない");
    auto* note =
        new QLabel(QStringLiteral("（計算結果を仮設立坑図等で利用する場合には保存する必要が有ります。）"), page);
    note->setObjectName(QStringLiteral("lblResultSaveNote"));
    cmbSIConvert = new QComboBox(page);
    cmbSIConvert->setObjectName(QStringLiteral("cmbSIConvert"));
    cmbSIConvert->setEditable(true);
    cmbSIConvert->addItems({QStringLiteral("10"), QStringLiteral("9.8"), QStringLiteral("9.81"),
                            QStringLiteral("9.807"), QStringLiteral("9.80665")});
    // Five decimals are just enough for the listed 9.80665, and standard notation keeps out
    // exponents such as 1e1. A validator lets an unfinished entry such as an empty box stand, so
    // cmdApply_Click tests the text again before it is stored.
    auto* validator = new QDoubleValidator(0, 100, 5, cmbSIConvert);
    validator->setNotation(QDoubleValidator::StandardNotation);
    cmbSIConvert->setValidator(validator);
    chkBothUnit = Check(page, "chkBothUnit", "旧単位系を併記する。");
    chkSIItalicOn = Check(page, "chkSIItalicOn", "斜体で表示する");
    chkSISmallOn = Check(page, "chkSISmallOn", "フォントサイズを下げる");
    chkSaishoNeire = Check(page, "chkSaishoNeire", "最小根入れ長の値を入力可能にする");
    chkSaishoNeire->setToolTip(QStringLiteral("この項目が選択されていない場合は標準値で計算されます。"));
    chkNenchakuRound = Check(page, "chkNenchakuRound", "土層の粘着力を小数点以下1桁で扱う");
    chkAutoPreview = Check(page, "chkAutoPreview", "計算結果ダイアログで停止せず、自動的に印刷プレビューを表示する");

    // The last widget of each grid row advances the counter, so a new row has to keep its row++ on
    // its last widget only. The folder line takes row 0, the conversion factor row 4, the last
    // check box row 10, and the stretch lands on row 11 below them.
    int row = 0;
    auto* folderLabel = new QLabel(QStringLiteral("標準データ用フォルダ名(&F)"), page);
    folderLabel->setBuddy(txtDefoultFolder);
    auto* plannerLabel = new QLabel(QStringLiteral("通常の設計者(&P)"), page);
    plannerLabel->setBuddy(txtDefoultPlanner);
    grid->addWidget(folderLabel, row, 0);
    grid->addWidget(txtDefoultFolder, row, 1);
    grid->addWidget(cmdRefer, row++, 2);
    grid->addWidget(plannerLabel, row, 0);
    grid->addWidget(txtDefoultPlanner, row++, 1, 1, 2);
    grid->addWidget(chkResultSave, row++, 0, 1, 3);
    grid->addWidget(note, row++, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("換算係数"), page), row, 0);
    grid->addWidget(cmbSIConvert, row++, 1);
    grid->addWidget(chkBothUnit, row++, 0, 1, 3);
    grid->addWidget(chkSIItalicOn, row++, 1, 1, 2);
    grid->addWidget(chkSISmallOn, row++, 1, 1, 2);
    for (QCheckBox* box : {chkSaishoNeire, chkNenchakuRound, chkAutoPreview})
        grid->addWidget(box, row++, 0, 1, 3);
    grid->setRowStretch(row, 1);
    tbsOptions->addTab(page, QStringLiteral(" 全般 "));

    connect(cmdRefer, &QPushButton::clicked, this, [this] {
        // An empty box starts the folder dialog in the program folder. An empty answer leaves the
        // present text as it is.
        const QString start = txtDefoultFolder->text().isEmpty() ? main_.ProgramFolder() : txtDefoultFolder->text();
        const QString chosen = main_.Dialogs().FolderDialog(this, start);
        if (!chosen.isEmpty())
            txtDefoultFolder->setText(QDir::toNativeSeparators(chosen));
    });
    // These two boxes hold settings of the user, not of the data file, so typing in them enables
    // Apply without raising the project's change flag.
    for (QLineEdit* box : {txtDefoultFolder, txtDefoultPlanner})
        connect(box, &QLineEdit::textEdited, this, [this] { cmdApply->setEnabled(true); });
    // The two style boxes only have a meaning while the old units are shown as well. The toggled
    // signal also comes when code changes the check mark, unlike clicked, which the other boxes
    // use.
    connect(chkBothUnit, &QCheckBox::toggled, this, [this](bool on) {
        chkSIItalicOn->setEnabled(on);
        chkSISmallOn->setEnabled(on);
    });
    for (QCheckBox* box : {chkBothUnit, chkSIItalicOn, chkSISmallOn, chkSaishoNeire, chkNenchakuRound})
        connect(box, &QCheckBox::clicked, this, [this] { SetOptionsChanged(); });
    connect(cmbSIConvert, &QComboBox::activated, this, [this] { SetOptionsChanged(); });
    // This signal also fires when Load sets the text of the combo box; the loading_ test in
    // SetOptionsChanged is what stops that from marking the project as changed.
    connect(cmbSIConvert, &QComboBox::editTextChanged, this, [this] { SetOptionsChanged(); });
}

void frmOptions::BuildCalcTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("picOptions(1)"));
    auto* layout = new QVBoxLayout(page);
    chkCalRound = Check(page, "chkCalRound", "表示桁数で計算を行う");
    cmbYaitaRound = new QComboBox(page);
    cmbYaitaRound->setObjectName(QStringLiteral("cmbYaitaRound"));
    // The position in this list is the value kept in YtRound: 0 is no rounding, 1 is rounding up
    // to 1 cm, and 5 is rounding up to 1 m. Reordering or inserting entries would change the
    // meaning of values already stored.
    cmbYaitaRound->addItems({QStringLiteral("丸めなし"), QStringLiteral("1cm単位で切り上げ"),
                             QStringLiteral("5cm単位で切り上げ"), QStringLiteral("10cm単位で切り上げ"),
                             QStringLiteral("50cm単位で切り上げ"), QStringLiteral("1m単位で切り上げ")});
    auto* eo = new QGroupBox(QStringLiteral("地盤の変形係数 Eoの採用方法"), page);
    auto* eoLayout = new QVBoxLayout(eo);
    const char* eoCaptions[] = {"矢板ﾃﾞｰﾀで入力する標準値", "仮想支持点×1/2､床付等の検討位置に当る土層ﾃﾞｰﾀ入力値",
                                "掘削底面から検討位置までの土層ﾃﾞｰﾀ入力値の加重平均値"};
    // Radio buttons with the same parent exclude each other, so each group box forms its own
    // choice. Button i stands for the stored value i + 1, which applies to optHKind below as well.
    for (int i = 0; i < 3; ++i) {
        optEoType[i] = new QRadioButton(QString::fromUtf8(eoCaptions[i]), eo);
        optEoType[i]->setObjectName(QStringLiteral("optEoType(%1)").arg(i));
        eoLayout->addWidget(optEoType[i]);
    }
    auto* hKind =
        new QGroupBox(QStringLiteral("道路協会,下水道事業団 › 断面決定用土圧 掘削深さＨによる係数の求め方"), page);
    auto* hLayout = new QVBoxLayout(hKind);
    const char* hCaptions[] = {"常に最終掘削深を使用", "計算時点の掘削深を使用"};
    for (int i = 0; i < 2; ++i) {
        optHKind[i] = new QRadioButton(QString::fromUtf8(hCaptions[i]), hKind);
        optHKind[i]->setObjectName(QStringLiteral("optHKind(%1)").arg(i));
        hLayout->addWidget(optHKind[i]);
    }
    chkBetaCalcIKind = Check(page, "chkBetaCalcIKind",
                             "自立ﾀｲﾌﾟ根入計算で杭の特性値β算出のための鋼矢板断面二次ﾓｰﾒﾝﾄに有効抵抗率を考慮する。");
    chkCalChukibo = Check(page, "chkCalChukibo", "床付け深さ３m以下でも中規模として計算する。");
    chkGesKaso = Check(page, "chkGesKaso", "仮想支持点に道路協会の最小位置を採用。");
    chkGesMinDoatsu = Check(page, "chkGesMinDoatsu", "最小土圧（0.3γh)を考慮する");
    auto* rounding = new QHBoxLayout;
    rounding->addWidget(new QLabel(QStringLiteral("矢板長決定時の矢板全長の丸め"), page));
    rounding->addWidget(cmbYaitaRound);
    layout->addWidget(chkCalRound);
    layout->addLayout(rounding);
    layout->addWidget(eo);
    layout->addWidget(hKind);
    layout->addWidget(chkBetaCalcIKind);
    layout->addWidget(new QLabel(QStringLiteral("道路協会 (支保工ﾀｲﾌﾟ)"), page));
    layout->addWidget(chkCalChukibo);
    layout->addWidget(new QLabel(QStringLiteral("下水道事業団 (支保工ﾀｲﾌﾟ)"), page));
    layout->addWidget(chkGesKaso);
    layout->addWidget(chkGesMinDoatsu);
    layout->addStretch(1);
    tbsOptions->addTab(page, QStringLiteral(" 計算 "));

    connect(chkCalRound, &QCheckBox::clicked, this, [this] {
        ErrorTipBox->HideTip();
        SetOptionsChanged();
    });
    for (QCheckBox* box : {chkBetaCalcIKind, chkCalChukibo, chkGesKaso, chkGesMinDoatsu})
        connect(box, &QCheckBox::clicked, this, [this] { SetOptionsChanged(); });
    for (QRadioButton* option : {optEoType[0], optEoType[1], optEoType[2], optHKind[0], optHKind[1]})
        connect(option, &QRadioButton::clicked, this, [this] { SetOptionsChanged(); });
    connect(cmbYaitaRound, &QComboBox::activated, this, [this] { SetOptionsChanged(); });
}

void frmOptions::BuildMemberTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("picOptions(2)"));
    auto* layout = new QVBoxLayout(page);
    chkLSP = Check(page, "chkLSP", "支保工タイプで軽量鋼矢板を使用する");
    chkHeniChange = Check(page, "chkHeniChange", "変位量がオーバーする場合に部材をランクアップする。");
    chkHRSendanChange =
        Check(page, "chkHRSendanChange", "腹起しのセン断応力度がオーバーする場合に部材をランクアップする。");
    txtShihoFukuBuzai = new QSpinBox(page);
    txtShihoFukuBuzai->setObjectName(QStringLiteral("txtShihoFukuBuzai"));
    // This range also limits what Load can show: a stored 12 would appear as 9 and be written back
    // as 9 by Store.
    txtShihoFukuBuzai->setRange(1, 9);
    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(QStringLiteral("支保工決定時の最大部材本数 （広幅H鋼材使用時のみ）"), page));
    count->addWidget(txtShihoFukuBuzai);
    layout->addWidget(chkLSP);
    layout->addWidget(chkHeniChange);
    layout->addWidget(chkHRSendanChange);
    layout->addLayout(count);
    layout->addStretch(1);
    tbsOptions->addTab(page, QStringLiteral(" 部材 "));
    for (QCheckBox* box : {chkLSP, chkHeniChange})
        connect(box, &QCheckBox::clicked, this, [this] { SetOptionsChanged(); });
}

// Fills every tab and takes the copies that later steps compare against. Apply is switched off
// only at the end, since the controls filled before may have been set in any state.
void frmOptions::Load()
{
    loading_ = true;
    const platform::AppSettings& settings = main_.Settings();
    txtDefoultFolder->setText(common::GetAppSetting(settings, QStringLiteral("DefaultPath"), QString()));
    txtDefoultPlanner->setText(common::GetAppSetting(settings, QStringLiteral("DefaultPlanner"), QString()));
    // Mind the sense of this key: the caption of the box says that results are not saved, so TRUE
    // under ResultSave means that saving is turned off.
    chkResultSave->setChecked(common::GetAppSetting(settings, QStringLiteral("ResultSave"), QString()).toUpper() ==
                              kTrue);
    chkAutoPreview->setChecked(
        common::GetAppSetting(settings, QStringLiteral("AutoPreview"), QStringLiteral("FALSE")).toUpper() == kTrue);

    Project& project = main_.CurrentProject();
    const OptionSettings& o = project.options;
    // A factor of 0 is shown as an empty box. Other values get up to ten significant digits
    // without trailing zeros, so 9.80665 appears in full and 10 appears as "10".
    cmbSIConvert->setEditText(o.SICnvrt == 0 ? QString() : QString::number(o.SICnvrt, 'g', 10));
    chkBothUnit->setChecked(o.BothUnit);
    chkSIItalicOn->setChecked(o.SIItalicOn);
    chkSISmallOn->setChecked(o.SISmallOn);
    // Set directly because toggled is not sent when the check mark stays the same. For a file with
    // BothUnit off, the new box is already unchecked, and without these lines the style boxes
    // would stay enabled.
    chkSIItalicOn->setEnabled(o.BothUnit);
    chkSISmallOn->setEnabled(o.BothUnit);
    chkSaishoNeire->setChecked(o.NirInp);
    chkNenchakuRound->setChecked(o.NnckRnd);
    chkCalRound->setChecked(o.CalRound);
    // A value outside 0 to 5 falls back to the first entry, no rounding.
    cmbYaitaRound->setCurrentIndex(o.YtRound >= 0 && o.YtRound <= 5 ? o.YtRound : 0);
    // Stored values start at 1 and the array at 0. The clamp keeps a bad value inside the array: 2
    // selects button 1, 0 gives -1 and selects button 0, and 7 gives 6 and selects button 2.
    optEoType[std::clamp(o.EoType - 1, 0, 2)]->setChecked(true);
    optHKind[std::clamp(o.CalHKind - 1, 0, 1)]->setChecked(true);
    chkBetaCalcIKind->setChecked(o.BetaIKd);
    chkCalChukibo->setChecked(o.CalChukibo);
    chkGesKaso->setChecked(o.GesKaso);
    chkGesMinDoatsu->setChecked(o.GesMinPa);
    chkLSP->setChecked(o.LspOk);
    chkHeniChange->setChecked(o.HeniChng);
    chkHRSendanChange->setChecked(o.HRSndnChng);
    // Zero or a negative count is taken as not set and shown as 3.
    txtShihoFukuBuzai->setValue(o.MaxNH > 0 ? o.MaxNH : 3);
    // These copies hold the state the open input windows already know. Store compares with them to
    // tell a window only about a real change.
    nirInp_ = o.NirInp;
    nnckRnd_ = o.NnckRnd;
    lspOk_ = o.LspOk;
    calChukibo_ = o.CalChukibo;
    // Remembered so that Cancel can tell a flag raised in this dialog from one that was already up
    // when it opened.
    optionsModifiedAtOpen_ = project.flags[kAreaOptions];

    // Without a data file only the user's own settings can be changed.
    if (!project.IsOpen()) {
        const QList<QWidget*> keep = {tbsOptions, txtDefoultFolder, txtDefoultPlanner,
                                      cmdRefer,   chkResultSave,    chkAutoPreview,
                                      cmdOK,      cmdCancel,        cmdApply};
        // The set-default button is among those switched off, so the template cannot be written
        // from the options of a project that is not open. A new control of one of these types must
        // be added to the keep list if it belongs to the user's settings.
        QList<QWidget*> off;
        for (QWidget* w : findChildren<QWidget*>())
            if ((qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QRadioButton*>(w) ||
                 qobject_cast<QSpinBox*>(w) || qobject_cast<QPushButton*>(w)) &&
                !keep.contains(w))
                off << w;
        common::SetControlsEnabled(false, off);
    }
    cmdApply->setEnabled(false);
    tbsOptions->setCurrentIndex(0);
    loading_ = false;
}

// Raises the change flag as soon as the user edits, before anything is stored; cmdCancel_Click
// depends on this when it takes the flag back.
void frmOptions::SetOptionsChanged()
{
    if (loading_)
        return;
    main_.CurrentProject().flags[kAreaOptions] = true;
    cmdApply->setEnabled(true);
}

// Sees the events of each focusable control before the control does. Focus events are only
// observed and passed on; Enter is the one key that is consumed.
bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == chkGesKaso)
            main_.SetStatusText(
                QStringLiteral("下水道事業団では仮想支持点の最小位置が既定されていませんが、道路協会に準じたいときにチ"
                               "ェックします。但し、小規模土留の区分はありません。"));
        else if (watched == chkHeniChange)
            main_.SetStatusText(
                QStringLiteral("支保工タイプでは鋼矢板の変位、自立タイプでは鋼矢板、親杭の変位が対象となります。"));
        else
            main_.SetStatusText(QString());
        // Queued so that the text is selected after the box has handled the focus event itself,
        // which could otherwise set the selection or cursor again.
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter moves to the next control as Tab would. Returning true keeps the key from QDialog,
        // where it would press the default button and could close the dialog in the middle of an
        // entry. Push buttons are left out so that Enter still works on them.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !qobject_cast<QPushButton*>(watched)) {
            common::MoveFocusNext(this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Checks everything first and stores afterwards, so a refusal leaves both settings and project
// options untouched. Returns false on a refusal, which the OK and set-default commands use to
// stop.
bool frmOptions::cmdApply_Click()
{
    // The function passed along brings the first tab to the front, because the folder box is on
    // that page and may be hidden behind another one.
    if (!common::CheckFolderBoxes(main_.Dialogs(), this, {txtDefoultFolder},
                                  [this] { tbsOptions->setCurrentIndex(0); }))
        return false;
    ErrorTipBox->HideTip();
    // Without a data file the factor box is disabled and Store does not read it, so its text is
    // not tested.
    if (main_.CurrentProject().IsOpen()) {
        const QString refusal = common::ConversionFactorTextRefusal(cmbSIConvert->currentText());
        if (!refusal.isEmpty()) {
            tbsOptions->setCurrentIndex(0);
            ErrorTipBox->DispErrorTipBox(refusal, cmbSIConvert);
            cmbSIConvert->setFocus();
            return false;
        }
    }
    // Store has to run before the button is disabled, because it reads the button's state to learn
    // whether something was changed. With the two lines swapped, old results would never be
    // cleared.
    Store();
    cmdApply->setEnabled(false);
    return true;
}

// Writes the user's settings first, which need no data file, then the project options in memory,
// and finally the options in the project's database.
void frmOptions::Store()
{
    platform::AppSettings& settings = main_.Settings();
    common::SaveAppSetting(settings, QStringLiteral("DefaultPath"), txtDefoultFolder->text().trimmed());
    common::SaveAppSetting(settings, QStringLiteral("DefaultPlanner"), txtDefoultPlanner->text().trimmed());
    common::SaveAppSetting(settings, QStringLiteral("ResultSave"),
                           chkResultSave->isChecked() ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    common::SaveAppSetting(settings, QStringLiteral("AutoPreview"),
                           chkAutoPreview->isChecked() ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));

    Project& project = main_.CurrentProject();
    if (!project.IsOpen())
        return;
    const bool changed = cmdApply->isEnabled();
    OptionSettings& o = project.options;
    o.BothUnit = chkBothUnit->isChecked();
    o.SICnvrt = cmbSIConvert->currentText().toDouble();
    o.SIItalicOn = chkSIItalicOn->isChecked();
    o.SISmallOn = chkSISmallOn->isChecked();
    o.YtRound = static_cast<std::int16_t>(cmbYaitaRound->currentIndex());
    main_.SetUnitMenuToolbar();
    o.CalRound = chkCalRound->isChecked();

    // The open windows that depend on an option follow its change once.
    const auto follow = [this](bool now, bool& remembered, const QString& tag, const char* option) {
        if (now == remembered)
            return;
        remembered = now;
        if (common::InputFormBase* form = main_.FindInputForm(tag))
            form->ApplyOptionChange(QString::fromLatin1(option));
    };
    o.NirInp = chkSaishoNeire->isChecked();
    follow(o.NirInp, nirInp_, kKouzoTag, "NirInp");
    o.NnckRnd = chkNenchakuRound->isChecked();
    follow(o.NnckRnd, nnckRnd_, kDosouTag, "NnckRnd");
    o.LspOk = chkLSP->isChecked();
    follow(o.LspOk, lspOk_, kBuzaiTag, "LspOk");
    o.MaxNH = static_cast<std::int16_t>(txtShihoFukuBuzai->value());
    // Reverse of the index shift in Load: button 1 gives 2, button 2 gives 3, and otherwise the
    // value is 1.
    o.EoType = static_cast<std::int16_t>(optEoType[1]->isChecked() ? 2 : optEoType[2]->isChecked() ? 3 : 1);
    o.CalHKind = static_cast<std::int16_t>(optHKind[1]->isChecked() ? 2 : 1);
    o.CalChukibo = chkCalChukibo->isChecked();
    // The window is called in the middle of the transfer. The fields assigned below still hold
    // their former values at this moment, and the database has not been written yet.
    follow(o.CalChukibo, calChukibo_, kYaitaTag, "CalChukibo");
    o.GesKaso = chkGesKaso->isChecked();
    o.GesMinPa = chkGesMinDoatsu->isChecked();
    o.BetaIKd = chkBetaCalcIKind->isChecked();
    o.HeniChng = chkHeniChange->isChecked();
    o.HRSndnChng = chkHRSendanChange->isChecked();
    // The error is shown here because an exception must not leave a slot and pass through Qt's
    // event loop.
    try {
        WriteOptionSettings(QString(), &project.Db(), o);
    } catch (const platform::VbError& e) {
        main_.Dialogs().MsgBox(e.description(), common::kMsgCritical, kProgram.name, this);
    }
    // Results calculated with the former options no longer match, so they are removed and the
    // print commands are switched off. Pressing OK without an edit leaves the button disabled and
    // keeps the results.
    if (changed) {
        main_.EnablePrintCommands(false);
        project.ClearResultTables();
    }
}

void frmOptions::cmdOK_Click()
{
    if (cmdApply_Click())
        accept();
}

// Takes the change flag back only if it was down when the dialog opened; unsaved option changes
// from earlier must keep their mark.
void frmOptions::cmdCancel_Click()
{
    if (!optionsModifiedAtOpen_)
        main_.CurrentProject().flags[kAreaOptions] = false;
    reject();
}

// Both accept and reject end here, so a hint shown by the event filter is cleared from the main
// window whichever way the dialog closes.
void frmOptions::done(int result)
{
    main_.SetStatusText(QString());
    QDialog::done(result);
}

// The defaults of new files go into the user's own template, so that no writable program folder is needed.
void frmOptions::cmdSEtDefault_Click()
{
    // Applying first brings project.options in line with the controls, and the template is written
    // from there. The command therefore also changes the options of the open file, and a refused
    // input leaves the template as it was.
    if (!cmdApply_Click())
        return;
    switch (WriteUserTemplate(main_.ProgramFolder(), main_.CurrentProject().options)) {
    case TemplateWrite::Written: break;
    case TemplateWrite::NoSource:
        main_.Dialogs().MsgBox(QStringLiteral("環境が壊れています。実行できません。"), common::kMsgCritical,
                               kProgram.name, this);
        break;
    case TemplateWrite::Failed:
        main_.Dialogs().MsgBox(QDir::toNativeSeparators(UserTemplatePath()) + QStringLiteral("||に保存できません。"),
                               common::kMsgCritical, kProgram.name, this);
        break;
    }
}

}  // namespace dovrane
