/*
 * Edits the initial data of a shaft (shape, diameters, beams, depth, foundation layers) beside a
 * plan sketch and a section sketch. ShowShokiData fills the boxes from project_.shaft, the change
 * handlers mark the data as changed and request redraws through two throttles, and UpdateShokiData
 * reads the boxes back into a record. CheckShokiJouken runs that same read on a scratch record, so
 * validation sees what storing would write. The oval or circle choice steers the size list, the
 * enabled controls and both drawings. Storing also refreshes or unloads dependent input forms that
 * are open. The sketches take member sizes from the stored project data, not from this form.
 */
#include "halvren/forms/frm_inp_shoki.h"

#include "common/ui/form_controls.h"
#include "common/ui/input_form_host.h"
#include "common/ui/input_helpers.h"
#include "common/ui/redraw_throttle.h"
#include "common/ui/shaft_section_sketch.h"
#include "common/ui/spin_pair.h"
#include "halvren/data/project.h"
#include "halvren/data/validators.h"
#include "halvren/forms/frm_inp_kaju.h"
#include "halvren/forms/frm_inp_plate.h"
#include "halvren/forms/frm_inp_shiho.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/up_down.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <cmath>

namespace halvren {

namespace {

// Teal draws the shaft wall, grey the lines where arc and straight part meet, dark red the steel
// members. The two label colours separate a positive beam spacing from one that leaves no straight
// length.
const QColor kTeal(0, 128, 128);
const QColor kGrey(144, 144, 144);
const QColor kDarkRed(144, 0, 0);
const QColor kLabel(64, 64, 64);
const QColor kLabelBad(192, 0, 0);

}  // namespace

// The order matters: ranges are applied before the spin pairs copy them, and the stored shape is
// shown before SetUpByHalvType loads the size list for that shape. Only then can SelectTankeiIndex
// match the short diameter with an entry of the list.
frmInpShoki::frmInpShoki(common::InputFormHost& host, Project& project) : ProjectInputForm(host, project, kShokiTag)
{
    setWindowTitle(QStringLiteral("初期データの入力"));
    BuildControls();
    SetEnterMovesFocus(true);
    common::ApplyNumberRanges(this, RangeRows(project_.Environment().ranges));
    nmbHaridashi_->SetMinErrorMessage(
        QStringLiteral("データが許容値未満です。|ｖ ≧ 0.001|張出しがない場合は空白として下さい。"));
    for (platform::NumberBox* box : {section_.nmbKisoCon, section_.nmbKisoIshi})
        box->SetMinErrorMessage(
            QStringLiteral("データが許容値未満です。|ｖ ≧ 0.001|使用しない場合は空白として下さい。"));
    // Each pair takes its limits from its box, so this has to follow ApplyNumberRanges.
    for (common::SpinPair* pair : pairs_)
        pair->SetRangeFromBox();
    // Leaving a box for the controls that change its range or switch it off raises no range tip.
    QWidget* oval = optHalvType_[0];
    QWidget* circle = optHalvType_[1];
    for (platform::NumberBox* box :
         {section_.nmbDepth, section_.nmbKisoCon, section_.nmbKisoIshi, section_.nmbTopSpace, section_.nmbGLHeight})
        SetErrorSkipControls(box, {cmdOK()});
    SetErrorSkipControls(nmbTankei_, {cmdOK(), oval, circle});
    SetErrorSkipControls(nmbChokei_, {cmdOK(), cmdChokei_, circle, vfaChokei_});
    SetErrorSkipControls(nmbTateHonsu_, {cmdOK(), circle});
    SetErrorSkipControls(nmbHaridashi_, {cmdOK(), oval, circle});
    ShowShokiData();
    SetUpByHalvType();
    SetTbIchiEnabled();
    SelectTankeiIndex();
    FinishLoad();
    // The change handlers stay idle during loading, so the first picture is drawn directly instead
    // of waiting for a request.
    DrawSketchesNow();
}

// Creates the controls first and connects the handlers afterwards, since the pairs, sketches and
// event filters need the finished widgets. Layout row counters advance with r++, so inserting a
// field in its place moves the later rows down by itself.
void frmInpShoki::BuildControls()
{
    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);

    QHBoxLayout* titleRow = common::NewTitleRow(body, txtTitle_);
    grid->addLayout(titleRow, 0, 0, 1, 2);

