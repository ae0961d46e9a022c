/*
 * Builds the input form for the deck over the shaft, moves its values between the controls and a
 * ShaftInputData record, checks them and draws the plan. The constructor loads the member and
 * plate tables, builds the controls, fills the lists, shows the record and then sets what is
 * enabled, in that order, since each step uses the one before. The interval grid and the plates
 * are run by a DeckPlateEditor, which calls back through hooks for the deck length, for changes
 * and for drawing. CheckFukkoJouken sends a copy of the record through UpdateFukkoData, so
 * checking leaves the stored record as it is.
 */
#include "halvren/forms/frm_inp_fukko.h"

#include "common/core/grid_ops.h"
#include "common/core/level_grid.h"
#include "drawing/ui/deck_plate_editor.h"
#include "common/ui/flex_grid_cells.h"
#include "common/ui/grid_cell_editor.h"
#include "common/ui/grid_cell_error.h"
#include "common/ui/input_form_host.h"
#include "common/ui/user_dialogs.h"
#include "common/ui/spin_pair.h"
#include "common/core/member_lookup.h"
#include "halvren/data/project.h"
#include "halvren/data/validators.h"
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
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace halvren {

namespace {

// The loops over the intervals use rows 1 to kMaxSpans, so the grid needs one row more than
// kMaxSpans for row 0.
constexpr int kSpanRows = 11;
constexpr double kStandIn = 1e-30;  // an offset that was stored, even as 0
const QString kSpanFormat = QStringLiteral("0.000");

// The frames stand close: the whole form should fit a maximised main window on a 768-pixel screen.
QGridLayout* FrameGrid(QGroupBox* frame)
{
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(8, 2, 8, 4);
    grid->setVerticalSpacing(2);
    return grid;
}

}  // namespace

frmInpFukko::frmInpFukko(common::InputFormHost& host, Project& project) : ProjectInputForm(host, project, kFukkoTag)
{
    setWindowTitle(QStringLiteral("覆工データ"));
    drawing::DeckKinds kinds;
    // A table that cannot be read does not stop the form. The message is shown, the later loads
    // are skipped, and the form is built with what was read so far; kinds stays empty unless all
    // three loads succeed.
    try {
        project_.Tables().LoadDeckGirderMembers(girders_);
        project_.Tables().LoadDeckBeamMembers(beams_);
        DeckPlateTable table;
        const int highest = project_.Tables().LoadDeckPlateTable(table);
        kinds = drawing::DeckKindsOf(table, highest);
    } catch (const platform::VbError& e) {
        Host().Dialogs().MsgBox(e.description(), common::kMsgCritical, Host().ProgramTitle(), this);
    }
    BuildControls(std::move(kinds));
    // Comes after BuildControls because the ranges are applied to number boxes that must already
    // exist.
    common::ApplyNumberRanges(this, RangeRows(project_.Environment().ranges));
    // Leaving a box for the controls that switch it off raises no range tip.
    for (platform::NumberBox* box : {nmbFukkoSizeH_, nmbFukkoSizeV_})
        SetErrorSkipControls(box, {chkFukkoUmu_, cmdOK()});
    for (platform::NumberBox* box : {nmbFukkoShiftH_, nmbFukkoShiftV_})
        SetErrorSkipControls(box, {chkAdjustCenter_, chkFukkoUmu_, cmdOK()});
    // 全面 is in the list of the width alone: it switches the width off but leaves the two
    // thicknesses on, as SetFkKisoEnabled shows.
    SetErrorSkipControls(nmbFkKisoW_, {chkFukkoUmu_, cmdOK(), optKiso_[0], optKiso_[2]});
    for (platform::NumberBox* box : {nmbFkKisoCon_, nmbFkKisoIshi_})
        SetErrorSkipControls(box, {chkFukkoUmu_, cmdOK(), optKiso_[0]});
    // The lists must be filled before ShowFukkoData, which selects their entries by index.
    FillFukkoMemberCombos();
    ShowFukkoData();
    deck_->SetUpKetaSpanGrid();
    // With the deck in use, this already calls the three methods below. With it switched off it
    // skips them, and of the three only SetKetaShitaEnabled then acts; the others return at their
    // first test.
    SetFukkoEnabled();
    SetFukkoShiftEnabled();
    SetKetaShitaEnabled();
    SetFkKisoEnabled();
    deck_->SetUpFukkoTypes(Host().PopupMenu(QStringLiteral("mnuPopupFukko")));
    SetEnterMovesFocus(true);
    FinishLoad();
}

// ---- layout -----------------------------------------------------------------------------------------------

void frmInpFukko::BuildControls(drawing::DeckKinds kinds)
{
    auto* body = new QWidget(this);
    auto* layout = new QGridLayout(body);
    // Makes one row of label, number box, spinner and unit, and registers it in three ways: in
    // pairs_ for the spinner, in frameControls_ for switching on and off, and with this form as
    // its event filter.
    const auto box = [this](QWidget* parent, const char* name, const char* spin, int scale, QGridLayout* grid, int row,
                            const QString& label) {
        auto* b = new platform::NumberBox(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->SetFormat(kSpanFormat);
        b->setMaxLength(7);
        b->setFixedWidth(70);
        auto* u = new platform::UpDown(parent);
        u->setObjectName(QString::fromLatin1(spin));
        auto* l = new QLabel(label, parent);
        grid->addWidget(l, row, 0);
        auto* pair = new QHBoxLayout;
        pair->setSpacing(0);
        pair->addWidget(b);
        pair->addWidget(u);
        grid->addLayout(pair, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("m"), parent), row, 2);
        // The order of the calls to this helper fixes the indices: 0 and 1 are the sizes, 2 and 3
        // the offsets, 4 the foundation width, 5 the concrete and 6 the stone thickness. The
        // enabling methods use these numbers, so a new row in between would make them switch the
        // wrong spinners.
        pairs_ << new common::SpinPair(*this, b, u, scale, 1, [this] { DataChaned(); });
        frameControls_ << l << b << u;
        b->installEventFilter(this);
        return b;
    };

    chkFukkoUmu_ = new QCheckBox(QStringLiteral("覆工板を使用する"), body);
    chkFukkoUmu_->setObjectName(QStringLiteral("chkFukkoUmu"));
    layout->addWidget(chkFukkoUmu_, 0, 0);

    auto* size = new QGroupBox(QStringLiteral("覆工サイズ"), body);
    auto* sl = FrameGrid(size);
    nmbFukkoSizeH_ = box(size, "nmbFukkoSizeH", "updFukkoSizeH", 100, sl, 0, QStringLiteral("横方向"));
    nmbFukkoSizeV_ = box(size, "nmbFukkoSizeV", "updFukkoSizeV", 100, sl, 1, QStringLiteral("縦方向"));
    layout->addWidget(size, 1, 0);

    auto* support = new QGroupBox(QStringLiteral("覆工支保材"), body);
    auto* gl = FrameGrid(support);
    auto* l1 = new QLabel(QStringLiteral("主桁部材"), support);
    cboShugete_ = new QComboBox(support);
    cboShugete_->setObjectName(QStringLiteral("cboShugete"));
    auto* l2 = new QLabel(QStringLiteral("桁受部材"), support);
    cboUkegeta_ = new QComboBox(support);
    cboUkegeta_->setObjectName(QStringLiteral("cboUkegeta"));
    // A narrow form squeezes no member name: the lists keep the width of their longest.
    for (QComboBox* list : {cboShugete_, cboUkegeta_})
        list->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    gl->addWidget(l1, 0, 0);
    gl->addWidget(cboShugete_, 0, 1);
    gl->addWidget(l2, 1, 0);
    gl->addWidget(cboUkegeta_, 1, 1);
    auto* l3 = new QLabel(QStringLiteral("主桁方向"), support);
    gl->addWidget(l3, 2, 0);
    auto* hoko = new QHBoxLayout;
    auto* hokoGroup = new QButtonGroup(this);
    // The button ids are the array indices, 0 for 縦方向 and 1 for 横方向; the record stores them as 1
    // and 2.
    for (int i = 0; i < 2; ++i) {
        optShugeteHokou_[static_cast<std::size_t>(i)] =
            new QRadioButton(i == 0 ? QStringLiteral("縦方向") : QStringLiteral("横方向"), support);
        optShugeteHokou_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optShugeteHokou%1").arg(i));
        hokoGroup->addButton(optShugeteHokou_[static_cast<std::size_t>(i)], i);
        hoko->addWidget(optShugeteHokou_[static_cast<std::size_t>(i)]);
        frameControls_ << optShugeteHokou_[static_cast<std::size_t>(i)];
    }
    gl->addLayout(hoko, 2, 1);
    frameControls_ << l1 << cboShugete_ << l2 << cboUkegeta_ << l3;
    layout->addWidget(support, 2, 0);

    auto* shift = new QGroupBox(QStringLiteral("ﾗｲﾅｰﾌﾟﾚｰﾄとの離れ"), body);
    auto* hl = FrameGrid(shift);
    chkAdjustCenter_ = new QCheckBox(QStringLiteral("立坑と中央を合わせる"), shift);
    chkAdjustCenter_->setObjectName(QStringLiteral("chkAdjustCenter"));
    hl->addWidget(chkAdjustCenter_, 0, 0, 1, 3);
    frameControls_ << chkAdjustCenter_;
    nmbFukkoShiftH_ = box(shift, "nmbFukkoShiftH", "updFukkoShiftH", 100, hl, 1, QStringLiteral("横方向"));
    nmbFukkoShiftV_ = box(shift, "nmbFukkoShiftV", "updFukkoShiftV", 100, hl, 2, QStringLiteral("縦方向"));
    layout->addWidget(shift, 1, 1);

    auto* kiso = new QGroupBox(QStringLiteral("覆工基礎"), body);
    auto* kl = FrameGrid(kiso);
    auto* kisoKinds = new QHBoxLayout;
    auto* kisoGroup = new QButtonGroup(this);
    const QStringList kisoNames{QStringLiteral("なし"), QStringLiteral("桁下"), QStringLiteral("全面")};
    // Index 0 is なし, 1 is 桁下 and 2 is 全面. The record holds the index plus 1, and the enabling
    // methods test these indices directly.
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(kisoNames[i], kiso);
        o->setObjectName(QStringLiteral("optKiso%1").arg(i));
        kisoGroup->addButton(o, i);
        kisoKinds->addWidget(o);
        optKiso_[static_cast<std::size_t>(i)] = o;
        frameControls_ << o;
    }
    kl->addLayout(kisoKinds, 0, 0, 1, 3);
    nmbFkKisoW_ = box(kiso, "nmbFkKisoW", "updFkKisoW", 10, kl, 1, QStringLiteral("基礎幅"));
    nmbFkKisoCon_ = box(kiso, "nmbFkKisoCon", "updFkKisoCon", 100, kl, 2, QStringLiteral("基礎ｺﾝ厚"));
    nmbFkKisoIshi_ = box(kiso, "nmbFkKisoIshi", "updFkKisoIshi", 100, kl, 3, QStringLiteral("基礎石厚"));
    auto* stones = new QHBoxLayout;
    auto* stoneGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(i == 0 ? QStringLiteral("砕石") : QStringLiteral("栗石"), kiso);
        o->setObjectName(QStringLiteral("optFkKIsoIshi%1").arg(i));
        stoneGroup->addButton(o, i);
        stones->addWidget(o);
        optFkKIsoIshi_[static_cast<std::size_t>(i)] = o;
        frameControls_ << o;
    }
    kl->addLayout(stones, 4, 0, 1, 3);
    layout->addWidget(kiso, 2, 1);

    vfaKetaSpan_ = new platform::FlexGrid(body);
    vfaKetaSpan_->setObjectName(QStringLiteral("vfaKetaSpan"));
    auto* lower = new QHBoxLayout;
    lower->addWidget(vfaKetaSpan_, 0, Qt::AlignTop | Qt::AlignLeft);
    drwFukko_ = new platform::SketchCanvas(body);
    drwFukko_->setObjectName(QStringLiteral("drwFukko"));
    drwFukko_->setMinimumSize(200, 160);
    lower->addWidget(drwFukko_, 1);
    layout->addLayout(lower, 3, 0, 1, 2);
    layout->setRowStretch(3, 1);
    layout->setContentsMargins(0, 0, 0, 0);
    // A main window too low for the whole form scrolls its body; the buttons stay in view.
    SetBody(body);
    cmdArrangeInit_ = new QPushButton(QStringLiteral("覆工板配置初期化"), this);
    cmdArrangeInit_->setObjectName(QStringLiteral("cmdArrangeInit"));
    AddButtonRowCommand(cmdArrangeInit_);
    const int dpi = logicalDpiX();
    setMinimumSize(platform::TwipsToPixels(6255, dpi), platform::TwipsToPixels(6510, dpi));
    drawing::DeckPlateEditor::Hooks hooks;
    // The deck length is measured along the girders, so it is the vertical size when they run
    // vertically and the horizontal size otherwise. It is read afresh at each call, which makes a
    // change of size or direction count at once.
    hooks.deckLength = [this] { return drawing::DeckMm((GirdersAlongY() ? nmbFukkoSizeV_ : nmbFukkoSizeH_)->Value()); };
    hooks.changed = [this] { DataChaned(); };
    hooks.drawPlan = [this] { DrawPlan(); };
    hooks.hint = [this] { ShowHintOf(vfaKetaSpan_); };
    hooks.wrapFocus = chkFukkoUmu_;
    hooks.unfitSpanTip = true;
    // The grid, the canvas and the check box used in the hooks must exist by now. The hooks
    // capture this form, so they may run only while it lives.
    deck_ = new drawing::DeckPlateEditor(*this, *vfaKetaSpan_, *drwFukko_, Layout(), std::move(kinds), hooks);

    // clicked comes from the user's click and not from setChecked, so ShowFukkoData can set the
    // box without marking the data as changed. The same holds for activated of the lists and
    // idClicked of the button groups below.
    connect(chkFukkoUmu_, &QCheckBox::clicked, this, [this] {
        ClearErrorTips();
        SetFukkoEnabled();
        if (!chkFukkoUmu_->isChecked())
            drwFukko_->Clear();
        else
            DrawFukkou();
        DataChaned();
    });
    for (platform::NumberBox* b : {nmbFukkoSizeH_, nmbFukkoSizeV_, nmbFukkoShiftH_, nmbFukkoShiftV_})
        connect(b, &QLineEdit::textChanged, this, [this] {
            if (!Loaded())
                return;
            deck_->RelayPlates();
        });
    connect(chkAdjustCenter_, &QCheckBox::clicked, this, [this] {
        ClearErrorTips();
        SetFukkoShiftEnabled();
        if (chkAdjustCenter_->isChecked()) {
            // The typed offsets are kept before Centre overwrites them, so that clearing the box
            // can bring them back. Only offsets above 0 are put back; for others the box keeps the
            // centred value.
            savedShift_ = {nmbFukkoShiftH_->Value(), nmbFukkoShiftV_->Value()};
            Centre();
        } else {
            if (savedShift_[0] > 0)
                nmbFukkoShiftH_->SetNumber(platform::Format(savedShift_[0], kSpanFormat));
            if (savedShift_[1] > 0)
                nmbFukkoShiftV_->SetNumber(platform::Format(savedShift_[1], kSpanFormat));
        }
        DrawFukkou();
        DataChaned();
    });
    // Choosing a girder only marks the change; the plan, which shows the girder's breadth, is
    // redrawn when the list loses the focus, in eventFilter.
    connect(cboShugete_, &QComboBox::activated, this, [this] { DataChaned(); });
    connect(cboUkegeta_, &QComboBox::activated, this, [this] {
        // Entry 0 means that no beam is used, which decides whether 桁下 can be chosen.
        SetKetaShitaEnabled();
        DataChaned();
    });
    connect(hokoGroup, &QButtonGroup::idClicked, this, [this] {
        ClearErrorTips();
        deck_->RelayPlates();
        DataChaned();
    });
    connect(kisoGroup, &QButtonGroup::idClicked, this, [this] {
        ClearErrorTips();
        SetFkKisoEnabled();
        DataChaned();
    });
    connect(stoneGroup, &QButtonGroup::idClicked, this, [this] {
        ClearErrorTips();
        Host().SetStatusText(QString());
        DataChaned();
    });
    connect(cmdArrangeInit_, &QPushButton::clicked, this, &frmInpFukko::cmdArrangeInit_Click);
    for (QWidget* w :
         {static_cast<QWidget*>(cboShugete_), static_cast<QWidget*>(cboUkegeta_), static_cast<QWidget*>(vfaKetaSpan_)})
        w->installEventFilter(this);
}

