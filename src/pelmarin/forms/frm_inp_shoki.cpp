/*
 * Runs the entry form for a shaft's initial data, from the stored record to the boxes and back,
 * and draws a plan and a section from what the boxes hold. The constructor builds the controls,
 * fills them from the project record, ends the loading state and then draws both sketches. After
 * that an edit marks the data as changed and requests a redraw through one of two throttles, so
 * sketches show unsaved input. Checking copies the boxes into a scratch record, while storing
 * copies them into the project record, publishes the values and refreshes the dependent forms that
 * are open. The order in storing matters, because changes are detected against the previously
 * published values.
 */
#include "pelmarin/forms/frm_inp_shoki.h"

#include "common/ui/form_controls.h"
#include "common/ui/input_form_host.h"
#include "common/ui/redraw_throttle.h"
#include "common/ui/shaft_section_sketch.h"
#include "common/ui/spin_pair.h"
#include "pelmarin/app/command_table.h"
#include "pelmarin/data/project.h"
#include "pelmarin/data/validators.h"
#include "pelmarin/forms/form_controls.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/up_down.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pelmarin {

namespace {

const QColor kDarkRed(144, 0, 0);
constexpr int kRedrawIntervalMs = 500;

}  // namespace

frmInpShoki::frmInpShoki(common::InputFormHost& host, Project& project) : ProjectInputForm(host, project, kShokiTag)
{
    setWindowTitle(QStringLiteral("初期データの入力"));
    BuildControls();
    SetEnterMovesFocus(true);
    ApplyRanges();
    for (platform::NumberBox* box : {section_.nmbKisoCon, section_.nmbKisoIshi})
        box->SetMinErrorMessage(QStringLiteral("データが許容値未満です。|ｖ ≧ 0.001|使用しない場合は空白とします。"));
    // The spin pairs take their range from the number boxes, so this has to come after
    // ApplyRanges.
    for (common::SpinPair* pair : pairs_)
        pair->SetRangeFromBox();
    for (platform::NumberBox* box : {nmbKussakuHaba_, nmbKussakuCho_, section_.nmbDepth, section_.nmbKisoCon,
                                     section_.nmbKisoIshi, section_.nmbTopSpace, section_.nmbGLHeight})
        SetErrorSkipControls(box, {cmdOK()});
    ReadShokiData();
    FinishLoad();
    // The change handlers do nothing while the form loads, so filling the boxes has drawn nothing
    // yet; without this call both sketches would stay blank until an edit or a resize.
    DrawSketchesNow();
}

