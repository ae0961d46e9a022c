/*
 * Builds the drawing tab and moves its values between the controls and a DrawingOptionValues. The
 * constructor creates the controls and ties each number box to its up-down arrows in both
 * directions, with guards that stop one side from echoing the other. Load fills the controls,
 * Store reads them back, and edits are reported through Changed. Rows of the paper list mirror
 * papers_, whose index starts at 1 while the rows start at 0.
 */
#include "drawing/ui/drawing_options_page.h"

#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/up_down.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace drawing {

// An empty box counts as 0. The value is rounded before it is narrowed to 16 bits; the boxes read
// this way have upper limits of 200 and 1000, which fit.
std::int16_t WholeNumber(const platform::NumberBox* box)
{
    return box->IsEmpty() ? 0 : static_cast<std::int16_t>(platform::Round(box->Value()));
}

// The counterpart of WholeNumber: 0 becomes an empty box and is read back as 0, while 25 becomes
// "25". It suits only boxes that may be empty.
QString NumberText(double value)
{
    return value == 0 ? QString() : platform::CStr(value);
}

// The parent widget owns the box. The limits are passed as text, as the box expects them.
platform::NumberBox* AddOptionNumber(QWidget* parent, const QString& name, const QString& min, const QString& max,
                                     const QString& format, bool emptyAllowed)
{
    auto* box = new platform::NumberBox(parent);
    box->setObjectName(name);
    box->SetMinNumber(min);
    box->SetMaxNumber(max);
    box->SetFormat(format);
    box->SetPermissionEmpty(emptyAllowed);
    return box;
}