void frmInpFukko::FillFukkoMemberCombos()
{
    // clear loses the selection, and adding the first entry to an empty list selects that entry.
    // The indices are therefore read first and set again at the end; on the first fill that is -1,
    // no selection.
    const int g = cboShugete_->currentIndex();
    const int b = cboUkegeta_->currentIndex();
    cboShugete_->clear();
    for (int i = 1; i <= girders_.Count(); ++i)
        cboShugete_->addItem(GetMemberName(i, girders_, true));
    cboUkegeta_->clear();
    // This extra first entry moves the beams down by one: beam i stands at index i, while girder i
    // stands at index i - 1.
    cboUkegeta_->addItem(QStringLiteral("使用しない"));
    for (int i = 1; i <= beams_.Count(); ++i)
        cboUkegeta_->addItem(GetMemberName(i, beams_, true));
    cboShugete_->setCurrentIndex(g);
    cboUkegeta_->setCurrentIndex(b);
}

// ---- load and store -------------------------------------------------------------------------------------------

void frmInpFukko::ShowFukkoData()
{
    const ShaftInputData& d = project_.shaft;
    chkFukkoUmu_->setChecked(d.FkUmu);
    chkAdjustCenter_->setChecked(d.FkCenter);
    nmbFukkoSizeH_->SetNumber(drawing::DeckBoxText(d.FkSizeH, d.FkSizeH > 0));
    nmbFukkoSizeV_->SetNumber(drawing::DeckBoxText(d.FkSizeV, d.FkSizeV > 0));
    // An offset counts as given when it is not 0, while a size or thickness must be above 0. An
    // offset may be negative, and a stored offset of 0 arrives as the tiny value that
    // UpdateFukkoData adds.
    nmbFukkoShiftH_->SetNumber(drawing::DeckBoxText(d.FkShiftH, d.FkShiftH != 0));
    nmbFukkoShiftV_->SetNumber(drawing::DeckBoxText(d.FkShiftV, d.FkShiftV != 0));
    savedShift_ = {d.FkShiftH, d.FkShiftV};
    const int girder = FindMemberIndex(d.FkSG, girders_);
    // Member indices start at 1. Girder 3 is entry 2 of its list; a member that is not in the
    // table leaves the list without a selection.
    cboShugete_->setCurrentIndex(girder >= 1 ? girder - 1 : -1);
    const int beam = FindMemberIndex(d.FkUG, beams_);
    // A height of -999 is the mark for 使用しない and is tested before the search result. Beam 3 is
    // entry 3, because entry 0 is taken.
    cboUkegeta_->setCurrentIndex(d.FkUG.H == -999 ? 0 : beam >= 1 ? beam : -1);
    optShugeteHokou_[d.FkSG_Hoko == 2 ? 1 : 0]->setChecked(true);
    // Kinds 1 to 3 become buttons 0 to 2; any other stored value selects なし, so one button of the
    // group is on in every case.
    optKiso_[static_cast<std::size_t>(d.FkKsKind >= 1 && d.FkKsKind <= 3 ? d.FkKsKind - 1 : 0)]->setChecked(true);
    optFkKIsoIshi_[d.FkKsIsKd == 2 ? 1 : 0]->setChecked(true);
    nmbFkKisoW_->SetNumber(drawing::DeckBoxText(d.FkKsW, d.FkKsW > 0));
    nmbFkKisoCon_->SetNumber(drawing::DeckBoxText(d.FkKsCnT, d.FkKsCnT > 0));
    nmbFkKisoIshi_->SetNumber(drawing::DeckBoxText(d.FkKsIsT, d.FkKsIsT > 0));
    vfaKetaSpan_->SetRows(kSpanRows);
    vfaKetaSpan_->SetCols(2);
    // A stored count outside the range is cut to it, so the loop never shows more intervals than
    // the arrays hold.
    const int spans = std::clamp<int>(d.SpanCount, 0, kMaxSpans);
    for (int i = 1; i <= kMaxSpans; ++i) {
        // A blank interval within the count is shown as an empty cell. Rows past the count are
        // emptied too, together with their plates, so nothing of an earlier display remains.
        const bool shown = i <= spans && !d.Span[i].IsBlank();
        vfaKetaSpan_->SetTextMatrix(i, 1, shown ? platform::Format(d.Span[i].Value(), kSpanFormat) : QString());
        for (int j = 1; j <= kDeckSlots; ++j)
            layout_[i][j] = i <= spans ? d.DeckPlates[i][j] : std::uint8_t{0};
    }
    // The spinners take their state from the boxes, so this has to follow the last SetNumber.
    for (common::SpinPair* pair : pairs_) {
        pair->SetRangeFromBox();
        pair->SyncFromBox();
    }
}

