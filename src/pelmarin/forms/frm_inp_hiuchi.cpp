/*
 * Edits the corner struts of a project in three kinds: at the two ends, at the vertical struts and
 * at the horizontal struts. One tab takes the sizes Sh and Sv with a sketch per kind, the other
 * shows a plan where a click on a beam switches its corner struts on or off. ReadHiuchiData copies
 * the stored record into the controls and the flag arrays, edits redraw from these, and
 * UpdateHiuchiData writes them back, either to the project or to a copy that CheckHiuchiJouken
 * tests. What may be edited or clicked follows from possible_, the check boxes and the sizes,
 * through KindEnabled and KindActive. Kinds count from 1 to 3, while the control arrays and
 * possible_ count from 0 to 2.
 */
#include "pelmarin/forms/frm_inp_hiuchi.h"

#include "common/ui/input_form_host.h"
#include "common/ui/input_helpers.h"
#include "common/ui/spin_pair.h"
#include "pelmarin/app/command_table.h"
#include "pelmarin/data/corner_strut_groups.h"
#include "pelmarin/data/project.h"
#include "pelmarin/forms/form_controls.h"
#include "platform/vb/numbers.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/up_down.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace pelmarin {

namespace {

const QColor kGrey(96, 96, 96);
const QColor kBeam(144, 0, 0);
const QColor kCentre(112, 112, 0);
const QColor kActive(221, 0, 0);
const QColor kInactive(192, 160, 160);
const QColor kCornerStrut(240, 112, 96);
// In the order of the kinds, so entry i belongs to kind i + 1.
const char* const kCaptions[] = {"端部火打", "縦切梁火打", "横切梁火打"};
// The plan of the presence tab (7395 × 4395 twips).
const QSize kPlanSize(493, 293);

}  // namespace

frmInpHiuchi::frmInpHiuchi(common::InputFormHost& host, Project& project) : ProjectInputForm(host, project, kHiuchiTag)
{
    setWindowTitle(QStringLiteral("火打ちデータの入力"));
    BuildControls();
    SetEnterMovesFocus(true);
    ApplyRanges();
    // Each pair copies its range from its number box, so this has to follow ApplyRanges.
    for (common::SpinPair* pair : pairs_)
        pair->SetRangeFromBox();
    for (int i = 0; i < 3; ++i) {
        SetErrorSkipControls(nmbHiuchiH_[i], {cmdOK(), cmdCancel(), chkHiuchi_[i]});
        SetErrorSkipControls(nmbHiuchiV_[i], {cmdOK(), cmdCancel(), chkHiuchi_[i]});
    }
    // The order of these steps matters: the check boxes are filled first, then possible_ is worked
    // out, and SetUpByHiuchiCheckBox needs both to enable the size boxes and draw.
    ReadHiuchiData();
    SetUpByTypeAndHeiHari();
    SetUpByHiuchiCheckBox(-1);
    // Comes after the set-up by type, because SelectTab refuses the plan tab when that set-up has
    // disabled it.
    SelectTab(Host().LastTab(kHiuchiTag));
    FinishLoad();
    // Settled only now that loading has shown and hidden the frames.
    FitToControls();
}

frmInpHiuchi::~frmInpHiuchi() = default;

