/*
 * Lets the user enter the heaving and boiling stability conditions, and moves them between the
 * controls and the project's stability row. Construction builds the controls, loads the row, and
 * then runs the EstablishBy methods, which read the checked options and the project's standard,
 * wall kind and water flag to decide what is shown and enabled. Later clicks run the same methods
 * again. Checking stops at the first failure. The index order of unitBoxes_ ties loading, unit
 * conversion and storing together.
 */
#include "dovrane/forms/frm_inp_antei.h"

#include "common/core/msg_box_style.h"
#include "common/ui/input_form_host.h"
#include "common/ui/user_dialogs.h"
#include "dovrane/app/command_table.h"
#include "dovrane/data/input_tables.h"
#include "dovrane/data/project.h"
#include "dovrane/forms/form_fields.h"
#include "dovrane/check/stability_rules.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/number_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace dovrane {

// The order matters: the skip lists need the controls to exist, and the EstablishBy methods read
// the options that ShowAnteiData checks. FinishLoadInShownUnits comes last, so the handlers that
// test Loaded() can tell loading from a user's change.
frmInpAntei::frmInpAntei(FormHost& host, Project& project) : DovraneInputForm(host, project, kAnteiTag, kAreaAntei)
{
    setWindowTitle(QStringLiteral("安定条件の入力"));
    BuildControls();
    SetEnterMovesFocus(true);
    SetErrorSkipLists();
    ShowAnteiData();
    EstablishByShokijoukenn();
    EstablishByHeaving();
    EstablishByBoiling();
    FinishLoadInShownUnits();
}

// Leaving a box for the choices that switch it off raises no range tip.
void frmInpAntei::SetErrorSkipLists()
{
    // The skip lists take plain widgets, while a button group hands out QAbstractButton pointers,
    // so these two helpers convert by option index. Index 0 is 検討しない in both groups.
    const auto heaving = [this](int i) -> QWidget* { return optHeav_->button(i); };
    const auto boiling = [this](int i) -> QWidget* { return optBoil_->button(i); };
    SetErrorSkipControls(nmbHvFs_, {heaving(0)});
    // ａ and ｂ belong to heaving choice 2 alone, so a click on choice 0 or 1 makes their contents
    // irrelevant.
    for (platform::NumberBox* box : {nmbHvA_, nmbHvB_})
        SetErrorSkipControls(box, {heaving(0), heaving(1)});
    // The cohesion value counts only with heaving choice 1, the stability number ticked and 入力値
    // chosen. The list names the controls that can end one of these three conditions.
    SetErrorSkipControls(nmbHvNenC_, {chkHvAnteisu_, heaving(0), heaving(2), optHvNenC_->button(0)});
    SetErrorSkipControls(nmbBiFs_, {boiling(0)});
    SetErrorSkipControls(nmbBiGw_, {boiling(0), boiling(3)});
    for (platform::NumberBox* box : {nmbBreadth_, nmbLength_})
        SetErrorSkipControls(box, {chkKeijo_, boiling(0), boiling(3)});
    // These five boxes serve only the two-layer method, choice 3, so the three other choices are
    // listed.
    for (platform::NumberBox* box : {nmbBiH1_, nmbBiG1_, nmbBiG2_, nmbBiK1_, nmbBiK2_})
        SetErrorSkipControls(box, {boiling(0), boiling(1), boiling(2)});
}

