/*
 * Runs one input form from load to store. The constructor builds the controls, fills them from the
 * structure row of the project's database and then applies the rules that enable, show or hide
 * them. Edits report through DataChaned, CheckKouzojouken looks for the first bad value, and
 * StoreInput writes the row back, refreshes the shared program values and tells other open forms
 * what changed. Four boxes can switch between SI and the old units; unitBoxes_ ties them to their
 * exact numbers, and three places walk that list by position.
 */
#include "dovrane/forms/frm_inp_kouzo.h"

#include "common/core/msg_box_style.h"
#include "common/ui/input_form_host.h"
#include "common/ui/user_dialogs.h"
#include "dovrane/app/command_table.h"
#include "dovrane/calc/min_embedment.h"
#include "dovrane/data/input_tables.h"
#include "dovrane/data/project.h"
#include "dovrane/forms/explanatory_sketches.h"
#include "dovrane/forms/form_fields.h"
#include "dovrane/check/structure_rules.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace dovrane {

namespace {

// The two captions of one quantity. BuildControls starts the labels with the SI text, and
// SetUnitType swaps them later.
struct UnitLabel {
    const char* si;
    const char* old;
};
constexpr UnitLabel kWeightUnit{"kN/m³", "tf/m³"};
constexpr UnitLabel kPressureUnit{"kN/m²", "tf/m²"};
constexpr UnitLabel kForceUnit{"kN", "tf"};

}  // namespace

frmInpKouzo::frmInpKouzo(FormHost& host, Project& project) : DovraneInputForm(host, project, kKouzoTag, kAreaKouzo)
{
    setWindowTitle(QStringLiteral("構造載荷条件の入力"));
    BuildControls();
    SetEnterMovesFocus(true);
    SetErrorSkipLists();
    // The fill has to come before the rules below, which read the check box and the chosen
    // surcharge button. Setting these from code emits no clicked signal, so the click handlers do
    // not apply the rules during the load.
    ShowKouzoData();
    EstablishBySuiiFlag();
    ShowJousaiLayout();
    EstablishByOptionSaishouNeireFlag();
    FinishLoadInShownUnits();
}