void frmInpHiuchi::BuildControls()
{
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    stbHiuchi_ = new QTabWidget(body);
    stbHiuchi_->setObjectName(QStringLiteral("stbHiuchi"));
    // Narrowed for the continuous type, the tabs still show both captions whole.
    stbHiuchi_->tabBar()->setUsesScrollButtons(false);
    layout->addWidget(stbHiuchi_);

    auto* sizes = new QWidget;
    auto* sl = new QVBoxLayout(sizes);
    fraKijunichi_ = new QGroupBox(QStringLiteral("火打ち寸法基準位置"), sizes);
    fraKijunichi_->setObjectName(QStringLiteral("fraKijunichi"));
    auto* kl = new QHBoxLayout(fraKijunichi_);
    QButtonGroup* reference =
        NewOptionGroup(fraKijunichi_, QStringLiteral("optKijunIchi"), {"梁部材の中心", "梁部材の内々"}, optKijunIchi_);
    // A starting state only; ReadHiuchiData sets the button again from the stored KjnPt.
    optKijunIchi_[1]->setChecked(true);
    for (QRadioButton* b : optKijunIchi_)
        kl->addWidget(b);
    // One column holds the reference frame and the size frames: a lone size frame (the continuous type)
    // stands centred under the reference frame.
    auto* columns = new QGridLayout;
    columns->addWidget(fraKijunichi_, 0, 0, Qt::AlignLeft);
    // The empty second column takes the spare width, so the first stays as wide as its frames.
    columns->setColumnStretch(1, 1);
    sl->addLayout(columns);
    auto* frames = new QHBoxLayout;
    frames->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        fraHiuchi_[i] = new QGroupBox(sizes);
        fraHiuchi_[i]->setObjectName(QStringLiteral("fraHiuchi(%1)").arg(i));
        auto* fl = new QGridLayout(fraHiuchi_[i]);
        chkHiuchi_[i] = new QCheckBox(QString::fromUtf8(kCaptions[i]), fraHiuchi_[i]);
        chkHiuchi_[i]->setObjectName(QStringLiteral("chkHiuchi(%1)").arg(i));
        fl->addWidget(chkHiuchi_[i], 0, 0, 1, 2);
        drwHiuchi_[i] = new platform::SketchCanvas(fraHiuchi_[i]);
        drwHiuchi_[i]->setObjectName(QStringLiteral("drwHiuchi(%1)").arg(i));
        drwHiuchi_[i]->setFixedSize(149, 161);
        fl->addWidget(drwHiuchi_[i], 1, 0, 1, 2);
        nmbHiuchiH_[i] = NewNumberBox(fraHiuchi_[i], QStringLiteral("nmbHiuchiH(%1)").arg(i));
        updHiuchiH_[i] = NewUpDown(fraHiuchi_[i], QStringLiteral("updHiuchiH(%1)").arg(i));
        nmbHiuchiV_[i] = NewNumberBox(fraHiuchi_[i], QStringLiteral("nmbHiuchiV(%1)").arg(i));
        updHiuchiV_[i] = NewUpDown(fraHiuchi_[i], QStringLiteral("updHiuchiV(%1)").arg(i));
        fl->addWidget(new QLabel(QStringLiteral("Sh")), 2, 0);
        fl->addWidget(BoxRow(nmbHiuchiH_[i], updHiuchiH_[i]), 2, 1);
        fl->addWidget(new QLabel(QStringLiteral("Sv")), 3, 0);
        fl->addWidget(BoxRow(nmbHiuchiV_[i], updHiuchiV_[i]), 3, 1);
        frames->addWidget(fraHiuchi_[i]);
    }
    frames->addStretch(1);
    columns->addLayout(frames, 1, 0);
    stbHiuchi_->addTab(sizes, QStringLiteral("　　火打ちサイズ　　"));

    auto* presence = new QWidget;
    auto* pl = new QVBoxLayout(presence);
    drwHiuchiUmu_ = new platform::SketchCanvas(presence);
    drwHiuchiUmu_->setObjectName(QStringLiteral("drwHiuchiUmu"));
    drwHiuchiUmu_->setCursor(Qt::PointingHandCursor);
    pl->addWidget(drwHiuchiUmu_);
    stbHiuchi_->addTab(presence, QStringLiteral("　　火打ち有無　　"));
    SetBody(body);

    for (int i = 0; i < 3; ++i) {
        for (auto [box, up] : {std::pair{nmbHiuchiH_[i], updHiuchiH_[i]}, std::pair{nmbHiuchiV_[i], updHiuchiV_[i]}}) {
            // A new size redraws all three sketches and not just its own, since they share one
            // scale taken from the largest size. The plan is left alone here; TabChanged draws it
            // when its tab is opened.
            pairs_.push_back(new common::SpinPair(*this, box, up, 10, 1, [this] {
                DataChaned();
                DrawHiuchiKinds(0);
            }));
            box->installEventFilter(this);
        }
        // Listens to clicked, which Qt emits for the user's clicks but not for setChecked, so
        // filling the box in ReadHiuchiData does not mark the data as changed.
        connect(chkHiuchi_[i], &QCheckBox::clicked, this, [this, i] {
            if (!Loaded())
                return;
            ClearErrorTips();
            SetUpByHiuchiCheckBox(i);
            DataChaned();
        });
    }
    OnOptionEdit(reference, {}, [this] { DrawHiuchiKinds(0); });
    // Connected once both pages are in, because adding the first page already makes it current and
    // emits this signal.
    connect(stbHiuchi_, &QTabWidget::currentChanged, this, &frmInpHiuchi::TabChanged);
    connect(drwHiuchiUmu_, &platform::SketchCanvas::Pressed, this, [this](QPointF at, Qt::MouseButton button) {
        if (button != Qt::LeftButton)
            return;
        // The first area that contains the point wins. DrawHiuchiUmu records the ends and vertical
        // struts before the horizontal ones, so a click where two struts cross goes to the
        // vertical strut, though the horizontal one is painted over it.
        for (const auto& [index, area] : clickAreas_)
            if (area.contains(at)) {
                // The click redraws the plan, which clears and refills clickAreas_, so the loop
                // must be left right after it and not take another step.
                imgHiuchi_Click(index);
                return;
            }
    });
    for (platform::SketchCanvas* sketch : drwHiuchi_)
        RaiseOnClick(sketch);
    RaiseOnClick(drwHiuchiUmu_);
    drwHiuchiUmu_->installEventFilter(this);
    // The scale of the plan and its click areas come from the canvas size, so both are rebuilt
    // when it changes.
    RedrawOnResize(drwHiuchiUmu_, [this] { DrawHiuchiUmu(); });
}

