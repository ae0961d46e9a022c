/*
 * Edits the bracing of the shaft: the vertical beam, and up to nine levels with a depth, an
 * interval, a wale and a strut. Construction builds the controls, fills them from project_.shaft
 * and then opens or closes the wale column. Grid edits pass through the cell editor's rules, which
 * check the cell, recolour the grid, mark the form as changed and redraw the sketch.
 * UpdateShihoData is the one reader of the controls and serves the check, the store and the
 * automatic selection alike. The selection calculates on a copy of the record and writes the
 * chosen members back to the controls as unsaved edits.
 */
#include "halvren/forms/frm_inp_shiho.h"

#include "common/core/grid_ops.h"
#include "common/core/level_grid.h"
#include "common/ui/flex_grid_cells.h"
#include "common/ui/grid_cell_editor.h"
#include "common/ui/grid_cell_error.h"
#include "common/ui/input_form_host.h"
#include "common/ui/user_dialogs.h"
#include "common/ui/sketch_symbols.h"
#include "halvren/calc/execute_calc.h"
#include "common/core/member_lookup.h"
#include "halvren/data/project.h"
#include "halvren/data/validators.h"
#include "halvren/forms/auto_calc_inputs.h"
#include "halvren/forms/frm_inp_kaju.h"
#include "halvren/forms/frm_inp_shoki.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/window_services.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace halvren {

namespace {

// Row 0 and column 0 hold headings, so data sits in rows 1 to 9 and columns 1 to 4. TextMatrix and
// ColData count with the headings, while the Qt item calls count without them: cell (1, 3) is
// item(0, 2). Loops up to kMaxLevels write these same rows, so the two limits must agree.
constexpr int kGridRows = 10;
constexpr int kGridCols = 5;
const QString kAutoCalcTitle = QStringLiteral("支保工自動計算");

// The size of a member name in m ("H-300" gives 0.3); 0.2 m when the name does not say.
double MemberSize(const QString& name)
{
    // The first two characters are skipped as the "H-" prefix. An empty cell has nothing after
    // them, so the conversion fails and the sketch still gets a 0.2 m member to draw.
    bool ok = false;
    const double mm = name.mid(2).toDouble(&ok);
    return ok && mm > 0 ? mm / 1000 : 0.2;
}

}  // namespace

// The order matters: the stored data needs the controls, and SetUpTatebari refills the beam combo
// around the text that ShowShihoData has just selected. FinishLoad comes after both, so filling
// the form is not taken for an edit by the handlers that test Loaded().
frmInpShiho::frmInpShiho(common::InputFormHost& host, Project& project) : ProjectInputForm(host, project, kShihoTag)
{
    setWindowTitle(QStringLiteral("支保材データの入力"));
    BuildControls();
    ShowShihoData();
    SetUpTatebari();
    FinishLoad();
    autoCalcMode_ = false;
}