// Creates the controls under one body widget and connects the signals last, because findChildren
// sees just the boxes that already exist. Qt parents own the widgets, so the pointer members need
// no delete.
void frmInpKouzo::BuildControls()
{
    auto* body = new QWidget(this);
    auto* layout = new QGridLayout(body);

    auto* structure = new QGroupBox(QStringLiteral("構造条件"), body);
    auto* sGrid = new QGridLayout(structure);
    nmbDepth_ = NewNumberBox(structure, QStringLiteral("nmbDepth"));
    AddBoxRow(sGrid, 0, NewLabel(structure, "床付け深さ H"), nmbDepth_, NewLabel(structure, "m"));
    nmbMinNeire_ = NewNumberBox(structure, QStringLiteral("nmbMinNeire"));
    KeepHintOnLeave(nmbMinNeire_);
    lblMinNeire_ = {NewLabel(structure, "最小根入れ長 ℓmin", "lblMinNeire0"), NewLabel(structure, "m", "lblMinNeire1"),
                    NewLabel(structure, "(空白: 標準値)", "lblMinNeire2")};
    AddBoxRow(sGrid, 1, lblMinNeire_[0], nmbMinNeire_, lblMinNeire_[1]);
    cmdMinNeire_ = new QPushButton(QStringLiteral("標準"), structure);
    cmdMinNeire_->setObjectName(QStringLiteral("cmdMinNeire"));
    cmdMinNeire_->setToolTip(QStringLiteral("標準最小根入れ長を代入します。"));
    sGrid->addWidget(cmdMinNeire_, 1, 3);
    sGrid->addWidget(lblMinNeire_[2], 2, 1, 1, 3);
    layout->addWidget(structure, 0, 0);

    auto* water = new QGroupBox(QStringLiteral("水位"), body);
    auto* wGrid = new QGridLayout(water);
    chkSuiiFlag_ = new QCheckBox(QStringLiteral("考慮する"), water);
    chkSuiiFlag_->setObjectName(QStringLiteral("chkSuiiFlag"));
    wGrid->addWidget(chkSuiiFlag_, 0, 0, 1, 3);
    nmbWaterDepth_ = NewNumberBox(water, QStringLiteral("nmbWaterDepth"));
    nmbWaterWeight_ = NewNumberBox(water, QStringLiteral("nmbWaterWeight"));
    lblWater_ = {NewLabel(water, "地盤面からの距離 ｈw", "lblWaterDepth"),
                 NewLabel(water, "水の単位体積重量 γw", "lblWaterWeight")};
    lblGw2_ = NewLabel(water, kWeightUnit.si, "lblGw2");
    AddBoxRow(wGrid, 1, lblWater_[0], nmbWaterDepth_, NewLabel(water, "m"));
    AddBoxRow(wGrid, 2, lblWater_[1], nmbWaterWeight_, lblGw2_);
    layout->addWidget(water, 1, 0);

    auto* load = new QGroupBox(QStringLiteral("上載荷重"), body);
    auto* lLayout = new QVBoxLayout(load);
    grpJousaiType_ = new QButtonGroup(load);
    const char* kinds[] = {"考慮しない", "活荷重の等分布(標準)", "大型工事用車両増加荷重", "付加土圧(土盛等死荷重）"};
    // The button id is the index, and the table stores the id plus 1: the heavy vehicle has id 2
    // and is stored as 3. Loading, storing and ShowJousaiLayout rely on this.
    for (int i = 0; i < 4; ++i) {
        optJousaiType_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(kinds[i]), load);
        optJousaiType_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optJousaiType%1").arg(i));
        grpJousaiType_->addButton(optJousaiType_[static_cast<std::size_t>(i)], i);
        lLayout->addWidget(optJousaiType_[static_cast<std::size_t>(i)]);
    }
    // Each frame of values with the picture that explains them; one pair is shown at a time, in a place as
    // large as the largest pair, so that switching never squeezes one.
    const int dpi = logicalDpiX();
    stkJousai_ = new QStackedWidget(load);
    // Three pages serve four buttons: page 0 is shared by the first two, page 1 holds the wheel
    // load and page 2 the added earth pressure.
    for (std::size_t i = 0; i < 3; ++i) {
        auto* page = new QWidget(stkJousai_);
        fraJousaiType_[i] = new QGroupBox(page);
        fraJousaiType_[i]->setObjectName(QStringLiteral("fraJousaiType%1").arg(i));
        picSaikaJouken_[i] = new platform::SketchCanvas(page);
        picSaikaJouken_[i]->setObjectName(QStringLiteral("picSaikaJouken%1").arg(i));
        // The sketch size is in twips, 1440 to the inch, so it is turned into pixels for the
        // screen: 1440 twips come to 96 pixels at 96 dpi.
        picSaikaJouken_[i]->setFixedSize(platform::TwipsToPixels(kSurchargeSketchTwips.width(), dpi),
                                         platform::TwipsToPixels(kSurchargeSketchTwips.height(), dpi));
        DrawSurchargeSketch(*picSaikaJouken_[i], static_cast<int>(i));
        auto* pair = new QHBoxLayout(page);
        pair->setContentsMargins(0, 0, 0, 0);
        // The frame has stretch 1 and the picture 0, so spare width goes to the values.
        pair->addWidget(fraJousaiType_[i], 1, Qt::AlignTop);
        pair->addWidget(picSaikaJouken_[i], 0, Qt::AlignTop);
        stkJousai_->addWidget(page);
    }
    lLayout->addWidget(stkJousai_);
    lLayout->addStretch(1);

    auto* standard = new QGridLayout(fraJousaiType_[0]);
    nmbJousaiStandard_ = NewNumberBox(fraJousaiType_[0], QStringLiteral("nmbJousaiStandard"));
    lblOmega2_ = NewLabel(fraJousaiType_[0], kPressureUnit.si, "lblOmega2");
    AddBoxRow(standard, 0, NewLabel(fraJousaiType_[0], "上載荷重 ω"), nmbJousaiStandard_, lblOmega2_);

    auto* juki = new QGridLayout(fraJousaiType_[1]);
    const char* jukiCaptions[] = {"重機最大輪荷重 T", "接地長さ ａ", "接地幅 ｂ"};
    lblT2_ = NewLabel(fraJousaiType_[1], kForceUnit.si, "lblT2");
    for (int i = 0; i < 3; ++i) {
        nmbJousaiJuki_[static_cast<std::size_t>(i)] =
            NewNumberBox(fraJousaiType_[1], QStringLiteral("nmbJousaiJuki%1").arg(i));
        // Row 0 is a force whose unit label is kept for SetUnitType to rewrite. The two contact
        // lengths stay in metres in either system.
        AddBoxRow(juki, i, NewLabel(fraJousaiType_[1], jukiCaptions[i]), nmbJousaiJuki_[static_cast<std::size_t>(i)],
                  i == 0 ? lblT2_ : NewLabel(fraJousaiType_[1], "m"));
    }

    auto* fuka = new QGridLayout(fraJousaiType_[2]);
    const char* fukaCaptions[] = {"付加土圧 Fw", "土留との離れ ℓ1", "付加土圧長 ℓ2", "〃 ℓ3", "〃 ℓ4"};
    lblFw2_ = NewLabel(fraJousaiType_[2], kForceUnit.si, "lblFw2");
    for (int i = 0; i < 5; ++i) {
        nmbJousaiFuka_[static_cast<std::size_t>(i)] =
            NewNumberBox(fraJousaiType_[2], QStringLiteral("nmbJousaiFuka%1").arg(i));
        // As above, row 0 carries the unit that switches; ℓ1 to ℓ4 are lengths in metres.
        AddBoxRow(fuka, i, NewLabel(fraJousaiType_[2], fukaCaptions[i]), nmbJousaiFuka_[static_cast<std::size_t>(i)],
                  i == 0 ? lblFw2_ : NewLabel(fraJousaiType_[2], "m"));
    }
    layout->addWidget(load, 0, 1, 2, 1);
    SetBody(body);

    // The order here is binding: the exact array in ShowKouzoData and the units array in
    // StoreInput match this list by index. Moving or adding a box means changing both arrays too.
    unitBoxes_ = {
        {nmbWaterWeight_, 1, 1}, {nmbJousaiStandard_, 1, 1}, {nmbJousaiJuki_[0], 1, 1}, {nmbJousaiFuka_[0], 1, 1}};

    // The filter is installed for the FocusIn handling in eventFilter.
    for (platform::NumberBox* box : findChildren<platform::NumberBox*>()) {
        connect(box, &QLineEdit::textChanged, this, [this] { DataChaned(); });
        box->installEventFilter(this);
    }
    // clicked comes from the user and not from setChecked, and the Loaded test drops clicks that
    // arrive before the load has finished.
    connect(chkSuiiFlag_, &QCheckBox::clicked, this, [this] {
        if (!Loaded())
            return;
        EstablishBySuiiFlag();
        DataChaned();
    });
    connect(grpJousaiType_, &QButtonGroup::idClicked, this, [this] {
        if (!Loaded())
            return;
        DataChaned();
        ShowJousaiLayout();
    });
    connect(cmdMinNeire_, &QPushButton::clicked, this, [this] {
        const ProgramValues& v = project_.values;
        // Uses the depth now in the box, not the stored one, so a depth just typed counts at once.
        // The method, wall kind and standard come from the project's current values.
        nmbMinNeire_->SetNumber(GetSaishouNeire(v.CalcMethod, v.WallKind, v.DesignStandard, nmbDepth_->Value(), -999));
        // Taking the focus also selects the new number through eventFilter, so typing replaces it.
        nmbMinNeire_->setFocus();
    });
}

