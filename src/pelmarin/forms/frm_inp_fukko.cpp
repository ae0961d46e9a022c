/*
 * Edits the deck laid over the shaft: its size, position and girder spacing on one tab, its
 * supporting members and foundation on the other. The constructor loads the member lists, builds
 * the controls, fills them from the project record and then applies the enabling rules. The span
 * grid, the plate layout and the plan drawing are worked through deck_, which calls back into the
 * form through hooks. UpdateFukkoData takes the controls back into a record, a scratch one for
 * CheckFukkoJouken or the one to be stored. The enabling routines build on each other:
 * SetUpByFukkoUmu switches the whole set, and the others narrow it down.
 */
#include "pelmarin/forms/frm_inp_fukko.h"

#include "common/core/grid_ops.h"
#include "common/core/level_grid.h"
#include "common/core/member_lookup.h"
#include "drawing/ui/deck_plate_editor.h"
#include "common/ui/flex_grid_cells.h"
#include "common/ui/grid_cell_editor.h"
#include "common/ui/grid_cell_error.h"
#include "common/ui/input_form_host.h"
#include "common/ui/user_dialogs.h"
#include "common/ui/spin_pair.h"
#include "pelmarin/app/command_table.h"
#include "pelmarin/data/member_names.h"
#include "pelmarin/data/project.h"
#include "pelmarin/data/validators.h"
#include "pelmarin/forms/form_controls.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/up_down.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace pelmarin {

namespace {

constexpr double kStandIn = 1e-30;  // a shift that was stored, even as 0
const QString kSpanFormat = QStringLiteral("0.000");
const QString kNotUsed = QStringLiteral("使用しない");
const QColor kDeckWale(160, 128, 0);

// A combo index from a list index of a list shown after "使用しない" (0 none, -1 not found).
int IndexAfterNone(int listIndex)
{
    // The lists count from 1 and 使用しない takes combo row 0, so list item 3 is also combo row 3 and
    // no shift is needed. Negative results become -1, which leaves the combo without a selection.
    return listIndex >= 0 ? listIndex : -1;
}

}  // namespace

frmInpFukko::frmInpFukko(common::InputFormHost& host, Project& project) : ProjectInputForm(host, project, kFukkoTag)
{
    setWindowTitle(QStringLiteral("覆工データ"));
    drawing::DeckKinds kinds;
    // When a table cannot be read, the message is shown and the form still opens. Lists loaded
    // before the failure stay usable; the later ones, the catalogue and the plate kinds remain as
    // they were constructed.
    try {
        const TableDatabase& tables = project_.Environment().tables;
        tables.LoadDeckGirderMembers(girders_);
        tables.LoadDeckBeamMembers(beams_);
        tables.LoadChannelList(channels_);
        tables.LoadAngleList(angles_);
        catalogue_ = CheckCatalogue::Read(tables);
        kinds = drawing::DeckKindsOf(catalogue_.deckPlates, catalogue_.deckPlates.Count());
    } catch (const platform::VbError& e) {
        Host().Dialogs().MsgBox(e.description(), common::kMsgCritical, Host().ProgramTitle(), this);
    }
    // Creates the controls and deck_, which nearly everything below dereferences, so it has to
    // come before them.
    BuildControls(std::move(kinds));
    ApplyRanges();
    // Leaving a box for the controls that switch it off raises no range tip.
    for (platform::NumberBox* box : {nmbFukkoSizeH_, nmbFukkoSizeV_})
        SetErrorSkipControls(box, {chkFukkoUmu_, cmdOK()});
    for (platform::NumberBox* box : {nmbFukkoShiftH_, nmbFukkoShiftV_})
        SetErrorSkipControls(box, {chkAdjustCenter_, chkFukkoUmu_, cmdOK()});
    SetErrorSkipControls(nmbFkKisoW_, {chkFukkoUmu_, cmdOK(), optKiso_[0], optKiso_[2]});
    for (platform::NumberBox* box : {nmbFkKisoCon_, nmbFkKisoIshi_})
        SetErrorSkipControls(box, {chkFukkoUmu_, cmdOK(), optKiso_[0]});
    // The lists must be filled before the record is read, because ReadFukkoData selects members by
    // their row in the combos.
    FillFukkoMemberLists();
    ReadFukkoData();
    deck_->SetUpKetaSpanGrid();
    // Switches the whole set of deck controls first. The calls after it refine that state, and
    // several of them return at once when the controls they look at are disabled.
    SetUpByFukkoUmu();
    EnableShiftBoxes();
    SetUpByFukkoType();
    SetUpByKetauke();
    SetUpAngle2();
    SetUpKisoBoxes();
    // The menu belongs to the host and may be absent. Connecting with this form as context ends
    // the connection when the form is destroyed. The plate type entries carry their type number in
    // the action's data.
    QMenu* popup = Host().PopupMenu(QStringLiteral("mnuPopupFukko"));
    deck_->SetUpFukkoTypes(popup);
    if (popup)
        connect(popup, &QMenu::triggered, this, [this](QAction* item) {
            const QString name = item->objectName();
            if (name == QLatin1String("mnuPopupFukkoOn"))
                FukkoOnOff(true);
            else if (name == QLatin1String("mnuPopupFukkoOff"))
                FukkoOnOff(false);
            else if (name.startsWith(QLatin1String("mnuPopupFukkoType(")))
                FukkoTypeChange(item->data().toInt());
        });
    // DrawPlan draws the wall lines with the thickness found here. The sheet pile catalogue must
    // be loaded by now.
    GetYaitaAtsusa();
    SelectTab(Host().LastTab(kFukkoTag));
    SetEnterMovesFocus(true);
    FinishLoad();
}

frmInpFukko::~frmInpFukko() = default;

// ---- layout -----------------------------------------------------------------------------------------------