// Creates the widgets first and connects the handlers last, because the handlers use the boxes,
// option groups and throttles made on the way.
void frmInpShoki::BuildControls()
{
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);

    QHBoxLayout* titleRow = common::NewTitleRow(body, txtTitle_);
    layout->addLayout(titleRow);

    auto* columns = new QHBoxLayout;
    layout->addLayout(columns, 1);

    // 平面条件
    auto* plan = new QGroupBox(QStringLiteral("平面条件"), body);
    plan->setObjectName(QStringLiteral("fraHeimen"));
    auto* pl = new QGridLayout(plan);
    auto* shapeFrame = new QGroupBox(QStringLiteral("形状"), plan);
    auto* shapeRow = new QHBoxLayout(shapeFrame);
    // The order of the captions gives the index its meaning: 0 is the shaft, 1 the continuous
    // type. Reading, storing, hints and drawing all test by index, so the captions can't be
    // swapped alone.
    QButtonGroup* shapes =
        NewOptionGroup(shapeFrame, QStringLiteral("optKasetsuType"), {"立坑ﾀｲﾌﾟ", "連続ﾀｲﾌﾟ"}, optKasetsuType_);
    for (QRadioButton* b : optKasetsuType_)
        shapeRow->addWidget(b);
    auto* wallFrame = new QGroupBox(QStringLiteral("矢板"), plan);
    auto* wallRow = new QHBoxLayout(wallFrame);
    // Index 1 is the soldier pile wall; ReadShokiData, UpdateShokiData and DrawPlanWall rely on
    // that position.
    QButtonGroup* walls =
        NewOptionGroup(wallFrame, QStringLiteral("optYaitaType"), {"鋼矢板", "親杭横矢板"}, optYaitaType_);
    for (QRadioButton* b : optYaitaType_)
        wallRow->addWidget(b);
    pl->addWidget(shapeFrame, 0, 0, 1, 2);
    pl->addWidget(wallFrame, 1, 0, 1, 2);
    nmbKussakuHaba_ = NewNumberBox(plan, QStringLiteral("nmbKussakuHaba"));
    updKussakuHaba_ = NewUpDown(plan, QStringLiteral("updKussakuHaba"));
    pl->addWidget(new QLabel(QStringLiteral("掘削幅")), 2, 0);
    pl->addWidget(BoxRow(nmbKussakuHaba_, updKussakuHaba_), 2, 1);
    lblKussakuCho_ = new QLabel(QStringLiteral("掘削長"), plan);
    lblKussakuCho_->setObjectName(QStringLiteral("lblKussakuCho"));
    nmbKussakuCho_ = NewNumberBox(plan, QStringLiteral("nmbKussakuCho"));
    updKussakuCho_ = NewUpDown(plan, QStringLiteral("updKussakuCho"));
    pl->addWidget(lblKussakuCho_, 3, 0);
    pl->addWidget(BoxRow(nmbKussakuCho_, updKussakuCho_), 3, 1);
    pl->setRowStretch(4, 1);
    drwHeimen_ = new platform::SketchCanvas(plan);
    drwHeimen_->setObjectName(QStringLiteral("drwHeimen"));
    drwHeimen_->setMinimumSize(172, 154);
    pl->addWidget(drwHeimen_, 0, 2, 5, 1);
    columns->addWidget(plan);

    // 断面条件
    auto* section = new QGroupBox(QStringLiteral("断面条件"), body);
    section->setObjectName(QStringLiteral("fraDanmen"));
    auto* sl = new QGridLayout(section);
    int r = 0;
    // Captures r by reference, so each call moves on to the next row. After the six calls below r
    // is 6: row 6 takes the spare height and the sketch beside the rows spans 7.
    const auto addRow = [&](const QString& label, QWidget* field) {
        sl->addWidget(new QLabel(label), r, 0);
        sl->addWidget(field, r++, 1);
    };
    section_ = common::NewSectionConditionControls(section, QStringLiteral("optKisoIshi(%1)"));
    addRow(QStringLiteral("掘削深さ"), BoxRow(section_.nmbDepth, section_.updDepth));
    addRow(QStringLiteral("基礎ｺﾝ厚"), BoxRow(section_.nmbKisoCon, section_.updKisoCon));
    addRow(QStringLiteral("基礎石厚"), BoxRow(section_.nmbKisoIshi, section_.updKisoIshi));
    auto* stoneRow = new QWidget;
    auto* stoneLayout = new QHBoxLayout(stoneRow);
    stoneLayout->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* b : section_.optKisoIshi)
        stoneLayout->addWidget(b);
    addRow(QString(), stoneRow);
    addRow(QStringLiteral("天端離れ"), BoxRow(section_.nmbTopSpace, nullptr));
    addRow(QStringLiteral("GL地盤高"), BoxRow(section_.nmbGLHeight, nullptr));
    sl->setRowStretch(r, 1);
    section_.drwDanmen->setMinimumSize(172, 132);
    sl->addWidget(section_.drwDanmen, 0, 2, r + 1, 1);
    columns->addWidget(section);
    SetBody(body);

    // Change handlers: each does nothing while the form loads.
    planThrottle_ = new common::RedrawThrottle(
        kRedrawIntervalMs, [this] { DrawPlan(); }, this);
    // Both throttles have to exist before the handlers below can run, since DrawHeimenZu and
    // DrawDanmenZu use them without a null test.
    sectionThrottle_ = new common::RedrawThrottle(
        kRedrawIntervalMs, [this] { DrawSection(); }, this);
    // The inner handler outlives this function, so it copies the plan flag instead of referring to
    // it. The flag picks the sketch to redraw: true for the plan dimensions, false for depth and
    // base layers.
    const auto pair = [&](platform::NumberBox* box, platform::UpDown* up, int scale, int increment, bool plan) {
        pairs_.push_back(new common::SpinPair(*this, box, up, scale, increment, [this, plan] {
            DataChaned();
            if (plan)
                DrawHeimenZu();
            else
                DrawDanmenZu();
        }));
    };
    pair(nmbKussakuHaba_, updKussakuHaba_, 10, 1, true);
    pair(nmbKussakuCho_, updKussakuCho_, 10, 1, true);
    pair(section_.nmbDepth, section_.updDepth, 10, 1, false);
    pair(section_.nmbKisoCon, section_.updKisoCon, 100, 5, false);
    pair(section_.nmbKisoIshi, section_.updKisoIshi, 100, 5, false);
    connect(txtTitle_, &QLineEdit::textChanged, this, [this] { DataChaned(); });
    // These two boxes have no up-down and so no spin pair; their edits are connected here instead.
    for (platform::NumberBox* box : {section_.nmbTopSpace, section_.nmbGLHeight})
        OnTextEdit(box, [this] { DrawDanmenZu(); });
    OnOptionEdit(
        shapes,
        [this] {
            SetLengthCaption();
            // A continuous trench is drawn over a length; 15 m unless one is given.
            if (optKasetsuType_[1]->isChecked() && nmbKussakuCho_->IsEmpty())
                nmbKussakuCho_->SetNumber(15.0);
        },
        [this] { DrawHeimenZu(); });
    OnOptionEdit(walls, {}, [this] { DrawHeimenZu(); });
    // The kind of base stone enters neither sketch, so no redraw is passed; choosing one just
    // clears the status text.
    OnOptionEdit(section_.stones, [this] { Host().SetStatusText(QString()); }, {});
    RaiseOnClick(drwHeimen_);
    RaiseOnClick(section_.drwDanmen);
    // The scale is worked out from the canvas size, so a resize draws at once instead of waiting
    // for the throttle interval.
    RedrawOnResize(drwHeimen_, [this] { planThrottle_->DrawNow(); });
    RedrawOnResize(section_.drwDanmen, [this] { sectionThrottle_->DrawNow(); });
    // The same controls that FocusHint answers for. A control given a new hint there should be
    // added here too, as eventFilter sees only the events of objects it is installed on.
    for (QWidget* control : std::initializer_list<QWidget*>{
             txtTitle_, nmbKussakuHaba_, nmbKussakuCho_, section_.nmbDepth, section_.nmbKisoCon, section_.nmbKisoIshi,
             section_.nmbTopSpace, section_.nmbGLHeight, optKasetsuType_[0], optKasetsuType_[1]})
        control->installEventFilter(this);
}