// ---- tabs and hints -------------------------------------------------------------------------------------------

void frmInpHiuchi::SelectTab(int tab)
{
    // A remembered plan tab can be disabled by now, as it is for the continuous type; the form
    // then opens on the sizes.
    if (tab == 1 && !stbHiuchi_->isTabEnabled(1))
        tab = 0;
    stbHiuchi_->setCurrentIndex(tab == 1 ? 1 : 0);
}

int frmInpHiuchi::CurrentTab() const
{
    return stbHiuchi_->currentIndex() == 1 ? 1 : 0;
}

QString frmInpHiuchi::MenuSuffix() const
{
    return CurrentTab() == 1 ? QStringLiteral("HiuchiUmu") : QStringLiteral("HiuchiSize");
}

void frmInpHiuchi::TabChanged(int tab)
{
    const bool presence = tab == 1;
    Host().SetInputClipBordTimer(!presence);
    // Sizes and check boxes may have changed on the other tab, and they decide which beams are
    // active and how large the corner struts appear, so the plan is drawn anew on entry.
    if (presence)
        DrawHiuchiUmu();
    fraKijunichi_->setEnabled(!presence);
    if (Loaded())
        Host().InputToolbarButtonUpDown(Tag(), true, MenuSuffix());
    ShowFocusHint();
}

void frmInpHiuchi::ShowFocusHint()
{
    if (Loaded())
        Host().SetStatusText(HintOf(FocusedControl()));
}

// On the plan tab the answer is the same whatever control is given, even null. On the size tab a
// control other than a size box gives an empty text, which ShowFocusHint passes on to the status
// bar.
QString frmInpHiuchi::HintOf(const QWidget* control) const
{
    if (CurrentTab() == 1)
        return QStringLiteral("火打ち設置の対象となる梁をマウスでクリックして下さい。設置と解除が交互に行われます。");
    if (std::find(std::begin(nmbHiuchiH_), std::end(nmbHiuchiH_), control) != std::end(nmbHiuchiH_))
        return QStringLiteral("上図における縦方向の梁との横方向の距離をｍ単位で入力して下さい。");
    if (std::find(std::begin(nmbHiuchiV_), std::end(nmbHiuchiV_), control) != std::end(nmbHiuchiV_))
        return QStringLiteral("上図における横方向の梁との縦方向の距離をｍ単位で入力して下さい。");
    return QString();
}

// The number boxes have their hints; the tab of beam clicks has one for all.
std::optional<QString> frmInpHiuchi::FocusHint(const QWidget* control) const
{
    if (!Loaded() || !qobject_cast<const platform::NumberBox*>(control))
        return std::nullopt;
    return HintOf(control);
}

bool frmInpHiuchi::eventFilter(QObject* watched, QEvent* event)
{
    // The second press of a double click is no further click on the beam: it would undo the first.
    if (watched == drwHiuchiUmu_ && event->type() == QEvent::MouseButtonDblClick)
        return true;
    return ProjectInputForm::eventFilter(watched, event);
}

// ---- set-up, read, store, check -------------------------------------------------------------------------------

void frmInpHiuchi::SetUpByTypeAndHeiHari()
{
    // The result is indexed by kind, with 1 for the first, hence the i + 1 below.
    const auto groups = GetBeamGroupsPresent(project_.records.data, project_.values, false);
    for (int i = 0; i < 3; ++i) {
        possible_[i] = groups[i + 1];
        chkHiuchi_[i]->setEnabled(possible_[i]);
        fraHiuchi_[i]->setEnabled(possible_[i]);
    }
    const bool continuous = project_.values.ShapeType == kShapeContinuous;
    fraHiuchi_[0]->setVisible(!continuous);
    fraHiuchi_[2]->setVisible(!continuous);
    chkHiuchi_[1]->setText(continuous ? QStringLiteral("火打サイズ") : QStringLiteral("縦切梁火打"));
    // The plan tab is left before it is disabled, and the continuous type then keeps just the
    // middle frame, under a caption that names no strut direction.
    if (continuous && CurrentTab() == 1)
        stbHiuchi_->setCurrentIndex(0);
    stbHiuchi_->setTabEnabled(1, !continuous);
    // The disabled plan of the continuous type does not hold the tabs at the width of three frames.
    drwHiuchiUmu_->setMinimumSize(continuous ? QSize(0, 0) : kPlanSize);
    FitToControls();
}