void frmInpFukko::BuildControls(drawing::DeckKinds kinds)
{
    auto* body = new QWidget(this);
    auto* top = new QVBoxLayout(body);
    top->setContentsMargins(0, 0, 0, 0);
    // Builds one labelled number box with its spinner and appends the pair to pairs_. The order of
    // the calls fixes the indices used elsewhere: 0 and 1 are the sizes, 2 and 3 the shifts, 4 to
    // 6 the foundation width, concrete and stone. A pair inserted between them would make the
    // enabling routines switch the wrong spinners.
    const auto pair = [this](QWidget* parent, QGridLayout* grid, int row, const QString& label, const char* name,
                             int scale, int step, int min, int max, bool relay) {
        platform::NumberBox* b = NewNumberBox(parent, QString::fromLatin1("nmb") + QString::fromLatin1(name));
        b->setMaxLength(7);
        platform::UpDown* u = NewUpDown(parent, QString::fromLatin1("upd") + QString::fromLatin1(name));
        u->SetRange(min, max);
        u->SetIncrement(step);
        auto* l = new QLabel(label, parent);
        grid->addWidget(l, row, 0);
        grid->addWidget(BoxRow(b, u), row, 1);
        pairs_ << new common::SpinPair(*this, b, u, scale, step, [this, relay] {
            // The sizes and shifts change where plates lie, so they pass relay as true; the
            // foundation boxes leave the plates alone.
            if (relay)
                deck_->RelayPlates();
            DataChaned();
        });
        pairs_.back()->SetBeforeSpin([this] { ClearErrorTips(); });
        // Membership in deckControls_ is what makes SetUpByFukkoUmu switch these widgets together
        // with the deck.
        deckControls_ << l << b << u;
        b->installEventFilter(this);
        return b;
    };
    // Builds a group of radio buttons, hands their pointers back through the caller's array and
    // registers each button for common enabling and for the event filter.
    const auto options = [this](QWidget* parent, const QString& name, std::initializer_list<const char*> captions,
                                QRadioButton** buttons, QBoxLayout* into) {
        QButtonGroup* group = NewOptionGroup(parent, name, captions, buttons);
        for (QAbstractButton* b : group->buttons()) {
            into->addWidget(b);
            deckControls_ << b;
            b->installEventFilter(this);
        }
        return group;
    };

    chkFukkoUmu_ = new QCheckBox(QStringLiteral("覆工板を使用する"), body);
    chkFukkoUmu_->setObjectName(QStringLiteral("chkFukkoUmu"));
    top->addWidget(chkFukkoUmu_);
    stbFukko_ = new QTabWidget(body);
    stbFukko_->setObjectName(QStringLiteral("stbFukko"));
    top->addWidget(stbFukko_, 1);

    // 覆 工 配 置
    auto* picFkHaichi = new QWidget;
    picFkHaichi->setObjectName(QStringLiteral("picFkHaichi"));
    auto* hl = new QGridLayout(picFkHaichi);
    auto* type = new QGroupBox(QStringLiteral("覆工形式"), picFkHaichi);
    auto* typeRow = new QHBoxLayout(type);
    QButtonGroup* types =
        options(type, QStringLiteral("optFukkoType"), {"溝形桁受ﾀｲﾌﾟ", "H鋼桁受ﾀｲﾌﾟ"}, optFukkoType_.data(), typeRow);
    auto* size = new QGroupBox(QStringLiteral("覆工サイズ"), picFkHaichi);
    auto* sl = new QGridLayout(size);
    nmbFukkoSizeH_ = pair(size, sl, 0, QStringLiteral("横方向"), "FukkoSizeH", 100, 25, 0, 2000, true);
    nmbFukkoSizeV_ = pair(size, sl, 1, QStringLiteral("縦方向"), "FukkoSizeV", 100, 25, 0, 2000, true);
    auto* hoko = new QGroupBox(QStringLiteral("主桁方向"), picFkHaichi);
    auto* hokoRow = new QHBoxLayout(hoko);
    QButtonGroup* hokoGroup =
        options(hoko, QStringLiteral("optShugeteHokou"), {"縦方向", "横方向"}, optShugeteHokou_.data(), hokoRow);
    auto* shift = new QGroupBox(QStringLiteral("立坑との離れ"), picFkHaichi);
    auto* shl = new QGridLayout(shift);
    chkAdjustCenter_ = new QCheckBox(QStringLiteral("立坑と中央を合わせる"), shift);
    chkAdjustCenter_->setObjectName(QStringLiteral("chkAdjustCenter"));
    shl->addWidget(chkAdjustCenter_, 0, 0, 1, 2);
    deckControls_ << chkAdjustCenter_;
    nmbFukkoShiftH_ = pair(shift, shl, 1, QStringLiteral("横方向"), "FukkoShiftH", 100, 5, -2000, 2000, true);
    nmbFukkoShiftV_ = pair(shift, shl, 2, QStringLiteral("縦方向"), "FukkoShiftV", 100, 5, -2000, 2000, true);
    hl->addWidget(type, 0, 0);
    hl->addWidget(size, 1, 0);
    hl->addWidget(hoko, 0, 1);
    hl->addWidget(shift, 1, 1);
    vfaKetaSpan_ = new platform::FlexGrid(picFkHaichi);
    vfaKetaSpan_->setObjectName(QStringLiteral("vfaKetaSpan"));
    vfaKetaSpan_->SetRows(drawing::DeckPlateEditor::kSpanRows);
    vfaKetaSpan_->SetCols(2);
    drwFukko_ = new platform::SketchCanvas(picFkHaichi);
    drwFukko_->setObjectName(QStringLiteral("drwFukko"));
    drwFukko_->setMinimumSize(200, 160);
    auto* lower = new QHBoxLayout;
    lower->addWidget(vfaKetaSpan_, 0, Qt::AlignTop | Qt::AlignLeft);
    lower->addWidget(drwFukko_, 1);
    hl->addLayout(lower, 2, 0, 1, 2);
    hl->setRowStretch(2, 1);
    stbFukko_->addTab(picFkHaichi, QStringLiteral("覆 工 配 置"));

    // 覆 工 支 保 材
    auto* picFkShiho = new QWidget;
    picFkShiho->setObjectName(QStringLiteral("picFkShiho"));
    auto* pl = new QVBoxLayout(picFkShiho);
    fraFukkoShiho_ = new QGroupBox(QStringLiteral("覆工支保材"), picFkShiho);
    fraFukkoShiho_->setObjectName(QStringLiteral("fraFukkoShiho"));
    auto* ml = new QGridLayout(fraFukkoShiho_);
    // Adds one row with a label and a combo. labelOut hands the label back to callers that need to
    // rename or hide it later.
    const auto combo = [&](int row, const QString& label, const char* name, QLabel** labelOut = nullptr) {
        auto* l = new QLabel(label, fraFukkoShiho_);
        // The label's name is the combo's name without its first three letters: cboShugete gives
        // lblShugete.
        l->setObjectName(QString::fromLatin1("lbl") + QString::fromLatin1(name).mid(3));
        auto* c = new QComboBox(fraFukkoShiho_);
        c->setObjectName(QString::fromLatin1(name));
        ml->addWidget(l, row, 0);
        ml->addWidget(c, row, 1);
        deckControls_ << l << c;
        c->installEventFilter(this);
        if (labelOut)
            *labelOut = l;
        return c;
    };
    cboShugete_ = combo(0, QStringLiteral("主桁部材"), "cboShugete");
    cboKetauke_ = combo(1, QStringLiteral("桁受部材"), "cboKetauke", &LblKetauke_);
    LblKetauke_->setObjectName(QStringLiteral("LblKetauke"));
    QLabel* lblTnbUkgt = nullptr;
    QLabel* lblTenbaTugi = nullptr;
    QLabel* lblAngle1 = nullptr;
    QLabel* lblAngle2 = nullptr;
    cboTnbUkgt_ = combo(2, QStringLiteral("端部受桁"), "cboTnbUkgt", &lblTnbUkgt);
    cboTenbaTugi_ = combo(3, QStringLiteral("天端継材"), "cboTenbaTugi", &lblTenbaTugi);
    cboAngle1_ = combo(4, QStringLiteral("ｱﾝｸﾞﾙ１"), "cboAngle1", &lblAngle1);
    cboAngle2_ = combo(5, QStringLiteral("ｱﾝｸﾞﾙ２"), "cboAngle2", &lblAngle2);
    auto* fraKetanaga = new QWidget(fraFukkoShiho_);
    fraKetanaga->setObjectName(QStringLiteral("fraKetanaga"));
    auto* naga = new QHBoxLayout(fraKetanaga);
    naga->setContentsMargins(0, 0, 0, 0);
    auto* lblKetanaga = new QLabel(QStringLiteral("桁受長さ"), fraFukkoShiho_);
    lblKetanaga->setObjectName(QStringLiteral("lblKetanaga"));
    QButtonGroup* nagaGroup = options(fraKetanaga, QStringLiteral("optKKetaNaga"), {"矢板内側まで", "覆工板端まで"},
                                      optKKetaNaga_.data(), naga);
    ml->addWidget(lblKetanaga, 6, 0);
    ml->addWidget(fraKetanaga, 6, 1);
    deckControls_ << lblKetanaga;
    // These controls apply to the channel type of support alone; SetUpByFukkoType shows or hides
    // them as one set, labels included.
    channelOnly_ = {fraKetanaga, lblKetanaga, cboTenbaTugi_, lblTenbaTugi, cboTnbUkgt_,
                    lblTnbUkgt,  cboAngle1_,  lblAngle1,     cboAngle2_,   lblAngle2};
    pl->addWidget(fraFukkoShiho_);

    auto* kiso = new QGroupBox(QStringLiteral("覆工基礎"), picFkShiho);
    auto* kl = new QGridLayout(kiso);
    auto* kisoRow = new QHBoxLayout;
    QButtonGroup* kisoGroup =
        options(kiso, QStringLiteral("optKiso"), {"なし", "桁下", "全面"}, optKiso_.data(), kisoRow);
    kl->addLayout(kisoRow, 0, 0, 1, 2);
    nmbFkKisoW_ = pair(kiso, kl, 1, QStringLiteral("基礎幅"), "FkKisoW", 10, 1, 0, 100, false);
    nmbFkKisoCon_ = pair(kiso, kl, 2, QStringLiteral("基礎ｺﾝ厚"), "FkKisoCon", 100, 5, 0, 100, false);
    nmbFkKisoIshi_ = pair(kiso, kl, 3, QStringLiteral("基礎石厚"), "FkKisoIshi", 100, 5, 0, 100, false);
    auto* stoneRow = new QHBoxLayout;
    QButtonGroup* stones =
        options(kiso, QStringLiteral("optFkKIsoIshi"), {"砕石", "栗石"}, optFkKIsoIshi_.data(), stoneRow);
    kl->addLayout(stoneRow, 4, 0, 1, 2);
    pl->addWidget(kiso);
    pl->addStretch(1);
    stbFukko_->addTab(picFkShiho, QStringLiteral("覆 工 支 保 材"));
    // A main window too low for the whole form scrolls its body; the buttons stay in view.
    SetBody(body);

    cmdArrangeInit_ = new QPushButton(QStringLiteral("覆工板配置初期化"), this);
    cmdArrangeInit_->setObjectName(QStringLiteral("cmdArrangeInit"));
    AddButtonRowCommand(cmdArrangeInit_);
    deckControls_ << cmdArrangeInit_;
    const int dpi = logicalDpiX();
    // Twips keep the size independent of the screen: at 96 dpi the minimum is 453 by 441 pixels.
    setMinimumSize(platform::TwipsToPixels(6795, dpi), platform::TwipsToPixels(6615, dpi));
    resize(minimumSize().expandedTo(sizeHint()));
    // deck_ reaches the form only through these hooks. Marking the form as changed and painting
    // the plan therefore stay here, while the span grid and the plates are handled there.
    drawing::DeckPlateEditor::Hooks hooks;
    hooks.deckLength = [this] { return DeckLengthMm(); };
    hooks.changed = [this] { DataChaned(); };
    hooks.drawPlan = [this] { DrawPlan(); };
    hooks.hint = [this] { ShowHintOf(vfaKetaSpan_); };
    hooks.wrapFocus = chkFukkoUmu_;
    // Comes after the grid and the canvas exist, as deck_ keeps working on both. Event filters
    // installed above can already fire before this point, which is why eventFilter tests deck_
    // first.
    deck_ = new drawing::DeckPlateEditor(*this, *vfaKetaSpan_, *drwFukko_, Layout(), std::move(kinds), hooks);

    // The clicked signal is not sent by setChecked, so filling the form from the record does not
    // run these handlers or mark a change.
    connect(chkFukkoUmu_, &QCheckBox::clicked, this, [this] {
        ClearErrorTips();
        SetUpByFukkoUmu();
        // Switching the deck off drops the plate rectangles together with the picture, so none
        // remain for an empty canvas.
        if (!chkFukkoUmu_->isChecked()) {
            deck_->ClearPlateRects();
            drwFukko_->Clear();
        } else {
            DrawFukkou();
        }
        DataChaned();
    });
    connect(chkAdjustCenter_, &QCheckBox::clicked, this, [this] {
        ClearErrorTips();
        EnableShiftBoxes();
        if (chkAdjustCenter_->isChecked()) {
            // The typed shifts have to be saved before Centre overwrites the boxes, so that
            // unticking has something to return to.
            savedShift_ = {nmbFukkoShiftH_->Value(), nmbFukkoShiftV_->Value()};
            Centre();
        } else {
            // The boxes are written in the loading state, and the state found before is put back
            // afterwards. The edit is reported once, by the DataChaned call at the end of the
            // handler.
            const bool loaded = Loaded();
            SetLoading(true);
            if (savedShift_[0] > 0)
                nmbFukkoShiftH_->SetNumber(platform::Format(savedShift_[0], kSpanFormat));
            if (savedShift_[1] > 0)
                nmbFukkoShiftV_->SetNumber(platform::Format(savedShift_[1], kSpanFormat));
            SetLoading(!loaded);
        }
        // The plates follow the shifts, so they are laid out after the boxes have their final
        // numbers.
        deck_->RelayPlates();
        DataChaned();
    });
    connect(types, &QButtonGroup::idClicked, this, [this] {
        ClearErrorTips();
        SetUpByFukkoType();
        DataChaned();
    });
    connect(hokoGroup, &QButtonGroup::idClicked, this, [this] {
        ClearErrorTips();
        deck_->RelayPlates();
        DataChaned();
    });
    connect(nagaGroup, &QButtonGroup::idClicked, this, [this] {
        ClearErrorTips();
        DataChaned();
    });
    connect(kisoGroup, &QButtonGroup::idClicked, this, [this] {
        ClearErrorTips();
        SetUpKisoBoxes();
        DataChaned();
    });
    connect(stones, &QButtonGroup::idClicked, this, [this] {
        ClearErrorTips();
        DataChaned();
    });
    // The activated signal is sent for a choice by the user, not for setCurrentIndex, so refilling
    // the lists marks no change.
    connect(cboShugete_, &QComboBox::activated, this, [this] { DataChaned(); });
    connect(cboKetauke_, &QComboBox::activated, this, [this] {
        SetUpByKetauke();
        DataChaned();
    });
    // The end beam decides whether the foundation under the beam can be chosen.
    connect(cboTnbUkgt_, &QComboBox::activated, this, [this] {
        SetUpKisoByTnbUkgt();
        DataChaned();
    });
    connect(cboTenbaTugi_, &QComboBox::activated, this, [this] {
        SetUpAngle2();
        DataChaned();
    });
    for (QComboBox* c : {cboAngle1_, cboAngle2_})
        connect(c, &QComboBox::activated, this, [this] { DataChaned(); });
    // The button for resetting the arrangement belongs to the first tab and is enabled there only
    // while the deck is in use. The host is told the new menu suffix because each tab has its own
    // toolbar entry.
    connect(stbFukko_, &QTabWidget::currentChanged, this, [this](int tab) {
        Host().SetStatusText(QString());
        if (tab == 0 && chkFukkoUmu_->isChecked())
            cmdArrangeInit_->setEnabled(true);
        else if (tab == 1)
            cmdArrangeInit_->setEnabled(false);
        Host().InputToolbarButtonUpDown(Tag(), true, MenuSuffix());
    });
    connect(cmdArrangeInit_, &QPushButton::clicked, this, &frmInpFukko::cmdArrangeInit_Click);
    // These four were not created through the helpers above and so get their event filter here.
    for (QWidget* w : {static_cast<QWidget*>(chkFukkoUmu_), static_cast<QWidget*>(chkAdjustCenter_),
                       static_cast<QWidget*>(vfaKetaSpan_), static_cast<QWidget*>(drwFukko_)})
        w->installEventFilter(this);
}

