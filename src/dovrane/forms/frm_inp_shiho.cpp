/*
 * Builds, fills, checks and stores the input for wales, struts and corner braces. Check boxes
 * govern which number boxes are enabled: wales and struts each have two cases, and the second can
 * be on only while the first is. A user's click reports the change and then runs the matching
 * Establish method; the constructor runs the same methods after filling the controls. Storing
 * writes the row and, if a kind of support was switched on or off, refreshes the support status
 * and an open form that depends on it.
 */
#include "dovrane/forms/frm_inp_shiho.h"

#include "common/core/msg_box_style.h"
#include "common/ui/input_form_host.h"
#include "common/ui/input_helpers.h"
#include "common/ui/user_dialogs.h"
#include "dovrane/app/command_table.h"
#include "dovrane/data/input_tables.h"
#include "dovrane/data/project.h"
#include "dovrane/forms/form_fields.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/number_box.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace dovrane {

namespace {

// Set on the three outer frames. A style sheet also reaches child widgets, so the group boxes
// inside them follow it.
const QString kFrameStyle = QStringLiteral("QGroupBox { color: rgb(0, 64, 64); }");

// Gives the members of a pair their object names: "nmbHrW" with 1 becomes "nmbHrW1".
QString Indexed(const char* name, int i)
{
    return QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(i);
}

}  // namespace

frmInpShiho::frmInpShiho(FormHost& host, Project& project) : DovraneInputForm(host, project, kShihoTag, kAreaShiho)
{
    setWindowTitle(QStringLiteral("支保工条件の入力"));
    BuildControls();
    SetEnterMovesFocus(true);
    // Each box names the check boxes that switch it off: leaving it for them raises no range tip.
    SetErrorSkipControls(nmbHrW_[0], {chkHrCase_[0], chkHrNF_[0]});
    SetErrorSkipControls(nmbHrL_[0], {chkHrCase_[0]});
    // Case 1 is listed for the case 2 boxes as well, because clearing case 1 switches case 2 off.
    // The width box adds the axial force check, which governs it but not the span.
    SetErrorSkipControls(nmbHrW_[1], {chkHrCase_[0], chkHrCase_[1], chkHrNF_[1]});
    SetErrorSkipControls(nmbHrL_[1], {chkHrCase_[0], chkHrCase_[1]});
    for (std::size_t i = 0; i < 2; ++i) {
        const QList<QWidget*> cases =
            i == 0 ? QList<QWidget*>{chkKrCase_[0]} : QList<QWidget*>{chkKrCase_[0], chkKrCase_[1]};
        for (platform::NumberBox* box : {nmbKrLi_[i], nmbKrLo_[i], nmbKrW_[i]})
            SetErrorSkipControls(box, cases);
    }
    for (platform::NumberBox* box : {nmbHiW_, nmbHiL_, nmbHiA_})
        SetErrorSkipControls(box, {chkHiuchi_});
    // Setting the check boxes from code emits no clicked signal, so the three rules below must be
    // run by hand, and after the fill, as they read the check boxes.
    ShowShihoData();
    EstablishByHaraokoshi();
    EstablishByKiribari();
    EstablishByHiuchi();
    FinishLoad();
}