// Writes all controls into record. With apply false the caller has passed a trial copy, and
// InputStored is not called.
void frmInpFukko::UpdateFukkoData(ShaftInputData& record, bool apply)
{
    record.FkUmu = chkFukkoUmu_->isChecked();
    record.FkCenter = chkAdjustCenter_->isChecked();
    record.FkSizeH = nmbFukkoSizeH_->IsEmpty() ? 0 : nmbFukkoSizeH_->Value();
    record.FkSizeV = nmbFukkoSizeV_->IsEmpty() ? 0 : nmbFukkoSizeV_->Value();
    // Adding 1e-30 turns an offset of 0 into a value that is not 0, which ShowFukkoData reads as
    // given. An offset of 0.250 stays exactly 0.250, since the addition is far below the precision
    // of a double.
    record.FkShiftH = nmbFukkoShiftH_->Value() + kStandIn;
    record.FkShiftV = nmbFukkoShiftV_->Value() + kStandIn;
    savedShift_ = {nmbFukkoShiftH_->Value(), nmbFukkoShiftV_->Value()};
    GetMemberSpec(FindMemberByName(cboShugete_->currentText(), girders_, true), girders_, record.FkSG, 1);
    if (cboUkegeta_->currentIndex() == 0) {
        // The whole spec is reset before the mark is set, so no measure of an earlier beam stays
        // behind it.
        record.FkUG = MemberSpec{};
        record.FkUG.H = -999;
    } else {
        GetMemberSpec(FindMemberByName(cboUkegeta_->currentText(), beams_, true), beams_, record.FkUG, 1);
    }
    record.FkSG_Hoko = static_cast<std::int16_t>(optShugeteHokou_[1]->isChecked() ? 2 : 1);
    record.FkKsKind = static_cast<std::int16_t>(optKiso_[2]->isChecked() ? 3 : optKiso_[1]->isChecked() ? 2 : 1);
    record.FkKsIsKd = static_cast<std::int16_t>(optFkKIsoIshi_[1]->isChecked() ? 2 : 1);
    record.FkKsW = nmbFkKisoW_->IsEmpty() ? 0 : nmbFkKisoW_->Value();
    record.FkKsCnT = nmbFkKisoCon_->IsEmpty() ? 0 : nmbFkKisoCon_->Value();
    record.FkKsIsT = nmbFkKisoIshi_->IsEmpty() ? 0 : nmbFkKisoIshi_->Value();
    // The count reaches to the last used row, so gaps above it are kept as blanks and do not end
    // the list. With 1.000, an empty cell and 1.500 in rows 1 to 3, the count is 3 and interval 2
    // is blank.
    const int spans = common::GetLastUsedGridRow(common::FlexGridCells(*vfaKetaSpan_));
    record.SpanCount = static_cast<std::int16_t>(spans);
    for (int i = 1; i <= kMaxSpans; ++i) {
        record.Span[i] = BlankOrValue::Blank();
        double v = 0;
        const QString text = vfaKetaSpan_->TextMatrix(i, 1).trimmed();
        if (i <= spans && !text.isEmpty())
            record.Span[i] = common::LevelCellNumber(text, v) ? BlankOrValue(v) : BlankOrValue(text);
        for (int j = 1; j <= kDeckSlots; ++j)
            record.DeckPlates[i][j] = i <= spans ? layout_[i][j] : std::uint8_t{0};
    }
    // Runs after all fields are written, because it works on the finished record.
    MarkEmptyBoxes(record);
    if (apply)
        InputStored();
}