// ---- lists ------------------------------------------------------------------------------------------------

void frmInpFukko::FillFukkoMemberLists()
{
    // Refills a combo while keeping its row. The row must be set explicitly even when there was no
    // selection, because Qt selects the first entry when items are added to an empty combo. A row
    // past the new end becomes -1.
    const auto refill = [](QComboBox* c, const QStringList& names) {
        const int kept = c->currentIndex();
        c->clear();
        c->addItems(names);
        c->setCurrentIndex(kept < c->count() ? kept : -1);
    };
    QStringList names;
    // The girder list has no 使用しない entry, so list item 1 sits in combo row 0, unlike in the other
    // lists.
    for (int i = 1; i <= girders_.Count(); ++i)
        names << common::GetMemberName(i, girders_, true);
    refill(cboShugete_, names);
    FillKetaukeList();
    names = QStringList{kNotUsed};
    for (int i = 1; i <= beams_.Count(); ++i)
        names << common::GetMemberName(i, beams_, true);
    refill(cboTnbUkgt_, names);
    names = QStringList{kNotUsed};
    for (int i = 1; i <= channels_.Count(); ++i)
        names << GetChannelName(i, channels_, true);
    refill(cboTenbaTugi_, names);
    names = QStringList{kNotUsed};
    for (int i = 1; i <= angles_.Count(); ++i)
        names << GetAngleName(i, angles_, true);
    refill(cboAngle1_, names);
    refill(cboAngle2_, names);
}

