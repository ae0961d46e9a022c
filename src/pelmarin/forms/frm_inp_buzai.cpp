/*
 * Edits the wall piles and the shoring members on two tabs: the first shows the sheet pile or the
 * soldier pile page by wall type, the second a grid of stages by member groups. Reading copies the
 * record into the boxes, the corner types and a cache of cell members, and edits stay there until
 * they are stored. The check gathers them into a scratch copy first, and UpdateBuzaiData with
 * apply set writes the real record. The question about fitting piles is the exception: its answer
 * goes straight into the project. Catalogues must be loaded and lists filled before the record is
 * read.
 */
#include "pelmarin/forms/frm_inp_buzai.h"

#include "common/core/member_lookup.h"
#include "common/ui/grid_cell_editor.h"
#include "common/ui/grid_cell_error.h"
#include "common/ui/input_form_host.h"
#include "common/ui/user_dialogs.h"
#include "common/ui/spin_pair.h"
#include "pelmarin/app/command_table.h"
#include "pelmarin/data/corner_choice.h"
#include "pelmarin/data/corner_layout.h"
#include "pelmarin/data/corner_strut_groups.h"
#include "pelmarin/data/member_names.h"
#include "pelmarin/data/project.h"
#include "pelmarin/data/validators.h"
#include "pelmarin/forms/corner_pictures.h"
#include "pelmarin/forms/form_controls.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/up_down.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace pelmarin {

namespace {

const QString kNotInList = QStringLiteral("入力項目は選択りストに|有りません。 ");
// A member read from the record that the shoring list does not hold shows its designation with this mark.
const QString kUnlistedMark = QStringLiteral("*");
// A click on a corner button within this many milliseconds of the picker closing counts as the
// click that closed it.
constexpr int kPickerReopenMs = 300;

// Red sits in the low byte: 144 is the dark red (144, 0, 0), and 6316128 is 0x606060, a grey of
// 96.
QColor Bgr(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The designation of a member the list does not hold, as the lists name theirs.
QString Designation(const MemberSpec& m)
{
    // A blank kind counts as H. Count 2 with H 300 gives "2H-300", Count 1 gives "H-300".
    const QString kind = m.Kind.trimmed().isEmpty() ? QStringLiteral("H") : m.Kind.trimmed().left(1).toUpper();
    return (m.Count >= 2 ? QString::number(m.Count) : QString()) + kind + QLatin1Char('-') + QString::number(m.H);
}

}  // namespace

frmInpBuzai::frmInpBuzai(common::InputFormHost& host, Project& project) : ProjectInputForm(host, project, kBuzaiTag)
{
    setWindowTitle(QStringLiteral("部材データの入力"));
    // A failed read is reported and the form still opens, with whatever lists were filled before
    // the error.
    try {
        const TableDatabase& tables = project_.Environment().tables;
        tables.LoadSheetPileList(sheetPiles_);
        tables.LoadSoldierPileMembers(soldierPiles_);
        tables.LoadShoringSections(shoring_);
        // Position in this list plus 1 is used as the row in shoring_ throughout, so the two must
        // stay in step.
        shoringNames_ = common::DistinctMemberNames(shoring_);
        catalogue_ = CheckCatalogue::Read(tables);
    } catch (const platform::VbError& e) {
        Host().Dialogs().MsgBox(e.description(), common::kMsgCritical, Host().ProgramTitle(), this);
    }
    // The order matters: the spin pairs take their ranges from the boxes, ReadBuzaiData selects
    // entries in the filled lists, and SetUpByShokiData fills the grid from the cells that were
    // read.
    BuildControls();
    ApplyRanges();
    for (common::SpinPair* p : pairs_)
        p->SetRangeFromBox();
    FillPileLists();
    ReadBuzaiData();
    SetUpByShokiData();
    SelectTab(Host().LastTab(kBuzaiTag));
    // The window reopens on the tab it showed last: the keyboard starts there, not on the tabs.
    FocusFirstControlIn(CurrentTab() == 1 ? picShiho_ : wallPages_);
    FinishLoad();
}

frmInpBuzai::~frmInpBuzai() = default;

// ---- layout -----------------------------------------------------------------------------------------------

void frmInpBuzai::BuildControls()
{
    stbBuzai_ = new QTabWidget(this);
    stbBuzai_->setObjectName(QStringLiteral("stbBuzai"));
    // Both wall pages share the first tab, so a change of wall type swaps the page and leaves the
    // tab numbers alone.
    wallPages_ = new QStackedWidget;
    picYaita_ = BuildSheetPilePage();
    picOyagui_ = BuildSoldierPilePage();
    wallPages_->addWidget(picYaita_);
    wallPages_->addWidget(picOyagui_);
    stbBuzai_->addTab(wallPages_, QStringLiteral("　　土　留　材　　"));

    picShiho_ = new QWidget;
    picShiho_->setObjectName(QStringLiteral("picShiho"));
    auto* sl = new QVBoxLayout(picShiho_);
    vfaShiho_ = new platform::FlexGrid(picShiho_);
    vfaShiho_->setObjectName(QStringLiteral("vfaShiho"));
    sl->addWidget(vfaShiho_, 1, Qt::AlignHCenter | Qt::AlignTop);
    stbBuzai_->addTab(picShiho_, QStringLiteral("　　支　保　材　　"));
    SetBody(stbBuzai_);
    const int dpi = logicalDpiX();
    // The window's size, or more where the fonts need it.
    setMinimumSize(
        QSize(platform::TwipsToPixels(7155, dpi), platform::TwipsToPixels(5295, dpi)).expandedTo(sizeHint()));

    // Columns 0 and 1 hold the stage number and level, so lists and editing start at column 2. A
    // ColData of -1, set by GridInitialize, locks the column of an absent member group.
    common::GridCellEditor::Rules rules;
    rules.listEntries = [this](int col) { return col >= 2 ? ShoringNames() : QStringList(); };
    rules.canEdit = [this](int, int col) { return col >= 2 && vfaShiho_->ColData(col) != -1; };
    rules.commit = [this](int row, int col, const QString& text, bool changed) { CommitCell(row, col, text, changed); };
    rules.hint = [this](int, int) { ShowHintOf(vfaShiho_); };
    rules.listStart = common::GridCellEditor::Rules::ListStart::NumberOrLetterElseKept;
    rules.listEntryOfCell = [this](int row, int col) {
        const CellMember& cell = Cell(row, col);
        // The cached member belongs to the cached text. If the grid shows another text, no list
        // entry is claimed for the cell.
        if (cell.text != vfaShiho_->TextMatrix(row, col))
            return -1;
        // Catalogue rows count from 1 and list entries from 0, hence the minus one.
        return common::FindMemberIndex(cell.spec, shoring_, kMemberMatch) - 1;
    };
    editor_ = new common::GridCellEditor(*this, *vfaShiho_, rules);
    editor_->ListEditor()->setObjectName(QStringLiteral("cboShiho"));

    // The page out of sight is disabled along with the switch, and the clipboard timer and the
    // Enter key that moves the focus belong to the wall tab, not to the grid.
    connect(stbBuzai_, &QTabWidget::currentChanged, this, [this](int tab) {
        Host().SetStatusText(QString());
        SetEnterMovesFocus(tab == 0);
        wallPages_->setEnabled(tab == 0);
        picShiho_->setEnabled(tab == 1);
        Host().SetInputClipBordTimer(tab == 0);
        Host().InputToolbarButtonUpDown(Tag(), true, MenuSuffix());
        // The keyboard goes on in the page shown: the focus would stay behind on the page just disabled.
        if (Loaded())
            FocusFirstControlIn(tab == 1 ? picShiho_ : wallPages_);
    });
}

QWidget* frmInpBuzai::BuildSheetPilePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("picYaita"));
    auto* pl = new QVBoxLayout(page);
    auto* top = new QGridLayout;
    cboYaita_ = new QComboBox(page);
    cboYaita_->setObjectName(QStringLiteral("cboYaita"));
    top->addWidget(new QLabel(QStringLiteral("矢板種別"), page), 0, 0);
    top->addWidget(cboYaita_, 0, 1);
    nmbYaitaL_ = NewNumberBox(page, QStringLiteral("nmbYaitaL"));
    platform::UpDown* upd = NewUpDown(page, QStringLiteral("updYaitaL"));
    top->addWidget(new QLabel(QStringLiteral("根入長"), page), 0, 2);
    top->addWidget(BoxRow(nmbYaitaL_, upd), 0, 3);
    pairs_ << new common::SpinPair(*this, nmbYaitaL_, upd, 10, 1, [this] { DataChaned(); });
    pl->addLayout(top);

    Frame2_ = new QGroupBox(page);
    Frame2_->setObjectName(QStringLiteral("Frame2"));
    auto* fl = new QGridLayout(Frame2_);
    auto* kinds = new QGroupBox(QStringLiteral("端部矢板種別"), Frame2_);
    auto* kl = new QHBoxLayout(kinds);
    // Button positions 0 to 2 are stored as 1 to 3 in CnrTp. The first one alone makes the corners
    // selectable one by one; DrawCornerSketch hides the corner buttons for the other two.
    cornerGroup_ = NewOptionGroup(kinds, QStringLiteral("optCornerType"), {"T コーナー", "Ｃ コーナー", "使用しない"},
                                  optCornerType_.data());
    for (QRadioButton* b : optCornerType_) {
        kl->addWidget(b);
        b->installEventFilter(this);
    }
    cmdAutoSelect_ = new QPushButton(QStringLiteral("端部自動選択"), Frame2_);
    cmdAutoSelect_->setObjectName(QStringLiteral("cmdAutoSelect"));
    fl->addWidget(kinds, 0, 0);
    fl->addWidget(cmdAutoSelect_, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    drwYaita_ = new platform::SketchCanvas(Frame2_);
    drwYaita_->setObjectName(QStringLiteral("drwYaita"));
    const int dpi = logicalDpiX();
    drwYaita_->setFixedSize(platform::TwipsToPixels(6015, dpi), platform::TwipsToPixels(2955, dpi));
    fl->addWidget(drwYaita_, 1, 0, 1, 2, Qt::AlignHCenter);
    pl->addWidget(Frame2_, 1);

    // Corners count clockwise from the upper left: 0 upper left, 1 upper right, 2 lower right, 3
    // lower left. Buttons and pictures are children of the canvas, so PlaceCornerControls moves
    // them in canvas pixels.
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(drwYaita_);
        button->setObjectName(QStringLiteral("cmdCorner(%1)").arg(i));
        button->setArrowType(Qt::DownArrow);
        button->setFixedSize(platform::TwipsToPixels(210, dpi), platform::TwipsToPixels(200, dpi));
        // A mouse click must give the button the focus, because the picker closes when it loses
        // its own.
        button->setFocusPolicy(Qt::StrongFocus);
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, i] { cmdCorner_Click(i); });
        cmdCorner_[static_cast<std::size_t>(i)] = button;
        auto* picture = new QLabel(drwYaita_);
        picture->setObjectName(QStringLiteral("imgCorner(%1)").arg(i));
        picture->setFixedSize(platform::TwipsToPixels(375, dpi), platform::TwipsToPixels(375, dpi));
        imgCorner_[static_cast<std::size_t>(i)] = picture;
    }
    // The picker is a child of the page rather than of the canvas, so it can reach beyond the
    // sketch. With both scroll bars off, ShowCornerPicker has to make it large enough for its
    // entries.
    vfaCorner_ = new QListWidget(page);
    vfaCorner_->setObjectName(QStringLiteral("vfaCorner"));
    vfaCorner_->setMouseTracking(true);
    vfaCorner_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vfaCorner_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vfaCorner_->hide();
    // Keys and focus changes arrive at the list, mouse events at its viewport, so the filter
    // watches both.
    vfaCorner_->installEventFilter(this);
    vfaCorner_->viewport()->installEventFilter(this);
    // The entry under the mouse becomes the current one, ready for the button release to take.
    connect(vfaCorner_, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* item) { vfaCorner_->setCurrentItem(item); });

    // activated comes from a choice by the user, so selecting an entry while reading the record
    // does not mark the form as changed.
    connect(cboYaita_, &QComboBox::activated, this, [this] { DataChaned(); });
    // idClicked likewise stays silent when ReadBuzaiData or SetUpByShokiData checks a button from
    // code.
    connect(cornerGroup_, &QButtonGroup::idClicked, this, [this] {
        ClearErrorTips();
        DrawCornerSketch();
        DataChaned();
    });
    connect(cmdAutoSelect_, &QPushButton::clicked, this, &frmInpBuzai::cmdAutoSelect_Click);
    // A press on the sketch puts the focus on the picker's corner button, and the picker then
    // closes by its FocusOut.
    connect(drwYaita_, &platform::SketchCanvas::Pressed, this, [this](QPointF, Qt::MouseButton button, QPoint) {
        if (button == Qt::LeftButton && vfaCorner_->isVisible() && pickerCorner_ >= 0)
            cmdCorner_[static_cast<std::size_t>(pickerCorner_)]->setFocus();
    });
    Frame2_->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(cboYaita_), static_cast<QWidget*>(nmbYaitaL_)})
        w->installEventFilter(this);
    return page;
}