// Selects the whole title when the box gets the focus, so typing replaces it. The event still goes
// on to the base class, whose result is returned, so nothing is swallowed here.
bool frmInpShoki::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtTitle_ && event->type() == QEvent::FocusIn)
        txtTitle_->selectAll();
    return ProjectInputForm::eventFilter(watched, event);
}

void frmInpShoki::ShowFocusHint()
{
    ShowHintOf(FocusedControl());
}

// Three outcomes have to be kept apart: a text, an empty string for the two shape options, and
// nullopt for a control this form has no hint for. The length hint depends on the shape chosen at
// the moment of the call.
std::optional<QString> frmInpShoki::FocusHint(const QWidget* control) const
{
    if (control == txtTitle_)
        return QStringLiteral("件名を60文字以内で入力して下さい。");
    if (control == nmbKussakuHaba_)
        return QStringLiteral("掘削幅を入力して下さい。寸法位置は腹起し外側の寸法です。");
    if (control == nmbKussakuCho_)
        return optKasetsuType_[0]->isChecked()
                   ? QStringLiteral("立坑の掘削長を入力して下さい。寸法位置は腹起し外側の寸法です。")
                   : QStringLiteral("作図したい掘削長を入力して下さい。");
    if (control == section_.nmbDepth)
        return QStringLiteral("GLからの掘削深さを入力して下さい。");
    if (control == section_.nmbKisoCon)
        return QStringLiteral("掘削底部の基礎ｺﾝｸﾘｰﾄの厚さを入力して下さい。使用しない場合は空白とします。");
    if (control == section_.nmbKisoIshi)
        return QStringLiteral("掘削底部の基礎石の厚さを入力して下さい。使用しない場合は空白とします。");
    if (control == section_.nmbTopSpace)
        return QStringLiteral("地盤面と立坑矢板天端との離れを入力して下さい。");
    if (control == section_.nmbGLHeight)
        return QStringLiteral("作図にGLの高さを表示するときは入力して下さい。");
    if (control == optKasetsuType_[0] || control == optKasetsuType_[1])
        return QString();
    return std::nullopt;
}