void frmInpShiho::BuildControls()
{
    auto* body = new QWidget(this);
    auto* layout = new QGridLayout(body);

    auto* beam = new QGroupBox(QStringLiteral("縦梁"), body);
    auto* bl = new QHBoxLayout(beam);
    bl->addWidget(new QLabel(QStringLiteral("部材")));
    cboTateBuzai_ = new QComboBox(beam);
    cboTateBuzai_->setObjectName(QStringLiteral("cboTateBuzai"));
    cboTateBuzai_->setMinimumWidth(90);
    bl->addWidget(cboTateBuzai_);
    bl->addWidget(new QLabel(QStringLiteral("長さ")));
    lblTatebariCho_ = new QLabel(beam);
    lblTatebariCho_->setObjectName(QStringLiteral("lblTatebariCho"));
    lblTatebariCho_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTatebariCho_->setMinimumWidth(50);
    bl->addWidget(lblTatebariCho_);
    bl->addWidget(new QLabel(QStringLiteral("m")));
    bl->addStretch(1);
    layout->addWidget(beam, 0, 0);

    auto* kind = new QGroupBox(QStringLiteral("部材種別"), body);
    auto* kl = new QHBoxLayout(kind);
    auto* kinds = new QButtonGroup(this);
    // The button index is one less than the stored kind: index 0 stands for HKBzKd 1 and index 1
    // for HKBzKd 2.
    for (int i = 0; i < 2; ++i) {
        optBuzaiKind_[i] = new QRadioButton(i == 0 ? QStringLiteral("生材") : QStringLiteral("リース材"), kind);
        optBuzaiKind_[i]->setObjectName(QStringLiteral("optBuzaiKind%1").arg(i));
        kinds->addButton(optBuzaiKind_[i], i);
        kl->addWidget(optBuzaiKind_[i]);
    }
    layout->addWidget(kind, 1, 0);

    auto* frame = new QGroupBox(QStringLiteral("腹起しと切梁"), body);
    auto* fl = new QVBoxLayout(frame);
    vfaShiho_ = new platform::FlexGrid(frame);
    vfaShiho_->setObjectName(QStringLiteral("vfaShiho"));
    vfaShiho_->SetRows(kGridRows);
    vfaShiho_->SetCols(kGridCols);
    const QStringList headers{QStringLiteral("位置(m)"), QStringLiteral("間隔(m)"), QStringLiteral("腹起し部材"),
                              QStringLiteral("切梁部材")};
    // The base width of 945 twips is 63 pixels at 96 dpi, since an inch has 1440 twips. A longer
    // header text wins over it.
    const int dpi = vfaShiho_->logicalDpiX();
    const QFontMetrics header = vfaShiho_->horizontalHeader()->fontMetrics();
    for (int c = 1; c < kGridCols; ++c) {
        vfaShiho_->SetTextMatrix(0, c, headers[c - 1]);
        // Never narrower than the header text, whatever the screen's fonts.
        const int text = header.horizontalAdvance(headers[c - 1]) + 2 * header.averageCharWidth();
        vfaShiho_->setColumnWidth(c - 1, std::max(platform::TwipsToPixels(945, dpi), text));
    }
    for (int r = 1; r < kGridRows; ++r) {
        vfaShiho_->SetTextMatrix(r, 0, QString::number(r));
        vfaShiho_->verticalHeaderItem(r - 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (int c = 1; c < kGridCols; ++c) {
            vfaShiho_->SetTextMatrix(r, c, QString());
            vfaShiho_->item(r - 1, c - 1)
                ->setTextAlignment(c <= 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
        }
    }
    vfaShiho_->FixCellSizes(380);
    vfaShiho_->setFixedSize(vfaShiho_->FittedSize(40));
    fl->addWidget(vfaShiho_);
    // The label is a child of the grid, so cmdAutoCalc_Click centres it in the grid's own
    // coordinates.
    etbCalcMessage_ = new QLabel(QStringLiteral("　　計算中...　　"), vfaShiho_);
    etbCalcMessage_->setObjectName(QStringLiteral("etbCalcMessage"));
    etbCalcMessage_->setFrameShape(QFrame::Box);
    etbCalcMessage_->setAutoFillBackground(true);
    etbCalcMessage_->hide();
    layout->addWidget(frame, 2, 0);

    cmdAutoCalc_ = new QPushButton(QStringLiteral("自動計算(&K)"), body);
    cmdAutoCalc_->setObjectName(QStringLiteral("cmdAutoCalc"));
    cmdAutoCalc_->setToolTip(QStringLiteral("現在入力されている位置から必要部材を計算します。"));
    layout->addWidget(cmdAutoCalc_, 3, 0, Qt::AlignLeft);

    drwShihokou_ = new platform::SketchCanvas(body);
    drwShihokou_->setObjectName(QStringLiteral("drwShihokou"));
    drwShihokou_->setMinimumSize(200, 260);
    layout->addWidget(drwShihokou_, 0, 1, 4, 1);
    SetBody(body);

    common::GridCellEditor::Rules rules;
    // Names are offered for the wale and strut columns; the other two get an empty list and are
    // typed. The names follow the order of hList_, whose entries count from 1, which matches the
    // numbers the hint offers.
    rules.listEntries = [this](int col) {
        QStringList names;
        if (col >= 3)
            for (int i = 1; i <= hList_.Count(); ++i)
                names << QStringLiteral("H-") + QString::number(hList_(i).h);
        return names;
    };
    // The wale column stays shut while the layout has no wales, whatever way the editor is opened.
    rules.canEdit = [this](int, int col) { return !(col == 3 && !WalesPossible()); };
    // An unchanged cell is still checked and recoloured but does not mark the form as changed. The
    // entered text goes along by pointer, and -1 for both selection ends stands for a single cell
    // rather than a block.
    rules.commit = [this](int row, int col, const QString& text, bool changed) {
        if (changed)
            ShihoDataChaned(true);
        CheckCells(row, col, -1, -1, &text);
        SetCellColor();
    };
    rules.ended = [this] { DrawShihokou(); };
    rules.hint = [this](int row, int col) { ShowControlHint(row, col); };
    editor_ = new common::GridCellEditor(*this, *vfaShiho_, rules);
    editor_->TextEditor()->setObjectName(QStringLiteral("txtShiho"));
    editor_->ListEditor()->setObjectName(QStringLiteral("cboShiho"));

    connect(cmdAutoCalc_, &QPushButton::clicked, this, &frmInpShiho::cmdAutoCalc_Click);
    // The lists must be reloaded before the combo is filled, because the combo takes its entries
    // from tbList_. Names in the grid stay as text and are looked up in the new hList_ when they
    // are next checked or read.
    connect(kinds, &QButtonGroup::idClicked, this, [this] {
        if (!Loaded())
            return;
        ClearErrorTips();
        LoadMemberLists();
        FillTateBuzaiCombo();
        ShihoDataChaned(true);
    });
    // The activated signal also comes when the user picks the entry that was already selected, so
    // the text is compared with the one remembered. Remembering the new text at once lets a second
    // pick in the same visit be judged against the first.
    connect(cboTateBuzai_, &QComboBox::activated, this, [this] {
        DrawShihokou();
        if (cboTateBuzai_->currentText() != tateTextAtFocus_) {
            tateTextAtFocus_ = cboTateBuzai_->currentText();
            ShihoDataChaned(true);
        }
    });
    cboTateBuzai_->installEventFilter(this);
    RaiseOnClick(drwShihokou_);
}

std::optional<QString> frmInpShiho::FocusHint(const QWidget* control) const
{
    if (control == cboTateBuzai_)
        return QStringLiteral("縦梁部材を選択して下さい。");
    return std::nullopt;
}

// Entering the beam combo takes the grid edit menus away and records the text that a later pick is
// compared with. Enter moves on to the grid and is consumed, so neither the combo nor the base
// class sees that key; every other event is passed on.
bool frmInpShiho::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cboTateBuzai_) {
        if (event->type() == QEvent::FocusIn) {
            Host().SetGridEditMenus(false);
            tateTextAtFocus_ = cboTateBuzai_->currentText();
        } else if (event->type() == QEvent::FocusOut) {
            ClearErrorTips();
        } else if (event->type() == QEvent::KeyPress) {
            ClearErrorTips();
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                vfaShiho_->setFocus();
                return true;
            }
        }
    }
    return ProjectInputForm::eventFilter(watched, event);
}

