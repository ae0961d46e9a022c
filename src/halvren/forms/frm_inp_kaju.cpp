/*
 * Builds and runs the load data form: it shows the shaft record in number boxes, switches groups
 * of them on and off by two check boxes and the shaft shape, and writes them back after a check.
 * The record holds SI values while the boxes may show old units, so siShown_ tracks which system
 * the boxes hold at the moment. Checking and storing both read the form through UpdateKajuData,
 * which first turns the boxes to SI; after a store, cmdUpdate_Click turns them back. The
 * constructor has to build the controls and set their ranges before it shows the record, and set
 * the enabled states after that.
 */
#include "halvren/forms/frm_inp_kaju.h"

#include "common/ui/input_form_host.h"
#include "common/ui/spin_pair.h"
#include "halvren/data/project.h"
#include "halvren/data/validators.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/up_down.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace halvren {

namespace {

// The unit labels, SI and old units. The symbol font's squared and cubed units are written out, since the
// screen fonts here have no such glyphs.
struct UnitLabel {
    const char* si;
    const char* old;
};
constexpr UnitLabel kGammaUnit{"kN/m³", "tf/m³"};
constexpr UnitLabel kJosaiUnit{"kN/m²", "tf/m²"};
// The text stops at the slash because a second label holds 本. Only this part is replaced on a unit
// change, so kN/本 becomes tf/本.
constexpr UnitLabel kOndoUnit{"kN/", "tf/"};
constexpr UnitLabel kSuiGmUnit{"kN/m³", "tf/m³"};
constexpr UnitLabel kSgCaUnit{"N/mm²", "kgf/cm²"};

}  // namespace

frmInpKaju::frmInpKaju(common::InputFormHost& host, Project& project) : ProjectInputForm(host, project, kKajuTag)
{
    setWindowTitle(QStringLiteral("荷重データの入力"));
    BuildControls();
    SetEnterMovesFocus(true);
    common::ApplyNumberRanges(this, RangeRows(project_.Environment().ranges));
    // The spin pairs take their limits from the boxes, so this has to follow ApplyNumberRanges.
    for (common::SpinPair* pair : pairs_)
        pair->SetRangeFromBox();
    // The check boxes switch their boxes off, so leaving a box for its check box raises no range tip.
    for (platform::NumberBox* box : {nmbGamma_, nmbDoatuK_, nmbJosai_, nmbOndo_})
        SetErrorSkipControls(box, {cmdOK()});
    for (platform::NumberBox* box : {nmbSuiiH_, nmbSuiGm_})
        SetErrorSkipControls(box, {cmdOK(), chkSuiiFlag_});
    for (platform::NumberBox* box : {nmbSgCa_, nmbLambda_})
        SetErrorSkipControls(box, {cmdOK(), chkConSiji_});
    // The two flag steps below read the check boxes, so the record has to be shown before them.
    ShowKajuData();
    SetUpByHalvrenType();
    SetUpBySuiiFlag();
    SetUpByConcSijiFlag();
    FinishLoad();
    // The boxes now hold SI numbers and siShown_ is still true, so the old-unit display is reached
    // by an ordinary conversion, labels included.
    if (!project_.SiUnitDisplay)
        SetUnitType(false, true);
}