QWidget* frmInpBuzai::BuildSoldierPilePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("picOyagui"));
    auto* pl = new QVBoxLayout(page);
    auto* pile = new QGroupBox(QStringLiteral("親杭"), page);
    auto* gl = new QGridLayout(pile);
    cboOyagui_ = new QComboBox(pile);
    cboOyagui_->setObjectName(QStringLiteral("cboOyagui"));
    gl->addWidget(new QLabel(QStringLiteral("種別"), pile), 0, 0);
    gl->addWidget(cboOyagui_, 0, 1);
    // Builds one labelled row: the box, its spinner, the pair that links them, and the event
    // filter. The object names come from one stem, and FocusHint finds its texts by the names of
    // the boxes.
    const auto pair = [this](QWidget* parent, QGridLayout* grid, int row, const QString& label, const char* name,
                             int scale, int step, const QString& unit, const QString& format) {
        platform::NumberBox* b = NewNumberBox(parent, QString::fromLatin1("nmb") + QString::fromLatin1(name));
        b->SetFormat(format);
        platform::UpDown* u = NewUpDown(parent, QString::fromLatin1("upd") + QString::fromLatin1(name));
        u->SetIncrement(step);
        grid->addWidget(new QLabel(label, parent), row, 0);
        grid->addWidget(BoxRow(b, u, unit), row, 1);
        pairs_ << new common::SpinPair(*this, b, u, scale, step, [this] { DataChaned(); });
        b->installEventFilter(this);
        return b;
    };
    const QString m = QStringLiteral("m");
    const QString mm = QStringLiteral("㎜");
    const QString metres = QStringLiteral("0.000");
    // This box and nmbYaitaL_ stand for the same stored length, YtL. ReadBuzaiData fills both, and
    // the wall type decides which one is stored.
    nmbOyaguiL_ = pair(pile, gl, 1, QStringLiteral("根入長"), "OyaguiL", 10, 1, m, metres);
    nmbKuiSpan_ = pair(pile, gl, 2, QStringLiteral("杭間隔"), "KuiSpan", 10, 1, m, metres);
    pl->addWidget(pile);
    auto* lagging = new QGroupBox(QStringLiteral("横矢板サイズ"), page);
    auto* ll = new QGridLayout(lagging);
    nmbYokoYaitL_ = pair(lagging, ll, 0, QStringLiteral("長さ"), "YokoYaitL", 1, 100, mm, QStringLiteral("0"));
    nmbYokoYaitB_ = pair(lagging, ll, 1, QStringLiteral("幅"), "YokoYaitB", 1, 50, mm, QStringLiteral("0"));
    nmbYokoYaitT_ = pair(lagging, ll, 2, QStringLiteral("厚さ"), "YokoYaitT", 1, 5, mm, QStringLiteral("0"));
    pl->addWidget(lagging);
    pl->addStretch(1);
    connect(cboOyagui_, &QComboBox::activated, this, [this] { DataChaned(); });
    cboOyagui_->installEventFilter(this);
    return page;
}