void frmInpFukko::FillKetaukeList()
{
    const int kept = cboKetauke_->currentIndex();
    cboKetauke_->clear();
    cboKetauke_->addItem(kNotUsed);
    // The type of support decides the source: beams for the H type, channels otherwise. The type
    // buttons must therefore be set before this runs.
    if (optFukkoType_[1]->isChecked()) {
        for (int i = 1; i <= beams_.Count(); ++i)
            cboKetauke_->addItem(common::GetMemberName(i, beams_, true));
    } else {
        for (int i = 1; i <= channels_.Count(); ++i)
            cboKetauke_->addItem(GetChannelName(i, channels_, true));
    }
    cboKetauke_->setCurrentIndex(kept < cboKetauke_->count() ? kept : -1);
}

// ---- enabling -----------------------------------------------------------------------------------------------

void frmInpFukko::SetUpByFukkoUmu()
{
    const bool on = chkFukkoUmu_->isChecked();
    // Everything is switched first, and with the deck on the calls below take back what the
    // current choices do not allow. In the other order this line would undo their work.
    common::SetControlsEnabled(on, deckControls_);
    deck_->EnableKetaSpanGrid(on);
    drwFukko_->setEnabled(on);
    if (on) {
        // The reset button is shown on both tabs but acts on the first tab's arrangement.
        cmdArrangeInit_->setEnabled(stbFukko_->currentIndex() == 0);
        EnableShiftBoxes();
        SetUpByKetauke();
        SetUpKisoBoxes();
        SetUpKisoByTnbUkgt();
    }
}

