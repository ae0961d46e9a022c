/*
 * Runs the input form for liner plate data: one tab has a grid of depth zones with plate thickness
 * and reinforcement, the other has two grids of span counts for rings A and B with an optional
 * sketch of the section. While the form is open the grid texts are the working data: loading
 * writes project_.shaft into them, and checking or storing parses them back into a record. A
 * committed cell goes through a check that recolours its grid, shows a fault and redraws the
 * sketch. Two things are remembered beside the cells: the active ring, and the member picked for
 * each zone. The plate and member tables are read before the grids are filled, because thicknesses
 * and members are looked up in them.
 */
#include "halvren/forms/frm_inp_plate.h"

#include "common/core/grid_ops.h"
#include "common/core/level_grid.h"
#include "common/ui/flex_grid_cells.h"
#include "common/ui/grid_cell_editor.h"
#include "common/ui/grid_cell_error.h"
#include "common/ui/input_form_host.h"
#include "common/ui/user_dialogs.h"
#include "halvren/calc/plate_auto_design.h"
#include "halvren/calc/ring_pattern.h"
#include "common/core/member_lookup.h"
#include "halvren/data/project.h"
#include "halvren/data/validators.h"
#include "halvren/forms/frm_plate_auto_calc.h"
#include "halvren/forms/plate_grids.h"
#include "halvren/forms/ring_sketch.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/window_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace halvren {

