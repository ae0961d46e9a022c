#include "report/ui/frm_page_setup.h"

#include "common/ui/dialog_checks.h"
#include "platform/widgets/error_tip_box.h"
#include "common/ui/user_dialogs.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/up_down.h"
#include "platform/widgets/window_services.h"
#include "report/ui/report_host.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace report {

namespace {

const QStringList kPositions = {QStringLiteral("印刷しない"),   QStringLiteral("ページ上左"),
                                QStringLiteral("ページ上中央"), QStringLiteral("ページ上右"),
                                QStringLiteral("ページ下左"),   QStringLiteral("ページ下中央"),
                                QStringLiteral("ページ下右")};
const QStringList kSizes = {QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"),
                            QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14"),
                            QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20")};
const QStringList kFormats = {QStringLiteral("#"), QStringLiteral("- # -"), QStringLiteral("(#)"),
                              QStringLiteral("P.#"), QStringLiteral("Page #")};
const QString kDefaultFont = QStringLiteral("ＭＳ Ｐゴシック");

struct MarginSpec {
    const char* caption;
    int min, max;
};
// The ranges admit what the page check accepts.
const MarginSpec kMargins[] = {{"上", 5, 30}, {"下", 1, 20}, {"左", 5, 30}, {"右", 3, 20}};

struct ItemDefault {
    int position;
    int size;
    bool bold;
    bool italic;
};
const ItemDefault kItemDefaults[] = {{5, 11, true, false}, {3, 8, false, true}, {0, 10, false, false}};

void SelectOrDefault(QComboBox* box, const QString& stored, const QString& fallback)
{
    int i = box->findText(stored);
    if (i < 0)
        i = box->findText(fallback);
    box->setCurrentIndex(i >= 0 ? i : (box->count() > 0 ? 0 : -1));
}

}  // namespace

QPixmap PageFramePicture(int border)
{
    QPixmap pixmap(60, 80);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(0, 0, 59, 79);
    p.setPen(QColor(120, 120, 120));
    for (int y = 18; y < 64; y += 6)
        p.drawLine(12, y, 48, y);
    p.setPen(QPen(Qt::black, 1.5));
    if (border == 2) {
        p.drawLine(8, 12, 52, 12);
        p.drawLine(8, 68, 52, 68);
    } else if (border == 3) {
        p.drawRect(8, 12, 44, 56);
    }
    return pixmap;
}

bool WriteIntoTemplate(const QString& path, const std::function<bool(const QString&)>& writer)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.isHidden())
        return false;
    // The "user" flags tell what this process may do, not the file's mode: leave them out of the restore.
    const QFile::Permissions permissions =
        QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    const bool readOnly = !(permissions & QFile::WriteOwner);
    if (readOnly)
        QFile::setPermissions(path, permissions | QFile::WriteOwner);
    const bool ok = writer(path);
    if (readOnly)
        QFile::setPermissions(path, permissions);
    return ok;
}