void frmInpKaju::BuildControls()
{
    auto* body = new QWidget(this);
    auto* layout = new QGridLayout(body);
    int r = 0;
    const auto box = [](QWidget* parent, const char* name, const char* format) {
        auto* b = new platform::NumberBox(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->SetFormat(QString::fromLatin1(format));
        b->setFixedWidth(80);
        return b;
    };
    const auto spinner = [](QWidget* parent, const char* name) {
        auto* u = new platform::UpDown(parent);
        u->setObjectName(QString::fromLatin1(name));
        return u;
    };
    // The text is decoded as UTF-8, unlike the object names, because units contain characters such
    // as ³ and 本.
    const auto unitLabel = [](QWidget* parent, const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // One row: label, box, spinner, unit; returns the widgets of the row for enabling.
    const auto addRow = [&](QGridLayout* grid, int row, const QString& text, platform::NumberBox* b,
                            platform::UpDown* u, QWidget* unit) {
        // No parent is given here: the grids passed in are already installed on a widget, so
        // adding the label to one sets its parent.
        auto* label = new QLabel(text);
        grid->addWidget(label, row, 0);
        auto* pair = new QHBoxLayout;
        pair->setSpacing(0);
        pair->addWidget(b);
        pair->addWidget(u);
        pair->addStretch(1);
        grid->addLayout(pair, row, 1);
        if (unit)
            grid->addWidget(unit, row, 2);
        // A row without a unit puts a null last in the list. The λ row does so in concControls_,
        // so code that walks that list has to allow for null entries.
        return QList<QWidget*>{label, b, u, unit};
    };

    nmbGamma_ = box(body, "nmbGamma", "0.0");
    auto* updGamma = spinner(body, "updGamma");
    lblGamma2_ = unitLabel(body, "lblGamma2", kGammaUnit.si);
    addRow(layout, r++, QStringLiteral("土の単位体積重量  γ"), nmbGamma_, updGamma, lblGamma2_);
    nmbDoatuK_ = box(body, "nmbDoatuK", "0.00");
    auto* updDoatuK = spinner(body, "updDoatuK");
    addRow(layout, r++, QStringLiteral("静止土圧係数 Ｋ"), nmbDoatuK_, updDoatuK, nullptr);
    nmbJosai_ = box(body, "nmbJosai", "0.0");
    auto* updJosai = spinner(body, "updJosai");
    lblJosai2_ = unitLabel(body, "lblJosai2", kJosaiUnit.si);
    addRow(layout, r++, QStringLiteral("上載荷重 ω"), nmbJosai_, updJosai, lblJosai2_);
    nmbOndo_ = box(body, "nmbOndo", "0");
    updOndo_ = spinner(body, "updOndo");
    auto* ondoUnit = new QWidget(body);
    auto* ondoUnitLayout = new QHBoxLayout(ondoUnit);
    ondoUnitLayout->setContentsMargins(0, 0, 0, 0);
    ondoUnitLayout->setSpacing(0);
    lblOndo2_ = unitLabel(ondoUnit, "lblOndo2", kOndoUnit.si);
    auto* label4 = unitLabel(ondoUnit, "Label4", "本");
    ondoUnitLayout->addWidget(lblOndo2_);
    ondoUnitLayout->addWidget(label4);
    ondoUnitLayout->addStretch(1);
    ondoControls_ = addRow(layout, r++, QStringLiteral("切梁温度軸力  N"), nmbOndo_, updOndo_, ondoUnit);
    ondoControls_ << lblOndo2_ << label4;

    fraSuii_ = new QGroupBox(QStringLiteral("水位"), body);
    fraSuii_->setObjectName(QStringLiteral("fraSuii"));
    auto* suii = new QGridLayout(fraSuii_);
    chkSuiiFlag_ = new QCheckBox(QStringLiteral("考慮する"), fraSuii_);
    chkSuiiFlag_->setObjectName(QStringLiteral("chkSuiiFlag"));
    suii->addWidget(chkSuiiFlag_, 0, 0, 1, 3);
    nmbSuiiH_ = box(fraSuii_, "nmbSuiiH", "0.000");
    updSuiiH_ = spinner(fraSuii_, "updSuiiH");
    suiiControls_ = addRow(suii, 1, QStringLiteral("地盤面からの距離   ｈw"), nmbSuiiH_, updSuiiH_,
                           new QLabel(QStringLiteral("m")));
    nmbSuiGm_ = box(fraSuii_, "nmbSuiGm", "0.0");
    updSuiGm_ = spinner(fraSuii_, "updSuiGm");
    lblSuiGm2_ = unitLabel(fraSuii_, "lblSuiGm2", kSuiGmUnit.si);
    suiiControls_ += addRow(suii, 2, QStringLiteral("水の単位体積重量  γw"), nmbSuiGm_, updSuiGm_, lblSuiGm2_);
    layout->addWidget(fraSuii_, r++, 0, 1, 3);

    fraConc_ = new QGroupBox(QStringLiteral("基礎ｺﾝｸﾘｰﾄ"), body);
    fraConc_->setObjectName(QStringLiteral("fraConc"));
    auto* conc = new QGridLayout(fraConc_);
    chkConSiji_ = new QCheckBox(QStringLiteral("最下段は基礎ｺﾝｸﾘｰﾄで支持する"), fraConc_);
    chkConSiji_->setObjectName(QStringLiteral("chkConSiji"));
    conc->addWidget(chkConSiji_, 0, 0, 1, 3);
    nmbSgCa_ = box(fraConc_, "nmbSgCa", "0.0");
    updSgCa_ = spinner(fraConc_, "updSgCa");
    lblSgCa2_ = unitLabel(fraConc_, "lblSgCa2", kSgCaUnit.si);
    concControls_ = addRow(conc, 1, QStringLiteral("許容軸圧縮応力度 σca"), nmbSgCa_, updSgCa_, lblSgCa2_);
    nmbLambda_ = box(fraConc_, "nmbLambda", "0.000");
    updLambda_ = spinner(fraConc_, "updLambda");
    concControls_ += addRow(conc, 2, QStringLiteral("低減係数 λ"), nmbLambda_, updLambda_, nullptr);
    layout->addWidget(fraConc_, r++, 0, 1, 3);
    // After the last r++, r is the first unused row; it takes up the spare height and keeps the
    // input rows together at the top.
    layout->setRowStretch(r, 1);
    SetBody(body);

    const auto pair = [&](platform::NumberBox* b, platform::UpDown* u, int scale, int increment) {
        pairs_.push_back(new common::SpinPair(*this, b, u, scale, increment, [this] { DataChaned(); }));
    };
    pair(nmbGamma_, updGamma, 10, 10);
    pair(nmbDoatuK_, updDoatuK, 100, 10);
    pair(nmbJosai_, updJosai, 10, 10);
    pair(nmbOndo_, updOndo_, 1, 1);
    pair(nmbSuiiH_, updSuiiH_, 1000, 100);
    pair(nmbSuiGm_, updSuiGm_, 10, 1);
    pair(nmbSgCa_, updSgCa_, 10, 10);
    pair(nmbLambda_, updLambda_, 100, 10);
    // The order is fixed: ShowKajuData and UpdateKajuData address these entries by index, 0 γ, 1
    // surcharge, 2 strut force, 3 γw, 4 σca. K, the water depth and λ are left out because their
    // values do not depend on the unit system.
    unitBoxes_ = {{nmbGamma_, 1, 1}, {nmbJosai_, 1, 1}, {nmbOndo_, 0, 1}, {nmbSuiGm_, 1, 1}, {nmbSgCa_, 1, -1}};

    // clicked comes from the user and not from setChecked, so filling the form does not run this
    // handler; the constructor calls the SetUp methods itself. Tips are cleared first, since the
    // boxes they point to may be about to be disabled.
    connect(chkSuiiFlag_, &QCheckBox::clicked, this, [this] {
        if (!Loaded())
            return;
        ClearErrorTips();
        SetUpBySuiiFlag();
        DataChaned();
    });
    connect(chkConSiji_, &QCheckBox::clicked, this, [this] {
        if (!Loaded())
            return;
        ClearErrorTips();
        SetUpByConcSijiFlag();
        DataChaned();
    });
    // This finds the boxes that exist at this point, so a number box created later would need its
    // own filter.
    for (QWidget* control : findChildren<platform::NumberBox*>())
        control->installEventFilter(this);
    for (QWidget* control :
         {static_cast<QWidget*>(updLambda_), static_cast<QWidget*>(chkSuiiFlag_), static_cast<QWidget*>(chkConSiji_)})
        control->installEventFilter(this);
}

// The λ spinner counts as well as the number boxes, and FocusHint gives it the same text as its
// box. A null control gives false, which eventFilter relies on when the watched object is not a
// widget.
bool frmInpKaju::HasHint(const QWidget* control) const
{
    return qobject_cast<const platform::NumberBox*>(control) || control == updLambda_;
}

// Focusing a box hides a tip about another control; the failed box itself is focused to show its tip.
void frmInpKaju::ClearOtherTips(const QWidget* control)
{
    if (ErrorTip()->Target() != control)
        ClearErrorTips();
}

// Only clears tips that belong to another control; the event is then passed on to the base class
// in every case, so its own focus handling still runs.
bool frmInpKaju::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn && HasHint(control))
        ClearOtherTips(control);
    return ProjectInputForm::eventFilter(watched, event);
}