    // 平面条件
    auto* plan = new QGroupBox(QStringLiteral("平面条件"), body);
    plan->setObjectName(QStringLiteral("fraHeimen"));
    auto* pl = new QGridLayout(plan);
    int r = 0;
    pl->addWidget(new QLabel(QStringLiteral("形状")), r, 0);
    auto* shapes = new QButtonGroup(this);
    auto* shapeRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        optHalvType_[i] = new QRadioButton(i == 0 ? QStringLiteral("小判型") : QStringLiteral("円形"), plan);
        optHalvType_[i]->setObjectName(QStringLiteral("optHalvType%1").arg(i));
        shapes->addButton(optHalvType_[i], i);
        shapeRow->addWidget(optHalvType_[i]);
    }
    shapeRow->addStretch(1);
    pl->addLayout(shapeRow, r++, 1, 1, 2);
    lblTankei_ = new QLabel(QStringLiteral("短径"), plan);
    lblTankei_->setObjectName(QStringLiteral("lblTankei"));
    nmbTankei_ = common::NewNumberBox(plan, QStringLiteral("nmbTankei"));
    updTankei_ = common::NewUpDown(plan, QStringLiteral("updTankei"));
    pl->addWidget(lblTankei_, r, 0);
    pl->addWidget(common::BoxRow(nmbTankei_, updTankei_), r, 1);
    pl->addWidget(new QLabel(QStringLiteral("m")), r++, 2);
    nmbChokei_ = common::NewNumberBox(plan, QStringLiteral("nmbChokei"));
    cmdChokei_ = new QToolButton(plan);
    cmdChokei_->setArrowType(Qt::DownArrow);
    cmdChokei_->setObjectName(QStringLiteral("cmdChokei"));
    // Without a focus policy a click on the button leaves the focus in the open list. Otherwise
    // the list would hide on FocusOut before the click arrives, and cmdChokei_Click would open it
    // again instead of closing it.
    cmdChokei_->setFocusPolicy(Qt::NoFocus);
    pl->addWidget(new QLabel(QStringLiteral("長径")), r, 0);
    pl->addWidget(common::BoxRow(nmbChokei_, cmdChokei_), r, 1);
    pl->addWidget(new QLabel(QStringLiteral("m")), r++, 2);
    nmbHaridashi_ = common::NewNumberBox(plan, QStringLiteral("nmbHaridashi"));
    updHaridashi_ = common::NewUpDown(plan, QStringLiteral("updHaridashi"));
    pl->addWidget(new QLabel(QStringLiteral("張出し長")), r, 0);
    pl->addWidget(common::BoxRow(nmbHaridashi_, updHaridashi_), r, 1);
    pl->addWidget(new QLabel(QStringLiteral("m")), r++, 2);
    nmbTateHonsu_ = common::NewNumberBox(plan, QStringLiteral("nmbTateHonsu"), QStringLiteral("0"));
    updTatehonsu_ = common::NewUpDown(plan, QStringLiteral("updTatehonsu"));
    pl->addWidget(new QLabel(QStringLiteral("縦梁本数")), r, 0);
    pl->addWidget(common::BoxRow(nmbTateHonsu_, updTatehonsu_), r, 1);
    pl->addWidget(new QLabel(QStringLiteral("本")), r++, 2);
    pl->addWidget(new QLabel(QStringLiteral("縦梁位置")), r, 0);
    auto* positions = new QButtonGroup(this);
    auto* posColumn = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        optTbIChi_[i] =
            new QRadioButton(i == 0 ? QStringLiteral("曲直境中心合せ") : QStringLiteral("　 〃 　外面合せ"), plan);
        optTbIChi_[i]->setObjectName(QStringLiteral("optTbIChi%1").arg(i));
        positions->addButton(optTbIChi_[i], i);
        posColumn->addWidget(optTbIChi_[i]);
    }
    pl->addLayout(posColumn, r++, 1, 1, 2);
    drwHeimen_ = new platform::SketchCanvas(plan);
    drwHeimen_->setObjectName(QStringLiteral("drwHeimen"));
    drwHeimen_->setMinimumSize(220, 150);
    // The sketch takes the height the rows leave, down to 20 twips above the frame's bottom once the
    // spacing label below it hides (a circle).
    pl->setRowStretch(r, 1);
    pl->addWidget(drwHeimen_, r++, 0, 1, 3);
    lblTatebariSpan_ = new QLabel(plan);
    lblTatebariSpan_->setObjectName(QStringLiteral("lblTatebariSpan"));
    lblTatebariSpan_->setAlignment(Qt::AlignCenter);
    pl->addWidget(lblTatebariSpan_, r++, 0, 1, 3);
    const QMargins margins = pl->contentsMargins();
    pl->setContentsMargins(margins.left(), margins.top(), margins.right(),
                           platform::TwipsToPixels(20, plan->logicalDpiY()));
    grid->addWidget(plan, 1, 0);

    // 断面条件
    auto* section = new QGroupBox(QStringLiteral("断面条件"), body);
    section->setObjectName(QStringLiteral("fraDanmen"));
    auto* sl = new QGridLayout(section);
    r = 0;
    // Captures r by reference, so each call fills the next row; an empty unit leaves the third
    // column free.
    const auto addRow = [&](const QString& label, QWidget* field, const QString& unit) {
        sl->addWidget(new QLabel(label), r, 0);
        sl->addWidget(field, r, 1);
        if (!unit.isEmpty())
            sl->addWidget(new QLabel(unit), r, 2);
        ++r;
    };
    section_ = common::NewSectionConditionControls(section, QStringLiteral("optKisoIshi%1"));
    addRow(QStringLiteral("掘削深さ"), common::BoxRow(section_.nmbDepth, section_.updDepth), QStringLiteral("m"));
    addRow(QStringLiteral("基礎ｺﾝ厚"), common::BoxRow(section_.nmbKisoCon, section_.updKisoCon), QStringLiteral("m"));
    addRow(QStringLiteral("基礎石厚"), common::BoxRow(section_.nmbKisoIshi, section_.updKisoIshi), QStringLiteral("m"));
    // Created without a parent; adding it to the layout of the group box gives it one.
    auto* stoneRow = new QWidget;
    auto* stoneLayout = new QHBoxLayout(stoneRow);
    stoneLayout->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* b : section_.optKisoIshi)
        stoneLayout->addWidget(b);
    addRow(QString(), stoneRow, QString());
    addRow(QStringLiteral("天端離れ"), common::BoxRow(section_.nmbTopSpace, nullptr), QStringLiteral("m"));
    addRow(QStringLiteral("GL地盤高"), common::BoxRow(section_.nmbGLHeight, nullptr), QStringLiteral("m"));
    section_.drwDanmen->setMinimumSize(220, 180);
    sl->addWidget(section_.drwDanmen, r++, 0, 1, 3);
    grid->addWidget(section, 1, 1);
    SetBody(body);

    // A child of the form itself, not of the group box, so the list can lie over neighbouring
    // controls. It stays hidden and disabled until cmdChokei_Click opens it.
    vfaChokei_ = new QListWidget(this);
    vfaChokei_->setObjectName(QStringLiteral("vfaChokei"));
    // Qt emits itemEntered only with mouse tracking on; the connection below uses it to move the
    // highlight with the pointer.
    vfaChokei_->setMouseTracking(true);
    vfaChokei_->hide();
    vfaChokei_->setEnabled(false);
    vfaChokei_->installEventFilter(this);

    // Change handlers: each does nothing while the form loads.
    planThrottle_ = new common::RedrawThrottle(
        300, [this] { DrawPlan(); }, this);
    sectionThrottle_ = new common::RedrawThrottle(
        500, [this] { DrawSection(); }, this);
    // Spinning any paired box closes the long-diameter list but leaves the focus where it is.
    const auto spinStep = [this] { CloseChokeiList(false); };
    // Binds a number box to its up-down buttons. A change first marks the data as changed and then
    // runs the extra action, which is captured by value because the handler outlives this method.
    const auto pair = [&](platform::NumberBox* box, platform::UpDown* up, int scale, int increment,
                          std::function<void()> extra) {
        auto* p = new common::SpinPair(*this, box, up, scale, increment, [this, extra] {
            DataChaned();
            extra();
        });
        p->SetBeforeSpin(spinStep);
        pairs_.push_back(p);
        return p;
    };
    // Kept in a member because this pair steps through a size list that depends on the shape, and
    // so is set up and synchronised apart from the others.
    tankeiPair_ = pair(nmbTankei_, updTankei_, 1, 1, [this] { DrawHeimenZu(); });
    // The overhang decides whether the beam position can be chosen, so the options are updated
    // before the plan is requested.
    pair(nmbHaridashi_, updHaridashi_, 10, 1, [this] {
        SetTbIchiEnabled();
        DrawHeimenZu();
    });
    pair(nmbTateHonsu_, updTatehonsu_, 1, 1, [this] { DrawHeimenZu(); });
    pair(section_.nmbDepth, section_.updDepth, 10, 5, [this] { DrawDanmenZu(); });
    pair(section_.nmbKisoCon, section_.updKisoCon, 100, 5, [this] { DrawDanmenZu(); });
    pair(section_.nmbKisoIshi, section_.updKisoIshi, 100, 5, [this] { DrawDanmenZu(); });
    connect(txtTitle_, &QLineEdit::textChanged, this, [this] { DataChaned(); });
    // The long diameter has a drop-down list instead of spin buttons, so it is connected without a
    // pair, as are the top space and the ground level below.
    OnTextEdit(nmbChokei_, [this] { DrawHeimenZu(); });
    for (platform::NumberBox* box : {section_.nmbTopSpace, section_.nmbGLHeight})
        OnTextEdit(box, [this] { DrawDanmenZu(); });
    OnOptionEdit(
        shapes, [this] { SetUpByHalvType(); }, [this] { DrawHeimenZu(); });
    OnOptionEdit(positions, {}, [this] { DrawHeimenZu(); });
    // DrawSection uses the thickness of the stone layer but not its kind, so this choice requests
    // no redraw.
    OnOptionEdit(section_.stones, [this] { Host().SetStatusText(QString()); }, {});
    connect(cmdChokei_, &QToolButton::clicked, this, &frmInpShoki::cmdChokei_Click);
    connect(vfaChokei_, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* item) { vfaChokei_->setCurrentItem(item); });
    connect(vfaChokei_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The one empty row of a short diameter without stored long diameters writes nothing.
        if (!item->text().isEmpty())
            nmbChokei_->SetNumber(item->text());
        CloseChokeiList(true);
    });
    for (platform::SketchCanvas* sketch : {drwHeimen_, section_.drwDanmen})
        RaiseOnClick(sketch);
    for (QWidget* control :
         std::initializer_list<QWidget*>{txtTitle_, section_.nmbDepth, nmbHaridashi_, section_.nmbKisoCon,
                                         section_.nmbKisoIshi, section_.nmbTopSpace, section_.nmbGLHeight,
                                         optTbIChi_[0], optTbIChi_[1], optHalvType_[0], optHalvType_[1], nmbChokei_})
        control->installEventFilter(this);
}