// There is one scale row for each caption. At least one caption is required, because Load and
// Store use nmbScale[0]; they leave further scale boxes to the caller.
DrawingOptionsPage::DrawingOptionsPage(const QStringList& scaleCaptions, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picOptions_2"));
    grid_ = new QGridLayout(this);
    grid_->setVerticalSpacing(2);  // the fullest page: it sets the dialog's height

    auto* paperFrame = new QGroupBox(QStringLiteral("用紙サイズ"), this);
    auto* p = new QGridLayout(paperFrame);
    lstYoshi = new QListWidget(paperFrame);
    lstYoshi->setObjectName(QStringLiteral("lstYoshi"));
    lstYoshi->setMaximumHeight(90);
    p->addWidget(new QLabel(QStringLiteral("種類"), paperFrame), 0, 0);
    p->addWidget(lstYoshi, 1, 0, 4, 1);
    lblYoshiH = new QLabel(paperFrame);
    lblYoshiW = new QLabel(paperFrame);
    lblYoshiMgnT = new QLabel(paperFrame);
    lblYoshiMgnB = new QLabel(paperFrame);
    lblYoshiMgnL = new QLabel(paperFrame);
    lblYoshiMgnR = new QLabel(paperFrame);
    p->addWidget(lblYoshiH, 1, 1);
    p->addWidget(lblYoshiW, 2, 1);
    p->addWidget(new QLabel(QStringLiteral("マージン"), paperFrame), 1, 2);
    p->addWidget(lblYoshiMgnT, 2, 2);
    p->addWidget(lblYoshiMgnB, 3, 2);
    p->addWidget(lblYoshiMgnL, 2, 3);
    p->addWidget(lblYoshiMgnR, 3, 3);
    AddRow(paperFrame);
    // The signal also comes when Load selects a row, so loading can emit Changed as well.
    connect(lstYoshi, &QListWidget::currentRowChanged, this, [this] {
        ShowPaper();
        emit Changed(true);
    });

    // Makes a box with whole-number arrows at a factor of 1. The arrows go back through the
    // reference parameter. The handlers capture the pointer's value instead, because the scale
    // loop passes a local variable that is gone by the time they run.
    const auto pairedBox = [this](QWidget* parent, const QString& name, const QString& min, const QString& max,
                                  int upMin, int upMax, platform::UpDown*& upDown) {
        platform::NumberBox* box = AddOptionNumber(parent, name, min, max, QStringLiteral("0"), true);
        upDown = new platform::UpDown(parent);
        upDown->SetRange(upMin, upMax);
        connect(upDown, &platform::UpDown::Change, this, [box, u = upDown] {
            // Skipped while the arrows are being set from the box; otherwise the value would be
            // written straight back into the text being typed. Changed is not emitted here, since
            // the new text triggers the handler below, which does so.
            if (!platform::UpDownSyncGuard())
                platform::SyncNumberBoxFromUpDown(box, u, 1);
        });
        connect(box, &QLineEdit::textChanged, this, [this, box, u = upDown] {
            // Text written by the program does not move the arrows, but Changed is emitted for it
            // all the same.
            if (!box->ProgramWriting())
                platform::SyncUpDownFromNumberBox(box, u, 1);
            emit Changed(true);
        });
        return box;
    };

    auto* title = new QWidget(this);
    auto* t = new QHBoxLayout(title);
    t->setContentsMargins(0, 0, 0, 0);
    t->addWidget(new QLabel(QStringLiteral("ﾀｲﾄﾙ判  高"), title));
    nmbTitleBox[0] = pairedBox(title, QStringLiteral("nmbTitleBox_0"), QStringLiteral("0"), QStringLiteral("200"), 0,
                               200, updTitleBox[0]);
    t->addWidget(nmbTitleBox[0]);
    t->addWidget(updTitleBox[0]);
    t->addWidget(new QLabel(QStringLiteral("㎜  幅"), title));
    nmbTitleBox[1] = pairedBox(title, QStringLiteral("nmbTitleBox_1"), QStringLiteral("0"), QStringLiteral("200"), 0,
                               200, updTitleBox[1]);
    t->addWidget(nmbTitleBox[1]);
    t->addWidget(updTitleBox[1]);
    t->addWidget(new QLabel(QStringLiteral("㎜"), title));
    t->addStretch(1);
    AddRow(title);

    auto* scaleFrame = new QGroupBox(QStringLiteral("作図スケール"), this);
    auto* s = new QGridLayout(scaleFrame);
    for (int i = 0; i < scaleCaptions.size(); ++i) {
        platform::UpDown* upDown = nullptr;
        nmbScale.push_back(pairedBox(scaleFrame, QStringLiteral("nmbScale_%1").arg(i), QStringLiteral("1"),
                                     QStringLiteral("1000"), 1, 1000, upDown));
        // Kept at the same index as the box in nmbScale, so box i and arrows i belong together.
        updScale.push_back(upDown);
        s->addWidget(new QLabel(scaleCaptions[i], scaleFrame), i, 0);
        s->addWidget(nmbScale.back(), i, 1);
        s->addWidget(upDown, i, 2);
    }
    chkFrameDraw = new QCheckBox(QStringLiteral("図面内枠を作図する"), this);
    chkFrameDraw->setObjectName(QStringLiteral("chkFrameDraw"));
    connect(chkFrameDraw, &QCheckBox::toggled, this, [this] { emit Changed(false); });
    AddRow(scaleFrame, chkFrameDraw);

    sunpoGroup = ChoiceGroup(QStringLiteral("断面寸法表示"), {QStringLiteral("数値表示"), QStringLiteral("Ｈ表示")},
                             QStringLiteral("optSunpo"), optSunpo.data());

    textHeightGroup = new QGroupBox(QStringLiteral("作図文字サイズ"), this);
    auto* m = new QGridLayout(textHeightGroup);
    // The captions, names and boxes are matched by index, as are updMh and the list in
    // SyncTextHeights. A new text height has to be added to all of them, and the loop counts of 4
    // raised.
    const QString captions[] = {QStringLiteral("図面タイトル"), QStringLiteral("各図タイトル"),
                                QStringLiteral("部材名"), QStringLiteral("旗上げ寸法")};
    const char* names[] = {"MhMainTitle", "MhSubTitle", "MhBuzai", "MhSunpo"};
    platform::NumberBox** boxes[] = {&nmbMhMainTitle, &nmbMhSubTitle, &nmbMhBuzai, &nmbMhSunpo};
    for (int i = 0; i < 4; ++i) {
        platform::NumberBox* box =
            AddOptionNumber(textHeightGroup, QStringLiteral("nmb") + QString::fromLatin1(names[i]),
                            QStringLiteral("0.1"), QStringLiteral("30"), QStringLiteral("0.0"), false);
        *boxes[i] = box;
        auto* upDown = new platform::UpDown(textHeightGroup);
        upDown->setObjectName(QStringLiteral("upd") + QString::fromLatin1(names[i]));
        // The arrows count in tenths, because the handlers sync with a factor of 10: 1 to 300
        // covers the box's 0.1 to 30, and a height of 3.5 stands at 35.
        upDown->SetRange(1, 300);
        updMh[static_cast<size_t>(i)] = upDown;
        // Two heights share a row, with three columns each for label, box and arrows. For i = 3
        // that is row 1, columns 3 to 5.
        m->addWidget(new QLabel(captions[i], textHeightGroup), i / 2, (i % 2) * 3);
        m->addWidget(box, i / 2, (i % 2) * 3 + 1);
        m->addWidget(upDown, i / 2, (i % 2) * 3 + 2);
        connect(upDown, &platform::UpDown::Change, this, [this, box, upDown] {
            if (!platform::UpDownSyncGuard())
                platform::SyncNumberBoxFromUpDown(box, upDown, 10);
            emit Changed(false);
        });
        connect(box, &QLineEdit::textChanged, this, [this, box, upDown] {
            QString message;
            // Text outside the range, such as a 0 typed on the way to 0.5, leaves the arrows where
            // they are. A value of 50 would mean 500, past their end. The message is only there to
            // satisfy the call.
            if (!box->ProgramWriting() && !box->NumberRangeError(message))
                platform::SyncUpDownFromNumberBox(box, upDown, 10);
            emit Changed(true);
        });
    }
}