// Creates the controls with their object names, fills the lists that the EstablishBy methods
// switch as groups, and connects the signals last. The object names matter beyond styling, because
// CheckAnteijouken finds the control to point at by name.
void frmInpAntei::BuildControls()
{
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    // Creates a unit label and also records it in the given list. A unit label made without this
    // helper keeps its text when SetUnitType changes the units, as the "m" and "cm/sec" labels do.
    const auto unit = [](QWidget* parent, QList<QLabel*>& list, const char* text) {
        QLabel* label = NewLabel(parent, text);
        list << label;
        return label;
    };

    auto* heaving = new QGroupBox(QStringLiteral("ヒービング"), body);
    heaving->setObjectName(QStringLiteral("fraHeaving"));
    auto* h = new QGridLayout(heaving);
    optHeav_ = NewOptionGroup(heaving, "optHeav", {"検討しない", "下水道事業団 道路協会規準", "首都高規準"});
    for (int i = 0; i < 3; ++i)
        h->addWidget(optHeav_->button(i), 0, i);
    nmbHvFs_ = NewNumberBox(heaving, QStringLiteral("nmbHvFs"));
    lblHvFs_ = NewLabel(heaving, "安全率 Ｆs");
    h->addWidget(lblHvFs_, 1, 0);
    h->addWidget(nmbHvFs_, 1, 1);
    // picHvGesui_ and picHvShuto_ sit in neighbouring rows and take turns: EstablishByHeaving
    // shows the second for choice 2 and the first otherwise.
    picHvGesui_ = new QWidget(heaving);
    picHvGesui_->setObjectName(QStringLiteral("picHvGesui"));
    auto* g = new QGridLayout(picHvGesui_);
    g->setContentsMargins(0, 0, 0, 0);
    chkHvAnteisu_ = NewCheckBox(picHvGesui_, QStringLiteral("chkHvAnteisu"), "安定数をﾁｪｯｸする");
    g->addWidget(chkHvAnteisu_, 0, 0);
    lblAnteiShiki_ = NewLabel(picHvGesui_, "", "lblAnteiShiki");
    g->addWidget(lblAnteiShiki_, 0, 1, 1, 2);
    auto* cohesion = new QGroupBox(QStringLiteral("使用する粘着力"), picHvGesui_);
    auto* c = new QGridLayout(cohesion);
    optHvNenC_ = NewOptionGroup(cohesion, "optHvNenC", {"掘削底面付近の粘着力", "入力値"});
    c->addWidget(optHvNenC_->button(0), 0, 0);
    c->addWidget(optHvNenC_->button(1), 0, 1);
    nmbHvNenC_ = NewNumberBox(cohesion, QStringLiteral("nmbHvNenC"));
    lblHvNenC2_ = unit(cohesion, pressureUnits_, "kN/m²");
    c->addWidget(nmbHvNenC_, 0, 2);
    c->addWidget(lblHvNenC2_, 0, 3);
    g->addWidget(cohesion, 1, 0, 1, 3);
    h->addWidget(picHvGesui_, 2, 0, 1, 3);
    picHvShuto_ = new QWidget(heaving);
    picHvShuto_->setObjectName(QStringLiteral("picHvShuto"));
    auto* s = new QGridLayout(picHvShuto_);
    s->setContentsMargins(0, 0, 0, 0);
    QLabel* formula = NewLabel(picHvShuto_, "粘着力 ｃ＝ａｚ＋ｂ");
    s->addWidget(formula, 0, 0, 1, 3);
    nmbHvA_ = NewNumberBox(picHvShuto_, QStringLiteral("nmbHvA"));
    QLabel* aLabel = NewLabel(picHvShuto_, "係数 ａ");
    QLabel* aUnit = unit(picHvShuto_, weightUnits_, "kN/m³");
    AddBoxRow(s, 1, aLabel, nmbHvA_, aUnit);
    nmbHvB_ = NewNumberBox(picHvShuto_, QStringLiteral("nmbHvB"));
    QLabel* bLabel = NewLabel(picHvShuto_, "ｂ");
    QLabel* bUnit = unit(picHvShuto_, pressureUnits_, "kN/m²");
    AddBoxRow(s, 2, bLabel, nmbHvB_, bUnit);
    shutoLabels_ = {formula, nmbHvA_, aLabel, aUnit, nmbHvB_, bLabel, bUnit};
    h->addWidget(picHvShuto_, 3, 0, 1, 3);
    layout->addWidget(heaving);

    auto* boiling = new QGroupBox(QStringLiteral("ボイリング"), body);
    boiling->setObjectName(QStringLiteral("fraBoiling"));
    auto* b = new QGridLayout(boiling);
    optBoil_ = NewOptionGroup(boiling, "optBoil",
                              {"検討しない", "単層                   テルツァーギ （標準）",
                               "単層                   限界動水勾配の方法", "２層系                建設省土研の方法"});
    for (int i = 0; i < 4; ++i)
        b->addWidget(optBoil_->button(i), i, 0, 1, 3);
    // The safety factor is a child of the group box and not of a fraBoil_ panel, so it stays in
    // view whichever panel the chosen method shows.
    nmbBiFs_ = NewNumberBox(boiling, QStringLiteral("nmbBiFs"));
    QLabel* fsLabel = NewLabel(boiling, "許容安全率    Fs");
    AddBoxRow(b, 4, fsLabel, nmbBiFs_, nullptr);
    // Panel 0 goes into grid row 5 and panel 1 into row 6, below the four options in rows 0 to 3
    // and the safety factor in row 4.
    for (int i = 0; i < 2; ++i) {
        fraBoil_[static_cast<std::size_t>(i)] = new QWidget(boiling);
        fraBoil_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("fraBoil%1").arg(i));
        b->addWidget(fraBoil_[static_cast<std::size_t>(i)], 5 + i, 0, 1, 3);
    }
    auto* one = new QGridLayout(fraBoil_[0]);
    one->setContentsMargins(0, 0, 0, 0);
    nmbBiGw_ = NewNumberBox(fraBoil_[0], QStringLiteral("nmbBiGw"));
    KeepHintOnLeave(nmbBiGw_);
    QLabel* gwLabel = NewLabel(fraBoil_[0], "水の単位体積重量(低減用） γw");
    QLabel* gwUnit = unit(fraBoil_[0], weightUnits_, "kN/m³");
    AddBoxRow(one, 0, gwLabel, nmbBiGw_, gwUnit);
    boilCommon_ = {nmbBiFs_, fsLabel, nmbBiGw_, gwLabel, gwUnit};
    chkKeijo_ = NewCheckBox(fraBoil_[0], QStringLiteral("chkKeijo"), "形状を考慮する");
    one->addWidget(chkKeijo_, 1, 0, 1, 3);
    nmbBreadth_ = NewNumberBox(fraBoil_[0], QStringLiteral("nmbBreadth"));
    QLabel* breadthLabel = NewLabel(fraBoil_[0], "土留め平面形状 短辺  Ｂ");
    QLabel* breadthUnit = NewLabel(fraBoil_[0], "m");
    AddBoxRow(one, 2, breadthLabel, nmbBreadth_, breadthUnit);
    nmbLength_ = NewNumberBox(fraBoil_[0], QStringLiteral("nmbLength"));
    QLabel* lengthLabel = NewLabel(fraBoil_[0], "〃 長辺  Ｌ");
    QLabel* lengthUnit = NewLabel(fraBoil_[0], "m");
    AddBoxRow(one, 3, lengthLabel, nmbLength_, lengthUnit);
    lengthLabels_ = {breadthLabel, breadthUnit, lengthLabel, lengthUnit};
    auto* two = new QGridLayout(fraBoil_[1]);
    two->setContentsMargins(0, 0, 0, 0);
    nmbBiH1_ = NewNumberBox(fraBoil_[1], QStringLiteral("nmbBiH1"));
    AddBoxRow(two, 0, NewLabel(fraBoil_[1], "上 層 の 層 厚 ｈ1"), nmbBiH1_, NewLabel(fraBoil_[1], "m"));
    nmbBiG1_ = NewNumberBox(fraBoil_[1], QStringLiteral("nmbBiG1"));
    AddBoxRow(two, 1, NewLabel(fraBoil_[1], "上層の水中単位体積重量 γ1"), nmbBiG1_,
              unit(fraBoil_[1], weightUnits_, "kN/m³"));
    nmbBiG2_ = NewNumberBox(fraBoil_[1], QStringLiteral("nmbBiG2"));
    AddBoxRow(two, 2, NewLabel(fraBoil_[1], "下層 〃 γ2"), nmbBiG2_, unit(fraBoil_[1], weightUnits_, "kN/m³"));
    nmbBiK1_ = NewNumberBox(fraBoil_[1], QStringLiteral("nmbBiK1"));
    AddBoxRow(two, 3, NewLabel(fraBoil_[1], "上層の土の透水係数 ｋ1"), nmbBiK1_, NewLabel(fraBoil_[1], "cm/sec"));
    nmbBiK2_ = NewNumberBox(fraBoil_[1], QStringLiteral("nmbBiK2"));
    AddBoxRow(two, 4, NewLabel(fraBoil_[1], "下層 〃 ｋ2"), nmbBiK2_, NewLabel(fraBoil_[1], "cm/sec"));
    // The limit counts characters, including the decimal point and any exponent: 0.0000123 just
    // fits with nine.
    for (QLineEdit* box : {static_cast<QLineEdit*>(nmbBiK1_), static_cast<QLineEdit*>(nmbBiK2_)})
        box->setMaxLength(9);
    layout->addWidget(boiling);
    SetBody(body);

    // ShowAnteiData and StoreInput address these entries by index through their own arrays. A box
    // added, removed or moved here needs the same change in both, or values end up in the wrong
    // fields.
    unitBoxes_ = {{nmbBiGw_, 1, 1}, {nmbBiG1_, 1, 1}, {nmbBiG2_, 1, 1},
                  {nmbHvA_, 1, 1},  {nmbHvB_, 1, 1},  {nmbHvNenC_, 1, 1}};

    // The search finds only boxes that already exist, so this loop has to stay after the last box
    // is created. The event filter lets eventFilter see the focus reach ｋ2.
    for (platform::NumberBox* box : findChildren<platform::NumberBox*>()) {
        connect(box, &QLineEdit::textChanged, this, [this] { DataChaned(); });
        box->installEventFilter(this);
    }
    for (QWidget* control : {static_cast<QWidget*>(chkHvAnteisu_), static_cast<QWidget*>(chkKeijo_)})
        control->installEventFilter(this);
    // idClicked follows a click and not setChecked(), so the option that EstablishByHeaving may
    // force does not run this handler again. The boiling group works the same way.
    connect(optHeav_, &QButtonGroup::idClicked, this, [this] {
        if (!Loaded())
            return;
        DataChaned();
        EstablishByHeaving();
    });
    connect(chkHvAnteisu_, &QCheckBox::clicked, this, [this] {
        if (!Loaded())
            return;
        EstablishByCohesion();
        DataChaned();
    });
    // Choosing the source of the cohesion changes only what is enabled, so the narrower
    // EstablishByCohesion is enough and no panel has to be switched.
    connect(optHvNenC_, &QButtonGroup::idClicked, this, [this] {
        DataChaned();
        EstablishByCohesion();
    });
    connect(optBoil_, &QButtonGroup::idClicked, this, [this] {
        if (!Loaded())
            return;
        DataChaned();
        EstablishByBoiling();
    });
    connect(chkKeijo_, &QCheckBox::clicked, this, [this] {
        DataChaned();
        EstablishByBoiling();
    });
}