// ---- lists and reading ------------------------------------------------------------------------------------

void frmInpBuzai::FillPileLists()
{
    // Clearing a list loses its selection, so the positions are kept and set again. On the first
    // fill both are -1 and nothing is selected.
    const int yaita = cboYaita_->currentIndex();
    const int oyagui = cboOyagui_->currentIndex();
    cboYaita_->clear();
    for (int i = 1; i <= sheetPiles_.Count(); ++i)
        cboYaita_->addItem(sheetPiles_(i).Name);
    cboOyagui_->clear();
    for (int i = 1; i <= soldierPiles_.Count(); ++i)
        cboOyagui_->addItem(common::GetMemberName(i, soldierPiles_, true));
    cboYaita_->setCurrentIndex(yaita);
    cboOyagui_->setCurrentIndex(oyagui);
}

QStringList frmInpBuzai::ShoringNames() const
{
    return shoringNames_.mid(0, 999);
}

int frmInpBuzai::ShoringIndex(const QString& text) const
{
    const qsizetype i = shoringNames_.indexOf(text);
    // Gives the row in shoring_ counted from 1, -1 for an empty text and -2 for an unknown one, so
    // callers test for a positive result.
    return i >= 0 ? static_cast<int>(i) + 1 : text.isEmpty() ? -1 : -2;
}

void frmInpBuzai::ReadBuzaiData()
{
    const ShaftDrawingData& d = project_.records.data;
    // The catalogue index counts from 1; an index of 0 becomes -1, which leaves the list without a
    // selection.
    cboYaita_->setCurrentIndex(FindSheetPileIndex(d.YtNm, sheetPiles_) - 1);
    // A stored zero shows as an empty box, and UpdateBuzaiData turns an empty box back into zero.
    const QString length = d.YtL != 0 ? platform::Format(d.YtL, QStringLiteral("0.000")) : QString();
    nmbYaitaL_->SetNumber(length);
    nmbOyaguiL_->SetNumber(length);
    // A stored type outside 1 to 3 chooses the second button.
    optCornerType_[d.CnrTp >= 1 && d.CnrTp <= 3 ? static_cast<std::size_t>(d.CnrTp - 1) : 1]->setChecked(true);
    for (int corner = 0; corner < 4; ++corner) {
        const int stored = pelmarin::CornerType(d, corner);
        // A type that this corner does not offer is dropped to 0, which shows an empty picture.
        const auto allowed = GetCornerTypeSet(corner);
        SetCornerType(corner, std::find(allowed.begin(), allowed.end(), stored) != allowed.end() ? stored : 0);
    }
    const int oy = FindListedMember(d.OY, soldierPiles_);
    cboOyagui_->setCurrentIndex(oy >= 1 ? oy - 1 : -1);
    nmbKuiSpan_->SetNumber(d.OySpn != 0 ? platform::Format(d.OySpn, QStringLiteral("0.000")) : QString());
    nmbYokoYaitL_->SetNumber(d.YkYtL != 0 ? QString::number(d.YkYtL) : QString());
    nmbYokoYaitB_->SetNumber(d.YkYtB != 0 ? QString::number(d.YkYtB) : QString());
    nmbYokoYaitT_->SetNumber(d.YkYtT != 0 ? QString::number(d.YkYtT) : QString());
    // StageMembers is used for writing as well, so it gets a copy here and the stored record stays
    // constant.
    ShaftDrawingData copy = d;
    for (int stage = 1; stage <= kMaxStages; ++stage)
        for (int col = 2; col <= 7; ++col) {
            const MemberSpec& m = StageMembers(copy, col)[stage];
            CellMember& cell = cells_[static_cast<std::size_t>(stage)][static_cast<std::size_t>(col)];
            cell.spec = m;
            // A listed member shows its list name. An unlisted one with a height shows its
            // designation with the mark, which keeps the text out of the list, so SetCellColor
            // paints the cell as an error. cell.spec still holds the stored sizes, and CellSpec
            // returns them for as long as the text is untouched.
            const int index = FindListedMember(m, shoring_);
            if (index >= 1)
                cell.text = shoringNames_.value(index - 1);
            else if (m.H > 0)
                cell.text = Designation(m) + kUnlistedMark;
            else
                cell.text.clear();
        }
    // Despite the name, true means the question about fitting piles has been answered and is not
    // put again; AskSheetPileFit returns early on it.
    askAgain_ = d.ChkF;
    // The boxes were written by code above, so the spinners are brought to the same values.
    for (common::SpinPair* p : pairs_)
        p->SyncFromBox();
}

// ---- shape and wall -----------------------------------------------------------------------------------------

void frmInpBuzai::SetUpByShokiData()
{
    const PublishedValues& v = project_.values;
    if (v.WallType == kWallSoldierPile) {
        wallPages_->setCurrentWidget(picOyagui_);
        stbBuzai_->setTabText(0, QStringLiteral("    親   杭    "));
    } else {
        stbBuzai_->setTabText(0, QStringLiteral("　　矢　　板　　"));
        wallPages_->setCurrentWidget(picYaita_);
        // Any shape other than the continuous one is treated as a shaft.
        const bool shaft = v.ShapeType != kShapeContinuous;
        // The continuous type has no corners to choose: the third option is forced and the frame
        // disabled. DrawCornerSketch below must run after this, since it decides by the first
        // option what to draw.
        if (!shaft)
            optCornerType_[2]->setChecked(true);
        QList<QWidget*> corner{optCornerType_[0], optCornerType_[1], optCornerType_[2], cmdAutoSelect_, Frame2_};
        common::SetControlsEnabled(shaft, corner);
    }
    DrawCornerSketch();
    GridInitialize();
}