// For a shaft the length is a real dimension, for the continuous type just the length to draw.
// Called on a change of shape and again after reading the record, so the caption fits the stored
// shape.
void frmInpShoki::SetLengthCaption()
{
    lblKussakuCho_->setText(optKasetsuType_[0]->isChecked() ? QStringLiteral("掘削長") : QStringLiteral("作図掘削長"));
}

// Fills the controls from the project record. A stored 0 is shown as an empty box, except for the
// ground level, where 0 is a real height and kNoGroundLevel stands for empty. A shape, wall or
// stone code other than the tested one selects the first option.
void frmInpShoki::ReadShokiData()
{
    const ShaftDrawingData& d = project_.records.data;
    const auto show = [](platform::NumberBox* box, double value, bool empty) {
        if (empty)
            box->SetNumber(QString());
        else
            box->SetNumber(value);
    };
    // A longer stored title is shown whole, so that the check can point at it instead of cutting it.
    txtTitle_->setMaxLength(std::max<int>(kTitleLength, int(d.TITL.size())));
    // Must follow setMaxLength, because QLineEdit cuts a text that is longer than its current
    // limit.
    txtTitle_->setText(d.TITL);
    optKasetsuType_[d.Type == kShapeContinuous ? 1 : 0]->setChecked(true);
    optYaitaType_[d.Yaita == kWallSoldierPile ? 1 : 0]->setChecked(true);
    section_.optKisoIshi[d.KsIsKd == 2 ? 1 : 0]->setChecked(true);
    show(nmbKussakuHaba_, d.Haba, d.Haba == 0);
    show(nmbKussakuCho_, d.Naga, d.Naga == 0);
    show(section_.nmbDepth, d.Dpth, d.Dpth == 0);
    show(section_.nmbKisoCon, d.KsCnT, d.KsCnT == 0);
    show(section_.nmbKisoIshi, d.KsIsT, d.KsIsT == 0);
    show(section_.nmbTopSpace, d.TpSpc, d.TpSpc == 0);
    show(section_.nmbGLHeight, d.GLHig, d.GLHig == kNoGroundLevel);
    // Brings the up-downs in line with the values just put into the boxes.
    for (common::SpinPair* pair : pairs_)
        pair->SyncFromBox();
    SetLengthCaption();
}

// Does no checking of its own and reports success in every case; CheckInput is the place where bad
// input is refused.
bool frmInpShoki::StoreInput()
{
    UpdateShokiData(project_.records.data, true);
    return true;
}