namespace {

// Two sections, for zero or more and for negative values; both give three decimals, so 1.5 becomes
// "1.500" and -1.5 becomes "-1.500".
const QString kLengthFormat = QStringLiteral("0.000;-0.000");
const QColor kBad = QColor::fromRgb(common::kGridCellErrorRgb);
const QColor kTeal(0, 128, 128);

// Parses a cell text and returns false for blank, non-numeric or non-finite input. The caller may
// use value only after true, since a failed call can leave the old content in it.
bool Number(const QString& text, double& value)
{
    if (text.trimmed().isEmpty() || !platform::IsNumeric(text))
        return false;
    value = platform::CDbl(text);
    return std::isfinite(value);
}

// Grid coordinates count the header as row 0 and the row numbers as column 0, while Qt items start
// at the first data cell, hence the minus one. Cells without an item are skipped, and an unchanged
// colour is not set again.
void SetForeground(platform::FlexGrid* grid, int row, int col, const QColor& color)
{
    if (QTableWidgetItem* item = grid->item(row - 1, col - 1); item && item->foreground().color() != color)
        item->setForeground(color);
}

// An empty QBrush removes the cell's own fill, so the grid's Base colour shows through again.
void SetBackground(platform::FlexGrid* grid, int row, int col, const QBrush& brush)
{
    if (QTableWidgetItem* item = grid->item(row - 1, col - 1))
        item->setBackground(brush);
}

// Lays out a grid's header, row numbers and fixed column widths (twips), keeping the cells' texts.
void LayOutGrid(platform::FlexGrid* grid, int rows, const QStringList& headers, const QList<int>& widths,
                const QList<Qt::Alignment>& alignments, int headerTwips)
{
    const int dpi = grid->logicalDpiX();
    grid->SetRows(rows);
    // One column more than the captions, because column 0 holds the row numbers.
    grid->SetCols(static_cast<int>(headers.size()) + 1);
    const QFontMetrics header = grid->horizontalHeader()->fontMetrics();
    for (int c = 1; c <= headers.size(); ++c) {
        grid->SetTextMatrix(0, c, headers[c - 1]);
        // A column gets its nominal width or the width of its widest caption line plus one average
        // character, whichever is larger, so a large font cannot cut the caption. At 96 dpi 1050
        // twips are 70 pixels; a caption that needs 82 makes the column 82 wide.
        int text = 0;
        for (const QString& line : headers[c - 1].split(QLatin1Char('\n')))
            text = std::max(text, header.horizontalAdvance(line) + header.averageCharWidth());
        grid->setColumnWidth(c - 1, std::max(platform::TwipsToPixels(widths[c - 1], dpi), text));
    }
    // The row count includes the header, so data rows run from 1 to rows - 1.
    for (int r = 1; r < rows; ++r) {
        grid->SetTextMatrix(r, 0, QString::number(r));
        grid->verticalHeaderItem(r - 1)->setTextAlignment(Qt::AlignCenter);
        for (int c = 1; c <= headers.size(); ++c) {
            // A table cell has no item until something is written to it, and the alignment below
            // needs one. Only missing items get the empty text, so a second layout of a filled
            // grid loses nothing.
            if (!grid->item(r - 1, c - 1))
                grid->SetTextMatrix(r, c, QString());
            grid->item(r - 1, c - 1)->setTextAlignment(alignments[c - 1] | Qt::AlignVCenter);
        }
    }
    // Header heights above 400 twips mean a caption of two lines: the zone grid passes 480 and the
    // ring grids 330. The font height sets the lower limit.
    grid->horizontalHeader()->setFixedHeight(
        std::max(platform::TwipsToPixels(headerTwips, dpi), header.height() * (headerTwips > 400 ? 2 : 1) + 6));
    // All rows share this height, and RowsHeight multiplies by it. The fixed resize mode below
    // keeps the user from dragging rows away from it.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Gives the outer height that shows the header and the given number of data rows, plus the frame
// and a little slack. It reads the header and row heights set by LayOutGrid, so that must have run
// first.
int RowsHeight(const platform::FlexGrid* grid, int rows)
{
    return grid->horizontalHeader()->height() + rows * grid->verticalHeader()->defaultSectionSize() +
           2 * grid->frameWidth() + platform::TwipsToPixels(80, grid->logicalDpiX());
}

// The row numbers may be narrower than the corner's caption, which then sets their width.
int GridWidth(const platform::FlexGrid* grid, int extraTwips)
{
    return grid->FittedSize().width() + platform::TwipsToPixels(extraTwips, grid->logicalDpiX());
}

// Creates the busy label hidden. Whoever shows it must let events run before starting the work, or
// it is not painted in time.
QLabel* BusyTip(QWidget* parent)
{
    auto* tip = new QLabel(QStringLiteral("　　計算中...　　"), parent);
    tip->setObjectName(QStringLiteral("etbCalcMessage"));
    tip->setFrameShape(QFrame::Box);
    tip->setAutoFillBackground(true);
    tip->hide();
    return tip;
}

}  // namespace

// The order matters: tables first, since ShowPlateData looks up thicknesses and members in them,
// then the controls, then the stored texts, then the grid layout, which keeps those texts and
// colours them. FinishLoad comes last, so filling the controls does not count as an edit.
frmInpPlate::frmInpPlate(common::InputFormHost& host, Project& project) : ProjectInputForm(host, project, kPlateTag)
{
    setWindowTitle(QStringLiteral("プレートデータの入力"));
    // A failed read is reported and the form still opens, with the tables as far as they were
    // filled.
    try {
        project_.Tables().ReadPlateTable(plates_);
        project_.Tables().LoadReinforcementMembers(members_);
    } catch (const platform::VbError& e) {
        Host().Dialogs().MsgBox(e.description(), common::kMsgCritical, Host().ProgramTitle(), this);
    }
    BuildControls();
    ShowPlateData();
    GridInitialize();
    // Rings never laid out are laid out at once; that alone is no edit.
    if (project_.shaft.RingLayoutCount[0] == 0 && project_.shaft.RingLayoutCount[1] == 0)
        InitRingLayout();
    AdjustWhole(vfaPlateSection_[0]);
    AdjustWhole(vfaPlateSection_[1]);
    FinishLoad();
}

// ---- layout -----------------------------------------------------------------------------------------------

void frmInpPlate::BuildControls()
{
    // Builds both tabs before anything refers to their widgets, as the focus settings and the tab
    // order below use controls from each of them.
    stbPlate_ = new QTabWidget(this);
    stbPlate_->setObjectName(QStringLiteral("stbPlate"));
    auto* zoneTab = new QWidget(stbPlate_);
    auto* ringTab = new QWidget(stbPlate_);
    stbPlate_->addTab(zoneTab, QStringLiteral("  プ レ ー ト 種 別  "));
    stbPlate_->addTab(ringTab, QStringLiteral("  プ レ ー ト 割 付  "));
    BuildZoneTab(zoneTab);
    BuildRingTab(ringTab);
    SetBody(stbPlate_);
    // Tab walks the controls of the tab shown (the other tab's are hidden), then the form's buttons and the
    // tabs; the two check boxes of the zone tab are no tab stops.
    for (QCheckBox* box : {chkLowerEndPltOmit_, chkLowerEndHkyOmit_})
        box->setFocusPolicy(Qt::ClickFocus);
    const QList<QWidget*> order{vfaPlateKind_,    nmbTekkyo_,  cmdCalcPlate_,       cmdCalcRing_,
                                cmdExchangeRing_, chkPreview_, vfaPlateSection_[0], vfaPlateSection_[1],
                                nmbRingShift_,    cmdOK(),     cmdCancel(),         cmdUpdate(),
                                stbPlate_};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Connected only now because adding the first page already emits currentChanged, when the cell
    // editors do not exist yet. On a switch the editors of all three grids are ended, so none
    // stays open on the page being left.
    connect(stbPlate_, &QTabWidget::currentChanged, this, [this] {
        for (common::GridCellEditor* editor : editors_)
            editor->EndEdit(0);
        ClearErrorTips();
        SetPlateTabState();
    });
}

void frmInpPlate::BuildZoneTab(QWidget* tab)
{
    auto* layout = new QGridLayout(tab);
    vfaPlateKind_ = new platform::FlexGrid(tab);
    vfaPlateKind_->setObjectName(QStringLiteral("vfaPlateKind"));
    layout->addWidget(vfaPlateKind_, 0, 0, 1, 3);
    etbCalcMessage_[1] = BusyTip(vfaPlateKind_);

    auto* checks = new QVBoxLayout;
    chkLowerEndPltOmit_ = new QCheckBox(QStringLiteral("最下端ﾌﾟﾚｰﾄの作図を省略"), tab);
    chkLowerEndPltOmit_->setObjectName(QStringLiteral("chkLowerEndPltOmit"));
    chkLowerEndHkyOmit_ = new QCheckBox(QStringLiteral("最下端補強材の作図を省略"), tab);
    chkLowerEndHkyOmit_->setObjectName(QStringLiteral("chkLowerEndHkyOmit"));
    checks->addWidget(chkLowerEndPltOmit_);
    checks->addWidget(chkLowerEndHkyOmit_);
    layout->addLayout(checks, 1, 0);
    cmdCalcPlate_ = new QPushButton(QStringLiteral("自動計算(&K)"), tab);
    cmdCalcPlate_->setObjectName(QStringLiteral("cmdCalcPlate"));
    cmdCalcPlate_->setToolTip(QStringLiteral("荷重データから必要ﾌﾟﾚｰﾄ､補強材を計算します。"));
    layout->addWidget(cmdCalcPlate_, 2, 0, Qt::AlignLeft);
    auto* tekkyo = new QHBoxLayout;
    tekkyo->addStretch(1);
    tekkyo->addWidget(new QLabel(QStringLiteral("撤去長"), tab));
    nmbTekkyo_ = new platform::NumberBox(tab);
    nmbTekkyo_->setObjectName(QStringLiteral("nmbTekkyo"));
    nmbTekkyo_->SetFormat(QStringLiteral("0.000"));
    // The removal length is limited to 0 to 30 m and may be empty; UpdatePlateData stores an empty
    // box as 0.
    nmbTekkyo_->SetMinNumber(QStringLiteral("0"));
    nmbTekkyo_->SetMaxNumber(QStringLiteral("30"));
    nmbTekkyo_->SetPermissionEmpty(true);
    nmbTekkyo_->setFixedWidth(80);
    tekkyo->addWidget(nmbTekkyo_);
    tekkyo->addWidget(new QLabel(QStringLiteral("m"), tab));
    layout->addLayout(tekkyo, 1, 2, Qt::AlignTop);
    layout->setRowStretch(3, 1);

    // Slot 0 belongs to the zone grid and slots 1 and 2 to the rings; Editor relies on this
    // numbering.
    editors_[0] = MakeEditor(vfaPlateKind_);
    connect(cmdCalcPlate_, &QPushButton::clicked, this, &frmInpPlate::cmdCalcPlate_Click);
    // The clicked signal comes from the user only, so the setChecked calls in ShowPlateData do not
    // raise it.
    for (QCheckBox* box : {chkLowerEndPltOmit_, chkLowerEndHkyOmit_})
        connect(box, &QCheckBox::clicked, this, [this] {
            if (Loaded())
                PlateDataChaned();
        });
    // textChanged also fires when code fills the box, so the Loaded test keeps loading from
    // marking the form as edited.
    connect(nmbTekkyo_, &QLineEdit::textChanged, this, [this] {
        if (Loaded())
            PlateDataChaned();
    });
    // The filter lets Enter move from this box back to the zone grid.
    nmbTekkyo_->installEventFilter(this);
}

void frmInpPlate::BuildRingTab(QWidget* tab)
{
    auto* layout = new QGridLayout(tab);
    for (int i = 0; i < 2; ++i) {
        lblRing_[static_cast<std::size_t>(i)] =
            new QLabel(i == 0 ? QStringLiteral("&Aリング") : QStringLiteral("&Bリング"), tab);
        auto* grid = new platform::FlexGrid(tab);
        grid->setObjectName(QStringLiteral("vfaPlateSection%1").arg(i));
        // With the grid as buddy, the label's mnemonic (A or B) puts the focus in that grid, and
        // eventFilter then makes its ring the active one.
        lblRing_[static_cast<std::size_t>(i)]->setBuddy(grid);
        lblRing_[static_cast<std::size_t>(i)]->setAutoFillBackground(true);
        vfaPlateSection_[static_cast<std::size_t>(i)] = grid;
        layout->addWidget(lblRing_[static_cast<std::size_t>(i)], 0, i);
        layout->addWidget(grid, 1, i, Qt::AlignTop);
        editors_[static_cast<std::size_t>(i + 1)] = MakeEditor(grid);
        // eventFilter watches the grid for focus, which is how the active ring changes.
        grid->installEventFilter(this);
    }
    etbCalcMessage_[0] = BusyTip(tab);
    drwPlateSection_ = new platform::SketchCanvas(tab);
    drwPlateSection_->setObjectName(QStringLiteral("drwPlateSection"));
    // The active ring's joints are white: the sketch needs a dark ground.
    QPalette ground = drwPlateSection_->palette();
    ground.setColor(QPalette::Window, QColor(64, 64, 64));
    drwPlateSection_->setPalette(ground);
    drwPlateSection_->hide();
    layout->addWidget(drwPlateSection_, 2, 0, 1, 2);

    auto* buttons = new QVBoxLayout;
    cmdExchangeRing_ = new QPushButton(QStringLiteral("ﾘﾝｸﾞ交換(&G)"), tab);
    cmdExchangeRing_->setObjectName(QStringLiteral("cmdExchangeRing"));
    cmdExchangeRing_->setToolTip(QStringLiteral("AリングとBリングの内容を入れ替えます。"));
    cmdCalcRing_ = new QPushButton(QStringLiteral("初期化(&I)"), tab);
    cmdCalcRing_->setObjectName(QStringLiteral("cmdCalcRing"));
    cmdCalcRing_->setToolTip(QStringLiteral("立坑寸法から割付を自動的に行います。"));
    chkPreview_ = new QPushButton(QStringLiteral("ﾌﾟﾚﾋﾞｭｰ(&R)"), tab);
    chkPreview_->setObjectName(QStringLiteral("chkPreview"));
    chkPreview_->setCheckable(true);
    buttons->addWidget(cmdCalcRing_);
    buttons->addWidget(cmdExchangeRing_);
    buttons->addWidget(chkPreview_);
    auto* shift = new QHBoxLayout;
    auto* shiftLabel = new QLabel(QStringLiteral("開始位置シフト量"), tab);
    nmbRingShift_ = new platform::NumberBox(tab);
    nmbRingShift_->setObjectName(QStringLiteral("nmbRingShift"));
    KeepHintOnLeave(nmbRingShift_);
    nmbRingShift_->SetFormat(QStringLiteral("0"));
    nmbRingShift_->SetMinNumber(QStringLiteral("1"));
    nmbRingShift_->SetMaxNumber(QStringLiteral("9"));
    nmbRingShift_->SetPermissionEmpty(false);
    nmbRingShift_->setFixedWidth(40);
    auto* spanLabel = new QLabel(QStringLiteral("スパン"), tab);
    shift->addWidget(shiftLabel);
    shift->addWidget(nmbRingShift_);
    shift->addWidget(spanLabel);
    // Kept together so that GridInitialize can hide label, box and unit at once for an oval shaft,
    // where the shift has no use.
    shiftControls_ = {shiftLabel, nmbRingShift_, spanLabel};
    buttons->addLayout(shift);
    buttons->addStretch(1);
    layout->addLayout(buttons, 1, 2);
    layout->setRowStretch(3, 1);

    connect(cmdCalcRing_, &QPushButton::clicked, this, &frmInpPlate::cmdCalcRing_Click);
    connect(cmdExchangeRing_, &QPushButton::clicked, this, &frmInpPlate::cmdExchangeRing_Click);
    // A checkable button has already changed its state when clicked arrives, so the handler reads
    // the new state.
    connect(chkPreview_, &QPushButton::clicked, this, &frmInpPlate::chkPreview_Click);
    // The sketch is redrawn even while loading, because it depends on the shift however that was
    // set; DrawPlateSection returns at once when the canvas is hidden.
    connect(nmbRingShift_, &QLineEdit::textChanged, this, [this] {
        if (Loaded())
            PlateDataChaned();
        DrawPlateSection();
    });
    nmbRingShift_->installEventFilter(this);
}

// Builds the cell editor of one grid from a set of rules. Zone and ring grids share most of them;
// only the zone grid offers lists, and only the ring grids decide here where Enter goes.
common::GridCellEditor* frmInpPlate::MakeEditor(platform::FlexGrid* grid)
{
    common::GridCellEditor::Rules rules;
    const bool zone = grid == vfaPlateKind_;
    if (zone)
        rules.listEntries = [this](int col) {
            // Only thickness (column 3) and member (column 4) have lists; the other columns return
            // an empty one. Entries follow the table order from 1, so list position plus one is
            // the table index, which the commit rule uses. Members are cut off at 999.
            QStringList entries;
            if (col == 3)
                for (int i = 1; i <= plates_.Count(); ++i)
                    entries << platform::Format(plates_(i).Thickness, QStringLiteral("0.0"));
            if (col == 4)
                for (int i = 1; i <= std::min(members_.Count(), 999); ++i)
                    entries << QStringLiteral("H-") + QString::number(members_(i).h);
            return entries;
        };
    // ColData -1 locks a column. The interval column of the zone grid has 0 and so can still be
    // edited.
    rules.canEdit = [grid](int, int col) { return grid->ColData(col) != -1; };
    // Takes over a finished cell. For a changed member cell the list position plus one is
    // remembered as its index; with nothing selected, position -1 gives 0, and ZoneMember then
    // goes by the text.
    rules.commit = [this, grid, zone](int row, int col, const QString& text, bool changed) {
        if (changed)
            PlateDataChaned();
        // The entry picked from the list, not the first one of its name, is the zone's member.
        if (zone && col == 4 && changed)
            zoneMember_[static_cast<std::size_t>(row)] = Editor(grid)->ListEditor()->currentIndex() + 1;
        grid->SetTextMatrix(row, col, text);
        // The focus must be back in this grid before the check, because CheckAfterCellEdit finds
        // the grid to work on by the focus.
        grid->setFocus();
        CheckAfterCellEdit(row, col, -1, -1);
    };
    rules.ended = [this] { DrawPlateSection(); };
    rules.hint = [this, grid](int, int) { ShowControlHint(grid); };
    if (!zone)
        rules.enterTarget = [grid](int row, int col) {
            // Enter goes to the next column whose ColData is positive, or else to the first such
            // column of the next row. The QPoint carries the column as x and the row as y. In an
            // oval shaft row 4 goes from column 2 to 3 and then to row 5, column 2; in a round one
            // column 2 is locked, so column 3 leads straight to column 3 of row 5.
            int next = col + 1;
            while (next < grid->Cols() && grid->ColData(next) <= 0)
                ++next;
            if (next < grid->Cols())
                return QPoint(next, row);
            // In the last row there is nowhere further to go, so the cell stays selected.
            if (row >= grid->Rows() - 1)
                return QPoint(col, row);
            int first = 1;
            while (first < grid->Cols() && grid->ColData(first) <= 0)
                ++first;
            return QPoint(first, row + 1);
        };
    auto* editor = new common::GridCellEditor(*this, *grid, rules);
    editor->TextEditor()->setObjectName(QStringLiteral("txtPlate"));
    editor->ListEditor()->setObjectName(QStringLiteral("cboPlate"));
    editor->ListEditor()->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 10));
    return editor;
}