// Returns true when something is wrong, after showing the message at the control concerned, and
// false when the data passes.
bool frmInpFukko::CheckFukkoJouken(int mode)
{
    (void)mode;
    ShaftInputData record = project_.shaft;
    UpdateFukkoData(record, false);
    ClearErrorTips();
    QString message;
    int row = 0;
    int col = 0;
    const int item = CheckDeckData(project_, record, message, row, col, true);
    QWidget* control = nullptr;
    // The item number tells which input failed. For the grid and the plates, row and col say
    // where; for item 43, row chooses between the 桁下 and なし buttons. A number without a case of
    // its own is shown at the horizontal size.
    switch (item) {
    case 0: return false;
    case 35: control = nmbFukkoSizeH_; break;
    case 36: control = nmbFukkoSizeV_; break;
    case 38: control = nmbFukkoShiftH_; break;
    case 39: control = nmbFukkoShiftV_; break;
    case 40: control = cboShugete_; break;
    case 41: control = cboUkegeta_; break;
    case 42: control = optShugeteHokou_[0]; break;
    case 43: control = optKiso_[row == 1 ? 1 : 0]; break;
    case 44: control = nmbFkKisoW_; break;
    case 45: control = nmbFkKisoCon_; break;
    case 46: control = nmbFkKisoIshi_; break;
    case 47: control = optFkKIsoIshi_[0]; break;
    case 48: deck_->ShowSpanCheckError(row, message); return true;
    case 49: deck_->ShowPlateCheckError(row, col, message); return true;
    default: control = nmbFukkoSizeH_; break;
    }
    ShowCheckError(control, message);
    return true;
}