void frmInpShiho::showEvent(QShowEvent* event)
{
    ProjectInputForm::showEvent(event);
    DrawShihokou();
}

void frmInpShiho::Activated(bool on)
{
    // The Edit menu offers the member selection while this form is the active one.
    Host().SetMenuVisible(QStringLiteral("mnuEditBar4"), on);
    Host().SetMenuVisible(QStringLiteral("mnuEditCalcShiho"), on);
    Host().SetGridEditMenus(on);
    if (on) {
        // The sketch reads project_.current and project_.shaft afresh at each draw, so this picks
        // up dimensions that changed while another form was active.
        DrawShihokou();
        ShowControlHint(vfaShiho_->Row(), vfaShiho_->Col());
    }
}

// Wales need more than two beams or an overhang above zero: two beams with overhang 0 give false,
// three beams give true. The answer governs editing, hints and colours of column 3 as well as the
// sketch and the automatic selection, so all of them must ask here.
bool frmInpShiho::WalesPossible() const
{
    return project_.current.CurrentBeamCount > 2 || project_.current.CurrentOverhang > 0;
}

// Both lists are loaded for the kind chosen by the radio buttons, so these must be set first. An
// error is reported and not passed on; if the first load throws, the second is skipped and hList_
// keeps its earlier entries.
void frmInpShiho::LoadMemberLists()
{
    const int kind = optBuzaiKind_[1]->isChecked() ? 2 : 1;
    try {
        project_.Tables().LoadVerticalBeamMembers(tbList_, kind);
        project_.Tables().LoadHBeamMembers(hList_, kind);
    } catch (const platform::VbError& e) {
        Host().Dialogs().MsgBox(e.description(), common::kMsgCritical, Host().ProgramTitle(), this);
    }
}

// The selection is carried over by its text, since the same index may mean another member in a new
// list. If the new list lacks that name, findText gives -1 and the combo shows no selection.
// Signals are blocked so that the refill does not look like a user's choice.
void frmInpShiho::FillTateBuzaiCombo()
{
    const QString keep = cboTateBuzai_->currentText();
    const QSignalBlocker blocker(cboTateBuzai_);
    cboTateBuzai_->clear();
    for (int i = 1; i <= tbList_.Count(); ++i)
        cboTateBuzai_->addItem(QStringLiteral("H-") + QString::number(tbList_(i).h));
    cboTateBuzai_->setCurrentIndex(cboTateBuzai_->findText(keep));
}

// List positions start at 1, so an index below 1 means not found and gives an empty name. The name
// carries nothing but h, so entries that share h also share their name.
QString frmInpShiho::MemberName(const MemberSpec& spec, const MemberList& list) const
{
    const int index = FindMemberIndex(spec, list);
    return index >= 1 ? QStringLiteral("H-") + QString::number(list(index).h) : QString();
}