// Without a right widget the left one spans both columns. Each call takes the next row, so the
// order of the calls in the constructor is the order on the page.
void DrawingOptionsPage::AddRow(QWidget* left, QWidget* right)
{
    if (right) {
        grid_->addWidget(left, nextRow_, 0);
        grid_->addWidget(right, nextRow_, 1);
    } else {
        grid_->addWidget(left, nextRow_, 0, 1, 2);
    }
    ++nextRow_;
}

// The caller's array must have room for as many buttons as there are choices. A button's position
// is the value that Load and Store use for the option, so reordering the choices changes the
// meaning of saved values.
QGroupBox* DrawingOptionsPage::ChoiceGroup(const QString& caption, const QStringList& choices, const QString& name,
                                           QRadioButton** buttons)
{
    auto* frame = new QGroupBox(caption, this);
    auto* l = new QVBoxLayout(frame);
    for (int i = 0; i < choices.size(); ++i) {
        buttons[i] = new QRadioButton(choices[i], frame);
        buttons[i]->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        l->addWidget(buttons[i]);
        // Choosing another button toggles two of them, the old one off and the new one on, so
        // Changed is emitted twice.
        connect(buttons[i], &QRadioButton::toggled, this, [this] { emit Changed(false); });
    }
    return frame;
}