// Handles the keyboard and focus side of the long-diameter list: Alt with Up or Down in the box
// toggles it, and inside the list the arrows choose, Enter accepts and Escape closes. Returning
// true keeps a handled key from reaching the widget; other events go on to the base class.
bool frmInpShoki::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn && control) {
        // After a FocusOut the list is hidden but longListOpen_ is still set. Focus arriving at a
        // control other than the list or its box ends that state.
        if (control != vfaChokei_ && control != nmbChokei_ && longListOpen_ && !vfaChokei_->isVisible())
            longListOpen_ = false;
        if (control == txtTitle_)
            txtTitle_->selectAll();
    }
    if (watched == vfaChokei_) {
        // Repeats the hiding steps of CloseChokeiList but moves no focus, because the focus is
        // already on its way to another control.
        if (event->type() == QEvent::FocusOut) {
            vfaChokei_->hide();
            vfaChokei_->setEnabled(false);
            SetCancelIsEscape(true);
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool alt = key->modifiers() == Qt::AltModifier;
            // Enter copies the highlighted row unless it is the empty placeholder, and closes the
            // list either way.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                if (vfaChokei_->currentItem() && !vfaChokei_->currentItem()->text().isEmpty())
                    nmbChokei_->SetNumber(vfaChokei_->currentItem()->text());
                CloseChokeiList(true);
                return true;
            }
            // Closing this way does not restore an earlier number: what the arrow keys have
            // already written to the box stays there.
            if (key->key() == Qt::Key_Escape || (alt && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down))) {
                CloseChokeiList(true);
                return true;
            }
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                const int step = key->key() == Qt::Key_Up ? -1 : 1;
                // FillChokeiList leaves at least one row, so the clamp has valid bounds. With no
                // current row (-1), Up gives -2 and Down gives 0, and both end on row 0.
                const int row = std::clamp(vfaChokei_->currentRow() + step, 0, vfaChokei_->count() - 1);
                vfaChokei_->setCurrentRow(row);
                if (QListWidgetItem* item = vfaChokei_->item(row); item && !item->text().isEmpty())
                    nmbChokei_->SetNumber(item->text());
                return true;
            }
        }
    } else if (watched == nmbChokei_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::AltModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            cmdChokei_Click();
            return true;
        }
    }
    return ProjectInputForm::eventFilter(watched, event);
}