void frmInpHiuchi::FitToControls()
{
    // The window takes the size of its controls again, narrower as well as wider: the frames just hidden
    // leave the tabs' layouts first, and the layouts up to the form learn at once that the tabs want another
    // size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Each level from the tabs up to the form is told separately, because a size hint cached on
    // the way would keep the old width.
    for (QWidget* w = stbHiuchi_; w && w != this; w = w->parentWidget())
        w->updateGeometry();
    // An earlier minimum would stop adjustSize from making the form narrower.
    setMinimumSize(0, 0);
    adjustSize();
    if (QWidget* window = parentWidget())
        window->adjustSize();
}

// Takes a check box index from 0 to 2, or a negative one for all three. One sketch is enough after
// a click, since the common scale counts the sizes of a possible kind whether it is ticked or not.
void frmInpHiuchi::SetUpByHiuchiCheckBox(int index)
{
    for (int i = 0; i < 3; ++i) {
        if (index >= 0 && i != index)
            continue;
        const bool on = KindEnabled(i + 1);
        common::SetControlsEnabled(on, {nmbHiuchiH_[i], updHiuchiH_[i], nmbHiuchiV_[i], updHiuchiV_[i]});
        drwHiuchi_[i]->setEnabled(on);
        DrawHiuchiKinds(i + 1);
    }
    // The plan and its clicks work with these clamped counts and not with the record's own, so a
    // changed number of struts reaches them through this method. The clamp keeps the counts within
    // the span and flag arrays and turns a negative count into none.
    nv_ = std::clamp<int>(project_.records.data.TateKiriCount, 0, kMaxStages);
    nh_ = std::clamp<int>(project_.records.data.YokoKiriCount, 0, kMaxStages);
    DrawHiuchiUmu();
}

bool frmInpHiuchi::KindEnabled(int kind) const
{
    // A tick alone is not enough: it can stay set for a kind whose beams are absent, and such a
    // kind counts as off.
    return chkHiuchi_[kind - 1]->isChecked() && possible_[kind - 1];
}

bool frmInpHiuchi::KindActive(int kind) const
{
    // Stricter than KindEnabled: with Sh 1.5 and Sv 0 a ticked kind can still be edited, but its
    // beams in the plan stay inactive and take no clicks.
    return KindEnabled(kind) && nmbHiuchiH_[kind - 1]->Value() != 0 && nmbHiuchiV_[kind - 1]->Value() != 0;
}

void frmInpHiuchi::ReadHiuchiData()
{
    const ShaftDrawingData& d = project_.records.data;
    // Any stored value other than 2 selects the first button, so an unset 0 reads as 1 and is
    // stored as 1 later.
    optKijunIchi_[d.KjnPt == 2 ? 1 : 0]->setChecked(true);
    for (int k = 1; k <= 3; ++k) {
        chkHiuchi_[k - 1]->setChecked(d.Hiuchi[k].Umu);
        // A size of zero is shown as an empty box rather than as 0.
        const auto show = [](platform::NumberBox* box, double v) {
            if (v == 0)
                box->SetNumber(QString());
            else
                box->SetNumber(v);
        };
        show(nmbHiuchiH_[k - 1], d.Hiuchi[k].Szh);
        show(nmbHiuchiV_[k - 1], d.Hiuchi[k].SzV);
    }
    // Slot 0 is the left end, 1 to 8 are the vertical struts and 9 is the right end, in the record
    // as here.
    for (int i = 0; i <= 9; ++i)
        tateUmu_[static_cast<size_t>(i)] = d.TateUmu[i];
    // The form counts horizontal struts from 1 and the record from 0, so strut 1 here is
    // YokoUmu[0] there. UpdateHiuchiData shifts back the same way.
    for (int i = 1; i <= 8; ++i)
        yokoUmu_[static_cast<size_t>(i)] = d.YokoUmu[i - 1];
    // Done after all boxes are filled, or the pairs would take over the former contents.
    for (common::SpinPair* pair : pairs_)
        pair->SyncFromBox();
}

bool frmInpHiuchi::StoreInput()
{
    UpdateHiuchiData(project_.records.data, true);
    return true;
}

