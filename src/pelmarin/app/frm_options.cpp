#include "pelmarin/app/frm_options.h"

#include "common/core/shell_settings.h"
#include "common/ui/user_dialogs.h"
#include "drawing/ui/drawing_options_page.h"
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

namespace {

const char* const kFolderSettings[4] = {"DefaultPath", "DefaultDovrPath", "DefaultZEPPath", "DefaultDXFPath"};
const char* const kFolderCaptions[4] = {"標準データ用フォルダ名(&F)", "標準 山留計算データ用フォルダ名(&Y)",
                                        "標準 ゼプ互換ファイル出力先フォルダ名(&J)",
                                        "標準 DXFファイル出力先フォルダ名(&D)"};

QString Setting(frmMain& main, const char* name, const QString& fallback)
{
    return common::GetAppSetting(main.Settings(), QString::fromLatin1(name), fallback);
}

}  // namespace

QString UserTemplatePath()
{
    return QDir(platform::AppSettings::Root()).filePath(kProgramName + QLatin1Char('/') + kBlankTemplateFileName);
}

QString NewFileTemplate(const QString& programTemplate)
{
    const QString own = UserTemplatePath();
    return QFileInfo(own).isFile() ? own : programTemplate;
}

frmOptions::frmOptions(frmMain& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("ｵﾌﾟｼｮﾝ"));
    setModal(true);
    tbsOptions = new QTabBar(this);
    tbsOptions->setObjectName(QStringLiteral("tbsOptions"));
    tbsOptions->addTab(QStringLiteral(" 全般 "));
    tbsOptions->addTab(QStringLiteral("作図"));
    pages = new QStackedWidget(this);
    pages->addWidget(BuildGeneralPage());
    pages->addWidget(BuildDrawingPage());
    connect(tbsOptions, &QTabBar::currentChanged, this, &frmOptions::SelectTab);

    cmdSetDefault = new QPushButton(QStringLiteral("現在の設定を既定値とする(&S)"), this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdUpdate = new QPushButton(QStringLiteral("更新(&U)"), this);
    const std::pair<QPushButton*, const char*> buttons[] = {
        {cmdSetDefault, "cmdSetDefault"}, {cmdOK, "cmdOK"}, {cmdCancel, "cmdCancel"}, {cmdUpdate, "cmdUpdate"}};
    for (const auto& [b, name] : buttons) {
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
    }
    connect(cmdSetDefault, &QPushButton::clicked, this, &frmOptions::cmdSetDefault_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmOptions::cmdUpdate_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbsOptions);
    layout->addWidget(pages, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(cmdSetDefault);
    row->addStretch(1);
    row->addWidget(cmdOK);
    row->addWidget(cmdCancel);
    row->addWidget(cmdUpdate);
    layout->addLayout(row);
    errorTip = new platform::ErrorTipBox(this);
    LoadValues();
}

frmOptions::~frmOptions() = default;

QWidget* frmOptions::BuildGeneralPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("picOptions_0"));
    auto* grid = new QGridLayout(page);
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromUtf8(kFolderCaptions[i]), page);
        txtFolders[size_t(i)] = new QLineEdit(page);
        txtFolders[size_t(i)]->setObjectName(QStringLiteral("txtFolder_%1").arg(i));
        label->setBuddy(txtFolders[size_t(i)]);
        cmdRefer[size_t(i)] = new QPushButton(QStringLiteral("参照(&B)"), page);
        cmdRefer[size_t(i)]->setAutoDefault(false);
        grid->addWidget(label, 2 * i, 0, 1, 2);
        grid->addWidget(txtFolders[size_t(i)], 2 * i + 1, 0);
        grid->addWidget(cmdRefer[size_t(i)], 2 * i + 1, 1);
        QLineEdit* box = txtFolders[size_t(i)];
        connect(box, &QLineEdit::textChanged, this, &frmOptions::SetSettingChanged);
        connect(cmdRefer[size_t(i)], &QPushButton::clicked, this, [this, box] {
            const QString start = box->text().isEmpty() ? main_.Environment().programFolder : box->text();
            const QString chosen = main_.Dialogs().FolderDialog(this, start);
            if (!chosen.isEmpty())
                box->setText(QDir::toNativeSeparators(chosen));
        });
    }
    auto* frame = new QGroupBox(QStringLiteral("画面作図時のグリッドの設定"), page);
    auto* g = new QGridLayout(frame);
    chkGrid = new QCheckBox(QStringLiteral("デフォルトは表示"), frame);
    chkGrid->setObjectName(QStringLiteral("chkGrid"));
    nmbGridW = drawing::AddOptionNumber(frame, QStringLiteral("nmbGridW"), QStringLiteral("1"), QStringLiteral("100"),
                                        QStringLiteral("0"), false);
    nmbGridH = drawing::AddOptionNumber(frame, QStringLiteral("nmbGridH"), QStringLiteral("1"), QStringLiteral("100"),
                                        QStringLiteral("0"), false);
    sldrGridShade = new QSlider(Qt::Horizontal, frame);
    sldrGridShade->setObjectName(QStringLiteral("sldrGridShade"));
    sldrGridShade->setRange(1, 5);
    g->addWidget(chkGrid, 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("幅(&W)"), frame), 1, 0);
    g->addWidget(nmbGridW, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("高(&H)"), frame), 1, 2);
    g->addWidget(nmbGridH, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("グリッド線の濃さ"), frame), 2, 0);
    g->addWidget(sldrGridShade, 2, 1, 1, 3);
    grid->addWidget(frame, 8, 0, 1, 2);
    grid->setRowStretch(9, 1);
    connect(chkGrid, &QCheckBox::toggled, this, [this](bool on) {
        nmbGridW->setEnabled(on);
        nmbGridH->setEnabled(on);
        SetSettingChanged();
    });
    for (platform::NumberBox* box : {nmbGridW, nmbGridH})
        connect(box, &QLineEdit::textChanged, this, &frmOptions::SetSettingChanged);
    connect(sldrGridShade, &QSlider::valueChanged, this, &frmOptions::SetSettingChanged);
    return page;
}