// A press on a frame or on the bare form closes the long-diameter list (it lost the focus) and returns to
// the long diameter.
void frmInpShoki::FocusAfterBarePress()
{
    if (FocusedControl() != vfaChokei_) {
        ProjectInputForm::FocusAfterBarePress();
        return;
    }
    CloseChokeiList(false);
    // The focus is set here and not through CloseChokeiList(true), because that method returns
    // early, without touching the focus, when the list is already hidden.
    nmbChokei_->setFocus();
}

void frmInpShoki::ShowFocusHint()
{
    ShowHintOf(focusWidget());
}

// Three results are possible: a text, an empty text for the shape options, and nullopt for a
// control that has no entry here.
std::optional<QString> frmInpShoki::FocusHint(const QWidget* control) const
{
    if (control == txtTitle_)
        return QStringLiteral("件名を60文字以内で入力して下さい。");
    if (control == section_.nmbDepth)
        return QStringLiteral("GLからの掘削深さを入力して下さい。");
    if (control == nmbHaridashi_)
        return QStringLiteral("腹起しの片側張り出し長を入力して下さい。張り出しが無い場合は空白とします。");
    if (control == section_.nmbKisoCon)
        return QStringLiteral(
            "掘削底部の基礎ｺﾝｸﾘｰﾄの厚さを入力して下さい。荷重ﾃﾞｰﾀで最下段の支持をｺﾝｸﾘｰﾄで行うを選択した場合は"
            "計算で使用されます。使用しない場合は空白として下さい。");
    if (control == section_.nmbKisoIshi)
        return QStringLiteral("掘削底部の基礎石の厚さを入力して下さい。基礎石がない場合は空白とします。");
    if (control == section_.nmbTopSpace)
        return QStringLiteral("地盤面とライナープレート天端との離れを入力して下さい。離れが無い場合は空白とします。");
    if (control == section_.nmbGLHeight)
        return QStringLiteral("作図にGLの高さを表示するときは入力して下さい。表示しないい場合は空白とします。");
    if (control == optTbIChi_[0] || control == optTbIChi_[1])
        return QStringLiteral(
            "直線と曲線の変化点箇所の縦梁位置を選択します。張出し長が入力された場合は中心合わせとなります。");
    if (control == optHalvType_[0] || control == optHalvType_[1])
        return QString();
    return std::nullopt;
}