// Treats the control that already has the focus as if it had just received it: tips of other
// controls go first, then its hint is shown.
void frmInpKaju::ShowFocusHint()
{
    QWidget* control = focusWidget();
    if (!HasHint(control))
        return;
    ClearOtherTips(control);
    ShowHintOf(control);
}

// An empty string means the control is known but has no text, as for the check boxes and the K
// box; nullopt means this form has nothing to say about it. The γw text depends on siShown_, for
// example 9 kN or 0.9 tf as the standard value.
std::optional<QString> frmInpKaju::FocusHint(const QWidget* control) const
{
    if (control == chkSuiiFlag_ || control == chkConSiji_)
        return QString();
    if (!HasHint(control))
        return std::nullopt;
    const bool si = siShown_;
    QString hint;
    if (control == nmbGamma_)
        hint = QStringLiteral("土の単位体積重量を入力して下さい。");
    else if (control == nmbJosai_)
        hint = QStringLiteral("上載荷重がない場合は０を入力して下さい。");
    else if (control == nmbOndo_)
        hint = QStringLiteral(
            "切梁に温度変化による荷重を考慮する場合に一本あたりの増加軸力を入力します。考慮しない場合は空白としてくださ"
            "い。");
    else if (control == nmbSuiiH_)
        hint = QStringLiteral("GLからの深さを入力して下さい。水位が床付け以下の場合は水位は無視されます。");
    else if (control == nmbSuiGm_)
        hint = QStringLiteral("土の単位体積重量の低減値として使用（標準 ") +
               (si ? QStringLiteral("9 kN") : QStringLiteral("0.9 tf")) + QStringLiteral("/m3）。水圧は常に ") +
               (si ? QStringLiteral("10 kN") : QStringLiteral("1.0 tf")) + QStringLiteral("/m3で計算");
    else if (control == nmbSgCa_)
        hint = QStringLiteral("基礎コンクリートの許容軸圧縮応力度を入力します。");
    else if (control == nmbLambda_ || control == updLambda_)
        hint =
            QStringLiteral("基礎コンクリート支持の場合の支持寸法（縦梁間隔×基礎コン厚）に対する低減率を入力します。");
    return hint;
}