void frmInpBuzai::DrawCornerSketch()
{
    // The picker hangs on a corner picture that is about to move or disappear.
    HideCornerPicker();
    platform::SketchCanvas& c = *drwYaita_;
    c.Clear();
    const double cw = c.WidthTwips();
    const double ch = c.HeightTwips();
    // With the origin in the middle, the walls lie at plus and minus a and b.
    c.SetOrigin(QPointF(cw / 2, ch / 2));
    const double p = std::ceil(c.TwipsPerPixel());
    const double width = project_.values.ShaftWidth;
    const double length = project_.values.ShaftLength;
    // Without a shaft size the scale below would divide by zero, and without the first option
    // there are no corners to show. The canvas is crossed out instead, and the corner controls are
    // hidden.
    if (width <= 0 || length <= 0 || !optCornerType_[0]->isChecked()) {
        const QColor grey = Bgr(6316128);
        c.Rect({-cw / 2, -ch / 2}, {cw / 2 - p, ch / 2 - p}, grey, QColor(), Qt::NoBrush);
        c.Line({-cw / 2, -ch / 2}, {cw / 2, ch / 2}, grey);
        c.Line({cw / 2, -ch / 2}, {-cw / 2, ch / 2}, grey);
        for (int i = 0; i < 4; ++i) {
            cmdCorner_[static_cast<std::size_t>(i)]->hide();
            imgCorner_[static_cast<std::size_t>(i)]->hide();
        }
        cmdAutoSelect_->setEnabled(false);
        return;
    }
    cmdAutoSelect_->setEnabled(Frame2_->isEnabled());
    // Twips per metre: the width may take 80 percent of the height and the length 60 percent of
    // the width, which leaves room at the sides for buttons and pictures. On 6015 by 2955 twips a
    // shaft 4 m wide and 6 m long gets min(738 * 0.8, 1002 * 0.6) = 590.4, so a is 1180.8 and b
    // 1771.2.
    const double s = std::min(std::floor(ch / width) * 0.8, std::floor(cw / length) * 0.6);
    const double a = width * s / 2;
    const double b = length * s / 2;
    const QColor bar = Bgr(144);
    // Four bars, 6 pixels thick, laid inside the outline, so their outer edges lie on a and b,
    // where PlaceCornerControls expects them.
    c.Rect({-b, -a}, {b, -a + 6 * p}, bar, bar);
    c.Rect({-b, a - 6 * p}, {b, a}, bar, bar);
    c.Rect({-b, -a}, {-b + 6 * p, a}, bar, bar);
    c.Rect({b - 6 * p, -a}, {b, a}, bar, bar);
    PlaceCornerControls();
}

// Needs a positive shaft width and length, which DrawCornerSketch has checked before it calls
// this.
void frmInpBuzai::PlaceCornerControls()
{
    const double tpp = drwYaita_->TwipsPerPixel();
    // The same scale as in DrawCornerSketch; change both together, or the buttons drift away from
    // the drawn corners.
    const double s = std::min(std::floor(drwYaita_->HeightTwips() / project_.values.ShaftWidth) * 0.8,
                              std::floor(drwYaita_->WidthTwips() / project_.values.ShaftLength) * 0.6);
    const int a = static_cast<int>(std::lround(project_.values.ShaftWidth * s / 2 / tpp));
    const int b = static_cast<int>(std::lround(project_.values.ShaftLength * s / 2 / tpp));
    const int cx = drwYaita_->width() / 2;
    const int cy = drwYaita_->height() / 2;
    for (int i = 0; i < 4; ++i) {
        QToolButton* button = cmdCorner_[static_cast<std::size_t>(i)];
        QLabel* picture = imgCorner_[static_cast<std::size_t>(i)];
        const bool left = i == 0 || i == 3;
        const bool upper = i == 0 || i == 1;
        // Buttons stand one pixel outside the side walls and the pictures beyond them. With cx =
        // 200, b = 118, a button 14 wide and a picture 25 wide, the left button starts at 67 and
        // its picture at 42.
        const int bl = left ? cx - b - button->width() - 1 : cx + b + 1;
        const int pl = left ? bl - picture->width() : bl + button->width();
        // At the upper corners the button hangs from the wall's top edge and the picture shares
        // its lower edge, rising above it. At the lower corners the two share their upper edge and
        // the picture reaches below.
        const int bt = upper ? cy - a : cy + a - button->height();
        const int pt = upper ? cy - a - picture->height() + button->height() : bt;
        button->move(bl, bt);
        picture->move(pl, pt);
        // The sketch may have hidden them while another option was chosen.
        button->show();
        picture->show();
        button->raise();
        picture->raise();
    }
}

// Sets the form's own choice and its picture; type 0 means none and clears the picture. It does
// not mark the form as changed, so reading the record can use it and the other callers call
// DataChaned themselves. The function of the same name in the namespace writes to the record.
void frmInpBuzai::SetCornerType(int corner, int type)
{
    cornerTypes_[static_cast<std::size_t>(corner)] = type;
    QLabel* picture = imgCorner_[static_cast<std::size_t>(corner)];
    picture->setPixmap(type > 0 ? CornerPicture(corner, type, picture->width()) : QPixmap());
}

// ---- corner picker ------------------------------------------------------------------------------------------

void frmInpBuzai::cmdCorner_Click(int corner)
{
    ClearErrorTips();
    // Pressing a corner button while the picker is open takes the focus from the picker, which
    // hides it before this click arrives. Visibility alone would then say closed and the picker
    // would open again; the time since closing tells the two cases apart.
    const bool justClosed = pickerClosed_.isValid() && pickerClosed_.elapsed() <= kPickerReopenMs;
    if (!vfaCorner_->isVisible() && !justClosed) {
        ShowCornerPicker(corner);
        return;
    }
    HideCornerPicker();
    cmdCorner_[static_cast<std::size_t>(corner)]->setFocus();
}

void frmInpBuzai::ShowCornerPicker(int corner)
{
    QLabel* picture = imgCorner_[static_cast<std::size_t>(corner)];
    const int side = picture->width();
    vfaCorner_->clear();
    vfaCorner_->setIconSize(QSize(side, side));
    int current = 0;
    // The four types offered depend on the corner. The type in use becomes the current row, or the
    // first row when none is set.
    const auto allowed = GetCornerTypeSet(corner);
    for (int r = 0; r < 4; ++r) {
        auto* item =
            new QListWidgetItem(QIcon(CornerPicture(corner, allowed[static_cast<std::size_t>(r)], side)), QString());
        // The entry carries its type here, and TakeCornerChoice reads it back; the text is empty.
        item->setData(Qt::UserRole, allowed[static_cast<std::size_t>(r)]);
        item->setSizeHint(QSize(side + 4, side + 2));
        vfaCorner_->addItem(item);
        if (allowed[static_cast<std::size_t>(r)] == cornerTypes_[static_cast<std::size_t>(corner)])
            current = r;
    }
    vfaCorner_->setCurrentRow(current);
    // The list must show its four entries without scrolling. With a picture of 25 pixels, an entry
    // is 27 high and the list 108 plus its frame.
    const int w = side + 4 + 2 * vfaCorner_->frameWidth();
    const int h = 4 * (side + 2) + 2 * vfaCorner_->frameWidth();
    vfaCorner_->setFixedSize(w, h);
    const QPoint at = picture->mapTo(vfaCorner_->parentWidget(), QPoint(0, 0));
    const bool upper = corner == 0 || corner == 1;
    // Opens downwards below an upper corner's picture and upwards above a lower one's, so it
    // unfolds towards the middle of the sketch. The lower ones overlap their picture by 4 pixels.
    vfaCorner_->move(at.x(), upper ? at.y() + picture->height() : at.y() - h + 4);
    // Set before the list is shown, since the event filter uses it to store the choice and to
    // return the focus.
    pickerCorner_ = corner;
    pickerReturn_ = nullptr;
    vfaCorner_->show();
    vfaCorner_->setEnabled(true);
    vfaCorner_->raise();
    // While the picker is open, Escape belongs to it and not to the form's Cancel; the picker's
    // FocusOut gives it back.
    SetCancelIsEscape(false);
    vfaCorner_->setFocus();
}

void frmInpBuzai::HideCornerPicker()
{
    if (vfaCorner_->isVisible())
        vfaCorner_->hide();
}