// Shows stored values, turning those that mean "not entered" into empty boxes. For the sizes and
// the overhang this is zero or less, for the section values exactly zero.
void frmInpShoki::ShowShokiData()
{
    const ShaftInputData& d = project_.shaft;
    const auto show = [](platform::NumberBox* box, double value, bool empty) {
        if (empty)
            box->SetNumber(QString());
        else
            box->SetNumber(value);
    };
    txtTitle_->setText(d.TITL);
    optHalvType_[d.Type == 2 ? 1 : 0]->setChecked(true);
    show(nmbTankei_, d.Tnki, d.Tnki <= 0);
    show(nmbChokei_, d.Chki, d.Chki <= 0);
    show(nmbHaridashi_, d.HariL, d.HariL <= 0);
    // An oval shaft has a beam at each end, so a smaller stored count, such as 0, is shown as 2.
    nmbTateHonsu_->SetNumber(std::max<double>(2, d.NTBr));
    optTbIChi_[d.TBIch == 2 ? 1 : 0]->setChecked(true);
    show(section_.nmbDepth, d.Dpth, d.Dpth == 0);
    show(section_.nmbKisoCon, d.KsCnT, d.KsCnT == 0);
    show(section_.nmbKisoIshi, d.KsIsT, d.KsIsT == 0);
    section_.optKisoIshi[d.KsIsKd == 2 ? 1 : 0]->setChecked(true);
    show(section_.nmbTopSpace, d.TpSpc, d.TpSpc == 0);
    // Zero is a valid ground level, so -999 marks the empty box instead; UpdateShokiData writes
    // the same marker.
    show(section_.nmbGLHeight, d.GLHig, d.GLHig == -999);
    for (common::SpinPair* pair : pairs_)
        if (pair != tankeiPair_)
            pair->SyncFromBox();
}

// Switches the form between oval and circle: label, size list, lower limit and enabled controls.
// It does not clear the oval fields, so their values survive a change to circle and are still
// stored.
void frmInpShoki::SetUpByHalvType()
{
    const bool circle = optHalvType_[1]->isChecked();
    lblTankei_->setText(circle ? QStringLiteral("直径") : QStringLiteral("短径"));
    SizeList sizes;
    project_.Tables().LoadSizeList(!circle, sizes);
    // The leading blank entry stands for an empty box and makes the list index equal the one-based
    // index of sizes: entry 1 is sizes(1).
    QStringList list{QString()};
    for (int i = 1; i <= sizes.Count(); ++i)
        list << platform::Format(sizes(i), QStringLiteral("0.000"));
    tankeiPair_->SetList(list);
    // Without sizes in the table the previous lower limit of the box remains.
    if (sizes.Count() > 0)
        nmbTankei_->SetMinNumber(platform::CStr(sizes(1)));
    common::SetControlsEnabled(!circle, {nmbChokei_, cmdChokei_, nmbTateHonsu_, updTatehonsu_, optTbIChi_[0],
                                         optTbIChi_[1], nmbHaridashi_, updHaridashi_});
    // The call above has just enabled both position options, so an existing overhang must lock
    // them again.
    if (!circle)
        SetTbIchiEnabled();
}

void frmInpShoki::SelectTankeiIndex()
{
    tankeiPair_->SyncFromBox();
}

// An overhang allows only the centre alignment: the first option is checked and both are locked.
// Removing it unlocks them but leaves the first one checked. For a circle nothing is done, as
// SetUpByHalvType has disabled the options.
void frmInpShoki::SetTbIchiEnabled()
{
    if (optHalvType_[1]->isChecked())
        return;
    const bool overhang = nmbHaridashi_->Value() > 0;
    if (overhang)
        optTbIChi_[0]->setChecked(true);
    for (QRadioButton* option : optTbIChi_)
        option->setEnabled(!overhang);
}

// Toggles the list. When opening, it fills the rows for the present short diameter and highlights
// the nearest long diameter that does not exceed the box.
void frmInpShoki::cmdChokei_Click()
{
    if (longListOpen_ && vfaChokei_->isVisible()) {
        CloseChokeiList(true);
        return;
    }
    longListOpen_ = true;
    ClearErrorTips();
    FillChokeiList();
    int selected = 0;
    const double L = nmbChokei_->Value();
    // Rows ascend, so the last match wins: with rows 4.000, 5.000 and 6.000 and 5.2 in the box,
    // row 1 is chosen. If the box is below them all, row 0 stays. The small tolerance keeps an
    // equal value from failing through floating-point error.
    for (int i = 0; i < vfaChokei_->count(); ++i)
        if (!vfaChokei_->item(i)->text().isEmpty() && vfaChokei_->item(i)->text().toDouble() <= L + 1e-9)
            selected = i;
    // The blank placeholder row gets no highlight. Row 0 always exists here, because
    // FillChokeiList adds the placeholder when no size fits.
    vfaChokei_->setCurrentRow(vfaChokei_->item(0)->text().isEmpty() ? -1 : selected);
    vfaChokei_->scrollToItem(vfaChokei_->item(selected), QAbstractItemView::PositionAtCenter);
    const QPoint at = nmbChokei_->mapTo(this, QPoint(0, nmbChokei_->height()));
    vfaChokei_->move(at);
    vfaChokei_->setEnabled(true);
    vfaChokei_->show();
    vfaChokei_->raise();
    // While the list is open, Escape must reach the event filter and close the list; the closing
    // paths switch this back on.
    SetCancelIsEscape(false);
    vfaChokei_->setFocus();
}