// Without apply this fills the given record and has no effect on the published values or other
// forms, which lets CheckShokiJouken use it on a scratch record. With apply it also publishes the
// values and passes the changes on.
void frmInpShoki::UpdateShokiData(ShaftDrawingData& record, bool apply)
{
    record.TITL = txtTitle_->text();
    record.Type = static_cast<std::int16_t>(optKasetsuType_[1]->isChecked() ? kShapeContinuous : kShapeShaft);
    record.Yaita = static_cast<std::int16_t>(optYaitaType_[1]->isChecked() ? kWallSoldierPile : kWallSheetPile);
    record.KsIsKd = static_cast<std::int16_t>(section_.optKisoIshi[1]->isChecked() ? 2 : 1);
    record.Haba = nmbKussakuHaba_->Value();
    record.Naga = nmbKussakuCho_->Value();
    record.Dpth = section_.nmbDepth->Value();
    record.KsCnT = section_.nmbKisoCon->Value();
    record.KsIsT = section_.nmbKisoIshi->Value();
    record.TpSpc = section_.nmbTopSpace->Value();
    // An empty box is stored as kNoGroundLevel, so that a typed 0 stays a valid height and comes
    // back as 0 when the form is read again.
    record.GLHig = section_.nmbGLHeight->IsEmpty() ? kNoGroundLevel : section_.nmbGLHeight->Value();
    MarkEmptyBoxes(record);
    if (!apply)
        return;

    PublishedValues& v = project_.values;
    // The three comparisons need the old published values, so they must stay above the assignments
    // that follow; below them they would always come out false. Depth and top clearance are
    // published too but take no part in the comparison.
    const bool shapeChanged = v.ShapeType != record.Type;
    const bool wallChanged = v.WallType != record.Yaita;
    const bool sizeChanged = v.ShaftWidth != record.Haba || v.ShaftLength != record.Naga;
    v.ShapeType = record.Type;
    v.WallType = record.Yaita;
    v.ProjectTitle = record.TITL.trimmed();
    v.ShaftDepth = record.Dpth;
    v.ShaftTopSpace = record.TpSpc;
    v.ShaftWidth = record.Haba;
    v.ShaftLength = record.Naga;
    // Printing is disabled on every applied store, even when no value differs from before.
    Host().EnablePrintCommands(false);
    Host().InputToolbarButtonEnabled();
    if (ProjectInputForm* struts = OpenProjectForm(kHeiHariTag)) {
        if (shapeChanged)
            struts->SetUpByKasetsuType();
        // A shaft becoming continuous shows the picture of its wall.
        if (shapeChanged || wallChanged)
            struts->SetUpByYaitaKind();
    }
    if (shapeChanged)
        if (ProjectInputForm* corners = OpenProjectForm(kHiuchiTag)) {
            corners->SetUpByTypeAndHeiHari();
            corners->SetUpByHiuchiCheckBox(-1);
        }
    // The sheet-pile fit was worked out for the old shaft: any change of shape, wall or size voids it,
    // whether the members form is open or not.
    if (shapeChanged || wallChanged || sizeChanged)
        record.ChkF = false;
    // Runs after ChkF is cleared, so the members form is refreshed with the fit already void. A
    // change of size alone clears the flag but doesn't refresh these two forms.
    if (shapeChanged || wallChanged) {
        if (ProjectInputForm* members = OpenProjectForm(kBuzaiTag))
            members->SetUpByShokiData();
        if (ProjectInputForm* deck = OpenProjectForm(kFukkoTag))
            deck->DrawFukkou();
    }
    Host().InputToolbarButtonEnabled();
}

// Puts a size supplied from outside into the two boxes with three decimals, so 2.5 appears as
// 2.500. The project record isn't written here; that happens when the form is stored.
void frmInpShoki::ShowShaftSize(double width, double length)
{
    nmbKussakuHaba_->SetNumber(platform::Format(width, QStringLiteral("0.000")));
    nmbKussakuCho_->SetNumber(platform::Format(length, QStringLiteral("0.000")));
}

// Returns true when there is an error, the reverse of CheckInput, which negates it. The boxes are
// copied into a local record, so a failed check leaves the project as it was.
bool frmInpShoki::CheckShokiJouken(int mode)
{
    (void)mode;
    ShaftDrawingData record;
    UpdateShokiData(record, false);
    ClearErrorTips();
    QString message;
    const int item = CheckInitialData(Checks(record), message, true);
    if (item == 0)
        return false;
    QWidget* control = nullptr;
    // The item number from the check selects the control that shows the message. Items 1 to 5 are
    // named here; from 6 on they index the section entries from 0, so item 7 is Entry(1). Changing
    // the numbering in CheckInitialData means changing this too.
    switch (item) {
    case 1: control = txtTitle_; break;
    case 2: control = optKasetsuType_[0]; break;
    case 3: control = optYaitaType_[0]; break;
    case 4: control = nmbKussakuHaba_; break;
    case 5: control = nmbKussakuCho_; break;
    default: control = section_.Entry(item - 6); break;
    }
    ShowCheckError(control, message);
    return true;
}