void frmInpShiho::BuildControls()
{
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);

    auto* wales = new QGroupBox(QStringLiteral(" 腹 起 し "), body);
    wales->setObjectName(QStringLiteral("fraHaraokoshi"));
    auto* walesRow = new QHBoxLayout(wales);
    auto* struts = new QGroupBox(QStringLiteral(" 切 梁 "), body);
    struts->setObjectName(QStringLiteral("fraKiribari"));
    auto* strutsRow = new QHBoxLayout(struts);
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<std::size_t>(i);
        auto* hr = new QGroupBox(wales);
        hr->setObjectName(Indexed("fraHrCase", i));
        auto* g = new QGridLayout(hr);
        chkHrCase_[u] = NewCheckBox(hr, Indexed("chkHrCase", i), i == 0 ? "Case1を検討する" : "Case2を検討する");
        g->addWidget(chkHrCase_[u], 0, 0, 1, 3);
        chkHrNF_[u] = NewCheckBox(hr, Indexed("chkHrNF", i), "考慮する");
        g->addWidget(NewLabel(hr, "軸力の有無"), 1, 0);
        g->addWidget(chkHrNF_[u], 1, 1, 1, 2);
        nmbHrW_[u] = NewNumberBox(hr, Indexed("nmbHrW", i));
        AddBoxRow(g, 2, NewLabel(hr, "軸力分担幅 ｗ"), nmbHrW_[u], NewLabel(hr, "m"));
        nmbHrL_[u] = NewNumberBox(hr, Indexed("nmbHrL", i));
        AddBoxRow(g, 3, NewLabel(hr, "支間距離 L"), nmbHrL_[u], NewLabel(hr, "m"));
        walesRow->addWidget(hr);
    }
    // Tab follows the order the boxes are made in: the wales' two cases before the struts'.
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<std::size_t>(i);
        auto* kr = new QGroupBox(struts);
        kr->setObjectName(Indexed("fraKrCase", i));
        auto* k = new QGridLayout(kr);
        chkKrCase_[u] = NewCheckBox(kr, Indexed("chkKrCase", i), i == 0 ? "Case1を検討する" : "Case2を検討する");
        k->addWidget(chkKrCase_[u], 0, 0, 1, 3);
        nmbKrLi_[u] = NewNumberBox(kr, Indexed("nmbKrLi", i));
        AddBoxRow(k, 1, NewLabel(kr, "切梁支間長さ Ｌi"), nmbKrLi_[u], NewLabel(kr, "m"));
        nmbKrLo_[u] = NewNumberBox(kr, Indexed("nmbKrLo", i));
        AddBoxRow(k, 2, NewLabel(kr, "切梁支間長さ Ｌo"), nmbKrLo_[u], NewLabel(kr, "m"));
        nmbKrW_[u] = NewNumberBox(kr, Indexed("nmbKrW", i));
        AddBoxRow(k, 3, NewLabel(kr, "軸力負担幅 ｗ"), nmbKrW_[u], NewLabel(kr, "m"));
        strutsRow->addWidget(kr);
    }
    auto* braces = new QGroupBox(QStringLiteral(" 火 打 ち "), body);
    braces->setObjectName(QStringLiteral("fraHiuchi"));
    auto* bracesRow = new QHBoxLayout(braces);
    auto* hi = new QGroupBox(braces);
    hi->setObjectName(QStringLiteral("fraHiuchiCase"));
    auto* h = new QGridLayout(hi);
    chkHiuchi_ = NewCheckBox(hi, QStringLiteral("chkHiuchi"), "火打を検討する");
    h->addWidget(chkHiuchi_, 0, 0, 1, 3);
    nmbHiW_ = NewNumberBox(hi, QStringLiteral("nmbHiW"));
    AddBoxRow(h, 1, NewLabel(hi, "荷重負担幅 ｗ"), nmbHiW_, NewLabel(hi, "m"));
    nmbHiL_ = NewNumberBox(hi, QStringLiteral("nmbHiL"));
    AddBoxRow(h, 2, NewLabel(hi, "火打長 Ｌ"), nmbHiL_, NewLabel(hi, "m"));
    nmbHiA_ = NewNumberBox(hi, QStringLiteral("nmbHiA"));
    AddBoxRow(h, 3, NewLabel(hi, "取付け角度 α"), nmbHiA_, NewLabel(hi, "°"));
    bracesRow->addWidget(hi);
    bracesRow->addStretch(1);
    for (QGroupBox* frame : {wales, struts, braces}) {
        frame->setStyleSheet(kFrameStyle);
        layout->addWidget(frame);
    }
    SetBody(body);

    // Runs after the last box is made, because findChildren returns just the boxes that exist at
    // the time of the call.
    for (platform::NumberBox* box : findChildren<platform::NumberBox*>())
        connect(box, &QLineEdit::textChanged, this, [this] { DataChaned(); });
    // Ties a check box to its rule. The rule is copied into the connection, as it must outlive
    // this method. Clicks before the load has finished are dropped, so they neither report a
    // change nor run a rule.
    const auto onClick = [this](QCheckBox* check, auto rule) {
        connect(check, &QCheckBox::clicked, this, [this, rule] {
            if (!Loaded())
                return;
            DataChaned();
            rule();
        });
    };
    for (int i = 0; i < 2; ++i) {
        onClick(chkHrCase_[static_cast<std::size_t>(i)], [this] { EstablishByHaraokoshi(); });
        // The index is captured by value, since the loop variable is gone when the click comes.
        onClick(chkHrNF_[static_cast<std::size_t>(i)], [this, i] { EstablishByJikuryokuUmu(i); });
        onClick(chkKrCase_[static_cast<std::size_t>(i)], [this] { EstablishByKiribari(); });
    }
    onClick(chkHiuchi_, [this] { EstablishByHiuchi(); });
}