// ---- enabling ----------------------------------------------------------------------------------------------

void frmInpFukko::SetFukkoEnabled()
{
    const bool on = chkFukkoUmu_->isChecked();
    // Everything is switched on as a whole first, and the three calls below then switch off what
    // the current choices exclude. In the reverse order the general call would undo them.
    common::SetControlsEnabled(on, frameControls_);
    deck_->EnableKetaSpanGrid(on);
    if (on) {
        SetFukkoShiftEnabled();
        SetKetaShitaEnabled();
        SetFkKisoEnabled();
    }
}

void frmInpFukko::SetFukkoShiftEnabled()
{
    // A disabled check box means the deck is not used; returning here keeps the offsets from being
    // enabled on their own.
    if (!chkAdjustCenter_->isEnabled())
        return;
    const bool on = !chkAdjustCenter_->isChecked();
    // Spinners 2 and 3 belong to the two offset boxes and must follow them, or a centred offset
    // could still be changed by its arrows.
    common::SetControlsEnabled(on, {nmbFukkoShiftH_, nmbFukkoShiftV_, pairs_[2]->Spinner(), pairs_[3]->Spinner()});
}

void frmInpFukko::SetKetaShitaEnabled()
{
    optKiso_[1]->setEnabled(chkFukkoUmu_->isChecked() && cboUkegeta_->currentIndex() != 0);
}