void DrawingOptionsPage::Load(const DrawingOptionValues& o, const common::PaperSizeList& papers)
{
    chkFrameDraw->setChecked(o.FrameLine);
    // Replaced before the list is refilled: row changes call ShowPaper, which looks the row up in
    // papers_.
    papers_ = papers;
    lstYoshi->clear();
    for (const common::PaperSize& paper : papers_)
        lstYoshi->addItem(paper.Name);
    // The paper is found by its name, and the first match wins. If the name is not in the list, no
    // row is selected, and Store will then leave the project's paper alone.
    const QList<QListWidgetItem*> chosen = lstYoshi->findItems(o.DrawingPaper.Name, Qt::MatchExactly);
    lstYoshi->setCurrentRow(chosen.isEmpty() ? -1 : lstYoshi->row(chosen.front()));
    // Called directly because no signal comes when the row does not change, for example when it
    // stays at -1.
    ShowPaper();
    nmbTitleBox[0]->SetNumber(NumberText(o.StampH));
    nmbTitleBox[1]->SetNumber(NumberText(o.StampW));
    // Uses CStr rather than NumberText, so a scale of 0 is shown as a 0 and not as an empty box.
    nmbScale[0]->SetNumber(platform::CStr(o.ScaleMain));
    Choose(optSunpo, o.SunpoType);
    nmbMhMainTitle->SetNumber(o.MjhMainTitle);
    nmbMhSubTitle->SetNumber(o.MjhSubTitle);
    nmbMhBuzai->SetNumber(o.MjhBuzai);
    nmbMhSunpo->SetNumber(o.MjhSunpo);
}

// Overwrites only the fields this page has controls for; everything else in o keeps its value, so
// callers can pass in the project's current options.
void DrawingOptionsPage::Store(DrawingOptionValues& o) const
{
    const int paper = lstYoshi->currentRow();
    // With no row selected the old paper stays. Row 0 is papers_(1).
    if (paper >= 0 && paper < papers_.Count())
        o.DrawingPaper = papers_(paper + 1);
    o.StampH = WholeNumber(nmbTitleBox[0]);
    o.StampW = WholeNumber(nmbTitleBox[1]);
    o.ScaleMain = WholeNumber(nmbScale[0]);
    o.FrameLine = chkFrameDraw->isChecked();
    o.SunpoType = static_cast<std::int16_t>(ChosenIndex(optSunpo));
    // Text heights are taken as they stand, without WholeNumber, because they carry a decimal such
    // as 3.5.
    o.MjhMainTitle = nmbMhMainTitle->Value();
    o.MjhSubTitle = nmbMhSubTitle->Value();
    o.MjhBuzai = nmbMhBuzai->Value();
    o.MjhSunpo = nmbMhSunpo->Value();
}

// Sets the four arrows from their boxes. The text handlers skip this for values the program
// writes, so it is the way to line the arrows up after such a write. A height of 2.5 puts its
// arrows at 25.
void DrawingOptionsPage::SyncTextHeights()
{
    platform::NumberBox* heights[] = {nmbMhMainTitle, nmbMhSubTitle, nmbMhBuzai, nmbMhSunpo};
    for (size_t i = 0; i < 4; ++i)
        platform::SyncUpDownFromNumberBox(heights[i], updMh[i], 10);
}

void DrawingOptionsPage::ShowPaper()
{
    const int row = lstYoshi->currentRow();
    const auto mm = [](double v) { return platform::Format(v, QStringLiteral("####")) + QStringLiteral("㎜"); };
    // Covers both no selection (-1) and a row beyond the list. The captions stay without figures,
    // so no sizes of a previously chosen paper are left on show.
    if (row < 0 || row >= papers_.Count()) {
        lblYoshiH->setText(QStringLiteral("縦："));
        lblYoshiW->setText(QStringLiteral("横："));
        lblYoshiMgnT->setText(QStringLiteral(" 上："));
        lblYoshiMgnB->setText(QStringLiteral(" 下："));
        lblYoshiMgnL->setText(QStringLiteral(" 左："));
        lblYoshiMgnR->setText(QStringLiteral(" 右："));
        return;
    }
    const common::PaperSize& paper = papers_(row + 1);
    lblYoshiH->setText(QStringLiteral("縦：") + mm(paper.Height));
    lblYoshiW->setText(QStringLiteral("横：") + mm(paper.Width));
    lblYoshiMgnT->setText(QStringLiteral(" 上：") + mm(paper.TopMargin));
    lblYoshiMgnB->setText(QStringLiteral(" 下：") + mm(paper.BottomMargin));
    lblYoshiMgnL->setText(QStringLiteral(" 左：") + mm(paper.LeftMargin));
    lblYoshiMgnR->setText(QStringLiteral(" 右：") + mm(paper.RightMargin));
}

}  // namespace drawing