void frmInpShiho::ShowShihoData()
{
    QStringList notes;
    const SupportData r = ReadSupportData(project_.Db(), notes);
    // A flag missing from the row counts as off.
    const auto check = [](QCheckBox* c, const OptFlag& f) { c->setChecked(f.value_or(false)); };
    check(chkHrCase_[0], r.Hrcase1);
    check(chkHrCase_[1], r.Hrcase2);
    check(chkHrNF_[0], r.HrNF1);
    check(chkHrNF_[1], r.HrNF2);
    ShowNumber(nmbHrW_[0], r.HrW1);
    ShowNumber(nmbHrW_[1], r.HrW2);
    ShowNumber(nmbHrL_[0], r.HrL1);
    ShowNumber(nmbHrL_[1], r.HrL2);
    check(chkKrCase_[0], r.Krcase1);
    check(chkKrCase_[1], r.Krcase2);
    ShowNumber(nmbKrLi_[0], r.KrLi1);
    ShowNumber(nmbKrLi_[1], r.KrLi2);
    ShowNumber(nmbKrLo_[0], r.KrLo1);
    ShowNumber(nmbKrLo_[1], r.KrLo2);
    ShowNumber(nmbKrW_[0], r.KrW1);
    ShowNumber(nmbKrW_[1], r.KrW2);
    check(chkHiuchi_, r.Hiuchi);
    ShowNumber(nmbHiW_, r.HiW);
    ShowNumber(nmbHiL_, r.HiL);
    // An angle missing from the row is shown as 45 degrees.
    ShowNumber(nmbHiA_, r.HiA, 45.0);
}

void frmInpShiho::EstablishByHaraokoshi()
{
    // Clearing case 1 also clears case 2. This setChecked emits toggled but not clicked, so it
    // does not come back through the click handlers; the lines below finish the work for both
    // cases.
    if (!chkHrCase_[0]->isChecked())
        chkHrCase_[1]->setChecked(false);
    const bool one = chkHrCase_[0]->isChecked();
    const bool two = one && chkHrCase_[1]->isChecked();
    // Case 1 also enables the check box of case 2, so case 2 cannot be ticked first. The width
    // boxes are left out here, because they depend on the axial force check too.
    common::SetControlsEnabled(one, {chkHrNF_[0], nmbHrL_[0], chkHrCase_[1]});
    common::SetControlsEnabled(two, {chkHrNF_[1], nmbHrL_[1]});
    // Both widths are settled last, from the case checks as they now stand.
    EstablishByJikuryokuUmu(0);
    EstablishByJikuryokuUmu(1);
}

void frmInpShiho::EstablishByJikuryokuUmu(int index)
{
    const auto i = static_cast<std::size_t>(index);
    // Case 2 counts only while case 1 is on.
    const bool caseOn = chkHrCase_[i]->isChecked() && (index == 0 || chkHrCase_[0]->isChecked());
    // The width box needs its case and its axial force check together. With case 1 on and its
    // axial force off, the span stays enabled and the width is greyed.
    common::SetControlsEnabled(caseOn && chkHrNF_[i]->isChecked(), {nmbHrW_[i]});
}