// Fills the controls from the stored row, with defaults for some missing values. Option codes are
// stored from 1 while button ids start at 0: the second heaving choice has id 1 and is stored by
// StoreInput as 2.
void frmInpAntei::ShowAnteiData()
{
    QStringList notes;
    const StabilityData r = ReadStabilityData(project_.Db(), notes);
    const int standard = project_.values.DesignStandard;
    optHeav_->button(OptionPosition(r.HEAV, 3))->setChecked(true);
    ShowNumber(nmbHvFs_, r.HvFs, 1.2);
    // A row without this flag shows the stability number check as ticked.
    chkHvAnteisu_->setChecked(r.HvAntiF.value_or(true));
    optHvNenC_->button(OptionPosition(r.HvNenCKd, 2))->setChecked(true);
    optBoil_->button(OptionPosition(r.BoilID, 4))->setChecked(true);
    ShowNumber(nmbBiFs_, r.BiFs, DefaultBoilingFs(standard));
    // Whether a boiling safety factor is stored goes into this choice as well, next to the design
    // standard and the stored flag, which counts as false when missing.
    chkKeijo_->setChecked(DefaultShapeConsidered(standard, !r.BiFs, r.KijoOn.value_or(false)));
    ShowNumber(nmbBreadth_, r.BiBreadth);
    ShowNumber(nmbLength_, r.BiLength);
    ShowNumber(nmbBiH1_, r.BiH1);
    ShowNumber(nmbBiK1_, r.BiK1);
    ShowNumber(nmbBiK2_, r.BiK2);
    // The order follows unitBoxes_. Missing γw, ａ and ｂ become 10.0, 2.0 and 0.0, while γ1, γ2 and
    // the cohesion have no default and stay absent.
    const OptNumber exact[] = {r.BiGw ? r.BiGw : OptNumber(10.0), r.BiG1,  r.BiG2, r.HvA ? r.HvA : OptNumber(2.0),
                               r.HvB ? r.HvB : OptNumber(0.0),    r.HvNenC};
    for (std::size_t i = 0; i < unitBoxes_.size(); ++i) {
        ShowNumber(unitBoxes_[i].box, exact[i]);
        // An absent value leaves 0 here. StoreInput tests whether the box is empty before it uses
        // the entry, so this 0 is not stored for an empty box.
        unitBoxes_[i].exact = exact[i].value_or(0);
    }
}