void frmInpFukko::SetFkKisoEnabled()
{
    if (!optKiso_[0]->isEnabled())
        return;
    // The width applies to 桁下 only, while the thicknesses and the kind of stone apply to 桁下 and 全面
    // alike. For なし all of them are off.
    common::SetControlsEnabled(optKiso_[1]->isChecked(), {nmbFkKisoW_, pairs_[4]->Spinner()});
    const bool any = !optKiso_[0]->isChecked();
    common::SetControlsEnabled(any, {nmbFkKisoCon_, pairs_[5]->Spinner(), nmbFkKisoIshi_, pairs_[6]->Spinner(),
                                     optFkKIsoIshi_[0], optFkKIsoIshi_[1]});
}

// ---- intervals and plates -----------------------------------------------------------------------------------

void frmInpFukko::GridAfterAction()
{
    deck_->SpansEdited();
}

bool frmInpFukko::GirdersAlongY() const
{
    // Asks for the absence of 横方向, so the vertical direction also holds while neither button is
    // checked.
    return !optShugeteHokou_[1]->isChecked();
}

int frmInpFukko::SelectedSpan() const
{
    return deck_->SelectedSpan();
}

int frmInpFukko::SelectedPos() const
{
    return deck_->SelectedPos();
}

// ---- plan ------------------------------------------------------------------------------------------------------