// Stores the current entry for the picker's corner and leaves the picker open. Callers that want
// it closed move the focus afterwards.
void frmInpBuzai::TakeCornerChoice()
{
    QListWidgetItem* item = vfaCorner_->currentItem();
    if (!item || pickerCorner_ < 0)
        return;
    SetCornerType(pickerCorner_, item->data(Qt::UserRole).toInt());
    DataChaned();
}

// ---- automatic corner choice --------------------------------------------------------------------------------

void frmInpBuzai::cmdAutoSelect_Click()
{
    ClearErrorTips();
    // Without the first option the corners are not chosen one by one, so there is nothing to work
    // out.
    if (!optCornerType_[0]->isChecked())
        return;
    const QString title = QStringLiteral("端部自動計算");
    const PublishedValues& v = project_.values;
    if (v.ShaftWidth <= 0 || v.ShaftLength <= 0) {
        Host().Dialogs().MsgBox(QStringLiteral("立坑サイズが入力されていません。"), common::kMsgExclamation, title,
                                this);
        return;
    }
    const int pile = cboYaita_->currentIndex() + 1;
    // The list position counts from 0 and the catalogue from 1, so no selection gives 0 and is
    // refused here. A pile without a width is refused too, before the choice is worked out from
    // it.
    if (pile < 1 || pile > sheetPiles_.Count() || sheetPiles_(pile).w <= 0) {
        Host().Dialogs().MsgBox(QStringLiteral("矢板が選択されていません。"), common::kMsgExclamation, title, this);
        return;
    }
    // Metres become whole millimetres, length before width: 6.4 m goes in as 6400.
    const CornerChoice choice =
        ChooseCornerTypes(platform::CLng(v.ShaftLength * 1000), platform::CLng(v.ShaftWidth * 1000),
                          sheetPiles_(pile).w, sheetPiles_(pile).h);
    // All four corners are replaced, whatever was chosen by hand before.
    for (int corner = 0; corner < 4; ++corner)
        SetCornerType(corner, choice.types[static_cast<std::size_t>(corner)]);
    DataChaned();
}

// ---- member grid --------------------------------------------------------------------------------------------

frmInpBuzai::CellMember& frmInpBuzai::Cell(int row, int col)
{
    // An index out of range is pulled to the nearest entry instead of reaching outside the array.
    // Members live in rows from 1 and columns from 2.
    return cells_[static_cast<std::size_t>(std::clamp(row, 0, kMaxStages))]
                 [static_cast<std::size_t>(std::clamp(col, 0, 7))];
}

// Rebuilds the grid from the record, the published values and the cached cells: size, headers,
// locked and hidden columns, texts, colours, then the selection. Redraw stays off until the end.
void frmInpBuzai::GridInitialize()
{
    platform::FlexGrid& g = *vfaShiho_;
    const ShaftDrawingData& d = project_.records.data;
    const PublishedValues& v = project_.values;
    const bool shaft = v.ShapeType != kShapeContinuous;
    const auto present = GetBeamGroupsPresent(d, v, true);
    // Kept because the rebuild may change the number of rows; the row is cut to the new stage
    // count when it is selected again.
    const int keepCol = std::max(g.Col(), 1);
    const int keepRow = std::max(g.Row(), 1);
    g.setEnabled(true);
    g.SetRedraw(false);
    // The cells are stored for kMaxStages stages, so a larger count is cut here.
    const int stages = std::clamp<int>(v.StageCount, 0, kMaxStages);
    g.SetCols(8);
    g.SetRows(stages + 1);
    const QStringList headers{QStringLiteral("位置(m)"),
                              QStringLiteral("腹起し"),
                              shaft ? QStringLiteral("縦切梁") : QStringLiteral("切梁"),
                              QStringLiteral("横切梁"),
                              QStringLiteral("端  部\n火打"),
                              shaft ? QStringLiteral("縦切梁\n火打") : QStringLiteral("火打"),
                              QStringLiteral("横切梁\n火打")};
    g.SetTextMatrix(0, 0, QStringLiteral("№"));
    for (int col = 1; col <= 7; ++col)
        g.SetTextMatrix(0, col, headers[col - 1]);
    const int dpi = g.logicalDpiX();
    // Every page of the tabs is as wide as the shown one.
    const int gridTwips = platform::PixelsToTwips(stbBuzai_->currentWidget()->width());
    // The continuous type shows four member or level columns: 1, 2, 3 and 6.
    const int n = shaft ? 7 : 4;
    // The columns share what is left after 300 twips for the number column and 60 spare, up to
    // 1200 each. A width of 7500 gives 7140 / 7 = 1020 for a shaft, while the continuous type's
    // 7140 / 4 = 1785 is cut to 1200.
    const int d_ = std::min(1200, static_cast<int>(std::floor((gridTwips - 300 - 60) / double(n))));
    g.verticalHeader()->setFixedWidth(platform::TwipsToPixels(300, dpi));
    for (int col = 1; col <= 7; ++col) {
        // 1 lets a column be edited, -1 locks it. A hidden column is locked as well, so checks
        // that skip negative values pass over it.
        int data = 1;
        bool hidden = false;
        switch (col) {
        case 1: data = -1; break;
        case 3:
            // Struts are counted for a shaft but given by their spacing for the continuous type,
            // so each shape has its own test for having none.
            if ((shaft && d.TateKiriCount < 1) || (!shaft && d.KiriSpn <= 0))
                data = -1;
            break;
        case 4:
            hidden = !shaft;
            if (hidden || d.YokoKiriCount < 1)
                data = -1;
            break;
        case 5:
            hidden = !shaft;
            if (hidden || !present[1])
                data = -1;
            break;
        case 6:
            // This column stays visible for both shapes and has a shorter header for the
            // continuous type.
            if (!present[2])
                data = -1;
            break;
        case 7:
            hidden = !shaft;
            if (hidden || !present[3])
                data = -1;
            break;
        default: break;
        }
        g.SetColData(col, data);
        // The grid's column 0 is the vertical header and its row 0 the horizontal one, so Qt's own
        // indices are one lower. The item calls below subtract one for the same reason.
        g.setColumnHidden(col - 1, hidden);
        g.setColumnWidth(col - 1, hidden ? 0 : platform::TwipsToPixels(std::max(d_, 0), dpi));
    }
    // Body text: the stage levels and the members.
    for (int row = 1; row <= stages; ++row) {
        g.SetTextMatrix(row, 0, QString::number(row));
        // A blank level shows as an empty cell, which keeps it apart from a level of 0.000.
        const BlankOrValue& level = d.DanDepth[row];
        g.SetTextMatrix(row, 1,
                        level.IsBlank() ? QString() : platform::Format(level.Value(), QStringLiteral("0.000 ")));
        // The cache holds all kMaxStages stages, so members of stages cut off by a smaller count
        // return when the count grows again.
        for (int col = 2; col <= 7; ++col)
            g.SetTextMatrix(row, col, Cell(row, col).text);
    }
    // Columns of absent groups are greyed in alternate shades, the header row included.
    const QColor text = palette().color(QPalette::Text);
    for (int col = 1; col <= 7; ++col) {
        const bool grey = col >= 2 && g.ColData(col) == -1 && !g.isColumnHidden(col - 1);
        if (QTableWidgetItem* header = g.horizontalHeaderItem(col - 1)) {
            header->setBackground(grey ? QBrush(Bgr(12636368)) : QBrush());
            header->setForeground(grey ? QBrush(Bgr(11579568)) : QBrush());
        }
        for (int row = 1; row <= stages; ++row) {
            QTableWidgetItem* item = g.item(row - 1, col - 1);
            if (!item)
                continue;
            item->setTextAlignment(col == 1 ? (Qt::AlignRight | Qt::AlignVCenter) : Qt::AlignCenter);
            const bool odd = row % 2 == 1;
            item->setBackground(grey ? Bgr(odd ? 13689056 : 12636368) : QColor(Qt::white));
            item->setForeground(grey ? Bgr(odd ? 12632256 : 11579568) : text);
        }
    }
    g.FixCellSizes(600);
    g.setFixedSize(g.FittedSize());
    g.Select(std::min(keepRow, std::max(stages, 1)), keepCol, std::min(keepRow, std::max(stages, 1)), keepCol);
    g.SetRedraw(true);
    // Must follow the colouring above, which resets the text colour of the editable columns to
    // normal or grey.
    SetCellColor();
    // Without stages there is no row to edit.
    g.setEnabled(stages > 0);
}