// Design standard 2 uses the stability number without the surcharge ｑ; the others include it. The
// limit of 3.14 is the same in both texts.
void frmInpAntei::EstablishByShokijoukenn()
{
    lblAnteiShiki_->setText(project_.values.DesignStandard == 2 ? QStringLiteral("Ｎb = γＨ / ｃ ＜ 3.14")
                                                                : QStringLiteral("Ｎb =(ｑ +γH)/ｃ <3.14"));
    LayOutAgain(Qt::Vertical);
}

// Wall kind 2 allows no heaving check, so the choice is forced to 0 before it is read. For
// example, with button 1 checked and wall kind 2, button 0 takes over, choice becomes 0, and the
// picHvGesui_ panel stays visible but disabled. A later StoreInput then writes code 1.
void frmInpAntei::EstablishByHeaving()
{
    const bool soldierPile = project_.values.WallKind == 2;
    if (soldierPile)
        optHeav_->button(0)->setChecked(true);
    optHeav_->button(1)->setEnabled(!soldierPile);
    optHeav_->button(2)->setEnabled(!soldierPile);
    const int choice = optHeav_->checkedId();
    const bool method = choice != 0;
    const bool shuto = choice == 2;
    common::SetControlsEnabled(method, {nmbHvFs_, lblHvFs_});
    picHvShuto_->setVisible(shuto);
    picHvGesui_->setVisible(!shuto);
    common::SetControlsEnabled(
        method, {chkHvAnteisu_, nmbHvNenC_, lblHvNenC2_, optHvNenC_->button(0), optHvNenC_->button(1), lblAnteiShiki_});
    // A colour set by style sheet would also apply to the disabled label, so it is removed when no
    // method is chosen and the label can look greyed.
    lblAnteiShiki_->setStyleSheet(method ? QStringLiteral("color: #000080;") : QString());
    common::SetControlsEnabled(method, shutoLabels_);
    // Has to follow the enabling above, which switches the cohesion controls on for any method.
    // This call narrows that to choice 1 with the stability number ticked.
    EstablishByCohesion();
    LayOutAgain(Qt::Vertical);
}

