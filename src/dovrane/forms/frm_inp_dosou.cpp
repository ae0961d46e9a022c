/*
 * Edits soil layers in two grids, the active side on tab 0 and the passive side on tab 1, one row
 * per layer. Thickness and depth are entered on the active side and mirrored to the passive one,
 * whose row count follows the active layers when its tab is set up. An entered cell goes through
 * CheckCells, which colours it and takes its value into exact_, kept beside the displayed texts.
 * Storing, unit changes and the cohesion format are given exact_ as well as the cells, so a new
 * way of entering values has to update it too. GridInitialize lays out both grids from the
 * project's settings and is run again when those or the fonts change.
 */
#include "dovrane/forms/frm_inp_dosou.h"

#include "common/ui/flex_grid_cells.h"
#include "common/ui/grid_cell_editor.h"
#include "common/ui/grid_cell_error.h"
#include "common/ui/input_form_host.h"
#include "dovrane/app/command_table.h"
#include "dovrane/calc/min_embedment.h"
#include "dovrane/data/input_tables.h"
#include "dovrane/data/project.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/window_services.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dovrane {

namespace {

// The shade of the columns a grid shows but does not edit.
const QColor kFixed(224, 224, 208);

// The header of each column: the grid's format-string pieces, broken where the cell wraps them.
const char* const kHeaders[] = {
    "",
    "  層  厚\n(m) ",
    "  GLからの\n深さ(m) ",
    "単位体積重量γ\n       　",
    "内部摩擦角\nφ(°)",
    " 粘  着  力  C\n          　",
    " 土   質\nタイプ ",
    " N  値 ",
    "変形係数 Eo\n         　",
};

// The same unit in its two spellings; siShown_ decides which one SetUnitLabels shows.
struct UnitText {
    const char* si;
    const char* old;
};
constexpr UnitText kWeightUnit{"(kN/m³)", "(tf/m³)"};
constexpr UnitText kCohesionUnit{"(kN/m²)", "(tf/m²)"};
// Cohesion and Eo share the SI unit but not the old one: 1 kgf/cm² equals 10 tf/m². One constant
// for both would show a wrong unit as soon as the old units are chosen.
constexpr UnitText kEoUnit{"(kN/m²)", "(kgf/cm²)"};

// The inset of each unit label from its header cell's right edge, in twips.
constexpr int kGammaInset = 40;
// The largest of the three insets. GridInitialize reserves it beside the label in each of the unit
// columns, so a larger value in another inset would have to be reserved there instead.
constexpr int kCohesionInset = 150;
constexpr int kEoInset = 80;

}  // namespace

// The cohesion option is taken before the grids are filled, because the values are written in the
// form Display() gives. If the reading fails, the error is shown and the window still opens with
// the grids as they were built.
frmInpDosou::frmInpDosou(FormHost& host, Project& project) : DovraneInputForm(host, project, kDosouTag, kAreaDosou)
{
    setWindowTitle(QStringLiteral("土層条件の入力"));
    cohesionOneDecimal_ = project_.options.NnckRnd;
    BuildControls();
    QStringList notes;
    common::FlexGridCells active(*grids_[0]);
    common::FlexGridCells passive(*grids_[1]);
    try {
        exact_ = FillSoilGrids(ReadSoilLayers(project_.Db(), notes), active, passive, Display());
    } catch (const platform::VbError& e) {
        ShowFileError(e);
    }
    if (!CheckRunning())
        stbDosou_->setCurrentIndex(std::clamp(Host().RememberedTab(kDosouTag), 0, 1));
    GridInitialize();
    // currentChanged does not fire when the remembered tab is 0, which is current already, so the
    // tab is set up by hand here.
    TabSetup();
    // Loaded values are coloured at once, so a stored value that does not pass the cell check
    // shows as an error before anything is edited.
    for (platform::FlexGrid* grid : grids_)
        PaintGrid(grid);
    FinishLoadInShownUnits();
}

// Any index but 1, including the -1 of a tab widget without pages, gives 0. The result can
// therefore be used directly as an index into grids_ and editors_.
int frmInpDosou::CurrentTab() const
{
    return stbDosou_->currentIndex() == 1 ? 1 : 0;
}