void frmInpFukko::EnableShiftBoxes()
{
    // A disabled check box means that the deck is off; going on would enable the shift boxes
    // again.
    if (!chkAdjustCenter_->isEnabled())
        return;
    common::SetControlsEnabled(!chkAdjustCenter_->isChecked(),
                               {nmbFukkoShiftH_, nmbFukkoShiftV_, pairs_[2]->Spinner(), pairs_[3]->Spinner()});
}

void frmInpFukko::SetUpByFukkoType()
{
    // Tested as "not the H type", so the channel type also applies while neither button is
    // checked.
    const bool channel = !optFukkoType_[1]->isChecked();
    LblKetauke_->setText(channel ? QStringLiteral("桁受部材") : QStringLiteral("桁    受"));
    for (QWidget* w : channelOnly_)
        w->setVisible(channel);
    // Channels and beams come from different lists, so the support combo is filled again for the
    // new type.
    FillKetaukeList();
}

void frmInpFukko::SetUpByKetauke()
{
    if (!chkFukkoUmu_->isChecked())
        return;
    // Row 0 is 使用しない and -1 is no selection, so a member is chosen only from row 1 on.
    const bool support = cboKetauke_->currentIndex() > 0;
    if (!optFukkoType_[1]->isChecked()) {
        common::SetControlsEnabled(support,
                                   {optKKetaNaga_[0], optKKetaNaga_[1], cboTenbaTugi_, cboAngle1_, cboAngle2_});
        // With the channel type the foundation under the beam depends on the end beam; with the H
        // type below it depends on the support beam itself.
        optKiso_[1]->setEnabled(cboTnbUkgt_->currentIndex() > 0);
        // Must follow the call above, which has just enabled the second angle together with the
        // first.
        SetUpAngle2();
    } else {
        optKiso_[1]->setEnabled(support);
    }
}

void frmInpFukko::SetUpAngle2()
{
    if (!chkFukkoUmu_->isChecked() || optFukkoType_[1]->isChecked())
        return;
    // The second angle needs both the top joint and the support channel. If either is set to
    // 使用しない, it is disabled.
    common::SetControlsEnabled(cboTenbaTugi_->currentIndex() > 0 && cboKetauke_->currentIndex() > 0, {cboAngle2_});
}

void frmInpFukko::SetUpKisoByTnbUkgt()
{
    // For the H type the end beam has no say, and the option keeps the state given by
    // SetUpByKetauke.
    if (optFukkoType_[1]->isChecked())
        return;
    optKiso_[1]->setEnabled(chkFukkoUmu_->isChecked() && cboTnbUkgt_->currentIndex() > 0);
}

void frmInpFukko::SetUpKisoBoxes()
{
    // With the deck off the options are disabled, and the boxes must stay disabled with them.
    if (!optKiso_[0]->isEnabled())
        return;
    // The width applies only to a foundation under the beam. Concrete and stone apply to both
    // kinds of foundation, so they are off only for なし.
    common::SetControlsEnabled(optKiso_[1]->isChecked(), {nmbFkKisoW_, pairs_[4]->Spinner()});
    common::SetControlsEnabled(!optKiso_[0]->isChecked(), {nmbFkKisoCon_, pairs_[5]->Spinner(), nmbFkKisoIshi_,
                                                           pairs_[6]->Spinner(), optFkKIsoIshi_[0], optFkKIsoIshi_[1]});
}

// ---- read and store ---------------------------------------------------------------------------------------------

void frmInpFukko::ReadFukkoData()
{
    const ShaftDrawingData& d = project_.records.data;
    chkFukkoUmu_->setChecked(d.FkUmu);
    // The record numbers its choices from 1 and the button arrays count from 0. A value other than
    // 2, such as the 0 of a new record, selects the first button.
    optFukkoType_[d.FkKUType == 2 ? 1 : 0]->setChecked(true);
    optShugeteHokou_[d.FkSG_Hoko == 2 ? 1 : 0]->setChecked(true);
    // A size of 0 means not set and shows as an empty box. Shifts may be negative, so they are
    // tested against 0 instead; a shift stored as 0 still passes that test, because
    // UpdateFukkoData adds kStandIn.
    nmbFukkoSizeH_->SetNumber(drawing::DeckBoxText(d.FkSizeH, d.FkSizeH > 0));
    nmbFukkoSizeV_->SetNumber(drawing::DeckBoxText(d.FkSizeV, d.FkSizeV > 0));
    chkAdjustCenter_->setChecked(d.FkCenter);
    nmbFukkoShiftH_->SetNumber(drawing::DeckBoxText(d.FkShiftH, d.FkShiftH != 0));
    nmbFukkoShiftV_->SetNumber(drawing::DeckBoxText(d.FkShiftV, d.FkShiftV != 0));
    savedShift_ = {d.FkShiftH, d.FkShiftV};
    const int girder = FindListedMember(d.FkSG, girders_);
    // Shifted by one because this list has no 使用しない entry: list item 4 is row 3.
    cboShugete_->setCurrentIndex(girder >= 1 ? girder - 1 : -1);
    // Runs after the type button is set and before the row is chosen, as the entries depend on the
    // type.
    FillKetaukeList();
    cboKetauke_->setCurrentIndex(
        IndexAfterNone(d.FkKUType == 2 ? FindListedMember(d.FkKUH, beams_) : FindChannelIndex(d.FkKUC, channels_)));
    cboTnbUkgt_->setCurrentIndex(IndexAfterNone(FindListedMember(d.FkTUK, beams_)));
    cboTenbaTugi_->setCurrentIndex(IndexAfterNone(FindChannelIndex(d.FkTTZ, channels_)));
    cboAngle1_->setCurrentIndex(IndexAfterNone(FindAngleIndex(d.FkAG1, angles_)));
    cboAngle2_->setCurrentIndex(IndexAfterNone(FindAngleIndex(d.FkAG2, angles_)));
    optKKetaNaga_[d.FkKUNaga == 2 ? 1 : 0]->setChecked(true);
    optKiso_[static_cast<std::size_t>(OptionIndex(d.FkKsKind, 3))]->setChecked(true);
    nmbFkKisoW_->SetNumber(drawing::DeckBoxText(d.FkKsW, d.FkKsW > 0));
    nmbFkKisoCon_->SetNumber(drawing::DeckBoxText(d.FkKsCnT, d.FkKsCnT > 0));
    nmbFkKisoIshi_->SetNumber(drawing::DeckBoxText(d.FkKsIsT, d.FkKsIsT > 0));
    optFkKIsoIshi_[d.FkKsIsKd == 2 ? 1 : 0]->setChecked(true);
    // Clamped so that a count outside the limits in the record cannot lead past the arrays.
    const int spans = std::clamp<int>(d.FkKetaCount, 0, kMaxGirderSpacings);
    for (int i = 1; i <= kMaxGirderSpacings; ++i) {
        // Rows past the count are emptied in the grid and in the plate layout alike, so nothing of
        // an earlier state shows through. A stored text that is not a number appears unchanged
        // rather than as 0.
        const bool shown = i <= spans && !d.FkKetaSpan[i].IsBlank();
        vfaKetaSpan_->SetTextMatrix(i, 1,
                                    !shown ? QString()
                                    : d.FkKetaSpan[i].IsNumeric()
                                        ? platform::Format(d.FkKetaSpan[i].Value(), kSpanFormat)
                                        : d.FkKetaSpan[i].Text());
        for (int j = 1; j <= kDeckPositions; ++j)
            layout_[i][j] = i <= spans ? d.FkBanShu[i][j] : std::uint8_t{0};
    }
    // Done last, because the spinners take their positions from the boxes filled above.
    for (common::SpinPair* p : pairs_)
        p->SyncFromBox();
}