void frmInpFukko::Centre()
{
    const CurrentValues& cur = project_.current;
    const double d = cur.CurrentShortDiameter;
    // Shape 1 takes the long diameter across the plan; for other shapes both directions use the
    // short diameter.
    const double l = cur.ShaftShape == 1 ? cur.CurrentLongDiameter : d;
    // The centred offsets follow from the sizes: writing them is no edit of its own.
    const bool loaded = Loaded();
    // Loaded() is false during the two writes, so the textChanged handler does not lay out the
    // plates from inside DrawPlan, which calls this method. The state found on entry is restored,
    // as the form may itself still be loading.
    SetLoading(true);
    // Half the difference goes to each side: a deck of 5.000 over a shaft of 3.000 gives 1.000. A
    // deck smaller than the shaft gives a negative offset.
    nmbFukkoShiftH_->SetNumber(platform::Format((nmbFukkoSizeH_->Value() - l) / 2, kSpanFormat));
    nmbFukkoShiftV_->SetNumber(platform::Format((nmbFukkoSizeV_->Value() - d) / 2, kSpanFormat));
    SetLoading(!loaded);
}

void frmInpFukko::DrawFukkou()
{
    deck_->RequestPlan();
}

// Called back by the deck editor through the drawPlan hook; other code asks for a drawing through
// DrawFukkou or DrawPlanNow.
void frmInpFukko::DrawPlan()
{
    platform::SketchCanvas& c = *drwFukko_;
    // The plate rectangles and the old drawing go before any of the early returns, so a plan that
    // cannot be drawn leaves neither behind.
    deck_->ClearPlateRects();
    c.Clear();
    if (!chkFukkoUmu_->isChecked())
        return;
    const CurrentValues& cur = project_.current;
    const double D = cur.CurrentShortDiameter;
    const double L = cur.ShaftShape == 1 ? cur.CurrentLongDiameter : D;
    const double W = nmbFukkoSizeH_->Value();
    const double H = nmbFukkoSizeV_->Value();
    // The sizes must be positive and the long diameter no less than the short one, or the straight
    // part of the outline would have a negative length.
    if (D <= 0 || L < D || W <= 0 || H <= 0)
        return;
    // The size may have changed since the last drawing, so the centred offsets are worked out
    // again before FitDeckPlan reads them.
    if (chkAdjustCenter_->isChecked())
        Centre();
    const auto frame = drawing::FitDeckPlan(L, D, W, H, nmbFukkoShiftH_->Value(), nmbFukkoShiftV_->Value(),
                                            c.WidthTwips(), c.HeightTwips());
    if (!frame)
        return;
    const double k = frame->k;
    c.SetOrigin(frame->origin);
    const bool alongY = GirdersAlongY();
    const int girder = FindMemberByName(cboShugete_->currentText(), girders_, true);
    // Without a known girder the breadth is passed as 0.
    deck_->DrawDeck(*frame, W, H, alongY, girder >= 1 ? girders_(girder).b : 0);
    const double u = c.LineGap();
    const QColor teal(0, 128, 128);
    // Half the straight part of the outline, in canvas units. For L = 4 and D = 3 it is 0.5 k, so
    // the half circles of radius 1.5 k have their centres at -0.5 k and 0.5 k and the whole is 4 k
    // wide.
    const double a = (L - D) * k / 2;
    // The outline is drawn twice, the second time one line gap further in, which gives a double
    // line.
    for (double r : {D * k / 2, D * k / 2 - u}) {
        // The exact comparison works for round shafts because L is then a copy of D and the
        // difference is exactly 0.
        if (a == 0) {
            c.Arc(QPointF(0, 0), r, 0, 360, teal);
            continue;
        }
        c.Arc(QPointF(-a, 0), r, 90, 270, teal);
        c.Arc(QPointF(a, 0), r, 270, 90, teal);
        c.Line(QPointF(-a, -r), QPointF(a, -r), teal);
        c.Line(QPointF(-a, r), QPointF(a, r), teal);
    }
    deck_->DrawPlates(*frame, alongY, palette().color(QPalette::WindowText));
}