void frmInpShiho::ShowShihoData()
{
    const ShaftInputData& d = project_.shaft;
    // The kind has to be set before LoadMemberLists, which reads it from the buttons; the names
    // below are then looked up in the matching lists.
    optBuzaiKind_[d.HKBzKd == 2 ? 1 : 0]->setChecked(true);
    LoadMemberLists();
    FillTateBuzaiCombo();
    cboTateBuzai_->setCurrentIndex(cboTateBuzai_->findText(MemberName(d.TB, tbList_)));
    // The interval runs from the last level that has a depth, and blank levels are passed over.
    // Depths 1.5, blank and 4.0 give the intervals 1.5, blank and 2.5.
    double previous = 0;
    for (int i = 1; i <= kMaxLevels; ++i) {
        const bool stored = i <= d.LevelCount;
        const bool blank = !stored || d.Depth[i].IsBlank();
        const double depth = blank ? 0 : d.Depth[i].Value();
        vfaShiho_->SetTextMatrix(i, 1, blank ? QString() : platform::Format(depth, common::kLevelCellFormat));
        vfaShiho_->SetTextMatrix(i, 2,
                                 blank ? QString() : platform::Format(depth - previous, common::kLevelCellFormat));
        vfaShiho_->SetTextMatrix(i, 3, stored ? MemberName(d.HR[i], hList_) : QString());
        vfaShiho_->SetTextMatrix(i, 4, stored ? MemberName(d.KR[i], hList_) : QString());
        if (!blank)
            previous = depth;
    }
}

void frmInpShiho::SetUpTatebari()
{
    FillTateBuzaiCombo();
    lblTatebariCho_->setText(platform::Format(RoundUpHalf(project_.current), QStringLiteral("0.000")));
    const bool wales = WalesPossible();
    vfaShiho_->SetColData(1, 1);
    vfaShiho_->SetColData(2, 0);
    // A value of -1 marks the wale column as closed. SetCellColor skips columns with a negative
    // value, which keeps the grey text set below from being overwritten.
    vfaShiho_->SetColData(3, wales ? 1 : -1);
    vfaShiho_->SetColData(4, 1);
    const QPalette standard = vfaShiho_->palette();
    for (int r = 1; r < kGridRows; ++r) {
        // Item column 2 is grid column 3, the wales. Both branches set the colours, so a column
        // that was greyed returns to the standard palette once wales become possible.
        QTableWidgetItem* item = vfaShiho_->item(r - 1, 2);
        if (wales) {
            item->setBackground(standard.brush(QPalette::Base));
            item->setForeground(standard.brush(QPalette::Text));
        } else {
            const bool odd = r % 2 == 1;
            item->setBackground(odd ? QColor(224, 224, 208) : QColor(208, 208, 192));
            item->setForeground(odd ? QColor(192, 192, 192) : QColor(176, 176, 176));
        }
    }
}

// Calls made while the form is still loading are ignored. True records an edit, and false
// withdraws the pending state.
void frmInpShiho::ShihoDataChaned(bool flag)
{
    if (!Loaded())
        return;
    if (flag)
        DataChaned();
    else
        SetPending(false);
}

void frmInpShiho::ShowFocusHint()
{
    ShowControlHint(vfaShiho_->Row(), vfaShiho_->Col());
}

void frmInpShiho::ShowControlHint(int row, int col)
{
    // The status text belongs to the host and is shared, so a hidden form must not write to it.
    if (!isVisible())
        return;
    const QString count = QString::number(hList_.Count());
    QString hint;
    switch (col) {
    case 1: hint = QStringLiteral("ライナープレート天端からの深さを ｍ単位で入力して下さい。"); break;
    case 2:
        hint = row == 1 ? QStringLiteral("ライナープレート天端との間隔を ｍ単位で入力して下さい。")
                        : QStringLiteral("直上の切梁位置からの間隔を ｍ単位で入力して下さい。");
        break;
    case 3:
        hint = WalesPossible() ? QStringLiteral("腹起し部材を選択して下さい。1～") + count +
                                     QStringLiteral("の番号でも入力できます。")
                               : QStringLiteral("入力できません。");
        break;
    case 4:
        hint = QStringLiteral("切梁部材を選択して下さい。1～") + count + QStringLiteral("の番号でも入力できます。");
        break;
    default: break;
    }
    Host().SetStatusText(hint);
}

// ---- cell checks --------------------------------------------------------------------------------------------

void frmInpShiho::CheckCells(int row, int col, int rowSel, int colSel, const QString* vl)
{
    // Depths and intervals are checked against the vertical beam length as limit. The member
    // columns accept a blank cell or a name found in hList_; anything else yields the message.
    common::LevelBlockRules rules;
    rules.limit = RoundUpHalf(project_.current);
    rules.otherColumn = [this](int, int, const QString& text) {
        return !text.trimmed().isEmpty() && FindMemberByName(text, hList_, false) < 1
                   ? QStringLiteral("入力項目は選択りストに|有りません。 ")
                   : QString();
    };
    common::CheckLevelGridBlock(*this, *editor_, *vfaShiho_, row, col, rowSel, colSel, vl, rules);
}