// Builds the two pages alike, apart from the number of columns and the Eo label, which exists on
// the passive side alone. The grids have no scroll bars; GridInitialize makes them large enough
// for their rows instead.
void frmInpDosou::BuildControls()
{
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    stbDosou_ = new QTabWidget(body);
    stbDosou_->setObjectName(QStringLiteral("stbDosou"));
    for (int i = 0; i < 2; ++i) {
        auto* page = new QWidget(stbDosou_);
        auto* pageLayout = new QVBoxLayout(page);
        auto* grid = new platform::FlexGrid(page);
        grid->setObjectName(QStringLiteral("vfaDosou%1").arg(i));
        grid->SetRows(kSoilGridRows);
        grid->SetCols(i == 0 ? kActiveSoilCols : kPassiveSoilCols);
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setCornerButtonEnabled(false);
        grids_[static_cast<std::size_t>(i)] = grid;
        // Row 0 and column 0 are headers in this numbering and the data starts at 1. The Qt calls
        // on the same grid count data cells from 0, which is why they are given row - 1 and column
        // - 1.
        grid->SetTextMatrix(0, 0, QStringLiteral(" No "));
        for (int c = 1; c < grid->Cols(); ++c)
            grid->SetTextMatrix(0, c, QString::fromUtf8(kHeaders[c]));
        for (int r = 1; r < kSoilGridRows; ++r) {
            grid->SetTextMatrix(r, 0, QString::number(r));
            for (int c = 1; c < grid->Cols(); ++c)
                grid->SetTextMatrix(r, c, QString());
        }
        pageLayout->addWidget(grid, 0, Qt::AlignLeft | Qt::AlignTop);
        pageLayout->addStretch(1);
        stbDosou_->addTab(page, i == 0 ? QStringLiteral("主　働　側") : QStringLiteral("受　働　側"));
        // The unit labels are children of the header's viewport, so they lie on top of the header
        // cells and are placed in its coordinates.
        QWidget* header = grid->horizontalHeader()->viewport();
        lblTaniJuryo_[static_cast<std::size_t>(i)] = new QLabel(header);
        lblTaniJuryo_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("lblTaniJuryo%1").arg(i));
        lblAdhesive_[static_cast<std::size_t>(i)] = new QLabel(header);
        lblAdhesive_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("lblAdhesive%1").arg(i));
        editors_[static_cast<std::size_t>(i)] = MakeEditor(i);
    }
    lblHenkeiKeisu_ = new QLabel(grids_[1]->horizontalHeader()->viewport());
    lblHenkeiKeisu_->setObjectName(QStringLiteral("lblHenkeiKeisu"));
    for (QLabel* label : {lblTaniJuryo_[0], lblTaniJuryo_[1], lblAdhesive_[0], lblAdhesive_[1], lblHenkeiKeisu_}) {
        QFont font = label->font();
        font.setPointSizeF(8.25);
        label->setFont(font);
        // Clicks pass through the label to the header cell beneath it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    SetUnitLabels();
    layout->addWidget(stbDosou_);
    cmdDosoCopy_ = new QPushButton(QStringLiteral("主働側データをコピー"), body);
    cmdDosoCopy_->setObjectName(QStringLiteral("cmdDosoCopy"));
    layout->addWidget(cmdDosoCopy_, 0, Qt::AlignLeft);
    SetBody(body);

    connect(cmdDosoCopy_, &QPushButton::clicked, this, &frmInpDosou::cmdDosoCopy_Click);
    // tabBarClicked comes before the page changes, so CurrentTab() is still the side being left. A
    // cell in edit is entered there; after the change CheckCells would work on the other grid, and
    // the passive rows would be mirrored without the new thickness.
    connect(stbDosou_->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == CurrentTab())
            return;
        common::GridCellEditor* editor = editors_[static_cast<std::size_t>(CurrentTab())];
        if (editor->Editing())
            editor->EndEdit(0);
        platform::YieldToEvents();
        ClearErrorTips();
    });
    // The tab is remembered for a loaded window outside a check run, so the changes made while
    // opening the window or by a check do not replace the user's last choice.
    connect(stbDosou_, &QTabWidget::currentChanged, this, [this] {
        TabSetup();
        if (Loaded() && !CheckRunning())
            Host().RememberTab(kDosouTag, CurrentTab());
    });
    if (QAction* copy = Host().Menu(QStringLiteral("mnuEditDosoCopy")))
        connect(copy, &QAction::triggered, this, [this] {
            // The menu item is shared by the windows of the program, so the handler first asks
            // whether this window is the active one.
            if (Host().ActiveInputForm() == this)
                cmdDosoCopy_Click();
        });
}