// Leaving a box for the controls that switch it off or store raises no range tip.
void frmInpKouzo::SetErrorSkipLists()
{
    const QList<QWidget*> buttons{cmdOK(), cmdCancel()};
    SetErrorSkipControls(nmbDepth_, buttons);
    SetErrorSkipControls(nmbMinNeire_, buttons + QList<QWidget*>{cmdMinNeire_});
    for (platform::NumberBox* box : {nmbWaterDepth_, nmbWaterWeight_})
        SetErrorSkipControls(box, buttons + QList<QWidget*>{chkSuiiFlag_});
    SetErrorSkipControls(nmbJousaiStandard_, {optJousaiType_[0], optJousaiType_[2], optJousaiType_[3]});
    for (platform::NumberBox* box : nmbJousaiJuki_)
        SetErrorSkipControls(box, {optJousaiType_[0], optJousaiType_[1], optJousaiType_[3]});
    // The added earth pressure belongs to button 3, so the options listed are the three that take
    // its page away.
    for (platform::NumberBox* box : nmbJousaiFuka_)
        SetErrorSkipControls(box, buttons + QList<QWidget*>{optJousaiType_[0], optJousaiType_[1], optJousaiType_[2]});
}

void frmInpKouzo::ShowKouzoData()
{
    QStringList notes;
    const StructureData r = ReadStructureData(project_.Db(), notes);
    ShowNumber(nmbDepth_, r.Depth);
    ShowNumber(nmbMinNeire_, r.MinNeire);
    chkSuiiFlag_->setChecked(r.SuiiFlag.value_or(false));
    ShowNumber(nmbWaterDepth_, r.SuiiH);
    ShowNumber(nmbWaterWeight_, r.SuiGamma1, 9.0);
    // A missing type counts as 2, the uniform live load. A stored 3 checks button 2, while a
    // number outside 1 to 4, such as 7, falls back to button 0, no surcharge.
    const int type = r.JousaiType.value_or(2);
    optJousaiType_[static_cast<std::size_t>(type >= 1 && type <= 4 ? type - 1 : 0)]->setChecked(true);
    ShowNumber(nmbJousaiStandard_, r.JousaiW, 10.0);
    ShowNumber(nmbJousaiJuki_[0], r.JousaiT);
    ShowNumber(nmbJousaiJuki_[1], r.SecchiA);
    ShowNumber(nmbJousaiJuki_[2], r.SecchiB);
    const OptNumber* fuka[] = {&r.FukaW, &r.FukaL1, &r.FukaL2, &r.FukaL3, &r.FukaL4};
    for (std::size_t i = 0; i < 5; ++i)
        ShowNumber(nmbJousaiFuka_[i], *fuka[i]);
    // The exact stored values, so that switching units never drifts.
    const OptNumber exact[] = {r.SuiGamma1 ? r.SuiGamma1 : OptNumber(9.0), r.JousaiW ? r.JousaiW : OptNumber(10.0),
                               r.JousaiT, r.FukaW};
    // The fallbacks 9 and 10 in the exact array repeat those given to ShowNumber above. They must
    // stay equal, or an empty field would show one number and hold another. A missing T or Fw is
    // held as 0.
    for (std::size_t i = 0; i < unitBoxes_.size(); ++i)
        unitBoxes_[i].exact = exact[i].value_or(0);
}