// Lists the long diameters the table holds for the short diameter in the box, ascending, and sizes
// the list to fit. If there are none, one blank row is added, on which the callers rely.
void frmInpShoki::FillChokeiList()
{
    vfaChokei_->clear();
    // The table holds whole millimetres and the box metres. Rounding makes the comparison exact,
    // where truncation would turn 2999.9999 into 2999 and miss the size 3000.
    const int tankei = static_cast<int>(std::lround(nmbTankei_->Value() * 1000));
    QList<int> longs;
    for (const TableDatabase::OvalSize& size : project_.Tables().LoadOvalSizes())
        if (size.Tankei == tankei)
            longs << size.Choukei;
    std::sort(longs.begin(), longs.end());
    for (int choukei : longs)
        vfaChokei_->addItem(platform::Format(choukei / 1000.0, QStringLiteral("0.000")));
    if (longs.isEmpty())
        vfaChokei_->addItem(QString());
    // Up to five rows are shown at full height. From six on the height stays at five rows, and the
    // list becomes wider to make room for the scroll bar.
    const int rowHeight = std::max(vfaChokei_->sizeHintForRow(0), vfaChokei_->fontMetrics().height() + 4);
    const int rows = std::min<int>(5, static_cast<int>(vfaChokei_->count()));
    const bool scroll = vfaChokei_->count() >= 6;
    vfaChokei_->setVerticalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    vfaChokei_->setFixedSize(platform::TwipsToPixels(scroll ? 1275 : 1035, vfaChokei_->logicalDpiX()),
                             rowHeight * rows + 2 * vfaChokei_->frameWidth());
}

// Clears the open flag even if the list is already hidden, then stops. Hiding a focused list can
// also run the FocusOut branch of eventFilter, which repeats the same steps without harm.
void frmInpShoki::CloseChokeiList(bool focusBox)
{
    longListOpen_ = false;
    if (!vfaChokei_->isVisible())
        return;
    vfaChokei_->hide();
    vfaChokei_->setEnabled(false);
    SetCancelIsEscape(true);
    if (focusBox)
        nmbChokei_->setFocus();
}

// Returns true when an error was found, the reverse of what a check usually returns. The boxes are
// read into a local record with apply off, so the project stays unchanged whatever the result.
bool frmInpShoki::CheckShokiJouken(int mode)
{
    (void)mode;
    ShaftInputData record;
    UpdateShokiData(record, false);
    ClearErrorTips();
    QString message;
    const int item = CheckInitialData(project_, record, message, true);
    if (item == 0)
        return false;
    QWidget* control = nullptr;
    switch (item) {
    case 2: control = optHalvType_[0]; break;
    case 3: control = nmbTankei_; break;
    case 4: control = nmbChokei_; break;
    case 5: control = nmbHaridashi_; break;
    case 6: control = nmbTateHonsu_; break;
    // Items from 8 on belong to the section controls and count from zero there, so item 10 is
    // Entry(2).
    default: control = section_.Entry(item - 8); break;
    }
    ShowCheckError(control, message);
    return true;
}

// Reads the controls into record. With apply off it ends there; with apply on it also updates the
// project's current values and brings the other open forms into line.
void frmInpShoki::UpdateShokiData(ShaftInputData& record, bool apply)
{
    record.TITL = txtTitle_->text();
    record.Type = optHalvType_[1]->isChecked() ? 2 : 1;
    record.Tnki = nmbTankei_->Value();
    record.Chki = nmbChokei_->Value();
    record.HariL = nmbHaridashi_->Value();
    record.NTBr = static_cast<std::int16_t>(platform::CInt(nmbTateHonsu_->Value()));
    record.TBIch = optTbIChi_[1]->isChecked() ? 2 : 1;
    record.Dpth = section_.nmbDepth->Value();
    record.KsCnT = section_.nmbKisoCon->Value();
    record.KsIsT = section_.nmbKisoIshi->Value();
    record.KsIsKd = section_.optKisoIshi[1]->isChecked() ? 2 : 1;
    record.TpSpc = section_.nmbTopSpace->Value();
    record.GLHig = section_.nmbGLHeight->IsEmpty() ? -999 : section_.nmbGLHeight->Value();
    MarkEmptyBoxes(record);
    if (!apply)
        return;
    // Compared before CopyCurrentValues, while project_.current can still hold the shape from
    // before this edit.
    const bool shapeChanged = record.Type != project_.current.ShaftShape;
    project_.CopyCurrentValues();
    InputStored();
    // The load form is adjusted only when the shape changed, and only if it is open.
    if (shapeChanged)
        if (frmInpKaju* loads = OpenForm<frmInpKaju>(Host(), kKajuTag)) {
            loads->SetUpByHalvrenType();
            loads->SetUpByConcSijiFlag();
        }
    if (frmInpShiho* bracing = OpenForm<frmInpShiho>(Host(), kShihoTag)) {
        // Bracing input exists for oval shafts only, so a circle closes that form. For an oval its
        // beam data and sketch are refreshed, since they depend on the values just stored.
        if (record.Type == 2) {
            Host().UnloadInputForm(bracing);
        } else {
            bracing->SetUpTatebari();
            bracing->DrawShihokou();
        }
    }
    if (frmInpPlate* plates = OpenForm<frmInpPlate>(Host(), kPlateTag))
        plates->InitialDataStored();
    Host().InputToolbarButtonEnabled();
}