// With apply false just the given record is filled, which lets the check work on a copy. With
// apply true an open members form also rebuilds its grid.
void frmInpHiuchi::UpdateHiuchiData(ShaftDrawingData& record, bool apply)
{
    record.KjnPt = static_cast<std::int16_t>(optKijunIchi_[1]->isChecked() ? 2 : 1);
    for (int k = 1; k <= 3; ++k) {
        // The tick is stored as it stands, without regard to possible_, so it survives while the
        // beams of its kind are absent.
        record.Hiuchi[k].Umu = chkHiuchi_[k - 1]->isChecked();
        record.Hiuchi[k].Szh = nmbHiuchiH_[k - 1]->Value();
        record.Hiuchi[k].SzV = nmbHiuchiV_[k - 1]->Value();
    }
    MarkEmptyBoxes(record);
    for (int i = 0; i <= 9; ++i)
        record.TateUmu[i] = tateUmu_[static_cast<size_t>(i)];
    for (int i = 1; i <= 8; ++i)
        record.YokoUmu[i - 1] = yokoUmu_[static_cast<size_t>(i)];
    if (!apply)
        return;
    if (ProjectInputForm* members = OpenProjectForm(kBuzaiTag))
        members->GridInitialize();
}

// Returns true when an error was found and shown, false when the data passes. The input goes into
// a copy of the record, so a failed check leaves the project as it was.
bool frmInpHiuchi::CheckHiuchiJouken(int mode)
{
    (void)mode;
    // The strut counts and spacings the check reads are the stored ones.
    ShaftDrawingData record = project_.records.data;
    UpdateHiuchiData(record, false);
    ClearErrorTips();
    QString message;
    const int item = CheckCornerStrutData(Checks(record), message, true);
    if (item == 0)
        return false;
    QWidget* control = optKijunIchi_[0];
    // Item numbers come in one pair per kind: 18 and 19, 21 and 22, 24 and 25, with Sh before Sv.
    // Another item is reported at the first reference button.
    switch (item) {
    case 18: control = nmbHiuchiH_[0]; break;
    case 19: control = nmbHiuchiV_[0]; break;
    case 21: control = nmbHiuchiH_[1]; break;
    case 22: control = nmbHiuchiV_[1]; break;
    case 24: control = nmbHiuchiH_[2]; break;
    case 25: control = nmbHiuchiV_[2]; break;
    default: break;
    }
    // The size boxes lie on the first tab, which has to be in front before the error is shown at
    // one of them.
    if (control != optKijunIchi_[0])
        SelectTab(0);
    ShowCheckError(control, message);
    return true;
}

// ---- detail sketches ------------------------------------------------------------------------------------------

void frmInpHiuchi::DrawHiuchiKinds(int kind)
{
    // The largest size of the possible kinds becomes 70 pixels in every sketch, so the kinds can
    // be compared by eye. With 1.5 and 3.0 entered, they are drawn 35 and 70 long.
    double largest = 0;
    for (int k = 1; k <= 3; ++k)
        if (possible_[k - 1])
            largest = std::max({largest, nmbHiuchiH_[k - 1]->Value(), nmbHiuchiV_[k - 1]->Value()});
    // Keeps the divisor in DrawHiuchiKind above zero when no size is entered.
    if (largest <= 0)
        largest = 0.2;
    for (int k = 1; k <= 3; ++k)
        if (kind == 0 || kind == k)
            DrawHiuchiKind(k, largest);
}