// Works in two levels: the source options need heaving choice 1 and the tick, and the value box
// also needs 入力値. With choice 1, the tick and option 0, the options are enabled but the box is
// not.
void frmInpAntei::EstablishByCohesion()
{
    const bool chosen = chkHvAnteisu_->isChecked() && optHeav_->checkedId() == 1;
    common::SetControlsEnabled(chosen, {optHvNenC_->button(0), optHvNenC_->button(1)});
    common::SetControlsEnabled(chosen && optHvNenC_->checkedId() == 1, {nmbHvNenC_, lblHvNenC2_});
}

// Boiling is offered only with the water flag set and a wall kind other than 2. Otherwise choice 0
// is forced before checkedId() is read, so the panels follow the forced choice and not the stored
// one.
void frmInpAntei::EstablishByBoiling()
{
    const ProgramValues& v = project_.values;
    const bool offered = v.SuiiFlag && v.WallKind != 2;
    if (!offered)
        optBoil_->button(0)->setChecked(true);
    for (int i = 1; i < 4; ++i)
        optBoil_->button(i)->setEnabled(offered);
    const int choice = optBoil_->checkedId();
    fraBoil_[1]->setVisible(choice == 3);
    fraBoil_[0]->setVisible(choice != 3);
    common::SetControlsEnabled(choice != 0, boilCommon_);
    const bool terzaghi = choice == 1;
    for (QWidget* w : lengthLabels_)
        w->setVisible(terzaghi);
    nmbBreadth_->setVisible(terzaghi);
    nmbLength_->setVisible(terzaghi);
    chkKeijo_->setVisible(terzaghi && v.DesignStandard != 2);
    // Design standard 2 hides the shape check box and takes the plan lengths whenever choice 1 is
    // set, whatever the hidden box holds. Under other standards the lengths need the tick.
    const bool lengths = terzaghi && (v.DesignStandard == 2 || chkKeijo_->isChecked());
    // The boxes are appended to a copy. Appending to the member would make lengthLabels_ grow with
    // every call.
    QList<QWidget*> lengthControls = lengthLabels_;
    lengthControls << nmbBreadth_ << nmbLength_;
    common::SetControlsEnabled(lengths, lengthControls);
    LayOutAgain(Qt::Vertical);
}