// ---- sketches -------------------------------------------------------------------------------------------------

void frmInpShoki::DrawHeimenZu()
{
    // Handlers ask for a redraw here and the throttle calls DrawPlan, so fast typing or spinning
    // does not draw at each change.
    planThrottle_->Request();
}
void frmInpShoki::DrawDanmenZu()
{
    sectionThrottle_->Request();
}

void frmInpShoki::DrawSketchesNow()
{
    planThrottle_->DrawNow();
    sectionThrottle_->DrawNow();
}

void frmInpShoki::DrawPlan()
{
    if (optHalvType_[1]->isChecked())
        DrawCircularPlan();
    else
        DrawOvalPlan();
    // The section takes its width from the same diameters, so a new plan also needs a new section.
    DrawDanmenZu();
}

// A symbolic picture: the radius is a fixed 0.4 of the canvas height, whatever diameter is
// entered. The spacing label is hidden because a circle has no vertical beams.
void frmInpShoki::DrawCircularPlan()
{
    platform::SketchCanvas& c = *drwHeimen_;
    lblTatebariSpan_->hide();
    c.Clear();
    c.SetOrigin(QPointF(c.WidthTwips() / 2, c.HeightTwips() / 2));
    const double r = 0.4 * c.HeightTwips();
    c.Arc(QPointF(0, 0), r, 0, 360, kTeal);
    c.Arc(QPointF(0, 0), r - c.LineGap(), 0, 360, kTeal);
}