frmPageSetup::frmPageSetup(ReportHost& host, common::PageSetupValues& record, PageSetupProgram program, QWidget* parent)
    : QDialog(parent), host_(host), record_(record), program_(std::move(program)), tabs_(new QTabWidget(this))
{
    setObjectName(QStringLiteral("frmPageSetup"));
    setWindowTitle(QStringLiteral("ﾍﾟｰｼﾞ設定"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    tabs_->setObjectName(QStringLiteral("tbsPageSetup"));
    BuildPages();
    // Ctrl+Tab works from every control, also from the buttons outside the tab pages.
    const auto step = [this](int by) {
        const int n = tabs_->count();
        tabs_->setCurrentIndex((tabs_->currentIndex() + by + n) % n);
    };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this), &QShortcut::activated, this,
            [step] { step(1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this), &QShortcut::activated, this,
            [step] { step(-1); });
    errorTip_ = new platform::ErrorTipBox(this);
    Load();
    platform::FixDialogSize(this);
}

void frmPageSetup::BuildPages()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);

    // " ページ"
    auto* page = new QWidget;
    auto* pageLayout = new QHBoxLayout(page);
    auto* colorFrame = new QGroupBox(QStringLiteral("出力時のカラー"), page);
    auto* colorLayout = new QVBoxLayout(colorFrame);
    optColor_[0] = new QRadioButton(QStringLiteral("カラーを使用する"), colorFrame);
    optColor_[1] = new QRadioButton(QStringLiteral("カラーを使用しない"), colorFrame);
    for (QRadioButton* r : optColor_) {
        colorLayout->addWidget(r);
        connect(r, &QRadioButton::toggled, this, [this] { Changed(); });
    }
    auto* borderFrame = new QGroupBox(QStringLiteral("ページ枠"), page);
    auto* borderLayout = new QGridLayout(borderFrame);
    const char* borders[] = {"ﾍﾟｰｼﾞ枠なし", "上下に水平線", "ページを囲む"};
    for (int i = 0; i < 3; ++i) {
        optPageBorder_[i] = new QRadioButton(QString::fromUtf8(borders[i]), borderFrame);
        borderLayout->addWidget(optPageBorder_[i], i, 0);
        connect(optPageBorder_[i], &QRadioButton::toggled, this, [this] {
            ShowFramePicture();
            Changed();
        });
    }
    imgPageWaku_ = new QLabel(borderFrame);
    imgPageWaku_->setObjectName(QStringLiteral("imgPageWaku"));
    borderLayout->addWidget(imgPageWaku_, 0, 1, 3, 1);
    pageLayout->addWidget(colorFrame);
    pageLayout->addWidget(borderFrame);
    tabs_->addTab(page, QStringLiteral(" ページ"));

    // " 余白 "
    auto* margins = new QWidget;
    auto* marginLayout = new QGridLayout(margins);
    for (int i = 0; i < 4; ++i) {
        marginLayout->addWidget(new QLabel(QString::fromUtf8(kMargins[i].caption), margins), i, 0);
        nmbMargin_[i] = new platform::NumberBox(margins);
        nmbMargin_[i]->setObjectName(QStringLiteral("nmbMargin(%1)").arg(i));
        nmbMargin_[i]->SetFormat(QStringLiteral("0"));
        updnMargin_[i] = new platform::UpDown(margins);
        updnMargin_[i]->SetRange(kMargins[i].min, kMargins[i].max);
        marginLayout->addWidget(nmbMargin_[i], i, 1);
        marginLayout->addWidget(updnMargin_[i], i, 2);
        marginLayout->addWidget(new QLabel(QStringLiteral("mm"), margins), i, 3);
        platform::NumberBox* box = nmbMargin_[i];
        platform::UpDown* updn = updnMargin_[i];
        connect(updn, &platform::UpDown::Change, this, [this, box, updn] {
            if (!platform::UpDownSyncGuard())
                platform::SyncNumberBoxFromUpDown(box, updn, 1);
            Changed();
        });
        connect(box, &QLineEdit::textEdited, this, [this, box, updn] {
            platform::SyncUpDownFromNumberBox(box, updn, 1);
            Changed();
        });
    }
    tabs_->addTab(margins, QStringLiteral(" 余白 "));

    // Item controls of the three decorations.
    auto makeItem = [this](int i, QWidget* parent, QGridLayout* grid, int row) {
        cmbHeaderFooter_[i] = new QComboBox(parent);
        cmbHeaderFooter_[i]->addItems(kPositions);
        cmbFontName_[i] = new QComboBox(parent);
        cmbFontName_[i]->addItems(program_.fonts);
        cmbFontSize_[i] = new QComboBox(parent);
        cmbFontSize_[i]->addItems(kSizes);
        chkFontBold_[i] = new QCheckBox(QStringLiteral("太字"), parent);
        chkFontItalic_[i] = new QCheckBox(QStringLiteral("斜体"), parent);
        grid->addWidget(new QLabel(QStringLiteral("位置"), parent), row, 0);
        grid->addWidget(cmbHeaderFooter_[i], row, 1);
        grid->addWidget(new QLabel(QStringLiteral("フォント"), parent), row + 1, 0);
        grid->addWidget(cmbFontName_[i], row + 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("サイズ"), parent), row + 2, 0);
        grid->addWidget(cmbFontSize_[i], row + 2, 1);
        grid->addWidget(chkFontBold_[i], row + 3, 0);
        grid->addWidget(chkFontItalic_[i], row + 3, 1);
        connect(cmbHeaderFooter_[i], &QComboBox::currentIndexChanged, this, [this, i] {
            ItemEnabled(i);
            Changed();
        });
        for (QComboBox* box : {cmbFontName_[i], cmbFontSize_[i]})
            connect(box, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
        for (QCheckBox* box : {chkFontBold_[i], chkFontItalic_[i]})
            connect(box, &QCheckBox::toggled, this, [this] { Changed(); });
    };

    // "ﾍﾟｰｼﾞ番号"
    auto* number = new QWidget;
    auto* numberGrid = new QGridLayout(number);
    makeItem(0, number, numberGrid, 0);
    cmbPageNumbFormat_ = new QComboBox(number);
    cmbPageNumbFormat_->setEditable(true);
    cmbPageNumbFormat_->addItems(kFormats);
    connect(cmbPageNumbFormat_, &QComboBox::currentTextChanged, this, [this] { Changed(); });
    numberGrid->addWidget(new QLabel(QStringLiteral("書式"), number), 4, 0);
    numberGrid->addWidget(cmbPageNumbFormat_, 4, 1);
    nmbStartPageNumb_ = new platform::NumberBox(number);
    nmbStartPageNumb_->setObjectName(QStringLiteral("nmbStartPageNumb"));
    nmbStartPageNumb_->SetFormat(QStringLiteral("0"));
    nmbStartPageNumb_->SetMinNumber(QStringLiteral("1"));
    nmbStartPageNumb_->SetMaxNumber(QStringLiteral("999"));
    updnStartPageNumb_ = new platform::UpDown(number);
    updnStartPageNumb_->SetRange(1, 999);
    connect(updnStartPageNumb_, &platform::UpDown::Change, this, [this] {
        if (!platform::UpDownSyncGuard())
            platform::SyncNumberBoxFromUpDown(nmbStartPageNumb_, updnStartPageNumb_, 1);
        Changed();
    });
    connect(nmbStartPageNumb_, &QLineEdit::textEdited, this, [this] {
        platform::SyncUpDownFromNumberBox(nmbStartPageNumb_, updnStartPageNumb_, 1);
        Changed();
    });
    numberGrid->addWidget(new QLabel(QStringLiteral("先頭ﾍﾟｰｼﾞ番号"), number), 5, 0);
    numberGrid->addWidget(nmbStartPageNumb_, 5, 1);
    numberGrid->addWidget(updnStartPageNumb_, 5, 2);
    tabs_->addTab(number, QStringLiteral("ﾍﾟｰｼﾞ番号"));

    // "ﾍｯﾀﾞｰ/ﾌｯﾀｰ"
    auto* hf = new QWidget;
    auto* hfLayout = new QHBoxLayout(hf);
    auto* titleFrame = new QGroupBox(QStringLiteral("入力件名"), hf);
    auto* titleGrid = new QGridLayout(titleFrame);
    makeItem(1, titleFrame, titleGrid, 0);
    auto* userFrame = new QGroupBox(QStringLiteral("ユーザー設定"), hf);
    auto* userGrid = new QGridLayout(userFrame);
    txtHeaderFooter_ = new QLineEdit(userFrame);
    txtHeaderFooter_->setObjectName(QStringLiteral("txtHeaderFooter"));
    txtHeaderFooter_->setMaxLength(30);
    txtHeaderFooter_->installEventFilter(this);
    connect(txtHeaderFooter_, &QLineEdit::textChanged, this, [this] {
        ItemEnabled(2);
        Changed();
    });
    userGrid->addWidget(new QLabel(QStringLiteral("印刷文字"), userFrame), 0, 0);
    userGrid->addWidget(txtHeaderFooter_, 0, 1);
    makeItem(2, userFrame, userGrid, 1);
    hfLayout->addWidget(titleFrame);
    hfLayout->addWidget(userFrame);
    tabs_->addTab(hf, QStringLiteral("ﾍｯﾀﾞｰ/ﾌｯﾀｰ"));

    // " 印刷仕様 "
    auto* spec = new QWidget;
    auto* specLayout = new QVBoxLayout(spec);
    auto* titleOptions = new QGroupBox(QStringLiteral("計算書タイトル"), spec);
    auto* titleLayout = new QVBoxLayout(titleOptions);
    chkBackGround_ = new QCheckBox(QStringLiteral("タイトル枠内の背景を塗り潰さない"), titleOptions);
    chkNoHeadTitle_ = new QCheckBox(QStringLiteral("計算書のタイトルを出力しない"), titleOptions);
    chkNoKenmei_ = new QCheckBox(QStringLiteral("件名も出力しない"), titleOptions);
    titleLayout->addWidget(chkBackGround_);
    titleLayout->addWidget(chkNoHeadTitle_);
    titleLayout->addWidget(chkNoKenmei_);
    chkHatch_ = new QCheckBox(QStringLiteral("土圧等の塗り潰しにハッチングを使用しない"), spec);
    chkHatch_->installEventFilter(this);
    specLayout->addWidget(titleOptions);
    specLayout->addWidget(chkHatch_);
    specLayout->addStretch();
    for (QCheckBox* box : {chkBackGround_, chkNoKenmei_, chkHatch_})
        connect(box, &QCheckBox::toggled, this, [this] { Changed(); });
    connect(chkNoHeadTitle_, &QCheckBox::toggled, this, [this] {
        TitleOptionsEnabled();
        Changed();
    });
    tabs_->addTab(spec, QStringLiteral(" 印刷仕様 "));

    auto* buttons = new QHBoxLayout;
    auto* setDefault = new QPushButton(QStringLiteral("現在の設定を既定値とする"), this);
    setDefault->setObjectName(QStringLiteral("cmdSetDefault"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(setDefault);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Enter is OK; the template button never becomes the default by taking the focus.
    ok->setDefault(true);
    for (QPushButton* button : {setDefault, cancel})
        button->setAutoDefault(false);
    connect(setDefault, &QPushButton::clicked, this, [this] { cmdSetDefault_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmPageSetup::Load()
{
    changedHere_ = false;
    modifiedAtOpen_ = program_.optionsModified && *program_.optionsModified;
    loading_ = true;
    const common::PageSetupValues& r = record_;
    const std::int16_t positions[] = {r.PNLocate, r.HFLocate, r.USLocate};
    const QString fonts[] = {r.PNFontName, r.HFFontName, r.USFontName};
    const std::int16_t sizes[] = {r.PNFontSize, r.HFFontSize, r.USFontSize};
    const bool bold[] = {r.PNBold, r.HFBold, r.USBold};
    const bool italic[] = {r.PNItalic, r.HFItalic, r.USItalic};
    for (int i = 0; i < 3; ++i) {
        const int pos = positions[i] >= 0 && positions[i] <= 6 ? positions[i] : kItemDefaults[i].position;
        cmbHeaderFooter_[i]->setCurrentIndex(pos);
        SelectOrDefault(cmbFontName_[i], fonts[i], kDefaultFont);
        SelectOrDefault(cmbFontSize_[i], QString::number(sizes[i]), QString::number(kItemDefaults[i].size));
        chkFontBold_[i]->setChecked(bold[i]);
        chkFontItalic_[i]->setChecked(italic[i]);
    }
    optColor_[r.Color ? 0 : 1]->setChecked(true);
    if (record_.Border < 1 || record_.Border > 3)
        record_.Border = 3;
    optPageBorder_[record_.Border - 1]->setChecked(true);
    txtHeaderFooter_->setText(r.UserHdrFtr);
    if (r.PNFormat.isEmpty())
        cmbPageNumbFormat_->setCurrentIndex(0);
    else
        cmbPageNumbFormat_->setCurrentText(r.PNFormat);
    nmbStartPageNumb_->SetNumber(static_cast<double>(r.PNStartNumb <= 0 ? 1 : r.PNStartNumb));
    updnStartPageNumb_->SetValue(r.PNStartNumb <= 0 ? 1 : r.PNStartNumb);
    const std::int16_t margins[] = {r.PRTopMgn, r.PRBtmMgn, r.PRLftMgn, r.PRRgtMgn};
    for (int i = 0; i < 4; ++i) {
        nmbMargin_[i]->SetMinNumber(QString::number(updnMargin_[i]->Min()));
        nmbMargin_[i]->SetMaxNumber(QString::number(updnMargin_[i]->Max()));
        nmbMargin_[i]->SetNumber(static_cast<double>(margins[i]));
        updnMargin_[i]->SetValue(margins[i]);
    }
    chkBackGround_->setChecked(r.TitleNoBG);
    chkNoHeadTitle_->setChecked(r.NoHeadTitle);
    chkNoKenmei_->setChecked(r.NoKenmei);
    chkHatch_->setChecked(r.NoHatch);
    for (int i = 0; i < 3; ++i)
        ItemEnabled(i);
    TitleOptionsEnabled();
    ShowFramePicture();
    loading_ = false;
    tabs_->setCurrentIndex(0);
}

void frmPageSetup::ItemEnabled(int item)
{
    const bool hasText = item != 2 || !txtHeaderFooter_->text().isEmpty();
    const bool on = cmbHeaderFooter_[item]->currentIndex() != 0 && hasText;
    for (QWidget* w : std::initializer_list<QWidget*>{cmbFontName_[item], cmbFontSize_[item], chkFontBold_[item],
                                                      chkFontItalic_[item]})
        w->setEnabled(on);
    if (item == 0) {
        cmbPageNumbFormat_->setEnabled(on);
        nmbStartPageNumb_->setEnabled(on);
        updnStartPageNumb_->setEnabled(on);
    }
    if (item == 2)
        cmbHeaderFooter_[2]->setEnabled(hasText);
}

void frmPageSetup::TitleOptionsEnabled()
{
    chkNoKenmei_->setEnabled(chkNoHeadTitle_->isChecked());
    chkBackGround_->setEnabled(!chkNoHeadTitle_->isChecked());
}

void frmPageSetup::ShowFramePicture()
{
    for (int i = 0; i < 3; ++i)
        if (optPageBorder_[i] && optPageBorder_[i]->isChecked() && imgPageWaku_)
            imgPageWaku_->setPixmap(PageFramePicture(i + 1));
}

void frmPageSetup::Changed()
{
    if (loading_)
        return;
    errorTip_->HideTip();
    if (program_.optionsModified)
        *program_.optionsModified = true;
    changedHere_ = true;
}

void frmPageSetup::ReadPageSetupForm(common::PageSetupValues& r)
{
    r.Color = optColor_[0]->isChecked();
    for (int i = 0; i < 3; ++i)
        if (optPageBorder_[i]->isChecked())
            r.Border = static_cast<std::int16_t>(i + 1);
    r.PRTopMgn = static_cast<std::int16_t>(nmbMargin_[0]->Value());
    r.PRBtmMgn = static_cast<std::int16_t>(nmbMargin_[1]->Value());
    r.PRLftMgn = static_cast<std::int16_t>(nmbMargin_[2]->Value());
    r.PRRgtMgn = static_cast<std::int16_t>(nmbMargin_[3]->Value());
    const auto position = [this](int i) { return static_cast<std::int16_t>(cmbHeaderFooter_[i]->currentIndex()); };
    const auto size = [this](int i) { return static_cast<std::int16_t>(cmbFontSize_[i]->currentText().toInt()); };
    r.PNLocate = position(0);
    r.PNFontName = cmbFontName_[0]->currentText();
    r.PNFontSize = size(0);
    r.PNBold = chkFontBold_[0]->isChecked();
    r.PNItalic = chkFontItalic_[0]->isChecked();
    r.PNFormat = cmbPageNumbFormat_->currentText();
    r.PNStartNumb = static_cast<std::int16_t>(nmbStartPageNumb_->Value());
    r.HFLocate = position(1);
    r.HFFontName = cmbFontName_[1]->currentText();
    r.HFFontSize = size(1);
    r.HFBold = chkFontBold_[1]->isChecked();
    r.HFItalic = chkFontItalic_[1]->isChecked();
    r.UserHdrFtr = txtHeaderFooter_->text();
    r.USLocate = position(2);
    r.USFontName = cmbFontName_[2]->currentText();
    r.USFontSize = size(2);
    r.USBold = chkFontBold_[2]->isChecked();
    r.USItalic = chkFontItalic_[2]->isChecked();
    r.TitleNoBG = chkBackGround_->isChecked();
    r.NoHeadTitle = chkNoHeadTitle_->isChecked();
    r.NoKenmei = chkNoKenmei_->isChecked();
    r.NoHatch = chkHatch_->isChecked();
    if (&r == &record_ && program_.stored)
        program_.stored(r);
    host_.EnablePrintCommands(false);
}

QWidget* frmPageSetup::ControlOf(PageSetupControl control, int& tab) const
{
    switch (control) {
    case PageSetupControl::TopMargin: tab = 1; return nmbMargin_[0];
    case PageSetupControl::BottomMargin: tab = 1; return nmbMargin_[1];
    case PageSetupControl::LeftMargin: tab = 1; return nmbMargin_[2];
    case PageSetupControl::RightMargin: tab = 1; return nmbMargin_[3];
    case PageSetupControl::PNLocate: tab = 2; return cmbHeaderFooter_[0];
    case PageSetupControl::PNFontName: tab = 2; return cmbFontName_[0];
    case PageSetupControl::PNFontSize: tab = 2; return cmbFontSize_[0];
    case PageSetupControl::PNFormat: tab = 2; return cmbPageNumbFormat_;
    case PageSetupControl::PNStartNumb: tab = 2; return nmbStartPageNumb_;
    case PageSetupControl::HFLocate: tab = 3; return cmbHeaderFooter_[1];
    case PageSetupControl::HFFontName: tab = 3; return cmbFontName_[1];
    case PageSetupControl::HFFontSize: tab = 3; return cmbFontSize_[1];
    case PageSetupControl::USLocate: tab = 3; return cmbHeaderFooter_[2];
    case PageSetupControl::USFontName: tab = 3; return cmbFontName_[2];
    case PageSetupControl::USFontSize: tab = 3; return cmbFontSize_[2];
    case PageSetupControl::None: break;
    }
    return nullptr;
}

bool frmPageSetup::CheckPageSetupStatus(int mode)
{
    (void)mode;
    common::PageSetupValues scratch = record_;
    ReadPageSetupForm(scratch);
    errorTip_->HideTip();
    QString message;
    const int item = program_.check ? program_.check(scratch, message) : 0;
    if (item == 0)
        return false;
    int tab = 0;
    QWidget* control = ControlOf(program_.controlOf ? program_.controlOf(item) : PageSetupControl::None, tab);
    if (!control)
        return false;
    tabs_->setCurrentIndex(tab);
    return common::ShowCheckErrorAt(*errorTip_, control, message, QStringLiteral("NmbRng"));
}

void frmPageSetup::cmdOK_Click()
{
    const bool forced = host_.Dialogs().ShiftCtrlDown();
    if (!forced && CheckPageSetupStatus(2))
        return;
    ReadPageSetupForm(record_);
    host_.SetStatusText(QString());
    accept();
}

void frmPageSetup::cmdCancel_Click()
{
    if (!modifiedAtOpen_ && program_.optionsModified)
        *program_.optionsModified = false;
    changedHere_ = false;
    host_.SetStatusText(QString());
    reject();
}

void frmPageSetup::cmdSetDefault_Click()
{
    if (CheckPageSetupStatus(2))
        return;
    // The template is what every new data file starts from: ask before it is overwritten.
    if (host_.MsgBox(
            QStringLiteral(
                "現在の設定を既定値とします。|新しく作成するﾃﾞｰﾀﾌｧｲﾙにこの設定が使われます。||よろしいですか？"),
            common::kMsgYesNo | common::kMsgQuestion | common::kMsgDefaultButton2,
            QStringLiteral("ﾍﾟｰｼﾞ設定")) != common::kMsgYes)
        return;
    ReadPageSetupForm(record_);
    const bool written =
        program_.writeTemplate && WriteIntoTemplate(program_.templatePath, [this](const QString& path) {
            return program_.writeTemplate(path, record_);
        });
    if (!written)
        host_.MsgBox(QStringLiteral("環境が壊れています。実行できません。"), common::kMsgCritical,
                     host_.ProgramTitle());
}

void frmPageSetup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog opens on its first tab's choice, so that Enter is OK and not a button that took the focus.
    optColor_[optColor_[0]->isChecked() ? 0 : 1]->setFocus();
}

bool frmPageSetup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtHeaderFooter_) {
            txtHeaderFooter_->selectAll();
            host_.SetStatusText(QStringLiteral("30文字以内で入力して下さい。"));
        } else if (watched == chkHatch_) {
            host_.SetStatusText(
                QStringLiteral("PDF出力ではハッチングが出力できません。PDF出力の場合チェックして下さい。"));
        }
    } else if (event->type() == QEvent::FocusOut && (watched == txtHeaderFooter_ || watched == chkHatch_)) {
        host_.SetStatusText(QString());
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace report