void frmInpKouzo::EstablishBySuiiFlag()
{
    // The check box itself stays enabled whatever its state, since it is the way to switch the
    // water back on.
    chkSuiiFlag_->setEnabled(true);
    const bool on = chkSuiiFlag_->isChecked();
    // Switching off greys the boxes but does not clear them, so their numbers return when the box
    // is ticked again.
    common::SetControlsEnabled(on, {nmbWaterDepth_, nmbWaterWeight_, lblWater_[0], lblWater_[1]});
}

void frmInpKouzo::ShowJousaiLayout()
{
    // Ids 0 and 1 give page 0, id 2 gives page 1 and id 3 gives page 2. With no button checked Qt
    // returns -1, which also lands on page 0.
    const int type = grpJousaiType_->checkedId();
    const int pair = type <= 1 ? 0 : type - 1;
    // The pairs of the other pages hide with their page; each page keeps its size for the place they share.
    stkJousai_->setCurrentIndex(pair);
    // With no surcharge chosen, page 0 stays in view and its box is greyed.
    common::SetControlsEnabled(type == 1, {nmbJousaiStandard_});
}

void frmInpKouzo::EstablishByOptionSaishouNeireFlag()
{
    // The row is hidden, not emptied: StoreInput reads the box whether it is visible or not, so a
    // hidden length is kept.
    const bool on = project_.options.NirInp;
    for (QWidget* control : {static_cast<QWidget*>(nmbMinNeire_), static_cast<QWidget*>(cmdMinNeire_),
                             static_cast<QWidget*>(lblMinNeire_[0]), static_cast<QWidget*>(lblMinNeire_[1]),
                             static_cast<QWidget*>(lblMinNeire_[2])})
        control->setVisible(on);
}