void frmInpShiho::ShowCellError(int row, int col, const QString& message)
{
    common::ShowGridCellError(*this, *editor_, *vfaShiho_, row, col, message);
}

// Decides the text colour and shows no message. Blank cells pass, because a level may still be
// incomplete. Numbers must lie above 0 and up to 9999, so 12.5 passes while 0 and 10000 fail; v
// starts at 0, so a text that supplies no number fails too. The beam length is not considered
// here, unlike in CheckCells.
bool frmInpShiho::CheckShihoCell(int row, int col)
{
    const QString text = vfaShiho_->TextMatrix(row, col).trimmed();
    if (text.isEmpty())
        return true;
    if (col <= 2) {
        double v = 0;
        common::LevelCellNumber(text, v);
        return v > 0 && v <= 9999;
    }
    return FindMemberByName(text, hList_, false) >= 1;
}

void frmInpShiho::SetCellColor()
{
    const QColor normal = vfaShiho_->palette().color(QPalette::Text);
    for (int r = 1; r < kGridRows; ++r)
        for (int c = 1; c < kGridCols; ++c) {
            if (vfaShiho_->ColData(c) < 0)
                continue;
            if (QTableWidgetItem* item = vfaShiho_->item(r - 1, c - 1))
                item->setForeground(CheckShihoCell(r, c) ? normal : QColor(QRgb(common::kGridCellErrorRgb)));
        }
}

void frmInpShiho::RecalcShihoSpacing()
{
    common::FlexGridCells cells(*vfaShiho_);
    common::RecalcLevelIntervals(cells);
}

void frmInpShiho::GridAfterAction()
{
    SetCellColor();
    RecalcShihoSpacing();
    ShihoDataChaned(true);
    DrawShihokou();
}

// ---- check and store ------------------------------------------------------------------------------------------

bool frmInpShiho::CheckShihoJouken(int mode)
{
    (void)mode;
    // The controls are read into a scratch record, so a check leaves the stored data alone. The
    // result is true when something was found wrong and false when the input can be used.
    ShaftInputData record;
    UpdateShihoData(record, false);
    ClearErrorTips();
    RecalcShihoSpacing();
    QString message;
    int row = 0;
    int col = 0;
    const int item = CheckBracingData(project_, record, message, row, col, autoCalcMode_);
    // The mode holds for one check. It is lowered before any return, so the next ordinary check is
    // not judged by the rules of the automatic selection.
    autoCalcMode_ = false;
    if (item == 0)
        return false;
    // Items 31 and 32 point to the beam combo and the kind buttons, and every other item to a grid
    // cell. A row or column reported as 0 is raised to 1, since index 0 is a heading.
    if (item == 31)
        ShowCheckError(cboTateBuzai_, message);
    else if (item == 32)
        ShowCheckError(optBuzaiKind_[0], message);
    else
        ShowCellError(std::max(1, row), std::max(1, col), message);
    return true;
}

// Fills the beam, the kind and the level fields of the record and leaves its other fields as they
// are. With apply false it stops there, which lets the checks and the automatic selection read the
// form without storing it.
void frmInpShiho::UpdateShihoData(ShaftInputData& record, bool apply)
{
    GetMemberSpec(FindMemberByName(cboTateBuzai_->currentText(), tbList_, false), tbList_, record.TB, 0);
    record.HKBzKd = optBuzaiKind_[1]->isChecked() ? 2 : 1;
    const int levels = common::GetLastUsedGridRow(common::FlexGridCells(*vfaShiho_));
    record.LevelCount = static_cast<std::int16_t>(levels);
    for (int i = 1; i <= kMaxLevels; ++i) {
        // Each slot is emptied before the level count is tested, so dropped levels leave nothing
        // behind: going from five levels to three blanks slots 4 and 5.
        record.Depth[i] = BlankOrValue::Blank();
        record.HR[i] = MemberSpec{};
        record.KR[i] = MemberSpec{};
        if (i > levels)
            continue;
        const QString depth = vfaShiho_->TextMatrix(i, 1).trimmed();
        double v = 0;
        // A depth that is not a number is kept as text instead of being dropped, so the record
        // still shows what was entered.
        if (!depth.isEmpty())
            record.Depth[i] = common::LevelCellNumber(depth, v) ? BlankOrValue(v) : BlankOrValue(depth);
        GetMemberSpec(FindMemberByName(vfaShiho_->TextMatrix(i, 3), hList_, false), hList_, record.HR[i], 0);
        GetMemberSpec(FindMemberByName(vfaShiho_->TextMatrix(i, 4), hList_, false), hList_, record.KR[i], 0);
    }
    if (!apply)
        return;
    InputStored();
    if (project_.current.ShaftShape == 1)
        if (frmInpShoki* initial = OpenForm<frmInpShoki>(Host(), kShokiTag)) {
            initial->DrawHeimenZu();
            initial->DrawDanmenZu();
        }
}