// ---- events -----------------------------------------------------------------------------------------------------

// Every control has its hint; one without a text clears the bar.
std::optional<QString> frmInpFukko::FocusHint(const QWidget* control) const
{
    if (control == nmbFukkoSizeH_)
        return QStringLiteral("覆工の横方向サイズを入力して下さい。");
    if (control == nmbFukkoSizeV_)
        return QStringLiteral("覆工の縦方向サイズを入力して下さい。");
    if (control == nmbFukkoShiftH_)
        return QStringLiteral("覆工とライナープレート左端との横方向の離れを入力して下さい。");
    if (control == nmbFukkoShiftV_)
        return QStringLiteral("覆工とライナープレート上端との縦方向の離れを入力して下さい。");
    if (control == cboShugete_)
        return QStringLiteral("主桁の部材を選択して下さい。");
    if (control == cboUkegeta_)
        return QStringLiteral("受桁の部材を選択して下さい。");
    if (control == nmbFkKisoW_)
        return QStringLiteral("覆工基礎の基礎は幅を入力して下さい。");
    if (control == nmbFkKisoCon_)
        return QStringLiteral("覆工基礎のコンクリート厚さを入力して下さい。");
    if (control == nmbFkKisoIshi_)
        return QStringLiteral("覆工基礎の基礎石の厚さを入力して下さい。");
    if (control == vfaKetaSpan_)
        return GirdersAlongY() ? QStringLiteral("主桁の設置間隔を最も左側の主桁位置から入力して下さい。")
                               : QStringLiteral("主桁の設置間隔を最も上側の主桁位置から入力して下さい。");
    return QString();
}

bool frmInpFukko::eventFilter(QObject* watched, QEvent* event)
{
    // The base filters the form's own events from its constructor on, before the editor exists.
    if (!deck_)
        return ProjectInputForm::eventFilter(watched, event);
    // Enter moves on between the controls, but inside the interval grid and its editor it is the grid's.
    if (deck_->OwnsEnter(watched, event))
        return QWidget::eventFilter(watched, event);
    // Redraws with the girder just chosen, or after the last of the size and offset boxes. The
    // event is not consumed; the base class still handles it below.
    if (event->type() == QEvent::FocusOut && (watched == cboShugete_ || watched == nmbFukkoShiftV_))
        DrawFukkou();
    return ProjectInputForm::eventFilter(watched, event);
}

void frmInpFukko::Activated(bool on)
{
    // The plan also depends on the shaft's diameters in project_.current, which this form reads
    // but does not set, so it is drawn again whenever the form becomes active.
    if (on)
        deck_->DrawPlanNow();
}

}  // namespace halvren