// Maps a grid to its editor slot. RingIndex is asked only after the zone grid is ruled out,
// because it would answer 0 for that one.
common::GridCellEditor* frmInpPlate::Editor(platform::FlexGrid* grid) const
{
    if (grid == vfaPlateKind_)
        return editors_[0];
    return editors_[static_cast<std::size_t>(RingIndex(grid) + 1)];
}

// Sets up captions, widths, column locks and colours without touching the data texts, so it can
// run again on filled grids. Lock and visibility settings follow the shaft shape in
// project_.current.
void frmInpPlate::GridInitialize()
{
    LayOutGrid(vfaPlateKind_, kZoneRows,
               {QStringLiteral("位置(m)"), QStringLiteral("間隔(m)"), QStringLiteral("プレート\n厚(㎜)"),
                QStringLiteral("補強材種別"), QStringLiteral("補強間隔\n(m) ")},
               {1050, 1050, 800, 1350, 900},
               {Qt::AlignRight, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignRight}, 480);
    vfaPlateKind_->SetTextMatrix(0, 0, QStringLiteral("  № "));
    for (int c : {1, 3, 4, 5})
        vfaPlateKind_->SetColData(c, 1);
    // The interval is derived from the positions: UpdatePlateData does not store it, and
    // RecalcLevelIntervals works on it again before a check.
    vfaPlateKind_->SetColData(2, 0);
    vfaPlateKind_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vfaPlateKind_->setFixedSize(GridWidth(vfaPlateKind_, 80), RowsHeight(vfaPlateKind_, kZoneRows - 1));

    for (platform::FlexGrid* grid : vfaPlateSection_) {
        LayOutGrid(grid, kRingRows, {QStringLiteral(" 全ﾎﾞﾙﾄ数 "), QStringLiteral("  直   "), QStringLiteral("  曲  ")},
                   {900, 550, 550}, {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter}, 330);
        grid->SetTextMatrix(0, 0, QStringLiteral(" No "));
        grid->SetColData(1, -1);
        // Straight spans exist only in an oval shaft. In a round one the column stays in the grid
        // but is locked, and its text is coloured to blend into the background.
        grid->SetColData(2, Oval() ? 1 : -1);
        grid->SetColData(3, 1);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        grid->setFixedWidth(GridWidth(grid, 320));
    }
    for (QWidget* w : shiftControls_)
        w->setVisible(!Oval());
    // Has to follow LayOutGrid, since the grid heights are computed from the row height set there.
    PlaceRingPreview();
    SetSectionGrid();
    SetCellColor(vfaPlateKind_);
}