QWidget* frmOptions::BuildDrawingPage()
{
    drawingPage = new drawing::DrawingOptionsPage({QStringLiteral("縮尺   １：")});
    connect(drawingPage, &drawing::DrawingOptionsPage::Changed, this, [this](bool edited) {
        if (edited)
            errorTip->HideTip();
        SetOptionsChanged();
    });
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
    loading_ = true;
    modifiedAtOpen_ = project.flags[kAreaOptions];
    projectOpen_ = project.IsOpen();
    for (int i = 0; i < 4; ++i)
        txtFolders[size_t(i)]->setText(Setting(main_, kFolderSettings[i], QString()));
    chkGrid->setChecked(common::IsGridModeOn(Setting(main_, "GridMode", QStringLiteral("True"))));
    nmbGridW->SetNumber(Setting(main_, "GridW", QStringLiteral("10")));
    nmbGridH->SetNumber(Setting(main_, "GridH", QStringLiteral("10")));
    nmbGridW->setEnabled(chkGrid->isChecked());
    nmbGridH->setEnabled(chkGrid->isChecked());
    sldrGridShade->setValue(
        int(platform::Val(Setting(main_, "GridShade", common::GridShadeDefault(main_.LowColorDisplay())))));

    const OptionSettings& o = project.records.options;
    common::PaperSizeList papers;
    try {
        main_.Environment().tables.LoadPaperSizes(papers);
    } catch (const platform::VbError&) {
        papers = common::PaperSizeList();
    }
    drawingPage->Load(o.drawing, papers);
    drawing::Choose(optColor, o.Color ? 1 : 2);
    chkYaitaNoCut->setChecked(o.YaitaNoCut);
    drawingPage->SyncTextHeights();
    // Without a project only the user's settings can be changed.
    drawingPage->setEnabled(projectOpen_);
    cmdSetDefault->setEnabled(projectOpen_);
    cmdUpdate->setEnabled(false);
    loading_ = false;
    SelectTab(0);
}

void frmOptions::SelectTab(int index)
{
    if (tbsOptions->currentIndex() != index) {
        tbsOptions->setCurrentIndex(index);
        return;
    }
    pages->setCurrentIndex(index);
}

void frmOptions::SetOptionsChanged()
{
    if (loading_)
        return;
    main_.CurrentProject().flags[kAreaOptions] = true;
    changedHere_ = true;
    cmdUpdate->setEnabled(true);
}

void frmOptions::SetSettingChanged()
{
    if (!loading_) {
        errorTip->HideTip();
        cmdUpdate->setEnabled(true);
    }
}

bool frmOptions::CheckOptionFolders()
{
    for (QLineEdit* box : txtFolders) {
        const QString folder = box->text().trimmed();
        const QString problem = folder.isEmpty() ? QString() : platform::FolderAccessProblem(folder);
        if (problem.isEmpty())
            continue;
        SelectTab(0);
        main_.Dialogs().MsgBox(problem, common::kMsgCritical, QStringLiteral("ﾌｫﾙﾀﾞ ｱｸｾｽ ｴﾗｰ"), this);
        box->setFocus();
        return false;
    }
    return true;
}