void frmInpHiuchi::DrawHiuchiKind(int kind, double m)
{
    platform::SketchCanvas& c = *drwHiuchi_[kind - 1];
    c.Clear();
    // The corner of the beams lies 400 twips from the top-left corner.
    c.SetOrigin(QPointF(400, 400));
    const double px = std::ceil(c.TwipsPerPixel());
    const double Sh = nmbHiuchiH_[kind - 1]->Value();
    const double Sv = nmbHiuchiV_[kind - 1]->Value();
    // A kind without a usable size gets a crossed box. Returning here also keeps zero out of the
    // angle and the divisions below.
    if (Sh <= 0 || Sv <= 0 || !KindEnabled(kind)) {
        const QPointF a(0, 0);
        // The origin is already 400 twips in, so taking off 800 leaves the same margin on the far
        // side.
        const QPointF b(c.WidthTwips() - 800, c.HeightTwips() - 800);
        c.Rect(a, b, kGrey, QColor(), Qt::NoBrush);
        c.Line(a, b, kGrey);
        c.Line(QPointF(a.x(), b.y()), QPointF(b.x(), a.y()), kGrey);
        return;
    }
    const auto P = [px](double x, double y) { return QPointF(x * px, y * px); };
    // Shifts the beam ends so that the strut butts against a wale that runs past it. For kind 2
    // the horizontal beam starts at -26, left of the strut; for kind 3 it starts at 6, the face of
    // the vertical beam, which itself starts at -14. For kind 1 both meet in the corner.
    const double dx = kind == 2 ? 20 : kind == 3 ? -12 : 0;
    const double dy = kind == 3 ? 20 : 0;
    // The floor of 0.2 keeps a small size visible: 0.5 against a largest of 5 would give 7 pixels
    // and is drawn as 14.
    const double sh = std::max(std::abs(Sh / m), 0.2) * 70;
    const double sv = std::max(std::abs(Sv / m), 0.2) * 70;
    const auto none = QColor();

    // Horizontal beam: a strut for kind 3, a wale otherwise.
    c.Rect(P(-6 - dx, -6), P(106, 6), kBeam, none, Qt::NoBrush);
    if (kind == 3) {
        c.Line(P(-6 - dx, -1), P(106, -1), kBeam, 1, Qt::DotLine);
        c.Line(P(-6 - dx, 1), P(106, 1), kBeam, 1, Qt::DotLine);
    } else {
        c.Rect(P(-6 - dx, -4), P(106, 4), kBeam, none, Qt::NoBrush);
    }
    // The centre line starts at -26 for kind 2, with the beam, and at the corner point 0 for the
    // other kinds.
    const double e = dx > 0 ? dx + 6 : dx < 0 ? dx + 12 : 0;
    c.Line(P(-e, 0), P(106, 0), kCentre, 1, Qt::DashDotLine);
    // Vertical beam: a strut for kind 2, a wale otherwise.
    c.Rect(P(-6, 6 - dy), P(6, 106), kBeam, none, Qt::NoBrush);
    if (kind == 2) {
        c.Line(P(-1, 6 - dy), P(-1, 106), kBeam, 1, Qt::DotLine);
        c.Line(P(1, 6 - dy), P(1, 106), kBeam, 1, Qt::DotLine);
    } else {
        c.Rect(P(-4, 6 - dy), P(4, 106), kBeam, none, Qt::NoBrush);
    }
    c.Line(P(0, dy == 0 ? 0 : -(dy - 6)), P(0, 106), kCentre, 1, Qt::DashDotLine);

    // The corner strut, its centre line first.
    c.Line(P(sh, 0), P(0, sv), kCentre, 1, Qt::DashDotLine);
    // The angle between the corner strut and the vertical beam. The edges run 6 pixels either side
    // of the centre line and are cut at the beam faces, x = 6 and y = 6. For sh = sv = 70 the
    // centre line meets the face x = 6 at y = 64 and the edges meet it at about 55.5 and 72.5.
    const double th = std::atan(sh / sv);
    const double cot = 1 / std::tan(th);
    c.Line(P(6, sv - (cot + 1 / std::sin(th)) * 6), P(sh - (std::tan(th) + 1 / std::cos(th)) * 6, 6), kBeam);
    c.Line(P(6, sv + (1 / std::sin(th) - cot) * 6), P(sh + (1 / std::cos(th) - std::tan(th)) * 6, 6), kBeam);
    for (double sign : {1.0, -1.0})
        c.Line(P(6, sv - cot * 6 - sign / std::sin(th)), P(sh - std::tan(th) * 6 - sign / std::cos(th), 6), kBeam, 1,
               Qt::DotLine);

    // Dimensions from the reference points.
    const bool inner = optKijunIchi_[1]->isChecked();
    // Measured inside, a dimension runs from the beam face to where the centre line meets the
    // other face; for sh = sv = 70 that is 6 to 64. Measured by centres it runs from 0 to 70.
    const double hFrom = inner ? 6 : 0;
    const double hTo = std::max(0.0, inner ? sh - std::tan(th) * 6 : sh);
    const double vFrom = inner ? 6 : 0;
    const double vTo = std::max(0.0, inner ? sv - cot * 6 : sv);
    const QColor back = c.palette().color(QPalette::Window);
    const double text = 140;
    c.Line(P(hTo, vFrom + 8), P(hTo, 102), kGrey);
    c.Line(P(hFrom, 100), P(hTo, 100), kGrey);
    c.Line(P(vFrom + 8, vTo), P(102, vTo), kGrey);
    c.Line(P(100, vFrom), P(100, vTo), kGrey);
    for (QPointF dot : {P(hFrom, 100), P(hTo, 100), P(100, vFrom), P(100, vTo)})
        c.Arc(dot, 2.4 * px, 0, 360, Qt::black);
    c.Text(P((hFrom + hTo) / 2, 100), QStringLiteral("Sh"), Qt::black, text, 0, back);
    c.Text(P(100, (vFrom + vTo) / 2), QStringLiteral("Sv"), Qt::black, text, 90, back);
}