// Brings the form in line with project_.current: column locks and shift controls follow the shaft
// shape, and the zone colours follow the plate height. The cell texts stay.
void frmInpPlate::InitialDataStored()
{
    GridInitialize();
    AdjustWhole(vfaPlateSection_[0]);
    AdjustWhole(vfaPlateSection_[1]);
    SetCellColor(CurrentGrid());
}

// Each shape code other than 2 counts as oval, an unset one included.
bool frmInpPlate::Oval() const
{
    return project_.current.ShaftShape != 2;
}

// Both the edit check and the colouring of zone cells take their height from here, so they judge a
// position by the same figure.
double frmInpPlate::PlateHeight() const
{
    return RoundUpHalf(project_.current);
}

// Returns 0 for whatever is not the second ring grid, the zone grid included, so callers must rule
// that one out first.
int frmInpPlate::RingIndex(const platform::FlexGrid* grid) const
{
    return grid == vfaPlateSection_[1] ? 1 : 0;
}

// Goes by the tab shown and the active ring, not by the keyboard focus.
platform::FlexGrid* frmInpPlate::CurrentGrid() const
{
    return stbPlate_->currentIndex() == 0 ? vfaPlateKind_ : vfaPlateSection_[static_cast<std::size_t>(activeRing_)];
}

// ---- tabs, menus, hints ----------------------------------------------------------------------------------

int frmInpPlate::CurrentTab() const
{
    return stbPlate_->currentIndex();
}

void frmInpPlate::SelectTab(int tab)
{
    // Numbers other than 1 select the zone tab. The state is set explicitly afterwards because no
    // currentChanged comes when the tab was already the current one.
    stbPlate_->setCurrentIndex(tab == 1 ? 1 : 0);
    SetPlateTabState();
}

QString frmInpPlate::MenuSuffix() const
{
    return CurrentTab() == 0 ? QStringLiteral("PlateKind") : QStringLiteral("PlateSection");
}

int frmInpPlate::HelpContextID() const
{
    return CurrentTab() == 0 ? 18003 : 18004;
}

void frmInpPlate::SetPlateMenuVisible(bool visible)
{
    // The automatic calculation belongs to the zone tab, and the exchange, layout and preview
    // items to the ring tab, so at most one of the two groups is visible.
    const bool zone = CurrentTab() == 0;
    Host().SetMenuVisible(QStringLiteral("mnuEditBar4"), visible);
    Host().SetMenuVisible(QStringLiteral("mnuEditCalcPlate"), visible && zone);
    for (const char* item : {"mnuEditExchangeRing", "mnuEditCalcPlateWari", "mnuEditPlatePreview"})
        Host().SetMenuVisible(QString::fromLatin1(item), visible && !zone);
}

void frmInpPlate::SetPlateTabState()
{
    // A tab change on a form not yet shown must not alter the host's menus or take the focus.
    if (!isVisible())
        return;
    // The Data menu checks the item of the tab shown.
    Host().InputToolbarButtonUpDown(Tag(), false,
                                    CurrentTab() == 0 ? QStringLiteral("PlateSection") : QStringLiteral("PlateKind"));
    Host().InputToolbarButtonUpDown(Tag(), true, MenuSuffix());
    SetPlateMenuVisible(true);
    CurrentGrid()->setFocus();
}

// On deactivation the form's menu items are hidden and the grid edit menus switched off, so they
// cannot act on a form that is no longer in front. On activation the hint and the focus go to the
// current grid.
void frmInpPlate::Activated(bool on)
{
    SetPlateMenuVisible(on);
    if (!on) {
        Host().SetGridEditMenus(false);
        return;
    }
    ShowControlHint();
    CurrentGrid()->setFocus();
}

void frmInpPlate::showEvent(QShowEvent* event)
{
    ProjectInputForm::showEvent(event);
    // The sketch is scaled to the canvas size, so it is drawn afresh when the form appears.
    DrawPlateSection();
}

void frmInpPlate::ShowFocusHint()
{
    ShowControlHint();
}

void frmInpPlate::ShowControlHint(platform::FlexGrid* grid)
{
    // Without an argument the hint is for the grid of the current tab. The text depends on the
    // selected column only, not on the row.
    if (!grid)
        grid = CurrentGrid();
    if (!isVisible() || grid->isHidden())
        return;
    const int col = grid->Col();
    QString hint;
    if (grid == vfaPlateKind_) {
        switch (col) {
        case 1: hint = QStringLiteral("ライナープレート天端からの距離を ｍ単位で入力して下さい。"); break;
        case 2: hint = QStringLiteral("ライナープレートの施工区間を ｍ単位で入力して下さい。"); break;
        case 3:
            hint = QStringLiteral("ライナープレートの厚さを選択して下さい。1～") + QString::number(plates_.Count()) +
                   QStringLiteral("の番号でも入力できます。");
            break;
        case 4:
            hint = QStringLiteral("補強材を使用する場合に、部材を選択します。使用しない場合は空白とします。1～") +
                   QString::number(members_.Count()) + QStringLiteral("の番号でも入力できます。");
            break;
        case 5:
            hint =
                QStringLiteral("補強材を使用する場合に、補強材の施工間隔を入力します。使用しない場合は空白とします。");
            break;
        default: break;
        }
    } else if (col == 1) {
        // The bolt total is a locked column with nothing to enter, so the status text stays as it
        // was.
        return;
    } else {
        hint = col == 2 ? QStringLiteral("直線部のスパン数を入力して下さい。")
                        : QStringLiteral("曲線部のスパン数を入力して下さい。");
    }
    Host().SetStatusText(hint);
}