void frmInpKouzo::EstablishBy(Reshape what)
{
    // Other reshape kinds do not concern this form and are ignored.
    if (what == Reshape::WaterLevel)
        EstablishBySuiiFlag();
}

void frmInpKouzo::ApplyOptionChange(const QString& option)
{
    if (option == QLatin1String("NirInp")) {
        EstablishByOptionSaishouNeireFlag();
        // The row widens its frame: the window takes the width it opens with.
        LayOutAgain(Qt::Horizontal);
    }
}

void frmInpKouzo::SetUnitType(bool si, bool relabel)
{
    // The captions change on request, but the numbers below are converted either way.
    if (relabel) {
        const auto label = [si](QLabel* l, const UnitLabel& u) { l->setText(QString::fromUtf8(si ? u.si : u.old)); };
        label(lblGw2_, kWeightUnit);
        label(lblOmega2_, kPressureUnit);
        label(lblT2_, kForceUnit);
        label(lblFw2_, kForceUnit);
    }
    // Rewriting the numbers fires the textChanged handlers, so the form counts as loading
    // meanwhile. Afterwards the earlier state returns: a form that was loaded gets
    // SetLoading(false), one still loading stays so.
    const bool wasLoaded = Loaded();
    SetLoading(true);
    common::ConvertUnitBoxes(si, unitBoxes_, project_.options.SICnvrt);
    siShown_ = si;
    SetLoading(!wasLoaded);
}

// Answers true when an error was found and shown. The range check goes first, so the water rule
// compares numbers that are already in range.
bool frmInpKouzo::CheckKouzojouken(int mode)
{
    ClearErrorTips();
    QString message;
    QWidget* control = common::FirstNumberRangeError(this, message);
    if (!control) {
        // The rule weighs the water depth against the excavation depth, yet the tip always points
        // at the water box, even if the depth was the value just edited.
        message = WaterLevelError(chkSuiiFlag_->isChecked(), nmbWaterDepth_->Value(), nmbDepth_->Value(),
                                  project_.values.WallKind);
        control = message.isEmpty() ? nullptr : nmbWaterDepth_;
    }
    if (!control)
        return false;
    ShowTip(mode, control, message);
    return true;
}