// ---- sketches -------------------------------------------------------------------------------------------------

void frmInpShoki::DrawHeimenZu()
{
    planThrottle_->Request();
}

void frmInpShoki::DrawDanmenZu()
{
    sectionThrottle_->Request();
}

// DrawPlan requests the section through its throttle; the direct call afterwards makes sure the
// section is drawn before this returns.
void frmInpShoki::DrawSketchesNow()
{
    planThrottle_->DrawNow();
    sectionThrottle_->DrawNow();
}

void frmInpShoki::DrawPlan()
{
    platform::SketchCanvas& c = *drwHeimen_;
    double W = nmbKussakuHaba_->Value();
    double L = nmbKussakuCho_->Value();
    // Fills in missing dimensions for the sketch alone, keeping the length twice the width: a
    // width of 2.5 gives a length of 5, a length of 8 a width of 4. It also keeps the divisions
    // below from dividing by zero.
    if (W <= 0 && L <= 0) {
        W = 3;
        L = 6;
    } else if (W <= 0) {
        W = L / 2;
    } else if (L <= 0) {
        L = 2 * W;
    }
    const bool shaft = optKasetsuType_[0]->isChecked();
    const double fill = shaft ? 0.8 : 0.95;
    const double cw = c.WidthTwips();
    const double ch = c.HeightTwips();
    // The smaller scale wins, so both dimensions fit. On a canvas of 2400 by 2400 twips a shaft of
    // 3 by 6 gets min(640, 320) = 320 and is drawn 1920 wide and 960 high, leaving a margin for
    // the wall outside it.
    const double s = std::min(ch * fill / W, cw * fill / L);
    c.Clear();
    c.SetOrigin(QPointF(cw / 2, ch / 2));
    // The section uses the same width box, so it is requested with each plan redraw, ahead of the
    // return below.
    DrawDanmenZu();
    // The canvas is already cleared, so a width or length above 40 leaves the plan blank; exactly
    // 40 is still drawn.
    if (W > 40 || L > 40)
        return;
    const ShaftDrawingData& stored = project_.records.data;
    const double a = L * s / 2;
    const double h = W * s / 2;
    // The entered size runs to the outer side of the wales, so their thickness is drawn inwards
    // from the edge and the cross members span between the inner faces.
    const double t = common::SketchMemberSize(stored.DanHr[1].H) * s;
    c.Rect(QPointF(-a, -h), QPointF(a, -h + t), kDarkRed, QColor(), Qt::NoBrush);
    c.Rect(QPointF(-a, h), QPointF(a, h - t), kDarkRed, QColor(), Qt::NoBrush);
    // A shaft has its cross members at the very ends; the continuous type has them at two thirds
    // of the half length, so a length of 15 puts their outer edges at 5 either side of the centre.
    const double x0 = shaft ? a : 2 * a / 3;
    const double u = common::SketchMemberSize(stored.DanKrT[1].H) * s;
    c.Rect(QPointF(-x0, -(h - t)), QPointF(-x0 + u, h - t), kDarkRed, QColor(), Qt::NoBrush);
    c.Rect(QPointF(x0 - u, -(h - t)), QPointF(x0, h - t), kDarkRed, QColor(), Qt::NoBrush);
    // The continuous type has open ends, so only the top and bottom walls are drawn.
    for (int side = 1; side <= (shaft ? 4 : 2); ++side)
        DrawPlanWall(side, a, h, s, W, L);
}