std::optional<QString> frmInpPlate::FocusHint(const QWidget* control) const
{
    if (control == nmbTekkyo_)
        return QStringLiteral("工事終了後の撤去長を入力して下さい。");
    if (control == nmbRingShift_)
        return QStringLiteral("Ａリング開始点とＢリング開始点のシフト量をスパン数で入力して下さい。");
    return std::nullopt;
}

// Handles three cases: the number boxes switch off the grid edit menus on focus, Enter in the
// removal length goes to the zone grid, and focus in a ring grid makes that ring active. Apart
// from that Enter key, events go on to the base class.
bool frmInpPlate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == nmbTekkyo_ || watched == nmbRingShift_) {
        if (event->type() == QEvent::FocusIn) {
            Host().SetGridEditMenus(false);
        } else if (event->type() == QEvent::KeyPress && watched == nmbTekkyo_) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                vfaPlateKind_->setFocus();
                // The key is used up here, so neither the box nor the base class sees it.
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 2; ++i)
            if (watched == vfaPlateSection_[static_cast<std::size_t>(i)] && activeRing_ != i) {
                // Reached only when the ring really changes, so moving the focus within the same
                // ring costs no repaint. The index is set first because both calls below read it.
                activeRing_ = i;
                SetSectionGrid();
                DrawPlateSection();
            }
    }
    return ProjectInputForm::eventFilter(watched, event);
}

// ---- load and store -------------------------------------------------------------------------------------------

void frmInpPlate::ShowPlateData()
{
    // Turns the stored record into cell texts; UpdatePlateData is the way back. Zero or unset
    // values mostly appear as empty cells.
    const ShaftInputData& d = project_.shaft;
    nmbTekkyo_->SetNumber(d.PtTekkyo > 0 ? platform::Format(d.PtTekkyo, QStringLiteral("0.000")) : QString());
    nmbRingShift_->SetNumber(d.RngShift > 0 ? QString::number(d.RngShift) : QString());
    chkLowerEndPltOmit_->setChecked(d.PtEndOmit);
    chkLowerEndHkyOmit_->setChecked(d.HkyEndOmit);
    vfaPlateKind_->SetRows(kZoneRows);
    vfaPlateKind_->SetCols(kZoneCols);
    // The stored count is limited to the size of the arrays and the grid, so a count out of range
    // cannot index past them.
    const int zones = std::clamp<int>(d.PlateZoneCount, 0, kMaxPlateZones);
    double previous = 0;
    // Each interval is measured from the last position that was not blank, and the first from 0.
    // Positions 3, blank and 7.5 give the intervals 3.000, blank and 4.500.
    for (int i = 1; i <= zones; ++i) {
        const BlankOrValue& loc = d.PtLoc[i];
        if (!loc.IsBlank()) {
            vfaPlateKind_->SetTextMatrix(i, 1, platform::Format(loc.Value(), kLengthFormat));
            vfaPlateKind_->SetTextMatrix(i, 2, platform::Format(loc.Value() - previous, kLengthFormat));
            previous = loc.Value();
        }
        // A thickness not found in the table leaves the cell empty, and an empty cell is stored as
        // 0.
        const int plate = FindPlateIndex(d.ptt[i], plates_);
        vfaPlateKind_->SetTextMatrix(
            i, 3, plate >= 1 ? platform::Format(plates_(plate).Thickness, QStringLiteral("0.0")) : QString());
        const int member = FindMemberIndex(d.Hky[i], members_);
        // The index is kept beside the text because members of the same height show the same name;
        // 0 means none.
        zoneMember_[static_cast<std::size_t>(i)] = std::max(member, 0);
        vfaPlateKind_->SetTextMatrix(
            i, 4, member >= 1 ? QStringLiteral("H-") + QString::number(members_(member).h) : QString());
        const double pich = d.Pich[i].IsBlank() ? 0 : d.Pich[i].Value();
        // A zero spacing is hidden only when the zone has no member; with one it shows as 0.000.
        vfaPlateKind_->SetTextMatrix(i, 5, pich == 0 && member < 1 ? QString() : platform::Format(pich, kLengthFormat));
    }
    for (int ring = 0; ring < 2; ++ring) {
        platform::FlexGrid* grid = vfaPlateSection_[static_cast<std::size_t>(ring)];
        grid->SetRows(kRingRows);
        grid->SetCols(kRingCols);
        // Limited like the zone count above, since it indexes fixed arrays.
        const int plates = std::clamp<int>(d.RingLayoutCount[ring], 0, kMaxRingPlates);
        for (int j = 1; j <= plates; ++j) {
            const PlatePitches& p = d.RingLayout[ring][j];
            grid->SetTextMatrix(j, 2, p.Straight ? QString::number(p.Straight) : QString());
            grid->SetTextMatrix(j, 3, p.Curve ? QString::number(p.Curve) : QString());
        }
    }
}

int frmInpPlate::ZoneMember(int row)
{
    const QString text = vfaPlateKind_->TextMatrix(row, 4);
    // The remembered index holds only while its name still equals the cell text. If member 5 was
    // picked and the cell has since been cleared or overwritten with another name, 5 is dropped
    // and the text is looked up instead.
    const int chosen = zoneMember_[static_cast<std::size_t>(row)];
    if (chosen >= 1 && chosen <= members_.Count() && GetMemberName(chosen, members_, false) == text)
        return chosen;
    return FindMemberByName(text, members_, false);
}