// ---- presence plan --------------------------------------------------------------------------------------------

void frmInpHiuchi::HiuchiDrawOne(const std::array<QPointF, 4>& points)
{
    // The four points must follow the outline in turn, or the filled shape would cross itself.
    QVector<QPointF> corners;
    for (const QPointF& p : points)
        corners << QPointF(std::round(p.x()), std::round(p.y()));
    drwHiuchiUmu_->Polygon(corners, kCornerStrut, kCornerStrut);
}

void frmInpHiuchi::DrawHiuchiUmu()
{
    // Emptied before the early return below, so a plan without shaft dimensions has nothing to
    // click.
    clickAreas_.clear();
    platform::SketchCanvas& c = *drwHiuchiUmu_;
    const double cw = c.WidthTwips();
    const double ch = c.HeightTwips();
    c.Clear();
    c.SetOrigin(QPointF(cw / 2, ch / 2));
    const double px = std::ceil(c.TwipsPerPixel());
    const double b = 6 * px;
    const PublishedValues& v = project_.values;
    if (v.ShaftWidth <= 0 || v.ShaftLength <= 0) {
        const QPointF a(-cw / 2, -ch / 2);
        const QPointF z(cw / 2, ch / 2);
        c.Rect(a, z, kGrey, QColor(), Qt::NoBrush);
        c.Line(a, z, kGrey);
        c.Line(QPointF(a.x(), z.y()), QPointF(z.x(), a.y()), kGrey);
        return;
    }
    const ShaftDrawingData& d = project_.records.data;
    // Twips per unit of length, the smaller of both directions so that the whole shaft fits, with
    // a tenth left as margin. A shaft 20 long and 10 wide on 7395 by 4395 twips gives 332.1 by
    // length and 395.1 by width, so 332.1 is used.
    const double s = std::min(std::floor(ch / v.ShaftWidth) * 0.9, std::floor(cw / v.ShaftLength) * 0.9);
    const double Lw = v.ShaftLength * s;
    const double Ww = v.ShaftWidth * s;
    const double x0 = -Lw / 2;
    const double y0 = -Ww / 2;
    std::vector<double> xs;  // the beams along the length: left end, vertical struts, right end
    xs.push_back(x0 + b / 2);
    double sum = 0;
    // The spacings add up from the left end: 3 and 4 put the struts at 3 and 7. As the left end
    // takes xs[0], strut i is at xs[i].
    for (int i = 1; i <= nv_; ++i) {
        sum += d.TateSpan[i].Value();
        xs.push_back(x0 + s * sum);
    }
    xs.push_back(x0 + Lw - b / 2);
    // Holds no end beams, unlike xs, so horizontal strut i is at ys[i - 1].
    std::vector<double> ys;
    sum = 0;
    for (int i = 1; i <= nh_; ++i) {
        sum += d.YokoSpan[i].Value();
        ys.push_back(y0 + s * sum);
    }
    const bool active[4] = {false, KindActive(1), KindActive(2), KindActive(3)};
    // Draws a beam and, if its kind is active, records its area under the number that
    // imgHiuchi_Click decodes: 0 for the left end, 1 to nv_ for the vertical struts, nv_ + 1 for
    // the right end, then the horizontal struts. With three vertical and two horizontal struts
    // these are 0, 1 to 3, 4, and 5 to 6.
    const auto band = [&](QPointF a, QPointF z, const QColor& colour, int area, bool clickable) {
        c.Rect(a, z, colour, colour);
        if (clickable)
            clickAreas_.push_back({area, QRectF(a, z).normalized()});
    };
    band(QPointF(x0, y0 - b / 2), QPointF(-x0, y0 + b / 2), kBeam, -1, false);
    band(QPointF(x0, -y0 - b / 2), QPointF(-x0, -y0 + b / 2), kBeam, -1, false);
    const QColor ends = active[1] ? kActive : kInactive;
    band(QPointF(x0, y0 + b / 2), QPointF(x0 + b, -y0 - b / 2), ends, 0, active[1]);
    band(QPointF(-x0 - b, y0 + b / 2), QPointF(-x0, -y0 - b / 2), ends, nv_ + 1, active[1]);
    for (int i = 1; i <= nv_; ++i)
        band(QPointF(xs[static_cast<size_t>(i)] - b / 2, y0 + b / 2),
             QPointF(xs[static_cast<size_t>(i)] + b / 2, -y0 - b / 2), active[2] ? kActive : kInactive, i, active[2]);
    for (int i = 1; i <= nh_; ++i)
        band(QPointF(x0 + b, ys[static_cast<size_t>(i - 1)] - b / 2),
             QPointF(-x0 - b, ys[static_cast<size_t>(i - 1)] + b / 2), active[3] ? kActive : kInactive, nv_ + 1 + i,
             active[3]);

    // Corner struts at the ends and the vertical struts, against both long wales.
    for (int j = 0; j <= nv_ + 1; ++j) {
        // The right end keeps its flag in slot 9 whatever the number of struts, so adding a strut
        // does not move it.
        const int flag = j == nv_ + 1 ? 9 : j;
        const int kind = (j == 0 || j == nv_ + 1) ? 1 : 2;
        if (!tateUmu_[static_cast<size_t>(flag)] || !active[kind])
            continue;
        const double a = std::round(nmbHiuchiH_[kind - 1]->Value() * s);
        const double cc = std::round(nmbHiuchiV_[kind - 1]->Value() * s);
        // The angle is taken from the vertical beam, so a corner strut of breadth b covers b / cos
        // on the long wale and b / sin on the vertical beam. For a to cc as 3 to 4 that is 1.25 b
        // and about 1.67 b.
        const double th = std::atan(a / cc);
        const double d1 = b / std::cos(th);
        const double d2 = b / std::sin(th);
        const double x = xs[static_cast<size_t>(j)];
        for (const auto& [yw, dir] : {std::pair{y0, 1.0}, std::pair{-y0, -1.0}})
            for (double side : {-1.0, 1.0}) {
                // An end beam has the shaft on one side only, so it gets two corner struts where a
                // vertical strut gets four.
                if ((j == 0 && side < 0) || (j == nv_ + 1 && side > 0))
                    continue;
                HiuchiDrawOne({QPointF(x + side * (a - d1 / 2), yw + dir * b / 2),
                               QPointF(x + side * (a + d1 / 2), yw + dir * b / 2),
                               QPointF(x + side * b / 2, yw + dir * (cc + d2 / 2)),
                               QPointF(x + side * b / 2, yw + dir * (cc - d2 / 2))});
            }
    }
    // Corner struts of the horizontal struts, against both end wales.
    if (active[3])
        for (int i = 1; i <= nh_; ++i) {
            if (!yokoUmu_[static_cast<size_t>(i)])
                continue;
            const double a = nmbHiuchiH_[2]->Value() * s;
            const double cc = nmbHiuchiV_[2]->Value() * s;
            // Here the angle is taken from the horizontal strut, so sine and cosine change places:
            // d2 is the cut along the end wale, d1 the cut along the strut.
            const double th = std::atan(cc / a);
            const double d2 = b / std::cos(th);
            const double d1 = b / std::sin(th);
            const double y = ys[static_cast<size_t>(i - 1)];
            // The end wales are drawn wholly inside the shaft length, so their inner face is a
            // full b from the edge; the long wales above are centred on their edge and need b / 2.
            for (const auto& [xw, dir] : {std::pair{x0, 1.0}, std::pair{-x0, -1.0}})
                for (double side : {-1.0, 1.0})
                    HiuchiDrawOne({QPointF(xw + dir * b, y + side * (cc + d2 / 2)),
                                   QPointF(xw + dir * b, y + side * (cc - d2 / 2)),
                                   QPointF(xw + dir * (a - d1 / 2), y + side * b / 2),
                                   QPointF(xw + dir * (a + d1 / 2), y + side * b / 2)});
        }
}

// Turns the area number from DrawHiuchiUmu back into a flag and flips it. With nv_ = 3, area 4
// flips the right end in slot 9 and area 6 flips horizontal strut 2. A number outside the ranges
// returns without marking the data as changed.
void frmInpHiuchi::imgHiuchi_Click(int index)
{
    if (index < 0)
        return;
    if (index <= nv_)
        tateUmu_[static_cast<size_t>(index)] = !tateUmu_[static_cast<size_t>(index)];
    else if (index == nv_ + 1)
        tateUmu_[9] = !tateUmu_[9];
    else if (const int strut = index - nv_ - 1; strut >= 1 && strut <= kMaxStages)
        yokoUmu_[static_cast<size_t>(strut)] = !yokoUmu_[static_cast<size_t>(strut)];
    else
        return;
    DataChaned();
    DrawHiuchiUmu();
}

}  // namespace pelmarin