void frmInpFukko::UpdateFukkoData(ShaftDrawingData& record, bool apply)
{
    record.FkUmu = chkFukkoUmu_->isChecked();
    record.FkKUType = static_cast<std::int16_t>(optFukkoType_[1]->isChecked() ? 2 : 1);
    record.FkSizeH = nmbFukkoSizeH_->IsEmpty() ? 0 : nmbFukkoSizeH_->Value();
    record.FkSizeV = nmbFukkoSizeV_->IsEmpty() ? 0 : nmbFukkoSizeV_->Value();
    record.FkCenter = chkAdjustCenter_->isChecked();
    // Adding 1e-30 turns a shift of 0 into a non-zero number, while one of 1.5 stays exactly 1.5
    // in a double. When read back, the entered 0 can thus be told from a shift that was never
    // stored.
    record.FkShiftH = nmbFukkoShiftH_->Value() + kStandIn;
    record.FkShiftV = nmbFukkoShiftV_->Value() + kStandIn;
    savedShift_ = {nmbFukkoShiftH_->Value(), nmbFukkoShiftV_->Value()};
    record.FkSG_Hoko = static_cast<std::int16_t>(optShugeteHokou_[1]->isChecked() ? 2 : 1);
    // Members are found by the name shown in the combo, so the name must be built in the same form
    // as when the list was filled; both places pass true.
    common::GetMemberSpec(common::FindMemberByName(cboShugete_->currentText(), girders_, true), girders_, record.FkSG,
                          1);
    // Row 0 is a deliberate 使用しない and is stored as an empty spec with kNoMember in H. No selection
    // at all has an empty text and goes through the name lookup instead, so the two cases remain
    // distinct.
    const auto section = [](QComboBox* c, MemberList& list, MemberSpec& spec) {
        if (c->currentIndex() == 0) {
            spec = MemberSpec{};
            spec.H = kNoMember;
        } else {
            common::GetMemberSpec(common::FindMemberByName(c->currentText(), list, true), list, spec, 1);
        }
    };
    const auto channel = [this](QComboBox* c, ChannelSpec& spec) {
        if (c->currentIndex() == 0) {
            spec = ChannelSpec{};
            spec.H = kNoMember;
        } else {
            GetChannelSpec(FindChannelByName(c->currentText(), channels_, true), channels_, spec);
        }
    };
    const auto angle = [this](QComboBox* c, AngleSpec& spec) {
        if (c->currentIndex() == 0) {
            spec = AngleSpec{};
            spec.H = kNoMember;
        } else {
            GetAngleSpec(FindAngleByName(c->currentText(), angles_, true), angles_, spec);
        }
    };
    // Only the field of the current type is written; the other keeps what the record held.
    if (record.FkKUType == 2)
        section(cboKetauke_, beams_, record.FkKUH);
    else
        channel(cboKetauke_, record.FkKUC);
    section(cboTnbUkgt_, beams_, record.FkTUK);
    channel(cboTenbaTugi_, record.FkTTZ);
    angle(cboAngle1_, record.FkAG1);
    angle(cboAngle2_, record.FkAG2);
    record.FkKUNaga = static_cast<std::int16_t>(optKKetaNaga_[1]->isChecked() ? 2 : 1);
    record.FkKsKind = static_cast<std::int16_t>(optKiso_[2]->isChecked() ? 3 : optKiso_[1]->isChecked() ? 2 : 1);
    record.FkKsW = nmbFkKisoW_->IsEmpty() ? 0 : nmbFkKisoW_->Value();
    record.FkKsCnT = nmbFkKisoCon_->IsEmpty() ? 0 : nmbFkKisoCon_->Value();
    record.FkKsIsT = nmbFkKisoIshi_->IsEmpty() ? 0 : nmbFkKisoIshi_->Value();
    record.FkKsIsKd = static_cast<std::int16_t>(optFkKIsoIshi_[1]->isChecked() ? 2 : 1);
    // The count reaches to the last used row, so a gap above it stays part of the data and is
    // stored as a blank span.
    const int spans = common::GetLastUsedGridRow(common::FlexGridCells(*vfaKetaSpan_));
    record.FkKetaCount = static_cast<std::int16_t>(spans);
    for (int i = 1; i <= spans; ++i) {
        double v = 0;
        const QString text = vfaKetaSpan_->TextMatrix(i, 1).trimmed();
        // Three outcomes are kept apart: blank, a number, or the raw text when LevelCellNumber
        // refuses it. Keeping the text lets the check see what was typed.
        record.FkKetaSpan[i] = text.isEmpty()                     ? BlankOrValue::Blank()
                               : common::LevelCellNumber(text, v) ? BlankOrValue(v)
                                                                  : BlankOrValue(text);
        // Plate rows past the count are not written; ReadFukkoData treats them as 0 whatever they
        // contain.
        for (int j = 1; j <= kDeckPositions; ++j)
            record.FkBanShu[i][j] = layout_[i][j];
    }
    MarkEmptyBoxes(record);
    // A check passes false and therefore reports nothing as stored.
    if (apply)
        InputStored();
}