// Reads the controls into the given record. With apply false it only fills the record, as
// CheckPlateJouken does with a copy; with apply true it also runs InputStored at the end.
void frmInpPlate::UpdatePlateData(ShaftInputData& record, bool apply)
{
    record.PtTekkyo = nmbTekkyo_->IsEmpty() ? 0 : nmbTekkyo_->Value();
    // Rounded first, then limited to the 16-bit range, because converting a double outside that
    // range to an integer is undefined.
    record.RngShift =
        nmbRingShift_->IsEmpty()
            ? 0
            : static_cast<std::int16_t>(std::clamp(platform::Round(nmbRingShift_->Value()), -32768.0, 32767.0));
    record.PtEndOmit = chkLowerEndPltOmit_->isChecked();
    record.HkyEndOmit = chkLowerEndHkyOmit_->isChecked();
    // The last used row is taken as the count, so an empty row between two zones is kept as a
    // blank zone.
    const int zones = common::GetLastUsedGridRow(common::FlexGridCells(*vfaPlateKind_));
    record.PlateZoneCount = static_cast<std::int16_t>(zones);
    // Runs over all slots, not just the used ones, and resets each before filling it. Otherwise
    // zones from a longer earlier input would remain behind the new count.
    for (int i = 1; i <= kMaxPlateZones; ++i) {
        record.PtLoc[i] = BlankOrValue::Blank();
        record.ptt[i] = 0;
        record.Hky[i] = MemberSpec{};
        record.Pich[i] = BlankOrValue::Blank();
        if (i > zones)
            continue;
        double v = 0;
        // Text that is not a number is stored as typed instead of being dropped, so the record can
        // tell a wrong entry from an empty one.
        const QString loc = vfaPlateKind_->TextMatrix(i, 1).trimmed();
        if (!loc.isEmpty())
            record.PtLoc[i] = Number(loc, v) ? BlankOrValue(v) : BlankOrValue(loc);
        // The thickness stored is the table's own value, not the cell text, which is rounded to
        // one decimal. Without a match it is 0.
        const int plate = Number(vfaPlateKind_->TextMatrix(i, 3), v) ? FindPlateIndex(v, plates_) : -1;
        record.ptt[i] = plate >= 1 ? plates_(plate).Thickness : 0;
        GetMemberSpec(ZoneMember(i), members_, record.Hky[i], 1);
        const QString pich = vfaPlateKind_->TextMatrix(i, 5).trimmed();
        if (!pich.isEmpty())
            record.Pich[i] = Number(pich, v) ? BlankOrValue(v) : BlankOrValue(pich);
    }
    for (int ring = 0; ring < 2; ++ring) {
        platform::FlexGrid* grid = vfaPlateSection_[static_cast<std::size_t>(ring)];
        const int plates = common::GetLastUsedGridRow(common::FlexGridCells(*grid));
        record.RingLayoutCount[ring] = static_cast<std::int16_t>(plates);
        // Slots behind the last used row get empty pitches, for the same reason as with the zones.
        for (int j = 1; j <= kMaxRingPlates; ++j)
            record.RingLayout[ring][j] = j <= plates ? PlatePitches{SpanCountOfCell(grid->TextMatrix(j, 2)),
                                                                    SpanCountOfCell(grid->TextMatrix(j, 3))}
                                                     : PlatePitches{};
    }
    if (apply)
        InputStored();
}

// Checks the whole input and returns true when a fault was found and shown, false when there is
// none.
bool frmInpPlate::CheckPlateJouken(int mode)
{
    // The check works on a copy, so project_.shaft keeps its stored values whatever the result.
    ShaftInputData record = project_.shaft;
    UpdatePlateData(record, false);
    ClearErrorTips();
    common::FlexGridCells zones(*vfaPlateKind_);
    common::RecalcLevelIntervals(zones);
    AdjustWhole(vfaPlateSection_[0]);
    AdjustWhole(vfaPlateSection_[1]);
    QString message;
    int row = 0;
    int col = 0;
    const int item = CheckPlateData(project_, record, message, row, col);
    if (item == 0)
        return false;
    (void)mode;
    // The item number tells where the fault lies: 24 is a zone cell, 25 the removal length, 28 the
    // ring shift, 27 ring B, and other values ring A.
    const bool zoneTab = item == 24 || item == 25;
    // Switch the tab before showing the message, as the change of tab clears the error tips.
    stbPlate_->setCurrentIndex(zoneTab ? 0 : 1);
    platform::FlexGrid* focus = zoneTab ? vfaPlateKind_ : vfaPlateSection_[static_cast<std::size_t>(activeRing_)];
    switch (item) {
    case 25: ShowCheckError(nmbTekkyo_, message, QRect(), focus); break;
    case 28: ShowCheckError(nmbRingShift_, message, QRect(), focus); break;
    // A row or column of 0 is raised to 1, so the message always points to a data cell and not to
    // the header.
    case 24: ShowCellError(vfaPlateKind_, std::max(row, 1), std::max(col, 1), message); break;
    default:
        // The ring with the fault becomes the active one, and SetSectionGrid repaints both grids
        // to match before the message appears.
        activeRing_ = item == 27 ? 1 : 0;
        SetSectionGrid();
        ShowCellError(vfaPlateSection_[static_cast<std::size_t>(activeRing_)], std::max(row, 1), std::max(col, 1),
                      message);
        break;
    }
    return true;
}

void frmInpPlate::PlateDataChaned()
{
    DataChaned();
}

// ---- cells ---------------------------------------------------------------------------------------------------

void frmInpPlate::CheckAfterCellEdit(int row, int col, int rowSel, int colSel)
{
    // Finds the edited grid by the focus, which may also sit in a child widget of it; without such
    // a focus the grid of the current tab is used.
    platform::FlexGrid* grid = nullptr;
    for (platform::FlexGrid* g : {vfaPlateKind_, vfaPlateSection_[0], vfaPlateSection_[1]})
        if (g->hasFocus() || g->isAncestorOf(focusWidget()))
            grid = g;
    if (!grid)
        grid = CurrentGrid();
    common::FlexGridCells cells(*grid);
    // The selection is saved because the check works on the same grid. It is restored only when
    // there is no fault, since otherwise the faulty cell is to be shown.
    const common::GridSelection before = common::SelectionOf(*grid);
    // Redraw stays off until texts and colours are both final, which avoids flicker; it must be on
    // again before an error is shown.
    grid->SetRedraw(false);
    GridCellFault fault;
    if (grid == vfaPlateKind_) {
        const ZoneGridLists lists{plates_, members_, PlateHeight()};
        fault = CheckAfterKindCellEdit(cells, row, col, rowSel, colSel, lists);
    } else {
        fault = CheckAfterSectionCellEdit(cells, row, col, rowSel, colSel);
    }
    SetCellColor(grid);
    grid->SetRedraw(true);
    if (fault)
        ShowCellError(grid, fault.row, fault.col, fault.message);
    else
        grid->Select(before.row, before.col, before.rowSel, before.colSel);
    DrawPlateSection();
}

void frmInpPlate::ShowCellError(platform::FlexGrid* grid, int row, int col, const QString& message)
{
    common::ShowGridCellError(*this, *Editor(grid), *grid, row, col, message);
}

// Brings the current grid up to date after an action on several cells: derived values first, then
// colours, then the edit mark and the sketch. Unlike CheckAfterCellEdit it shows no message; wrong
// cells only change colour.
void frmInpPlate::GridAfterAction()
{
    if (CurrentTab() == 1) {
        AdjustWhole(vfaPlateSection_[static_cast<std::size_t>(activeRing_)]);
    } else {
        common::FlexGridCells cells(*vfaPlateKind_);
        common::RecalcLevelIntervals(cells);
    }
    SetCellColor(CurrentGrid());
    PlateDataChaned();
    DrawPlateSection();
}

void frmInpPlate::AdjustWhole(platform::FlexGrid* grid, int first, int last)
{
    common::FlexGridCells cells(*grid);
    // The namespace is needed: inside the class the plain name would find this member and not the
    // free function.
    halvren::AdjustWhole(cells, first, last);
}

// The error colour has priority over all others, so a wrong value stays visible even in a column
// whose text is otherwise blended out.
void frmInpPlate::SetOneCellColor(platform::FlexGrid* grid, int row, int col)
{
    const QColor normal = palette().color(QPalette::Text);
    if (grid == vfaPlateKind_) {
        const ZoneGridLists lists{plates_, members_, PlateHeight()};
        SetForeground(grid, row, col, CheckKindCell(grid->TextMatrix(row, col), col, lists).isEmpty() ? normal : kBad);
        return;
    }
    common::FlexGridCells cells(*grid);
    if (!CheckSectionCell(cells, row, col).isEmpty()) {
        SetForeground(grid, row, col, kBad);
        return;
    }
    // For a round shaft the straight column's text is meant to disappear. In the active ring these
    // are the very colours SetSectionGrid paints behind it, (208, 208, 192) on even and (224, 224,
    // 208) on odd rows, so change both places together.
    const bool active = RingIndex(grid) == activeRing_;
    const bool even = row % 2 == 0;
    if (col == 2 && !Oval())
        SetForeground(grid, row, col,
                      active ? (even ? QColor(208, 208, 192) : QColor(224, 224, 208))
                             : (even ? QColor(192, 192, 192) : QColor(208, 208, 208)));
    else
        SetForeground(grid, row, col, normal);
}

