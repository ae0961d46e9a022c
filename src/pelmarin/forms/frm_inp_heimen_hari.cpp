/*
 * Takes in the strut spacings of a plan: two grids for a closed shaft, or one spacing box when the
 * shape type is continuous. ReadHeiHariData fills the controls from the project record, and
 * UpdateHeiHariData carries them back, either into the record itself or into a copy that
 * CheckHeiHariJouken tests. A cell edit goes through the grid's editor to CheckCells, which
 * writes, checks and colours it; DrawHeiHari then redraws the plan. The sketch reads the grids and
 * not the record, so it shows spacings that are not yet stored. Index 0 stands for the struts
 * placed along ShaftLength and index 1 for those along ShaftWidth, in the tabs, grids_ and
 * editors_ alike.
 */
#include "pelmarin/forms/frm_inp_heimen_hari.h"

#include "common/core/level_grid.h"
#include "common/ui/flex_grid_cells.h"
#include "common/ui/grid_cell_editor.h"
#include "common/ui/grid_cell_error.h"
#include "common/ui/input_form_host.h"
#include "common/ui/spin_pair.h"
#include "pelmarin/app/command_table.h"
#include "pelmarin/data/grid_routines.h"
#include "pelmarin/data/project.h"
#include "pelmarin/forms/form_controls.h"
#include "pelmarin/forms/frm_hei_hari_span.h"
#include "pelmarin/forms/input_grids.h"
#include "pelmarin/forms/plan_strut_cells.h"
#include "platform/vb/format.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/up_down.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>