bool frmInpFukko::CheckFukkoJouken(int mode)
{
    (void)mode;
    // The controls are written into a scratch record, so a failing check leaves the project's
    // record as it was. The result is true when an error was found.
    ShaftDrawingData record{};
    UpdateFukkoData(record, false);
    ClearErrorTips();
    QString message;
    int row = 0;
    int col = 0;
    const CheckContext context{record, project_.values, project_.Environment().ranges, catalogue_};
    // The result is 0 for a pass, otherwise the number of the item at fault, with row and column
    // giving the place for the items that need one.
    const int item = CheckDeckData(context, message, row, col, true);
    if (item == 0)
        return false;
    // Items 45 to 56 are the members and the foundation on the second tab; the rest belong to the
    // first. The tab is changed before the message is shown, since the control would otherwise sit
    // on a hidden page.
    stbFukko_->setCurrentIndex(item >= 45 && item <= 56 ? 1 : 0);
    QWidget* control = nullptr;
    switch (item) {
    case 38: control = optFukkoType_[0]; break;
    case 39: control = nmbFukkoSizeH_; break;
    case 40: control = nmbFukkoSizeV_; break;
    case 41: control = optShugeteHokou_[0]; break;
    case 43: control = nmbFukkoShiftH_; break;
    case 44: control = nmbFukkoShiftV_; break;
    case 45: control = cboShugete_; break;
    case 46: control = cboKetauke_; break;
    case 47: control = cboTnbUkgt_; break;
    case 48: control = cboTenbaTugi_; break;
    case 49: control = cboAngle1_; break;
    case 50: control = cboAngle2_; break;
    case 51: control = optKKetaNaga_[0]; break;
    // For this item row carries the index of the foundation button, clamped to the three that
    // exist.
    case 52: control = optKiso_[static_cast<std::size_t>(std::clamp(row, 0, 2))]; break;
    case 53: control = nmbFkKisoW_; break;
    case 54: control = nmbFkKisoCon_; break;
    case 55: control = nmbFkKisoIshi_; break;
    case 56: control = optFkKIsoIshi_[0]; break;
    // Errors in a span or a plate have no control of their own here, so deck_ shows them in its
    // grid or on its plan and ShowCheckError is skipped.
    case 57: deck_->ShowSpanCheckError(row, message); return true;
    case 58: deck_->ShowPlateCheckError(row, col, message); return true;
    // A number without a case of its own, such as 42, leads to the first size box so that the
    // message still has a place.
    default: control = nmbFukkoSizeH_; break;
    }
    ShowCheckError(control, message);
    return true;
}

// ---- plates -------------------------------------------------------------------------------------------------

void frmInpFukko::GridAfterAction()
{
    deck_->SpansEdited();
}

bool frmInpFukko::GirdersAlongY() const
{
    // Asked as "not horizontal", so girders count as vertical while neither button is checked.
    return !optShugeteHokou_[1]->isChecked();
}

int frmInpFukko::DeckLengthMm() const
{
    // The length is measured along the girders: the vertical size for vertical girders, the
    // horizontal size for the others.
    return drawing::DeckMm((GirdersAlongY() ? nmbFukkoSizeV_ : nmbFukkoSizeH_)->Value());
}

// ---- plan ---------------------------------------------------------------------------------------------------

void frmInpFukko::GetYaitaAtsusa()
{
    const ShaftDrawingData& d = project_.records.data;
    if (project_.values.WallType == kWallSoldierPile) {
        // The thickness is kept in millimetres, as DrawPlan divides it by 1000. Soldier piles use
        // their section height, or 250 when none is set.
        yaitaAtsusa_ = d.OY.H > 0 ? d.OY.H : 250;
        return;
    }
    const SheetPileList& piles = catalogue_.sheetPiles;
    // A sheet pile wall is twice as thick as the h of one pile: an h of 100 gives 200. A name not
    // in the catalogue falls back on its first pile, and an empty catalogue on 250.
    const int index = FindSheetPileIndex(d.YtNm, piles);
    if (index >= 1)
        yaitaAtsusa_ = 2 * piles(index).h;
    else
        yaitaAtsusa_ = piles.Count() >= 1 ? 2 * piles(1).h : 250;
}

void frmInpFukko::Centre()
{
    const PublishedValues& v = project_.values;
    // The centred shifts follow from the sizes: writing them is no edit of its own.
    const bool loaded = Loaded();
    SetLoading(true);
    // Half the difference between deck and shaft goes to each side: a deck of 8 over a shaft of 6
    // gives 1.000, and one of 5 gives -0.500.
    nmbFukkoShiftH_->SetNumber(platform::Format((nmbFukkoSizeH_->Value() - v.ShaftLength) / 2, kSpanFormat));
    nmbFukkoShiftV_->SetNumber(platform::Format((nmbFukkoSizeV_->Value() - v.ShaftWidth) / 2, kSpanFormat));
    // The spinners of the two shifts follow the boxes while the loading state still lasts.
    pairs_[2]->SyncFromBox();
    pairs_[3]->SyncFromBox();
    SetLoading(!loaded);
}

void frmInpFukko::DrawFukkou()
{
    // The painting itself is in DrawPlan, which deck_ holds as its drawPlan hook; the form asks
    // for a picture through deck_ instead of calling DrawPlan directly.
    deck_->RequestPlan();
}

void frmInpFukko::DrawFukkouNow()
{
    deck_->DrawPlanNow();
}