// Checks and colours each data cell; a null grid stands for the current one.
void frmInpPlate::SetCellColor(platform::FlexGrid* grid)
{
    if (!grid)
        grid = CurrentGrid();
    for (int r = 1; r < grid->Rows(); ++r)
        for (int c = 1; c < grid->Cols(); ++c)
            SetOneCellColor(grid, r, c);
}

// Paints both ring grids and their labels to show which ring is active. It takes this from
// activeRing_ alone, so it must be called after each change of that index.
void frmInpPlate::SetSectionGrid()
{
    for (int k = 0; k < 2; ++k) {
        platform::FlexGrid* grid = vfaPlateSection_[static_cast<std::size_t>(k)];
        const bool active = k == activeRing_;
        QPalette p = grid->palette();
        // The inactive grid gets a grey base, and its cells get empty brushes below so that this
        // grey shows.
        p.setColor(QPalette::Base, active ? palette().color(QPalette::Base) : QColor(208, 208, 208));
        grid->setPalette(p);
        for (int r = 1; r < kRingRows; ++r) {
            const bool even = r % 2 == 0;
            SetBackground(grid, r, 1, active ? QBrush(even ? QColor(255, 255, 240) : QColor(255, 255, 224)) : QBrush());
            // In the active grid the straight column is filled in every row for a round shaft, to
            // mark it as locked, but only in even rows for an oval one, as striping.
            QBrush straight;
            if (active && !Oval())
                straight = even ? QColor(208, 208, 192) : QColor(224, 224, 208);
            else if (active)
                straight = even ? QBrush(QColor(240, 240, 240)) : QBrush();
            SetBackground(grid, r, 2, straight);
        }
        if (QTableWidgetItem* header = grid->horizontalHeaderItem(1))
            header->setBackground(active ? QBrush(QColor(224, 224, 224)) : QBrush());
        QLabel* label = lblRing_[static_cast<std::size_t>(k)];
        QPalette lp = label->palette();
        lp.setColor(QPalette::Window, palette().color(active ? QPalette::Base : QPalette::Button));
        label->setPalette(lp);
        QFont f = label->font();
        f.setBold(active);
        label->setFont(f);
        // Only with a round shaft does the text colour of column 2 depend on the active ring, so
        // only then is it set again.
        if (!Oval())
            for (int r = 1; r < kRingRows; ++r)
                SetOneCellColor(grid, r, 2);
    }
}

// ---- rings ---------------------------------------------------------------------------------------------------

void frmInpPlate::InitRingLayout()
{
    // Computes the ring layout from the shaft dimensions and replaces the contents of both grids.
    // It does not mark the form as edited; that is left to the caller, because the constructor
    // uses it too.
    etbCalcMessage_[0]->adjustSize();
    etbCalcMessage_[0]->show();
    etbCalcMessage_[0]->raise();
    // Lets the busy label be painted before the calculation occupies the thread.
    platform::YieldToEvents();
    RingPattern pattern;
    // Stays false when the calculation fails or throws. Both grids are then still cleared and the
    // shift is emptied.
    bool made = false;
    try {
        made = MakeRingPattern(project_.Tables(), project_.current.ShaftShape, project_.current.CurrentShortDiameter,
                               project_.current.CurrentLongDiameter, pattern);
    } catch (const platform::VbError& e) {
        Host().Dialogs().MsgBox(e.description(), common::kMsgExclamation, Host().ProgramTitle(), this);
    }
    for (int ring = 0; ring < 2; ++ring) {
        platform::FlexGrid* grid = vfaPlateSection_[static_cast<std::size_t>(ring)];
        grid->SetRedraw(false);
        for (int r = 1; r < kRingRows; ++r)
            for (int c = 1; c <= 3; ++c)
                grid->SetTextMatrix(r, c, QString());
        const RingRows& rows = ring == 0 ? pattern.A : pattern.B;
        // A row with neither straight nor curved spans ends the pattern.
        for (int j = 1; made && j <= kMaxRingPlates; ++j) {
            if (rows[j].Straight == 0 && rows[j].Curve == 0)
                break;
            if (rows[j].Straight)
                grid->SetTextMatrix(j, 2, QString::number(rows[j].Straight));
            if (rows[j].Curve)
                grid->SetTextMatrix(j, 3, QString::number(rows[j].Curve));
        }
        AdjustWhole(grid);
        SetCellColor(grid);
        grid->SetRedraw(true);
    }
    // Setting the shift fires textChanged, so the form is put into the loading state meanwhile and
    // then returned to the state it had. In the constructor it therefore remains loading; after a
    // button click it is loaded again.
    const bool loaded = Loaded();
    SetLoading(true);
    nmbRingShift_->SetNumber(!Oval() && made && pattern.shift.value_or(0) > 0 ? QString::number(*pattern.shift)
                                                                              : QString());
    SetLoading(!loaded);
    etbCalcMessage_[0]->hide();
    if (!pattern.note.isEmpty())
        Host().SetStatusText(pattern.note);
}

void frmInpPlate::cmdCalcRing_Click()
{
    ClearErrorTips();
    InitRingLayout();
    // The new layout is an edit: 更新 stores it and closing asks for it.
    PlateDataChaned();
    DrawPlateSection();
}

void frmInpPlate::cmdExchangeRing_Click()
{
    ClearErrorTips();
    common::FlexGridCells a(*vfaPlateSection_[0]);
    common::FlexGridCells b(*vfaPlateSection_[1]);
    // Only the contents of the two grids are exchanged. The active ring and the shift stay as they
    // are, so both the colours and the sketch have to be renewed.
    ExchangeRings(a, b);
    SetCellColor(vfaPlateSection_[0]);
    SetCellColor(vfaPlateSection_[1]);
    PlateDataChaned();
    DrawPlateSection();
}

// ---- preview -------------------------------------------------------------------------------------------------

void frmInpPlate::TogglePlatePreview()
{
    // setChecked does not emit clicked, so the handler is called directly.
    chkPreview_->setChecked(!chkPreview_->isChecked());
    chkPreview_Click();
}

void frmInpPlate::chkPreview_Click()
{
    ClearErrorTips();
    // The canvas has to be visible first, because DrawPlateSection does nothing while it is
    // hidden.
    PlaceRingPreview();
    DrawPlateSection();
}

void frmInpPlate::PlaceRingPreview()
{
    const bool on = chkPreview_->isChecked();
    // The grids shrink from ten visible rows to four to make room for the sketch.
    for (platform::FlexGrid* grid : vfaPlateSection_)
        grid->setFixedHeight(RowsHeight(grid, on ? 4 : 10));
    if (on) {
        // Six row heights are just what the grids gave up (10 - 4), but the sketch gets at least
        // 120 pixels.
        const int h = vfaPlateSection_[0]->verticalHeader()->defaultSectionSize() * 6;
        drwPlateSection_->setFixedHeight(std::max(h, 120));
    }
    drwPlateSection_->setVisible(on);
}