// An empty cell passes; an error is a text that the shoring names do not contain. This covers
// members read from the record that carry the mark for unlisted ones.
QString frmInpBuzai::CheckShihoCell(int row, int col) const
{
    const QString text = vfaShiho_->TextMatrix(row, col).trimmed();
    if (text.isEmpty())
        return {};
    return ShoringIndex(text) > 0 ? QString() : kNotInList;
}

void frmInpBuzai::SetCellColor()
{
    platform::FlexGrid& g = *vfaShiho_;
    const QColor normal = palette().color(QPalette::Text);
    for (int col = 1; col < g.Cols(); ++col) {
        // Locked columns keep the grey text that GridInitialize gave them.
        if (g.ColData(col) < 0)
            continue;
        for (int row = 1; row < g.Rows(); ++row)
            if (QTableWidgetItem* item = g.item(row - 1, col - 1)) {
                const QColor c =
                    CheckShihoCell(row, col).isEmpty() ? normal : QColor::fromRgb(common::kGridCellErrorRgb);
                // Cells that already have the right colour are left alone, which spares needless
                // item changes.
                if (item->foreground().color() != c)
                    item->setForeground(c);
            }
    }
}

void frmInpBuzai::CommitCell(int row, int col, const QString& text, bool changed)
{
    if (changed) {
        Host().SetInputClipBordTimer(false);
        CellMember& cell = Cell(row, col);
        // The editor's current entry may not belong to the text that was entered, so it counts
        // only if its name equals that text.
        const int picked = editor_->ListEditor()->currentIndex() + 1;
        cell.text = text;
        if (picked >= 1 && shoringNames_.value(picked - 1) == text)
            common::GetMemberSpec(picked, shoring_, cell.spec, 1);
        else
            cell.spec = CellSpec(row, col);
        vfaShiho_->SetTextMatrix(row, col, text);
        DataChaned();
    }
    // Runs for an unchanged cell too, so leaving a wrong entry as it is reports the error again.
    // The two -1 stand for a single cell.
    CheckAfterCellEdit(row, col, -1, -1);
    SetCellColor();
}

// Checks the cells of a range row by row and stops at the first text not in the list, which it
// selects, colours and reports. A negative end means the range is the one cell, and the ends may
// come in either order.
void frmInpBuzai::CheckAfterCellEdit(int row, int col, int rowSel, int colSel)
{
    platform::FlexGrid& g = *vfaShiho_;
    if (rowSel < 0)
        rowSel = row;
    if (colSel < 0)
        colSel = col;
    const int r1 = std::min(row, rowSel);
    const int r2 = std::max(row, rowSel);
    const int c1 = std::min(col, colSel);
    const int c2 = std::max(col, colSel);
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) {
            // The range may take in headers, cells beyond the grid or locked columns; they are
            // passed over.
            if (r < 1 || r >= g.Rows() || c < 1 || c >= g.Cols() || g.ColData(c) < 0)
                continue;
            if (CheckShihoCell(r, c).isEmpty())
                continue;
            editor_->SetErrorCell(r, c);
            g.Select(r, c, r, c);
            if (QTableWidgetItem* item = g.item(r - 1, c - 1))
                item->setForeground(QColor::fromRgb(common::kGridCellErrorRgb));
            ShowCheckError(g.viewport(), kNotInList, g.visualRect(g.model()->index(r - 1, c - 1)), &g);
            return;
        }
}

void frmInpBuzai::GridAfterAction()
{
    SetCellColor();
    DataChaned();
}

// Gives the member a cell stands for. A text equal to the cached one returns the cached member, so
// the sizes of an unlisted member survive a store. An empty cell gives a default MemberSpec, and
// other texts are looked up in the list.
MemberSpec frmInpBuzai::CellSpec(int row, int col)
{
    const QString text = vfaShiho_->TextMatrix(row, col).trimmed();
    const CellMember& cell = Cell(row, col);
    if (text == cell.text.trimmed())
        return cell.spec;
    MemberSpec spec;
    if (text.isEmpty())
        return spec;
    common::GetMemberSpec(ShoringIndex(text), shoring_, spec, 1);
    return spec;
}

QString frmInpBuzai::ColumnHint(int col) const
{
    const bool shaft = project_.values.ShapeType != kShapeContinuous;
    const int count = shoring_.Count();
    // Entries past 9 go by letters: 12 entries give "1～9, A～C". The cap at 35 keeps the last
    // letter at Z.
    const QString range = count < 10 ? QStringLiteral("1～%1").arg(count)
                                     : QStringLiteral("1～9, A～%1").arg(QChar(u'A' + std::min(count, 35) - 10));
    const QString tail = range + QStringLiteral("の番号でも入力できます。");
    switch (col) {
    case 2: return QStringLiteral("腹起し部材を選択して下さい。") + tail;
    case 3: return (shaft ? QStringLiteral("縦") : QString()) + QStringLiteral("切梁部材を選択して下さい。") + tail;
    case 4: return QStringLiteral("横切梁部材を選択して下さい。") + tail;
    case 5: return QStringLiteral("端部の火打部材を選択して下さい。") + tail;
    case 6:
        return (shaft ? QStringLiteral("縦切梁の") : QString()) + QStringLiteral("火打部材を選択して下さい。") + tail;
    case 7: return QStringLiteral("横切梁の火打部材を選択して下さい。") + tail;
    default: return {};
    }
}

// ---- check and store ----------------------------------------------------------------------------------------