common::GridCellEditor* frmInpDosou::MakeEditor(int index)
{
    platform::FlexGrid* grid = grids_[static_cast<std::size_t>(index)];
    const bool passive = index == 1;
    common::GridCellEditor::Rules rules;
    rules.listEntries = [](int col) { return col == kSoilKind ? SoilKinds() : QStringList(); };
    // Passive thickness and depth are copies of the active side; an entry there would be
    // overwritten at the next mirroring.
    rules.canEdit = [passive](int, int col) { return !(passive && col <= kSoilDepth); };
    // The data counts as changed only when the text differs, but the check runs either way, so
    // leaving a bad cell untouched still reports it. The two -1 values limit the check to the one
    // cell.
    rules.commit = [this](int row, int col, const QString& text, bool changed) {
        if (changed)
            DataChaned();
        CheckCells(row, col, -1, -1, &text);
        SetCellColor();
    };
    rules.hint = [this](int, int col) { ShowControlHint(col); };
    // Enter goes to the next visible column, past the depth after the thickness, then to the first column
    // the side edits on the next row; on the last row it stays on the last visible column.
    rules.enterTarget = [grid, passive](int row, int col) {
        // Hidden columns have width 0 and are passed over. From the thickness in column 1 the loop
        // skips the depth and stops at γ if that column is visible. The returned point holds the
        // column as x and the row as y.
        int next = col + 1;
        while (next < grid->Cols() && (grid->ColWidth(next) <= 0 || next == kSoilDepth))
            ++next;
        if (next < grid->Cols())
            return QPoint(next, row);
        if (row >= grid->Rows() - 1)
            return QPoint(col, row);
        return QPoint(passive ? kSoilGamma : kSoilThickness, row + 1);
    };
    rules.listStart = common::GridCellEditor::Rules::ListStart::NumberElseKept;
    rules.startOnClick = true;
    rules.pressClearsError = true;
    rules.moveRefreshesPasteOnlyWhileTyping = true;
    auto* editor = new common::GridCellEditor(*this, *grid, rules);
    editor->TextEditor()->setObjectName(QStringLiteral("txtDosou"));
    editor->ListEditor()->setObjectName(QStringLiteral("cboDosou"));
    return editor;
}

// ---- layout ---------------------------------------------------------------------------------------------------

// The header and row fonts are final only once the window is shown: the grids are laid out again then.
void frmInpDosou::showEvent(QShowEvent* event)
{
    DovraneInputForm::showEvent(event);
    // Laying out again once is enough for the fonts; later changes of the columns come through
    // EstablishBy.
    if (!shownOnce_) {
        shownOnce_ = true;
        GridInitialize();
    }
}