void frmInpPlate::DrawPlateSection()
{
    // Draws from the cell texts and not from the stored record, so unsaved edits are visible at
    // once. Callers need not check whether the preview is on.
    platform::SketchCanvas& c = *drwPlateSection_;
    if (c.isHidden())
        return;
    const double d = project_.current.CurrentShortDiameter;
    // For a round shaft both diameters are equal, which makes the straight part zero in the
    // formulas below.
    const double l = Oval() ? project_.current.CurrentLongDiameter : d;
    std::array<std::vector<PlatePitches>, 2> rings;
    for (int i = 0; i < 2; ++i) {
        platform::FlexGrid* grid = vfaPlateSection_[static_cast<std::size_t>(i)];
        const int n = common::GetLastUsedGridRow(common::FlexGridCells(*grid));
        for (int j = 1; j <= n; ++j)
            rings[static_cast<std::size_t>(i)].push_back(
                {Oval() ? SpanCountOfCell(grid->TextMatrix(j, 2)) : std::uint8_t{0},
                 SpanCountOfCell(grid->TextMatrix(j, 3))});
    }
    const double w = c.WidthTwips();
    const double h = c.HeightTwips();
    const double g = 4 * c.LineGap();
    c.Clear();
    c.SetOrigin(QPointF(w / 2, h / 2));
    // Spans that do not make a valid ring for these dimensions show the word "Error" instead of a
    // misleading sketch.
    if (!RingSketchValid(d, l, rings[0], rings[1])) {
        const QSizeF size = c.TextSize(QStringLiteral("Error"), 300);
        c.Text(QPointF(-450 + size.width() / 2, -150 + size.height() / 2), QStringLiteral("Error"), kBad, 300);
        return;
    }
    // The scale that fits the tighter direction, leaving 15 percent free. With d = 3, l = 5 and a
    // canvas of 9000 by 3000, height gives 850 and width 1530, so k is 850, R is 1275 and a is
    // 850; the full width is 2 * (850 + 1275) = 4250, or 5 * 850.
    const double k = std::min(h / d * 0.85, w / l * 0.85);
    const double R = d * k / 2;
    // Half the distance between the centres of the two end arcs; 0 for a round shaft.
    const double a = (l - d) * k / 2;
    const double shift = nmbRingShift_->IsEmpty() ? 0 : nmbRingShift_->Value();
    for (int i = 0; i < 2; ++i) {
        const QColor pen = i == activeRing_ ? QColor(255, 255, 255)
                           : Oval()         ? QColor(128, 128, 128)
                                            : QColor(160, 160, 160);
        // Ring A (index 0) takes the inner band, from R - 2g to R - g, and ring B the outer one,
        // from R - g to R.
        const double outer = R - (1 - i) * g;
        // Only ring B of a round shaft is turned: a shift of 2 starts it two curve pitches back.
        const double start = i == 1 && !Oval() ? -shift * kCurvePitch : 0;
        for (double f : RingJointPositions(rings[static_cast<std::size_t>(i)], start, Oval())) {
            const QLineF joint = RingJointLine(f, d, l, k, outer - g, outer);
            c.Line(joint.p1(), joint.p2(), pen);
        }
    }
    // Three outlines at R, R - g and R - 2g bound the two bands in which the joints lie.
    for (int j = 0; j < 3; ++j) {
        const double r = R - j * g;
        c.Arc(QPointF(-a, 0), r, 90, 270, kTeal);
        // The end angle goes a little past 450 degrees, which is 90 again, so the two half arcs
        // meet without a gap.
        c.Arc(QPointF(a, 0), r, 270, 450.1, kTeal);
        // An oval needs straight lines between its end arcs; with a = 0 the arcs alone close the
        // circle.
        if (a > 0) {
            c.Line(QPointF(-a, -r), QPointF(a, -r), kTeal);
            c.Line(QPointF(-a, r), QPointF(a, r), kTeal);
        }
    }
}

// ---- automatic plate design ------------------------------------------------------------------------------------

void frmInpPlate::cmdCalcPlate_Click()
{
    ClearErrorTips();
    frmPlateAutoCalc window(*this, project_);
    // exec returns only when the window is closed, so the focus goes back to the grid after the
    // calculation.
    window.exec();
    vfaPlateKind_->setFocus();
}

bool frmInpPlate::HasZoneRows() const
{
    return common::GetLastUsedGridRow(common::FlexGridCells(*vfaPlateKind_)) > 0;
}

// Empties the zone grid with its error colours and the remembered members; a leftover index would
// otherwise belong to a zone that is gone. It does not mark the form as edited, whereas
// WritePlateZone does.
void frmInpPlate::ClearZoneRows()
{
    const QColor normal = palette().color(QPalette::Text);
    for (int r = 1; r < kZoneRows; ++r)
        for (int c = 1; c < kZoneCols; ++c) {
            vfaPlateKind_->SetTextMatrix(r, c, QString());
            SetForeground(vfaPlateKind_, r, c, normal);
        }
    zoneMember_.fill(0);
}

// Writes one designed zone into row j. Zones must come from the top down, because the interval is
// taken from the position already in the row above, and plateIndex must be a valid table index, as
// it is not checked here.
void frmInpPlate::WritePlateZone(int j, const AutoPlateZone& zone)
{
    const QString bottom = platform::Format(zone.bottom, QStringLiteral("0.000"));
    vfaPlateKind_->SetTextMatrix(j, 1, bottom);
    // Both ends are read from the formatted texts, so the interval agrees with the positions on
    // screen: 3.000 above 7.500 gives 4.500. The first zone starts at 0.
    const double above = j == 1 ? 0 : platform::Val(vfaPlateKind_->TextMatrix(j - 1, 1));
    vfaPlateKind_->SetTextMatrix(j, 2, platform::Format(platform::Val(bottom) - above, QStringLiteral("0.000")));
    vfaPlateKind_->SetTextMatrix(j, 3, platform::Format(plates_(zone.plateIndex).Thickness, QStringLiteral("0.0")));
    // Without a member, columns 4 and 5 and the remembered index are left alone, so the row should
    // be empty beforehand.
    if (zone.reinfIndex >= 1) {
        vfaPlateKind_->SetTextMatrix(j, 4, QStringLiteral("H-") + QString::number(members_(zone.reinfIndex).h));
        vfaPlateKind_->SetTextMatrix(j, 5, platform::Format(zone.spacing, QStringLiteral("0.000")));
        zoneMember_[static_cast<std::size_t>(j)] = zone.reinfIndex;
    }
    // The designed zones are edits of the form: 更新 stores them and closing asks for them.
    PlateDataChaned();
}

void frmInpPlate::SetZoneCalcMessage(bool shown)
{
    QLabel* tip = etbCalcMessage_[1];
    // The label is sized first because centring it over the grid needs its final width and height.
    tip->adjustSize();
    tip->move((vfaPlateKind_->width() - tip->width()) / 2, (vfaPlateKind_->height() - tip->height()) / 2);
    tip->setVisible(shown);
    tip->raise();
    // Lets the label appear or vanish on screen before the caller goes on with its work.
    platform::YieldToEvents();
}

}  // namespace halvren
