/*
 * Declares the load data form, which edits part of the project's shaft record. The base class
 * reaches it through the CheckInput and StoreInput overrides, which lead to CheckKajuJouken and
 * UpdateKajuData. Both paths depend on siShown_ matching what the boxes hold.
 */
#pragma once

#include "common/ui/input_helpers.h"
#include "halvren/forms/project_input_form.h"

class QCheckBox;
class QGroupBox;
class QLabel;

namespace common {
class SpinPair;
}

namespace platform {
class NumberBox;
class UpDown;
}  // namespace platform

namespace halvren {

// 荷重データの入力: soil, surcharge, strut temperature force, ground water and the support of the lowest
// level on the base concrete. The record holds SI values; the form shows old units while the shell's
// old-unit display is on.
class frmInpKaju : public ProjectInputForm {
    Q_OBJECT
public:
    frmInpKaju(common::InputFormHost& host, Project& project);

    void SetUpByHalvrenType();
    void SetUpBySuiiFlag();
    void SetUpByConcSijiFlag();
    void SetUnitType(bool si) override { SetUnitType(si, true); }
    // With relabel false only the numbers change and the unit labels stay, for conversions that
    // are undone afterwards.
    void SetUnitType(bool si, bool relabel);
    // True means an error was found and shown.
    bool CheckKajuJouken(int mode);
    bool cmdUpdate_Click() override;

    // record receives SI values whichever units are on display.
    void UpdateKajuData(ShaftInputData& record, bool apply);

protected:
    bool CheckInput() override { return !CheckKajuJouken(2); }
    bool StoreInput() override
    {
        UpdateKajuData(project_.shaft, true);
        return true;
    }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowFocusHint() override;
    std::optional<QString> FocusHint(const QWidget* control) const override;

private:
    void BuildControls();
    void ShowKajuData();
    bool HasHint(const QWidget* control) const;
    void ClearOtherTips(const QWidget* control);

    platform::NumberBox* nmbGamma_;
    platform::NumberBox* nmbDoatuK_;
    platform::NumberBox* nmbJosai_;
    platform::NumberBox* nmbOndo_;
    platform::NumberBox* nmbSuiiH_;
    platform::NumberBox* nmbSuiGm_;
    platform::NumberBox* nmbSgCa_;
    platform::NumberBox* nmbLambda_;
    platform::UpDown* updOndo_;
    platform::UpDown* updSuiiH_;
    platform::UpDown* updSuiGm_;
    platform::UpDown* updSgCa_;
    platform::UpDown* updLambda_;
    QCheckBox* chkSuiiFlag_;
    QCheckBox* chkConSiji_;
    QGroupBox* fraSuii_;
    QGroupBox* fraConc_;
    QLabel* lblGamma2_;
    QLabel* lblJosai2_;
    QLabel* lblOndo2_;
    QLabel* lblSuiGm2_;
    QLabel* lblSgCa2_;
    // These three lists hold whole rows, captions and units included, so a row is greyed as one.
    QList<QWidget*> ondoControls_;
    QList<QWidget*> suiiControls_;
    QList<QWidget*> concControls_;
    std::vector<common::SpinPair*> pairs_;
    // Addressed by fixed index; a new entry in between would shift the values read into the
    // record.
    std::vector<common::UnitBox> unitBoxes_;
    // The system the boxes hold now, which can differ from the labels during a check or store.
    bool siShown_ = true;
};

}  // namespace halvren