bool frmInpBuzai::CheckBuzaiJouken(int mode)
{
    (void)mode;
    // Taken afresh from the record before UpdateBuzaiData, which clears it when the pile or a
    // corner has changed. The other way round that reset would be lost.
    askAgain_ = project_.records.data.ChkF;
    // The form's values go into this copy, so a failed check leaves the stored record as it was.
    ShaftDrawingData scratch = project_.records.data;
    UpdateBuzaiData(scratch, false);
    ClearErrorTips();
    QString message;
    int row = 0;
    int col = 0;
    const CheckContext context{scratch, project_.values, project_.Environment().ranges, catalogue_};
    const int item = CheckMemberData(context, message, row, col);
    // Item 36 is an error in the member grid, with row and col naming the cell; other nonzero
    // items belong to the wall tab.
    if (item == 36) {
        // The tab comes first, because the page of the other tab is disabled and out of sight.
        stbBuzai_->setCurrentIndex(1);
        platform::FlexGrid& g = *vfaShiho_;
        // The cell is forced into the grid, so that a row or column outside it still selects a
        // valid cell.
        row = std::clamp(row, 1, std::max(g.Rows() - 1, 1));
        col = std::clamp(col, 1, 7);
        g.Select(row, col, row, col);
        if (QTableWidgetItem* cell = g.item(row - 1, col - 1))
            cell->setForeground(QColor::fromRgb(common::kGridCellErrorRgb));
        ShowCheckError(g.viewport(), message, g.visualRect(g.model()->index(row - 1, col - 1)), &g);
        return true;
    }
    if (item != 0) {
        stbBuzai_->setCurrentIndex(0);
        QWidget* control = nullptr;
        // These numbers are the ones CheckMemberData returns and must stay in step with it. For
        // item 29, row carries the corner counted from 1, so row 3 is the button of corner 2.
        switch (item) {
        case 26: control = cboYaita_; break;
        case 27: control = nmbYaitaL_; break;
        case 28: control = optCornerType_[0]; break;
        case 29: control = cmdCorner_[static_cast<std::size_t>(std::clamp(row, 1, 4) - 1)]; break;
        case 30: control = cboOyagui_; break;
        case 31: control = nmbOyaguiL_; break;
        case 32: control = nmbKuiSpan_; break;
        case 33: control = nmbYokoYaitL_; break;
        case 34: control = nmbYokoYaitB_; break;
        case 35: control = nmbYokoYaitT_; break;
        default: control = cboYaita_; break;
        }
        ShowCheckError(control, message);
        return true;
    }
    // The question whether the piles divide the walls arises for a sheet pile shaft alone.
    if (project_.values.WallType == kWallSheetPile && project_.values.ShapeType == kShapeShaft)
        return AskSheetPileFit(scratch);
    return false;
}

// Asks what to do when the piles do not divide the walls. True sends the user back to the form;
// false lets storing go on.
bool frmInpBuzai::AskSheetPileFit(const ShaftDrawingData& scratch)
{
    const SheetPileFit fit = CheckSheetPileFit(scratch, project_.values, catalogue_.sheetPiles);
    // Result 1 means the shaft size does not fit, result 2 the corner types. Other results need no
    // question, and neither does one that was answered before.
    if (askAgain_ || (fit.result != 1 && fit.result != 2))
        return false;
    stbBuzai_->setCurrentIndex(0);
    const PublishedValues& v = project_.values;
    const auto f = [](double x) { return platform::Format(x, QStringLiteral("0.000")); };
    // The second button, No, is the default, so a quick Enter does not change the shaft size.
    if (fit.result == 1) {
        const int answer = Host().Dialogs().MsgBox(
            QStringLiteral("現在の立坑寸法と矢板種類では、矢板が割り切れません。|割り切るためには立坑寸法を ") +
                f(v.ShaftWidth) + QStringLiteral("×") + f(v.ShaftLength) + QStringLiteral(" ⇒ ") + f(fit.fittedWidth) +
                QStringLiteral("×") + f(fit.fittedLength) +
                QStringLiteral("| としなければなりません。 立坑寸法を自動変更してよろしいですか。"),
            common::kMsgYesNoCancel | common::kMsgQuestion | common::kMsgDefaultButton2, Host().ProgramTitle(), this);
        if (answer == common::kMsgCancel)
            return true;
        if (answer == common::kMsgYes) {
            // The fitted size goes into the real record and into the published values together,
            // not into the scratch copy, so later steps read the same size from both. The flag
            // marks the initial data area because these two values belong to it.
            project_.records.data.Haba = fit.fittedWidth;
            project_.records.data.Naga = fit.fittedLength;
            project_.values.ShaftWidth = fit.fittedWidth;
            project_.values.ShaftLength = fit.fittedLength;
            project_.flags[kAreaInitialData] = true;
            // With the size changed, the earlier answer no longer holds, so a later check may ask
            // again.
            project_.records.data.ChkF = false;
            askAgain_ = false;
            // Forms that are open show the old size and are brought up to date; closed ones are
            // left alone.
            if (ProjectInputForm* shoki = OpenProjectForm(kShokiTag))
                shoki->ShowShaftSize(fit.fittedWidth, fit.fittedLength);
            DrawCornerSketch();
            if (ProjectInputForm* deck = OpenProjectForm(kFukkoTag))
                deck->DrawFukkou();
        } else {
            // No keeps the size and remembers the answer, so the question stays away until the
            // pile or a corner type changes.
            project_.records.data.ChkF = true;
            askAgain_ = true;
        }
        return false;
    }
    const int answer =
        Host().Dialogs().MsgBox(QStringLiteral("現在の立坑寸法と端部矢板種類では、矢板が割り切れません。|") +
                                    QStringLiteral("割り切るためには端部矢板の組合せを変更しなければなりません。|") +
                                    QStringLiteral("修正しますか。"),
                                common::kMsgYesNo | common::kMsgQuestion, Host().ProgramTitle(), this);
    // Here Yes means the user will change the corners by hand, so it stops storing. In the
    // question above, Yes applies the change and goes on.
    if (answer == common::kMsgYes)
        return true;
    project_.records.data.ChkF = true;
    askAgain_ = true;
    return false;
}

// Copies the form into a record: a scratch one for the check, or the project's own with apply set.
// Only then are the remembered answer, the cached cells and the other forms touched.
void frmInpBuzai::UpdateBuzaiData(ShaftDrawingData& record, bool apply)
{
    const int cnrTp = cornerGroup_->checkedId() + 1;
    // The comparison has to come before the record is overwritten below; a new pile or corner then
    // clears the remembered answer.
    bool cornersChanged = cnrTp != record.CnrTp;
    for (int corner = 0; corner < 4; ++corner)
        cornersChanged = cornersChanged || pelmarin::CornerType(record, corner) != CornerTypeOf(corner);
    // While the list shows no pile the stored name stays, so that the check names what is stored.
    const QString pile = cboYaita_->currentIndex() >= 0 ? cboYaita_->currentText() : record.YtNm;
    if (pile != record.YtNm || cornersChanged)
        askAgain_ = false;
    record.YtNm = pile;
    // YtL serves both wall types. Each box writes it for its own wall, so a value left in the
    // hidden page's box does not replace it.
    if (project_.values.WallType == kWallSheetPile)
        record.YtL = nmbYaitaL_->IsEmpty() ? 0 : nmbYaitaL_->Value();
    record.CnrTp = static_cast<std::int16_t>(cnrTp);
    for (int corner = 0; corner < 4; ++corner)
        pelmarin::SetCornerType(record, corner, static_cast<std::int16_t>(CornerTypeOf(corner)));
    common::GetMemberSpec(common::FindMemberByName(cboOyagui_->currentText(), soldierPiles_, true), soldierPiles_,
                          record.OY, 1);
    if (project_.values.WallType == kWallSoldierPile)
        record.YtL = nmbOyaguiL_->IsEmpty() ? 0 : nmbOyaguiL_->Value();
    record.OySpn = nmbKuiSpan_->IsEmpty() ? 0 : nmbKuiSpan_->Value();
    const auto mm = [](platform::NumberBox* b) {
        // Rounded and held within 16 bits before the cast, so 40000 is stored as 32767 instead of
        // wrapping to a negative number.
        return static_cast<std::int16_t>(b->IsEmpty() ? 0 : std::clamp(platform::Round(b->Value()), -32768.0, 32767.0));
    };
    record.YkYtL = mm(nmbYokoYaitL_);
    record.YkYtB = mm(nmbYokoYaitB_);
    record.YkYtT = mm(nmbYokoYaitT_);
    MarkEmptyBoxes(record);
    // Stages beyond the grid's rows keep what the record holds.
    const int stages = std::min(vfaShiho_->Rows() - 1, kMaxStages);
    for (int stage = 1; stage <= stages; ++stage)
        for (int col = 2; col <= 7; ++col)
            StageMembers(record, col)[stage] = CellSpec(stage, col);
    // The check needs just the filled record; what follows belongs to a real store.
    if (!apply)
        return;
    record.ChkF = askAgain_;
    for (int stage = 1; stage <= stages; ++stage)
        for (int col = 2; col <= 7; ++col) {
            // The cache takes over what was stored, so that CellSpec finds text and member in
            // agreement from here on.
            CellMember& cell = Cell(stage, col);
            cell.spec = StageMembers(record, col)[stage];
            cell.text = vfaShiho_->TextMatrix(stage, col);
        }
    InputStored();
    if (ProjectInputForm* deck = OpenProjectForm(kFukkoTag))
        deck->DrawFukkou();
}