void frmInpKaju::ShowKajuData()
{
    const ShaftInputData& d = project_.shaft;
    // Zero and negative values are shown as an empty box. A water depth stored as -999 by
    // UpdateKajuData therefore comes back empty.
    const auto show = [](platform::NumberBox* box, double value) {
        if (value <= 0)
            box->SetNumber(QString());
        else
            box->SetNumber(value);
    };
    show(nmbGamma_, d.Gamma);
    show(nmbDoatuK_, d.DoatK);
    show(nmbJosai_, d.JosiW);
    show(nmbOndo_, d.OndoN);
    show(nmbSuiiH_, d.SuiiH);
    show(nmbSuiGm_, d.SuiGm);
    show(nmbSgCa_, d.sgca);
    show(nmbLambda_, d.Lambda);
    chkSuiiFlag_->setChecked(d.SuiiF);
    chkConSiji_->setChecked(d.ConSjF);
    // The exact values, so that unit switching starts from the stored numbers, not from their rounding.
    unitBoxes_[0].exact = d.Gamma;
    unitBoxes_[1].exact = d.JosiW;
    unitBoxes_[2].exact = d.OndoN;
    unitBoxes_[3].exact = d.SuiGm;
    unitBoxes_[4].exact = d.sgca;
    // The spinners are brought in line last, once the boxes have their new values.
    for (common::SpinPair* pair : pairs_)
        pair->SyncFromBox();
}

// Shape 2 turns off the strut force row and the whole concrete group. For other shapes the first
// step enables the σca and λ spinners regardless of the check box, so SetUpByConcSijiFlag has to
// follow and set them by the flag.
void frmInpKaju::SetUpByHalvrenType()
{
    const bool circle = project_.current.ShaftShape == 2;
    QList<QWidget*> controls = ondoControls_;
    controls << chkConSiji_ << fraConc_ << updSgCa_ << updLambda_;
    common::SetControlsEnabled(!circle, controls);
    if (!circle)
        SetUpByConcSijiFlag();
}

// The concrete rows are on only for shape 1 with the box checked. For other shapes they are turned
// off, while the group and its check box keep the state SetUpByHalvrenType gave them.
void frmInpKaju::SetUpByConcSijiFlag()
{
    const bool oval = project_.current.ShaftShape == 1;
    const bool on = oval && chkConSiji_->isChecked();
    if (oval) {
        fraConc_->setEnabled(true);
        chkConSiji_->setEnabled(true);
    }
    common::SetControlsEnabled(on, concControls_);
}

void frmInpKaju::SetUpBySuiiFlag()
{
    chkSuiiFlag_->setEnabled(true);
    common::SetControlsEnabled(chkSuiiFlag_->isChecked(), suiiControls_);
}