namespace pelmarin {

namespace {

const QColor kWale(128, 0, 0);
// The struts of the tab in front are drawn in kShownStrut, those of the other tab in this paler
// colour.
const QColor kOtherStrut(192, 160, 160);
const QColor kShownStrut(255, 0, 0);
const QColor kDimension(96, 96, 96);
const QColor kDimensionText(64, 64, 64);
const QColor kDirection(0, 0, 240);

}  // namespace

// BuildControls must come first, because the later calls use its widgets. The data is read before
// the pages are set up and drawn, since the sketch takes its struts from the grids.
frmInpHeimenHari::frmInpHeimenHari(common::InputFormHost& host, Project& project)
    : ProjectInputForm(host, project, kHeiHariTag)
{
    setWindowTitle(QStringLiteral("平面梁位置データの入力"));
    BuildControls();
    ApplyRanges();
    kiriSpnPair_->SetRangeFromBox();
    SetErrorSkipControls(nmbKiriSpn_, {cmdOK(), cmdCancel()});
    ReadHeiHariData();
    FinishLoad();
    SetUpByKasetsuType();
    SetUpByYaitaKind();
    ShowTab(Host().LastTab(kHeiHariTag));
    // ShowTab redraws only if the tab index really changes, so the sketch is drawn here for the
    // case where the remembered tab is already in front.
    DrawHeiHari();
}

frmInpHeimenHari::~frmInpHeimenHari() = default;

// Builds both pages, the shaft page with sketch and grids and the page with the single spacing
// box, whatever the shape type is. SetUpByKasetsuType then picks the one to show, so other methods
// can use the controls of either page without testing for null.
void frmInpHeimenHari::BuildControls()
{
    auto* body = new QWidget(this);
    // SetUpByKasetsuType reaches this layout through the parent of picPelmo_ and casts it
    // unchecked. The body must therefore keep a QStackedLayout, and picPelmo_ must stay its direct
    // child.
    auto* stack = new QStackedLayout(body);

    picPelmo_ = new QWidget(body);
    picPelmo_->setObjectName(QStringLiteral("picPelmo"));
    auto* pl = new QHBoxLayout(picPelmo_);
    drwHeiHari_ = new platform::SketchCanvas(picPelmo_);
    drwHeiHari_->setObjectName(QStringLiteral("drwHeiHari"));
    drwHeiHari_->setMinimumSize(330, 260);
    pl->addWidget(drwHeiHari_, 1);
    auto* side = new QVBoxLayout;
    tabHeiHari_ = new QTabBar(picPelmo_);
    tabHeiHari_->setObjectName(QStringLiteral("tabHeiHari"));
    tabHeiHari_->addTab(QStringLiteral("┃(&V)"));
    tabHeiHari_->addTab(QStringLiteral("━(&H)"));
    tabHeiHari_->setTabToolTip(0, QStringLiteral("縦切梁の間隔を入力"));
    tabHeiHari_->setTabToolTip(1, QStringLiteral("横切梁の間隔を入力"));
    side->addWidget(tabHeiHari_);
    auto* gridPages = new QWidget(picPelmo_);
    auto* gridStack = new QStackedLayout(gridPages);
    for (int i = 0; i < 2; ++i) {
        grids_[i] = new platform::FlexGrid(gridPages);
        grids_[i]->setObjectName(QStringLiteral("vfaHeiHari(%1)").arg(i));
        LayoutTwoColumnGrid(*grids_[i], {QStringLiteral("№"), QStringLiteral("間隔"), QStringLiteral("位置")}, 8, 600,
                            330);
        gridStack->addWidget(grids_[i]);
    }
    // The grids stand centred under the tab strip; their page takes their fitted size, as a stack would take
    // their hints.
    gridPages->setFixedSize(grids_[0]->size().expandedTo(grids_[1]->size()));
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(gridPages);
    centred->addStretch(1);
    side->addLayout(centred);
    side->addStretch(1);
    pl->addLayout(side);
    stack->addWidget(picPelmo_);

    picRenzoku_ = new QWidget(body);
    picRenzoku_->setObjectName(QStringLiteral("picRenzoku"));
    auto* rl = new QGridLayout(picRenzoku_);
    rl->addWidget(new QLabel(QStringLiteral("切梁間隔")), 0, 0);
    nmbKiriSpn_ = NewNumberBox(picRenzoku_, QStringLiteral("nmbKiriSpn"));
    updKiriSpn_ = NewUpDown(picRenzoku_, QStringLiteral("updKiriSpn"));
    rl->addWidget(BoxRow(nmbKiriSpn_, updKiriSpn_), 0, 1);
    // Pictures of the two wall kinds in one place: the one of the stored wall is shown.
    imgYaita_ = new QLabel(QStringLiteral("鋼矢板\n\n┃　切梁間隔　┃"), picRenzoku_);
    imgYaita_->setObjectName(QStringLiteral("imgYaita"));
    imgOyagui_ = new QLabel(QStringLiteral("親杭横矢板\n\n┃　切梁間隔　┃"), picRenzoku_);
    imgOyagui_->setObjectName(QStringLiteral("imgOyagui"));
    for (QLabel* picture : {imgYaita_, imgOyagui_}) {
        picture->setFrameShape(QFrame::Box);
        picture->setAlignment(Qt::AlignCenter);
        picture->setMinimumSize(263, 214);
        rl->addWidget(picture, 1, 0, 1, 3);
    }
    rl->setColumnStretch(2, 1);
    stack->addWidget(picRenzoku_);
    SetBody(body);

    cmdEqual_ = new QPushButton(QStringLiteral("等間隔に設置"), this);
    cmdEqual_->setObjectName(QStringLiteral("cmdEqual"));
    AddButtonRowCommand(cmdEqual_);

    for (int i = 0; i < 2; ++i) {
        platform::FlexGrid* grid = grids_[i];
        common::GridCellEditor::Rules rules;
        // The text is written and checked at each commit, but DataChaned is called only when it
        // was changed. The grid is captured by pointer value, so each editor keeps its own grid
        // after the loop has ended.
        rules.commit = [this, grid](int row, int col, const QString& text, bool changed) {
            if (changed)
                DataChaned();
            CheckCells(row, col, -1, -1, &text, grid);
            // The neighbouring rows are coloured too. SetCellColor clamps the range, so a commit
            // in row 1 asks for rows 0 to 2 and paints rows 1 and 2.
            SetCellColor(2, row - 1, row + 1, grid);
        };
        rules.ended = [this] { DrawHeiHari(); };
        rules.hint = [this, i](int, int col) { ShowControlHint(i, col); };
        rules.enterTarget = [grid](int row, int col) { return EnterTargetOf(*grid, row, col); };
        rules.pressClearsError = true;
        rules.moveRefreshesPasteOnlyWhileTyping = true;
        editors_[i] = new common::GridCellEditor(*this, *grid, rules);
        editors_[i]->TextEditor()->setObjectName(QStringLiteral("txtHeiHari"));
    }
    kiriSpnPair_ = new common::SpinPair(*this, nmbKiriSpn_, updKiriSpn_, 10, 1, [this] { DataChaned(); });
    // Connected only after the tabs and grids exist: adding the first tab to a QTabBar already
    // emits currentChanged, which would otherwise reach DrawHeiHari too early.
    connect(tabHeiHari_, &QTabBar::currentChanged, this, [this, gridStack](int tab) {
        gridStack->setCurrentIndex(tab);
        DrawHeiHari();
    });
    connect(cmdEqual_, &QPushButton::clicked, this, &frmInpHeimenHari::cmdEqual_Click);
    nmbKiriSpn_->installEventFilter(this);
    RaiseOnClick(drwHeiHari_);
    RedrawOnResize(drwHeiHari_, [this] { DrawHeiHari(); });
}

// Any value other than 1 selects the first tab, so an unexpected remembered tab number does no
// harm.
void frmInpHeimenHari::ShowTab(int tab)
{
    tabHeiHari_->setCurrentIndex(tab == 1 ? 1 : 0);
}

int frmInpHeimenHari::CurrentTab() const
{
    return tabHeiHari_->currentIndex();
}

// Gives 0 even when the tab bar reports -1 for no current tab, so the result can always index
// grids_ and editors_.
int frmInpHeimenHari::ShownGrid() const
{
    return tabHeiHari_->currentIndex() == 1 ? 1 : 0;
}

// Shows the page that fits the shape type. The equal-spacing button works on the grids and is
// therefore hidden for the continuous type, where DrawHeiHari also returns at once.
void frmInpHeimenHari::SetUpByKasetsuType()
{
    const bool shaft = project_.values.ShapeType != kShapeContinuous;
    auto* stack = static_cast<QStackedLayout*>(picPelmo_->parentWidget()->layout());
    stack->setCurrentWidget(shaft ? picPelmo_ : picRenzoku_);
    cmdEqual_->setVisible(shaft);
    DrawHeiHari();
}

// The two pictures share one layout cell, so exactly one of them may be visible. Any wall type
// other than the sheet pile gets the second picture.
void frmInpHeimenHari::SetUpByYaitaKind()
{
    if (project_.values.ShapeType != kShapeContinuous)
        return;
    const bool sheetPile = project_.values.WallType == kWallSheetPile;
    imgYaita_->setVisible(sheetPile);
    imgOyagui_->setVisible(!sheetPile);
}

// Fills every grid row, clearing those beyond the stored count. Positions are the running sum of
// the spacings: 2, 3 and 2.5 give positions 2, 5 and 7.5. A blank spacing leaves both its cells
// empty and adds nothing to the sum.
void frmInpHeimenHari::ReadHeiHariData()
{
    const ShaftDrawingData& d = project_.records.data;
    const auto fill = [](platform::FlexGrid& grid, int count, const auto& spans) {
        double sum = 0;
        for (int r = 1; r < grid.Rows(); ++r) {
            QString spacing;
            QString position;
            // The count is tested first, so spans is not read beyond the stored count or
            // kMaxStages. Row r belongs to entry r; entry 0 is not used.
            if (r <= std::min(count, kMaxStages) && !spans[r].IsBlank()) {
                spacing = platform::Format(spans[r].Value(), QStringLiteral("0.000;-0.000"));
                sum += spans[r].Value();
                position = StrutPositionText(sum);
            }
            grid.SetTextMatrix(r, kStrutSpacingCol, spacing);
            grid.SetTextMatrix(r, kStrutPositionCol, position);
        }
    };
    fill(*grids_[0], d.TateKiriCount, d.TateSpan);
    fill(*grids_[1], d.YokoKiriCount, d.YokoSpan);
    // A stored spacing of 0 is shown as an empty box.
    if (d.KiriSpn == 0)
        nmbKiriSpn_->SetNumber(QString());
    else
        nmbKiriSpn_->SetNumber(d.KiriSpn);
    kiriSpnPair_->SyncFromBox();
}

bool frmInpHeimenHari::StoreInput()
{
    UpdateHeiHariData(project_.records.data, true);
    return true;
}

// Copies the controls into the given record. With apply set it also tells the open forms that
// depend on the struts; the check passes false, so that a trial copy has no effect outside itself.
void frmInpHeimenHari::UpdateHeiHariData(ShaftDrawingData& record, bool apply)
{
    // The old values must be kept before the grids are read, as the record is overwritten in
    // place.
    const std::int16_t tateBefore = record.TateKiriCount;
    const std::int16_t yokoBefore = record.YokoKiriCount;
    const double spanBefore = record.KiriSpn;
    const auto take = [](platform::FlexGrid& grid, std::int16_t& count, auto& spans) {
        common::FlexGridCells cells(grid);
        // Only entries up to the new count are written. Later ones keep their old values, so a
        // reader has to stop at the count, as ReadHeiHariData does.
        count = static_cast<std::int16_t>(std::min(pelmarin::GetLastUsedGridRow(cells), kMaxStages));
        for (int r = 1; r <= count; ++r)
            spans[r] = CellInput(grid.TextMatrix(r, kStrutSpacingCol));
    };
    take(*grids_[0], record.TateKiriCount, record.TateSpan);
    take(*grids_[1], record.YokoKiriCount, record.YokoSpan);
    record.KiriSpn = nmbKiriSpn_->Value();
    if (!apply)
        return;
    const bool shaft = project_.values.ShapeType != kShapeContinuous;
    // For a shaft only the numbers of struts count as a change: going from 3 to 4 struts updates
    // the other forms, while moving a strut does not. For the continuous type the spacing itself
    // is compared.
    const bool changed = shaft ? (record.TateKiriCount != tateBefore || record.YokoKiriCount != yokoBefore)
                               : record.KiriSpn != spanBefore;
    if (!changed)
        return;
    // A null result means there is no form to update, and the step is skipped.
    if (ProjectInputForm* corners = OpenProjectForm(kHiuchiTag)) {
        corners->SetUpByTypeAndHeiHari();
        corners->SetUpByHiuchiCheckBox(-1);
    }
    if (ProjectInputForm* members = OpenProjectForm(kBuzaiTag))
        members->GridInitialize();
}

// Returns true when there is an error, after showing it at the control concerned. The check runs
// on a copy of the record, so rejected input leaves the project data as it was.
bool frmInpHeimenHari::CheckHeiHariJouken(int mode)
{
    (void)mode;
    ShaftDrawingData record = project_.records.data;
    UpdateHeiHariData(record, false);
    ClearErrorTips();
    QString message;
    int row = 0;
    int col = 0;
    const int item = CheckPlanStrutData(Checks(record), message, row, col);
    if (item == 0) {
        // The record's check asks only for a spacing of at least 0; the box's own range bounds it above.
        QString range;
        if (project_.values.ShapeType == kShapeContinuous && nmbKiriSpn_->NumberRangeError(range)) {
            ShowCheckError(nmbKiriSpn_, range);
            return true;
        }
        return false;
    }
    if (item == 14) {
        ShowCheckError(nmbKiriSpn_, message);
        return true;
    }
    // Item 13 belongs to the second grid, and every other item that gets this far to the first.
    const int index = item == 13 ? 1 : 0;
    // The tab is switched first, so that the faulty cell lies on the visible grid. Column 0 holds
    // the row numbers, so an error reported there is shown in column 1.
    ShowTab(index);
    common::ShowGridCellError(*this, *editors_[index], *grids_[index], row, std::max(col, 1), message);
    return true;
}

// ---- cells ----------------------------------------------------------------------------------------------------

double frmInpHeimenHari::LimitOf(const platform::FlexGrid* grid) const
{
    // The limit is the shaft side along which the grid's positions run, matching the axes in
    // DrawHeiHari.
    return grid == grids_[1] ? project_.values.ShaftWidth : project_.values.ShaftLength;
}

void frmInpHeimenHari::CheckAfterCellEdit(int row, int col, int rowSel, int colSel)
{
    // The null value means that no text is to be written, and the null grid stands for the one
    // shown.
    CheckCells(row, col, rowSel, colSel, nullptr, nullptr);
}

// Writes the text if there is one, checks the block of rows, colours it and shows the fault found.
// A null or empty value writes nothing, and a null grid means the one shown.
void frmInpHeimenHari::CheckCells(int row, int col, int rowSel, int colSel, const QString* value,
                                  platform::FlexGrid* grid)
{
    if (!grid)
        grid = grids_[ShownGrid()];
    const int index = grid == grids_[1] ? 1 : 0;
    const common::GridSelection before = common::SelectionOf(*grid);
    if (value && !value->isEmpty()) {
        double v = 0;
        // Numbers are brought to three decimals, so 2.5 becomes 2.500. Other text stays as typed,
        // so that the check and the colouring can still see it.
        grid->SetTextMatrix(
            row, col,
            common::LevelCellNumber(*value, v) ? platform::Format(v, QStringLiteral("0.000;-0.000")) : *value);
    }
    common::FlexGridCells cells(*grid);
    const StrutBlockFault fault = CheckStrutBlock(cells, row, col, rowSel, colSel, LimitOf(grid));
    // A block may be selected upwards: row 5 with rowSel 2 gives rows 2 to 5. A negative rowSel
    // means the single row.
    const int top = std::min(row, rowSel < 0 ? row : rowSel);
    const int bottom = std::max(row, rowSel < 0 ? row : rowSel);
    SetCellColor(2, top, bottom, grid);
    // The selection is put back before the error is shown; doing it afterwards would undo any move
    // to the faulty cell.
    grid->Select(before.row, before.col, before.rowSel, before.colSel);
    if (fault.found)
        common::ShowGridCellError(*this, *editors_[index], *grid, fault.row, fault.col, fault.message);
}

// Colours the cells from column 1 to lastCol by the result of StrutCellErrorText. A lastCol
// outside the grid's columns, such as the 0 from GridAfterAction, means all columns. Rows are
// clamped to the data rows, so callers may pass a range that overshoots.
void frmInpHeimenHari::SetCellColor(int lastCol, int first, int last, platform::FlexGrid* grid)
{
    if (!grid)
        grid = grids_[ShownGrid()];
    const int lastRow = grid->Rows() - 1;
    if (lastCol < 1 || lastCol >= grid->Cols())
        lastCol = grid->Cols() - 1;
    const double limit = LimitOf(grid);
    // Redrawing is held back until all cells are painted, so both calls have to stay paired on
    // every path.
    grid->SetRedraw(false);
    for (int r = std::max(first, 1); r <= std::min(last, lastRow); ++r)
        for (int c = 1; c <= lastCol; ++c)
            PaintCell(*grid, r, c, StrutCellErrorText(grid->TextMatrix(r, c), limit).code != 0);
    grid->SetRedraw(true);
}

void frmInpHeimenHari::GridAfterAction()
{
    platform::FlexGrid* grid = grids_[ShownGrid()];
    SetCellColor(0, 1, grid->Rows() - 1, grid);
    common::FlexGridCells cells(*grid);
    UpdatePositionColumn(cells);
    DataChaned();
    DrawHeiHari();
}

// ---- hints, placement and sketch ------------------------------------------------------------------------------

// The strut-spacing box shows the hint of the first grid's column.
std::optional<QString> frmInpHeimenHari::FocusHint(const QWidget* control) const
{
    if (control == nmbKiriSpn_)
        return ColumnHint(0, -1);
    return std::nullopt;
}

void frmInpHeimenHari::ShowFocusHint()
{
    ShowControlHint(ShownGrid());
}

// When a column has no hint, the status text is left as it is.
void frmInpHeimenHari::ShowControlHint(int index, int col)
{
    if (const std::optional<QString> hint = ColumnHint(index, col))
        Host().SetStatusText(*hint);
}

// The continuous type is answered before the index or column is looked at. A negative col stands
// for the grid's current column. The side named is the one positions are measured from: the top
// for index 1, the left for index 0.
std::optional<QString> frmInpHeimenHari::ColumnHint(int index, int col) const
{
    if (project_.values.ShapeType == kShapeContinuous)
        return QStringLiteral("切梁の間隔を ｍ単位で入力して下さい。");
    const QString side = index == 1 ? QStringLiteral("上") : QStringLiteral("左");
    if (col < 0)
        col = grids_[index]->Col();
    if (col == kStrutSpacingCol)
        return side + QStringLiteral("側梁との間隔を ｍ単位で入力して下さい。");
    if (col == kStrutPositionCol)
        return side + QStringLiteral("端からの距離を ｍ単位で入力して下さい。");
    return std::nullopt;
}

// The sketch is redrawn whatever way the dialog was closed, and the focus goes back to the grid.
void frmInpHeimenHari::cmdEqual_Click()
{
    ClearErrorTips();
    frmHeiHariSpan dialog(*this, ShownGrid());
    dialog.exec();
    DrawHeiHari();
    grids_[ShownGrid()]->setFocus();
}

// Draws the shaft to scale with its dimensions and the struts of both grids. It returns before
// clearing the canvas when a side is not positive, since the scale divides by both sides.
void frmInpHeimenHari::DrawHeiHari()
{
    const PublishedValues& v = project_.values;
    if (v.ShaftWidth <= 0 || v.ShaftLength <= 0 || v.ShapeType == kShapeContinuous)
        return;
    platform::SketchCanvas& c = *drwHeiHari_;
    const double cw = c.WidthTwips();
    const double ch = c.HeightTwips();
    c.Clear();
    // The origin is the middle of the shaft, moved right and down by 180 twips because the
    // dimension lines lie on the left and at the top.
    c.SetOrigin(QPointF(cw / 2 + 180, ch / 2 + 180));
    const double px = std::ceil(c.TwipsPerPixel());
    // The smaller scale wins, so that both sides fit into 85% of the canvas. On 6000 by 4800
    // twips, a length of 10 and a width of 6 allow 510 and 680; with 510, hl is 2550 and hw is
    // 1530.
    const double s = std::min(ch * 0.85 / v.ShaftWidth, cw * 0.85 / v.ShaftLength);
    const double hl = v.ShaftLength * s / 2;
    const double hw = v.ShaftWidth * s / 2;
    const double t = (v.ShaftWidth * s > 60 * px ? 8 : 6) * px;
    c.Rect(QPointF(-hl, -hw), QPointF(hl, -hw + t), kWale, kWale);
    c.Rect(QPointF(-hl, hw), QPointF(hl, hw - t), kWale, kWale);
    c.Rect(QPointF(-hl, -hw), QPointF(-hl + t, hw), kWale, kWale);
    c.Rect(QPointF(hl, -hw), QPointF(hl - t, hw), kWale, kWale);

    const QColor back = c.palette().color(QPalette::Window);
    // Places the dimension line just inside the ends of its extension lines. At 15 twips per pixel
    // these run from 30 to 325 outside the shaft, and the line lies at 280.
    const double e = 2 * px + 250;
    c.Line(QPointF(-hl - 2 * px, -hw), QPointF(-hl - 5 * px - 250, -hw), kDimension);
    c.Line(QPointF(-hl - 2 * px, hw), QPointF(-hl - 5 * px - 250, hw), kDimension);
    c.Line(QPointF(-hl - e, -hw), QPointF(-hl - e, hw), kDimension);
    c.Text(QPointF(-hl - e, 0), platform::Format(v.ShaftWidth, QStringLiteral("0.000")), kDimensionText, 160, 90, back);
    c.Line(QPointF(-hl, -hw - 2 * px), QPointF(-hl, -hw - 5 * px - 250), kDimension);
    c.Line(QPointF(hl, -hw - 2 * px), QPointF(hl, -hw - 5 * px - 250), kDimension);
    c.Line(QPointF(-hl, -hw - e), QPointF(hl, -hw - e), kDimension);
    c.Text(QPointF(0, -hw - e), platform::Format(v.ShaftLength, QStringLiteral("0.000")), kDimensionText, 160, 0, back);

    const int shown = ShownGrid();
    // The arrow points the way in which the positions of the shown grid increase.
    if (shown == 0)
        c.Text(QPointF(250 - hl, -hw - 380), QStringLiteral("→"), kDirection, 400);
    else
        c.Text(QPointF(-hl - 100, -hw), QStringLiteral("↓"), kDirection, 400);
    // The shown grid comes last, so its struts lie on top where the two directions cross.
    for (int index : {1 - shown, shown}) {
        const QColor colour = index == shown ? kShownStrut : kOtherStrut;
        common::FlexGridCells cells(*grids_[index]);
        for (double position : StrutPositions(cells)) {
            // Stored spacings can add up beyond any place on the screen; those struts are not drawn.
            if (!std::isfinite(position * s))
                break;
            if (index == 0) {
                // Positions count from the left edge at -hl: with a scale of 510 and hl 2550,
                // position 2 lands at x = -1530. The strut ends at the inner faces of the frame, t
                // inside each edge, and so does not paint over it.
                const double x = std::round(position * s - hl);
                c.Rect(QPointF(x - t / 2, -hw + t), QPointF(x + t / 2, hw - t), colour, colour);
            } else {
                const double y = std::round(position * s - hw);
                c.Rect(QPointF(-hl + t, y - t / 2), QPointF(hl - t, y + t / 2), colour, colour);
            }
        }
    }
}

}  // namespace pelmarin