// ---- sketch -------------------------------------------------------------------------------------------------

void frmInpShiho::DrawShihokou()
{
    platform::SketchCanvas& c = *drwShihokou_;
    const double D = project_.current.CurrentShortDiameter;
    const double H = project_.current.CurrentDepth;
    // Without a diameter and a depth there is no scale to divide by. The return comes before
    // Clear, so an earlier sketch stays on the canvas.
    if (D <= 0 || H <= 0)
        return;
    const double g = c.LineGap();
    // Lengths are cut down to whole multiples of the line gap: with a gap of 15, a length of 100
    // becomes 90.
    const auto snap = [g](double length) { return std::floor(length / g) * g; };
    const double width = c.WidthTwips();
    const double height = c.HeightTwips();
    // One scale serves both directions, so the smaller one decides. For D = 3, H = 10 and a canvas
    // of 3000 by 4500 twips the candidates are 800 and 405 twips per metre, and 405 is used.
    const double s = std::min(0.8 * width / D, 0.9 * height / H);
    const double topSpace = project_.shaft.TpSpc;
    const double P = RoundUpHalf(project_.current, H, topSpace);
    const double Wp = snap(D * s);
    const double Hp = snap(H * s);
    const double x0 = snap((width - Wp) / 2);
    const double y0 = snap((height - Hp) / 2);
    const double yb = y0 + Hp;
    // The level depths are drawn from yt, which lies the top space below y0 (above it if
    // negative); yp is the lower end of the vertical beam, its length P further down.
    const double yt = std::round(y0 + topSpace * s);
    const double yp = std::round(yt + P * s);
    const double t = 1.5 * g;
    const QColor teal(0, 128, 128);
    const QColor brown(160, 96, 0);
    const QColor olive(96, 96, 0);
    const QColor rose(176, 112, 112);
    const QColor darkRed(144, 0, 0);

    c.Clear();
    c.SetOrigin(QPointF(0, 0));
    // The two bottom layers are stacked: KsIsT rises from the shaft bottom and KsCnT starts where
    // it ends. With 0.2 and 0.1 the second covers 0.2 to 0.3 m above the bottom; without the first
    // it rests on the bottom itself.
    double layerTop = yb;
    if (project_.shaft.KsIsT > 0) {
        layerTop = yb - project_.shaft.KsIsT * s;
        c.Rect(QPointF(x0 + t, layerTop), QPointF(x0 + Wp - t, yb), olive, olive, Qt::DiagCrossPattern);
    }
    if (project_.shaft.KsCnT > 0)
        c.Rect(QPointF(x0 + t, layerTop - project_.shaft.KsCnT * s), QPointF(x0 + Wp - t, layerTop), QColor(64, 64, 64),
               QColor(224, 224, 224));
    c.Line(QPointF(0, y0), QPointF(x0, y0), brown);
    c.Line(QPointF(x0, y0), QPointF(x0, yt), brown);
    c.Line(QPointF(width, y0), QPointF(x0 + Wp - g / 4, y0), brown);
    c.Line(QPointF(x0 + Wp - g / 4, y0), QPointF(x0 + Wp - g / 4, yt), brown);
    c.Line(QPointF(x0 + t, yb), QPointF(x0 + Wp - t, yb), brown);
    common::DrawFixedSymbol(c, QPointF(x0 + 50, yb), 0.9 * g, brown);
    common::DrawFixedSymbol(c, QPointF(x0 - 50 - 13.5 * g, y0), 0.9 * g, brown);
    common::DrawFixedSymbol(c, QPointF(x0 + Wp + t + 30, y0), 0.9 * g, brown);

    const double b = snap(MemberSize(cboTateBuzai_->currentText()) * s);
    c.Rect(QPointF(x0 + t, yt), QPointF(x0 + t + b, yp), rose);
    c.Rect(QPointF(x0 + Wp - t - b, yt), QPointF(x0 + Wp - t, yp), rose);
    c.Rect(QPointF(x0, yt), QPointF(x0 + t + 1, yp), teal);
    c.Rect(QPointF(x0 + Wp - t, yt), QPointF(x0 + Wp, yp), teal);

    const bool wales = WalesPossible();
    const int last = common::GetLastUsedGridRow(common::FlexGridCells(*vfaShiho_));
    const double pen = g / 2 / c.TwipsPerPixel();
    for (int r = 1; r <= last; ++r) {
        double depth = 0;
        if (!common::LevelCellNumber(vfaShiho_->TextMatrix(r, 1), depth))
            continue;
        // The depth is held within the canvas, so a level entered far too deep shows at the lower
        // edge instead of vanishing.
        const double y = std::min(depth * s + yt, height - b / 2);
        // xs and ws describe the clear span between the two vertical beams, which the strut fills
        // unless wales take part of it.
        double xs = x0 + t + b;
        double ws = Wp - 2 * (t + b) - g / 2;
        if (wales) {
            const double w = snap(MemberSize(vfaShiho_->TextMatrix(r, 3)) * s);
            // A wale is drawn at each end of the span as two flanges and a web. The strut then
            // loses one wale width per side: a span of 1000 with wales of 100 leaves a strut of
            // 800 that starts 100 further in.
            for (double x : {xs, xs + ws - w}) {
                c.Line(QPointF(x, y - w / 2), QPointF(x, y + w / 2), darkRed, pen);
                c.Line(QPointF(x + w, y - w / 2), QPointF(x + w, y + w / 2), darkRed, pen);
                c.Line(QPointF(x, y), QPointF(x + w, y), darkRed, pen);
            }
            xs += w;
            ws -= 2 * w;
        }
        const double k = snap(MemberSize(vfaShiho_->TextMatrix(r, 4)) * s);
        c.Rect(QPointF(xs, y - k / 2), QPointF(xs + ws, y + k / 2), darkRed, QColor(), Qt::NoBrush, pen);
        // The second outline is inset by half a line gap at top and bottom, which shows the
        // flanges of the strut.
        c.Rect(QPointF(xs, y - k / 2 + g / 2), QPointF(xs + ws, y + k / 2 - g / 2), darkRed, QColor(), Qt::NoBrush,
               pen);
    }
}