// Converts the unit boxes to the given system. UpdateKajuData passes relabel as false for its
// short trip to SI and back, so the labels keep showing the user's units.
void frmInpKaju::SetUnitType(bool si, bool relabel)
{
    ClearErrorTips();
    if (relabel) {
        const auto label = [si](QLabel* l, const UnitLabel& u) { l->setText(QString::fromUtf8(si ? u.si : u.old)); };
        label(lblGamma2_, kGammaUnit);
        label(lblJosai2_, kJosaiUnit);
        label(lblOndo2_, kOndoUnit);
        label(lblSuiGm2_, kSuiGmUnit);
        label(lblSgCa2_, kSgCaUnit);
    }
    // The conversion rewrites the boxes, so the form counts as loading meanwhile. The earlier
    // state is put back at the end, which means a call made before loading has finished does not
    // end it.
    const bool wasLoaded = Loaded();
    SetLoading(true);
    // Set before the hint is fetched, because FocusHint picks its unit text from this flag.
    siShown_ = si;
    // The status text is only replaced when the focus is inside this form and its window is
    // active, so a form in the background does not overwrite it.
    if (QWidget* focused = focusWidget(); focused && isAncestorOf(focused) && isActiveWindow()) {
        ClearOtherTips(focused);
        Host().SetStatusText(FocusHint(focused).value_or(QString()));
    }
    common::ConvertUnitBoxes(si, unitBoxes_, project_.SiFactor);
    SetLoading(!wasLoaded);
}

// A store leaves the boxes in SI. They go back to old units here, without relabelling because the
// labels never changed.
bool frmInpKaju::cmdUpdate_Click()
{
    const bool stored = ProjectInputForm::cmdUpdate_Click();
    if (!project_.SiUnitDisplay && siShown_)
        SetUnitType(false, false);
    return stored;
}

// Returns true when an error was found, the opposite of CheckInput. The form is read into a
// temporary record, so a failed check leaves the project's data as it was.
bool frmInpKaju::CheckKajuJouken(int mode)
{
    (void)mode;
    ShaftInputData record;
    UpdateKajuData(record, false);
    // Needed when the form shows SI: no unit switch has then taken place to clear an earlier tip.
    ClearErrorTips();
    QString message;
    const int item = CheckLoadData(project_, record, message, true);
    if (item == 0)
        return false;
    QWidget* control = nullptr;
    // The item number from CheckLoadData selects the control that gets the message, for example 19
    // the water depth box. Numbers without a case go to the λ box.
    switch (item) {
    case 14: control = nmbGamma_; break;
    case 15: control = nmbDoatuK_; break;
    case 16: control = nmbJosai_; break;
    case 17: control = nmbOndo_; break;
    case 18: control = chkSuiiFlag_; break;
    case 19: control = nmbSuiiH_; break;
    case 20: control = nmbSuiGm_; break;
    case 21: control = chkConSiji_; break;
    case 22: control = nmbSgCa_; break;
    default: control = nmbLambda_; break;
    }
    ShowCheckError(control, message);
    return true;
}

// Reads the form into record, in SI. apply decides how it ends: true reports the input as stored
// and leaves the boxes in SI for cmdUpdate_Click to turn back, false restores the old units here.
void frmInpKaju::UpdateKajuData(ShaftInputData& record, bool apply)
{
    const bool oldShown = !siShown_;
    if (oldShown)
        SetUnitType(true, false);
    record.Gamma = common::UnitBoxValue(unitBoxes_[0]);
    record.DoatK = nmbDoatuK_->Value();
    record.JosiW = common::UnitBoxValue(unitBoxes_[1]);
    record.OndoN = common::UnitBoxValue(unitBoxes_[2]);
    record.SuiGm = common::UnitBoxValue(unitBoxes_[3]);
    record.sgca = common::UnitBoxValue(unitBoxes_[4]);
    record.Lambda = nmbLambda_->Value();
    record.SuiiF = chkSuiiFlag_->isChecked();
    // The check box can stay checked under another shape, so the flag is stored only for shape 1.
    record.ConSjF = chkConSiji_->isChecked() && project_.current.ShaftShape == 1;
    // -999 marks an empty depth, which keeps it apart from an entered 0.
    record.SuiiH = nmbSuiiH_->IsEmpty() ? -999 : nmbSuiiH_->Value();
    MarkEmptyBoxes(record);
    if (apply)
        InputStored();
    else if (oldShown)
        SetUnitType(false, false);
}

}  // namespace halvren