void frmInpAntei::EstablishBy(Reshape what)
{
    if (what == Reshape::InitialConditions)
        EstablishByShokijoukenn();
    else if (what == Reshape::Heaving)
        EstablishByHeaving();
    else if (what == Reshape::Boiling)
        EstablishByBoiling();
}

// Sets the lower limit of ｋ2 from the method and ｋ1. Since either can change after ｋ2 was filled
// in, this runs when ｋ2 gets the focus and again before the range check.
void frmInpAntei::ApplyK2Rule()
{
    const K2Bound bound = K2BoundFor(optBoil_->checkedId() == 3, !nmbBiK1_->IsEmpty(), nmbBiK1_->Value());
    // Format g keeps twelve significant digits for small coefficients: 0.00001 becomes 1e-05,
    // where a fixed number of decimals could cut a smaller value to zero.
    nmbBiK2_->SetMinNumber(QString::number(bound.min, 'g', 12));
    nmbBiK2_->SetMinErrorMessage(bound.message);
}

// Converts the boxes in every case; relabel decides only whether the unit texts change too.
void frmInpAntei::SetUnitType(bool si, bool relabel)
{
    if (relabel) {
        for (QLabel* label : weightUnits_)
            label->setText(si ? QStringLiteral("kN/m³") : QStringLiteral("tf/m³"));
        for (QLabel* label : pressureUnits_)
            label->setText(si ? QStringLiteral("kN/m²") : QStringLiteral("tf/m²"));
    }
    // The conversion rewrites box texts, which is not a user's change, so it runs in the loading
    // state. The earlier state is then restored: a call made before loading has finished leaves
    // loading on.
    const bool wasLoaded = Loaded();
    SetLoading(true);
    common::ConvertUnitBoxes(si, unitBoxes_, project_.options.SICnvrt);
    siShown_ = si;
    SetLoading(!wasLoaded);
}