// ---- member selection by calculation ---------------------------------------------------------------------------

void frmInpShiho::cmdAutoCalc_Click()
{
    ShaftInputData temp;
    // The form is read before ClearShihoForAutoCalc empties the member cells. The two conditions
    // below also run in order: the question about erasing comes after the inputs have proved
    // ready, and a refusal of either ends the run with the members untouched.
    UpdateShihoData(temp, false);
    RecalcShihoSpacing();
    ClearErrorTips();
    if (!PrepareAutoCalc(temp) || !ClearShihoForAutoCalc())
        return;
    etbCalcMessage_->adjustSize();
    etbCalcMessage_->move((vfaShiho_->width() - etbCalcMessage_->width()) / 2,
                          (vfaShiho_->height() - etbCalcMessage_->height()) / 2);
    etbCalcMessage_->show();
    etbCalcMessage_->raise();
    // Events are processed here so that the label gets painted; the calculation then keeps this
    // thread busy until it returns.
    platform::YieldToEvents();

    // The calculation reads a copy of the record with the form's levels lent to it, so the stored record
    // stays as it was whatever the run does.
    ShaftInputData lent = project_.shaft;
    lent.LevelCount = 0;
    // Counting down makes the level count the lowest row with a positive depth: depths in rows 1
    // to 3 and none below give 3. A blank row above that one still counts as a level.
    for (int i = kMaxLevels; i >= 1; --i) {
        lent.Depth[i] = temp.Depth[i];
        if (lent.LevelCount == 0 && temp.Depth[i].Value() > 0)
            lent.LevelCount = static_cast<std::int16_t>(i);
    }
    // The kind on the form may differ from the stored one. The catalogue is loaded for the same
    // kind as tbList_ and hList_, in which the chosen members are looked up later.
    lent.HKBzKd = temp.HKBzKd;
    try {
        const CalcCatalogue catalogue = LoadCalcCatalogue(project_.Tables(), lent.HKBzKd);
        PlateCalcResults results;
        const CalcOutcome outcome = ExecuteCalc(kSelectionMode, lent, project_.options, catalogue, results);
        WriteAutoCalcMembers(lent, results, outcome);
    } catch (const platform::VbError& e) {
        // The label is hidden before the message, because the message box waits for an answer and
        // the line after the block is reached only then.
        etbCalcMessage_->hide();
        Host().Dialogs().MsgBox(e.description(), common::kMsgExclamation, kAutoCalcTitle, this);
    }
    etbCalcMessage_->hide();
    vfaShiho_->setFocus();
}

bool frmInpShiho::PrepareAutoCalc(const ShaftInputData& record)
{
    // The callback answers true when the bracing data has a fault. It then raises autoCalcMode_
    // before cmdUpdate_Click, so that a check started from there applies the same mode as the one
    // just made; CheckShihoJouken lowers it again.
    return AutoCalcInputsReady(Host(), project_, this, [this, &record] {
        QString message;
        int row = 0;
        int col = 0;
        if (CheckBracingData(project_, record, message, row, col, true) == 0)
            return false;
        autoCalcMode_ = true;
        cmdUpdate_Click();
        return true;
    });
}