// Decides from the project's settings which columns show, sets their width and cell flags, and
// fixes the size of both grids. It keeps the texts and the cursor, so it can be called again at
// any time after BuildControls.
void frmInpDosou::GridInitialize()
{
    const ProgramValues& v = project_.values;
    // IsShoukibo receives an input with just these three fields filled. If it comes to depend on
    // another field, that one has to be set here too.
    CalcInput in;
    in.DesignStandard = v.DesignStandard;
    in.CalcMethod = v.CalcMethod;
    in.Structure.Depth = v.ExcavationDepth;
    const SoilGridKeys keys{v.DesignStandard, v.CalcMethod, v.WallKind, IsShoukibo(in, project_.options), v.KhKind};
    for (std::size_t i = 0; i < 2; ++i) {
        platform::FlexGrid* grid = grids_[i];
        const bool passive = i == 1;
        // The cursor position is taken before the layout and selected again after it; the lower
        // limit of 1 keeps it off the header row and column.
        const int row = std::max(1, grid->Row());
        const int col = std::max(1, grid->Col());
        grid->SetRedraw(false);
        const int dpi = grid->logicalDpiX();
        const QFontMetrics header = grid->horizontalHeader()->fontMetrics();
        QFont labelFont = lblTaniJuryo_[0]->font();
        const QFontMetrics label(labelFont);
        // Measured with the text "(kgf/cm²)" whichever units are shown, so that switching the
        // units moves the labels but needs no new column widths.
        const int labelWidth = label.horizontalAdvance(QStringLiteral("(kgf/cm²)"));
        for (int c = 1; c < grid->Cols(); ++c) {
            const int twips = SoilColumnTwips(c, keys);
            // A width of 0 twips stands for a column not used with these settings. Enter and the
            // visibility of the Eo label both go by the hidden column's zero width.
            grid->setColumnHidden(c - 1, twips == 0);
            grid->SetColData(c, SoilColumnData(c, passive));
            if (twips == 0)
                continue;
            // Never narrower than the header text or the unit label, whatever the screen's fonts.
            int text = 0;
            // Header texts are broken by hand, so each line is measured on its own and the longest
            // one counts, with one average character added as margin.
            for (const QString& line : grid->TextMatrix(0, c).split(QLatin1Char('\n')))
                text = std::max(text, header.horizontalAdvance(line) + header.averageCharWidth());
            // The unit columns need room for label and inset as well. At 96 dpi a label of 60
            // pixels needs 60 + 10 + 2 = 72, so a column of 900 twips, or 60 pixels, is widened to
            // 72.
            if (c == kSoilGamma || c == kSoilCohesion || c == kSoilEo)
                text = std::max(text, labelWidth + platform::TwipsToPixels(kCohesionInset, dpi) + 2);
            grid->setColumnWidth(c - 1, std::max(platform::TwipsToPixels(twips, dpi), text));
            for (int r = 1; r < grid->Rows(); ++r)
                if (QTableWidgetItem* item = grid->item(r - 1, c - 1)) {
                    item->setTextAlignment(c == kSoilKind ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
                    const bool fixed = passive && c <= kSoilDepth;
                    // Neither set contains ItemIsEditable: Qt's own cell editing stays off and
                    // entries go through GridCellEditor. The mirrored cells cannot be selected
                    // either and get the shade of a fixed column.
                    item->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                    item->setBackground(fixed ? kFixed : QBrush());
                }
        }
        grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        // The headers have up to two lines. At 96 dpi 480 twips are 32 pixels, and a font 15
        // pixels high needs 2 × 15 + 6 = 36, so the larger value wins.
        grid->horizontalHeader()->setFixedHeight(std::max(platform::TwipsToPixels(480, dpi), 2 * header.height() + 6));
        grid->verticalHeader()->setDefaultSectionSize(
            std::max(platform::TwipsToPixels(255, dpi), grid->fontMetrics().height() + 4));
        grid->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
        grid->verticalHeader()->setMinimumWidth(header.horizontalAdvance(QStringLiteral(" No ")) + 6);
        const int extra = platform::TwipsToPixels(80, dpi);
        // The height is reckoned for the full number of soil rows even if the passive side has
        // fewer at the moment. With the scroll bars off, a row outside this size could not be
        // reached with the mouse.
        const int height = grid->horizontalHeader()->height() +
                           (kSoilGridRows - 1) * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth() +
                           extra;
        const int rowHeader =
            std::max(grid->verticalHeader()->sizeHint().width(), grid->verticalHeader()->minimumWidth());
        const int width = rowHeader + grid->horizontalHeader()->length() + 2 * grid->frameWidth() + extra;
        grid->setFixedSize(width, height);
        grid->Select(row, col, row, col);
        grid->SetRedraw(true);
    }
    // When the Eo column is hidden its label must go too, or it would stand over a neighbouring
    // header cell.
    lblHenkeiKeisu_->setVisible(grids_[1]->ColWidth(kSoilEo) > 0);
    PlaceUnitLabels();
    // Both pages take the size of the wider grid, and the window follows it.
    stbDosou_->setMinimumSize(stbDosou_->sizeHint());
    LayOutAgain(Qt::Horizontal);
}

// Puts each label into the lower right corner of its header cell. It depends on the final column
// widths and label texts, so it follows each change of either.
void frmInpDosou::PlaceUnitLabels()
{
    const auto place = [](QLabel* label, platform::FlexGrid* grid, int col, int insetTwips) {
        label->adjustSize();
        const int dpi = grid->logicalDpiX();
        QHeaderView* header = grid->horizontalHeader();
        // Worked from the right edge: a section starting at 200 with a width of 80 ends at 280,
        // and a cohesion label 50 pixels wide with an inset of 10 is moved to 220.
        const int right = header->sectionViewportPosition(col - 1) + header->sectionSize(col - 1);
        label->move(right - platform::TwipsToPixels(insetTwips, dpi) - label->width(),
                    header->height() - platform::TwipsToPixels(40, dpi) - label->height());
        label->raise();
    };
    for (std::size_t i = 0; i < 2; ++i) {
        place(lblTaniJuryo_[i], grids_[i], kSoilGamma, kGammaInset);
        place(lblAdhesive_[i], grids_[i], kSoilCohesion, kCohesionInset);
    }
    place(lblHenkeiKeisu_, grids_[1], kSoilEo, kEoInset);
}

void frmInpDosou::SetUnitLabels()
{
    const auto text = [this](const UnitText& u) { return QString::fromUtf8(siShown_ ? u.si : u.old); };
    for (std::size_t i = 0; i < 2; ++i) {
        lblTaniJuryo_[i]->setText(text(kWeightUnit));
        lblAdhesive_[i]->setText(text(kCohesionUnit));
    }
    lblHenkeiKeisu_->setText(text(kEoUnit));
    // A unit of another length takes its own width and stands in its column's corner again.
    PlaceUnitLabels();
}

// ---- tabs and activation -------------------------------------------------------------------------------------

QString frmInpDosou::MenuSuffix() const
{
    return CurrentTab() == 0 ? QStringLiteral("DosouShudou") : QStringLiteral("DosouJudou");
}

void frmInpDosou::SelectTab(int tab)
{
    stbDosou_->setCurrentIndex(std::clamp(tab, 0, 1));
}

// Brings the menus, the copy button and the keyboard focus in line with the current tab. It can be
// repeated without further effect and is called on opening, on a tab change and on activation.
void frmInpDosou::TabSetup()
{
    const int tab = CurrentTab();
    if (!CheckRunning() && Host().ActiveInputForm() == this)
        Host().InputToolbarButtonUpDown(Tag(), true, MenuSuffix());
    if (QAction* copy = Host().Menu(QStringLiteral("mnuEditDosoCopy")))
        copy->setEnabled(tab == 1);
    cmdDosoCopy_->setEnabled(tab == 1);
    // The grid on the hidden page takes no focus, so the keyboard stays with the side that is
    // shown.
    grids_[0]->setFocusPolicy(tab == 0 ? Qt::StrongFocus : Qt::NoFocus);
    grids_[1]->setFocusPolicy(tab == 1 ? Qt::StrongFocus : Qt::NoFocus);
    if (tab == 1) {
        // The layers may have changed on the active side since the last visit, so rows, thickness
        // and depth are brought up to date each time the passive side is set up.
        RebuildPassiveRows();
        SetCellColor();
        // The thickness and depth are not edited here: the cursor starts on the first column that is.
        platform::FlexGrid* passive = grids_[1];
        if (passive->Col() < kSoilGamma)
            passive->Select(std::max(1, passive->Row()), kSoilGamma, std::max(1, passive->Row()), kSoilGamma);
    }
    // While the window is still being built it is not visible, and the focus is left where it is.
    if (isVisible())
        CurrentGrid()->setFocus();
}

// Gives the passive grid one row per active layer and copies thickness and depth over. Five layers
// make Rows() 6, the header included.
void frmInpDosou::RebuildPassiveRows()
{
    platform::FlexGrid* active = grids_[0];
    platform::FlexGrid* passive = grids_[1];
    const int layers = SoilLayerCount(common::FlexGridCells(*active));
    passive->SetRedraw(false);
    const int before = passive->Rows();
    passive->SetRows(layers + 1);
    // Growing from 4 to 6 rows fills rows 4 and 5 with their number and empty texts. Values in the
    // rows that were there before are left alone.
    for (int r = before; r < passive->Rows(); ++r) {
        passive->SetTextMatrix(r, 0, QString::number(r));
        for (int c = 1; c < passive->Cols(); ++c)
            passive->SetTextMatrix(r, c, QString());
    }
    // Added cells have no alignment, flags or shade yet; GridInitialize sets them. When no row was
    // added this is skipped.
    if (before < passive->Rows())
        GridInitialize();
    common::FlexGridCells cells(*passive);
    MirrorSoilThickness(common::FlexGridCells(*active), cells, layers);
    passive->SetRedraw(true);
}

void frmInpDosou::Activated(bool on)
{
    // A check opens the window without the user working in it, so menus, hints and focus stay as
    // they are.
    if (CheckRunning())
        return;
    Host().SetMenuVisible(QStringLiteral("mnuEditBar4"), on);
    Host().SetMenuVisible(QStringLiteral("mnuEditDosoCopy"), on);
    Host().SetGridEditMenus(on);
    Host().SetInputClipBordTimer(false);
    if (on) {
        TabSetup();
        ShowControlHint(CurrentGrid()->Col());
        CurrentGrid()->setFocus();
    }
}

void frmInpDosou::ShowFocusHint()
{
    ShowControlHint(CurrentGrid()->Col());
}

void frmInpDosou::ShowControlHint(int col)
{
    // The status line belongs to the main window, so a form that is not shown does not write to
    // it.
    if (!isVisible())
        return;
    QString hint;
    switch (col) {
    case kSoilThickness: hint = QStringLiteral("土層の厚さを ｍ単位で入力して下さい。"); break;
    case kSoilDepth: hint = QStringLiteral("GLからの深さを ｍ単位で入力して下さい。"); break;
    case kSoilGamma: hint = QStringLiteral("地下水位以下も湿潤単位体積重量で入力して下さい。"); break;
    case kSoilKind:
        hint = QStringLiteral("見掛けの土圧係数を求めるために使用します。数値入力も可能です。1.砂質土  2.粘性土");
        break;
    case kSoilN: hint = QStringLiteral("見掛けの土圧係数を求めるために使用します。砂質土では無視されます。"); break;
    case kSoilEo: hint = QStringLiteral("矢板条件で入力した地盤の変形係数 Eo と異なる場合だけ入力して下さい。"); break;
    default: break;
    }
    // A column without a hint sends an empty text, which removes the hint of the column before.
    Host().SetStatusText(hint);
}

// ---- cell checks ----------------------------------------------------------------------------------------------

void frmInpDosou::PaintCell(platform::FlexGrid* grid, int row, int col, bool bad)
{
    if (QTableWidgetItem* item = grid->item(row - 1, col - 1))
        item->setForeground(bad ? QColor(QRgb(common::kGridCellErrorRgb)) : grid->palette().color(QPalette::Text));
}

// Checks a block of cells on the current side, colours each cell and takes its value into exact_.
// Negative rowSel or colSel mean a single row or column: 3, 4, -1, -1 is the one cell in row 3,
// column 4. A given value is the text just entered in the cell.
void frmInpDosou::CheckCells(int row, int col, int rowSel, int colSel, const QString* value)
{
    platform::FlexGrid* grid = CurrentGrid();
    const common::GridSelection block{row, col, rowSel < 0 ? row : rowSel, colSel < 0 ? col : colSel};
    common::FlexGridCells cells(*grid);
    grid->SetRedraw(false);
    const SoilBlockCheck check = CheckSoilBlock(cells, block, value, CurrentTab() == 1, Display());
    // The block is limited to the grid, as a selection may reach past its last row or column.
    // Without taking the values here, storing and unit changes would be handed an outdated exact_.
    for (int r = block.Top(); r <= block.Bottom() && r < grid->Rows(); ++r)
        for (int c = block.Left(); c <= block.Right() && c < grid->Cols(); ++c) {
            PaintCell(grid, r, c, check.bad.contains(QPoint(c, r)));
            TakeSoilCellValue(exact_, cells, CurrentTab() == 1, r, c, !siShown_, project_.options.SICnvrt);
        }
    grid->SetRedraw(true);
    // Row 0 is the header and stands for no failure.
    if (check.row == 0)
        return;
    // A failure without a text shows no tip; the cursor cell goes back to the normal text colour.
    if (check.message.isEmpty()) {
        PaintCell(grid, grid->Row(), grid->Col(), false);
        return;
    }
    ShowCellError(grid, check.row, check.col, check.message);
}

void frmInpDosou::ShowCellError(platform::FlexGrid* grid, int row, int col, const QString& message)
{
    common::ShowGridCellError(*this, *editors_[grid == grids_[1] ? 1U : 0U], *grid, row, col, message);
}

void frmInpDosou::SetCellColor()
{
    PaintGrid(CurrentGrid());
}

// Judges each cell by its own text, where an empty message means a good value. No tip is shown and
// exact_ is not touched, so it can run after any change of the cells.
void frmInpDosou::PaintGrid(platform::FlexGrid* grid)
{
    grid->SetRedraw(false);
    for (int r = 1; r < grid->Rows(); ++r)
        for (int c = 1; c < grid->Cols(); ++c)
            PaintCell(grid, r, c, !SoilCellMessage(c, grid->TextMatrix(r, c), !siShown_, true).isEmpty());
    grid->SetRedraw(true);
}

void frmInpDosou::GridAfterAction()
{
    // 挿入 moves the passive side's thickness and depth with the rows; they are the active side's again.
    if (CurrentTab() == 1) {
        common::FlexGridCells passive(*grids_[1]);
        // Row 0 holds the headers, so Rows() - 1 is the number of layers.
        MirrorSoilThickness(common::FlexGridCells(*grids_[0]), passive, grids_[1]->Rows() - 1);
    }
    SetCellColor();
    DataChaned();
}

// ---- full check and store --------------------------------------------------------------------------------------

void frmInpDosou::BeforeOK()
{
    // CheckDosoujouken recomputes the depths and rebuilds the passive rows only when it starts
    // from the active side, so that side is brought to the front first.
    stbDosou_->setCurrentIndex(0);
    platform::YieldToEvents();
}

// Returns true when something is wrong: it goes to the first failing cell, shows the message there
// and sets the focus. False means that both grids passed.
bool frmInpDosou::CheckDosoujouken()
{
    ClearErrorTips();
    platform::YieldToEvents();
    const bool activeFirst = CurrentTab() == 0;
    common::FlexGridCells active(*grids_[0]);
    if (activeFirst) {
        // The depths are recomputed before the passive rows are rebuilt, because the rebuild
        // copies them over. In the other order the passive side would be checked with old depths.
        RecomputeSoilDepths(active);
        RebuildPassiveRows();
    }
    const SoilCheckContext context = SoilCheckContextOf(project_.values, !siShown_, project_.options.SICnvrt);
    const SoilFailure f = CheckSoilGrids(active, common::FlexGridCells(*grids_[1]), activeFirst, context);
    // A negative grid number stands for no failure; otherwise it is the tab to show.
    if (f.grid < 0)
        return false;
    stbDosou_->setCurrentIndex(f.grid);
    platform::FlexGrid* grid = grids_[static_cast<std::size_t>(f.grid)];
    // Limited after the tab change, since showing the passive side can change its row count. A
    // failure in row 6 of a grid with Rows() 5 is shown in row 4.
    const int row = std::min(f.row, grid->Rows() - 1);
    grid->Select(row, f.col, row, f.col);
    ShowCellError(grid, row, f.col, f.message);
    grid->setFocus();
    return true;
}

bool frmInpDosou::StoreInput()
{
    common::FlexGridCells active(*grids_[0]);
    // The count is taken from the active side and applies to both, because a stored layer holds
    // the values of both sides.
    const int layers = SoilLayerCount(active);
    return StoreRows([&] {
        WriteSoilLayers(project_.Db(),
                        SoilRowsFromGrids(active, common::FlexGridCells(*grids_[1]), layers, exact_, Display()));
    });
}

// ---- commands, units and options --------------------------------------------------------------------------------

void frmInpDosou::cmdDosoCopy_Click()
{
    ClearErrorTips();
    platform::FlexGrid* passive = grids_[1];
    // Copying rewrites the cells, so the user's selection is noted first and restored at the end.
    const common::GridSelection selection = common::SelectionOf(*passive);
    passive->SetRedraw(false);
    common::FlexGridCells active(*grids_[0]);
    common::FlexGridCells cells(*passive);
    const int layers = SoilLayerCount(active);
    CopyActiveSoilSide(active, cells, layers);
    // Covers the columns from γ on that the active grid has as well. Error colours left from the
    // overwritten values are removed there; thickness and depth are mirrored, not copied, and keep
    // theirs.
    for (int r = 1; r <= layers && r < passive->Rows(); ++r)
        for (int c = kSoilGamma; c < grids_[0]->Cols(); ++c)
            PaintCell(passive, r, c, false);
    passive->Select(selection.row, selection.col, selection.rowSel, selection.colSel);
    passive->SetRedraw(true);
    // The copy is an edit: 更新 stores it, and closing the file asks for it like any other.
    DataChaned();
    CurrentGrid()->setFocus();
}

void frmInpDosou::SetUnitType(bool si, bool relabel)
{
    // A cell still being typed holds a value in the units it was typed in: it is entered before they change.
    if (si != siShown_)
        for (common::GridCellEditor* editor : editors_)
            if (editor)
                editor->EndEdit(0);
    // Read after the open edits have ended, as their checks still need the old units in siShown_.
    const bool before = siShown_;
    siShown_ = si;
    if (relabel)
        SetUnitLabels();
    // Converting without a change of units would alter the values, so a call that only asks for
    // new labels stops here.
    if (before == si)
        return;
    for (platform::FlexGrid* grid : grids_)
        grid->SetRedraw(false);
    common::FlexGridCells active(*grids_[0]);
    common::FlexGridCells passive(*grids_[1]);
    // An edit ended above has already gone through CheckCells, so its value is in exact_ by the
    // time both sides are converted.
    ConvertSoilUnits(active, passive, exact_, si, project_.options.SICnvrt, cohesionOneDecimal_);
    for (platform::FlexGrid* grid : grids_)
        grid->SetRedraw(true);
}

void frmInpDosou::SetNenchakuByKetasu()
{
    // The old display form is taken before the option changes, because reformatting needs to know
    // how the cells are written now as well as how they shall look.
    const SoilDisplay before = Display();
    cohesionOneDecimal_ = project_.options.NnckRnd;
    for (std::size_t i = 0; i < 2; ++i) {
        common::FlexGridCells cells(*grids_[i]);
        ReformatSoilCohesion(cells, i == 1, exact_, before, Display());
    }
}

// Column widths and visibility depend on project values such as the design standard and the wall
// kind, so a change of those needs a new layout. Other kinds of reshaping do not concern the soil
// grids.
void frmInpDosou::EstablishBy(Reshape what)
{
    if (what == Reshape::SoilGrid)
        GridInitialize();
}

void frmInpDosou::ApplyOptionChange(const QString& option)
{
    // The number of decimals for cohesion is kept as a copy in this window, so a changed option
    // has no effect on the cells until it is taken over here.
    if (option == QLatin1String("NnckRnd"))
        SetNenchakuByKetasu();
}

}  // namespace dovrane