// Returns true when an error was found and shown, the reverse of CheckInput. The ｋ2 limit is
// refreshed before the range scan, which would otherwise test against an outdated minimum. The
// rules across several fields run only once the single ranges pass.
bool frmInpAntei::CheckAnteijouken(int mode)
{
    ClearErrorTips();
    ApplyK2Rule();
    QString message;
    if (platform::NumberBox* box = common::FirstNumberRangeError(this, message)) {
        ShowTip(mode, box, message);
        return true;
    }
    // Ｌ < Ｂ is refused also while the boxes are hidden by the chosen method.
    const StabilityFailure failure = StabilityRuleFailure(
        !nmbBreadth_->IsEmpty() && !nmbLength_->IsEmpty(), nmbBreadth_->Value(), nmbLength_->Value(),
        project_.values.CalcMethod, optHeav_->checkedId() == 1, chkHvAnteisu_->isChecked());
    // An empty target means that no rule failed. Otherwise it is the object name of the control
    // that gets the tip, so renaming a control can break the lookup below.
    if (failure.target.isEmpty())
        return false;
    ShowTip(mode, findChild<QWidget*>(failure.target), failure.message);
    return true;
}

// Reads the current row first and overwrites the fields this form edits, so anything else in the
// row is written back as it was.
bool frmInpAntei::StoreInput()
{
    return StoreRows([&] {
        QStringList notes;
        StabilityData r = ReadStabilityData(project_.Db(), notes);
        r.HEAV = static_cast<std::int16_t>(optHeav_->checkedId() + 1);
        r.HvNenCKd = static_cast<std::int16_t>(optHvNenC_->checkedId() + 1);
        r.BoilID = static_cast<std::int16_t>(optBoil_->checkedId() + 1);
        r.HvAntiF = chkHvAnteisu_->isChecked();
        r.KijoOn = chkKeijo_->isChecked();
        PutNumber(r.HvFs, nmbHvFs_);
        PutNumber(r.BiFs, nmbBiFs_);
        PutNumber(r.BiH1, nmbBiH1_);
        PutNumber(r.BiK1, nmbBiK1_);
        PutNumber(r.BiK2, nmbBiK2_);
        PutNumber(r.BiBreadth, nmbBreadth_);
        PutNumber(r.BiLength, nmbLength_);
        // Same order as unitBoxes_. The value comes from the unit box entry and not straight from
        // the shown text, which may be in tf units. An empty box leaves the value read above in
        // place.
        OptNumber* units[] = {&r.BiGw, &r.BiG1, &r.BiG2, &r.HvA, &r.HvB, &r.HvNenC};
        for (std::size_t i = 0; i < unitBoxes_.size(); ++i)
            if (!unitBoxes_[i].box->IsEmpty())
                *units[i] = common::UnitBoxValue(unitBoxes_[i]);
        WriteStabilityData(project_.Db(), r);
    });
}

// Only γw has a hint; nullopt says that this form has none for the control.
std::optional<QString> frmInpAntei::FocusHint(const QWidget* control) const
{
    if (control == nmbBiGw_)
        return QStringLiteral("砂の単位体積重量の低減値として使用。水圧は常に10.0で計算");
    return std::nullopt;
}

// Acts only on focus changes and passes each event on to the base class, so none is swallowed
// here. ｋ2 gets its limit on entry, before the user types. Old tips are cleared on entering
// chkKeijo_ and on leaving chkHvAnteisu_.
bool frmInpAntei::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == nmbBiK2_)
            ApplyK2Rule();
        else if (watched == chkKeijo_)
            ClearErrorTips();
    } else if (event->type() == QEvent::FocusOut && watched == chkHvAnteisu_) {
        ClearErrorTips();
    }
    return DovraneInputForm::eventFilter(watched, event);
}

}  // namespace dovrane