bool frmInpKouzo::StoreInput()
{
    ProgramValues& v = project_.values;
    bool depthChanged = false;
    bool water = false;
    const bool stored = StoreRows([&] {
        QStringList notes;
        // The row is read again and changed in place, so fields this form does not set keep their
        // stored values.
        StructureData r = ReadStructureData(project_.Db(), notes);
        PutNumber(r.Depth, nmbDepth_);
        // An empty minimum embedment means the standard one.
        r.MinNeire = nmbMinNeire_->IsEmpty() ? OptNumber() : OptNumber(nmbMinNeire_->Value());
        r.SuiiFlag = chkSuiiFlag_->isChecked();
        PutNumber(r.SuiiH, nmbWaterDepth_);
        r.JousaiType = static_cast<std::int16_t>(grpJousaiType_->checkedId() + 1);
        PutNumber(r.SecchiA, nmbJousaiJuki_[1]);
        PutNumber(r.SecchiB, nmbJousaiJuki_[2]);
        OptNumber* fukaL[] = {&r.FukaL1, &r.FukaL2, &r.FukaL3, &r.FukaL4};
        for (std::size_t i = 0; i < 4; ++i)
            PutNumber(*fukaL[i], nmbJousaiFuka_[i + 1]);
        // Listed in the order of unitBoxes_. UnitBoxValue supplies the number, so a form showing
        // tf still stores SI. An empty box leaves the value just read from the row.
        OptNumber* units[] = {&r.SuiGamma1, &r.JousaiW, &r.JousaiT, &r.FukaW};
        for (std::size_t i = 0; i < unitBoxes_.size(); ++i)
            if (!unitBoxes_[i].box->IsEmpty())
                *units[i] = common::UnitBoxValue(unitBoxes_[i]);
        WriteStructureData(project_.Db(), r);
        // Compared before it is overwritten: with 5 in the program values and 6 in the box, the
        // flag is set and the value becomes 6. Storing 6 again sends no depth notice.
        if (r.Depth && *r.Depth != v.ExcavationDepth) {
            v.ExcavationDepth = *r.Depth;
            depthChanged = true;
        }
        v.SuiiFlag = r.SuiiFlag.value_or(false);
        // With the water off, the depth and unit weight in the program values keep their earlier
        // numbers, so a reader has to look at SuiiFlag first.
        if (v.SuiiFlag) {
            v.SuiiH = r.SuiiH.value_or(0);
            v.SuiGamma1 = r.SuiGamma1.value_or(9);
            water = true;
        }
    });
    // The notices wait until StoreRows has returned, so the other forms are reshaped from values
    // already updated.
    if (depthChanged) {
        ReshapeOpenForm(kKiribariTag, Reshape::Depth);
        ReshapeOpenForm(kYaitaTag, Reshape::InitialConditions);
        ReshapeOpenForm(kDosouTag, Reshape::SoilGrid);
    }
    if (water)
        ReshapeOpenForm(kAnteiTag, Reshape::Boiling);
    return stored;
}

bool frmInpKouzo::eventFilter(QObject* watched, QEvent* event)
{
    // Selects the old number on entry so that typing replaces it. The event still goes on to the
    // base class.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<platform::NumberBox*>(watched); box && isAncestorOf(box))
            box->selectAll();
    return DovraneInputForm::eventFilter(watched, event);
}

std::optional<QString> frmInpKouzo::FocusHint(const QWidget* control) const
{
    if (control == nmbDepth_)
        return QStringLiteral("GLからの深さを入力して下さい。");
    if (control == nmbMinNeire_)
        return QStringLiteral("最小根入れ長を入力します。空白の場合は標準最小根入れ長が採用されます。");
    if (control == nmbJousaiJuki_[1])
        return QStringLiteral("接地長さの標準値 => 0.2 m");
    if (control == nmbJousaiJuki_[2])
        return QStringLiteral("接地幅の標準値 => 0.5 m");
    if (control == nmbJousaiStandard_)
        return QStringLiteral("上載荷重がない場合は０を入力して下さい。");
    if (control == nmbWaterDepth_)
        return QStringLiteral("GLからの深さを入力して下さい。水位が床付け以下の場合は水位は無視されます。");
    if (control == nmbWaterWeight_)
        return QStringLiteral("土の単位体積重量の低減値として使用します（標準 9.0 N/m3）。水圧は常に10.0N/m3 で計算");
    // No value means that this form has no hint of its own for the control.
    return std::nullopt;
}

}  // namespace dovrane