OptionSettings frmOptions::CollectValues()
{
    platform::AppSettings& settings = main_.Settings();
    for (int i = 0; i < 4; ++i)
        common::SaveAppSetting(settings, QString::fromLatin1(kFolderSettings[i]),
                               txtFolders[size_t(i)]->text().trimmed());
    common::SaveAppSetting(settings, QStringLiteral("GridMode"), common::GridModeText(chkGrid->isChecked()));
    if (QAction* grid = main_.Menu(QStringLiteral("mnuViewGrid")))
        grid->setChecked(chkGrid->isChecked());
    common::SaveAppSetting(settings, QStringLiteral("GridW"), nmbGridW->text().trimmed());
    common::SaveAppSetting(settings, QStringLiteral("GridH"), nmbGridH->text().trimmed());
    common::SaveAppSetting(settings, QStringLiteral("GridShade"), QString::number(sldrGridShade->value()));

    OptionSettings record = main_.CurrentProject().records.options;
    record.Color = drawing::ChosenIndex(optColor) != 2;
    drawingPage->Store(record.drawing);
    record.YaitaNoCut = chkYaitaNoCut->isChecked();
    main_.EnablePrintCommands(false);
    return record;
}

bool frmOptions::CheckOptionStatus(int mode)
{
    (void)mode;
    const OptionSettings checked = CollectValues();
    errorTip->HideTip();
    QString message;
    const int item = CheckOptionSettings(checked, message, true);
    QWidget* control = nullptr;
    switch (item) {
    case 2: control = drawingPage->lstYoshi; break;
    case 3: control = drawingPage->nmbTitleBox[0]; break;
    case 4: control = drawingPage->nmbTitleBox[1]; break;
    case 5: control = drawingPage->nmbScale[0]; break;
    case 9: control = drawingPage->nmbMhMainTitle; break;
    case 10: control = drawingPage->nmbMhSubTitle; break;
    case 11: control = drawingPage->nmbMhBuzai; break;
    case 12: control = drawingPage->nmbMhSunpo; break;
    default: return false;
    }
    SelectTab(1);
    if (message == kRangeMessage) {
        if (auto* box = qobject_cast<platform::NumberBox*>(control))
            box->NumberRangeError(message);
        else
            message = QStringLiteral("種別が選択されていません。");
    }
    if (!control->isEnabled())
        return false;
    errorTip->DispErrorTipBox(message, control);
    control->setFocus();
    main_.SetErrorShown(true);
    return true;
}

void frmOptions::cmdUpdate_Click()
{
    if (!CheckOptionFolders() || CheckOptionStatus(2))
        return;
    main_.CurrentProject().records.options = CollectValues();
    cmdUpdate->setEnabled(false);
}

void frmOptions::cmdOK_Click()
{
    if (!CheckOptionFolders() || CheckOptionStatus(2))
        return;
    main_.CurrentProject().records.options = CollectValues();
    accept();
}

void frmOptions::cmdCancel_Click()
{
    if (!modifiedAtOpen_)
        main_.CurrentProject().flags[kAreaOptions] = false;
    changedHere_ = false;
    reject();
}

void frmOptions::done(int result)
{
    main_.OptionsClosed(changedHere_);
    QDialog::done(result);
}

void frmOptions::cmdSetDefault_Click()
{
    cmdUpdate_Click();
    const QString source = NewFileTemplate(main_.Environment().TemplatePath());
    const QString target = UserTemplatePath();
    const QString staging = target + QStringLiteral(".new");
    bool written = QFileInfo(source).isFile();
    if (written) {
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(staging);
        written = QFile::copy(source, staging);
    }
    if (written) {
        QFile::setPermissions(staging, QFile::ReadOwner | QFile::WriteOwner);
        try {
            WriteOptionSettings(staging, main_.Environment().dataFilePassword, nullptr,
                                main_.CurrentProject().records.options);
            QFile::remove(target);
            written = QFile::rename(staging, target);
        } catch (const platform::VbError&) {
            written = false;
        }
    }
    if (!written) {
        QFile::remove(staging);
        main_.Dialogs().MsgBox(QStringLiteral("環境が壊れています。実行できません。"), common::kMsgCritical,
                               kProgramName, this);
    }
}

void frmOptions::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        const int count = tbsOptions->count();
        SelectTab((tbsOptions->currentIndex() + (back ? count - 1 : 1)) % count);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace pelmarin