// One side of the wall outside the wale line: 1 top, 2 bottom, 3 left, 4 right.
void frmInpShoki::DrawPlanWall(int side, double a, double h, double s, double W, double L)
{
    platform::SketchCanvas& c = *drwHeimen_;
    const bool longSide = side <= 2;
    const bool shaft = optKasetsuType_[0]->isChecked();
    // A point at distance along the side (from its start) and out from the wall line (outwards).
    const double line = longSide ? h : a;
    const double direction = (side == 1 || side == 3) ? -1 : 1;
    // Lets all four sides share the drawing code below. With a at 960, a point 50 outwards on side
    // 3 lands at x = -1010, on side 4 at x = 1010.
    const auto at = [&](double along, double out) {
        const double across = direction * (line + out);
        return longSide ? QPointF(along, across) : QPointF(across, along);
    };
    if (!optYaitaType_[1]->isChecked()) {
        const double half = longSide ? a : h;
        const double cc = 0.4 * s;
        const double g = 0.35 * cc / 3;
        const double rise = 2 * cc / 3;
        // Each sheet-pile wave is 2 * cc, or 0.8 m, long, so half the side over cc gives the
        // number of whole waves. A 6 m side gives 3 / 0.4 = 7.5, hence 7 waves from the start and
        // 0.4 m left plain at the end.
        const int n = static_cast<int>(platform::Int(half / cc));
        for (int i = 0; i < n; ++i) {
            const double p = -half + 2 * cc * i;
            c.Polygon({at(p, 0), at(p + g, rise), at(p + cc, rise), at(p + cc + g, 0), at(p + 2 * cc, 0)}, kDarkRed);
        }
        return;
    }
    const double f = 1.5 * s;
    const double cc = 0.25 * s;
    const double e = cc / 2;
    const double S = longSide ? L * s : W * s;
    // The 1 taken off makes an exact multiple of the 1.5 m spacing count one lower: a 6 m side
    // gives 3, not 4. In a shaft those three stand at 1.5, 3 and 4.5 m, clear of the end piles.
    const int count = static_cast<int>(platform::Int((S - 1) / f));
    const bool g = longSide && !shaft;
    QList<double> positions{e};
    if (count > 0) {
        // Centres the row on the side. For a continuous length of 15 m count is 9 and m first
        // comes to 0, which is not beyond e, so it becomes (15 - 13.5) / 2 = 0.75; ten piles then
        // run from 0.75 to 14.25 m.
        double m = g ? (S - (count + 1) * f) / 2 : (S - (count - 1) * f) / 2;
        if (g && e >= m)
            m = (S - count * f) / 2;
        positions << m;
        for (int i = 1; i < (g ? count + 1 : count); ++i)
            positions << m + i * f;
    }
    positions << S - e;
    // Only the long sides of a shaft keep the piles at both ends, so corner piles aren't drawn
    // again by the short sides. The list holds at least the two end positions, so both removals
    // are valid even when count is 0; such a side then gets no piles.
    if (!(longSide && shaft)) {
        positions.removeFirst();
        positions.removeLast();
    }
    const double start = longSide ? -a : -h;
    for (double q : positions) {
        const double x = start + q;
        // Flanges parallel to the side at the wall line and c outside it, the web between.
        c.Line(at(x - e, 0), at(x + e, 0), kDarkRed);
        c.Line(at(x - e, cc), at(x + e, cc), kDarkRed);
        c.Line(at(x, 0), at(x, cc), kDarkRed);
    }
}

// Draws from the boxes, not the stored record. A missing width counts as 3 and a missing depth as
// twice the width, so an empty form shows 3 by 6.
void frmInpShoki::DrawSection()
{
    double W = nmbKussakuHaba_->Value();
    if (W <= 0)
        W = 3;
    double H = section_.nmbDepth->Value();
    if (H <= 0)
        H = 2 * W;
    common::ShaftSection section;
    section.width = W;
    section.depth = H;
    section.fitDepth = H;
    section.topSpace = section_.nmbTopSpace->Value();
    section.stone = section_.nmbKisoIshi->Value();
    section.concrete = section_.nmbKisoCon->Value();
    // Just tells whether a ground level was entered; the height itself isn't handed to the sketch.
    section.groundLevel = !section_.nmbGLHeight->IsEmpty();
    section.wallExtraGaps = 5;
    section.wallColour = kDarkRed;
    common::DrawShaftSection(*section_.drwDanmen, section);
}

}  // namespace pelmarin