void frmInpFukko::DrawPlan()
{
    platform::SketchCanvas& c = *drwFukko_;
    // Old plate rectangles go first, so an early return below leaves none behind on the empty
    // canvas.
    deck_->ClearPlateRects();
    c.Clear();
    const double SH = nmbFukkoSizeH_->Value();
    const double SV = nmbFukkoSizeV_->Value();
    if (SH <= 0 || SV <= 0)
        return;
    // The sizes may have changed since the last drawing, so the centred shifts are worked out
    // again before the frame is fitted to them.
    if (chkAdjustCenter_->isChecked())
        Centre();
    const double L = project_.values.ShaftLength;
    const double W = project_.values.ShaftWidth;
    const auto frame = drawing::FitDeckPlan(L, W, SH, SV, nmbFukkoShiftH_->Value(), nmbFukkoShiftV_->Value(),
                                            c.WidthTwips(), c.HeightTwips());
    // No frame means that nothing is drawn, and the canvas stays cleared.
    if (!frame)
        return;
    c.SetOrigin(frame->origin);
    const double k = frame->k;
    const bool alongY = GirdersAlongY();
    // A girder not found in the list is drawn with width 0, so the plan does not depend on a
    // choice having been made.
    const int girder = common::FindMemberByName(cboShugete_->currentText(), girders_, true);
    deck_->DrawDeck(*frame, SH, SV, alongY, girder >= 1 ? girders_(girder).b : 0);

    // The origin lies at the centre of the shaft, so its outline runs from -hl to hl and from -hw
    // to hw.
    const double hl = L / 2 * k;
    const double hw = W / 2 * k;
    const int waleH = project_.records.data.DanHr[1].H;
    // The wale width comes from the first level's member in millimetres, or 0.25 m while none is
    // set. With an H of 300 and a k of 500 the band is 150 wide, laid inside the shaft outline.
    const double d = (waleH > 0 ? waleH / 1000.0 : 0.25) * k;
    c.Rect({-hl, -hw}, {-hl + d, hw}, kDeckWale, kDeckWale);
    c.Rect({hl - d, -hw}, {hl, hw}, kDeckWale, kDeckWale);
    c.Rect({-hl, -hw}, {hl, -hw + d}, kDeckWale, kDeckWale);
    c.Rect({-hl, hw - d}, {hl, hw}, kDeckWale, kDeckWale);
    const double t = yaitaAtsusa_ / 1000.0 * k;
    // Offset of the second wall line, a little outside the first, so that the wall shows as a
    // double line.
    const double t2 = t + std::floor(c.LineGap() / 1.8);
    // On each pass e moves the four lines outwards, while their ends stay at the corner offset t,
    // so both lines of a side have the same length.
    for (double e : {t, t2}) {
        c.Line({-(hl + e), -(hw + t)}, {-(hl + e), hw + t}, kDeckWale, 1, Qt::DashDotDotLine);
        c.Line({hl + e, -(hw + t)}, {hl + e, hw + t}, kDeckWale, 1, Qt::DashDotDotLine);
        c.Line({-(hl + t), -(hw + e)}, {hl + t, -(hw + e)}, kDeckWale, 1, Qt::DashDotDotLine);
        c.Line({-(hl + t), hw + e}, {hl + t, hw + e}, kDeckWale, 1, Qt::DashDotDotLine);
    }
    // Drawn last so that the plates lie over the girders, the wales and the wall lines.
    deck_->DrawPlates(*frame, alongY, palette().color(QPalette::WindowText));
}

// ---- tabs, hints and events ---------------------------------------------------------------------------------

void frmInpFukko::SelectTab(int tab)
{
    // A remembered tab number other than 1 opens the first tab.
    stbFukko_->setCurrentIndex(tab == 1 ? 1 : 0);
}

int frmInpFukko::CurrentTab() const
{
    return stbFukko_->currentIndex();
}

QString frmInpFukko::MenuSuffix() const
{
    return stbFukko_->currentIndex() == 1 ? QStringLiteral("FukkoShiho") : QStringLiteral("FukkoHaichi");
}

int frmInpFukko::HelpContextID() const
{
    return stbFukko_->currentIndex() == 1 ? 18010 : 18009;
}

void frmInpFukko::ShowFocusHint()
{
    ShowHintOf(FocusedControl());
}

// Every control has its hint; one without a text clears the bar.
std::optional<QString> frmInpFukko::FocusHint(const QWidget* control) const
{
    // Looked up by object name, so a control renamed in BuildControls loses its hint unless its
    // entry here is changed too.
    static const std::pair<const char*, const char*> kHints[] = {
        {"nmbFukkoSizeH", "覆工の横方向サイズを入力して下さい。"},
        {"nmbFukkoSizeV", "覆工の縦方向サイズを入力して下さい。"},
        {"nmbFukkoShiftH", "覆工と立坑左端(腹起し外側）との横方向の離れを入力して下さい。"},
        {"nmbFukkoShiftV", "覆工と立坑上端(腹起し外側）との縦方向の離れを入力して下さい。"},
        {"cboShugete", "主桁の部材を選択して下さい。"},
        {"cboKetauke", "桁受の部材を選択して下さい。"},
        {"cboTnbUkgt", "端部受桁の部材を選択して下さい。"},
        {"cboTenbaTugi", "天端継材の部材を選択して下さい。"},
        {"cboAngle1", "アングル１（桁受の反対側に設置）の部材を選択して下さい。"},
        {"cboAngle2", "アングル２（天端継材の反対側に設置）の部材を選択して下さい。"},
        {"nmbFkKisoW", "覆工基礎の基礎は幅を入力して下さい。"},
        {"nmbFkKisoCon", "覆工基礎のコンクリート厚さを入力して下さい。"},
        {"nmbFkKisoIshi", "覆工基礎の基礎石の厚さを入力して下さい。"},
    };
    // The cell editor is a child of the grid, so the focus counts as the grid's while a cell is
    // being edited. The wording follows the girder direction, because the spans start at the left
    // or at the top.
    if (control == vfaKetaSpan_ || (control && vfaKetaSpan_->isAncestorOf(control)))
        return GirdersAlongY() ? QStringLiteral("主桁の設置間隔を最も左側の主桁位置から入力して下さい。")
                               : QStringLiteral("主桁の設置間隔を最も上側の主桁位置から入力して下さい。");
    if (control)
        for (const auto& [name, text] : kHints)
            if (control->objectName() == QLatin1String(name))
                return QString::fromUtf8(text);
    return QString();
}

bool frmInpFukko::eventFilter(QObject* watched, QEvent* event)
{
    if (!deck_)
        return ProjectInputForm::eventFilter(watched, event);
    // Enter moves on between the controls, but inside the span grid and its editor it is the grid's.
    if (deck_->OwnsEnter(watched, event))
        return QWidget::eventFilter(watched, event);
    // The plan is brought up to date when the focus leaves: a new girder may have another width,
    // and a new vertical shift moves the plates. The event still goes on to the base form
    // afterwards.
    if (event->type() == QEvent::FocusOut) {
        if (watched == drwFukko_)
            ClearErrorTips();
        else if (watched == cboShugete_)
            DrawFukkou();
        else if (watched == nmbFukkoShiftV_)
            deck_->RelayPlates();
    }
    return ProjectInputForm::eventFilter(watched, event);
}

void frmInpFukko::Activated(bool on)
{
    // The plan also shows the shaft size and the wale from the project, which are not edited here,
    // so it is drawn again whenever the form is activated.
    if (on)
        DrawFukkouNow();
}

}  // namespace pelmarin