bool frmInpShiho::ClearShihoForAutoCalc()
{
    // The user is asked only if a beam, a wale or a strut is present. Cancel returns false before
    // anything is erased. Depths and intervals are never cleared, as the selection works from
    // them.
    bool entered = cboTateBuzai_->currentIndex() >= 0;
    for (int r = 1; r < kGridRows && !entered; ++r)
        entered = !vfaShiho_->TextMatrix(r, 3).isEmpty() || !vfaShiho_->TextMatrix(r, 4).isEmpty();
    if (entered && Host().Dialogs().MsgBox(
                       QStringLiteral("既にデータが入力されています。|消去しますがよろしいですか。"),
                       common::kMsgOkCancel | common::kMsgQuestion, kAutoCalcTitle, this) == common::kMsgCancel)
        return false;
    cboTateBuzai_->setCurrentIndex(-1);
    const QColor normal = vfaShiho_->palette().color(QPalette::Text);
    for (int r = 1; r < kGridRows; ++r) {
        vfaShiho_->SetTextMatrix(r, 3, QString());
        vfaShiho_->SetTextMatrix(r, 4, QString());
        // The wale column keeps its grey text while it is closed; the other columns lose any error
        // colour.
        for (int c = 1; c < kGridCols; ++c)
            if (c != 3 || WalesPossible())
                vfaShiho_->item(r - 1, c - 1)->setForeground(normal);
    }
    return true;
}

void frmInpShiho::WriteAutoCalcMembers(const ShaftInputData& lent, const PlateCalcResults& results,
                                       const CalcOutcome& outcome)
{
    using Member = SelectionShortfall::Member;
    // A shortfall is identified by member and level together. The vertical beam belongs to no
    // level and is looked up under level 0.
    const auto fellShort = [&outcome](Member member, int level) {
        for (const SelectionShortfall& s : outcome.shortfalls)
            if (s.member == member && s.level == level)
                return true;
        return false;
    };
    QStringList missing;
    if (fellShort(Member::VerticalBeam, 0)) {
        missing << QStringLiteral("縦梁");
    } else {
        const QString name = MemberName(results.BeamMember, tbList_);
        if (!name.isEmpty())
            cboTateBuzai_->setCurrentIndex(cboTateBuzai_->findText(name));
    }
    const bool wales = WalesPossible();
    // A member that fell short, or whose name is not in hList_, leaves its cell blank and is added
    // to the list for the closing message, for example "2段目 切梁".
    const auto write = [&](int level, int col, const MemberSpec& spec, Member member, const QString& what) {
        const QString name = fellShort(member, level) ? QString() : MemberName(spec, hList_);
        vfaShiho_->SetTextMatrix(level, col, name);
        if (name.isEmpty())
            missing << QStringLiteral("%1段目 ").arg(level) + what;
    };
    // Level j of the run is slot j of the results (at most 9 of their 11 slots).
    const auto levelAt = [&results](int j) -> const LevelResult& {
        return results.Levels.at(static_cast<std::size_t>(j));
    };
    for (int j = 1; j <= lent.LevelCount; ++j) {
        const LevelResult& level = levelAt(j);
        if (wales)
            write(j, 3, level.WaleMember, Member::Wale, QStringLiteral("腹起し"));
        write(j, 4, level.StrutMember, Member::Strut, QStringLiteral("切梁"));
    }
    // Unless ConSjF is set, the lowest level is moved so that half its member height lies above
    // the bottom. The sizes are in mm, so dividing by 2000 gives half of them in m; with wales the
    // larger of strut H and wale B counts. Depth 10, top space 0.5, H 250 and B 300 give 10 - 0.5
    // - 0.15 = 9.350. The test of the level count keeps slot 0 from being read.
    if (!project_.shaft.ConSjF && lent.LevelCount > 0) {
        const LevelResult& lowest = levelAt(lent.LevelCount);
        const int waleB = lowest.WaleMember.B;
        const int strutH = lowest.StrutMember.H;
        const int m = wales && strutH < waleB ? waleB : strutH;
        const double depth =
            project_.current.CurrentDepth - project_.current.CurrentTopSpace - platform::Round(m / 2000.0, 3);
        vfaShiho_->SetTextMatrix(lent.LevelCount, 1, platform::Format(depth, QStringLiteral("0.000")));
        // The new depth changes the distance to the level above, so the interval column has to be
        // derived again.
        RecalcShihoSpacing();
    }
    DrawShihokou();
    // The chosen members are edits of the form: 更新 stores them and a save does not pass them by.
    ShihoDataChaned(true);
    if (!missing.isEmpty())
        Host().Dialogs().MsgBox(QStringLiteral("決定できない個所が有りました。|") + missing.join(QStringLiteral("、")),
                                common::kMsgExclamation, kAutoCalcTitle, this);
}

}  // namespace halvren
