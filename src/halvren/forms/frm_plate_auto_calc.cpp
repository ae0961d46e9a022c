/*
 * Builds the small window that starts the automatic plate design, and runs that design from its
 * start button. The constructor fills both lists once from the plate form. On start the window
 * hides, has the inputs checked, clears the zone grid after asking, calls the design function and
 * hands the resulting zones to the plate form row by row. The grid is already cleared when the
 * design runs, so a run that yields no zones leaves it without any.
 */
#include "halvren/forms/frm_plate_auto_calc.h"

#include "common/ui/form_controls.h"
#include "common/ui/input_form_host.h"
#include "common/ui/user_dialogs.h"
#include "halvren/calc/plate_auto_design.h"
#include "halvren/data/project.h"
#include "halvren/data/validators.h"
#include "halvren/forms/auto_calc_inputs.h"
#include "halvren/forms/frm_inp_plate.h"
#include "platform/vb/format.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/window_services.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace halvren {

namespace {
const QString kTitle = QStringLiteral("プレート自動計算");
}

// The parent is the plate form's top-level window, so Qt deletes this window along with it. The
// form and the project are held by reference and must outlive it.
frmPlateAutoCalc::frmPlateAutoCalc(frmInpPlate& plateForm, Project& project)
    : QDialog(plateForm.window(), Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                      Qt::MSWindowsFixedSizeDialogHint),
      plateForm_(plateForm), project_(project)
{
    setObjectName(QStringLiteral("frmPlateAutoCalc"));
    setWindowTitle(kTitle);
    auto* layout = new QGridLayout(this);
    auto* kind = new QGroupBox(QStringLiteral("計算種別"), this);
    auto* kl = new QHBoxLayout(kind);
    optCalcPlate_[0] = new QRadioButton(QStringLiteral("割付考慮"), kind);
    optCalcPlate_[0]->setToolTip(QStringLiteral("ﾗｲﾅｰﾌﾟﾚｰﾄ幅(0.5m)を考慮して計算を行います。"));
    optCalcPlate_[1] = new QRadioButton(QStringLiteral("限界位置"), kind);
    optCalcPlate_[1]->setToolTip(QStringLiteral("ﾗｲﾅｰﾌﾟﾚｰﾄ幅(0.5m)を無視して計算を行います。"));
    for (int i = 0; i < 2; ++i) {
        optCalcPlate_[i]->setObjectName(QStringLiteral("optCalcPlate%1").arg(i));
        kl->addWidget(optCalcPlate_[i]);
    }
    // Radio buttons under one parent exclude each other, so with one checked from the start
    // exactly one kind is chosen.
    optCalcPlate_[0]->setChecked(true);
    layout->addWidget(kind, 0, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("使用ﾗｲﾅｰﾌﾟﾚｰﾄ厚"), this), 1, 0);
    cboPlateT_ = new QComboBox(this);
    cboPlateT_->setObjectName(QStringLiteral("cboPlateT"));
    layout->addWidget(cboPlateT_, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("㎜"), this), 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("限定する補強材"), this), 2, 0);
    cboHokyoZai_ = new QComboBox(this);
    cboHokyoZai_->setObjectName(QStringLiteral("cboHokyoZai"));
    layout->addWidget(cboHokyoZai_, 2, 1, 1, 2);
    // cmdOK_ and cmdCancel_ get their buttons in this call, so the connections below must come
    // after it.
    QHBoxLayout* buttons = common::NewDialogButtons(this, QStringLiteral("計算開始"), cmdOK_, cmdCancel_);
    layout->addLayout(buttons, 3, 0, 1, 3);

    // The window keeps its own copies of the lists, in the plate form's order.
    const PlateList& plates = plateForm_.Plates();
    for (int i = 1; i <= plates.Count(); ++i)
        cboPlateT_->addItem(platform::Format(plates(i).Thickness, QStringLiteral("0.0")));
    // This entry takes index 0, so a reinforcement's index in the box equals its 1-based number in
    // the member list.
    cboHokyoZai_->addItem(QStringLiteral("限定しない"));
    const MemberList& members = plateForm_.Members();
    for (int i = 1; i <= members.Count(); ++i)
        cboHokyoZai_->addItem(QStringLiteral("H-") + QString::number(members(i).h));
    cboPlateT_->setCurrentIndex(0);
    cboHokyoZai_->setCurrentIndex(0);

    connect(cmdOK_, &QPushButton::clicked, this, &frmPlateAutoCalc::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPlateAutoCalc::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The size must be settled before the move, because the frame height enters the position: with
    // the button's lower edge at y 700 and a frame 200 high, the top goes to 500.
    setFixedSize(sizeHint());
    // The bottom-left corner at the bottom-left corner of the button that opened the window.
    const QPushButton* button = plateForm_.cmdCalcPlate();
    const QPoint bottomLeft = button->mapToGlobal(QPoint(0, button->height()));
    move(bottomLeft.x(), bottomLeft.y() - frameGeometry().height());
}

// Ends with accept even when the checks fail or the user keeps the old zones, so the dialog result
// does not tell whether zones were written.
void frmPlateAutoCalc::cmdOK_Click()
{
    hide();
    if (ConfirmPlateInputs() && ClearPlateKindGrid()) {
        plateForm_.SetZoneCalcMessage(true);
        PlateAutoDesign();
        plateForm_.SetZoneCalcMessage(false);
    }
    accept();
}

bool frmPlateAutoCalc::ConfirmPlateInputs()
{
    return AutoCalcInputsReady(plateForm_.Host(), project_, &plateForm_);
}

bool frmPlateAutoCalc::ClearPlateKindGrid()
{
    // The question appears only when there are zone rows to lose; Cancel leaves them untouched and
    // stops the run.
    if (plateForm_.HasZoneRows() && plateForm_.Host().Dialogs().MsgBox(
                                        QStringLiteral("既にデータが入力されています。|消去しますがよろしいですか。"),
                                        common::kMsgOkCancel | common::kMsgQuestion, QStringLiteral("ﾌﾟﾚｰﾄ自動計算"),
                                        &plateForm_) == common::kMsgCancel)
        return false;
    plateForm_.ClearZoneRows();
    return true;
}

void frmPlateAutoCalc::PlateAutoDesign()
{
    const AutoDesignKind kind =
        optCalcPlate_[1]->isChecked() ? AutoDesignKind::LimitPosition : AutoDesignKind::WithPlateWidth;
    AutoDesignOutcome outcome;
    try {
        const CalcCatalogue catalogue = LoadCalcCatalogue(project_.Tables(), project_.shaft.HKBzKd);
        // The halvren:: prefix is needed because the method of the same name hides the free
        // function. The thickness box starts at index 0 for plate 1, hence the + 1; the
        // reinforcement index already fits, with 0 for no restriction.
        outcome = halvren::PlateAutoDesign(project_.shaft, project_.options, catalogue, kind,
                                           cboPlateT_->currentIndex() + 1, cboHokyoZai_->currentIndex());
    } catch (const platform::VbError& e) {
        // An error while loading the catalogue or designing ends up in the same field as one the
        // design reports itself, so both reach the message below.
        outcome.error = e;
    }
    int j = 0;
    for (const AutoPlateZone& zone : outcome.zones)
        plateForm_.WritePlateZone(++j, zone);
    if (outcome.error)
        plateForm_.Host().Dialogs().MsgBox(kAutoDesignFailedMessage, common::kMsgOkCancel | common::kMsgExclamation,
                                           kTitle, &plateForm_);
}

}  // namespace halvren