void frmInpShoki::DrawOvalPlan()
{
    platform::SketchCanvas& c = *drwHeimen_;
    double D = nmbTankei_->Value();
    double L = nmbChokei_->Value();
    // A missing diameter is derived from the other at a ratio of two: a long one of 6 alone gives
    // a short one of 3. This keeps D and L positive for the divisions in the scale.
    if (D <= 0 && L <= 0) {
        D = 3;
        L = 5.826;
    } else if (D <= 0) {
        D = L / 2;
    } else if (L <= 0) {
        L = 2 * D;
    }
    // At least two beams, so that n - 1 is never zero when positions and spacing are divided.
    const int n = std::max(2, static_cast<int>(platform::CInt(nmbTateHonsu_->Value())));
    const double overhang = nmbHaridashi_->Value() > 0 ? nmbHaridashi_->Value() : 0;
    const bool outer = optTbIChi_[1]->isChecked();
    const ShaftInputData& stored = project_.shaft;
    const double B = common::SketchMemberSize(stored.TB.B);
    const double waleH = common::SketchMemberSize(stored.HR[1].H);
    const double strutH = common::SketchMemberSize(stored.KR[1].H);
    const bool label = nmbChokei_->Value() > 0 && stored.TB.B >= 1;

    c.Clear();
    const double g = c.LineGap();
    const double w = c.WidthTwips();
    const double h = c.HeightTwips();
    c.SetOrigin(QPointF(w / 2, h / 2));
    // Twips per metre, the smaller of the two fits. With D 3, L 6 and a canvas of 3300 by 2250,
    // the height allows 712.5 and the width 522.5, so 522.5 is used.
    const double s = std::min(0.95 * h / D, 0.95 * w / L);
    // Half the straight part; arc centres lie at -a and a. With the arc radius r, the total width
    // 2(a + r) equals L times s.
    const double a = (L - D) / 2 * s;
    const double r = D / 2 * s;
    for (double rr : {r, r - g}) {
        c.Arc(QPointF(-a, 0), rr, 90, 270, kTeal);
        c.Arc(QPointF(a, 0), rr, 270, 90.5, kTeal);
        c.Line(QPointF(-a, -rr), QPointF(a, -rr), kTeal);
        c.Line(QPointF(-a, rr), QPointF(a, rr), kTeal);
    }
    for (double x : {-a, a})
        c.Line(QPointF(x, -(r - g)), QPointF(x, r - g), kGrey, 1, Qt::DashDotLine);

    const double t = B * s;
    // With outer alignment the end beams move inwards by half their width, so their outer edge,
    // not their centre, meets the line between arc and straight part.
    const double xEnd = outer ? a - t / 2 : a;
    // The wall's inner line lies one gap inside r, so one and a half gaps leave the beams just
    // clear of it.
    const double yTop = -(r - 1.5 * g);
    const double yBottom = r - 1.5 * g;
    const auto beam = [&](double x, double y) {
        c.Line(QPointF(x - t / 2, y), QPointF(x + t / 2, y), kDarkRed);
        c.Line(QPointF(x, y), QPointF(x, y + t), kDarkRed);
        c.Line(QPointF(x - t / 2, y + t), QPointF(x + t / 2, y + t), kDarkRed);
    };
    for (int i = 0; i < n; ++i) {
        // Spreads the beams evenly from -xEnd to xEnd: three beams with xEnd 600 stand at -600, 0
        // and 600.
        const double x = -xEnd + i * 2 * xEnd / (n - 1);
        beam(x, yTop);
        beam(x, yBottom - t);
    }
    const double reach = xEnd + overhang * s;
    double inTop = yTop + t;
    double inBottom = yBottom - t;
    // With two beams and no overhang the struts bear directly on the beams and no wale is drawn.
    // Otherwise the wales take up depth, and inTop and inBottom move inwards so that the struts
    // end at them.
    if (n > 2 || overhang > 0) {
        const double wh = waleH * s;
        c.Rect(QPointF(-(reach + wh / 2), inTop), QPointF(reach + wh / 2, inTop + wh), kDarkRed);
        c.Rect(QPointF(-(reach + wh / 2), inBottom - wh), QPointF(reach + wh / 2, inBottom), kDarkRed);
        inTop += wh;
        inBottom -= wh;
    }
    const double k = strutH * s;
    for (double x : {-reach, reach})
        c.Rect(QPointF(x - k / 2, inTop), QPointF(x + k / 2, inBottom), kDarkRed);

    // The length in metres that the spacings must cover. The stored beam width is in millimetres
    // and is taken off for outer alignment: 5 less 3 less 0.2 gives 1.8.
    const double S = nmbChokei_->Value() - nmbTankei_->Value() - (outer ? stored.TB.B / 1000.0 : 0);
    double spacing = platform::Round(S / (n - 1), 3);
    // Makes the rounding go upwards, so that the spacings cover S. For S 1 and four beams, 0.333
    // times 3 is 0.999, too short, so 0.334 is shown; for S 2, 0.667 already suffices.
    if (spacing * (n - 1) < S)
        spacing += 0.001;
    lblTatebariSpan_->setText(QStringLiteral("（縦梁間隔 ") + platform::Format(spacing, QStringLiteral("0.000 m）")));
    QPalette p = lblTatebariSpan_->palette();
    p.setColor(QPalette::WindowText, S > 0 ? kLabel : kLabelBad);
    lblTatebariSpan_->setPalette(p);
    // Shown only when a long diameter is entered and a beam width is stored, as the spacing means
    // little without them.
    lblTatebariSpan_->setVisible(label);
}

void frmInpShoki::DrawSection()
{
    platform::SketchCanvas& c = *section_.drwDanmen;
    const bool circle = optHalvType_[1]->isChecked();
    double D = nmbTankei_->Value();
    double L = nmbChokei_->Value();
    if (circle) {
        if (D <= 0)
            D = 3;
    } else if (D <= 0 && L <= 0) {
        D = 3;
        L = 5.826;
    } else if (D <= 0) {
        D = L / 2;
    } else if (L <= 0) {
        L = 2 * D;
    }
    const double W = circle ? D : L;
    double H = section_.nmbDepth->Value();
    // Without a depth the shaft is drawn twice as deep as it is wide: a width of 5.826 gives
    // 11.652.
    if (H <= 0)
        H = 2 * W;
    const double top = section_.nmbTopSpace->Value();
    const double P = RoundUpHalf(project_.current, H, top) + top;
    const int n = std::max(2, static_cast<int>(platform::CInt(nmbTateHonsu_->Value())));
    const double B = common::SketchMemberSize(project_.shaft.TB.B);

    common::ShaftSection section;
    section.width = W;
    section.depth = H;
    section.fitDepth = P;
    section.topSpace = top;
    section.stone = section_.nmbKisoIshi->Value();
    section.concrete = section_.nmbKisoCon->Value();
    // Tests for an empty box and not for zero, because a ground level of 0 is a real entry.
    section.groundLevel = !section_.nmbGLHeight->IsEmpty();
    section.wallColour = kTeal;
    // The shared routine draws the shaft and calls back with its scale and levels. The beams are
    // added here for an oval only, spread between the arc centres from the wall top to its foot.
    common::DrawShaftSection(c, section, [&](const common::ShaftSectionFrame& f) {
        if (circle)
            return;
        const double half = (L - D) / 2 * f.s;
        const double bw = B * f.s;
        for (int i = 0; i < n; ++i) {
            const double x = -half + i * 2 * half / (n - 1);
            c.Rect(QPointF(x - bw / 2, f.yTop), QPointF(x + bw / 2, f.yWallFoot), kDarkRed);
        }
    });
}

}  // namespace halvren