// ---- tabs, hints and events ---------------------------------------------------------------------------------

void frmInpBuzai::SelectTab(int tab)
{
    stbBuzai_->setCurrentIndex(tab == 1 ? 1 : 0);
}

int frmInpBuzai::CurrentTab() const
{
    return stbBuzai_->currentIndex();
}

QString frmInpBuzai::MenuSuffix() const
{
    return stbBuzai_->currentIndex() == 1 ? QStringLiteral("BuzaiShiho") : QStringLiteral("BuzaiYamadome");
}

int frmInpBuzai::HelpContextID() const
{
    if (stbBuzai_->currentIndex() == 1)
        return 18008;
    return project_.values.WallType == kWallSoldierPile ? 18007 : 18006;
}

void frmInpBuzai::Activated(bool on)
{
    // Grid menus belong to the grid tab and the clipboard timer to the wall tab; both go off when
    // the form is no longer active.
    Host().SetGridEditMenus(on && stbBuzai_->currentIndex() == 1);
    Host().SetInputClipBordTimer(on && stbBuzai_->currentIndex() == 0);
}

void frmInpBuzai::ShowFocusHint()
{
    ShowHintOf(FocusedControl());
}

// Every control has its hint; one without a text clears the bar.
std::optional<QString> frmInpBuzai::FocusHint(const QWidget* control) const
{
    // Can be asked before the grid exists, since the wall pages are built first.
    if (!control || !vfaShiho_)
        return std::nullopt;
    if (control == vfaShiho_ || vfaShiho_->isAncestorOf(control))
        return ColumnHint(vfaShiho_->Col());
    const bool picker = control == vfaCorner_ || control == vfaCorner_->viewport();
    if (picker || control->objectName().startsWith(QLatin1String("cmdCorner("))) {
        // The name's first ten characters are "cmdCorner(", so the one at index 10 is the corner's
        // digit.
        const int corner = picker ? pickerCorner_ : control->objectName().mid(10, 1).toInt();
        if (corner >= 0 && corner <= 3)
            return CornerName(corner) + QStringLiteral("のコーナーを選択して下さい。");
        return QString();
    }
    // The keys are the object names given when the pages were built; renaming a control there
    // loses its hint.
    static const std::pair<const char*, const char*> kHints[] = {
        {"cboYaita", "矢板の種別を選択して下さい。"},
        {"nmbYaitaL", "矢板の根入長をｍ単位で入力して下さい。"},
        {"optCornerType(0)", "端部矢板の種別を選択します。"},
        {"optCornerType(1)", "端部矢板の種別を選択します。"},
        {"optCornerType(2)", "端部矢板の種別を選択します。"},
        {"cboOyagui", "親杭の種別を選択して下さい。"},
        {"nmbOyaguiL", "親杭の根入長をｍ単位で入力して下さい。"},
        {"nmbKuiSpan", "親杭間隔をｍ単位で入力して下さい。"},
        {"nmbYokoYaitL", "横矢板の長さ（Ｌ<親杭間隔）をmm単位で入力して下さい。"},
        {"nmbYokoYaitB", "横矢板の幅をmm単位で入力して下さい。"},
        {"nmbYokoYaitT", "横矢板の厚さをmm単位で入力して下さい。"},
    };
    for (const auto& [name, text] : kHints)
        if (control->objectName() == QLatin1String(name))
            return QString::fromUtf8(text);
    return QString();
}

bool frmInpBuzai::eventFilter(QObject* watched, QEvent* event)
{
    // The wall pages install this filter before the grid is made, so early events go straight to
    // the base class.
    if (!vfaShiho_)
        return ProjectInputForm::eventFilter(watched, event);
    if (watched == vfaCorner_ || watched == vfaCorner_->viewport()) {
        switch (event->type()) {
        case QEvent::FocusIn: pickerReturn_ = nullptr; break;
        case QEvent::FocusOut:
            // Losing the focus is the common way for the picker to close: mouse, Enter and Escape
            // all just move the focus to the corner button. The form gets its Escape key back
            // here, and the timer started here lets cmdCorner_Click recognise the click that
            // closed the picker.
            if (watched == vfaCorner_) {
                HideCornerPicker();
                SetCancelIsEscape(true);
                if (pickerReturn_)
                    pickerReturn_->setFocus();
                pickerClosed_.start();
            }
            break;
        case QEvent::MouseButtonRelease:
            pickerButton_ = static_cast<QMouseEvent*>(event)->button();
            if (pickerButton_ == Qt::LeftButton && pickerCorner_ >= 0) {
                // The entry under the pointer wins; a release beside the entries takes the current
                // one. Moving the focus afterwards closes the picker.
                if (QListWidgetItem* item = vfaCorner_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                    vfaCorner_->setCurrentItem(item);
                TakeCornerChoice();
                cmdCorner_[static_cast<std::size_t>(pickerCorner_)]->setFocus();
                return true;
            }
            break;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool alt = key->modifiers() & Qt::AltModifier;
            const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (event->type() == QEvent::ShortcutOverride) {
                // Accepting the override makes Qt deliver Enter and Escape as key presses to the
                // picker, handled below, instead of using them as shortcuts of the window.
                if (enter || key->key() == Qt::Key_Escape) {
                    event->accept();
                    return true;
                }
                break;
            }
            // Enter stores the current entry first; Escape and Alt with an arrow close without
            // storing.
            if (enter || key->key() == Qt::Key_Escape || (alt && arrow)) {
                if (enter)
                    TakeCornerChoice();
                if (pickerCorner_ >= 0)
                    cmdCorner_[static_cast<std::size_t>(pickerCorner_)]->setFocus();
                return true;
            }
            if (arrow) {
                // Stops at the first and last entry instead of wrapping round.
                const int row = vfaCorner_->currentRow() + (key->key() == Qt::Key_Up ? -1 : 1);
                vfaCorner_->setCurrentRow(std::clamp(row, 0, vfaCorner_->count() - 1));
                // Each arrow step is stored at once and shows in the corner picture, so a later
                // Escape closes the picker but does not bring the former type back.
                TakeCornerChoice();
                return true;
            }
            break;
        }
        default: break;
        }
        return ProjectInputForm::eventFilter(watched, event);
    }
    // A press on the bare frame closes the picker as one on the sketch does, by moving the focus
    // to the corner button.
    if (watched == Frame2_ && event->type() == QEvent::MouseButtonPress && vfaCorner_->isVisible() &&
        pickerCorner_ >= 0 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        cmdCorner_[static_cast<std::size_t>(pickerCorner_)]->setFocus();
    return ProjectInputForm::eventFilter(watched, event);
}

// The grid takes the width of its page, known once the window is laid out.
void frmInpBuzai::showEvent(QShowEvent* event)
{
    ProjectInputForm::showEvent(event);
    GridInitialize();
    DrawCornerSketch();
}

}  // namespace pelmarin