void frmInpShiho::EstablishByKiribari()
{
    // The same chain as for the wales: case 2 does not outlive case 1. Struts have no axial force
    // check, so the three boxes of a case switch together.
    if (!chkKrCase_[0]->isChecked())
        chkKrCase_[1]->setChecked(false);
    const bool one = chkKrCase_[0]->isChecked();
    const bool two = one && chkKrCase_[1]->isChecked();
    common::SetControlsEnabled(one, {nmbKrLi_[0], nmbKrLo_[0], nmbKrW_[0], chkKrCase_[1]});
    common::SetControlsEnabled(two, {nmbKrLi_[1], nmbKrLo_[1], nmbKrW_[1]});
}

void frmInpShiho::EstablishByHiuchi()
{
    // Greyed boxes keep their numbers, which StoreInput still reads, so turning the braces off
    // does not lose them.
    common::SetControlsEnabled(chkHiuchi_->isChecked(), {nmbHiW_, nmbHiL_, nmbHiA_});
}

bool frmInpShiho::CheckShihokoujouken(int mode)
{
    ClearErrorTips();
    QString message;
    // Searches the number boxes of the form and stops at the first one out of range. There is no
    // rule between fields here, so no box found means the input passes and the answer is false.
    platform::NumberBox* box = common::FirstNumberRangeError(this, message);
    if (!box)
        return false;
    ShowTip(mode, box, message);
    return true;
}

bool frmInpShiho::StoreInput()
{
    bool supportsChanged = false;
    const bool stored = StoreRows([&] {
        QStringList notes;
        // Starting from the stored row keeps the fields that this form does not set.
        SupportData r = ReadSupportData(project_.Db(), notes);
        r.Hrcase1 = chkHrCase_[0]->isChecked();
        r.Hrcase2 = chkHrCase_[1]->isChecked();
        r.HrNF1 = chkHrNF_[0]->isChecked();
        r.HrNF2 = chkHrNF_[1]->isChecked();
        PutNumber(r.HrW1, nmbHrW_[0]);
        PutNumber(r.HrW2, nmbHrW_[1]);
        PutNumber(r.HrL1, nmbHrL_[0]);
        PutNumber(r.HrL2, nmbHrL_[1]);
        r.Krcase1 = chkKrCase_[0]->isChecked();
        r.Krcase2 = chkKrCase_[1]->isChecked();
        PutNumber(r.KrLi1, nmbKrLi_[0]);
        PutNumber(r.KrLi2, nmbKrLi_[1]);
        PutNumber(r.KrLo1, nmbKrLo_[0]);
        PutNumber(r.KrLo2, nmbKrLo_[1]);
        PutNumber(r.KrW1, nmbKrW_[0]);
        PutNumber(r.KrW2, nmbKrW_[1]);
        r.Hiuchi = chkHiuchi_->isChecked();
        PutNumber(r.HiW, nmbHiW_);
        PutNumber(r.HiL, nmbHiL_);
        PutNumber(r.HiA, nmbHiA_);
        WriteSupportData(project_.Db(), r);
        const ProgramValues& v = project_.values;
        // Case 1 stands for its whole kind, since case 2 cannot be on without it. A changed number
        // or case 2 therefore sends no notice, while turning the struts from off to on does. The
        // three flags were assigned above, so reading them through the pointer operator is valid.
        supportsChanged = *r.Hrcase1 != v.HasWales || *r.Krcase1 != v.HasStruts || *r.Hiuchi != v.HasCornerBraces;
    });
    // Done after StoreRows has returned, when the row has been written. The status is refreshed
    // before the other form is told to reshape.
    if (supportsChanged) {
        Host().SihokouStatus();
        ReshapeOpenForm(kBuzaiTag, Reshape::Supports);
    }
    return stored;
}

}  // namespace dovrane
